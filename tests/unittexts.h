// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TESTS_UNITTEXTS_H
#define ORVANE_TESTS_UNITTEXTS_H

#include <orvane/unitcategory.h>

#include <QTest>

// A table of the texts a unit shows: its symbol and description, and 1, 2
// and 2.5 of it in words (the integer messages' two forms and the real one).
inline void addUnitTextColumns()
{
    QTest::addColumn<int>("unitId");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    QTest::addColumn<QString>("real");
}

// Checks the current row against the unit of category it names.
inline void compareUnitTextRow(const Orvane::UnitCategory &category)
{
    QFETCH(int, unitId);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(QString, real);
    const Orvane::Unit unit = category.unit(Orvane::UnitId(unitId));
    QCOMPARE(unit.symbol(), symbol);
    QCOMPARE(unit.description(), description);
    QCOMPARE(unit.toString(1), one);
    QCOMPARE(unit.toString(2), two);
    QCOMPARE(unit.toString(2.5), real);
    QCOMPARE(unit.toSymbolString(2), QStringLiteral("2 ") + symbol);
}

#endif
