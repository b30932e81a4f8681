// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "tst_categories.h"

#include "unittexts.h"

using namespace Orvane;

// The texts a unit shows (see unittexts.h).
void TestCategories::texts_data()
{
    // Qt Test fills cells by position, so the category column has to be added before the columns
    // from addUnitTextColumns. The rows then stream the unit id first and leave the category to
    // CategoryRows.
    QTest::addColumn<int>("category");
    addUnitTextColumns();

    // One named object per category serves all rows of its block; calling it with a tag starts a
    // new row.
    const CategoryRows mass(MassCategory);
    // The cells after the id are the symbol, the description without a number, and the texts for
    // 1, 2 and 2.5. Those three amounts cover the singular, the plural of a whole number and the
    // form for a fraction, which some units below word differently.
    mass("kilogram") << int(Kilogram) << QStringLiteral("kg") << QStringLiteral("kilograms")
                     << QStringLiteral("1 kilogram") << QStringLiteral("2 kilograms")
                     << QStringLiteral("2.5 kilograms");
    // The escape is the micro sign, U+00B5. The Greek letter mu, U+03BC, looks the same but is
    // another character, and a QString holding it would compare unequal.
    mass("microgram") << int(Microgram) << QStringLiteral("\u00b5g") << QStringLiteral("micrograms")
                      << QStringLiteral("1 microgram") << QStringLiteral("2 micrograms")
                      << QStringLiteral("2.5 micrograms");
    // The space belongs to the symbol, so "t oz" is one symbol and not a number's separator
    // followed by "oz".
    mass("troy ounce") << int(TroyOunce) << QStringLiteral("t oz") << QStringLiteral("troy ounces")
                       << QStringLiteral("1 troy ounce") << QStringLiteral("2 troy ounces")
                       << QStringLiteral("2.5 troy ounces");
    // MassKilonewton has one wording for all amounts, without a plural s, unlike the kilogram
    // above. The symbol is plain kN, with nothing to mark it as a mass.
    mass("kilonewton") << int(MassKilonewton) << QStringLiteral("kN") << QStringLiteral("kilonewton")
                       << QStringLiteral("1 kilonewton") << QStringLiteral("2 kilonewton")
                       << QStringLiteral("2.5 kilonewton");
    // Stone is invariable: the word stays the same for 1, 2 and 2.5.
    mass("stone") << int(Stone) << QStringLiteral("st") << QStringLiteral("stone") << QStringLiteral("1 stone")
                  << QStringLiteral("2 stone") << QStringLiteral("2.5 stone");

    const CategoryRows pressure(PressureCategory);
    pressure("hectopascal") << int(Hectopascal) << QStringLiteral("hPa") << QStringLiteral("hectopascals")
                            << QStringLiteral("1 hectopascal") << QStringLiteral("2 hectopascals")
                            << QStringLiteral("2.5 hectopascals");
    // Symbol and description are capitalised but the amounts are not, so the amount texts cannot
    // be built from the description.
    pressure("torr") << int(Torr) << QStringLiteral("Torr") << QStringLiteral("Torr") << QStringLiteral("1 torr")
                     << QStringLiteral("2 torr") << QStringLiteral("2.5 torr");
    // The fraction has its own wording here: 1 and 2 share "square inch", while 2.5 goes with
    // "square inches". A check of whole numbers alone would not cover it.
    pressure("psi") << int(PoundForcePerSquareInch) << QStringLiteral("psi")
                    << QStringLiteral("pound-force per square inch") << QStringLiteral("1 pound-force per square inch")
                    << QStringLiteral("2 pound-force per square inch")
                    << QStringLiteral("2.5 pound-force per square inches");
    // The description doubles as the wording of all three amounts, 1 included, hence "1 inches of
    // mercury". The row for mmHg follows the same pattern.
    pressure("inHg") << int(InchesOfMercury) << QStringLiteral("inHg") << QStringLiteral("inches of mercury")
                     << QStringLiteral("1 inches of mercury") << QStringLiteral("2 inches of mercury")
                     << QStringLiteral("2.5 inches of mercury");
    pressure("mmHg") << int(MillimetersOfMercury) << QStringLiteral("mmHg") << QStringLiteral("millimeters of mercury")
                     << QStringLiteral("1 millimeters of mercury") << QStringLiteral("2 millimeters of mercury")
                     << QStringLiteral("2.5 millimeters of mercury");

    const CategoryRows energy(EnergyCategory);
    energy("kilojoule") << int(Kilojoule) << QStringLiteral("kJ") << QStringLiteral("kilojoules")
                        << QStringLiteral("1 kilojoule") << QStringLiteral("2 kilojoules")
                        << QStringLiteral("2.5 kilojoules");
    // The wording is fixed for all amounts, and the abbreviation appears only as the symbol.
    energy("GDA") << int(GuidelineDailyAmount) << QStringLiteral("GDA") << QStringLiteral("guideline daily amount")
                  << QStringLiteral("1 guideline daily amount") << QStringLiteral("2 guideline daily amount")
                  << QStringLiteral("2.5 guideline daily amount");
    // The plural falls on the first word and not on the end of the phrase: "joules per mole". The
    // description keeps the singular, so it differs from the texts for 2 and 2.5.
    energy("joule per mole") << int(JoulePerMole) << QStringLiteral("J/mol") << QStringLiteral("joule per mole")
                             << QStringLiteral("1 joule per mole") << QStringLiteral("2 joules per mole")
                             << QStringLiteral("2.5 joules per mole");
    energy("kilojoule per mole") << int(KilojoulePerMole) << QStringLiteral("kJ/mol")
                                 << QStringLiteral("kilojoule per mole") << QStringLiteral("1 kilojoule per mole")
                                 << QStringLiteral("2 kilojoules per mole")
                                 << QStringLiteral("2.5 kilojoules per mole");
    // The full name appears only in the description; amounts in words use the abbreviation, the
    // same as the symbol.
    energy("BTU") << int(BTU) << QStringLiteral("BTU") << QStringLiteral("British Thermal Unit")
                  << QStringLiteral("1 BTU") << QStringLiteral("2 BTU") << QStringLiteral("2.5 BTU");
    // Whole numbers keep "erg" even for 2, and only the fraction takes the s. This is the reverse
    // of the year, where 2 takes the plural and 2.5 does not.
    energy("erg") << int(Erg) << QStringLiteral("Erg") << QStringLiteral("ergs") << QStringLiteral("1 erg")
                  << QStringLiteral("2 erg") << QStringLiteral("2.5 ergs");
    // Only the description says that a photon's wavelength is meant. The symbol and the amounts
    // speak of plain nanometers, although the unit belongs to energy.
    energy("photon") << int(PhotonNanometer) << QStringLiteral("nm")
                     << QStringLiteral("photon wavelength in nanometers") << QStringLiteral("1 nanometer")
                     << QStringLiteral("2 nanometers") << QStringLiteral("2.5 nanometers");

    const CategoryRows power(PowerCategory);
    power("horsepower") << int(Horsepower) << QStringLiteral("hp") << QStringLiteral("horsepowers")
                        << QStringLiteral("1 horsepower") << QStringLiteral("2 horsepowers")
                        << QStringLiteral("2.5 horsepowers");
    power("dBm") << int(DecibelMilliwatt) << QStringLiteral("dBm") << QStringLiteral("decibel milliwatts")
                 << QStringLiteral("1 decibel milliwatt") << QStringLiteral("2 decibel milliwatts")
                 << QStringLiteral("2.5 decibel milliwatts");
    // The tag writes u for the micro sign and serves only to name the row; the symbol cell is what
    // carries the real character, between dB and W.
    power("dBuW") << int(DecibelMicrowatt) << QStringLiteral("dB\u00b5W") << QStringLiteral("decibel microwatts")
                  << QStringLiteral("1 decibel microwatt") << QStringLiteral("2 decibel microwatts")
                  << QStringLiteral("2.5 decibel microwatts");
    power("microwatt") << int(Microwatt) << QStringLiteral("\u00b5W") << QStringLiteral("microwatts")
                       << QStringLiteral("1 microwatt") << QStringLiteral("2 microwatts")
                       << QStringLiteral("2.5 microwatts");

    const CategoryRows time(TimeCategory);
    time("second") << int(Second) << QStringLiteral("s") << QStringLiteral("seconds") << QStringLiteral("1 second")
                   << QStringLiteral("2 seconds") << QStringLiteral("2.5 seconds");
    time("microsecond") << int(Microsecond) << QStringLiteral("\u00b5s") << QStringLiteral("microseconds")
                        << QStringLiteral("1 microsecond") << QStringLiteral("2 microseconds")
                        << QStringLiteral("2.5 microseconds");
    time("week") << int(Week) << QStringLiteral("w") << QStringLiteral("weeks") << QStringLiteral("1 week")
                 << QStringLiteral("2 weeks") << QStringLiteral("2.5 weeks");
    // The three years are told apart by symbol as well as by name: "a" for the Julian year, "lpy"
    // for the leap year and "y" for the year.
    time("Julian year") << int(JulianYear) << QStringLiteral("a") << QStringLiteral("Julian years")
                        << QStringLiteral("1 Julian year") << QStringLiteral("2 Julian years")
                        << QStringLiteral("2.5 Julian years");
    time("leap year") << int(LeapYear) << QStringLiteral("lpy") << QStringLiteral("leap years")
                      << QStringLiteral("1 leap year") << QStringLiteral("2 leap years")
                      << QStringLiteral("2.5 leap years");
    // Only whole numbers take the plural.
    time("year") << int(Year) << QStringLiteral("y") << QStringLiteral("year") << QStringLiteral("1 year")
                 << QStringLiteral("2 years") << QStringLiteral("2.5 year");

    const CategoryRows density(DensityCategory);
    // The superscript three is written as the escape U+00B3 in the expected symbol, while the tag
    // has the character itself. The words spell it out as "cubic", so the symbol is the one cell
    // with a special character.
    density("kg/m³") << int(KilogramPerCubicMeter) << QStringLiteral("kg/m\u00b3")
                     << QStringLiteral("kilograms per cubic meter") << QStringLiteral("1 kilogram per cubic meter")
                     << QStringLiteral("2 kilograms per cubic meter")
                     << QStringLiteral("2.5 kilograms per cubic meter");
    // The singular changes only the first word, "ounce per cubic foot"; "foot" stays as it is for
    // all amounts.
    density("oz/ft³") << int(OuncePerCubicFoot) << QStringLiteral("oz/ft\u00b3")
                      << QStringLiteral("ounces per cubic foot") << QStringLiteral("1 ounce per cubic foot")
                      << QStringLiteral("2 ounces per cubic foot") << QStringLiteral("2.5 ounces per cubic foot");

    // Weight per area uses its plural for the singular too.
    const CategoryRows weightPerArea(WeightPerAreaCategory);
    weightPerArea("g/m²") << int(GramsPerSquareMeter) << QStringLiteral("g/m\u00b2")
                          << QStringLiteral("grams per square meter") << QStringLiteral("1 grams per square meter")
                          << QStringLiteral("2 grams per square meter") << QStringLiteral("2.5 grams per square meter");
    weightPerArea("oz/yd²") << int(OuncesPerSquareYard) << QStringLiteral("oz/yd\u00b2")
                            << QStringLiteral("ounces per square yard") << QStringLiteral("1 ounces per square yard")
                            << QStringLiteral("2 ounces per square yard")
                            << QStringLiteral("2.5 ounces per square yard");

    // Default units are listed by their singular; a Btu unit has one name for everything.
    const CategoryRows conductivity(ThermalConductivityCategory);
    // The dot between m and K is U+00B7, the middle dot. A full stop or a multiplication dot from
    // another code point would not compare equal.
    conductivity("W/m·K") << int(WattPerMeterKelvin) << QStringLiteral("W/m\u00b7K")
                          << QStringLiteral("watt per meter kelvin") << QStringLiteral("1 watt per meter kelvin")
                          << QStringLiteral("2 watts per meter kelvin") << QStringLiteral("2.5 watts per meter kelvin");
    conductivity("Btu/ft·hr·°F") << int(BtuPerFootHourDegreeFahrenheit) << QStringLiteral("Btu/ft\u00b7hr\u00b7\u00b0F")
                                 << QStringLiteral("btu per foot hour degree Fahrenheit")
                                 << QStringLiteral("1 btu per foot hour degree Fahrenheit")
                                 << QStringLiteral("2 btu per foot hour degree Fahrenheit")
                                 << QStringLiteral("2.5 btu per foot hour degree Fahrenheit");
    // Three different special characters meet in this symbol: the superscript two, the middle dot
    // twice and the degree sign. The description holds none of them and says "per inch" where the
    // symbol has "/in".
    conductivity("Btu/ft²·hr·°F/in") << int(BtuPerSquareFootHourDegreeFahrenheitPerInch)
                                     << QStringLiteral("Btu/ft\u00b2\u00b7hr\u00b7\u00b0F/in")
                                     << QStringLiteral("btu per square foot hour degree Fahrenheit per inch")
                                     << QStringLiteral("1 btu per square foot hour degree Fahrenheit per inch")
                                     << QStringLiteral("2 btu per square foot hour degree Fahrenheit per inch")
                                     << QStringLiteral("2.5 btu per square foot hour degree Fahrenheit per inch");

    const CategoryRows flux(ThermalFluxDensityCategory);
    // As a default unit it is described in the singular, but 2 and 2.5 still give "watts"; the
    // singular description says nothing about the plural.
    flux("W/m²") << int(WattPerSquareMeter) << QStringLiteral("W/m\u00b2") << QStringLiteral("watt per square meter")
                 << QStringLiteral("1 watt per square meter") << QStringLiteral("2 watts per square meter")
                 << QStringLiteral("2.5 watts per square meter");
    // Lower-case "btu" is used in words and "Btu" in the symbol. The energy unit above has "BTU"
    // in both places, so the spelling cannot be shared between the categories.
    flux("Btu/hr/ft²") << int(BtuPerHourPerSquareFoot) << QStringLiteral("Btu/hr/ft\u00b2")
                       << QStringLiteral("btu per hour per square foot")
                       << QStringLiteral("1 btu per hour per square foot")
                       << QStringLiteral("2 btu per hour per square foot")
                       << QStringLiteral("2.5 btu per hour per square foot");

    const CategoryRows generation(ThermalGenerationCategory);
    generation("W/m³") << int(WattPerCubicMeter) << QStringLiteral("W/m\u00b3")
                       << QStringLiteral("watt per cubic meter") << QStringLiteral("1 watt per cubic meter")
                       << QStringLiteral("2 watts per cubic meter") << QStringLiteral("2.5 watts per cubic meter");
    // The wording matches the flux density unit except for "cubic" in place of "square", and the
    // symbol differs only in its superscript. Mixing up the two categories would show in these
    // cells.
    generation("Btu/hr/ft³") << int(BtuPerHourPerCubicFoot) << QStringLiteral("Btu/hr/ft\u00b3")
                             << QStringLiteral("btu per hour per cubic foot")
                             << QStringLiteral("1 btu per hour per cubic foot")
                             << QStringLiteral("2 btu per hour per cubic foot")
                             << QStringLiteral("2.5 btu per hour per cubic foot");

    const CategoryRows voltage(VoltageCategory);
    voltage("volt") << int(Volt) << QStringLiteral("V") << QStringLiteral("volts") << QStringLiteral("1 volt")
                    << QStringLiteral("2 volts") << QStringLiteral("2.5 volts");
    voltage("microvolt") << int(Microvolt) << QStringLiteral("\u00b5V") << QStringLiteral("microvolts")
                         << QStringLiteral("1 microvolt") << QStringLiteral("2 microvolts")
                         << QStringLiteral("2.5 microvolts");
    // Statvolt is the one voltage unit outside the metric prefixes, and it still forms its plural
    // with a plain s.
    voltage("statvolt") << int(Statvolt) << QStringLiteral("stV") << QStringLiteral("statvolts")
                        << QStringLiteral("1 statvolt") << QStringLiteral("2 statvolts")
                        << QStringLiteral("2.5 statvolts");

    const CategoryRows current(ElectricalCurrentCategory);
    current("ampere") << int(Ampere) << QStringLiteral("A") << QStringLiteral("amperes") << QStringLiteral("1 ampere")
                      << QStringLiteral("2 amperes") << QStringLiteral("2.5 amperes");
    current("microampere") << int(Microampere) << QStringLiteral("\u00b5A") << QStringLiteral("microamperes")
                           << QStringLiteral("1 microampere") << QStringLiteral("2 microamperes")
                           << QStringLiteral("2.5 microamperes");

    const CategoryRows resistance(ResistanceCategory);
    // The symbol is the Greek capital omega, U+03A9. Unicode also has a separate ohm sign, U+2126,
    // that looks the same but would not compare equal.
    resistance("ohm") << int(Ohm) << QStringLiteral("\u03a9") << QStringLiteral("ohms") << QStringLiteral("1 ohm")
                      << QStringLiteral("2 ohms") << QStringLiteral("2.5 ohms");
    resistance("microohm") << int(Microohm) << QStringLiteral("\u00b5\u03a9") << QStringLiteral("microohms")
                           << QStringLiteral("1 microohm") << QStringLiteral("2 microohms")
                           << QStringLiteral("2.5 microohms");
    // Deca is the prefix with two letters, "da". A symbol built with "d" alone would read as the
    // deciohm.
    resistance("decaohm") << int(Decaohm) << QStringLiteral("da\u03a9") << QStringLiteral("decaohms")
                          << QStringLiteral("1 decaohm") << QStringLiteral("2 decaohms")
                          << QStringLiteral("2.5 decaohms");

    const CategoryRows permeability(PermeabilityCategory);
    // Only the whole number 2 takes the plural s; 2.5 goes back to "Darcy". Symbol and description
    // are the same word.
    permeability("darcy") << int(Darcy) << QStringLiteral("Darcy") << QStringLiteral("Darcy")
                          << QStringLiteral("1 Darcy") << QStringLiteral("2 Darcys") << QStringLiteral("2.5 Darcy");
    // The words have a hyphen and a capital D, "Milli-Darcy", while the symbol joins a single m to
    // the whole word. The plural follows the darcy: 2 takes the s, 2.5 does not.
    permeability("millidarcy") << int(MilliDarcy) << QStringLiteral("mDarcy") << QStringLiteral("Milli-Darcy")
                               << QStringLiteral("1 Milli-Darcy") << QStringLiteral("2 Milli-Darcys")
                               << QStringLiteral("2.5 Milli-Darcy");
    // The description writes the square as a word joined to the unit, but the amounts use
    // "micrometer" with a superscript two. The plural s comes before the superscript, and 2.5
    // takes it too.
    permeability("µm²") << int(MicrometerSquared) << QStringLiteral("\u00b5m\u00b2")
                        << QStringLiteral("squaremicrometers") << QStringLiteral("1 micrometer\u00b2")
                        << QStringLiteral("2 micrometers\u00b2") << QStringLiteral("2.5 micrometers\u00b2");
}

// Amounts of a unit in words and with its symbol, and the unit's description;
// an empty text is not compared.
void TestCategories::renderings_data()
{
    QTest::addColumn<int>("category");
    // The column is a double, so whole amounts are written 2.0: an int literal would not match the
    // column type. The number comes before the unit id, the reverse of what a row's first cells
    // might suggest beside the texts table.
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("unitId");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("withSymbol");

    const CategoryRows length(LengthCategory);
    // Whole amounts are expected without decimals, so 2.0 reads as "2". The description is the
    // singular here, while the amount takes the plural.
    length("2 Ångströms") << 2.0 << int(Angstrom) << QStringLiteral("Ångström") << QStringLiteral("2 Ångströms")
                          << QString();
    length("1 Ångström") << 1.0 << int(Angstrom) << QString() << QStringLiteral("1 Ångström") << QString();
    // The symbol of ThousandthOfAnInch is itself a word, "thou", so the form with the symbol reads
    // like one in words.
    length("thou") << 1.0 << int(ThousandthOfAnInch) << QString() << QString() << QStringLiteral("1 thou");
    // An irregular plural, which no rule of adding an s would give.
    length("feet") << 2.0 << int(Foot) << QString() << QStringLiteral("2 feet") << QString();

    const CategoryRows area(AreaCategory);
    // The tag names the hectare because a square hectometer is one: 100 m by 100 m. The expected
    // texts use the metric name and symbol only.
    area("hectares") << 3.0 << int(SquareHectometer) << QString() << QStringLiteral("3 square hectometers")
                     << QStringLiteral("3 hm²");
    area("1 square foot") << 1.0 << int(SquareFoot) << QString() << QStringLiteral("1 square foot") << QString();
    // The irregular plural also appears in the description, inside the phrase: "square feet".
    area("2 square feet") << 2.0 << int(SquareFoot) << QStringLiteral("square feet") << QStringLiteral("2 square feet")
                          << QString();
    area("1 acre") << 1.0 << int(Acre) << QString() << QStringLiteral("1 acre") << QString();
    // The symbol is the word "acre", and a symbol does not change with the amount, so 2 gives "2
    // acre" and not "2 acres".
    area("2 acre") << 2.0 << int(Acre) << QString() << QString() << QStringLiteral("2 acre");
    area("µm²") << 0.5 << int(SquareMicrometer) << QString() << QString() << QStringLiteral("0.5 µm²");

    const CategoryRows volume(VolumeCategory);
    // The description is singular although the amount in words has a plural, so each is checked on
    // its own. The tablespoon row below checks its description alone.
    volume("teaspoons") << 2.0 << int(Teaspoon) << QStringLiteral("teaspoon") << QStringLiteral("2 teaspoons")
                        << QString();
    volume("tablespoon") << 1.0 << int(Tablespoon) << QStringLiteral("tablespoon") << QString() << QString();
    volume("cups") << 2.0 << int(Cup) << QString() << QString() << QStringLiteral("2 cp");
    // The qualifier in brackets follows the noun, so the plural s goes inside the phrase, as "2.5
    // gallons (imperial)" shows for the other gallon.
    volume("US gallon") << 1.0 << int(GallonUSLiquid) << QString() << QStringLiteral("1 gallon (U.S. liquid)")
                        << QString();
    volume("imperial gallons") << 2.5 << int(GallonImperial) << QString() << QStringLiteral("2.5 gallons (imperial)")
                               << QString();
    // The symbol carries the country in front, "US pt", which keeps it apart from the imperial
    // pint.
    volume("US pints") << 2.0 << int(PintUSLiquid) << QString() << QString() << QStringLiteral("2 US pt");
    volume("fluid ounce") << 1.0 << int(FluidOunce) << QString() << QString() << QStringLiteral("1 fl.oz.");
    volume("µm³") << 3.0 << int(CubicMicrometer) << QString() << QString() << QStringLiteral("3 µm³");
    // This description is a plural, unlike those of the teaspoon and the tablespoon. The category
    // has no common rule for its descriptions.
    volume("oil barrel") << 1.0 << int(OilBarrel) << QStringLiteral("oil barrels") << QString() << QString();

    const CategoryRows temperature(TemperatureCategory);
    // The description is the bare scale name, and "degrees" appears only in the amount. The symbol
    // is set off by a space, as in "100 °C".
    temperature("100 °C") << 100.0 << int(DegreeCelsius) << QStringLiteral("Celsius")
                          << QStringLiteral("100 degrees Celsius") << QStringLiteral("100 °C");
    // The plural falls on "degree", not on the name of the scale after it.
    temperature("1 °C") << 1.0 << int(DegreeCelsius) << QString() << QStringLiteral("1 degree Celsius") << QString();
    temperature("Rømer") << 1.0 << int(DegreeRomer) << QStringLiteral("Rømer") << QString() << QString();
    // The accent has to survive in both forms, in the name and in the symbol "°Ré".
    temperature("Réaumur") << 2.5 << int(DegreeReaumur) << QString() << QStringLiteral("2.5 degrees Réaumur")
                           << QStringLiteral("2.5 °Ré");
    // Rankine is worded without "degree" and without a plural, unlike Celsius and Réaumur, so 1
    // and 2 differ only in the number.
    temperature("1 Rankine") << 1.0 << int(Rankine) << QString() << QStringLiteral("1 Rankine") << QString();
    temperature("2 Rankine") << 2.0 << int(Rankine) << QString() << QStringLiteral("2 Rankine") << QString();
    temperature("kelvins") << 3.0 << int(Kelvin) << QString() << QString() << QStringLiteral("3 K");

    const CategoryRows speed(SpeedCategory);
    // Mach puts the number after the word, but not beside its symbol.
    speed("Mach 1") << 1.0 << int(Mach) << QStringLiteral("Mach") << QStringLiteral("Mach 1") << QStringLiteral("1 Ma");
    speed("Mach 2") << 2.0 << int(Mach) << QStringLiteral("Mach") << QStringLiteral("Mach 2") << QStringLiteral("2 Ma");
    // A fraction follows the same order as the whole numbers, in words and beside the symbol.
    speed("Mach 1.5") << 1.5 << int(Mach) << QStringLiteral("Mach") << QStringLiteral("Mach 1.5")
                      << QStringLiteral("1.5 Ma");
    // The number stays in front here, but the words turn into a phrase about the scale; the
    // description is only the name "Beaufort".
    speed("Beaufort 5") << 5.0 << int(OnTheBeaufortScale) << QStringLiteral("Beaufort")
                        << QStringLiteral("5 on the Beaufort scale") << QStringLiteral("5 bft");
    speed("Beaufort 1") << 1.0 << int(OnTheBeaufortScale) << QStringLiteral("Beaufort")
                        << QStringLiteral("1 on the Beaufort scale") << QStringLiteral("1 bft");
    // The phrase has no plural, so 2 gives "2 speed of light", the same words as the description.
    speed("light") << 2.0 << int(SpeedOfLight) << QStringLiteral("speed of light") << QStringLiteral("2 speed of light")
                   << QStringLiteral("2 c");
    speed("one knot") << 1.0 << int(Knot) << QStringLiteral("knots") << QStringLiteral("1 knot")
                      << QStringLiteral("1 kt");
    speed("km/h") << 2.5 << int(KilometerPerHour) << QStringLiteral("kilometers per hour")
                  << QStringLiteral("2.5 kilometers per hour") << QStringLiteral("2.5 km/h");

    const CategoryRows currency(CurrencyCategory);
    // No s is added to the lira for 2; currency plurals are worded one by one, as the litas and
    // litai rows also show.
    currency("Italian lira") << 2.0 << int(Itl) << QString() << QStringLiteral("2 Italian lira") << QString();
    // Litas is the singular although it ends in s, and 2 changes the ending to litai. The two rows
    // together would catch one form used for both amounts.
    currency("1 litas") << 1.0 << int(Ltl) << QString() << QStringLiteral("1 litas") << QString();
    currency("2 litai") << 2.0 << int(Ltl) << QString() << QStringLiteral("2 litai") << QString();
    currency("Icelandic kronar") << 1.5 << int(Isk) << QString() << QStringLiteral("1.5 Icelandic kronar") << QString();
    // The currency code serves as the symbol and follows the number after a space.
    currency("EUR") << 1.5 << int(Eur) << QString() << QString() << QStringLiteral("1.5 EUR");

    const CategoryRows fuelEfficiency(FuelEfficiencyCategory);
    // The default unit has one text for both integer forms.
    fuelEfficiency("l/100 km") << 1.0 << int(LitersPer100Kilometers) << QString()
                               << QStringLiteral("1 liters per 100 kilometers") << QStringLiteral("1 l/100 km");
    fuelEfficiency("mpg") << 1.0 << int(MilePerUSGallon) << QString() << QStringLiteral("1 mile per US gallon")
                          << QString();
    // The symbol and the words place "imperial" differently: inside the phrase in words, and in
    // brackets after "mpg" in the next row.
    fuelEfficiency("imperial mpg in words") << 2.5 << int(MilePerImperialGallon) << QString()
                                            << QStringLiteral("2.5 miles per imperial gallon") << QString();
    fuelEfficiency("imperial mpg") << 5.0 << int(MilePerImperialGallon) << QString() << QString()
                                   << QStringLiteral("5 mpg (imperial)");
    fuelEfficiency("km/l") << 1.0 << int(KilometerPerLiter) << QStringLiteral("kilometers per liter") << QString()
                           << QString();

    const CategoryRows acceleration(AccelerationCategory);
    // The wording changes with the amount: 1 is followed by the plain name, while 3 and 1.5 put
    // "times" before it. Neither form can be had from the other by adding an s.
    acceleration("1 g") << 1.0 << int(StandardGravity) << QStringLiteral("standard gravity")
                        << QStringLiteral("1 standard gravity") << QString();
    acceleration("3 g") << 3.0 << int(StandardGravity) << QString() << QStringLiteral("3 times standard gravity")
                        << QString();
    acceleration("1.5 g") << 1.5 << int(StandardGravity) << QString() << QStringLiteral("1.5 times standard gravity")
                          << QString();
    acceleration("m/s²") << 2.0 << int(MeterPerSecondSquared) << QString() << QString()
                         << QStringLiteral("2 m/s\u00b2");
    // The singular of the irregular plural again, this time at the front of a compound unit.
    acceleration("ft/s²") << 1.0 << int(FootPerSecondSquared) << QString()
                          << QStringLiteral("1 foot per second squared") << QString();

    const CategoryRows angle(AngleCategory);
    // A space stands between the number and the degree sign here as well, although angles are
    // often written without one.
    angle("degrees") << 45.0 << int(Degree) << QString() << QString() << QStringLiteral("45 \u00b0");
    angle("arc minute") << 1.0 << int(ArcMinute) << QString() << QStringLiteral("1 arc minute")
                        << QStringLiteral("1 '");
    // The backslash only escapes the quote for C++; the symbol is one double quote, where the arc
    // minute above has a single one.
    angle("arc second") << 1.0 << int(ArcSecond) << QStringLiteral("arc seconds") << QString()
                        << QStringLiteral("1 \"");
    angle("radians") << 2.0 << int(Radian) << QString() << QStringLiteral("2 radians") << QString();

    const CategoryRows frequency(FrequencyCategory);
    // The base unit takes an s, "hertzs". The kilohertz row uses 1 and so pins only the singular.
    frequency("hertzs") << 2.0 << int(Hertz) << QString() << QStringLiteral("2 hertzs") << QString();
    frequency("kilohertz") << 1.0 << int(Kilohertz) << QString() << QStringLiteral("1 kilohertz") << QString();
    // The description spells out the unit and the symbol is the upper-case abbreviation.
    frequency("RPM") << 33.0 << int(RevolutionPerMinute) << QStringLiteral("revolutions per minute") << QString()
                     << QStringLiteral("33 RPM");
    frequency("µHz") << 1.0 << int(Microhertz) << QString() << QString() << QStringLiteral("1 \u00b5Hz");

    const CategoryRows force(ForceCategory);
    // One text serves every amount of the pound-force.
    force("1 lbf") << 1.0 << int(PoundForce) << QStringLiteral("pound-force") << QStringLiteral("1 pound-force")
                   << QString();
    force("2 lbf") << 2.0 << int(PoundForce) << QString() << QStringLiteral("2 pound-force") << QString();
    // An amount below 1 is a fraction like any other and does not fall back to a singular of its
    // own.
    force("0.5 lbf") << 0.5 << int(PoundForce) << QString() << QStringLiteral("0.5 pound-force") << QString();
    force("kiloponds") << 2.0 << int(Kilopond) << QString() << QStringLiteral("2 kiloponds") << QString();
    force("µN") << 3.0 << int(Micronewton) << QString() << QString() << QStringLiteral("3 \u00b5N");

    const CategoryRows binaryData(BinaryDataCategory);
    // Three rows cover the byte and the gibibyte in words and symbol, and the last checks only the
    // description of the kilobit, so its amount of 1 has no effect on what is compared.
    binaryData("byte") << 1.0 << int(Byte) << QString() << QStringLiteral("1 byte") << QString();
    binaryData("gibibytes") << 3.0 << int(Gibibyte) << QString() << QStringLiteral("3 gibibytes") << QString();
    binaryData("GiB") << 2.0 << int(Gibibyte) << QString() << QString() << QStringLiteral("2 GiB");
    binaryData("kilobits") << 1.0 << int(Kilobit) << QStringLiteral("kilobits") << QString() << QString();
}
