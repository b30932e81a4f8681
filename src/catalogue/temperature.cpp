// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"
#include "formulas.h"

namespace Orvane
{

// The offset scales map to and from kelvin by formula; the factor they are
// built with is not read.

UnitCategory makeTemperatureCategory()
{
    using namespace definitions;
    CatalogueBuilder b(TemperatureCategory, "Temperature", "Temperature", "%1 value, %2 unit symbol (temperature)",
                       "temperature unit symbol");
    b.dimension("K");

    b.add({Kelvin, "K", 1, Default, "kelvin", "kelvins"});
    // The offset scales are typed by scale name and symbol only, never as "degrees Celsius".
    b.add(UnitRow{DegreeCelsius, "°C", 1, Common, "degree Celsius", "degrees Celsius"}
              .description("Celsius")
              .synonyms("Celsius;°C;C").formula(&formulas::celsius));
    b.add(UnitRow{DegreeFahrenheit, "°F", 1, Common, "degree Fahrenheit", "degrees Fahrenheit"}
              .description("Fahrenheit")
              .synonyms("Fahrenheit;°F;F").formula(&formulas::fahrenheit));
    // One form serves singular and plural.
    b.add(UnitRow{Rankine, "R", fahrenheitDegree, Plain, "Rankine", "Rankine"}.synonyms("Rankine;°R;R;Ra"));
    b.add(UnitRow{DegreeDelisle, "°De", 1, Plain, "degree Delisle", "degrees Delisle"}
              .description("Delisle")
              .synonyms("Delisle;°De;De").formula(&formulas::delisle));
    // Mass and Force list "N" too; lookups try Temperature first, so "N" is this unit.
    b.add(UnitRow{DegreeNewton, "°N", 1, Plain, "degree Newton", "degrees Newton"}
              .description("Newton")
              .synonyms("Newton;°N;N").formula(&formulas::newton));
    b.add(UnitRow{DegreeReaumur, "°Ré", 1, Plain, "degree Réaumur", "degrees Réaumur"}
              .description("Réaumur")
              .synonyms("Réaumur;°Ré;Ré;Reaumur;°Re;Re").formula(&formulas::reaumur));
    b.add(UnitRow{DegreeRomer, "°Rø", 1, Plain, "degree Rømer", "degrees Rømer"}
              .description("Rømer")
              .synonyms("Rømer;°Rø;Rø;Romer;°Ro;Ro").formula(&formulas::romer));

    return b.category();
}

} // namespace Orvane
