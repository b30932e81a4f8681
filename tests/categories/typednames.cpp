// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "tst_categories.h"

using namespace Orvane;

// The texts each category finds a unit by, and those it finds none by.
void TestCategories::typedNames_data()
{
    // QTest takes row values by position and checks their types, so the order and types of these
    // three columns bind every row below. The rows stream just a text and an id, which means the
    // category value has to come from the CategoryRows call. Unit ids are enumerators cast to int
    // because the column holds int, and an uncast enum would fail the type check.
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: the category knows no such text

    // The object ties rows to one category, and the call's argument is the row's tag. Where text
    // and tag are the same, a failure names the spelling directly. Descriptive tags are used where
    // the characters would be hard to tell apart or the text is long.
    const CategoryRows length(LengthCategory);
    length("km") << QStringLiteral("km") << int(Kilometer);
    length("um") << QStringLiteral("um") << int(Micrometer);
    // The micro sign U+00B5 and the Greek letter mu U+03BC look the same in most fonts, so both
    // are written as escapes. The first must find Micrometer and the second nothing, which holds
    // the lookup to exact code points. Normalising typed text would break the second row.
    length("micro sign") << QStringLiteral("\u00b5m") << int(Micrometer);
    length("greek mu") << QStringLiteral("\u03bcm") << int(InvalidUnit);
    // Two ways to write the A, two to write the o, and singular or plural give eight names, and
    // the bare symbol is the ninth. The loop variable is a run-time pointer, so QStringLiteral,
    // which needs a literal, can't be used. The bytes must be decoded as UTF-8 because Latin-1
    // would split each accented letter in two.
    for (const char *spelling :
         {"Ångström", "Ångstrom", "Angström", "Angstrom", "Ångströms", "Ångstroms", "Angströms", "Angstroms", "Å"})
        length(spelling) << QString::fromUtf8(spelling) << int(Angstrom);
    length("thou") << QStringLiteral("thou") << int(ThousandthOfAnInch);
    length("mil") << QStringLiteral("mil") << int(ThousandthOfAnInch);
    length("point") << QStringLiteral("point") << int(ThousandthOfAnInch);
    // A lone quotation mark is an inch here, but the angle rows below expect the same character to
    // give ArcSecond. A text has a meaning only together with its category.
    length("inch mark") << QStringLiteral("\"") << int(Inch);
    length("feet") << QStringLiteral("feet") << int(Foot);
    length("lightyears") << QStringLiteral("lightyears") << int(LightYear);
    // Case carries the prefix: Mm is a million meters and mm a thousandth of one, a factor of
    // 10^9. Folding case would merge the two, so KM, Km and M must find nothing rather than fall
    // back to a near match.
    length("Mm") << QStringLiteral("Mm") << int(Megameter);
    length("mm") << QStringLiteral("mm") << int(Millimeter);
    length("KM") << QStringLiteral("KM") << int(InvalidUnit);
    length("Km") << QStringLiteral("Km") << int(InvalidUnit);
    length("M") << QStringLiteral("M") << int(InvalidUnit);
    // The British spelling isn't a synonym in this category, so it has to come back as
    // InvalidUnit.
    length("kilometre") << QStringLiteral("kilometre") << int(InvalidUnit);
    // The leading space is part of the text under test. The lookup this row exercises must not
    // trim, so a caller that wants padding ignored has to strip it first.
    length("padded") << QStringLiteral(" km") << int(InvalidUnit);

    const CategoryRows area(AreaCategory);
    // Seven ways to write one unit, among them the plain digit, the caret and the /-2 form. The
    // superscript takes two bytes in UTF-8, hence fromUtf8 for the whole list.
    for (const char *name : {"m2", "m^2", "m/-2", "m²", "sq m", "square meter", "square meters"})
        area(name) << QString::fromUtf8(name) << int(SquareMeter);
    area("M2") << QStringLiteral("M2") << int(InvalidUnit);
    // Abbreviations count to the last character: "sq m" is found above, but one added full stop
    // makes the text unknown.
    area("sq. m") << QStringLiteral("sq. m") << int(InvalidUnit);
    // A cubic text must not match in the area category. The volume rows hold the mirror case,
    // where m² must find nothing.
    area("superscript three") << QStringLiteral("m³") << int(InvalidUnit);
    // Hectare is a synonym of SquareHectometer, as a square of 100 m by 100 m is 10,000 m². Both
    // number forms are found, but the usual abbreviation ha is not.
    area("hectare") << QStringLiteral("hectare") << int(SquareHectometer);
    area("hectares") << QStringLiteral("hectares") << int(SquareHectometer);
    area("ha") << QStringLiteral("ha") << int(InvalidUnit);
    area("sq km") << QStringLiteral("sq km") << int(SquareKilometer);
    area("km2") << QStringLiteral("km2") << int(SquareKilometer);
    // The prefix is squared along with the meter, so confusing Mm2 with mm2 would be wrong by
    // (10^9)^2 = 10^18. The Ym and ym rows below guard the same difference at the far ends of the
    // prefix range.
    area("Mm2") << QStringLiteral("Mm2") << int(SquareMegameter);
    area("mm2") << QStringLiteral("mm2") << int(SquareMillimeter);
    area("dam^2") << QStringLiteral("dam^2") << int(SquareDecameter);
    area("Ym/-2") << QStringLiteral("Ym/-2") << int(SquareYottameter);
    area("ym2") << QStringLiteral("ym2") << int(SquareYoctometer);
    // For the square micrometer, the letter u may replace µ only beside the superscript: um² is
    // found, while um2, um^2 and um/-2 must give InvalidUnit. With µ, the plain digit works too.
    // Any change to how these synonyms are built has to keep this uneven set.
    area("µm²") << QStringLiteral("µm²") << int(SquareMicrometer);
    area("um²") << QStringLiteral("um²") << int(SquareMicrometer);
    area("µm2") << QStringLiteral("µm2") << int(SquareMicrometer);
    area("um2") << QStringLiteral("um2") << int(InvalidUnit);
    area("um^2") << QStringLiteral("um^2") << int(InvalidUnit);
    area("um/-2") << QStringLiteral("um/-2") << int(InvalidUnit);
    area("acre") << QStringLiteral("acre") << int(Acre);
    area("acres") << QStringLiteral("acres") << int(Acre);
    // Customary units take a mix of forms: "sq ft", "square ft", and a superscript after the full
    // word, as in feet², inch² and mile². The short ft2 must find nothing, although km2 and mm2
    // are found, so the digit form can't be assumed for every unit.
    area("sq ft") << QStringLiteral("sq ft") << int(SquareFoot);
    area("feet²") << QStringLiteral("feet²") << int(SquareFoot);
    area("square ft") << QStringLiteral("square ft") << int(SquareFoot);
    area("sq in") << QStringLiteral("sq in") << int(SquareInch);
    area("inch²") << QStringLiteral("inch²") << int(SquareInch);
    area("sq mi") << QStringLiteral("sq mi") << int(SquareMile);
    area("mile²") << QStringLiteral("mile²") << int(SquareMile);
    area("ft2") << QStringLiteral("ft2") << int(InvalidUnit);

    const CategoryRows volume(VolumeCategory);
    // The small l is the liter symbol here, and L, also as part of mL, must find nothing. Case
    // still separates ml, a thousandth of a liter, from Ml, a million liters.
    volume("l") << QStringLiteral("l") << int(Liter);
    volume("L") << QStringLiteral("L") << int(InvalidUnit);
    volume("ml") << QStringLiteral("ml") << int(Milliliter);
    volume("mL") << QStringLiteral("mL") << int(InvalidUnit);
    volume("Ml") << QStringLiteral("Ml") << int(Megaliter);
    volume("µl") << QStringLiteral("µl") << int(Microliter);
    volume("ul") << QStringLiteral("ul") << int(Microliter);
    volume("dal") << QStringLiteral("dal") << int(Decaliter);
    // Alone, fl means a femtoliter, yet it is also the start of "fl oz" in the next rows. The
    // lookup has to compare the whole text, since a prefix match could return the wrong unit.
    volume("fl") << QStringLiteral("fl") << int(Femtoliter);
    // Each punctuation and word order is a spelling of its own. The row after the loop drops just
    // the last full stop, "fl.oz", and must find nothing, so full stops and spaces are not being
    // ignored.
    for (const char *name : {"fl oz", "fl. oz.", "oz. fl.", "oz.fl.", "fl.oz.", "fluid ounce", "fluid ounces"})
        volume(name) << QString::fromUtf8(name) << int(FluidOunce);
    volume("fl.oz") << QStringLiteral("fl.oz") << int(InvalidUnit);
    // A gallon without a qualifier is the US liquid one, and the imperial gallon needs "imp",
    // "imperial" or the bracketed suffix. The difference matters: about 3.785 liters against
    // 4.546.
    for (const char *name : {"gal", "gallon", "gallons", "gallon (U.S. liquid)", "gallons (U.S. liquid)"})
        volume(name) << QString::fromUtf8(name) << int(GallonUSLiquid);
    for (const char *name : {"imp gal", "imp gallon", "imp gallons", "imperial gal", "imperial gallon",
                             "imperial gallons", "gallon (imperial)"})
        volume(name) << QString::fromUtf8(name) << int(GallonImperial);
    // Pints go the other way from gallons: the unqualified pt, pint and p mean the imperial unit,
    // and the US pint needs its prefix or suffix. Making the two defaults agree would change what
    // existing input means.
    for (const char *name : {"pt", "pint", "pints", "p", "pint (imperial)"})
        volume(name) << QString::fromUtf8(name) << int(PintImperial);
    for (const char *name : {"US pt", "US pint", "US pints", "US p", "pints (U.S. liquid)"})
        volume(name) << QString::fromUtf8(name) << int(PintUSLiquid);
    volume("cp") << QStringLiteral("cp") << int(Cup);
    volume("cups") << QStringLiteral("cups") << int(Cup);
    volume("tsps") << QStringLiteral("tsps") << int(Teaspoon);
    volume("tbsps") << QStringLiteral("tbsps") << int(Tablespoon);
    // tbsps is found just above, but the capital T form isn't a synonym, so kitchen units are as
    // case-sensitive as the metric ones.
    volume("Tbsp") << QStringLiteral("Tbsp") << int(InvalidUnit);
    volume("bbl") << QStringLiteral("bbl") << int(OilBarrel);
    volume("oil barrels") << QStringLiteral("oil barrels") << int(OilBarrel);
    volume("cu ft") << QStringLiteral("cu ft") << int(CubicFoot);
    volume("cubic ft") << QStringLiteral("cubic ft") << int(CubicFoot);
    volume("feet³") << QStringLiteral("feet³") << int(CubicFoot);
    volume("cu in") << QStringLiteral("cu in") << int(CubicInch);
    volume("mile³") << QStringLiteral("mile³") << int(CubicMile);
    // The same pattern as for square meters, with 3 as the exponent. The row after the loop checks
    // that the square form does not slip into the volume category.
    for (const char *name : {"m3", "m^3", "m/-3", "m³", "cubic meter", "cubic meters"})
        volume(name) << QString::fromUtf8(name) << int(CubicMeter);
    volume("m²") << QStringLiteral("m²") << int(InvalidUnit);
    volume("cm3") << QStringLiteral("cm3") << int(CubicCentimeter);
    volume("km^3") << QStringLiteral("km^3") << int(CubicKilometer);
    // The same limit as for areas: u with the superscript three is found, µ works with the plain
    // digit, and um3 must give InvalidUnit.
    volume("um³") << QStringLiteral("um³") << int(CubicMicrometer);
    volume("µm3") << QStringLiteral("µm3") << int(CubicMicrometer);
    volume("um3") << QStringLiteral("um3") << int(InvalidUnit);
    volume("ym/-3") << QStringLiteral("ym/-3") << int(CubicYoctometer);

    const CategoryRows temperature(TemperatureCategory);
    temperature("K") << QStringLiteral("K") << int(Kelvin);
    temperature("kelvins") << QStringLiteral("kelvins") << int(Kelvin);
    // The letter works with or without the degree sign. Of the names, the capitalised Celsius is
    // found, while the lower-case word and the forms with "degree" or "degrees" in front must find
    // nothing.
    temperature("C") << QStringLiteral("C") << int(DegreeCelsius);
    temperature("°C") << QStringLiteral("°C") << int(DegreeCelsius);
    temperature("Celsius") << QStringLiteral("Celsius") << int(DegreeCelsius);
    temperature("celsius") << QStringLiteral("celsius") << int(InvalidUnit);
    temperature("degree Celsius") << QStringLiteral("degree Celsius") << int(InvalidUnit);
    temperature("degrees Celsius") << QStringLiteral("degrees Celsius") << int(InvalidUnit);
    temperature("F") << QStringLiteral("F") << int(DegreeFahrenheit);
    temperature("°F") << QStringLiteral("°F") << int(DegreeFahrenheit);
    // R alone is Rankine, although Réaumur and Rømer also begin with it. Those two need a second
    // letter, so an incomplete "R" must not be treated as ambiguous.
    temperature("R") << QStringLiteral("R") << int(Rankine);
    temperature("°R") << QStringLiteral("°R") << int(Rankine);
    temperature("Ra") << QStringLiteral("Ra") << int(Rankine);
    temperature("De") << QStringLiteral("De") << int(DegreeDelisle);
    temperature("°De") << QStringLiteral("°De") << int(DegreeDelisle);
    // N is a temperature degree here, MassNewton among the masses and Newton among the forces, so
    // the id depends on the category. The lower-case newton must find nothing here, though the
    // force category accepts it.
    temperature("N") << QStringLiteral("N") << int(DegreeNewton);
    temperature("Newton") << QStringLiteral("Newton") << int(DegreeNewton);
    temperature("newton") << QStringLiteral("newton") << int(InvalidUnit);
    temperature("Ré") << QStringLiteral("Ré") << int(DegreeReaumur);
    // Réaumur and Rømer can be typed without their special letters, as Re and Ro, with or without
    // the degree sign. These are separate synonyms and not the result of stripping accents, as the
    // å row below shows.
    temperature("Re") << QStringLiteral("Re") << int(DegreeReaumur);
    temperature("°Re") << QStringLiteral("°Re") << int(DegreeReaumur);
    temperature("Reaumur") << QStringLiteral("Reaumur") << int(DegreeReaumur);
    // The é is written here as a plain e followed by the combining accent U+0301. On screen it
    // looks like the single-character form, but QString equality compares code units without
    // normalising, so it finds no unit.
    temperature("Réaumur decomposed") << QStringLiteral("Re\u0301aumur") << int(InvalidUnit);
    temperature("Rø") << QStringLiteral("Rø") << int(DegreeRomer);
    temperature("Ro") << QStringLiteral("Ro") << int(DegreeRomer);
    temperature("°Ro") << QStringLiteral("°Ro") << int(DegreeRomer);
    temperature("Rømer") << QStringLiteral("Rømer") << int(DegreeRomer);
    temperature("Romer") << QStringLiteral("Romer") << int(DegreeRomer);
    // The ring above is not a spelling of the slashed o.
    temperature("Råmer") << QStringLiteral("Råmer") << int(InvalidUnit);
    // U+00BA, the masculine ordinal indicator, is easily mistaken for the degree sign U+00B0, and
    // some keyboards offer it more readily. It must not be accepted in its place.
    temperature("ordinal indicator") << QStringLiteral("\u00baC") << int(InvalidUnit);

    const CategoryRows speed(SpeedCategory);
    speed("m/s") << QStringLiteral("m/s") << int(MeterPerSecond);
    // Without the slash, ms still means meters per second in this category, while the time rows
    // expect Millisecond for the same two letters.
    speed("ms") << QStringLiteral("ms") << int(MeterPerSecond);
    speed("meters per second") << QStringLiteral("meters per second") << int(MeterPerSecond);
    speed("km/h") << QStringLiteral("km/h") << int(KilometerPerHour);
    speed("kmh") << QStringLiteral("kmh") << int(KilometerPerHour);
    speed("kph") << QStringLiteral("kph") << int(KilometerPerHour);
    speed("KMH") << QStringLiteral("KMH") << int(InvalidUnit);
    speed("mph") << QStringLiteral("mph") << int(MilePerHour);
    speed("miles per hour") << QStringLiteral("miles per hour") << int(MilePerHour);
    // The foot and inch speeds are found by the short fps and ips and by forms ending in "/sec".
    // Only the foot has its long plural name covered here.
    speed("fps") << QStringLiteral("fps") << int(FootPerSecond);
    speed("ft/sec") << QStringLiteral("ft/sec") << int(FootPerSecond);
    speed("feet per second") << QStringLiteral("feet per second") << int(FootPerSecond);
    speed("ips") << QStringLiteral("ips") << int(InchPerSecond);
    speed("in/sec") << QStringLiteral("in/sec") << int(InchPerSecond);
    speed("kt") << QStringLiteral("kt") << int(Knot);
    // Knot is found by the plural phrase and not by the singular one. Number forms can't be
    // derived from each other, so each has to be listed if it is to work.
    speed("nautical miles per hour") << QStringLiteral("nautical miles per hour") << int(Knot);
    speed("nautical mile per hour") << QStringLiteral("nautical mile per hour") << int(InvalidUnit);
    // The lower-case mach and its plural are found, as is the symbol Ma, but the capitalised Mach
    // is not. Sentence-style capitals are not folded even for a word usually written that way.
    speed("mach") << QStringLiteral("mach") << int(Mach);
    speed("machs") << QStringLiteral("machs") << int(Mach);
    speed("Ma") << QStringLiteral("Ma") << int(Mach);
    speed("speed of sound") << QStringLiteral("speed of sound") << int(Mach);
    speed("Mach") << QStringLiteral("Mach") << int(InvalidUnit);
    speed("c") << QStringLiteral("c") << int(SpeedOfLight);
    speed("speed of light") << QStringLiteral("speed of light") << int(SpeedOfLight);
    // For this unit the capitalised short forms are the ones that work. The full phrase "on the
    // Beaufort scale" must find nothing, though the enumerator is named after it.
    speed("Beaufort") << QStringLiteral("Beaufort") << int(OnTheBeaufortScale);
    speed("Bft") << QStringLiteral("Bft") << int(OnTheBeaufortScale);
    speed("bft") << QStringLiteral("bft") << int(InvalidUnit);
    speed("on the Beaufort scale") << QStringLiteral("on the Beaufort scale") << int(InvalidUnit);

    const CategoryRows mass(MassCategory);
    // The symbol and both spellings of ton lead to a single id, so these rows draw no line between
    // ton and tonne.
    for (const char *ton : {"t", "ton", "tons", "tonne", "tonnes"})
        mass(ton) << QString::fromUtf8(ton) << int(Ton);
    // "t oz" is made of two texts that are units themselves: t gives Ton and oz gives Ounce.
    // Expecting TroyOunce makes sure the text is looked up whole and not split at the space.
    mass("t oz") << QStringLiteral("t oz") << int(TroyOunce);
    mass("troy ounce") << QStringLiteral("troy ounce") << int(TroyOunce);
    mass("troy ounces") << QStringLiteral("troy ounces") << int(TroyOunce);
    mass("oz") << QStringLiteral("oz") << int(Ounce);
    mass("ct") << QStringLiteral("ct") << int(Carat);
    mass("CD") << QStringLiteral("CD") << int(Carat);
    mass("lb") << QStringLiteral("lb") << int(Pound);
    mass("lbs") << QStringLiteral("lbs") << int(Pound);
    mass("ug") << QStringLiteral("ug") << int(Microgram);
    // The micro sign is found and the Greek mu is not, as for lengths, while the plain u is a
    // third, accepted spelling.
    mass("micro sign") << QStringLiteral("\u00b5g") << int(Microgram);
    mass("greek mu") << QStringLiteral("\u03bcg") << int(InvalidUnit);
    mass("g") << QStringLiteral("g") << int(Gram);
    mass("kg") << QStringLiteral("kg") << int(Kilogram);
    // A megagram is 1000 kg, the same mass as a metric ton, yet Mg must give its own id and not
    // Ton. One letter's case away, mg is smaller by a factor of 10^9.
    mass("Mg") << QStringLiteral("Mg") << int(Megagram);
    mass("mg") << QStringLiteral("mg") << int(Milligram);
    // Newtons typed as a mass have ids of their own, MassNewton and MassKilonewton, apart from the
    // force units. Returning the force id here would hand a mass conversion a unit from another
    // category.
    mass("N") << QStringLiteral("N") << int(MassNewton);
    mass("newtons") << QStringLiteral("newtons") << int(MassNewton);
    mass("kN") << QStringLiteral("kN") << int(MassKilonewton);
    mass("kilonewton") << QStringLiteral("kilonewton") << int(MassKilonewton);
    // newtons and kilonewton are both found, but this plural isn't. The stone rows below have the
    // same gap, with stone known and stones unknown.
    mass("kilonewtons") << QStringLiteral("kilonewtons") << int(InvalidUnit);
    mass("stone") << QStringLiteral("stone") << int(Stone);
    mass("st") << QStringLiteral("st") << int(Stone);
    mass("stones") << QStringLiteral("stones") << int(InvalidUnit);
    mass("KG") << QStringLiteral("KG") << int(InvalidUnit);
    mass("Lb") << QStringLiteral("Lb") << int(InvalidUnit);

    const CategoryRows pressure(PressureCategory);
    // Only the capital is accepted: Torr finds the unit and torr must not.
    pressure("Torr") << QStringLiteral("Torr") << int(Torr);
    pressure("torr") << QStringLiteral("torr") << int(InvalidUnit);
    pressure("mb") << QStringLiteral("mb") << int(Millibar);
    pressure("mbar") << QStringLiteral("mbar") << int(Millibar);
    pressure("uPa") << QStringLiteral("uPa") << int(Micropascal);
    pressure("micro sign") << QStringLiteral("\u00b5Pa") << int(Micropascal);
    pressure("psi") << QStringLiteral("psi") << int(PoundForcePerSquareInch);
    // The text ends in the plural "inches" after "per square". The odd form is a synonym in its
    // own right, so it must keep working.
    pressure("psi inches") << QStringLiteral("pound-force per square inches") << int(PoundForcePerSquareInch);
    pressure("inHg") << QStringLiteral("inHg") << int(InchesOfMercury);
    pressure("inch of mercury") << QStringLiteral("inch of mercury") << int(InchesOfMercury);
    // The inch mark is what makes this a pressure: in" means inches of mercury, while the bare
    // "in" at the end of this group must find nothing.
    pressure("in mark") << QStringLiteral("in\"") << int(InchesOfMercury);
    pressure("mmHg") << QStringLiteral("mmHg") << int(MillimetersOfMercury);
    pressure("millimeter of mercury") << QStringLiteral("millimeter of mercury") << int(MillimetersOfMercury);
    pressure("bar") << QStringLiteral("bar") << int(Bar);
    pressure("bars") << QStringLiteral("bars") << int(Bar);
    // One letter separates two units that are close in size: at is 98,066.5 Pa and atm is 101,325
    // Pa, about 3% more. A prefix match would give a wrong answer that looks plausible.
    pressure("at") << QStringLiteral("at") << int(TechnicalAtmosphere);
    pressure("atm") << QStringLiteral("atm") << int(Atmosphere);
    pressure("daPa") << QStringLiteral("daPa") << int(Decapascal);
    pressure("MPa") << QStringLiteral("MPa") << int(Megapascal);
    pressure("mPa") << QStringLiteral("mPa") << int(Millipascal);
    pressure("PA") << QStringLiteral("PA") << int(InvalidUnit);
    pressure("in") << QStringLiteral("in") << int(InvalidUnit);

    const CategoryRows energy(EnergyCategory);
    // Light of a given wavelength has a fixed energy per photon, so nm is an energy unit here. The
    // full word nanometer stays unknown in this category, and the long name that works is "photon
    // wavelength".
    energy("nm") << QStringLiteral("nm") << int(PhotonNanometer);
    energy("photon wavelength") << QStringLiteral("photon wavelength") << int(PhotonNanometer);
    energy("nanometer") << QStringLiteral("nanometer") << int(InvalidUnit);
    // The molar units are known by lower-case symbols, j/mol and kj/mol. The standard J/mol and
    // kJ/mol must find nothing, nor does the plural "joules per mole", so these rows fix behaviour
    // that differs from the usual notation.
    for (const char *name : {"joule per mole", "joulepermole", "joulemol", "jmol", "j/mol"})
        energy(name) << QString::fromUtf8(name) << int(JoulePerMole);
    energy("J/mol") << QStringLiteral("J/mol") << int(InvalidUnit);
    energy("joules per mole") << QStringLiteral("joules per mole") << int(InvalidUnit);
    for (const char *name : {"kilojoule per mole", "kilojoulepermole", "kilojoulemol", "kjmol", "kj/mol"})
        energy(name) << QString::fromUtf8(name) << int(KilojoulePerMole);
    energy("kJ/mol") << QStringLiteral("kJ/mol") << int(InvalidUnit);
    // Two capitalisations are listed with their plurals, and btu in lower case is still unknown.
    // Erg, by contrast, is accepted with either a small or a capital first letter.
    for (const char *name : {"Btu", "BTU", "Btus", "BTUs"})
        energy(name) << QString::fromUtf8(name) << int(BTU);
    energy("btu") << QStringLiteral("btu") << int(InvalidUnit);
    for (const char *name : {"Erg", "erg", "Ergs", "ergs"})
        energy(name) << QString::fromUtf8(name) << int(Erg);
    energy("GDA") << QStringLiteral("GDA") << int(GuidelineDailyAmount);
    energy("guideline daily amount") << QStringLiteral("guideline daily amount") << int(GuidelineDailyAmount);
    energy("uJ") << QStringLiteral("uJ") << int(Microjoule);
    energy("micro sign") << QStringLiteral("\u00b5J") << int(Microjoule);
    energy("eV") << QStringLiteral("eV") << int(Electronvolt);
    energy("Ry") << QStringLiteral("Ry") << int(Rydberg);
    energy("kcal") << QStringLiteral("kcal") << int(Kilocalorie);
    // mJ and MJ differ by 10^9, and both must resolve by exact case. A lone j finds nothing,
    // although the molar symbols above use the small letter.
    energy("mJ") << QStringLiteral("mJ") << int(Millijoule);
    energy("MJ") << QStringLiteral("MJ") << int(Megajoule);
    energy("j") << QStringLiteral("j") << int(InvalidUnit);

    const CategoryRows currency(CurrencyCategory);
    // Several currencies share these signs in practice, so the rows pin which one wins: the dollar
    // sign gives Usd, ¥ gives Jpy and £ gives Gbp.
    currency("$") << QStringLiteral("$") << int(Usd);
    currency("€") << QStringLiteral("€") << int(Eur);
    currency("¥") << QStringLiteral("¥") << int(Jpy);
    currency("£") << QStringLiteral("£") << int(Gbp);
    // Shared synonyms belong to the currency registered last.
    currency("franc") << QStringLiteral("franc") << int(Chf);
    currency("francs") << QStringLiteral("francs") << int(Chf);
    currency("koruna") << QStringLiteral("koruna") << int(Czk);
    currency("korunas") << QStringLiteral("korunas") << int(Czk);
    // Singular and plural are separate keys and can belong to different currencies: lira gives Try
    // and liras gives Itl. A change to either currency's synonyms can move one without the other,
    // so both need a row.
    currency("lira") << QStringLiteral("lira") << int(Try);
    currency("liras") << QStringLiteral("liras") << int(Itl);
    currency("code") << QStringLiteral("ISK") << int(Isk);
    // A currency can also be found by a territory that uses it, and the next two rows check that
    // this and the plain name also hold for pegged currencies.
    currency("territory") << QStringLiteral("Israel") << int(Ils);
    currency("pegged currency's territory") << QStringLiteral("Saudi Arabia") << int(Sar);
    currency("pegged currency's name") << QStringLiteral("dirhams") << int(Aed);
    currency("name") << QStringLiteral("Swiss Franc") << int(Chf);
    // Codes match in capitals and territories with their capital initial. usd, Usd and japan each
    // differ from an accepted form just by case and must all find nothing.
    currency("lower-case code") << QStringLiteral("usd") << int(InvalidUnit);
    currency("mixed-case code") << QStringLiteral("Usd") << int(InvalidUnit);
    currency("lower-case territory") << QStringLiteral("japan") << int(InvalidUnit);
    // A default-constructed QString is null and has no characters. It must give InvalidUnit and
    // not match some currency that lacks a synonym.
    currency("empty") << QString() << int(InvalidUnit);

    const CategoryRows power(PowerCategory);
    // The logarithmic power units are known by symbols, with the reference power written directly
    // or in brackets. The full names "decibel milliwatt" and its plural, checked further down,
    // must find nothing.
    for (const char *name : {"dBm", "dBmW", "dB(mW)"})
        power(name) << QString::fromUtf8(name) << int(DecibelMilliwatt);
    for (const char *name : {"dBuW", "dBµW", "dB(uW)", "dB(µW)"})
        power(name) << QString::fromUtf8(name) << int(DecibelMicrowatt);
    power("dBW") << QStringLiteral("dBW") << int(DecibelWatt);
    power("dB(W)") << QStringLiteral("dB(W)") << int(DecibelWatt);
    for (const char *name : {"dBk", "dBkW", "dB(kW)"})
        power(name) << QString::fromUtf8(name) << int(DecibelKilowatt);
    power("decibel milliwatt") << QStringLiteral("decibel milliwatt") << int(InvalidUnit);
    power("decibel milliwatts") << QStringLiteral("decibel milliwatts") << int(InvalidUnit);
    // A capital M must not be read as the milliwatt reference. Taking it as dBm would accept a
    // text that suggests megawatts, 90 dB away.
    power("dBM") << QStringLiteral("dBM") << int(InvalidUnit);
    power("uW") << QStringLiteral("uW") << int(Microwatt);
    power("micro sign") << QStringLiteral("\u00b5W") << int(Microwatt);
    power("hp") << QStringLiteral("hp") << int(Horsepower);
    power("horsepowers") << QStringLiteral("horsepowers") << int(Horsepower);
    power("mW") << QStringLiteral("mW") << int(Milliwatt);
    power("MW") << QStringLiteral("MW") << int(Megawatt);
    power("w") << QStringLiteral("w") << int(InvalidUnit);

    const CategoryRows time(TimeCategory);
    // The abbreviations w and lpy are not input texts, so weeks and leap years are found by their
    // words alone.
    time("w") << QStringLiteral("w") << int(InvalidUnit);
    time("lpy") << QStringLiteral("lpy") << int(InvalidUnit);
    time("week") << QStringLiteral("week") << int(Week);
    time("weeks") << QStringLiteral("weeks") << int(Week);
    time("leap year") << QStringLiteral("leap year") << int(LeapYear);
    time("leap years") << QStringLiteral("leap years") << int(LeapYear);
    // a and y are two units and not two spellings of one: a Julian year is exactly 365.25 days.
    // The name needs its capital J, and "julian year" finds nothing.
    time("a") << QStringLiteral("a") << int(JulianYear);
    time("Julian years") << QStringLiteral("Julian years") << int(JulianYear);
    time("julian year") << QStringLiteral("julian year") << int(InvalidUnit);
    time("y") << QStringLiteral("y") << int(Year);
    time("years") << QStringLiteral("years") << int(Year);
    time("us") << QStringLiteral("us") << int(Microsecond);
    time("micro sign") << QStringLiteral("\u00b5s") << int(Microsecond);
    // The prefix case matters again, as ms is a thousandth of a second and Ms a million seconds,
    // about 11.6 days.
    time("ms") << QStringLiteral("ms") << int(Millisecond);
    time("Ms") << QStringLiteral("Ms") << int(Megasecond);
    time("min") << QStringLiteral("min") << int(Minute);
    time("h") << QStringLiteral("h") << int(Hour);
    time("d") << QStringLiteral("d") << int(Day);
    // das is a decasecond. Its first letter alone is Day in the row above, one more case where a
    // partial match would mislead.
    time("das") << QStringLiteral("das") << int(Decasecond);
    time("S") << QStringLiteral("S") << int(InvalidUnit);

    const CategoryRows fuelEfficiency(FuelEfficiencyCategory);
    // Here both l and L are accepted before "/100 km", unlike in the volume category. The leniency
    // stops there: km/L and the unspaced l/100km must find nothing.
    fuelEfficiency("l/100 km") << QStringLiteral("l/100 km") << int(LitersPer100Kilometers);
    fuelEfficiency("L/100 km") << QStringLiteral("L/100 km") << int(LitersPer100Kilometers);
    fuelEfficiency("listed twice") << QStringLiteral("liters per 100 kilometers") << int(LitersPer100Kilometers);
    // A bare mpg counts miles per US gallon, in line with the bare gallon under volume. The
    // imperial unit has to be marked, and its gallon is about 20% larger, so the same car gets a
    // higher figure.
    fuelEfficiency("mpg") << QStringLiteral("mpg") << int(MilePerUSGallon);
    fuelEfficiency("US singular") << QStringLiteral("mile per US gallon") << int(MilePerUSGallon);
    fuelEfficiency("mpg (imperial)") << QStringLiteral("mpg (imperial)") << int(MilePerImperialGallon);
    fuelEfficiency("imp mpg") << QStringLiteral("imp mpg") << int(MilePerImperialGallon);
    fuelEfficiency("mpg (imp)") << QStringLiteral("mpg (imp)") << int(MilePerImperialGallon);
    fuelEfficiency("imperial plural") << QStringLiteral("miles per imperial gallon") << int(MilePerImperialGallon);
    fuelEfficiency("kmpl") << QStringLiteral("kmpl") << int(KilometerPerLiter);
    fuelEfficiency("km/l") << QStringLiteral("km/l") << int(KilometerPerLiter);
    fuelEfficiency("MPG") << QStringLiteral("MPG") << int(InvalidUnit);
    fuelEfficiency("km/L") << QStringLiteral("km/L") << int(InvalidUnit);
    fuelEfficiency("l/100km") << QStringLiteral("l/100km") << int(InvalidUnit);
    // This singular must find nothing, although "mile per US gallon" is found in the singular.
    fuelEfficiency("liter per 100 kilometers") << QStringLiteral("liter per 100 kilometers") << int(InvalidUnit);

    const CategoryRows density(DensityCategory);
    // Density needs the superscript: kg/m³ is found and kg/m3 is not. The weight-per-area symbols
    // below behave the opposite way, so neither rule can be applied to both categories.
    density("kg/m³") << QStringLiteral("kg/m\u00b3") << int(KilogramPerCubicMeter);
    density("kg/m3") << QStringLiteral("kg/m3") << int(InvalidUnit);
    density("kilograms per cubic meter") << QStringLiteral("kilograms per cubic meter") << int(KilogramPerCubicMeter);
    density("kg/l") << QStringLiteral("kg/l") << int(KilogramPerLiter);
    density("kg/L") << QStringLiteral("kg/L") << int(InvalidUnit);
    density("g/l") << QStringLiteral("g/l") << int(GramPerLiter);
    density("grams per milliliter") << QStringLiteral("grams per milliliter") << int(GramPerMilliliter);
    density("oz/in³") << QStringLiteral("oz/in\u00b3") << int(OuncePerCubicInch);
    density("ounce per cubic foot") << QStringLiteral("ounce per cubic foot") << int(OuncePerCubicFoot);
    density("lb/yd³") << QStringLiteral("lb/yd\u00b3") << int(PoundPerCubicYard);
    density("pounds per cubic inch") << QStringLiteral("pounds per cubic inch") << int(PoundPerCubicInch);

    const CategoryRows weightPerArea(WeightPerAreaCategory);
    // Forms without a square, such as g/m and "grams per meter", still mean grams per square meter
    // in this category. Every spelling in the list is ASCII, so decoding as Latin-1 is enough,
    // which would not hold if a superscript were added.
    for (const char *spelling : {"gsm", "g/m", "g/m2", "gm2", "grams per meter", "grams per square meter"})
        weightPerArea(spelling) << QString::fromLatin1(spelling) << int(GramsPerSquareMeter);
    weightPerArea("grams per meter²") << QStringLiteral("grams per meter\u00b2") << int(GramsPerSquareMeter);
    // The superscript works after the written-out unit in the row above but not in the symbol. The
    // yard rows below repeat the same split.
    weightPerArea("symbol g/m²") << QStringLiteral("g/m\u00b2") << int(InvalidUnit);
    weightPerArea("GSM") << QStringLiteral("GSM") << int(InvalidUnit);
    for (const char *spelling : {"ozyd", "ozyd2", "oz/yd", "oz/yd2", "ounces per yard", "ounces per square yard"})
        weightPerArea(spelling) << QString::fromLatin1(spelling) << int(OuncesPerSquareYard);
    weightPerArea("ounces per yard²") << QStringLiteral("ounces per yard\u00b2") << int(OuncesPerSquareYard);
    weightPerArea("symbol oz/yd²") << QStringLiteral("oz/yd\u00b2") << int(InvalidUnit);
    // Only plural names are known for this unit, so the singular "ounce per square yard" must find
    // nothing.
    weightPerArea("ounce per square yard") << QStringLiteral("ounce per square yard") << int(InvalidUnit);

    const CategoryRows acceleration(AccelerationCategory);
    // Superscript, plain digit and caret are all accepted for both acceleration units. A cubed
    // second, checked at the end of the group, must not be.
    acceleration("m/s²") << QStringLiteral("m/s\u00b2") << int(MeterPerSecondSquared);
    acceleration("m/s2") << QStringLiteral("m/s2") << int(MeterPerSecondSquared);
    acceleration("m/s^2") << QStringLiteral("m/s^2") << int(MeterPerSecondSquared);
    acceleration("meters") << QStringLiteral("meters per second squared") << int(MeterPerSecondSquared);
    acceleration("ft/s²") << QStringLiteral("ft/s\u00b2") << int(FootPerSecondSquared);
    acceleration("ft/s2") << QStringLiteral("ft/s2") << int(FootPerSecondSquared);
    acceleration("ft/s^2") << QStringLiteral("ft/s^2") << int(FootPerSecondSquared);
    acceleration("feet") << QStringLiteral("feet per second squared") << int(FootPerSecondSquared);
    // g is standard gravity here and a gram in the mass category. The capital G must find nothing,
    // so it can't serve as another way to write it.
    acceleration("g") << QStringLiteral("g") << int(StandardGravity);
    acceleration("standard gravity") << QStringLiteral("standard gravity") << int(StandardGravity);
    acceleration("plural") << QStringLiteral("times standard gravity") << int(InvalidUnit);
    acceleration("G") << QStringLiteral("G") << int(InvalidUnit);
    acceleration("superscript three") << QStringLiteral("m/s\u00b3") << int(InvalidUnit);

    const CategoryRows angle(AngleCategory);
    angle("deg") << QStringLiteral("deg") << int(Degree);
    angle("degree sign") << QStringLiteral("\u00b0") << int(Degree);
    angle("degrees") << QStringLiteral("degrees") << int(Degree);
    angle("rad") << QStringLiteral("rad") << int(Radian);
    angle("radians") << QStringLiteral("radians") << int(Radian);
    // grade and gon both lead to Gradian, of which 400 make a full turn. Neither may be taken for
    // Degree, despite the similar word.
    angle("grade") << QStringLiteral("grade") << int(Gradian);
    angle("gon") << QStringLiteral("gon") << int(Gradian);
    angle("minute of arc") << QStringLiteral("minute of arc") << int(ArcMinute);
    angle("MOA") << QStringLiteral("MOA") << int(ArcMinute);
    angle("arcminute") << QStringLiteral("arcminute") << int(ArcMinute);
    // In an angle, minute and second mean parts of a degree: 60 arc minutes to a degree and 60 arc
    // seconds to an arc minute. The apostrophe and quotation mark are their symbols.
    angle("minute") << QStringLiteral("minute") << int(ArcMinute);
    angle("apostrophe") << QStringLiteral("'") << int(ArcMinute);
    angle("second of arc") << QStringLiteral("second of arc") << int(ArcSecond);
    angle("arcsecond") << QStringLiteral("arcsecond") << int(ArcSecond);
    angle("second") << QStringLiteral("second") << int(ArcSecond);
    angle("quotation mark") << QStringLiteral("\"") << int(ArcSecond);
    // The arc units' own names are not synonyms.
    angle("arc minute") << QStringLiteral("arc minute") << int(InvalidUnit);
    angle("arc minutes") << QStringLiteral("arc minutes") << int(InvalidUnit);
    angle("arc second") << QStringLiteral("arc second") << int(InvalidUnit);
    angle("arc seconds") << QStringLiteral("arc seconds") << int(InvalidUnit);
    angle("moa") << QStringLiteral("moa") << int(InvalidUnit);
    angle("Rad") << QStringLiteral("Rad") << int(InvalidUnit);
    // Two apostrophes look much like the quotation mark that gives ArcSecond, but they are two
    // characters and must find nothing.
    angle("two apostrophes") << QStringLiteral("''") << int(InvalidUnit);

    const CategoryRows frequency(FrequencyCategory);
    frequency("Hz") << QStringLiteral("Hz") << int(Hertz);
    frequency("hertz") << QStringLiteral("hertz") << int(Hertz);
    // The plural is made by adding an s even to hertz, and the prefixed kilohertzs works the same
    // way. Dropping the odd form would break both rows.
    frequency("hertzs") << QStringLiteral("hertzs") << int(Hertz);
    frequency("mHz") << QStringLiteral("mHz") << int(Millihertz);
    frequency("MHz") << QStringLiteral("MHz") << int(Megahertz);
    frequency("daHz") << QStringLiteral("daHz") << int(Decahertz);
    frequency("kilohertzs") << QStringLiteral("kilohertzs") << int(Kilohertz);
    frequency("micro sign") << QStringLiteral("\u00b5Hz") << int(Microhertz);
    frequency("uHz") << QStringLiteral("uHz") << int(Microhertz);
    frequency("greek mu") << QStringLiteral("\u03bcHz") << int(InvalidUnit);
    // The revolution unit needs its capitals, and rpm must find nothing. Its full name is found in
    // the singular and the plural.
    frequency("RPM") << QStringLiteral("RPM") << int(RevolutionPerMinute);
    frequency("plural") << QStringLiteral("revolutions per minute") << int(RevolutionPerMinute);
    frequency("singular") << QStringLiteral("revolution per minute") << int(RevolutionPerMinute);
    frequency("hz") << QStringLiteral("hz") << int(InvalidUnit);
    frequency("rpm") << QStringLiteral("rpm") << int(InvalidUnit);
    // The kilo prefix is a small k, so KHz must fail. The binary data category is more lenient and
    // takes either case for kilo.
    frequency("KHz") << QStringLiteral("KHz") << int(InvalidUnit);

    const CategoryRows force(ForceCategory);
    force("N") << QStringLiteral("N") << int(Newton);
    force("newton") << QStringLiteral("newton") << int(Newton);
    force("newtons") << QStringLiteral("newtons") << int(Newton);
    force("kN") << QStringLiteral("kN") << int(Kilonewton);
    force("kilonewton") << QStringLiteral("kilonewton") << int(Kilonewton);
    force("daN") << QStringLiteral("daN") << int(Decanewton);
    force("micro sign") << QStringLiteral("\u00b5N") << int(Micronewton);
    force("uN") << QStringLiteral("uN") << int(Micronewton);
    force("dyn") << QStringLiteral("dyn") << int(Dyne);
    // Kilogram-force and kilopond are two names for one force, 9.80665 N, so they share an id. Of
    // the abbreviations, kp is known and kgf must find nothing.
    force("kilogram-force") << QStringLiteral("kilogram-force") << int(Kilopond);
    force("kilopond") << QStringLiteral("kilopond") << int(Kilopond);
    force("kiloponds") << QStringLiteral("kiloponds") << int(Kilopond);
    force("kp") << QStringLiteral("kp") << int(Kilopond);
    force("pound-force") << QStringLiteral("pound-force") << int(PoundForce);
    force("lbf") << QStringLiteral("lbf") << int(PoundForce);
    force("poundals") << QStringLiteral("poundals") << int(Poundal);
    force("n") << QStringLiteral("n") << int(InvalidUnit);
    force("KN") << QStringLiteral("KN") << int(InvalidUnit);
    // The hyphen is part of the name: pound-force is found, and with a space in its place the text
    // is unknown.
    force("pound force") << QStringLiteral("pound force") << int(InvalidUnit);
    force("kgf") << QStringLiteral("kgf") << int(InvalidUnit);

    const CategoryRows conductivity(ThermalConductivityCategory);
    // The symbol is found without a separator or with a full stop. The middle dot U+00B7 must find
    // nothing, so the properly typeset symbol can't be typed back in.
    conductivity("W/mK") << QStringLiteral("W/mK") << int(WattPerMeterKelvin);
    conductivity("W/m.K") << QStringLiteral("W/m.K") << int(WattPerMeterKelvin);
    conductivity("watt per meter-kelvin") << QStringLiteral("watt per meter-kelvin") << int(WattPerMeterKelvin);
    conductivity("watt per meter kelvin") << QStringLiteral("watt per meter kelvin") << int(WattPerMeterKelvin);
    conductivity("symbol W/m·K") << QStringLiteral("W/m\u00b7K") << int(InvalidUnit);
    conductivity("plural watts") << QStringLiteral("watts per meter kelvin") << int(InvalidUnit);
    conductivity("Btu/ft-hr-F") << QStringLiteral("Btu/ft-hr-F") << int(BtuPerFootHourDegreeFahrenheit);
    conductivity("btu per foot-hour-Fahrenheit")
        << QStringLiteral("btu per foot-hour-Fahrenheit") << int(BtuPerFootHourDegreeFahrenheit);
    conductivity("symbol Btu/ft·hr·°F") << QStringLiteral("Btu/ft\u00b7hr\u00b7\u00b0F") << int(InvalidUnit);
    // This unit has a slab thickness in inches over an area in square feet, where the one above
    // works in feet throughout. As a foot is 12 inches, 1 Btu/ft-hr-F equals 12 of these, so
    // mixing up the two long texts would be wrong by that factor.
    conductivity("Btu/ft^2-hr-F/in") << QStringLiteral("Btu/ft^2-hr-F/in")
                                     << int(BtuPerSquareFootHourDegreeFahrenheitPerInch);
    conductivity("btu per foot squared") << QStringLiteral("btu per foot squared hour Fahrenheit per inch")
                                         << int(BtuPerSquareFootHourDegreeFahrenheitPerInch);
    conductivity("BTU/ft-hr-F") << QStringLiteral("BTU/ft-hr-F") << int(InvalidUnit);

    const CategoryRows flux(ThermalFluxDensityCategory);
    // The digit and the caret are accepted but the superscript is not, the reverse of the density
    // rows. The name must start with the singular watt.
    flux("W/m2") << QStringLiteral("W/m2") << int(WattPerSquareMeter);
    flux("W/m^2") << QStringLiteral("W/m^2") << int(WattPerSquareMeter);
    flux("watt per square meter") << QStringLiteral("watt per square meter") << int(WattPerSquareMeter);
    flux("symbol W/m²") << QStringLiteral("W/m\u00b2") << int(InvalidUnit);
    flux("plural watts per square meter") << QStringLiteral("watts per square meter") << int(InvalidUnit);
    // Hour and area may come in either order, since dividing by one and then the other gives the
    // same unit. Each order is listed with and without the caret.
    for (const char *spelling :
         {"btu per hour per square foot", "Btu/hr/ft2", "Btu/hr/ft^2", "Btu/ft^2/hr", "Btu/ft2/hr"})
        flux(spelling) << QString::fromLatin1(spelling) << int(BtuPerHourPerSquareFoot);
    flux("symbol Btu/hr/ft²") << QStringLiteral("Btu/hr/ft\u00b2") << int(InvalidUnit);

    const CategoryRows generation(ThermalGenerationCategory);
    generation("W/m3") << QStringLiteral("W/m3") << int(WattPerCubicMeter);
    generation("W/m^3") << QStringLiteral("W/m^3") << int(WattPerCubicMeter);
    generation("symbol W/m³") << QStringLiteral("W/m\u00b3") << int(InvalidUnit);
    generation("plural watts per cubic meter") << QStringLiteral("watts per cubic meter") << int(InvalidUnit);
    // The same five patterns as for flux, with cubic feet. Only the exponent tells the two apart,
    // and the category has to agree with it.
    for (const char *spelling :
         {"btu per hour per cubic foot", "Btu/hr/ft3", "Btu/hr/ft^3", "Btu/ft^3/hr", "Btu/ft3/hr"})
        generation(spelling) << QString::fromLatin1(spelling) << int(BtuPerHourPerCubicFoot);
    generation("symbol Btu/hr/ft³") << QStringLiteral("Btu/hr/ft\u00b3") << int(InvalidUnit);

    // Three row sources are open at once from here on, and the name at the start of a row decides
    // its category. A row added under the wrong name would test its text against the wrong units.
    const CategoryRows voltage(VoltageCategory);
    const CategoryRows current(ElectricalCurrentCategory);
    const CategoryRows resistance(ResistanceCategory);
    voltage("V") << QStringLiteral("V") << int(Volt);
    voltage("volts") << QStringLiteral("volts") << int(Volt);
    voltage("MV") << QStringLiteral("MV") << int(Megavolt);
    voltage("mV") << QStringLiteral("mV") << int(Millivolt);
    voltage("daV") << QStringLiteral("daV") << int(Decavolt);
    voltage("stV") << QStringLiteral("stV") << int(Statvolt);
    voltage("µV") << QStringLiteral("\u00b5V") << int(Microvolt);
    voltage("uV") << QStringLiteral("uV") << int(Microvolt);
    // The Greek mu is refused as elsewhere, though the resistance rows below do accept a Greek
    // letter, the capital omega.
    voltage("greek mu V") << QStringLiteral("\u03bcV") << int(InvalidUnit);
    voltage("Volt") << QStringLiteral("Volt") << int(InvalidUnit);
    voltage("v") << QStringLiteral("v") << int(InvalidUnit);

    for (const char *spelling : {"amp", "amps", "ampere", "amperes", "A"})
        current(spelling) << QString::fromLatin1(spelling) << int(Ampere);
    // The short "amp" works with milli, micro, nano and pico. It is not a general rule for
    // prefixes, as kiloamp and femtoamp further down must find nothing while kiloampere is found.
    current("milliamp") << QStringLiteral("milliamp") << int(Milliampere);
    current("milliamperes") << QStringLiteral("milliamperes") << int(Milliampere);
    current("mA") << QStringLiteral("mA") << int(Milliampere);
    current("microamps") << QStringLiteral("microamps") << int(Microampere);
    current("µA") << QStringLiteral("\u00b5A") << int(Microampere);
    current("uA") << QStringLiteral("uA") << int(Microampere);
    current("nanoamp") << QStringLiteral("nanoamp") << int(Nanoampere);
    current("nA") << QStringLiteral("nA") << int(Nanoampere);
    current("picoamps") << QStringLiteral("picoamps") << int(Picoampere);
    current("pA") << QStringLiteral("pA") << int(Picoampere);
    // PA is a petaampere and pA a picoampere, 10^27 apart. As a pressure, the same PA must find
    // nothing.
    current("PA") << QStringLiteral("PA") << int(Petaampere);
    current("kiloampere") << QStringLiteral("kiloampere") << int(Kiloampere);
    current("kiloamp") << QStringLiteral("kiloamp") << int(InvalidUnit);
    current("femtoamp") << QStringLiteral("femtoamp") << int(InvalidUnit);
    current("Amp") << QStringLiteral("Amp") << int(InvalidUnit);

    // The accepted character is the Greek capital omega U+03A9. The look-alike ohm sign U+2126,
    // two rows below, must find nothing; Unicode normalisation would turn it into omega, so this
    // row would expose such a step.
    resistance("Ω") << QStringLiteral("\u03a9") << int(Ohm);
    resistance("ohms") << QStringLiteral("ohms") << int(Ohm);
    resistance("ohm sign") << QStringLiteral("\u2126") << int(InvalidUnit);
    resistance("kΩ") << QStringLiteral("k\u03a9") << int(Kiloohm);
    resistance("kiloohm") << QStringLiteral("kiloohm") << int(Kiloohm);
    resistance("kilohm") << QStringLiteral("kilohm") << int(InvalidUnit);
    resistance("MΩ") << QStringLiteral("M\u03a9") << int(Megaohm);
    resistance("mΩ") << QStringLiteral("m\u03a9") << int(Milliohm);
    // Two special characters meet here, the micro sign and the Greek omega. Plain u may replace
    // the first, but the shortened kohm shows that the word can't follow a prefix symbol.
    resistance("µΩ") << QStringLiteral("\u00b5\u03a9") << int(Microohm);
    resistance("uΩ") << QStringLiteral("u\u03a9") << int(Microohm);
    resistance("yoctoohms") << QStringLiteral("yoctoohms") << int(Yoctoohm);
    resistance("kohm") << QStringLiteral("kohm") << int(InvalidUnit);

    const CategoryRows permeability(PermeabilityCategory);
    // The shortened Dar and Darc count as spellings, but the capital D is required, and neither
    // darcy nor DARCY is found.
    for (const char *spelling : {"Darcy", "Darcys", "Dar", "Darc"})
        permeability(spelling) << QString::fromLatin1(spelling) << int(Darcy);
    permeability("darcy") << QStringLiteral("darcy") << int(InvalidUnit);
    permeability("DARCY") << QStringLiteral("DARCY") << int(InvalidUnit);
    for (const char *spelling : {"mDarcy", "mDar", "mDarc", "MilliDarcy", "MilliDar", "Milli-Darcy"})
        permeability(spelling) << QString::fromLatin1(spelling) << int(MilliDarcy);
    // The hyphenated name is found in the singular alone. Darcys is a synonym of the base unit,
    // but that plural does not carry over to the prefixed names.
    permeability("Milli-Darcys") << QStringLiteral("Milli-Darcys") << int(InvalidUnit);
    permeability("millidarcy") << QStringLiteral("millidarcy") << int(InvalidUnit);
    // The leading P is a required part of these texts. Without it, µm² must find nothing, even
    // though it is how the unit would normally be written, and the Greek mu fails even with the P.
    permeability("Pµm²") << QStringLiteral("P\u00b5m\u00b2") << int(MicrometerSquared);
    permeability("Pµm^2") << QStringLiteral("P\u00b5m^2") << int(MicrometerSquared);
    permeability("PSquare µm") << QStringLiteral("PSquare \u00b5m") << int(MicrometerSquared);
    permeability("squaremicrometers") << QStringLiteral("squaremicrometers") << int(MicrometerSquared);
    permeability("Permeability") << QStringLiteral("Permeability") << int(MicrometerSquared);
    permeability("symbol µm²") << QStringLiteral("\u00b5m\u00b2") << int(InvalidUnit);
    permeability("greek mu") << QStringLiteral("P\u03bcm\u00b2") << int(InvalidUnit);
    permeability("micrometer²") << QStringLiteral("micrometer\u00b2") << int(InvalidUnit);

    const CategoryRows binaryData(BinaryDataCategory);
    // One letter's case decides between byte and bit, a factor of 8, and this holds behind a
    // prefix too: MB is Megabyte and Mb Megabit.
    binaryData("B") << QStringLiteral("B") << int(Byte);
    binaryData("b") << QStringLiteral("b") << int(Bit);
    binaryData("MB") << QStringLiteral("MB") << int(Megabyte);
    binaryData("Mb") << QStringLiteral("Mb") << int(Megabit);
    // A small m would mean milli, which makes no sense for data, so mb and mB must find nothing
    // and are not read as mega.
    binaryData("mb") << QStringLiteral("mb") << int(InvalidUnit);
    binaryData("mB") << QStringLiteral("mB") << int(InvalidUnit);
    // Kilo is the prefix for which either case works, and the last letter still separates bytes
    // from bits. kB is 1000 bytes, while KiB below is 1024.
    binaryData("kB") << QStringLiteral("kB") << int(Kilobyte);
    binaryData("KB") << QStringLiteral("KB") << int(Kilobyte);
    binaryData("kb") << QStringLiteral("kb") << int(Kilobit);
    binaryData("Kb") << QStringLiteral("Kb") << int(Kilobit);
    binaryData("KiB") << QStringLiteral("KiB") << int(Kibibyte);
    binaryData("kiB") << QStringLiteral("kiB") << int(Kibibyte);
    binaryData("Kib") << QStringLiteral("Kib") << int(Kibibit);
    binaryData("kib") << QStringLiteral("kib") << int(Kibibit);
    // The case of k is free in KiB and kiB, but the i must stay small. The giB row shows that the
    // leniency does not reach gibi.
    binaryData("KIB") << QStringLiteral("KIB") << int(InvalidUnit);
    binaryData("GiB") << QStringLiteral("GiB") << int(Gibibyte);
    binaryData("Gib") << QStringLiteral("Gib") << int(Gibibit);
    binaryData("giB") << QStringLiteral("giB") << int(InvalidUnit);
    binaryData("kibibytes") << QStringLiteral("kibibytes") << int(Kibibyte);
    binaryData("yobibyte") << QStringLiteral("yobibyte") << int(Yobibyte);
    binaryData("exbibits") << QStringLiteral("exbibits") << int(Exbibit);
    // Names are found in lower case, as with kibibytes above, and a capital initial makes the text
    // unknown.
    binaryData("Bytes") << QStringLiteral("Bytes") << int(InvalidUnit);
}
