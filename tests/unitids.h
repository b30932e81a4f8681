// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TESTS_UNITIDS_H
#define ORVANE_TESTS_UNITIDS_H

#include <orvane/unit.h>

#include <QList>

// The identifiers of units, in their order, to compare a category's lists.
inline QList<Orvane::UnitId> unitIds(const QList<Orvane::Unit> &units)
{
    QList<Orvane::UnitId> ids;
    for (const Orvane::Unit &unit : units)
        ids.append(unit.id());
    return ids;
}

#endif
