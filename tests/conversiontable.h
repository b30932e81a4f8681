// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TESTS_CONVERSIONTABLE_H
#define ORVANE_TESTS_CONVERSIONTABLE_H

#include <orvane/value.h>

#include <QTest>

#include "exactcompare.h"

// A table of conversions by identifier: number, from, to and the expected
// result, which must be the very same double.
inline void addConversionColumns()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
}

inline void compareConversionRow()
{
    QFETCH(double, number);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    QCOMPARE_EXACT(Orvane::Value(number, Orvane::UnitId(from)).convertTo(Orvane::UnitId(to)).number(), expected);
}

#endif
