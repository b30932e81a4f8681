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
    };
}

} // namespace Orvane
