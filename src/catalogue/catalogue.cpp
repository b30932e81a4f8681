#include "catalogue.h"

namespace Orvane
{

QList<CategoryBuilder> categoryBuilders()
{
    return {
        makeLengthCategory,
        makeVolumeCategory,
        makeTemperatureCategory,
        makeSpeedCategory,
    };
}

} // namespace Orvane
