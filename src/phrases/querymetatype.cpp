// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/query.h>

#include <QMetaType>

namespace
{

// Registered when the library loads, as core's handles are (metatypes.cpp).
[[gnu::constructor]] void registerQueryType()
{
    qRegisterMetaType<Orvane::Query>();
}

} // namespace
