// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QTest>
#include <QtNumeric>

#include "exactcompare.h"
#include "typednametable.h"
#include "unitids.h"


using namespace Orvane;

namespace
{

// Checks the fuel efficiency category, where distance per volume has to be turned into volume per
// distance. The default unit, liters per 100 kilometers, scales, while the other units are
// reciprocal to it: a constant divided by the number, the same formula in both directions. The
// conversions slot tests whole conversions between two units, which pass through the default unit,
// and the formulas slot tests the two halves of that path on a single unit. Each lookup of the
// category uses a new Converter, so the slots are independent.
UnitCategory fuel()
{
    return Converter().category(FuelEfficiencyCategory);
}

} // namespace

class TestFuelEfficiency : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registration();
    void typedNames_data();
    void typedNames();
    void conversions_data();
    void conversions();
    void formulas_data();
    void formulas();
    void rendering();
};

void TestFuelEfficiency::registration()
{
    const UnitCategory category = fuel();
    QCOMPARE(category.name(), QStringLiteral("Fuel Efficiency"));
    QCOMPARE(category.description(), QStringLiteral("Fuel Efficiency"));

    // One list serves both checks, because every unit of this category also counts as a common
    // one.
    const QList<UnitId> all = {LitersPer100Kilometers, MilePerUSGallon, MilePerImperialGallon, KilometerPerLiter};
    const QList<UnitId> ids = unitIds(category.units());
    QCOMPARE(ids, all);

    const QList<UnitId> common = unitIds(category.mostCommonUnits());
    QCOMPARE(common, all);
    QCOMPARE(category.defaultUnit().id(), LitersPer100Kilometers);
}

void TestFuelEfficiency::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: no fuel efficiency unit is typed so

    QTest::newRow("l/100 km") << QStringLiteral("l/100 km") << int(LitersPer100Kilometers);
    // Either case of the liter is accepted in this symbol, but not in "km/L" further down, so each
    // spelling needs a row of its own.
    QTest::newRow("L/100 km") << QStringLiteral("L/100 km") << int(LitersPer100Kilometers);
    QTest::newRow("listed twice") << QStringLiteral("liters per 100 kilometers") << int(LitersPer100Kilometers);
    QTest::newRow("mpg") << QStringLiteral("mpg") << int(MilePerUSGallon);
    QTest::newRow("US singular") << QStringLiteral("mile per US gallon") << int(MilePerUSGallon);
    QTest::newRow("mpg (imperial)") << QStringLiteral("mpg (imperial)") << int(MilePerImperialGallon);
    QTest::newRow("imp mpg") << QStringLiteral("imp mpg") << int(MilePerImperialGallon);
    QTest::newRow("mpg (imp)") << QStringLiteral("mpg (imp)") << int(MilePerImperialGallon);
    QTest::newRow("imperial plural") << QStringLiteral("miles per imperial gallon") << int(MilePerImperialGallon);
    QTest::newRow("kmpl") << QStringLiteral("kmpl") << int(KilometerPerLiter);
    QTest::newRow("km/l") << QStringLiteral("km/l") << int(KilometerPerLiter);
    QTest::newRow("MPG") << QStringLiteral("MPG") << int(InvalidUnit);
    QTest::newRow("km/L") << QStringLiteral("km/L") << int(InvalidUnit);
    // The space is part of the name; "l/100 km" is found and this is not.
    QTest::newRow("l/100km") << QStringLiteral("l/100km") << int(InvalidUnit);
    // There is no singular name to type, which agrees with rendering, where even 1 is written with
    // "liters".
    QTest::newRow("liter per 100 kilometers") << QStringLiteral("liter per 100 kilometers") << int(InvalidUnit);
}

void TestFuelEfficiency::typedNames()
{
    compareTypedNameRow(fuel());
}

void TestFuelEfficiency::conversions_data()
{
    // The type of each value streamed into a row must match its column exactly, so numbers are
    // written as 10.0 and not 10, and unit ids are cast to int.
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");

    // One mile per US gallon is 100 km × 231 in³ ÷ (1 mi × 1 l) = 235.2145833… l/100 km,
    // and per imperial gallon of 4.54609 l 282.4809363… l/100 km.
    QTest::newRow("l/100 km to mpg") << 10.0 << int(LitersPer100Kilometers) << int(MilePerUSGallon)
                                     << 23.521458333333332;
    // The sign passes through the division: 235.2145833 / -10 is -23.5214583.
    QTest::newRow("negative") << -10.0 << int(LitersPer100Kilometers) << int(MilePerUSGallon) << -23.521458333333332;
    // The inverse of the first row uses the same division: 235.2145833 / 23.5214583 is 10.
    QTest::newRow("mpg to l/100 km") << 23.521458333333332 << int(MilePerUSGallon) << int(LitersPer100Kilometers)
                                     << 10.0;
    // Two steps: 235.2145833 / 30 is 7.8404861 l/100 km, and 100 / 7.8404861 is 12.7543112 km/l.
    QTest::newRow("mpg to kmpl") << 30.0 << int(MilePerUSGallon) << int(KilometerPerLiter) << 12.754311222908163;
    // Two divisions; one scaling by the ratio of the gallons would end elsewhere.
    QTest::newRow("mpg to imperial") << 7.0 << int(MilePerUSGallon) << int(MilePerImperialGallon)
                                     << 8.4066494785339838;
    // Through the default unit and back: m / (m / x), not always x.
    QTest::newRow("same reciprocal unit") << 7.0 << int(MilePerUSGallon) << int(MilePerUSGallon)
                                          << 6.9999999999999991;
    // Using no fuel means an unlimited distance. The zero is divided by, not rejected, so the
    // result is infinity and not an error.
    QTest::newRow("zero to reciprocal") << 0.0 << int(LitersPer100Kilometers) << int(MilePerUSGallon) << qInf();
    QTest::newRow("zero from reciprocal") << 0.0 << int(MilePerUSGallon) << int(LitersPer100Kilometers) << qInf();
    // Negative zero keeps its sign through the division and ends as negative infinity; the row
    // with negative infinity below is the reverse case.
    QTest::newRow("negative zero") << -0.0 << int(KilometerPerLiter) << int(LitersPer100Kilometers) << -qInf();
    QTest::newRow("infinity to reciprocal") << qInf() << int(LitersPer100Kilometers) << int(MilePerImperialGallon)
                                            << 0.0;
    QTest::newRow("negative infinity") << -qInf() << int(MilePerUSGallon) << int(LitersPer100Kilometers) << -0.0;
    // Zero in one reciprocal unit is infinite fuel use, and zero again in another.
    QTest::newRow("zero between reciprocals") << 0.0 << int(MilePerUSGallon) << int(KilometerPerLiter) << 0.0;
}

// Runs a whole conversion through Value, so it covers the choice of formulas as well as the
// arithmetic.
void TestFuelEfficiency::conversions()
{
    QFETCH(double, number);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    const Value result = Value(number, UnitId(from)).convertTo(UnitId(to));
    // Compared before the number, so that a result in the wrong unit is reported as such. A failed
    // QCOMPARE leaves the slot at once.
    QCOMPARE(int(result.unit().id()), to);
    // The fuzzy QCOMPARE for doubles would take 7 for 6.9999999999999991 and miss a shortcut for
    // equal units.
    QCOMPARE_EXACT(result.number(), expected);
}

// Both expected values start from the same number; the second is not the way back from the first.
void TestFuelEfficiency::formulas_data()
{
    QTest::addColumn<int>("unitId");
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("toDefault");
    QTest::addColumn<double>("fromDefault");

    // The default unit must leave the number as it is in both directions.
    QTest::newRow("default scales") << int(LitersPer100Kilometers) << 7.5 << 7.5 << 7.5;
    // 100 / 8 is 12.5 whether the 8 means km/l or l/100 km, since a reciprocal is its own inverse.
    QTest::newRow("reciprocal both ways") << int(KilometerPerLiter) << 8.0 << 12.5 << 12.5;
    QTest::newRow("default NaN") << int(LitersPer100Kilometers) << qQNaN() << qQNaN() << qQNaN();
    // NaN has to come out of the division as NaN and must not be caught as a special value like
    // zero.
    QTest::newRow("reciprocal NaN") << int(MilePerImperialGallon) << qQNaN() << qQNaN() << qQNaN();
    QTest::newRow("reciprocal zero") << int(MilePerImperialGallon) << 0.0 << qInf() << qInf();
    QTest::newRow("reciprocal infinity") << int(MilePerUSGallon) << qInf() << 0.0 << 0.0;
}

// Takes the unit from the category and applies each formula once, so a failure shows which
// direction is wrong.
void TestFuelEfficiency::formulas()
{
    QFETCH(int, unitId);
    QFETCH(double, number);
    QFETCH(double, toDefault);
    QFETCH(double, fromDefault);
    const Unit unit = fuel().unit(UnitId(unitId));
    QCOMPARE_EXACT(unit.toDefault(number), toDefault);
    QCOMPARE_EXACT(unit.fromDefault(number), fromDefault);
}

void TestFuelEfficiency::rendering()
{
    // The default unit has one text for both integer forms.
    QCOMPARE(Value(1, LitersPer100Kilometers).toString(), QStringLiteral("1 liters per 100 kilometers"));
    // Unlike the default unit, this one has a singular for 1, and it is the first word that
    // changes: "mile", not "miles".
    QCOMPARE(Value(1, MilePerUSGallon).toString(), QStringLiteral("1 mile per US gallon"));
    QCOMPARE(Value(2.5, MilePerImperialGallon).toString(), QStringLiteral("2.5 miles per imperial gallon"));
    // The symbol itself contains "(imperial)", which keeps it apart from the plain "mpg" of the US
    // gallon.
    QCOMPARE(Value(5, MilePerImperialGallon).toSymbolString(), QStringLiteral("5 mpg (imperial)"));
    QCOMPARE(fuel().unit(LitersPer100Kilometers).symbol(), QStringLiteral("l/100 km"));
    QCOMPARE(fuel().unit(KilometerPerLiter).description(), QStringLiteral("kilometers per liter"));
}

QTEST_GUILESS_MAIN(TestFuelEfficiency)
#include "tst_fuelefficiency.moc"
