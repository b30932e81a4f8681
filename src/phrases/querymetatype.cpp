// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/query.h>

#include <QMetaType>

namespace
{

bool registerMetaType() noexcept
{
    qRegisterMetaType<Orvane::Query>();
    return true;
}

// Registered when the library loads, as core's handles are (metatypes.cpp).
[[maybe_unused]] const bool registered = registerMetaType();

} // namespace
