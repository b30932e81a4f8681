#include "catalogue.h"

namespace Orvane
{

QList<CategoryBuilder> categoryBuilders()
{
    return {
        makeLengthCategory,
        makeAreaCategory,
        makeVolumeCategory,
        makeTemperatureCategory,
        makeSpeedCategory,
    };
}

} // namespace Orvane
