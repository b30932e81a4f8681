// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/unit.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QMetaType>

namespace
{

// Registered when the library loads: a QVariant read back by name (a value
// kept in QSettings, read in a fresh process) finds the type only once it
// is registered.
[[gnu::constructor]] void registerHandleTypes()
{
    qRegisterMetaType<Orvane::Value>();
    qRegisterMetaType<Orvane::Unit>();
    qRegisterMetaType<Orvane::UnitCategory>();
}

} // namespace
