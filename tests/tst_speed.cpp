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

#include <limits>

using namespace Orvane;

namespace
{

// Expected value of the rows where the formula is carried to its limit.
constexpr double inf = std::numeric_limits<double>::infinity();
// NaN compares unequal to itself under ==, so rows that expect it need a comparison that takes two
// NaNs as a match.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Checks the speed category of the converter: which units it holds and in what order, which
// spellings select them, how values convert and how they are written out. Qt Test runs the private
// slots in the order declared. A slot whose name ends in _data is not a test of its own: it fills
// a table, and the slot of the same name without the suffix then runs once for each row. The
// Beaufort scale has a table to itself because its conversion is a power law and not a plain
// factor.
class TestSpeed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registration();
    void typedNames_data();
    void typedNames();
    void conversions_data();
    void conversions();
    void beaufort_data();
    void beaufort();
    void rendering_data();
    void rendering();
};

// The list comparisons are sensitive to order as well as content, so moving a unit within the
// category fails here just as adding or dropping one does.
void TestSpeed::registration()
{
    const UnitCategory speed = Converter().category(SpeedCategory);
    QCOMPARE(speed.name(), QStringLiteral("Speed"));
    QCOMPARE(speed.description(), QStringLiteral("Speed"));
    QCOMPARE(unitIds(speed.units()), (QList<UnitId>{MeterPerSecond, KilometerPerHour, MilePerHour, FootPerSecond,
                                                InchPerSecond, Knot, Mach, SpeedOfLight, OnTheBeaufortScale}));
    QCOMPARE(unitIds(speed.mostCommonUnits()),
             (QList<UnitId>{MeterPerSecond, KilometerPerHour, MilePerHour, Knot, Mach}));
    // The default unit is the one that toDefault and fromDefault convert to and from, so the
    // Beaufort rows below, given in meters per second, depend on it.
    QCOMPARE(speed.defaultUnit().id(), MeterPerSecond);
}

// Each row streams its values in the order of the columns and with exactly their types, which is
// why the unit enumerators are cast to int.
void TestSpeed::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: no speed unit is typed so

    QTest::newRow("m/s") << QStringLiteral("m/s") << int(MeterPerSecond);
    // The second lookup in typedNames() goes through the whole converter, so this short spelling
    // has to lead to the speed unit there too, not just within its category.
    QTest::newRow("ms") << QStringLiteral("ms") << int(MeterPerSecond);
    QTest::newRow("meters per second") << QStringLiteral("meters per second") << int(MeterPerSecond);
    QTest::newRow("km/h") << QStringLiteral("km/h") << int(KilometerPerHour);
    QTest::newRow("kmh") << QStringLiteral("kmh") << int(KilometerPerHour);
    QTest::newRow("kph") << QStringLiteral("kph") << int(KilometerPerHour);
    // Case matters: kmh is accepted and its capitals are not.
    QTest::newRow("KMH") << QStringLiteral("KMH") << int(InvalidUnit);
    QTest::newRow("mph") << QStringLiteral("mph") << int(MilePerHour);
    QTest::newRow("miles per hour") << QStringLiteral("miles per hour") << int(MilePerHour);
    QTest::newRow("fps") << QStringLiteral("fps") << int(FootPerSecond);
    QTest::newRow("ft/sec") << QStringLiteral("ft/sec") << int(FootPerSecond);
    QTest::newRow("feet per second") << QStringLiteral("feet per second") << int(FootPerSecond);
    QTest::newRow("ips") << QStringLiteral("ips") << int(InchPerSecond);
    QTest::newRow("in/sec") << QStringLiteral("in/sec") << int(InchPerSecond);
    QTest::newRow("kt") << QStringLiteral("kt") << int(Knot);
    QTest::newRow("nautical miles per hour") << QStringLiteral("nautical miles per hour") << int(Knot);
    // Just the plural of this phrase is accepted, as the row above shows.
    QTest::newRow("nautical mile per hour") << QStringLiteral("nautical mile per hour") << int(InvalidUnit);
    QTest::newRow("mach") << QStringLiteral("mach") << int(Mach);
    QTest::newRow("machs") << QStringLiteral("machs") << int(Mach);
    QTest::newRow("Ma") << QStringLiteral("Ma") << int(Mach);
    QTest::newRow("speed of sound") << QStringLiteral("speed of sound") << int(Mach);
    // The lower-case word is a typed name, while the capitalized form that rendering produces, as
    // in "Mach 1", is not.
    QTest::newRow("Mach") << QStringLiteral("Mach") << int(InvalidUnit);
    QTest::newRow("c") << QStringLiteral("c") << int(SpeedOfLight);
    QTest::newRow("speed of light") << QStringLiteral("speed of light") << int(SpeedOfLight);
    QTest::newRow("Beaufort") << QStringLiteral("Beaufort") << int(OnTheBeaufortScale);
    QTest::newRow("Bft") << QStringLiteral("Bft") << int(OnTheBeaufortScale);
    // Output and input differ here: rendering() expects the symbol bft, but typing takes the
    // capitalized Bft.
    QTest::newRow("bft") << QStringLiteral("bft") << int(InvalidUnit);
    QTest::newRow("on the Beaufort scale") << QStringLiteral("on the Beaufort scale") << int(InvalidUnit);
}

// Looks the spelling up twice, first within the speed category and then across the converter, so
// that a name claimed by another category is noticed as well.
void TestSpeed::typedNames()
{
    compareTypedNameRow(Converter().category(SpeedCategory));
    QFETCH(QString, typed);
    QFETCH(int, unitId);
    // A row with InvalidUnit speaks for the speed category alone. The same text might name a unit
    // elsewhere, so the converter-wide result is left unchecked.
    if (unitId != InvalidUnit)
        QCOMPARE(int(Converter().unit(typed).id()), unitId);
}

// Expected values are mostly written as the arithmetic on the unit factors, not as rounded
// decimals. One operand of each division is a floating-point literal, since 1000 / 3600 in
// integers would give 0.
void TestSpeed::conversions_data()
{
    addConversionColumns();

    // A kilometer or a nautical mile of 1852 m per hour of 3600 s.
    QTest::newRow("km/h to m/s") << 100.0 << int(KilometerPerHour) << int(MeterPerSecond) << 100 * (1000.0 / 3600);
    // About 3.6, expressed as division by the km/h factor.
    QTest::newRow("m/s to km/h") << 1.0 << int(MeterPerSecond) << int(KilometerPerHour) << 1 / (1000.0 / 3600);
    QTest::newRow("m/s to knots") << 1.0 << int(MeterPerSecond) << int(Knot) << 1 / (1852.0 / 3600);
    // A mile of 1609.344 m over 3600 s gives 0.44704 m/s.
    QTest::newRow("mph to m/s") << 1.0 << int(MilePerHour) << int(MeterPerSecond) << 0.44704;
    // Mach is a fixed factor of 343 m/s here, whatever the air temperature or altitude: 2 × 343 =
    // 686.
    QTest::newRow("Mach to m/s") << 2.0 << int(Mach) << int(MeterPerSecond) << 686.0;
    QTest::newRow("c to m/s") << 1.0 << int(SpeedOfLight) << int(MeterPerSecond) << 299792458.0;
    // Neither side is the default unit, so the result is the quotient of both factors to the
    // meter, about 12.
    QTest::newRow("ft/s to in/s") << 1.0 << int(FootPerSecond) << int(InchPerSecond) << 0.3048 / 0.0254;
    // Force 4 is 6.688 m/s, which is then divided by the km/h factor to give about 24.08 km/h.
    QTest::newRow("Beaufort to km/h") << 4.0 << int(OnTheBeaufortScale) << int(KilometerPerHour)
                                      << 6.688 / (1000.0 / 3600);
}

void TestSpeed::conversions()
{
    compareConversionRow();
}

// The rows follow speed = 0.836 × force^1.5 in m/s and its inverse, force = (speed / 0.836)^(2/3).
void TestSpeed::beaufort_data()
{
    QTest::addColumn<bool>("toMetersPerSecond"); // toDefault, else fromDefault
    QTest::addColumn<double>("input");
    QTest::addColumn<double>("expected");

    QTest::newRow("calm") << true << 0.0 << 0.0;
    QTest::newRow("force 1") << true << 1.0 << 0.836;
    // 4^1.5 is 8, and 8 × 0.836 = 6.688.
    QTest::newRow("force 4") << true << 4.0 << 6.688;
    QTest::newRow("force 12") << true << 12.0 << 34.75186740306195;
    // Not rounded to a whole force.
    QTest::newRow("back to force 4") << false << 6.688 << 3.9999999999999996;
    // 10 / 0.836 is about 11.96, and its 2/3 power is about 5.23. A speed between two forces thus
    // yields a fraction.
    QTest::newRow("10 m/s") << false << 10.0 << 5.230330692114167;
    QTest::newRow("still air") << false << 0.0 << 0.0;
    // A fractional power of a negative number is not a number; no error is raised.
    QTest::newRow("negative force") << true << -1.0 << notANumber;
    QTest::newRow("negative speed") << false << -1.0 << notANumber;
    QTest::newRow("nan") << true << notANumber << notANumber;
    QTest::newRow("+inf force") << true << inf << inf;
    QTest::newRow("+inf speed") << false << inf << inf;
    // pow(-inf, 1.5) is +inf, not not-a-number.
    QTest::newRow("-inf force") << true << -inf << inf;
}

// Calls the unit's own functions directly, so that one direction of the formula is tested at a
// time, without a second unit's factor adding its rounding.
void TestSpeed::beaufort()
{
    QFETCH(bool, toMetersPerSecond);
    QFETCH(double, input);
    QFETCH(double, expected);
    const Unit beaufort = Converter().unit(OnTheBeaufortScale);
    // The expected values carry full double precision. A plain QCOMPARE on doubles is fuzzy and
    // would not tell 3.9999999999999996 from 4.
    QCOMPARE_EXACT(toMetersPerSecond ? beaufort.toDefault(input) : beaufort.fromDefault(input), expected);
}

// The three text columns are independent of each other: the unit's description, the value in words
// and the value with its symbol.
void TestSpeed::rendering_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("unitId");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("withSymbol");

    // Mach puts the number after the word, but not beside its symbol.
    QTest::newRow("Mach 1") << 1.0 << int(Mach) << QStringLiteral("Mach") << QStringLiteral("Mach 1")
                            << QStringLiteral("1 Ma");
    QTest::newRow("Mach 2") << 2.0 << int(Mach) << QStringLiteral("Mach") << QStringLiteral("Mach 2")
                            << QStringLiteral("2 Ma");
    QTest::newRow("Mach 1.5") << 1.5 << int(Mach) << QStringLiteral("Mach") << QStringLiteral("Mach 1.5")
                              << QStringLiteral("1.5 Ma");
    QTest::newRow("Beaufort 5") << 5.0 << int(OnTheBeaufortScale) << QStringLiteral("Beaufort")
                                << QStringLiteral("5 on the Beaufort scale") << QStringLiteral("5 bft");
    QTest::newRow("Beaufort 1") << 1.0 << int(OnTheBeaufortScale) << QStringLiteral("Beaufort")
                                << QStringLiteral("1 on the Beaufort scale") << QStringLiteral("1 bft");
    // The phrase has no separate plural, so 2 is followed by the same words as the description.
    QTest::newRow("light") << 2.0 << int(SpeedOfLight) << QStringLiteral("speed of light")
                           << QStringLiteral("2 speed of light") << QStringLiteral("2 c");
    // The description is plural even though the value 1 selects the singular in words.
    QTest::newRow("one knot") << 1.0 << int(Knot) << QStringLiteral("knots") << QStringLiteral("1 knot")
                              << QStringLiteral("1 kt");
    QTest::newRow("km/h") << 2.5 << int(KilometerPerHour) << QStringLiteral("kilometers per hour")
                          << QStringLiteral("2.5 kilometers per hour") << QStringLiteral("2.5 km/h");
}

void TestSpeed::rendering()
{
    QFETCH(double, number);
    QFETCH(int, unitId);
    QFETCH(QString, description);
    QFETCH(QString, words);
    QFETCH(QString, withSymbol);
    // The table stores the unit as an int, so it is cast back to UnitId to construct the value.
    const Value value(number, UnitId(unitId));
    QCOMPARE(value.unit().description(), description);
    QCOMPARE(value.toString(), words);
    QCOMPARE(value.toSymbolString(), withSymbol);
}

// Supplies main() with a QCoreApplication, so the test needs no display. The moc file is included
// after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSpeed)
#include "tst_speed.moc"
