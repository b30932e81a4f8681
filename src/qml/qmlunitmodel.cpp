// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "qmlunitmodel.h"

#include <QMetaProperty>
#include <QQmlEngine>

namespace Orvane
{

QmlUnitModel::QmlUnitModel(QObject *parent)
    : UnitModel(parent)
{
}

int QmlUnitModel::rowOf(UnitId unitId) const
{
    // The two properties change after the model's reset, when the new rows
    // are there to be found.
    if (const QQmlEngine *engine = qmlEngine(this)) {
        const QMetaObject *meta = metaObject();
        auto *self = const_cast<QmlUnitModel *>(this);
        engine->captureProperty(self, meta->property(meta->indexOfProperty("categoryId")));
        engine->captureProperty(self, meta->property(meta->indexOfProperty("mostCommonOnly")));
    }
    return UnitModel::rowOf(unitId);
}

} // namespace Orvane
