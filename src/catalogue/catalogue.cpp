#include "catalogue.h"

namespace Orvane
{

QList<CategoryBuilder> categoryBuilders()
{
    return {
        makeLengthCategory,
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
