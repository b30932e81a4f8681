// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"

namespace Orvane
{

// Lists the functions that build the unit categories, in a fixed order, without calling them; a
// category's rows and units come into being only when its function is called. The Acceleration and
// Angle tables count on Mass, Time and Length being found first in lookups across categories, and
// those three stand ahead of them here.
QList<CategoryBuilder> categoryBuilders()
{
    return {
        makeLengthCategory,
        makeAreaCategory,
        makeVolumeCategory,
        makeTemperatureCategory,
        makeSpeedCategory,
        makeMassCategory,
        makePressureCategory,
        makeEnergyCategory,
        makeCurrencyCategory,
        makePowerCategory,
        makeTimeCategory,
        makeFuelEfficiencyCategory,
        makeDensityCategory,
        makeWeightPerAreaCategory,
        makeAccelerationCategory,
        // Force is built before Angle and Frequency, out of identifier order.
        makeForceCategory,
        makeAngleCategory,
        makeFrequencyCategory,
        makeThermalConductivityCategory,
        makeThermalFluxDensityCategory,
        makeThermalGenerationCategory,
        makeVoltageCategory,
        makeElectricalCurrentCategory,
        makeResistanceCategory,
        makePermeabilityCategory,
        makeBinaryDataCategory,
    };
}

} // namespace Orvane
