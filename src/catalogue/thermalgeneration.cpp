// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"

namespace Orvane
{

UnitCategory makeThermalGenerationCategory()
{
    using namespace definitions;
    CatalogueBuilder b(ThermalGenerationCategory, "Thermal Generation", "Thermal Generation",
                       "%1 value, %2 unit symbol (thermal generation)", "thermal generation unit symbol");
    b.dimension("kg m-1 s-3");

    // As in every thermal category: the default unit is listed by its singular,
    // and no symbol is typeable, only its ASCII spellings. The Btu unit is the
    // International Table Btu, and its one name serves both integer forms, the
    // real amount and the description.
    b.add(UnitRow{WattPerCubicMeter, "W/m³", 1, Default, "watt per cubic meter", "watts per cubic meter"}
              .description("watt per cubic meter")
              .synonyms("watt per cubic meter;W/m3;W/m^3"));
    b.add(UnitRow{BtuPerHourPerCubicFoot, "Btu/hr/ft³", btuIT / (hour * cubicFoot), Common,
                  "btu per hour per cubic foot", "btu per hour per cubic foot"}
              .synonyms("btu per hour per cubic foot;Btu/hr/ft3;Btu/hr/ft^3;Btu/ft^3/hr;Btu/ft3/hr"));

    return b.category();
}

} // namespace Orvane
