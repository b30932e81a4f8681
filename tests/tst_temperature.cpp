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

// Expected where an intermediate product exceeds the double range of about 1.8e308, and used as
// input to the formulas.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Checks the temperature category: its units, the spellings that select them, conversions between
// units, the separate formulas to and from kelvin, and the text produced for values. The _data
// slots build tables whose rows Qt Test feeds one by one to the slot of the same name without the
// suffix. Conversions go through the converter from one unit to another, while formulas() calls a
// single unit's function, so a failure in both points to the formula and a failure in conversions
// alone points to the way two units are combined.
class TestTemperature : public QObject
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

// Both lists are compared in order, so the sequence of the units is fixed here along with their
// presence.
void TestTemperature::registration()
{
    const UnitCategory temperature = Converter().category(TemperatureCategory);
    QCOMPARE(temperature.name(), QStringLiteral("Temperature"));
    QCOMPARE(temperature.description(), QStringLiteral("Temperature"));
    QCOMPARE(unitIds(temperature.units()), (QList<UnitId>{Kelvin, DegreeCelsius, DegreeFahrenheit, Rankine,
                                                      DegreeDelisle, DegreeNewton, DegreeReaumur, DegreeRomer}));
    QCOMPARE(unitIds(temperature.mostCommonUnits()), (QList<UnitId>{Kelvin, DegreeCelsius, DegreeFahrenheit}));
    // Kelvin is the pivot of the category: toDefault yields kelvins and fromDefault takes them,
    // which formulas() relies on for its expected values.
    QCOMPARE(temperature.defaultUnit().id(), Kelvin);
}

// Besides accepted spellings, the table holds near misses that must stay unknown: other letter
// case, longer phrases and look-alike characters.
void TestTemperature::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: no temperature unit is typed so

    QTest::newRow("K") << QStringLiteral("K") << int(Kelvin);
    QTest::newRow("kelvins") << QStringLiteral("kelvins") << int(Kelvin);
    QTest::newRow("C") << QStringLiteral("C") << int(DegreeCelsius);
    QTest::newRow("°C") << QStringLiteral("°C") << int(DegreeCelsius);
    QTest::newRow("Celsius") << QStringLiteral("Celsius") << int(DegreeCelsius);
    QTest::newRow("celsius") << QStringLiteral("celsius") << int(InvalidUnit);
    // Rendering writes "1 degree Celsius", but the phrase with the word degree is not accepted as
    // a typed name, in the singular or the plural.
    QTest::newRow("degree Celsius") << QStringLiteral("degree Celsius") << int(InvalidUnit);
    QTest::newRow("degrees Celsius") << QStringLiteral("degrees Celsius") << int(InvalidUnit);
    QTest::newRow("F") << QStringLiteral("F") << int(DegreeFahrenheit);
    QTest::newRow("°F") << QStringLiteral("°F") << int(DegreeFahrenheit);
    // Several scales here begin with R. The bare letter belongs to Rankine, so Réaumur and Rømer
    // need at least a second letter.
    QTest::newRow("R") << QStringLiteral("R") << int(Rankine);
    QTest::newRow("°R") << QStringLiteral("°R") << int(Rankine);
    QTest::newRow("Ra") << QStringLiteral("Ra") << int(Rankine);
    QTest::newRow("De") << QStringLiteral("De") << int(DegreeDelisle);
    QTest::newRow("°De") << QStringLiteral("°De") << int(DegreeDelisle);
    // The capital letter selects the temperature scale even in the converter-wide lookup, so a
    // unit of another category must not take it over.
    QTest::newRow("N") << QStringLiteral("N") << int(DegreeNewton);
    QTest::newRow("Newton") << QStringLiteral("Newton") << int(DegreeNewton);
    QTest::newRow("newton") << QStringLiteral("newton") << int(InvalidUnit);
    QTest::newRow("Ré") << QStringLiteral("Ré") << int(DegreeReaumur);
    QTest::newRow("Re") << QStringLiteral("Re") << int(DegreeReaumur);
    QTest::newRow("°Re") << QStringLiteral("°Re") << int(DegreeReaumur);
    QTest::newRow("Reaumur") << QStringLiteral("Reaumur") << int(DegreeReaumur);
    // An e followed by a combining acute accent looks the same as é but is a different character
    // sequence. Names are matched without Unicode normalization, so it is not found.
    QTest::newRow("Réaumur decomposed") << QStringLiteral("Re\u0301aumur") << int(InvalidUnit);
    QTest::newRow("Rø") << QStringLiteral("Rø") << int(DegreeRomer);
    QTest::newRow("Ro") << QStringLiteral("Ro") << int(DegreeRomer);
    QTest::newRow("°Ro") << QStringLiteral("°Ro") << int(DegreeRomer);
    QTest::newRow("Rømer") << QStringLiteral("Rømer") << int(DegreeRomer);
    QTest::newRow("Romer") << QStringLiteral("Romer") << int(DegreeRomer);
    // The ring above is not a spelling of the slashed o.
    QTest::newRow("Råmer") << QStringLiteral("Råmer") << int(InvalidUnit);
    // U+00BA resembles the degree sign U+00B0 but is another character, and it is not treated as a
    // substitute.
    QTest::newRow("ordinal indicator") << QStringLiteral("\u00baC") << int(InvalidUnit);
}

// Tests the spelling against the category first and then against the whole converter, where units
// of all categories compete for the same text.
void TestTemperature::typedNames()
{
    compareTypedNameRow(Converter().category(TemperatureCategory));
    QFETCH(QString, typed);
    QFETCH(int, unitId);
    // An unknown spelling is a statement about temperature units alone, so nothing is demanded of
    // the converter-wide lookup for such rows.
    if (unitId != InvalidUnit)
        QCOMPARE(int(Converter().unit(typed).id()), unitId);
}

// These scales have offsets as well as factors, so zero is a meaningful input and the freezing and
// boiling points of water serve as fixed points.
void TestTemperature::conversions_data()
{
    addConversionColumns();

    QTest::newRow("freezing °C to K") << 0.0 << int(DegreeCelsius) << int(Kelvin) << 273.15;
    QTest::newRow("boiling °C to K") << 100.0 << int(DegreeCelsius) << int(Kelvin) << 373.15;
    // (32 + 459.67) × 5 / 9 = 273.15.
    QTest::newRow("freezing °F to K") << 32.0 << int(DegreeFahrenheit) << int(Kelvin) << 273.15;
    QTest::newRow("0 K to °C") << 0.0 << int(Kelvin) << int(DegreeCelsius) << -273.15;
    QTest::newRow("0 K to °F") << 0.0 << int(Kelvin) << int(DegreeFahrenheit) << -459.67;
    // Through kelvin, with the rounding of each step.
    QTest::newRow("°C to °F") << 100.0 << int(DegreeCelsius) << int(DegreeFahrenheit) << 211.99999999999994;
    QTest::newRow("°F to °C") << 212.0 << int(DegreeFahrenheit) << int(DegreeCelsius) << 100.00000000000006;
    // The two scales meet at -40, but the detour through 233.15 K leaves a small error in the last
    // digits.
    QTest::newRow("-40 °C to °F") << -40.0 << int(DegreeCelsius) << int(DegreeFahrenheit) << -40.00000000000006;
    // Temperatures under 0 K are converted like others, neither clamped nor refused.
    QTest::newRow("below absolute zero") << -300.0 << int(DegreeCelsius) << int(Kelvin) << -26.850000000000023;
    // The Rankine is 5/9 K.
    QTest::newRow("K to Rankine") << 1.0 << int(Kelvin) << int(Rankine) << 1 / (5.0 / 9);
    QTest::newRow("Rankine to K") << 1.0 << int(Rankine) << int(Kelvin) << 5.0 / 9;
    // The Delisle scale runs downward: 0 is boiling and 150 is freezing, so larger numbers are
    // colder.
    QTest::newRow("°De boiling") << 0.0 << int(DegreeDelisle) << int(Kelvin) << 373.15;
    QTest::newRow("°De freezing") << 150.0 << int(DegreeDelisle) << int(Kelvin) << 273.15;
    QTest::newRow("°N boiling") << 33.0 << int(DegreeNewton) << int(Kelvin) << 373.15;
    QTest::newRow("°Ré boiling") << 80.0 << int(DegreeReaumur) << int(Kelvin) << 373.15;
    QTest::newRow("°Rø boiling") << 60.0 << int(DegreeRomer) << int(Kelvin) << 373.15;
    // Rømer has its own offset: freezing is 7.5, and the 52.5 degrees from there to 60 span 100 K.
    QTest::newRow("°Rø freezing") << 7.5 << int(DegreeRomer) << int(Kelvin) << 273.15;
    QTest::newRow("K to °De") << 373.15 << int(Kelvin) << int(DegreeDelisle) << 0.0;
    QTest::newRow("K to °N") << 373.15 << int(Kelvin) << int(DegreeNewton) << 33.0;
    QTest::newRow("K to °Ré") << 373.15 << int(Kelvin) << int(DegreeReaumur) << 80.0;
    QTest::newRow("K to °Rø") << 373.15 << int(Kelvin) << int(DegreeRomer) << 60.0;
}

void TestTemperature::conversions()
{
    compareConversionRow();
}

// Each row drives one direction of one unit's formula. Inputs are picked so that a reordered
// calculation shows up, either in the last digits or by overflowing differently.
void TestTemperature::formulas_data()
{
    QTest::addColumn<int>("unitId");
    QTest::addColumn<bool>("toKelvin"); // toDefault, else fromDefault
    QTest::addColumn<double>("input");
    QTest::addColumn<double>("expected");

    // The results keep the rounding of each step: an equivalent formula in
    // another order (× 5/9 for ×5 ÷9, × 1.25 for ×5 × 0.25) misses the last
    // bit, or stays finite where an intermediate step overflows.
    QTest::newRow("Celsius to K") << int(DegreeCelsius) << true << 0.0 << 273.15;
    QTest::newRow("Celsius from K") << int(DegreeCelsius) << false << 0.0 << -273.15;
    // (0.6 + 459.67) × 5 / 9, multiplying before dividing.
    QTest::newRow("Fahrenheit to K") << int(DegreeFahrenheit) << true << 0.6 << 255.7055555555556;
    QTest::newRow("Fahrenheit from K") << int(DegreeFahrenheit) << false << 255.92777777777778 << 0.9999999999999432;
    // 1e308 × 5 exceeds the double range before the division by 9 could bring it back. Multiplying
    // by 5/9 at once would give about 5.6e307 instead.
    QTest::newRow("Fahrenheit overflow") << int(DegreeFahrenheit) << true << 1e308 << inf;
    QTest::newRow("Delisle to K") << int(DegreeDelisle) << true << 150.0 << 273.15;
    QTest::newRow("Delisle from K") << int(DegreeDelisle) << false << 273.15 << 150.0;
    // The formula is 373.15 - x × 2 / 3. Doubling 1e308 overflows to +inf, and the subtraction
    // turns the sign.
    QTest::newRow("Delisle overflow to K") << int(DegreeDelisle) << true << 1e308 << -inf;
    // In the inverse, (373.15 - x) × 3 / 2, the tripled difference overflows although the final
    // 1.5e308 would fit.
    QTest::newRow("Delisle overflow from K") << int(DegreeDelisle) << false << -1e308 << inf;
    // 98.6 × 100 / 33 + 273.15 is about 571.94.
    QTest::newRow("Newton to K") << int(DegreeNewton) << true << 98.6 << 571.9378787878788;
    QTest::newRow("Newton from K") << int(DegreeNewton) << false << 276.180303030303 << 0.9999999999999909;
    QTest::newRow("Newton overflow") << int(DegreeNewton) << true << 1e307 << inf;
    // (396.4 - 273.15) × 4 / 5 = 98.6.
    QTest::newRow("Réaumur from K") << int(DegreeReaumur) << false << 396.4 << 98.6;
    QTest::newRow("Réaumur overflow") << int(DegreeReaumur) << true << 1e308 << inf;
    // (100 - 7.5) × 40 / 21 + 273.15 is about 449.34.
    QTest::newRow("Rømer to K") << int(DegreeRomer) << true << 100.0 << 449.3404761904762;
    QTest::newRow("Rømer from K") << int(DegreeRomer) << false << 264.5785714285714 << 3.000000000000009;
    // The factor 21 is applied before the division by 40, so 1e307 already becomes 2.1e308 and
    // overflows.
    QTest::newRow("Rømer overflow from K") << int(DegreeRomer) << false << 1e307 << inf;

    // No formula guards its input.
    QTest::newRow("Celsius +inf") << int(DegreeCelsius) << true << inf << inf;
    QTest::newRow("Fahrenheit -inf") << int(DegreeFahrenheit) << false << -inf << -inf;
    // The sign flips because the input is subtracted from 373.15.
    QTest::newRow("Delisle +inf") << int(DegreeDelisle) << false << inf << -inf;
    QTest::newRow("Newton nan") << int(DegreeNewton) << false << notANumber << notANumber;
    QTest::newRow("Réaumur -inf") << int(DegreeReaumur) << true << -inf << -inf;
    QTest::newRow("Rømer nan") << int(DegreeRomer) << true << notANumber << notANumber;
}

// Bypasses the converter's unit-to-unit path, so the rounding seen is that of a single formula.
void TestTemperature::formulas()
{
    QFETCH(int, unitId);
    QFETCH(bool, toKelvin);
    QFETCH(double, input);
    QFETCH(double, expected);
    const Unit unit = Converter().unit(UnitId(unitId));
    // Needs an exact comparison: the fuzzy one that QCOMPARE applies to doubles would accept the
    // reordered formulas that the table is meant to catch.
    QCOMPARE_EXACT(toKelvin ? unit.toDefault(input) : unit.fromDefault(input), expected);
}

// Has no data table, so the first failing comparison ends the slot and the later ones are not
// reached.
void TestTemperature::rendering()
{
    const Unit celsius = Converter().unit(DegreeCelsius);
    QCOMPARE(celsius.description(), QStringLiteral("Celsius"));
    QCOMPARE(Value(100, celsius).toString(), QStringLiteral("100 degrees Celsius"));
    // The value 1 selects the singular "degree", while the description is the scale's name without
    // that word.
    QCOMPARE(Value(1, celsius).toString(), QStringLiteral("1 degree Celsius"));
    QCOMPARE(Value(100, celsius).toSymbolString(), QStringLiteral("100 °C"));
    QCOMPARE(Converter().unit(DegreeRomer).description(), QStringLiteral("Rømer"));
    QCOMPARE(Value(2.5, DegreeReaumur).toSymbolString(), QStringLiteral("2.5 °Ré"));
    // A fraction takes the plural, and the accented spelling is used for output although plain
    // Reaumur can be typed.
    QCOMPARE(Value(2.5, DegreeReaumur).toString(), QStringLiteral("2.5 degrees Réaumur"));
    QCOMPARE(Value(1, Rankine).toString(), QStringLiteral("1 Rankine"));
    // Rankine reads the same for 1 and 2, and without the word degree.
    QCOMPARE(Value(2, Rankine).toString(), QStringLiteral("2 Rankine"));
    QCOMPARE(Value(3, Kelvin).toSymbolString(), QStringLiteral("3 K"));
}

// Runs under a QCoreApplication without a GUI. The moc output has to be included here since the
// class with Q_OBJECT is declared in no header.
QTEST_GUILESS_MAIN(TestTemperature)
#include "tst_temperature.moc"
