// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "qmlconverter.h"

#include <orvane/converter.h>
#include <orvane/currencyrates.h>
#include <orvane/query.h>
#include <orvane/value.h>

#include <chrono>

namespace Orvane
{

// Gives QML one object for converting amounts or phrases and for following the currency rates. The
// conversions wrap the library's result in a Quantity, while the rate getters read the shared
// CurrencyRates instance on each call and keep no copy. The constructor forwards that instance's
// signals, so bindings on the getters are evaluated again.
QmlConverter::QmlConverter(QObject *parent)
    : QObject(parent)
{
    const CurrencyRates *rates = CurrencyRates::instance();
    connect(rates, &CurrencyRates::ratesChanged, this, &QmlConverter::ratesChanged);
    connect(rates, &CurrencyRates::updatingChanged, this, &QmlConverter::updatingRatesChanged);
    connect(rates, &CurrencyRates::errorStringChanged, this, &QmlConverter::ratesErrorStringChanged);
}

Quantity QmlConverter::convert(double number, const QString &from, const QString &to) const
{
    // The original arguments go along so that the Quantity can explain an invalid result.
    return Quantity(Value(number, from).convertTo(to), number, from, to);
}

Quantity QmlConverter::convert(double number, UnitId from, UnitId to) const
{
    return Quantity(Value(number, from).convertTo(to), number, QVariant::fromValue(from), QVariant::fromValue(to));
}

Quantity QmlConverter::query(const QString &text) const
{
    return Quantity(Query(text));
}

bool QmlConverter::isUpdatingRates() const
{
    return CurrencyRates::instance()->isUpdating();
}

QDateTime QmlConverter::ratesUpdated() const
{
    return CurrencyRates::instance()->lastUpdate();
}

QDateTime QmlConverter::ratesDate() const
{
    // An invalid day gives an invalid QDateTime.
    return CurrencyRates::instance()->date().startOfDay();
}

QString QmlConverter::ratesErrorString() const
{
    return CurrencyRates::instance()->errorString();
}

CurrencyRates::Error QmlConverter::ratesError() const
{
    return CurrencyRates::instance()->error();
}

int QmlConverter::ratesNetworkError() const
{
    return CurrencyRates::instance()->networkError();
}

// True means only that an update began; how it ends shows later through the signals and
// ratesError().
bool QmlConverter::updateRates()
{
    // Whatever the cache's age: the user asked for the latest rates.
    return CurrencyRates::instance()->update(std::chrono::seconds(-1)) != nullptr;
}

} // namespace Orvane
