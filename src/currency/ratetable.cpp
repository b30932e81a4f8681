#include "ratetable.h"

#include <QBuffer>
#include <QXmlStreamReader>

namespace Orvane
{

RateReading readRateDocument(QIODevice *device, const QMap<QString, Unit> &currencies,
                             const std::function<void(const Unit &, double)> &apply)
{
    RateReading reading;
    QDate day;
    // The rates sit in nested "Cube" elements, inside the one that gives their
    // day; only those naming a currency matter, wherever they are and whatever
    // their namespace.
    QXmlStreamReader reader(device);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("Cube"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.hasAttribute(QLatin1String("time"))) {
            day = QDate::fromString(attributes.value(QLatin1String("time")).toString(), Qt::ISODate);
            continue;
        }
        const Unit unit = currencies.value(attributes.value(QLatin1String("currency")).toString());
        if (unit.isNull())
            continue;
        // Text that is no number reads as 0. A corrupt document must not make
        // a currency's conversions negative, infinite, undefined or meaningless;
        // not-a-number fails both comparisons.
        const double rate = attributes.value(QLatin1String("rate")).toDouble();
        if (!(rate >= minimumRate && rate <= maximumRate))
            continue;
        ++reading.rates;
        reading.date = day;
        if (apply)
            apply(unit, rate);
    }
    reading.wellFormed = !reader.hasError();
    return reading;
}

RateReading readRateDocument(const QByteArray &document, const QMap<QString, Unit> &currencies)
{
    QBuffer buffer;
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    return readRateDocument(&buffer, currencies);
}

} // namespace Orvane
