#include "catalogue.h"

namespace Orvane
{

QList<CategoryBuilder> categoryBuilders()
{
    return {
        makeLengthCategory,
        makeFuelEfficiencyCategory,
        makeAccelerationCategory,
        // Force is built before Angle and Frequency, out of CategoryId order.
        makeForceCategory,
        makeAngleCategory,
        makeFrequencyCategory,
        makeBinaryDataCategory,
    };
}

} // namespace Orvane
