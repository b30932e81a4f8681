#ifndef ORVANE_QML_FOREIGNTYPES_H
#define ORVANE_QML_FOREIGNTYPES_H

#include <orvane/categorymodel.h>
#include <orvane/unitmodel.h>

#include <QObject>
#include <QtQml/qqml.h>

namespace Orvane
{

// The library's list models as QML types of the same names.
struct CategoryModelForeign {
    Q_GADGET
    QML_FOREIGN(Orvane::CategoryModel)
    QML_NAMED_ELEMENT(CategoryModel)
};

struct UnitModelForeign {
    Q_GADGET
    QML_FOREIGN(Orvane::UnitModel)
    QML_NAMED_ELEMENT(UnitModel)
};

} // namespace Orvane

#endif
