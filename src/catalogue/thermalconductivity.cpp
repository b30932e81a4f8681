// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"

namespace Orvane
{

UnitCategory makeThermalConductivityCategory()
{
    using namespace definitions;
    CatalogueBuilder b(ThermalConductivityCategory, "Thermal Conductivity", "Thermal Conductivity",
                       "%1 value, %2 unit symbol (thermal conductivity)", "thermal conductivity unit symbol");
    b.dimension("kg m s-3 K-1");

    // As in every thermal category: the default unit is listed by its singular,
    // and no symbol is typeable, only its ASCII spellings. A Btu unit is the
    // International Table Btu, and its one name serves both integer forms, the
    // real amount and the description.
    b.add(UnitRow{WattPerMeterKelvin, "W/m·K", 1, Default, "watt per meter kelvin", "watts per meter kelvin"}
              .description("watt per meter kelvin")
              .synonyms("watt per meter kelvin;watt per meter-kelvin;W/mK;W/m.K"));
    b.add(UnitRow{BtuPerFootHourDegreeFahrenheit, "Btu/ft·hr·°F", btuIT / (hour * foot * fahrenheitDegree), Common,
                  "btu per foot hour degree Fahrenheit", "btu per foot hour degree Fahrenheit"}
              .synonyms("btu per foot hour degree Fahrenheit;btu per foot hour Fahrenheit;"
                        "btu per foot-hour-Fahrenheit;Btu/ft-hr-F"));
    // An inch per square foot is a twelfth of a foot's reciprocal.
    b.add(UnitRow{BtuPerSquareFootHourDegreeFahrenheitPerInch, "Btu/ft²·hr·°F/in",
                  btuIT / (hour * foot * fahrenheitDegree) / 12, Common,
                  "btu per square foot hour degree Fahrenheit per inch",
                  "btu per square foot hour degree Fahrenheit per inch"}
              .synonyms("btu per square foot hour degree Fahrenheit per inch;"
                        "btu per foot squared hour Fahrenheit per inch;"
                        "btu per sq foot-hour-Fahrenheit per inch;Btu/ft^2-hr-F/in"));

    return b.category();
}

} // namespace Orvane
