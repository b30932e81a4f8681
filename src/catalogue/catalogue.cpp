#include "catalogue.h"

namespace Orvane
{

QList<CategoryBuilder> categoryBuilders()
{
    return {
        makeLengthCategory,
        makeThermalConductivityCategory,
        makeThermalFluxDensityCategory,
        makeThermalGenerationCategory,
        makeVoltageCategory,
        makeElectricalCurrentCategory,
        makeResistanceCategory,
    };
}

} // namespace Orvane
