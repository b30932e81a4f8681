#ifndef ORVANE_EVERYDAYREADING_H
#define ORVANE_EVERYDAYREADING_H

#include <orvane/unit.h>

#include <QVarLengthArray>

namespace Orvane
{

// The categories that the names of a phrase are all known in.
using Readings = QVarLengthArray<CategoryId, 4>;

// Of the categories in which a quantity without a target can be read, the
// one of its everyday sense: the one that the table of preferences
// (everydayreading.cpp) puts before every other of @p readings.
// InvalidCategory when none is, and the phrase is ambiguous.
CategoryId everydayReading(const Readings &readings);

} // namespace Orvane

#endif
