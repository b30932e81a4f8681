// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"
#include "formulas.h"

namespace Orvane
{


UnitCategory makeSpeedCategory()
{
    using namespace definitions;
    CatalogueBuilder b(SpeedCategory, "Speed", "Speed", "%1 value, %2 unit symbol (velocity)",
                       "velocity unit symbol");
    b.dimension("m s-1");

    b.add(UnitRow{MeterPerSecond, "m/s", 1, Default, "meter per second", "meters per second"}
              .synonyms("meter per second;meters per second;m/s;ms"));
    b.add(UnitRow{KilometerPerHour, "km/h", kilometer / hour, Common, "kilometer per hour", "kilometers per hour"}
              .synonyms("kilometer per hour;kilometers per hour;km/h;kmh;kph"));
    b.add({MilePerHour, "mph", mile / hour, Common, "mile per hour", "miles per hour"});
    b.add(UnitRow{FootPerSecond, "ft/s", foot, Plain, "foot per second", "feet per second"}
              .synonyms("foot per second;feet per second;ft/s;ft/sec;fps"));
    b.add(UnitRow{InchPerSecond, "in/s", inch, Plain, "inch per second", "inches per second"}
              .synonyms("inch per second;inches per second;in/s;in/sec;ips"));
    b.add(UnitRow{Knot, "kt", nauticalMile / hour, Common, "knot", "knots"}
              .synonyms("knot;knots;kt;nautical miles per hour"));
    // By convention 343 m/s, sound in dry air at 20 °C. The number follows the
    // word ("Mach 2"), so every text is given whole and the row has no
    // singular or plural of its own.
    b.add(UnitRow{Mach, "Ma", 343, Common, "", ""}
              .description("Mach")
              .synonyms("mach;machs;Ma;speed of sound")
              .real("Mach %1")
              .integerSingular("Mach %1")
              .integerPlural("Mach %1"));
    b.add(UnitRow{SpeedOfLight, "c", speedOfLight, Plain, "speed of light", "speed of light"}
              .synonyms("speed of light;c"));
    // The synonyms leave out the lower-case symbol "bft".
    b.add(UnitRow{OnTheBeaufortScale, "bft", 1, Plain, "on the Beaufort scale",
                                       "on the Beaufort scale"}
              .description("Beaufort")
              .synonyms("Beaufort;Bft").formula(&formulas::beaufort));

    return b.category();
}

} // namespace Orvane
