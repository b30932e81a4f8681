// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TESTS_EXACTCOMPARE_H
#define ORVANE_TESTS_EXACTCOMPARE_H

#include <QByteArray>
#include <QTest>

#include <cmath>

// QCOMPARE treats doubles as equal when they are merely close. Conversions
// must give the very same IEEE double (and not-a-number where expected).
inline bool sameDouble(double actual, double expected)
{
    // NaN == NaN is false, so NaN needs its own branch: two NaNs match whatever their payload, one
    // alone does not.
    if (std::isnan(actual) || std::isnan(expected))
        return std::isnan(actual) && std::isnan(expected);
    // 0.0 == -0.0 is true; the sign bits tell the two zeros apart.
    return actual == expected && std::signbit(actual) == std::signbit(expected);
}

inline QByteArray exactMismatch(double actual, double expected)
{
    // Seventeen significant digits distinguish any two doubles, so values differing in the last
    // bit print differently.
    return "actual " + QByteArray::number(actual, 'g', 17) + ", expected " + QByteArray::number(expected, 'g', 17);
}

#define QCOMPARE_EXACT(actual, expected)                                                                     \
    do {                                                                                                     \
        const double actualValue_ = (actual);                                                                \
        const double expectedValue_ = (expected);                                                            \
        QVERIFY2(sameDouble(actualValue_, expectedValue_), exactMismatch(actualValue_, expectedValue_).constData()); \
    } while (false)

#endif
