#include "catalogue.h"

namespace Orvane
{

QList<CategoryBuilder> categoryBuilders()
{
    return {
        makeLengthCategory,
        makeMassCategory,
        makePressureCategory,
        makeEnergyCategory,
        makePowerCategory,
        makeTimeCategory,
        makeFuelEfficiencyCategory,
        makeAccelerationCategory,
        // Force is built before Angle and Frequency, out of CategoryId order.
        makeForceCategory,
        makeAngleCategory,
        makeFrequencyCategory,
        makeBinaryDataCategory,
        makeDensityCategory,
        makeWeightPerAreaCategory,
        makeThermalConductivityCategory,
        makeThermalFluxDensityCategory,
        makeThermalGenerationCategory,
        makeVoltageCategory,
        makeElectricalCurrentCategory,
        makeResistanceCategory,
        makePermeabilityCategory,
    };
}

} // namespace Orvane
