#include "catalogue.h"
#include "cataloguerow.h"

namespace Orvane
{

UnitCategory makeDensityCategory()
{
    CatalogueBuilder b(DensityCategory, "Density", "Density", "%1 value, %2 unit symbol (density)",
                       "density unit symbol");
    b.dimension("kg m-3");

    // Shares its block of identifiers with weight per area; 13020 and 13026
    // are unused. The symbols have no ASCII spellings ("kg/m3" finds nothing).
    b.add({KilogramPerCubicMeter, "kg/m³", 1, Default, "kilogram per cubic meter", "kilograms per cubic meter"});
    b.add({KilogramPerLiter, "kg/l", 1000, Common, "kilogram per liter", "kilograms per liter"});
    b.add({GramPerLiter, "g/l", 1, Plain, "gram per liter", "grams per liter"});
    b.add({GramPerMilliliter, "g/ml", 1000, Plain, "gram per milliliter", "grams per milliliter"});
    b.add({OuncePerCubicInch, "oz/in³", 1729.99404, Plain, "ounce per cubic inch", "ounces per cubic inch"});
    b.add({OuncePerCubicFoot, "oz/ft³", 1.00115396, Common, "ounce per cubic foot", "ounces per cubic foot"});
    b.add({PoundPerCubicInch, "lb/in³", 27679.9047, Plain, "pound per cubic inch", "pounds per cubic inch"});
    b.add({PoundPerCubicFoot, "lb/ft³", 16.0184634, Plain, "pound per cubic foot", "pounds per cubic foot"});
    b.add({PoundPerCubicYard, "lb/yd³", 0.593276421, Plain, "pound per cubic yard", "pounds per cubic yard"});

    return b.category();
}

} // namespace Orvane
