// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"

namespace Orvane
{

UnitCategory makeThermalFluxDensityCategory()
{
    // The symbol context leaves out "density"; translators know it so.
    using namespace definitions;
    CatalogueBuilder b(ThermalFluxDensityCategory, "Thermal Flux Density", "Thermal Flux Density",
                       "%1 value, %2 unit symbol (thermal flux density)", "thermal flux unit symbol");
    b.dimension("kg s-3");

    // As in every thermal category: the default unit is listed by its singular,
    // and no symbol is typeable, only its ASCII spellings. The Btu unit is the
    // International Table Btu, and its one name serves both integer forms, the
    // real amount and the description.
    b.add(UnitRow{WattPerSquareMeter, "W/m²", 1, Default, "watt per square meter", "watts per square meter"}
              .description("watt per square meter")
              .synonyms("watt per square meter;W/m2;W/m^2"));
    b.add(UnitRow{BtuPerHourPerSquareFoot, "Btu/hr/ft²", btuIT / (hour * squareFoot), Common,
                  "btu per hour per square foot", "btu per hour per square foot"}
              .synonyms("btu per hour per square foot;Btu/hr/ft2;Btu/hr/ft^2;Btu/ft^2/hr;Btu/ft2/hr"));

    return b.category();
}

} // namespace Orvane
