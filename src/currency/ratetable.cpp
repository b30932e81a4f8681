// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "ratetable.h"

#include "currencycategory.h"

#include <QBuffer>
#include <QList>
#include <QXmlStreamReader>

#include <algorithm>
#include <utility>

namespace Orvane
{

namespace
{

// The usable rates of one day of a document, each currency once.
struct DayRates {
    QDate date;
    QList<std::pair<Unit, double>> rates;

    bool has(const Unit &unit) const
    {
        return std::any_of(rates.cbegin(), rates.cend(),
                           [&unit](const std::pair<Unit, double> &rate) { return rate.first.id() == unit.id(); });
    }
};

} // namespace

RateReading readRateDocument(QIODevice *device, const QMap<QString, Unit> &currencies,
                             const std::function<void(const Unit &, double)> &apply)
{
    RateReading reading;
    // The daily document has one day; the bank's history documents list the
    // newest day first. Only the newest day read so far is kept, so that a
    // long history costs no more memory than one day.
    DayRates newest;
    bool haveNewest = false;
    DayRates day;
    bool duplicate = false;
    const auto endDay = [&] {
        if (day.rates.isEmpty())
            return;
        if (!haveNewest || day.date > newest.date) {
            newest.date = day.date;
            newest.rates.swap(day.rates);
            haveNewest = true;
        } else if (day.date == newest.date) {
            // The same day given twice is one day: a currency may appear once.
            for (const auto &rate : std::as_const(day.rates)) {
                if (newest.has(rate.first))
                    duplicate = true;
                else
                    newest.rates.append(rate);
            }
        }
        day.rates.clear();
    };
    // The rates sit in nested "Cube" elements, inside the one that gives their
    // day; only those naming a currency matter, wherever they are and whatever
    // their namespace.
    QXmlStreamReader reader(device);
    while (!duplicate && !reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("Cube"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.hasAttribute(QLatin1String("time"))) {
            endDay();
            day.date = QDate::fromString(attributes.value(QLatin1String("time")).toString(), Qt::ISODate);
            continue;
        }
        // A currency whose row gives a rate has an irrevocably fixed one, the
        // euro's own included, which a document never overrides (old documents
        // list the lev): it is no rate of the document, as an unknown code.
        const Unit unit = currencies.value(attributes.value(QLatin1String("currency")).toString());
        if (!CurrencyCategoryPrivate::hasFloatingRate(unit))
            continue;
        // Text that is no number reads as 0. A corrupt document must not make
        // a currency's conversions negative, infinite, undefined or meaningless;
        // not-a-number fails both comparisons.
        const double rate = attributes.value(QLatin1String("rate")).toDouble();
        if (!(rate >= minimumRate && rate <= maximumRate))
            continue;
        if (day.has(unit))
            duplicate = true;
        else
            day.rates.append({unit, rate});
    }
    endDay();
    reading.wellFormed = !duplicate && !reader.hasError();
    if (haveNewest) {
        reading.rates = int(newest.rates.size());
        reading.date = newest.date;
        if (apply && reading.isRateDocument()) {
            for (const auto &rate : std::as_const(newest.rates))
                apply(rate.first, rate.second);
        }
    }
    return reading;
}

RateReading readRateDocument(const QByteArray &document, const QMap<QString, Unit> &currencies,
                             const std::function<void(const Unit &, double)> &apply)
{
    QBuffer buffer;
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    return readRateDocument(&buffer, currencies, apply);
}

} // namespace Orvane
