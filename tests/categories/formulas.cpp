// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "tst_categories.h"

#include <QtNumeric>

#include <cmath>

using namespace Orvane;

// A unit's own formula one way: to the default unit (toDefault) or from it.
// The results keep the rounding of each step.
void TestCategories::formulas_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("unitId");
    QTest::addColumn<bool>("toDefault"); // else fromDefault
    QTest::addColumn<double>("input");
    QTest::addColumn<double>("expected");

    const CategoryRows temperature(TemperatureCategory);
    // The results keep the rounding of each step: an equivalent formula in
    // another order (× 5/9 for ×5 ÷9, × 1.25 for ×5 × 0.25) misses the last
    // bit, or stays finite where an intermediate step overflows.
    temperature("Celsius to K") << int(DegreeCelsius) << true << 0.0 << 273.15;
    temperature("Celsius from K") << int(DegreeCelsius) << false << 0.0 << -273.15;
    temperature("Fahrenheit to K") << int(DegreeFahrenheit) << true << 0.6 << 255.7055555555556;
    temperature("Fahrenheit from K") << int(DegreeFahrenheit) << false << 255.92777777777778 << 0.9999999999999432;
    temperature("Fahrenheit overflow") << int(DegreeFahrenheit) << true << 1e308 << inf;
    temperature("Delisle to K") << int(DegreeDelisle) << true << 150.0 << 273.15;
    temperature("Delisle from K") << int(DegreeDelisle) << false << 273.15 << 150.0;
    temperature("Delisle overflow to K") << int(DegreeDelisle) << true << 1e308 << -inf;
    temperature("Delisle overflow from K") << int(DegreeDelisle) << false << -1e308 << inf;
    temperature("Newton to K") << int(DegreeNewton) << true << 98.6 << 571.9378787878788;
    temperature("Newton from K") << int(DegreeNewton) << false << 276.180303030303 << 0.9999999999999909;
    temperature("Newton overflow") << int(DegreeNewton) << true << 1e307 << inf;
    temperature("Réaumur from K") << int(DegreeReaumur) << false << 396.4 << 98.6;
    temperature("Réaumur overflow") << int(DegreeReaumur) << true << 1e308 << inf;
    temperature("Rømer to K") << int(DegreeRomer) << true << 100.0 << 449.3404761904762;
    temperature("Rømer from K") << int(DegreeRomer) << false << 264.5785714285714 << 3.000000000000009;
    temperature("Rømer overflow from K") << int(DegreeRomer) << false << 1e307 << inf;

    // No formula guards its input.
    temperature("Celsius +inf") << int(DegreeCelsius) << true << inf << inf;
    temperature("Fahrenheit -inf") << int(DegreeFahrenheit) << false << -inf << -inf;
    temperature("Delisle +inf") << int(DegreeDelisle) << false << inf << -inf;
    temperature("Newton nan") << int(DegreeNewton) << false << notANumber << notANumber;
    temperature("Réaumur -inf") << int(DegreeReaumur) << true << -inf << -inf;
    temperature("Rømer nan") << int(DegreeRomer) << true << notANumber << notANumber;

    const CategoryRows speed(SpeedCategory);
    speed("calm") << int(OnTheBeaufortScale) << true << 0.0 << 0.0;
    speed("force 1") << int(OnTheBeaufortScale) << true << 1.0 << 0.836;
    speed("force 4") << int(OnTheBeaufortScale) << true << 4.0 << 6.688;
    speed("force 12") << int(OnTheBeaufortScale) << true << 12.0 << 34.75186740306195;
    // Not rounded to a whole force.
    speed("back to force 4") << int(OnTheBeaufortScale) << false << 6.688 << 3.9999999999999996;
    speed("10 m/s") << int(OnTheBeaufortScale) << false << 10.0 << 5.230330692114167;
    speed("still air") << int(OnTheBeaufortScale) << false << 0.0 << 0.0;
    // A fractional power of a negative number is not a number; no error is raised.
    speed("negative force") << int(OnTheBeaufortScale) << true << -1.0 << notANumber;
    speed("negative speed") << int(OnTheBeaufortScale) << false << -1.0 << notANumber;
    speed("nan") << int(OnTheBeaufortScale) << true << notANumber << notANumber;
    speed("+inf force") << int(OnTheBeaufortScale) << true << inf << inf;
    speed("+inf speed") << int(OnTheBeaufortScale) << false << inf << inf;
    // pow(-inf, 1.5) is +inf, not not-a-number.
    speed("-inf force") << int(OnTheBeaufortScale) << true << -inf << inf;

    const CategoryRows mass(MassCategory);
    // The default is the kilogram although the gram carries factor 1.
    mass("kilogram") << int(Kilogram) << true << 1.0 << 1000.0;

    const CategoryRows energy(EnergyCategory);
    energy("500 nm") << int(PhotonNanometer) << true << 500.0 << 3.9728917142978567e-19;
    energy("negative wavelength") << int(PhotonNanometer) << true << -500.0 << -3.9728917142978567e-19;
    energy("zero wavelength") << int(PhotonNanometer) << true << 0.0 << inf;
    energy("negative zero wavelength") << int(PhotonNanometer) << true << -0.0 << -inf;
    energy("infinite wavelength") << int(PhotonNanometer) << true << inf << 0.0;
    energy("NaN wavelength") << int(PhotonNanometer) << true << notANumber << notANumber;
    energy("energy") << int(PhotonNanometer) << false << 3.9728917142978567e-19 << 500.00000000000006;
    // Dividing by the energy before the nanometer shows in the last bit.
    energy("3e-19 J") << int(PhotonNanometer) << false << 3e-19 << 662.14861904964278;
    energy("negative energy") << int(PhotonNanometer) << false << -3.9728917142978567e-19 << -500.00000000000006;
    energy("zero energy") << int(PhotonNanometer) << false << 0.0 << inf;
    energy("infinite energy") << int(PhotonNanometer) << false << inf << 0.0;
    energy("NaN energy") << int(PhotonNanometer) << false << notANumber << notANumber;

    const CategoryRows power(PowerCategory);
    power("0 W") << int(DecibelMilliwatt) << false << 0.0 << -inf;
    power("negative power") << int(DecibelWatt) << false << -1.0 << notANumber;
    power("infinite power") << int(DecibelWatt) << false << inf << inf;
    power("NaN power") << int(DecibelWatt) << false << notANumber << notANumber;
    power("minus infinite level") << int(DecibelMilliwatt) << true << -inf << 0.0;
    power("infinite level") << int(DecibelMilliwatt) << true << inf << inf;
    power("NaN level") << int(DecibelWatt) << true << notANumber << notANumber;
    // Negative levels are powers below the reference.
    power("-10 dBk") << int(DecibelKilowatt) << true << -10.0 << 100.0;
    // The reference multiplies last, so this is not quite 1e-5.
    power("10 dBuW") << int(DecibelMicrowatt) << true << 10.0 << 9.9999999999999991e-06;

    // Factors of the thermal units.
    const CategoryRows conductivity(ThermalConductivityCategory);
    const CategoryRows flux(ThermalFluxDensityCategory);
    const CategoryRows generation(ThermalGenerationCategory);
    // The International Table Btu of 1055.05585262 J, per hour of 3600 s, per
    // foot of 0.3048 m (a cubic foot is 1728 cubic inches of 0.0254 m) and per
    // degree Fahrenheit of 5/9 K.
    conductivity("Btu/ft·hr·°F") << int(BtuPerFootHourDegreeFahrenheit) << true << 1.0
                                 << 1055.05585262 / (3600 * 0.3048 * (5.0 / 9));
    conductivity("Btu/ft²·hr·°F/in") << int(BtuPerSquareFootHourDegreeFahrenheitPerInch) << true << 1.0
                                     << 1055.05585262 / (3600 * 0.3048 * (5.0 / 9)) / 12;
    flux("Btu/hr/ft²") << int(BtuPerHourPerSquareFoot) << true << 1.0 << 1055.05585262 / (3600 * (0.3048 * 0.3048));
    generation("Btu/hr/ft³") << int(BtuPerHourPerCubicFoot) << true << 1.0
                             << 1055.05585262 / (3600 * (1728 * (0.0254 * 0.0254 * 0.0254)));
}

// A unit's own formula both ways, for the same input.
void TestCategories::formulasBothWays_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("unitId");
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("toDefault");
    QTest::addColumn<double>("fromDefault");

    const CategoryRows fuelEfficiency(FuelEfficiencyCategory);
    fuelEfficiency("default scales") << int(LitersPer100Kilometers) << 7.5 << 7.5 << 7.5;
    fuelEfficiency("reciprocal both ways") << int(KilometerPerLiter) << 8.0 << 12.5 << 12.5;
    fuelEfficiency("default NaN") << int(LitersPer100Kilometers) << qQNaN() << qQNaN() << qQNaN();
    fuelEfficiency("reciprocal NaN") << int(MilePerImperialGallon) << qQNaN() << qQNaN() << qQNaN();
    fuelEfficiency("reciprocal zero") << int(MilePerImperialGallon) << 0.0 << qInf() << qInf();
    fuelEfficiency("reciprocal infinity") << int(MilePerUSGallon) << qInf() << 0.0 << 0.0;

    const CategoryRows angle(AngleCategory);
    angle("zero") << int(Radian) << 0.0 << 0.0 << 0.0;
    angle("negative zero") << int(Radian) << -0.0 << -0.0 << -0.0;
    angle("infinity") << int(Radian) << qInf() << qInf() << qInf();
    angle("negative infinity") << int(Radian) << -qInf() << -qInf() << -qInf();
    angle("NaN") << int(Radian) << qQNaN() << qQNaN() << qQNaN();
    angle("3") << int(Radian) << 3.0 << 171.88733853924697 << 0.05235987755982988;

    const CategoryRows binaryData(BinaryDataCategory);
    binaryData("fraction") << int(Mebibyte) << 0.5 << 4194304.0 << std::ldexp(0.5, -23);
    binaryData("negative") << int(Mebibyte) << -3.0 << -25165824.0 << std::ldexp(-3.0, -23);
    binaryData("infinity") << int(Mebibyte) << qInf() << qInf() << qInf();
    binaryData("negative zero") << int(Mebibyte) << -0.0 << -0.0 << -0.0;
    binaryData("NaN") << int(Mebibyte) << qQNaN() << qQNaN() << qQNaN();
}

// How many bits a binary data unit holds.
void TestCategories::bitsPerUnit_data()
{
    QTest::addColumn<int>("unitId");
    QTest::addColumn<double>("bits");

    // Exponents of two, bytes three higher than bits.
    const struct {
        UnitId id;
        int exponent;
    } powers[] = {{Yobibyte, 83}, {Yobibit, 80}, {Zebibyte, 73}, {Zebibit, 70}, {Exbibyte, 63}, {Exbibit, 60},
                  {Pebibyte, 53}, {Pebibit, 50}, {Tebibyte, 43}, {Tebibit, 40}, {Gibibyte, 33}, {Gibibit, 30},
                  {Mebibyte, 23}, {Mebibit, 20}, {Kibibyte, 13}, {Kibibit, 10}};
    for (const auto &power : powers)
        QTest::addRow("%d", int(power.id)) << int(power.id) << std::ldexp(1.0, power.exponent);
    QTest::newRow("yobibyte as written") << int(Yobibyte) << 9.671406556917033e24;
    QTest::newRow("yottabyte") << int(Yottabyte) << 8e24;
    QTest::newRow("byte") << int(Byte) << 8.0;
}

// Conversions of 100 of a unit by the names a category knows, to a named
// unit or (an empty name) the default unit.
void TestCategories::conversionsByName_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("expected");

    QTest::newRow("gsm to ozyd") << int(WeightPerAreaCategory) << QStringLiteral("gsm") << QStringLiteral("ozyd")
                                 << 100 / ouncePerSquareYard;
    QTest::newRow("oz/yd2 to g/m2") << int(WeightPerAreaCategory) << QStringLiteral("oz/yd2") << QStringLiteral("g/m2")
                                    << 100 * ouncePerSquareYard;
    QTest::newRow("g/ml to default") << int(DensityCategory) << QStringLiteral("g/ml") << QString() << 100000.0;
}
