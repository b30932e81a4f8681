#include "catalogue.h"
#include "cataloguerow.h"
#include "formulas.h"

namespace Orvane
{

// Distance per volume is inversely proportional to volume per distance, so
// those units map to and from liters per 100 kilometers by a reciprocal.

UnitCategory makeFuelEfficiencyCategory()
{
    CatalogueBuilder b(FuelEfficiencyCategory, "Fuel Efficiency", "Fuel Efficiency",
                       "%1 value, %2 unit symbol (fuel efficiency)", "fuelefficiency unit symbol");

    // Both integer forms are the plural; the plural is listed twice among the synonyms.
    b.add(UnitRow{LitersPer100Kilometers, "l/100 km", 1, Default, "liters per 100 kilometers",
                  "liters per 100 kilometers"}
              .synonyms("liters per 100 kilometers;liters per 100 kilometers;l/100 km;L/100 km"));
    // 235.215 and 282.481 are the catalogue's rounded constants for the two gallons.
    b.add(UnitRow{MilePerUSGallon, "mpg", 235.215, Common, "mile per US gallon", "miles per US gallon"}
              .formula(&formulas::reciprocal));
    b.add(UnitRow{MilePerImperialGallon, "mpg (imperial)", 282.481, Common, "mile per imperial gallon",
                  "miles per imperial gallon"}
              .synonyms("mile per imperial gallon;miles per imperial gallon;mpg (imperial);imp mpg;mpg (imp)")
              .formula(&formulas::reciprocal));
    b.add(UnitRow{KilometerPerLiter, "kmpl", 100, Common, "kilometer per liter", "kilometers per liter"}
              .synonyms("kilometer per liter;kilometers per liter;kmpl;km/l")
              .formula(&formulas::reciprocal));

    return b.category();
}

} // namespace Orvane
