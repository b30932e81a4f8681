// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QTest>

#include "conversiontable.h"
#include "exactcompare.h"
#include "registrationtable.h"
#include "typednametable.h"
#include "unitids.h"

using namespace Orvane;

// Data-driven Qt Test checks of the three thermal categories: conductivity, flux density and heat
// generation. Each test slot runs once per row of the slot that has the same name plus _data, and
// a row reaches it only through named columns, so a column's name and type must agree on both
// sides. Unit and category ids travel through the rows as int and are cast back before they are
// looked up. Registration, typed names and conversions leave the comparison to shared helpers,
// while factors and rendering fetch their own columns and build a fresh Converter for each row.
class TestThermal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs private slots in the order they are declared. It does not count a slot ending
    // in _data as a test, but calls it first to fill the rows of its partner.
    void registration_data();
    void registration();
    void typedNames_data();
    void typedNames();
    void factors_data();
    void factors();
    void conversions_data();
    void conversions();
    void rendering_data();
    void rendering();
};

// Lays down one row per category. Each row passes the same list twice, so both list columns are
// held to one set of units in one order.
void TestThermal::registration_data()
{
    addRegistrationColumns();

    // Every thermal unit is offered first.
    const QList<UnitId> conductivity = {WattPerMeterKelvin, BtuPerFootHourDegreeFahrenheit,
                                        BtuPerSquareFootHourDegreeFahrenheitPerInch};
    // As in the conductivity list, the watt unit stands first and is also the unit the row ends
    // with.
    const QList<UnitId> fluxDensity = {WattPerSquareMeter, BtuPerHourPerSquareFoot};
    const QList<UnitId> generation = {WattPerCubicMeter, BtuPerHourPerCubicFoot};
    // Qt Test checks the type of each streamed value against its column, hence the int() around
    // enumerators. The values must follow the column order set by addRegistrationColumns().
    QTest::newRow("conductivity") << int(ThermalConductivityCategory) << QStringLiteral("Thermal Conductivity")
                                  << conductivity << conductivity << int(WattPerMeterKelvin);
    QTest::newRow("flux density") << int(ThermalFluxDensityCategory) << QStringLiteral("Thermal Flux Density")
                                  << fluxDensity << fluxDensity << int(WattPerSquareMeter);
    QTest::newRow("generation") << int(ThermalGenerationCategory) << QStringLiteral("Thermal Generation")
                                << generation << generation << int(WattPerCubicMeter);
}

void TestThermal::registration()
{
    // Takes no argument because the helper reads the current row from Qt Test itself.
    compareRegistrationRow();
}

// Pairs texts with the unit they must select. Rows with InvalidUnit matter as much as the others:
// they fix which near misses, such as display symbols, plurals and other capitals, stay
// unrecognized.
void TestThermal::typedNames_data()
{
    // Only typedNames() reads this column. The time tests use the same helper with just the other
    // two, as they have a single category.
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: the category knows no such text

    // Held as int so that it can be streamed into the int column without a cast in each row.
    const int conductivity = ThermalConductivityCategory;
    QTest::newRow("W/mK") << conductivity << QStringLiteral("W/mK") << int(WattPerMeterKelvin);
    QTest::newRow("W/m.K") << conductivity << QStringLiteral("W/m.K") << int(WattPerMeterKelvin);
    QTest::newRow("watt per meter-kelvin") << conductivity << QStringLiteral("watt per meter-kelvin")
                                           << int(WattPerMeterKelvin);
    QTest::newRow("watt per meter kelvin") << conductivity << QStringLiteral("watt per meter kelvin")
                                           << int(WattPerMeterKelvin);
    // The middle dot is what the unit prints as its symbol, as rendering_data() shows, yet the
    // category does not take it as typed text. Printed output is therefore not always valid input.
    QTest::newRow("symbol W/m·K") << conductivity << QStringLiteral("W/m\u00b7K") << int(InvalidUnit);
    // The same holds for the plural: toString(2) gives "2 watts per meter kelvin", but only the
    // singular is recognized here.
    QTest::newRow("plural watts") << conductivity << QStringLiteral("watts per meter kelvin") << int(InvalidUnit);
    QTest::newRow("Btu/ft-hr-F") << conductivity << QStringLiteral("Btu/ft-hr-F")
                                 << int(BtuPerFootHourDegreeFahrenheit);
    // The accepted wording leaves out "degree", which the printed name of this unit contains.
    QTest::newRow("btu per foot-hour-Fahrenheit") << conductivity << QStringLiteral("btu per foot-hour-Fahrenheit")
                                                  << int(BtuPerFootHourDegreeFahrenheit);
    QTest::newRow("symbol Btu/ft·hr·°F") << conductivity << QStringLiteral("Btu/ft\u00b7hr\u00b7\u00b0F")
                                         << int(InvalidUnit);
    QTest::newRow("Btu/ft^2-hr-F/in") << conductivity << QStringLiteral("Btu/ft^2-hr-F/in")
                                      << int(BtuPerSquareFootHourDegreeFahrenheitPerInch);
    QTest::newRow("btu per foot squared") << conductivity
                                          << QStringLiteral("btu per foot squared hour Fahrenheit per inch")
                                          << int(BtuPerSquareFootHourDegreeFahrenheitPerInch);
    // Case counts: the same text with "Btu" is accepted above.
    QTest::newRow("BTU/ft-hr-F") << conductivity << QStringLiteral("BTU/ft-hr-F") << int(InvalidUnit);

    const int flux = ThermalFluxDensityCategory;
    QTest::newRow("W/m2") << flux << QStringLiteral("W/m2") << int(WattPerSquareMeter);
    QTest::newRow("W/m^2") << flux << QStringLiteral("W/m^2") << int(WattPerSquareMeter);
    QTest::newRow("watt per square meter") << flux << QStringLiteral("watt per square meter")
                                           << int(WattPerSquareMeter);
    QTest::newRow("symbol W/m²") << flux << QStringLiteral("W/m\u00b2") << int(InvalidUnit);
    QTest::newRow("plural watts per square meter") << flux << QStringLiteral("watts per square meter")
                                                   << int(InvalidUnit);
    // Each spelling is both the row's tag and its input. The hour and the area may come in either
    // order, and the exponent with or without a caret. The spellings are plain ASCII, so
    // fromLatin1() converts them unchanged.
    for (const char *spelling : {"btu per hour per square foot", "Btu/hr/ft2", "Btu/hr/ft^2", "Btu/ft^2/hr",
                                 "Btu/ft2/hr"})
        QTest::newRow(spelling) << flux << QString::fromLatin1(spelling) << int(BtuPerHourPerSquareFoot);
    QTest::newRow("symbol Btu/hr/ft²") << flux << QStringLiteral("Btu/hr/ft\u00b2") << int(InvalidUnit);

    const int generation = ThermalGenerationCategory;
    QTest::newRow("W/m3") << generation << QStringLiteral("W/m3") << int(WattPerCubicMeter);
    QTest::newRow("W/m^3") << generation << QStringLiteral("W/m^3") << int(WattPerCubicMeter);
    QTest::newRow("symbol W/m³") << generation << QStringLiteral("W/m\u00b3") << int(InvalidUnit);
    QTest::newRow("plural watts per cubic meter") << generation << QStringLiteral("watts per cubic meter")
                                                  << int(InvalidUnit);
    // The same five patterns as for flux density, with a cubic foot in place of the square foot.
    for (const char *spelling : {"btu per hour per cubic foot", "Btu/hr/ft3", "Btu/hr/ft^3", "Btu/ft^3/hr",
                                 "Btu/ft3/hr"})
        QTest::newRow(spelling) << generation << QString::fromLatin1(spelling) << int(BtuPerHourPerCubicFoot);
    QTest::newRow("symbol Btu/hr/ft³") << generation << QStringLiteral("Btu/hr/ft\u00b3") << int(InvalidUnit);
}

void TestThermal::typedNames()
{
    QFETCH(int, category);
    // The temporary Converter lives until the end of the full expression, so it outlasts the
    // helper's call.
    compareTypedNameRow(Converter().category(CategoryId(category)));
}

// Expected size of one Btu unit in its category's default unit. The values are written as
// expressions because the grouping of the operations decides how the double is rounded: a
// rearranged formula that is equal on paper can differ in the last bit.
void TestThermal::factors_data()
{
    QTest::addColumn<int>("unitId");
    QTest::addColumn<double>("factor");

    // The International Table Btu of 1055.05585262 J, per hour of 3600 s, per
    // foot of 0.3048 m (a cubic foot is 1728 cubic inches of 0.0254 m) and per
    // degree Fahrenheit of 5/9 K.
    QTest::newRow("Btu/ft·hr·°F") << int(BtuPerFootHourDegreeFahrenheit)
                                  << 1055.05585262 / (3600 * 0.3048 * (5.0 / 9));
    // The conductivity factor above divided by the 12 inches in a foot: about 1.730735 / 12 =
    // 0.144228 W/m·K.
    QTest::newRow("Btu/ft²·hr·°F/in") << int(BtuPerSquareFootHourDegreeFahrenheitPerInch)
                                      << 1055.05585262 / (3600 * 0.3048 * (5.0 / 9)) / 12;
    // The squared foot is multiplied out before the 3600, as the brackets show. The result is
    // about 3.15459 W/m².
    QTest::newRow("Btu/hr/ft²") << int(BtuPerHourPerSquareFoot) << 1055.05585262 / (3600 * (0.3048 * 0.3048));
    // The cubic foot is built from inches: 1728 * 0.0254³ is about 0.0283168 m³, which gives a
    // factor near 10.3497 W/m³.
    QTest::newRow("Btu/hr/ft³") << int(BtuPerHourPerCubicFoot)
                                << 1055.05585262 / (3600 * (1728 * (0.0254 * 0.0254 * 0.0254)));
}

void TestThermal::factors()
{
    QFETCH(int, unitId);
    QFETCH(double, factor);
    // These units scale without an offset, so converting 1.0 to the default unit yields the factor
    // itself.
    QCOMPARE_EXACT(Converter().unit(UnitId(unitId)).toDefault(1.0), factor);
}

// Each row holds an amount, the unit it is in, the target unit and the expected result. The long
// decimals have 17 significant digits, enough to identify one particular double.
void TestThermal::conversions_data()
{
    addConversionColumns();

    // NIST SP 811 gives 0.3169983, 0.5777893, 6.933472 and 0.09662109 to seven digits.
    QTest::newRow("W/m² to Btu") << 10.0 << int(WattPerSquareMeter) << int(BtuPerHourPerSquareFoot)
                                 << 3.1699833062815057;
    // The opposite direction of the row above, for an amount of 1: 1 / 0.31699833 is about
    // 3.15459, the same number as the flux density factor in factors_data().
    QTest::newRow("Btu to W/m²") << 1.0 << int(BtuPerHourPerSquareFoot) << int(WattPerSquareMeter)
                                 << 3.1545907450630484;
    // The reciprocal of the conductivity factor: 1 / 1.730735 is about 0.577789.
    QTest::newRow("W/m·K to Btu") << 1.0 << int(WattPerMeterKelvin) << int(BtuPerFootHourDegreeFahrenheit)
                                  << 0.57778931654299825;
    // Twelve times the row above, because the per-inch unit is a twelfth as large: 12 * 0.5777893
    // is about 6.933472.
    QTest::newRow("W/m·K to Btu per inch") << 1.0 << int(WattPerMeterKelvin)
                                           << int(BtuPerSquareFootHourDegreeFahrenheitPerInch) << 6.9334717985159777;
    // Neither side is the default unit here, and the two factors must still cancel to 12.
    QTest::newRow("Btu to Btu per inch") << 1.0 << int(BtuPerFootHourDegreeFahrenheit)
                                         << int(BtuPerSquareFootHourDegreeFahrenheitPerInch) << 12.0;
    QTest::newRow("W/m³ to Btu") << 1.0 << int(WattPerCubicMeter) << int(BtuPerHourPerCubicFoot)
                                 << 0.096621091175460264;
}

void TestThermal::conversions()
{
    compareConversionRow();
}

// The last three columns hold the text for the amounts 1, 2 and 1.5, which rendering() passes in
// that order. Tags only name a row in the test output; the compared texts spell special characters
// as escapes.
void TestThermal::rendering_data()
{
    QTest::addColumn<int>("unitId");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    QTest::addColumn<QString>("real");

    // Default units are listed by their singular; a Btu unit has one name for everything.
    QTest::newRow("W/m·K") << int(WattPerMeterKelvin) << QStringLiteral("W/m\u00b7K")
                           << QStringLiteral("watt per meter kelvin") << QStringLiteral("1 watt per meter kelvin")
                           << QStringLiteral("2 watts per meter kelvin")
                           << QStringLiteral("1.5 watts per meter kelvin");
    QTest::newRow("Btu/ft·hr·°F") << int(BtuPerFootHourDegreeFahrenheit)
                                  << QStringLiteral("Btu/ft\u00b7hr\u00b7\u00b0F")
                                  << QStringLiteral("btu per foot hour degree Fahrenheit")
                                  << QStringLiteral("1 btu per foot hour degree Fahrenheit")
                                  << QStringLiteral("2 btu per foot hour degree Fahrenheit")
                                  << QStringLiteral("1.5 btu per foot hour degree Fahrenheit");
    QTest::newRow("Btu/ft²·hr·°F/in") << int(BtuPerSquareFootHourDegreeFahrenheitPerInch)
                                      << QStringLiteral("Btu/ft\u00b2\u00b7hr\u00b7\u00b0F/in")
                                      << QStringLiteral("btu per square foot hour degree Fahrenheit per inch")
                                      << QStringLiteral("1 btu per square foot hour degree Fahrenheit per inch")
                                      << QStringLiteral("2 btu per square foot hour degree Fahrenheit per inch")
                                      << QStringLiteral("1.5 btu per square foot hour degree Fahrenheit per inch");
    // 1.5 takes the plural just as 2 does; only the amount 1 and the description use "watt".
    QTest::newRow("W/m²") << int(WattPerSquareMeter) << QStringLiteral("W/m\u00b2")
                          << QStringLiteral("watt per square meter") << QStringLiteral("1 watt per square meter")
                          << QStringLiteral("2 watts per square meter")
                          << QStringLiteral("1.5 watts per square meter");
    QTest::newRow("Btu/hr/ft²") << int(BtuPerHourPerSquareFoot) << QStringLiteral("Btu/hr/ft\u00b2")
                                << QStringLiteral("btu per hour per square foot")
                                << QStringLiteral("1 btu per hour per square foot")
                                << QStringLiteral("2 btu per hour per square foot")
                                << QStringLiteral("1.5 btu per hour per square foot");
    QTest::newRow("W/m³") << int(WattPerCubicMeter) << QStringLiteral("W/m\u00b3")
                          << QStringLiteral("watt per cubic meter") << QStringLiteral("1 watt per cubic meter")
                          << QStringLiteral("2 watts per cubic meter") << QStringLiteral("1.5 watts per cubic meter");
    QTest::newRow("Btu/hr/ft³") << int(BtuPerHourPerCubicFoot) << QStringLiteral("Btu/hr/ft\u00b3")
                                << QStringLiteral("btu per hour per cubic foot")
                                << QStringLiteral("1 btu per hour per cubic foot")
                                << QStringLiteral("2 btu per hour per cubic foot")
                                << QStringLiteral("1.5 btu per hour per cubic foot");
}

void TestThermal::rendering()
{
    QFETCH(int, unitId);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(QString, real);

    // The temporary Converter is gone after this statement, so the checks below rely on a Unit
    // that remains usable without it.
    const Unit unit = Converter().unit(UnitId(unitId));
    QCOMPARE(unit.symbol(), symbol);
    QCOMPARE(unit.description(), description);
    QCOMPARE(unit.toString(1), one);
    QCOMPARE(unit.toString(2), two);
    QCOMPARE(unit.toString(1.5), real);
    // The symbol form is the amount, one space and the symbol, for example "5 W/m²", with no
    // plural.
    QCOMPARE(unit.toSymbolString(5), QStringLiteral("5 ") + symbol);
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc file included after it
// holds the meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestThermal)
#include "tst_thermal.moc"
