#ifndef ORVANE_CATALOGUE_H
#define ORVANE_CATALOGUE_H

#include <orvane/unitcategory.h>

#include <QList>

namespace Orvane
{

using CategoryBuilder = UnitCategory (*)();

// The category builders, in the order the registry calls them.
QList<CategoryBuilder> categoryBuilders();

UnitCategory makeLengthCategory();
UnitCategory makeCurrencyCategory();

} // namespace Orvane

#endif
