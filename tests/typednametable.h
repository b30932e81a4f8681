// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TESTS_TYPEDNAMETABLE_H
#define ORVANE_TESTS_TYPEDNAMETABLE_H

#include <orvane/unit.h>
#include <orvane/unitcategory.h>

#include <QString>
#include <QTest>

// A row of a typed-name table (columns "typed" and "unitId", InvalidUnit when
// nothing is found): the category finds exactly that unit under the text, and
// hasUnit agrees.
inline void compareTypedNameRow(const Orvane::UnitCategory &category)
{
    QFETCH(QString, typed);
    QFETCH(int, unitId);
    QCOMPARE(int(category.unit(typed).id()), unitId);
    QCOMPARE(category.hasUnit(typed), unitId != Orvane::InvalidUnit);
}

#endif
