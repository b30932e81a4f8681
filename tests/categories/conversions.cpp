// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "tst_categories.h"

#include <QtNumeric>

#include <cmath>

using namespace Orvane;

// Conversions by identifier: the number, the units from and to, and the
// result, which must be the very same double.
void TestCategories::conversions_data()
{
    // QTest checks each streamed value against its column's type, so identifiers are cast to int
    // and numbers are written as doubles, 1.0 and not 1. A row streams four values for five
    // columns; the category, the first, is supplied by the CategoryRows object that starts the
    // row.
    QTest::addColumn<int>("category");
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");

    // Where an expected value is written as an expression, its order of operations is part of the
    // test. Each operation rounds, so an algebraically equal form can end in a neighbouring
    // double.
    const CategoryRows length(LengthCategory);
    // The mile is 5280 feet of 0.3048 m; the light-year a Julian year of light
    // and the parsec 648000/π astronomical units.
    length("mile to meter") << 1.0 << int(Mile) << int(Meter) << 1609.344;
    length("mile to foot") << 1.0 << int(Mile) << int(Foot) << 5280.0;
    // 5 km are taken as 5000 m and then divided by the mile's 5280 × 0.3048 = 1609.344 m, giving
    // about 3.107.
    length("km to mile") << 5.0 << int(Kilometer) << int(Mile) << 5000.0 / (5280 * 0.3048);
    length("light-year to parsec") << 1.0 << int(LightYear) << int(Parsec)
                                   << (299792458.0 * (365.25 * 86400)) / (149597870700.0 * 648000 / M_PI);
    // 648000 is 180 × 3600, the arc seconds of half a turn, which makes a parsec about 206265
    // astronomical units.
    length("parsec to au") << 1.0 << int(Parsec) << int(AstronomicalUnit) << 648000 / M_PI;
    // Left as a quotient: neither length is exact in binary, so the ratio need not be exactly
    // 1000.
    length("inch to thou") << 1.0 << int(Inch) << int(ThousandthOfAnInch) << 0.0254 / 2.54e-5;
    length("foot to yard") << 3.0 << int(Foot) << int(Yard) << (3.0 * 0.3048) / 0.9144;
    // A plain factor keeps the sign; a negative length is converted, not refused.
    length("negative") << -2.0 << int(Kilometer) << int(Meter) << -2000.0;

    const CategoryRows area(AreaCategory);
    // The international acre of 43560 square feet of 0.3048 m, and the square mile.
    area("acre") << 1.0 << int(Acre) << int(SquareMeter) << 4046.8564224;
    // 4046.8564224 / 0.09290304 has to come back to the whole number 43560, although neither
    // factor is exact in binary.
    area("acre to ft²") << 1.0 << int(Acre) << int(SquareFoot) << 43560.0;
    area("square mile") << 1.0 << int(SquareMile) << int(SquareMeter) << 2589988.110336;
    area("square mile to acres") << 1.0 << int(SquareMile) << int(Acre) << 640.0;
    // The decimal square of 0.3048 is written out, since multiplying two rounded doubles may miss
    // the double nearest to it.
    area("square foot") << 1.0 << int(SquareFoot) << int(SquareMeter) << 0.09290304;
    area("square inch") << 1.0 << int(SquareInch) << int(SquareMeter) << 0.00064516;
    // 100 × 10⁴ m² = 10⁶ m², which is one square kilometer.
    area("hectare to km²") << 100.0 << int(SquareHectometer) << int(SquareKilometer) << 1.0;
    // The prefix is squared along with the meter: (10²⁴)² = 10⁴⁸, not 10²⁴.
    area("yotta") << 1.0 << int(SquareYottameter) << int(SquareMeter) << 1e48;
    area("yocto") << 1.0 << int(SquareYoctometer) << int(SquareMeter) << 1e-48;
    area("micro to milli") << 1.0 << int(SquareMicrometer) << int(SquareMillimeter) << 1e-12 / 1e-6;

    const CategoryRows volume(VolumeCategory);
    volume("m³ to kl") << 1.0 << int(CubicMeter) << int(Kiloliter) << 1.0;
    volume("m³ to l") << 1.0 << int(CubicMeter) << int(Liter) << 1000.0;
    // Both units are 1e-27 m³: a nanometer cubed, and 1e-24 of a liter of 1e-3 m³. Exactly 1.0 in
    // both directions needs the two factors to agree to the last bit.
    volume("nm³ to yl") << 1.0 << int(CubicNanometer) << int(Yoctoliter) << 1.0;
    volume("yl to nm³") << 1.0 << int(Yoctoliter) << int(CubicNanometer) << 1.0;
    volume("dm³ to l") << 1.0 << int(CubicDecimeter) << int(Liter) << 1.0;
    // The prefix is cubed here: (10²⁴)³ = 10⁷².
    volume("yotta") << 1.0 << int(CubicYottameter) << int(CubicMeter) << 1e72;
    volume("yocto") << 1.0 << int(CubicYoctometer) << int(CubicMeter) << 1e-72;
    // From the inch of 0.0254 m and the mile of 5280 feet of 0.3048 m; the US
    // gallon is 231 cubic inches, of 128 fluid ounces, and the cup 8 of those.
    volume("cubic foot") << 1.0 << int(CubicFoot) << int(CubicMeter) << 1728 * (0.0254 * 0.0254 * 0.0254);
    // Rows that scale this cube keep it in parentheses, so that it is rounded by itself before 231
    // or 1728 multiplies it.
    volume("cubic inch") << 1.0 << int(CubicInch) << int(CubicMeter) << 0.0254 * 0.0254 * 0.0254;
    volume("cubic mile") << 1.0 << int(CubicMile) << int(CubicMeter)
                         << (5280 * 0.3048) * (5280 * 0.3048) * (5280 * 0.3048);
    // The gallon is formed first and divided by 128 last, about 29.57 ml. Dividing by a power of
    // two changes only the exponent and adds no rounding.
    volume("fluid ounce") << 1.0 << int(FluidOunce) << int(CubicMeter) << 231 * (0.0254 * 0.0254 * 0.0254) / 128;
    // Multiplying by 8 is exact as well, so the cup is as precise as the ounce, about 236.6 ml.
    volume("cup") << 1.0 << int(Cup) << int(CubicMeter) << 8 * (231 * (0.0254 * 0.0254 * 0.0254) / 128);
    // The metric spoons of 5 ml and 15 ml, which do not derive from the US gallon as the cup does.
    volume("teaspoon") << 1.0 << int(Teaspoon) << int(CubicMeter) << 5e-6;
    volume("tablespoon") << 1.0 << int(Tablespoon) << int(CubicMeter) << 1.5e-5;
    volume("US gallon") << 1.0 << int(GallonUSLiquid) << int(CubicMeter) << 231 * (0.0254 * 0.0254 * 0.0254);
    volume("imperial gallon") << 1.0 << int(GallonImperial) << int(CubicMeter) << 0.00454609;
    // An eighth is exact in binary, which is why the way back from gallon to pints can demand
    // exactly 8.0.
    volume("imperial pint") << 1.0 << int(PintImperial) << int(CubicMeter) << 0.00454609 / 8;
    volume("US pint") << 1.0 << int(PintUSLiquid) << int(CubicMeter) << 231 * (0.0254 * 0.0254 * 0.0254) / 8;
    // 42 is not a power of two, so this product rounds once more after the gallon, ending near
    // 0.159 m³.
    volume("oil barrel") << 1.0 << int(OilBarrel) << int(CubicMeter) << 42 * (231 * (0.0254 * 0.0254 * 0.0254));
    volume("imperial gallon to pints") << 1.0 << int(GallonImperial) << int(PintImperial) << 8.0;
    // The cubed inch cancels, leaving 1728 / 231, about 7.48. The row asks for the double of that
    // plain quotient, although both factors were rounded.
    volume("cubic foot to US gallons") << 1.0 << int(CubicFoot) << int(GallonUSLiquid) << 1728.0 / 231;
    volume("cubic foot to cubic inches") << 1.0 << int(CubicFoot) << int(CubicInch) << 1728.0;
    volume("US gallon to fluid ounces") << 1.0 << int(GallonUSLiquid) << int(FluidOunce) << 128.0;

    const CategoryRows temperature(TemperatureCategory);
    // Here the offset matters besides the factor: 0 + 273.15.
    temperature("freezing °C to K") << 0.0 << int(DegreeCelsius) << int(Kelvin) << 273.15;
    temperature("boiling °C to K") << 100.0 << int(DegreeCelsius) << int(Kelvin) << 373.15;
    // (32 + 459.67) × 5 / 9 = 491.67 × 5 / 9 = 273.15.
    temperature("freezing °F to K") << 32.0 << int(DegreeFahrenheit) << int(Kelvin) << 273.15;
    temperature("0 K to °C") << 0.0 << int(Kelvin) << int(DegreeCelsius) << -273.15;
    temperature("0 K to °F") << 0.0 << int(Kelvin) << int(DegreeFahrenheit) << -459.67;
    // Through kelvin, with the rounding of each step.
    temperature("°C to °F") << 100.0 << int(DegreeCelsius) << int(DegreeFahrenheit) << 211.99999999999994;
    temperature("°F to °C") << 212.0 << int(DegreeFahrenheit) << int(DegreeCelsius) << 100.00000000000006;
    // Both scales meet at -40, yet the way through about 233.15 K leaves an error of 6e-14. A
    // direct formula that gave exactly -40 would fail this row.
    temperature("-40 °C to °F") << -40.0 << int(DegreeCelsius) << int(DegreeFahrenheit) << -40.00000000000006;
    // No clamping and no error below absolute zero: -300 + 273.15 gives a negative number of
    // kelvins, with the rounding of the sum in its last digits.
    temperature("below absolute zero") << -300.0 << int(DegreeCelsius) << int(Kelvin) << -26.850000000000023;
    // The Rankine is 5/9 K.
    temperature("K to Rankine") << 1.0 << int(Kelvin) << int(Rankine) << 1 / (5.0 / 9);
    temperature("Rankine to K") << 1.0 << int(Rankine) << int(Kelvin) << 5.0 / 9;
    // This scale runs downwards, from 0 at boiling to 150 at freezing: 373.15 - 150 × 2 / 3 =
    // 273.15. The two rows together catch a wrong sign.
    temperature("°De boiling") << 0.0 << int(DegreeDelisle) << int(Kelvin) << 373.15;
    temperature("°De freezing") << 150.0 << int(DegreeDelisle) << int(Kelvin) << 273.15;
    // 33 degrees span the 100 K from freezing to boiling, so 33 × 100 / 33 + 273.15 = 373.15.
    temperature("°N boiling") << 33.0 << int(DegreeNewton) << int(Kelvin) << 373.15;
    // 80 degrees span the same interval: 80 × 5 / 4 = 100.
    temperature("°Ré boiling") << 80.0 << int(DegreeReaumur) << int(Kelvin) << 373.15;
    // Freezing lies at 7.5 on this scale, so the offset comes off first: (60 - 7.5) × 40 / 21 =
    // 100, and 7.5 itself gives 273.15.
    temperature("°Rø boiling") << 60.0 << int(DegreeRomer) << int(Kelvin) << 373.15;
    temperature("°Rø freezing") << 7.5 << int(DegreeRomer) << int(Kelvin) << 273.15;
    // The inverse formulas, checked at the boiling point where the results are round numbers.
    temperature("K to °De") << 373.15 << int(Kelvin) << int(DegreeDelisle) << 0.0;
    temperature("K to °N") << 373.15 << int(Kelvin) << int(DegreeNewton) << 33.0;
    temperature("K to °Ré") << 373.15 << int(Kelvin) << int(DegreeReaumur) << 80.0;
    temperature("K to °Rø") << 373.15 << int(Kelvin) << int(DegreeRomer) << 60.0;

    const CategoryRows speed(SpeedCategory);
    // A kilometer or a nautical mile of 1852 m per hour of 3600 s.
    speed("km/h to m/s") << 100.0 << int(KilometerPerHour) << int(MeterPerSecond) << 100 * (1000.0 / 3600);
    // The factor 1000 / 3600 is rounded before it divides, so the result is written this way and
    // not as 3.6.
    speed("m/s to km/h") << 1.0 << int(MeterPerSecond) << int(KilometerPerHour) << 1 / (1000.0 / 3600);
    speed("m/s to knots") << 1.0 << int(MeterPerSecond) << int(Knot) << 1 / (1852.0 / 3600);
    // 1609.344 m / 3600 s is exactly 0.44704 in decimal.
    speed("mph to m/s") << 1.0 << int(MilePerHour) << int(MeterPerSecond) << 0.44704;
    // The expected 686 takes one Mach as a fixed 343 m/s.
    speed("Mach to m/s") << 2.0 << int(Mach) << int(MeterPerSecond) << 686.0;
    speed("c to m/s") << 1.0 << int(SpeedOfLight) << int(MeterPerSecond) << 299792458.0;
    speed("ft/s to in/s") << 1.0 << int(FootPerSecond) << int(InchPerSecond) << 0.3048 / 0.0254;
    // The scale is not linear: 0.836 × 4^1.5 = 0.836 × 8 = 6.688 m/s, then divided by the factor
    // of km/h, about 24.08. Twice the number would not be twice the speed.
    speed("Beaufort to km/h") << 4.0 << int(OnTheBeaufortScale) << int(KilometerPerHour) << 6.688 / (1000.0 / 3600);

    const CategoryRows mass(MassCategory);
    mass("kg to g") << 1.0 << int(Kilogram) << int(Gram) << 1000.0;
    // The pound is 0.45359237 kg.
    mass("kg to lb") << 1.0 << int(Kilogram) << int(Pound) << 1 / 0.45359237;
    mass("lb to kg") << 1.0 << int(Pound) << int(Kilogram) << 0.45359237;
    // The multiplication is done in grams, 1.5 × 453.59237 = 680.388555, and the division by 1000
    // follows. The single pound above needs no such care, as multiplying by 1 does not round.
    mass("1.5 lb to kg") << 1.5 << int(Pound) << int(Kilogram) << (1.5 * 453.59237) / 1000;
    // Weight under standard gravity, as the kilopond's.
    mass("kg to newton") << 1.0 << int(Kilogram) << int(MassNewton) << 9.80665;
    mass("kilonewton to newton") << 1.0 << int(MassKilonewton) << int(MassNewton) << 1000.0;
    mass("ton to kg") << 1.0 << int(Ton) << int(Kilogram) << 1000.0;
    // A stone is 14 pounds, and the factor of the pound has to cancel without a trace.
    mass("stone to lb") << 1.0 << int(Stone) << int(Pound) << 14.0;
    // In grains: 480 to the troy ounce and 7000 / 16 = 437.5 to the ounce, a ratio of about 1.097.
    mass("troy ounce to ounce") << 1.0 << int(TroyOunce) << int(Ounce) << 480.0 * 16 / 7000;
    // A carat is 0.2 g, so five make one gram.
    mass("carat to g") << 5.0 << int(Carat) << int(Gram) << 1.0;
    mass("ug to yg") << 1.0 << int(Microgram) << int(Yoctogram) << 1e-6 / 1e-24;
    mass("negative") << -3.0 << int(Kilogram) << int(Gram) << -3000.0;

    const CategoryRows pressure(PressureCategory);
    pressure("atm to Pa") << 1.0 << int(Atmosphere) << int(Pascal) << 101325.0;
    pressure("atm to bar") << 1.0 << int(Atmosphere) << int(Bar) << 1.01325;
    // The torr is 1/760 atmosphere; the millimeter of mercury, a column of the
    // conventional 13595.1 kg/m³ under standard gravity, is 1.4e-7 larger.
    pressure("torr to mmHg") << 1.0 << int(Torr) << int(MillimetersOfMercury)
                             << (101325.0 / 760) / (13595.1 * 9.80665 * 0.001);
    pressure("torr to Pa") << 1.0 << int(Torr) << int(Pascal) << 101325.0 / 760;
    // 101325 / 760 is not exact, but multiplied by 760 and divided by 101325 it has to return to
    // exactly 1.0.
    pressure("760 torr to atm") << 760.0 << int(Torr) << int(Atmosphere) << 1.0;
    // One pound under standard gravity over one square inch, about 6895 Pa.
    pressure("psi to Pa") << 1.0 << int(PoundForcePerSquareInch) << int(Pascal)
                          << (0.45359237 * 9.80665) / (0.0254 * 0.0254);
    // The same column of mercury as for the millimeter, now 0.0254 m high: about 3386.4 Pa, or
    // 33.86 hPa.
    pressure("inHg to hPa") << 1.0 << int(InchesOfMercury) << int(Hectopascal) << 13595.1 * 9.80665 * 0.0254 / 100;
    // 98066.5 Pa is one kilogram-force on a square centimeter: 9.80665 N / 0.0001 m².
    pressure("at to atm") << 1.0 << int(TechnicalAtmosphere) << int(Atmosphere) << 98066.5 / 101325;
    // Both units are 100 Pa, so the number has to pass through unchanged.
    pressure("mbar to hPa") << 1013.0 << int(Millibar) << int(Hectopascal) << 1013.0;
    pressure("dbar to bar") << 1.0 << int(Decibar) << int(Bar) << 0.1;

    const CategoryRows energy(EnergyCategory);
    energy("GDA to kcal") << 1.0 << int(GuidelineDailyAmount) << int(Kilocalorie) << 2000.0;
    energy("kJ to J") << 1.0 << int(Kilojoule) << int(Joule) << 1000.0;
    // The International Table Btu.
    energy("BTU to J") << 1.0 << int(BTU) << int(Joule) << 1055.05585262;
    // 1e-7 has no exact double, so the quotient is written out instead of 1e7.
    energy("J to erg") << 1.0 << int(Joule) << int(Erg) << 1 / 1e-7;
    // Per particle: divided by the Avogadro constant.
    energy("J/mol to J") << 1.0 << int(JoulePerMole) << int(Joule) << 1 / 6.02214076e23;
    // The Avogadro constant is in both factors and cancels, leaving the prefix.
    energy("kJ/mol to J/mol") << 1.0 << int(KilojoulePerMole) << int(JoulePerMole) << 1000.0;
    // h·c·R∞ of CODATA 2018 over the elementary charge.
    energy("Ry to eV") << 1.0 << int(Rydberg) << int(Electronvolt)
                       << (6.62607015e-34 * 299792458 * 10973731.568160) / 1.602176634e-19;
    // Through the photon formula, with the exact h·c of the SI, in one direction or both.
    energy("500 nm to J") << 500.0 << int(PhotonNanometer) << int(Joule) << 3.9728917142978567e-19;
    // Energy is h·c over the wavelength, so the number goes into the denominator: about 1239.84 /
    // 500 = 2.4797 eV.
    energy("500 nm to eV") << 500.0 << int(PhotonNanometer) << int(Electronvolt) << 2.4796839686640051;
    // The return trip does not end at exactly 500: the rounding of both directions is part of the
    // expected value.
    energy("eV back to nm") << 2.4796839686640051 << int(Electronvolt) << int(PhotonNanometer) << 500.00000000000006;
    energy("1 eV to nm") << 1.0 << int(Electronvolt) << int(PhotonNanometer) << 1239.8419843320025;
    // Even from a unit to itself the number goes through the default unit. A shortcut that
    // returned 500 unchanged would fail here.
    energy("nm to nm") << 500.0 << int(PhotonNanometer) << int(PhotonNanometer) << 500.00000000000006;

    const CategoryRows power(PowerCategory);
    // 10^(0 / 10) × 0.001 W: zero decibels are the reference power, not zero power.
    power("0 dBm to W") << 0.0 << int(DecibelMilliwatt) << int(Watt) << 0.001;
    // 10^(30 / 10) = 1000 milliwatts, exactly one watt.
    power("30 dBm to W") << 30.0 << int(DecibelMilliwatt) << int(Watt) << 1.0;
    power("20 dBW to W") << 20.0 << int(DecibelWatt) << int(Watt) << 100.0;
    // 10^0.3, which is near 2 but not equal to it.
    power("3 dBW to W") << 3.0 << int(DecibelWatt) << int(Watt) << 1.9952623149688795;
    // Natural logarithm over ln 10: not the 30 that log10 would give.
    power("1 W to dBW") << 1.0 << int(Watt) << int(DecibelWatt) << 0.0;
    power("1 W to dBm") << 1.0 << int(Watt) << int(DecibelMilliwatt) << 29.999999999999996;
    // References of 1000 W and 1e-6 W give -30 and 60, each off by the last bit for the same
    // reason as the row before.
    power("1 W to dBk") << 1.0 << int(Watt) << int(DecibelKilowatt) << -29.999999999999996;
    power("1 W to dBuW") << 1.0 << int(Watt) << int(DecibelMicrowatt) << 59.99999999999999;
    // Two logarithmic units in one conversion: 0 dBW becomes 1 W first, and that watt gives the
    // same double as the row from watts.
    power("0 dBW to dBm") << 0.0 << int(DecibelWatt) << int(DecibelMilliwatt) << 29.999999999999996;
    // The metric horsepower, 75 kilogram-force meters per second.
    power("kW to hp") << 1.0 << int(Kilowatt) << int(Horsepower) << 1000 / (75 * 9.80665);
    // 75 × 9.80665 = 735.49875.
    power("hp to W") << 1.0 << int(Horsepower) << int(Watt) << 735.49875;

    const CategoryRows time(TimeCategory);
    time("day to s") << 1.0 << int(Day) << int(Second) << 86400.0;
    time("week to day") << 1.0 << int(Week) << int(Day) << 7.0;
    time("Julian year to day") << 1.0 << int(JulianYear) << int(Day) << 365.25;
    time("year to day") << 1.0 << int(Year) << int(Day) << 365.0;
    time("leap year to day") << 1.0 << int(LeapYear) << int(Day) << 366.0;
    // 366 and 365 days of 86400 s, so the ratio is about 1.00274.
    time("leap year to year") << 1.0 << int(LeapYear) << int(Year) << 31622400.0 / 31536000.0;
    // 1.5 × 3600 / 60 = 90.
    time("hour to min") << 1.5 << int(Hour) << int(Minute) << 90.0;
    time("ms to us") << 1.0 << int(Millisecond) << int(Microsecond) << 0.001 / 1e-6;

    const CategoryRows fuelEfficiency(FuelEfficiencyCategory);
    // One mile per US gallon is 100 km × 231 in³ ÷ (1 mi × 1 l) = 235.2145833… l/100 km,
    // and per imperial gallon of 4.54609 l 282.4809363… l/100 km.
    fuelEfficiency("l/100 km to mpg") << 10.0 << int(LitersPer100Kilometers) << int(MilePerUSGallon)
                                      << 23.521458333333332;
    // Dividing by a negative number keeps the sign, and the magnitude matches the positive row.
    fuelEfficiency("negative") << -10.0 << int(LitersPer100Kilometers) << int(MilePerUSGallon) << -23.521458333333332;
    // The reciprocal is its own inverse: 235.2145833 / 23.5214583 = 10.
    fuelEfficiency("mpg to l/100 km") << 23.521458333333332 << int(MilePerUSGallon) << int(LitersPer100Kilometers)
                                      << 10.0;
    // 30 miles per gallon are about 7.84 l/100 km, and 100 / 7.84 is about 12.75 km/l.
    fuelEfficiency("mpg to kmpl") << 30.0 << int(MilePerUSGallon) << int(KilometerPerLiter) << 12.754311222908163;
    // Two divisions; one scaling by the ratio of the gallons would end elsewhere.
    fuelEfficiency("mpg to imperial") << 7.0 << int(MilePerUSGallon) << int(MilePerImperialGallon)
                                      << 8.4066494785339838;
    // Through the default unit and back: m / (m / x), not always x.
    fuelEfficiency("same reciprocal unit") << 7.0 << int(MilePerUSGallon) << int(MilePerUSGallon) << 6.9999999999999991;
    // Division by zero follows IEEE arithmetic and gives an infinity, not an error.
    fuelEfficiency("zero to reciprocal") << 0.0 << int(LitersPer100Kilometers) << int(MilePerUSGallon) << qInf();
    fuelEfficiency("zero from reciprocal") << 0.0 << int(MilePerUSGallon) << int(LitersPer100Kilometers) << qInf();
    // The sign of zero decides which infinity results, so -0.0 must reach the division as it is.
    fuelEfficiency("negative zero") << -0.0 << int(KilometerPerLiter) << int(LitersPer100Kilometers) << -qInf();
    fuelEfficiency("infinity to reciprocal")
        << qInf() << int(LitersPer100Kilometers) << int(MilePerImperialGallon) << 0.0;
    // The opposite case: a finite number over negative infinity is a negative zero.
    fuelEfficiency("negative infinity") << -qInf() << int(MilePerUSGallon) << int(LitersPer100Kilometers) << -0.0;
    // Zero in one reciprocal unit is infinite fuel use, and zero again in another.
    fuelEfficiency("zero between reciprocals") << 0.0 << int(MilePerUSGallon) << int(KilometerPerLiter) << 0.0;

    const CategoryRows density(DensityCategory);
    const CategoryRows weightPerArea(WeightPerAreaCategory);
    // 0.001 kg in 1e-6 m³ make 1000 kg/m³.
    density("g/ml to kg/m³") << 1.0 << int(GramPerMilliliter) << int(KilogramPerCubicMeter) << 1000.0;
    density("g/ml to kg/l") << 1.0 << int(GramPerMilliliter) << int(KilogramPerLiter) << 1.0;
    density("g/l to kg/m³") << 1.0 << int(GramPerLiter) << int(KilogramPerCubicMeter) << 1.0;
    // A pound in 1728 cubic inches is about 16.02 kg/m³; the 2 multiplies the finished factor.
    density("lb/ft³ to kg/m³") << 2.0 << int(PoundPerCubicFoot) << int(KilogramPerCubicMeter)
                               << 2 * (0.45359237 / (1728 * (0.0254 * 0.0254 * 0.0254)));
    // The volume is the same on both sides and cancels, leaving 16 ounces to the pound.
    density("lb/in³ to oz/in³") << 1.0 << int(PoundPerCubicInch) << int(OuncePerCubicInch) << 16.0;
    // The ounce per cubic foot is about 1.00115 kg/m³, so a kilogram per cubic meter is slightly
    // less than one of them.
    density("kg/m³ to oz/ft³") << 1.0 << int(KilogramPerCubicMeter) << int(OuncePerCubicFoot)
                               << 1 / ((0.45359237 / 16) / (1728 * (0.0254 * 0.0254 * 0.0254)));
    density("lb/yd³ to kg/m³") << 1.0 << int(PoundPerCubicYard) << int(KilogramPerCubicMeter)
                               << 0.45359237 / (0.9144 * 0.9144 * 0.9144);
    // One constant serves both rows, as a factor here and as a divisor in the next, so both
    // directions are held to the same value.
    weightPerArea("oz/yd² to g/m²") << 1.0 << int(OuncesPerSquareYard) << int(GramsPerSquareMeter)
                                    << ouncePerSquareYard;
    weightPerArea("g/m² to oz/yd²") << 100.0 << int(GramsPerSquareMeter) << int(OuncesPerSquareYard)
                                    << 100 / ouncePerSquareYard;

    const CategoryRows acceleration(AccelerationCategory);
    acceleration("g to m/s²") << 1.0 << int(StandardGravity) << int(MeterPerSecondSquared) << 9.80665;
    // 9.80665 / 0.3048, about 32.174.
    acceleration("g to ft/s²") << 1.0 << int(StandardGravity) << int(FootPerSecondSquared) << 32.17404855643044;
    acceleration("ft/s² to m/s²") << 10.0 << int(FootPerSecondSquared) << int(MeterPerSecondSquared) << 3.048;

    const CategoryRows angle(AngleCategory);
    // Starts from the rounded double of π and still has to reach exactly 180.
    angle("pi radians") << pi << int(Radian) << int(Degree) << 180.0;
    angle("180 degrees") << 180.0 << int(Degree) << int(Radian) << pi;
    angle("90 degrees") << 90.0 << int(Degree) << int(Radian) << 1.5707963267948966;
    angle("one radian") << 1.0 << int(Radian) << int(Degree) << 57.29577951308232;
    // Dividing first differs in the last bit from a precomputed ratio here.
    angle("7 radians") << 7.0 << int(Radian) << int(Degree) << 401.0704565915763;
    // 1000 × π / 180, about 17.45: more than two turns, and not reduced to one.
    angle("1000 degrees") << 1000.0 << int(Degree) << int(Radian) << 17.453292519943293;
    // Two full turns stay 4π and do not wrap to zero.
    angle("two turns") << 720.0 << int(Degree) << int(Radian) << 4 * pi;
    angle("negative") << -90.0 << int(Degree) << int(Radian) << -pi / 2;
    // 400 gradians make a turn, so one is 360 / 400 = 0.9 degrees.
    angle("gradian") << 1.0 << int(Gradian) << int(Degree) << 0.9;
    angle("arc minutes") << 60.0 << int(ArcMinute) << int(Degree) << 1.0;
    angle("arc seconds") << 3600.0 << int(ArcSecond) << int(Degree) << 1.0;
    angle("degree in arc minutes") << 1.0 << int(Degree) << int(ArcMinute) << 60.0;
    // π radians are half a turn, or 200 gradians.
    angle("radian to gradian") << pi << int(Radian) << int(Gradian) << 200.0;

    const CategoryRows frequency(FrequencyCategory);
    // 60 revolutions in a minute are one in a second.
    frequency("RPM to Hz") << 60.0 << int(RevolutionPerMinute) << int(Hertz) << 1.0;
    frequency("kHz to RPM") << 1.0 << int(Kilohertz) << int(RevolutionPerMinute) << 60000.0;
    // The product 2.4 × 10⁹ is formed before the division, as 2.4e9 here.
    frequency("GHz to MHz") << 2.4 << int(Gigahertz) << int(Megahertz) << 2.4e9 / 1000000;
    // 10 / 0.1 = 100: the two prefixes lie on opposite sides of one.
    frequency("daHz to dHz") << 1.0 << int(Decahertz) << int(Decihertz) << 100.0;
    frequency("YHz to yHz") << 1.0 << int(Yottahertz) << int(Yoctohertz) << 1e24 / 1e-24;

    const CategoryRows force(ForceCategory);
    force("kilopond") << 1.0 << int(Kilopond) << int(Newton) << 9.80665;
    force("dyne") << 1.0 << int(Dyne) << int(Newton) << 0.00001;
    // A pound under standard gravity; a pound at a foot per second squared.
    force("pound-force") << 1.0 << int(PoundForce) << int(Newton) << 0.45359237 * 9.80665;
    force("poundal") << 1.0 << int(Poundal) << int(Newton) << 0.45359237 * 0.3048;
    force("kN to N") << 2.5 << int(Kilonewton) << int(Newton) << 2500.0;
    // The pound's mass cancels on paper, leaving 9.80665 / 0.3048, but each product is rounded
    // first, so both are kept in full.
    force("lbf to pdl") << 1.0 << int(PoundForce) << int(Poundal) << (0.45359237 * 9.80665) / (0.45359237 * 0.3048);

    const CategoryRows conductivity(ThermalConductivityCategory);
    const CategoryRows flux(ThermalFluxDensityCategory);
    const CategoryRows generation(ThermalGenerationCategory);
    // NIST SP 811 gives 0.3169983, 0.5777893, 6.933472 and 0.09662109 to seven digits.
    flux("W/m² to Btu") << 10.0 << int(WattPerSquareMeter) << int(BtuPerHourPerSquareFoot) << 3.1699833062815057;
    // 1055.05585262 J / 3600 s over 0.09290304 m² is about 3.1546 W/m²; the row before divides 10
    // by it.
    flux("Btu to W/m²") << 1.0 << int(BtuPerHourPerSquareFoot) << int(WattPerSquareMeter) << 3.1545907450630484;
    conductivity("W/m·K to Btu") << 1.0 << int(WattPerMeterKelvin) << int(BtuPerFootHourDegreeFahrenheit)
                                 << 0.57778931654299825;
    conductivity("W/m·K to Btu per inch")
        << 1.0 << int(WattPerMeterKelvin) << int(BtuPerSquareFootHourDegreeFahrenheitPerInch) << 6.9334717985159777;
    // The same heat flow through an inch instead of a foot of material, hence a number 12 times as
    // large. The two rows before differ by that factor as well: 0.57779 × 12 = 6.93347.
    conductivity("Btu to Btu per inch") << 1.0 << int(BtuPerFootHourDegreeFahrenheit)
                                        << int(BtuPerSquareFootHourDegreeFahrenheitPerInch) << 12.0;
    // Per volume, the factor is 1055.05585262 / 3600 over about 0.0283168 m³, or 10.35 W/m³, and
    // the result its reciprocal.
    generation("W/m³ to Btu") << 1.0 << int(WattPerCubicMeter) << int(BtuPerHourPerCubicFoot) << 0.096621091175460264;

    const CategoryRows voltage(VoltageCategory);
    const CategoryRows current(ElectricalCurrentCategory);
    const CategoryRows resistance(ResistanceCategory);
    voltage("statvolt to volt") << 1.0 << int(Statvolt) << int(Volt) << 299.792458;
    // The inverse of the row before, which must return to exactly 1.0.
    voltage("volt to statvolt") << 299.792458 << int(Volt) << int(Statvolt) << 1.0;
    voltage("kilovolt to volt") << 3.5 << int(Kilovolt) << int(Volt) << 3500.0;
    voltage("yottavolt to volt") << 1.0 << int(Yottavolt) << int(Volt) << 1e24;
    // Nominally 0.25, but 1e-6 and 0.001 are both rounded, so the two steps are written out.
    current("microampere to milliampere") << 250.0 << int(Microampere) << int(Milliampere) << (250.0 * 1e-6) / 0.001;
    current("ampere to yoctoampere") << 1.0 << int(Ampere) << int(Yoctoampere) << 1.0 / 1e-24;
    // 4.7 is scaled up to ohms before the division by 1000, for a nominal 4700.
    resistance("megaohm to kiloohm") << 4.7 << int(Megaohm) << int(Kiloohm) << (4.7 * 1000000) / 1000;
    resistance("ohm to centiohm") << -2.0 << int(Ohm) << int(Centiohm) << -2.0 / 0.01;

    const CategoryRows permeability(PermeabilityCategory);
    // 1000 × 0.001, the prefix alone.
    permeability("millidarcy to darcy") << 1000.0 << int(MilliDarcy) << int(Darcy) << 1.0;
    // The darcy is 1 cP × 1 cm/s × 1 cm ÷ 1 atm = 1e-7 m² ÷ 101325, so 1 µm² is 1.01325 darcy.
    permeability("darcy to µm²") << 1.0 << int(Darcy) << int(MicrometerSquared) << 1 / 1.01325;
    permeability("µm² to darcy") << 1.0 << int(MicrometerSquared) << int(Darcy) << 1.01325;
    // 1.01325 darcy in thousandths.
    permeability("µm² to millidarcy") << 1.0 << int(MicrometerSquared) << int(MilliDarcy) << 1013.25;

    const CategoryRows binaryData(BinaryDataCategory);
    // 2³⁰ = 1073741824 bytes over 10⁶.
    binaryData("GiB to MB") << 1.0 << int(Gibibyte) << int(Megabyte) << 1073.741824;
    binaryData("MiB to KiB") << 1.0 << int(Mebibyte) << int(Kibibyte) << 1024.0;
    binaryData("KiB to kB") << 1.0 << int(Kibibyte) << int(Kilobyte) << 1.024;
    // Both sides are counted in bits: 8 × 10¹² over 8 × 2⁴⁰ = 8796093022208, about 0.909.
    binaryData("TB to TiB") << 1.0 << int(Terabyte) << int(Tebibyte) << 8e12 / 8796093022208.0;
    // Bits against bytes under one prefix: 3 / 8 = 0.375, exact in binary.
    binaryData("Tib to TiB") << 3.0 << int(Tebibit) << int(Tebibyte) << 0.375;
    // A yobibyte is 2⁸⁰ bytes of 2³ bits, so one bit is 2⁻⁸³ of it. ldexp builds that power of two
    // exactly, without a rounded decimal.
    binaryData("bit to YiB") << 1.0 << int(Bit) << int(Yobibyte) << std::ldexp(1.0, -83);
}
