#include "catalogue.h"

namespace Orvane
{

QList<CategoryBuilder> categoryBuilders()
{
    return {
        makeLengthCategory,
        makeVoltageCategory,
        makeElectricalCurrentCategory,
        makeResistanceCategory,
    };
}

} // namespace Orvane
