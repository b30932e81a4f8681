// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"
#include "formulas.h"

namespace Orvane
{

// Distance per volume is inversely proportional to volume per distance, so
// those units map to and from liters per 100 kilometers by a reciprocal.

namespace
{

// One mile per gallon in liters per 100 kilometers: the factor of the reciprocal.
constexpr double milePer(double gallon)
{
    using namespace definitions;
    return 100 * kilometer * gallon / (mile * liter);
}

} // namespace

UnitCategory makeFuelEfficiencyCategory()
{
    CatalogueBuilder b(FuelEfficiencyCategory, "Fuel Efficiency", "Fuel Efficiency",
                       "%1 value, %2 unit symbol (fuel efficiency)", "fuelefficiency unit symbol");

    // Both integer forms are the plural; the plural is listed twice among the synonyms.
    b.add(UnitRow{LitersPer100Kilometers, "l/100 km", 1, Default, "liters per 100 kilometers",
                  "liters per 100 kilometers"}
              .synonyms("liters per 100 kilometers;liters per 100 kilometers;l/100 km;L/100 km"));
    b.add(UnitRow{MilePerUSGallon, "mpg", milePer(definitions::gallonUS), Common, "mile per US gallon",
                  "miles per US gallon"}
              .formula(&formulas::reciprocal));
    b.add(UnitRow{MilePerImperialGallon, "mpg (imperial)", milePer(definitions::gallonImperial), Common,
                  "mile per imperial gallon", "miles per imperial gallon"}
              .synonyms("mile per imperial gallon;miles per imperial gallon;mpg (imperial);imp mpg;mpg (imp)")
              .formula(&formulas::reciprocal));
    b.add(UnitRow{KilometerPerLiter, "kmpl", 100, Common, "kilometer per liter", "kilometers per liter"}
              .synonyms("kilometer per liter;kilometers per liter;kmpl;km/l")
              .formula(&formulas::reciprocal));

    return b.category();
}

} // namespace Orvane
