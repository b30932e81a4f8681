// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QTest>

#include "conversiontable.h"
#include "exactcompare.h"
#include "typednametable.h"
#include "unitids.h"
#include "unittexts.h"

using namespace Orvane;

// Checks the time category: which units it lists and in what order, which typed texts select them,
// how they convert and how they are written out. Registration is a single fixed check, while the
// other tests run once per row of their _data slot. Those rows are compared by helpers shared with
// other tests, which read the columns by name. Several expectations are deliberately uneven, since
// some printed symbols are not accepted as input and the year forms its plural differently from
// the other units.
class TestTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Has no _data partner, so it runs exactly once.
    void registration();
    void typedNames_data();
    void typedNames();
    void conversions_data();
    void conversions();
    void texts_data();
    void texts();
};

void TestTime::registration()
{
    const UnitCategory time = Converter().category(TimeCategory);
    QCOMPARE(time.id(), TimeCategory);
    QCOMPARE(time.name(), QStringLiteral("Time"));
    QCOMPARE(time.description(), QStringLiteral("Time"));
    // The order is part of the check: prefixed seconds from largest to smallest with the plain
    // second in its place among them, then the longer units. A newly registered time unit must be
    // added here at its position.
    const QList<UnitId> expected = {Yottasecond, Zettasecond, Exasecond, Petasecond, Terasecond, Gigasecond,
                                    Megasecond, Kilosecond, Hectosecond, Decasecond, Second, Decisecond,
                                    Centisecond, Millisecond, Microsecond, Nanosecond, Picosecond, Femtosecond,
                                    Attosecond, Zeptosecond, Yoctosecond, Minute, Hour, Day, Week, JulianYear,
                                    LeapYear, Year};
    QCOMPARE(unitIds(time.units()), expected);
    // The brackets around the braced list are needed: the preprocessor would otherwise take its
    // commas as separators between macro arguments. The Julian and leap years are listed above but
    // are not among the common units.
    QCOMPARE(unitIds(time.mostCommonUnits()), (QList<UnitId>{Second, Minute, Hour, Day, Week, Year}));
    QCOMPARE(time.defaultUnit().id(), Second);
}

// Each row gives a text and the unit it must select. The texts are matched as a whole and by case,
// which the neighbouring rows below show.
void TestTime::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: no time unit is typed so

    // "w" is the symbol printed for a week, as texts_data() shows, but it cannot be typed; "lpy"
    // for the leap year is the same.
    QTest::newRow("w") << QStringLiteral("w") << int(InvalidUnit);
    QTest::newRow("lpy") << QStringLiteral("lpy") << int(InvalidUnit);
    QTest::newRow("week") << QStringLiteral("week") << int(Week);
    QTest::newRow("weeks") << QStringLiteral("weeks") << int(Week);
    QTest::newRow("leap year") << QStringLiteral("leap year") << int(LeapYear);
    QTest::newRow("leap years") << QStringLiteral("leap years") << int(LeapYear);
    // Here the printed symbol is accepted, and it means the Julian year of 365.25 days, whereas
    // "y" below means the year of 365.
    QTest::newRow("a") << QStringLiteral("a") << int(JulianYear);
    QTest::newRow("Julian years") << QStringLiteral("Julian years") << int(JulianYear);
    // Only the capital J is recognized, as the row above shows.
    QTest::newRow("julian year") << QStringLiteral("julian year") << int(InvalidUnit);
    QTest::newRow("y") << QStringLiteral("y") << int(Year);
    QTest::newRow("years") << QStringLiteral("years") << int(Year);
    // The plain letter u serves for the micro sign, which the next row spells as U+00B5.
    QTest::newRow("us") << QStringLiteral("us") << int(Microsecond);
    QTest::newRow("micro sign") << QStringLiteral("\u00b5s") << int(Microsecond);
    QTest::newRow("ms") << QStringLiteral("ms") << int(Millisecond);
    // Only the case separates this from "ms", and the two units differ by a factor of 10⁹, so
    // matching must not ignore it.
    QTest::newRow("Ms") << QStringLiteral("Ms") << int(Megasecond);
    QTest::newRow("min") << QStringLiteral("min") << int(Minute);
    QTest::newRow("h") << QStringLiteral("h") << int(Hour);
    QTest::newRow("d") << QStringLiteral("d") << int(Day);
    // Must not be cut short to "d", the day, or read as a plural of something else.
    QTest::newRow("das") << QStringLiteral("das") << int(Decasecond);
    QTest::newRow("S") << QStringLiteral("S") << int(InvalidUnit);
}

void TestTime::typedNames()
{
    compareTypedNameRow(Converter().category(TimeCategory));
}

// Amount, source unit, target unit and expected result, in the column order of
// addConversionColumns().
void TestTime::conversions_data()
{
    addConversionColumns();

    QTest::newRow("day to s") << 1.0 << int(Day) << int(Second) << 86400.0;
    QTest::newRow("week to day") << 1.0 << int(Week) << int(Day) << 7.0;
    QTest::newRow("Julian year to day") << 1.0 << int(JulianYear) << int(Day) << 365.25;
    QTest::newRow("year to day") << 1.0 << int(Year) << int(Day) << 365.0;
    QTest::newRow("leap year to day") << 1.0 << int(LeapYear) << int(Day) << 366.0;
    // Both lengths in seconds: 366 * 86400 = 31622400 over 365 * 86400 = 31536000, about 1.00274.
    QTest::newRow("leap year to year") << 1.0 << int(LeapYear) << int(Year) << 31622400.0 / 31536000.0;
    QTest::newRow("hour to min") << 1.5 << int(Hour) << int(Minute) << 90.0;
    // Neither 0.001 nor 1e-6 has an exact double, so the quotient is written out and carries the
    // same rounding as a division of the two factors.
    QTest::newRow("ms to us") << 1.0 << int(Millisecond) << int(Microsecond) << 0.001 / 1e-6;
}

void TestTime::conversions()
{
    compareConversionRow();
}

// After the symbol and the description come the texts for one, two and two and a half units. For
// most units the description is the plural; the year's is the singular.
void TestTime::texts_data()
{
    addUnitTextColumns();

    QTest::newRow("second") << int(Second) << QStringLiteral("s") << QStringLiteral("seconds")
                            << QStringLiteral("1 second") << QStringLiteral("2 seconds")
                            << QStringLiteral("2.5 seconds");
    QTest::newRow("microsecond") << int(Microsecond) << QStringLiteral("\u00b5s") << QStringLiteral("microseconds")
                                 << QStringLiteral("1 microsecond") << QStringLiteral("2 microseconds")
                                 << QStringLiteral("2.5 microseconds");
    // For 2.5 the week takes the plural, unlike the year in the last row.
    QTest::newRow("week") << int(Week) << QStringLiteral("w") << QStringLiteral("weeks") << QStringLiteral("1 week")
                          << QStringLiteral("2 weeks") << QStringLiteral("2.5 weeks");
    QTest::newRow("Julian year") << int(JulianYear) << QStringLiteral("a") << QStringLiteral("Julian years")
                                 << QStringLiteral("1 Julian year") << QStringLiteral("2 Julian years")
                                 << QStringLiteral("2.5 Julian years");
    QTest::newRow("leap year") << int(LeapYear) << QStringLiteral("lpy") << QStringLiteral("leap years")
                               << QStringLiteral("1 leap year") << QStringLiteral("2 leap years")
                               << QStringLiteral("2.5 leap years");
    // Only whole numbers take the plural.
    QTest::newRow("year") << int(Year) << QStringLiteral("y") << QStringLiteral("year") << QStringLiteral("1 year")
                          << QStringLiteral("2 years") << QStringLiteral("2.5 year");
}

void TestTime::texts()
{
    compareUnitTextRow(Converter().category(TimeCategory));
}

QTEST_GUILESS_MAIN(TestTime)
#include "tst_time.moc"
