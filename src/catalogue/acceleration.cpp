// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"

namespace Orvane
{

UnitCategory makeAccelerationCategory()
{
    using namespace definitions;
    CatalogueBuilder b(AccelerationCategory, "Acceleration", "Acceleration",
                       "%1 value, %2 unit symbol (acceleration)", "acceleration unit symbol");
    b.dimension("m s-2");

    b.add(UnitRow{MeterPerSecondSquared, "m/s²", 1, Default, "meter per second squared", "meters per second squared"}
              .synonyms("meter per second squared;meters per second squared;m/s²;m/s2;m/s^2"));
    b.add(UnitRow{FootPerSecondSquared, "ft/s²", foot, Common, "foot per second squared", "feet per second squared"}
              .synonyms("foot per second squared;feet per second squared;ft/s²;ft/s2;ft/s^2"));
    // The plural reads "times standard gravity", so the list name is the singular.
    // "g" is the gram of Mass first in lookups across categories.
    b.add(UnitRow{StandardGravity, "g", standardGravity, Plain, "standard gravity", "times standard gravity"}
              .description("standard gravity")
              .synonyms("standard gravity;g"));

    return b.category();
}

} // namespace Orvane
