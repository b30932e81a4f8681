// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TESTS_REGISTRATIONTABLE_H
#define ORVANE_TESTS_REGISTRATIONTABLE_H

#include <orvane/converter.h>
#include <orvane/unitcategory.h>

#include <QList>
#include <QString>
#include <QTest>

#include "unitids.h"

// A table of categories as the registry holds them: the identifier, the
// name (which is also the description), the units and the most common
// units in their order, and the default unit.
inline void addRegistrationColumns()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<Orvane::UnitId>>("units");
    QTest::addColumn<QList<Orvane::UnitId>>("common");
    QTest::addColumn<int>("defaultUnit");
}

inline void compareRegistrationRow()
{
    QFETCH(int, category);
    QFETCH(QString, name);
    QFETCH(QList<Orvane::UnitId>, units);
    QFETCH(QList<Orvane::UnitId>, common);
    QFETCH(int, defaultUnit);

    const Orvane::UnitCategory c = Orvane::Converter().category(Orvane::CategoryId(category));
    QCOMPARE(int(c.id()), category);
    QCOMPARE(c.name(), name);
    QCOMPARE(c.description(), name);
    QCOMPARE(unitIds(c.units()), units);
    QCOMPARE(unitIds(c.mostCommonUnits()), common);
    QCOMPARE(int(c.defaultUnit().id()), defaultUnit);
}

#endif
