#ifndef ORVANE_CONVERTER_P_H
#define ORVANE_CONVERTER_P_H

#include <orvane/unit.h>
#include <orvane/unitcategory.h>

#include <QMap>
#include <QSharedData>

namespace Orvane
{

// The process-wide registry: every category under its identifier. Built once,
// read-only afterwards.
class ConverterPrivate : public QSharedData
{
public:
    ConverterPrivate();

    QMap<CategoryId, UnitCategory> categories;
};

} // namespace Orvane

#endif
