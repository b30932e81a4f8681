#include "qmlconverter.h"

#include <orvane/converter.h>
#include <orvane/currency.h>
#include <orvane/query.h>
#include <orvane/unitcategory.h>
#include <orvane/updatejob.h>
#include <orvane/value.h>

#include <chrono>

namespace Orvane
{

QmlConverter::QmlConverter(QObject *parent)
    : QObject(parent)
    , m_ratesUpdated(Currency::lastConversionTableUpdate())
{
}

Quantity QmlConverter::convert(double number, const QString &from, const QString &to) const
{
    return Quantity(Value(number, from).convertTo(to));
}

Quantity QmlConverter::convert(double number, UnitId from, UnitId to) const
{
    return Quantity(Value(number, from).convertTo(to));
}

Quantity QmlConverter::query(const QString &text) const
{
    return Quantity(Query(text));
}

QDateTime QmlConverter::ratesDate() const
{
    return Currency::conversionTableDate().startOfDay();
}

bool QmlConverter::updateRates()
{
    // Whatever the cache's age: the user asked for the latest rates.
    UpdateJob *job = Converter().category(CurrencyCategory).syncConversionTable(std::chrono::seconds(0));
    if (!job)
        return false;
    connect(job, &UpdateJob::finished, this, &QmlConverter::rateUpdateFinished);
    if (!m_updatingRates) {
        m_updatingRates = true;
        Q_EMIT updatingRatesChanged();
    }
    return true;
}

void QmlConverter::rateUpdateFinished()
{
    if (!m_updatingRates) // the job of an earlier call, for the same download
        return;
    m_updatingRates = false;
    Q_EMIT updatingRatesChanged();
    // A failed download leaves the cache, and the rates, as they were.
    const QDateTime updated = Currency::lastConversionTableUpdate();
    if (updated != m_ratesUpdated) {
        m_ratesUpdated = updated;
        Q_EMIT ratesChanged();
    }
}

} // namespace Orvane
