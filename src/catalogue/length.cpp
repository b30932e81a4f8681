// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"

namespace Orvane
{

UnitCategory makeLengthCategory()
{
    // The value+symbol context has no closing parenthesis; translators know it so.
    using namespace definitions;
    CatalogueBuilder b(LengthCategory, "Length", "Length", "%1 value, %2 unit symbol (length",
                       "length unit symbol");
    b.dimension("m");

    b.add({Yottameter, "Ym", 1e24, Plain, "yottameter", "yottameters"});
    b.add({Zettameter, "Zm", 1e21, Plain, "zettameter", "zettameters"});
    b.add({Exameter, "Em", 1e18, Plain, "exameter", "exameters"});
    b.add({Petameter, "Pm", 1e15, Plain, "petameter", "petameters"});
    b.add({Terameter, "Tm", 1e12, Plain, "terameter", "terameters"});
    b.add({Gigameter, "Gm", 1e9, Plain, "gigameter", "gigameters"});
    b.add({Megameter, "Mm", 1000000, Plain, "megameter", "megameters"});
    b.add({Kilometer, "km", 1000, Common, "kilometer", "kilometers"});
    b.add({Hectometer, "hm", 100, Plain, "hectometer", "hectometers"});
    b.add({Decameter, "dam", 10, Plain, "decameter", "decameters"});
    b.add({Meter, "m", 1, Default, "meter", "meters"});
    b.add({Decimeter, "dm", 0.1, Plain, "decimeter", "decimeters"});
    b.add({Centimeter, "cm", 0.01, Common, "centimeter", "centimeters"});
    b.add({Millimeter, "mm", 0.001, Common, "millimeter", "millimeters"});
    b.add(UnitRow{Micrometer, "µm", 1e-6, Plain, "micrometer", "micrometers"}
              .synonyms("micrometer;micrometers;µm;um"));
    // "nm" is also the photon wavelength of Energy; Length comes first in lookups.
    b.add({Nanometer, "nm", 1e-9, Plain, "nanometer", "nanometers"});
    // Registered out of numeric order, right after the nanometer.
    b.add(UnitRow{Angstrom, "Å", 1e-10, Plain, "Ångström", "Ångströms"}
              .description("Ångström")
              .synonyms("Ångström;Ångstrom;Angström;Angstrom;Ångströms;Ångstroms;Angströms;Angstroms;Å"));
    b.add({Picometer, "pm", 1e-12, Plain, "picometer", "picometers"});
    b.add({Femtometer, "fm", 1e-15, Plain, "femtometer", "femtometers"});
    b.add({Attometer, "am", 1e-18, Plain, "attometer", "attometers"});
    b.add({Zeptometer, "zm", 1e-21, Plain, "zeptometer", "zeptometers"});
    b.add({Yoctometer, "ym", 1e-24, Plain, "yoctometer", "yoctometers"});
    // The last synonym is a lone double quote, the inch mark.
    b.add(UnitRow{Inch, "in", inch, Common, "inch", "inches"}.synonyms("inch;inches;in;\""));
    // Registered out of numeric order, right after the inch.
    b.add(UnitRow{ThousandthOfAnInch, "thou", 2.54e-5, Plain, "thousandth of an inch", "thousandths of an inch"}
              .synonyms("thou;mil;point;thousandth of an inch;thousandths of an inch"));
    b.add({Foot, "ft", foot, Common, "foot", "feet"});
    b.add({Yard, "yd", yard, Common, "yard", "yards"});
    b.add({Mile, "mi", mile, Common, "mile", "miles"});
    b.add({NauticalMile, "nmi", nauticalMile, Plain, "nautical mile", "nautical miles"});
    b.add(UnitRow{LightYear, "ly", speedOfLight * julianYear, Plain, "light-year", "light-years"}
              .synonyms("light-year;light-years;ly;lightyear;lightyears"));
    // Where one astronomical unit subtends one arc second (IAU 2015).
    b.add({Parsec, "pc", astronomicalUnit * 648000 / pi, Plain, "parsec", "parsecs"});
    b.add({AstronomicalUnit, "au", astronomicalUnit, Plain, "astronomical unit", "astronomical units"});

    return b.category();
}

} // namespace Orvane
