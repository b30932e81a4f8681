// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"

namespace Orvane
{

UnitCategory makeWeightPerAreaCategory()
{
    using namespace definitions;
    // The symbols share the area category's context on purpose.
    CatalogueBuilder b(WeightPerAreaCategory, "Weight per Area", "Weight per Area",
                       "%1 value, %2 unit symbol (weight per area)", "area unit symbol");
    b.dimension("0.001 kg m-2"); // a gram per square meter

    // No default unit: both rows are only common, and conversions go through
    // the factor-1 base unit all the same. Each row's plural serves both
    // integer forms, the real amount and the description; the symbols are
    // not typeable.
    b.add(UnitRow{GramsPerSquareMeter, "g/m²", 1, Common, "grams per square meter", "grams per square meter"}
              .synonyms("gsm;g/m;g/m2;gm2;grams per meter;grams per square meter;grams per meter²"));
    b.add(UnitRow{OuncesPerSquareYard, "oz/yd²", ounce / gram / squareYard, Common, "ounces per square yard",
                  "ounces per square yard"}
              .synonyms("ozyd;ozyd2;oz/yd;oz/yd2;ounces per yard;ounces per square yard;ounces per yard²"));

    return b.category();
}

} // namespace Orvane
