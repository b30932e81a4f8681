// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "tst_categories.h"

using namespace Orvane;

namespace
{

// Builds the inclusive run of unit ids from first to last by walking their integer values, which
// suits a category whose registration follows the numeric order of the enum. Each integer between
// the two ends is cast and appended without a check that it has an enumerator or belongs to the
// category, so the ends must bound a run with no gaps and no foreign ids. Equal ends give a list
// of one; last below first gives an empty list.
QList<UnitId> idRange(UnitId first, UnitId last)
{
    QList<UnitId> result;
    // The counter is an int because an enum has no built-in increment; the id is cast back on
    // append. The bound is <= so that last itself is included: ends of 5 and 8 append 5, 6, 7 and
    // 8.
    for (int id = first; id <= last; ++id)
        result.append(UnitId(id));
    return result;
}

} // namespace

// Each category: its name and description, its units and most common units
// in their order, and its default unit.
void TestCategories::registration_data()
{
    // Columns come before rows because Qt Test does not accept a row in a table without columns.
    // The cells streamed below start with the name, the second column, so the category cell is
    // left to CategoryRows.
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // QList equality goes by position, so the order of the units is part of what a row states:
    // swapping two of them changes the expectation even though the set stays the same.
    QTest::addColumn<QList<UnitId>>("units");
    // In the lists written out below, the common units are a selection from the units that keeps
    // their relative order: Kilometer, Meter and Inch follow one another the same way in both
    // length lists. A unit that becomes common belongs at that place, not at the end.
    QTest::addColumn<QList<UnitId>>("common");
    // Held as int, so the rows cast the enumerator. Qt Test checks the type of a streamed cell
    // against its column at run time, and a bare UnitId would not match.
    QTest::addColumn<int>("defaultUnit");

    // The lists are laid out by hand, six to a line.
    // clang-format off

    const QList<UnitId> length = {
        Yottameter, Zettameter, Exameter, Petameter, Terameter, Gigameter,
        Megameter, Kilometer, Hectometer, Decameter, Meter, Decimeter,
        Centimeter, Millimeter, Micrometer, Nanometer, Angstrom, Picometer,
        Femtometer, Attometer, Zeptometer, Yoctometer, Inch, ThousandthOfAnInch,
        Foot, Yard, Mile, NauticalMile, LightYear, Parsec,
        AstronomicalUnit};
    // The tag is the same in every row, so the category given to CategoryRows is what tells the
    // rows apart. Angstrom interrupts the metric prefixes at the place its size gives it: 1e-10 m
    // lies between the nanometer at 1e-9 and the picometer at 1e-12.
    CategoryRows{LengthCategory}("registered")
        << QStringLiteral("Length") << QStringLiteral("Length") << length
        << QList<UnitId>{Kilometer, Meter, Centimeter, Millimeter, Inch, Foot, Yard, Mile} << int(Meter);
    // The prefix is squared along with the meter, so SquareHectometer is 100 m by 100 m, or 10,000
    // square meters. The four units after the metric run are not sorted by size: SquareMile comes
    // last.
    const QList<UnitId> area = {
        SquareYottameter, SquareZettameter, SquareExameter, SquarePetameter, SquareTerameter, SquareGigameter,
        SquareMegameter, SquareKilometer, SquareHectometer, SquareDecameter, SquareMeter, SquareDecimeter,
        SquareCentimeter, SquareMillimeter, SquareMicrometer, SquareNanometer, SquarePicometer, SquareFemtometer,
        SquareAttometer, SquareZeptometer, SquareYoctometer, Acre, SquareFoot, SquareInch,
        SquareMile};
    // SquareMeter is only third among the common units. The default does not follow from the head
    // of that list and has to be stated in its own cell.
    CategoryRows{AreaCategory}("registered")
        << QStringLiteral("Area") << QStringLiteral("Area") << area
        << QList<UnitId>{SquareKilometer, SquareHectometer, SquareMeter, Acre, SquareFoot, SquareMile}
        << int(SquareMeter);
    // The cubic meter and the kiloliter both have factor 1; the kiloliter is the default.
    const QList<UnitId> volume = {
        CubicYottameter, CubicZettameter, CubicExameter, CubicPetameter, CubicTerameter, CubicGigameter,
        CubicMegameter, CubicKilometer, CubicHectometer, CubicDecameter, CubicMeter, CubicDecimeter,
        CubicCentimeter, CubicMillimeter, CubicMicrometer, CubicNanometer, CubicPicometer, CubicFemtometer,
        CubicAttometer, CubicZeptometer, CubicYoctometer, Yottaliter, Zettaliter, Exaliter,
        Petaliter, Teraliter, Gigaliter, Megaliter, Kiloliter, Hectoliter,
        Decaliter, Liter, Deciliter, Centiliter, Milliliter, Microliter,
        Nanoliter, Picoliter, Femtoliter, Attoliter, Zeptoliter, Yoctoliter,
        CubicFoot, CubicInch, CubicMile, FluidOunce, Cup, Teaspoon,
        Tablespoon, GallonUSLiquid, GallonImperial, PintImperial, PintUSLiquid, OilBarrel};
    // Both names of the same size are common, CubicMeter and Kiloliter, so equal factors do not
    // make one of them redundant in either list.
    CategoryRows{VolumeCategory}("registered")
        << QStringLiteral("Volume") << QStringLiteral("Volume") << volume
        << QList<UnitId>{CubicMeter, Kiloliter, Liter,      Milliliter,     FluidOunce,
                         Cup,        Teaspoon,  Tablespoon, GallonUSLiquid, PintImperial}
        << int(Kiloliter);
    CategoryRows{TemperatureCategory}("registered")
        << QStringLiteral("Temperature") << QStringLiteral("Temperature")
        << QList<UnitId>{Kelvin,        DegreeCelsius, DegreeFahrenheit, Rankine,
                         DegreeDelisle, DegreeNewton,  DegreeReaumur,    DegreeRomer}
        << QList<UnitId>{Kelvin, DegreeCelsius, DegreeFahrenheit} << int(Kelvin);
    // Four of the nine units are registered without being common: FootPerSecond, InchPerSecond,
    // SpeedOfLight and OnTheBeaufortScale.
    CategoryRows{SpeedCategory}("registered")
        << QStringLiteral("Speed") << QStringLiteral("Speed")
        << QList<UnitId>{MeterPerSecond, KilometerPerHour, MilePerHour,       FootPerSecond, InchPerSecond, Knot,
                         Mach,           SpeedOfLight,     OnTheBeaufortScale}
        << QList<UnitId>{MeterPerSecond, KilometerPerHour, MilePerHour, Knot, Mach} << int(MeterPerSecond);
    // The default is the kilogram although the gram carries factor 1 (see formulas).
    const QList<UnitId> mass = {
        Yottagram, Zettagram, Exagram, Petagram, Teragram, Gigagram,
        Megagram, Kilogram, Hectogram, Decagram, Gram, Decigram,
        Centigram, Milligram, Microgram, Nanogram, Picogram, Femtogram,
        Attogram, Zeptogram, Yoctogram, Ton, Carat, Pound,
        Ounce, TroyOunce, MassNewton, MassKilonewton, Stone};
    // UnitId is one enum for all categories, so the mass units are MassNewton and MassKilonewton,
    // while Newton and Kilonewton belong to the force row. The bare names would compile here too,
    // but would expect units of another category.
    CategoryRows{MassCategory}("registered")
        << QStringLiteral("Mass") << QStringLiteral("Mass") << mass
        << QList<UnitId>{Kilogram, Gram, Milligram, Ton, Pound, Ounce} << int(Kilogram);
    // The units after the pascals cannot be derived by sorting: Millibar, 100 Pa, stands before
    // Decibar, 10,000 Pa.
    const QList<UnitId> pressure = {
        Yottapascal, Zettapascal, Exapascal, Petapascal, Terapascal, Gigapascal,
        Megapascal, Kilopascal, Hectopascal, Decapascal, Pascal, Decipascal,
        Centipascal, Millipascal, Micropascal, Nanopascal, Picopascal, Femtopascal,
        Attopascal, Zeptopascal, Yoctopascal, Bar, Millibar, Decibar,
        Torr, TechnicalAtmosphere, Atmosphere, PoundForcePerSquareInch, InchesOfMercury, MillimetersOfMercury};
    CategoryRows{PressureCategory}("registered")
        << QStringLiteral("Pressure") << QStringLiteral("Pressure") << pressure
        << QList<UnitId>{Megapascal, Hectopascal, Pascal, Bar, Atmosphere, PoundForcePerSquareInch, InchesOfMercury}
        << int(Pascal);
    // PhotonNanometer measures a wavelength, and a photon's energy falls as its wavelength grows,
    // so it has no fixed rank by size among the other units.
    const QList<UnitId> energy = {
        Yottajoule, Zettajoule, Exajoule, Petajoule, Terajoule, Gigajoule,
        Megajoule, Kilojoule, Hectojoule, Decajoule, Joule, Decijoule,
        Centijoule, Millijoule, Microjoule, Nanojoule, Picojoule, Femtojoule,
        Attojoule, Zeptojoule, Yoctojoule, GuidelineDailyAmount, Electronvolt, JoulePerMole,
        KilojoulePerMole, Rydberg, Kilocalorie, BTU, Erg, PhotonNanometer};
    CategoryRows{EnergyCategory}("registered")
        << QStringLiteral("Energy") << QStringLiteral("Energy") << energy
        << QList<UnitId>{Kilojoule, Joule, GuidelineDailyAmount, Kilocalorie, BTU, Erg} << int(Joule);
    // The codes are neither alphabetical nor grouped throughout: Ats to Skk, all replaced by the
    // euro, follow it directly, but Eek, Ltl and Lvl stand further down. A new code's place must
    // come from the registration, not from sorting.
    const QList<UnitId> currency = {
        Eur, Ats, Bef, Nlg, Fim, Frf,
        Dem, Iep, Itl, Luf, Pte, Esp,
        Grd, Sit, Cyp, Mtl, Skk, Usd,
        Jpy, Bgn, Czk, Dkk, Eek, Gbp,
        Huf, Ils, Ltl, Lvl, Pln, Ron,
        Sek, Chf, Nok, Hrk, Rub, Try,
        Aud, Brl, Cad, Cny, Hkd, Idr,
        Inr, Krw, Mxn, Myr, Nzd, Php,
        Sgd, Thb, Zar, Isk, Xof, Xaf,
        Xpf, Kmf, Cve, Bam, Stn, Aed,
        Sar, Qar, Omr, Bhd, Jod, Bsd,
        Pab, Bbd, Bzd, Xcd, Awg, Djf};
    // Name and description differ here and in the binary data row. The other rows give the same
    // text for both, so these two are the ones in which swapped texts would show.
    CategoryRows{CurrencyCategory}("registered") << QStringLiteral("Currency") << QStringLiteral("From ECB") << currency
                                                 << QList<UnitId>{Eur, Usd, Jpy, Gbp, Cad} << int(Eur);
    // The decibel units are logarithmic: 0 dBm is 1 mW, 10 dBm is 10 mW and 20 dBm is 100 mW. They
    // close the list, and only DecibelMilliwatt is also common.
    const QList<UnitId> power = {
        Yottawatt, Zettawatt, Exawatt, Petawatt, Terawatt, Gigawatt,
        Megawatt, Kilowatt, Hectowatt, Decawatt, Watt, Deciwatt,
        Centiwatt, Milliwatt, Microwatt, Nanowatt, Picowatt, Femtowatt,
        Attowatt, Zeptowatt, Yoctowatt, Horsepower, DecibelKilowatt, DecibelWatt,
        DecibelMilliwatt, DecibelMicrowatt};
    CategoryRows{PowerCategory}("registered")
        << QStringLiteral("Power") << QStringLiteral("Power") << power
        << QList<UnitId>{Kilowatt, Watt, Horsepower, DecibelMilliwatt} << int(Watt);
    // Three ids stand for a year, and they are not interchangeable: a Julian year has 365.25 days
    // and a leap year 366. Only Year is among the common units.
    const QList<UnitId> time = {
        Yottasecond, Zettasecond, Exasecond, Petasecond, Terasecond, Gigasecond,
        Megasecond, Kilosecond, Hectosecond, Decasecond, Second, Decisecond,
        Centisecond, Millisecond, Microsecond, Nanosecond, Picosecond, Femtosecond,
        Attosecond, Zeptosecond, Yoctosecond, Minute, Hour, Day,
        Week, JulianYear, LeapYear, Year};
    CategoryRows{TimeCategory}("registered") << QStringLiteral("Time") << QStringLiteral("Time") << time
                                             << QList<UnitId>{Second, Minute, Hour, Day, Week, Year} << int(Second);
    const QList<UnitId> fuel = {LitersPer100Kilometers, MilePerUSGallon, MilePerImperialGallon, KilometerPerLiter};
    // The list is passed twice because all four units are common; a unit added to it joins both
    // expectations. The default counts fuel per distance and the others distance per fuel, so they
    // run in opposite directions: 5 l/100 km is 20 km/l, and 10 l/100 km is 10 km/l.
    CategoryRows{FuelEfficiencyCategory}("registered")
        << QStringLiteral("Fuel Efficiency") << QStringLiteral("Fuel Efficiency") << fuel << fuel
        << int(LitersPer100Kilometers);
    // Some ids have the same size and are still registered separately: 1 g/l equals 1 kg/m³, and 1
    // g/ml equals 1 kg/l. Of each pair only the kilogram form is common.
    CategoryRows{DensityCategory}("registered")
        << QStringLiteral("Density") << QStringLiteral("Density")
        << QList<UnitId>{KilogramPerCubicMeter, KilogramPerLiter,  GramPerLiter,
                         GramPerMilliliter,     OuncePerCubicInch, OuncePerCubicFoot,
                         PoundPerCubicInch,     PoundPerCubicFoot, PoundPerCubicYard}
        << QList<UnitId>{KilogramPerCubicMeter, KilogramPerLiter, OuncePerCubicFoot} << int(KilogramPerCubicMeter);
    const QList<UnitId> weightPerArea = {GramsPerSquareMeter, OuncesPerSquareYard};
    // InvalidUnit states that no default is expected. This is the one row whose default is not
    // found in its own unit list.
    CategoryRows{WeightPerAreaCategory}("registered")
        << QStringLiteral("Weight per Area") << QStringLiteral("Weight per Area") << weightPerArea << weightPerArea
        << int(InvalidUnit);
    CategoryRows{AccelerationCategory}("registered")
        << QStringLiteral("Acceleration") << QStringLiteral("Acceleration")
        << QList<UnitId>{MeterPerSecondSquared, FootPerSecondSquared, StandardGravity}
        << QList<UnitId>{MeterPerSecondSquared, FootPerSecondSquared} << int(MeterPerSecondSquared);
    // Gradian is the only angle unit that is registered but not common.
    CategoryRows{AngleCategory}("registered") << QStringLiteral("Angle") << QStringLiteral("Angle")
                                              << QList<UnitId>{Degree, Radian, Gradian, ArcMinute, ArcSecond}
                                              << QList<UnitId>{Degree, Radian, ArcMinute, ArcSecond} << int(Degree);
    const QList<UnitId> frequency = {
        Yottahertz, Zettahertz, Exahertz, Petahertz, Terahertz, Gigahertz,
        Megahertz, Kilohertz, Hectohertz, Decahertz, Hertz, Decihertz,
        Centihertz, Millihertz, Microhertz, Nanohertz, Picohertz, Femtohertz,
        Attohertz, Zeptohertz, Yoctohertz, RevolutionPerMinute};
    CategoryRows{FrequencyCategory}("registered")
        << QStringLiteral("Frequency") << QStringLiteral("Frequency") << frequency
        << QList<UnitId>{Gigahertz, Megahertz, Kilohertz, Hertz, RevolutionPerMinute} << int(Hertz);
    // Registration order: the kilonewton comes before the default unit.
    const QList<UnitId> force = {
        Yottanewton, Zettanewton, Exanewton, Petanewton, Teranewton, Giganewton,
        Meganewton, Kilonewton, Hectonewton, Decanewton, Newton, Decinewton,
        Centinewton, Millinewton, Micronewton, Nanonewton, Piconewton, Femtonewton,
        Attonewton, Zeptonewton, Yoctonewton, Dyne, Kilopond, PoundForce,
        Poundal};
    CategoryRows{ForceCategory}("registered") << QStringLiteral("Force") << QStringLiteral("Force") << force
                                              << QList<UnitId>{Kilonewton, Newton} << int(Newton);

    // Every thermal unit is offered first.
    const QList<UnitId> conductivity = {WattPerMeterKelvin, BtuPerFootHourDegreeFahrenheit,
                                        BtuPerSquareFootHourDegreeFahrenheitPerInch};
    // This list and the next each fill two cells of their row, units and common, so a unit added
    // here is expected in both.
    const QList<UnitId> fluxDensity = {WattPerSquareMeter, BtuPerHourPerSquareFoot};
    const QList<UnitId> generation = {WattPerCubicMeter, BtuPerHourPerCubicFoot};
    CategoryRows{ThermalConductivityCategory}("registered")
        << QStringLiteral("Thermal Conductivity") << QStringLiteral("Thermal Conductivity") << conductivity
        << conductivity << int(WattPerMeterKelvin);
    CategoryRows{ThermalFluxDensityCategory}("registered")
        << QStringLiteral("Thermal Flux Density") << QStringLiteral("Thermal Flux Density") << fluxDensity
        << fluxDensity << int(WattPerSquareMeter);
    CategoryRows{ThermalGenerationCategory}("registered")
        << QStringLiteral("Thermal Generation") << QStringLiteral("Thermal Generation") << generation << generation
        << int(WattPerCubicMeter);

    // Registration follows numeric order in all three: the prefixes from yotta
    // to yocto with the plain unit between deca and deci.
    CategoryRows{VoltageCategory}("registered")
        << QStringLiteral("Voltage") << QStringLiteral("Voltage") << idRange(Yottavolt, Statvolt)
        << QList<UnitId>{Gigavolt, Megavolt, Kilovolt, Volt} << int(Volt);
    // This range ends at the yocto prefix, while the voltage range runs on to Statvolt. An
    // enumerator inserted between the two ends joins the expected list by itself, without an edit
    // here.
    CategoryRows{ElectricalCurrentCategory}("registered")
        << QStringLiteral("ElectricalCurrent") << QStringLiteral("ElectricalCurrent")
        << idRange(Yottaampere, Yoctoampere) << QList<UnitId>{Gigaampere, Megaampere, Kiloampere, Ampere}
        << int(Ampere);
    CategoryRows{ResistanceCategory}("registered")
        << QStringLiteral("Resistance") << QStringLiteral("Resistance") << idRange(Yottaohm, Yoctoohm)
        << QList<UnitId>{Gigaohm, Megaohm, Kiloohm, Ohm} << int(Ohm);

    const QList<UnitId> permeability = {Darcy, MilliDarcy, MicrometerSquared};
    CategoryRows{PermeabilityCategory}("registered") << QStringLiteral("Permeability") << QStringLiteral("Permeability")
                                                     << permeability << permeability << int(Darcy);
    // Each step from yotta down to kilo lists four units: binary byte, binary bit, decimal byte,
    // decimal bit. That is not a descending order of size: a yobibit is 2^80, about 1.21e24 bits,
    // but the yottabyte after it is 8e24 bits.
    const QList<UnitId> binaryData = {
        Yobibyte, Yobibit, Yottabyte, Yottabit, Zebibyte, Zebibit,
        Zettabyte, Zettabit, Exbibyte, Exbibit, Exabyte, Exabit,
        Pebibyte, Pebibit, Petabyte, Petabit, Tebibyte, Tebibit,
        Terabyte, Terabit, Gibibyte, Gibibit, Gigabyte, Gigabit,
        Mebibyte, Mebibit, Megabyte, Megabit, Kibibyte, Kibibit,
        Kilobyte, Kilobit, Byte, Bit};
    // The common units start at Tebibyte and leave out the binary bit units, such as Gibibit. The
    // default, Bit, is the last entry of both lists.
    CategoryRows{BinaryDataCategory}("registered")
        << QStringLiteral("Binary Data") << QStringLiteral("Binary Data Size") << binaryData
        << QList<UnitId>{Tebibyte, Terabyte, Terabit,  Gibibyte, Gigabyte, Gigabit, Mebibyte,
                         Megabyte, Megabit,  Kibibyte, Kilobyte, Kilobit,  Byte,    Bit}
        << int(Bit);
    // clang-format on
}
