// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "formulas.h"

namespace Orvane
{


UnitCategory makeAngleCategory()
{
    CatalogueBuilder b(AngleCategory, "Angle", "Angle", "%1 value, %2 unit symbol (angle)", "angle unit symbol");
    // Plane angle is a base of its own, in degrees: rad/s is no frequency.
    b.dimension("deg");

    b.add(UnitRow{Degree, "°", 1, Default, "degree", "degrees"}.synonyms("deg;degree;degrees;°"));
    // The factor is unused; the formula carries the conversion.
    b.add(UnitRow{Radian, "rad", 1, Common, "radian", "radians"}.synonyms("rad;radian;radians")
              .formula(&formulas::radians));
    b.add(UnitRow{Gradian, "grad", 0.9, Plain, "gradian", "gradians"}.synonyms("grad;gradian;gradians;grade;gon"));
    // The arc units' own names are not among their synonyms. "minute", "second"
    // and the quotation mark are found in Time and Length first on purpose.
    b.add(UnitRow{ArcMinute, "'", 0.016666666666666666, Common, "arc minute", "arc minutes"}
              .synonyms("minute of arc;MOA;arcminute;minute;'"));
    b.add(UnitRow{ArcSecond, "\"", 0.0002777777777777778, Common, "arc second", "arc seconds"}
              .synonyms("second of arc;arcsecond;second;\""));

    return b.category();
}

} // namespace Orvane
