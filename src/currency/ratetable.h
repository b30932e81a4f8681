#ifndef ORVANE_RATETABLE_H
#define ORVANE_RATETABLE_H

#include <QString>

namespace Orvane
{

// The cached rate document of this application, computed anew at every use
// so that it follows the application's data location.
QString cacheFilePath();

} // namespace Orvane

#endif
