// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_QML_QMLUNITMODEL_H
#define ORVANE_QML_QMLUNITMODEL_H

#include <orvane/unitmodel.h>

#include <QtQmlIntegration>

namespace Orvane
{

// UnitModel as QML has it: a binding to rowOf() is evaluated again when the
// rows change, so that "currentIndex: units.rowOf(...)" selects the right
// row after the category changes, whichever binding runs first. The base is
// named in full, as the type registration writes it for qmllint to find.
class QmlUnitModel : public Orvane::UnitModel
{
    Q_OBJECT
    QML_NAMED_ELEMENT(UnitModel)

public:
    explicit QmlUnitModel(QObject *parent = nullptr);

    // UnitModel::rowOf(), depending on categoryId and mostCommonOnly.
    Q_INVOKABLE int rowOf(Orvane::UnitId unitId) const;
};

} // namespace Orvane

#endif
