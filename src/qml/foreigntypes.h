// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_QML_FOREIGNTYPES_H
#define ORVANE_QML_FOREIGNTYPES_H

#include <orvane/categorymodel.h>
#include <orvane/currencyrates.h>
#include <orvane/query.h>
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

// The codes of Query::Error and CurrencyRates::Error, as Query.NoExchangeRate
// and CurrencyRates.OlderThanCache: enums only, nothing to create.
namespace QueryForeign
{
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Orvane::Query)
QML_NAMED_ELEMENT(Query)
} // namespace QueryForeign

namespace CurrencyRatesForeign
{
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Orvane::CurrencyRates)
QML_NAMED_ELEMENT(CurrencyRates)
} // namespace CurrencyRatesForeign

} // namespace Orvane

#endif
