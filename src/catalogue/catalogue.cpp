#include "catalogue.h"

namespace Orvane
{

QList<CategoryBuilder> categoryBuilders()
{
    return {
        makeLengthCategory,
        makeTemperatureCategory,
        makeSpeedCategory,
    };
}

} // namespace Orvane
