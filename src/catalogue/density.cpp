// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"

namespace Orvane
{

UnitCategory makeDensityCategory()
{
    using namespace definitions;
    CatalogueBuilder b(DensityCategory, "Density", "Density", "%1 value, %2 unit symbol (density)",
                       "density unit symbol");
    b.dimension("kg m-3");

    // Shares its block of identifiers with weight per area; 13020 and 13026
    // are unused. The symbols have no ASCII spellings ("kg/m3" finds nothing).
    b.add({KilogramPerCubicMeter, "kg/m³", 1, Default, "kilogram per cubic meter", "kilograms per cubic meter"});
    b.add({KilogramPerLiter, "kg/l", 1000, Common, "kilogram per liter", "kilograms per liter"});
    // One gram per liter is 1e-3 kg in 1e-3 m³, so amounts carry over unchanged from the default
    // unit.
    b.add({GramPerLiter, "g/l", 1, Plain, "gram per liter", "grams per liter"});
    b.add({GramPerMilliliter, "g/ml", 1000, Plain, "gram per milliliter", "grams per milliliter"});
    b.add({OuncePerCubicInch, "oz/in³", ounce / cubicInch, Plain, "ounce per cubic inch", "ounces per cubic inch"});
    b.add({OuncePerCubicFoot, "oz/ft³", ounce / cubicFoot, Common, "ounce per cubic foot", "ounces per cubic foot"});
    b.add({PoundPerCubicInch, "lb/in³", pound / cubicInch, Plain, "pound per cubic inch", "pounds per cubic inch"});
    b.add({PoundPerCubicFoot, "lb/ft³", pound / cubicFoot, Plain, "pound per cubic foot", "pounds per cubic foot"});
    // 0.45359237 kg over 0.764554857984 m³, about 0.5933: the one factor here below 1.
    b.add({PoundPerCubicYard, "lb/yd³", pound / cubicYard, Plain, "pound per cubic yard", "pounds per cubic yard"});

    return b.category();
}

} // namespace Orvane
