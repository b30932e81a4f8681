// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_QML_FOREIGNTYPES_H
#define ORVANE_QML_FOREIGNTYPES_H

#include <orvane/categorymodel.h>
#include <orvane/unitmodel.h>

#include <QObject>
#include <QtQml/qqml.h>

namespace Orvane
{

// The library's category model as the QML type of the same name; the unit
// model's is QmlUnitModel.
struct CategoryModelForeign {
    Q_GADGET
    QML_FOREIGN(Orvane::CategoryModel)
    QML_NAMED_ELEMENT(CategoryModel)
};

// The unit model's base, which QML sees through QmlUnitModel.
struct UnitModelForeign {
    Q_GADGET
    QML_FOREIGN(Orvane::UnitModel)
    QML_ANONYMOUS
};

} // namespace Orvane

#endif
