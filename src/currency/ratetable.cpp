#include "ratetable.h"

#include "core/logging.h"
#include "core/unit_p.h"
#include "currencycategory.h"

#include <QBuffer>
#include <QFile>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <cmath>
#include <optional>

namespace Orvane
{

QString cacheFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/liborvane/currency.xml");
}

namespace
{

constexpr char parseFailure[] = "currency conversion fetch could not parse obtained XML, update aborted";

enum class RateUse { Apply, Count };

// The number of usable rates in the document on device, each applied to its
// currency when use says so; nothing after an XML error.
std::optional<int> readRates(QIODevice *device, const QMap<QString, Unit> &matchMap, RateUse use)
{
    int rates = 0;
    // The rates sit in nested "Cube" elements; only those naming a currency
    // matter, wherever they are and whatever their namespace.
    QXmlStreamReader reader(device);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("Cube"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const Unit unit = matchMap.value(attributes.value(QLatin1String("currency")).toString());
        if (unit.isNull())
            continue;
        // Text that is no number reads as 0. Only a positive finite rate is
        // used: a corrupt document must not make a currency's conversions
        // negative, infinite or undefined.
        const double rate = attributes.value(QLatin1String("rate")).toDouble();
        if (!std::isfinite(rate) || rate <= 1e-12)
            continue;
        ++rates;
        if (use == RateUse::Apply) {
            setUnitMultiplier(unit, 1.0 / rate);
            qCDebug(logCategory()) << "currency updated:" << unit.description() << rate;
        }
    }
    if (reader.hasError())
        return std::nullopt;
    return rates;
}

} // namespace

bool CurrencyCategoryPrivate::readConversionTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    // Rates read before the error stay applied; the failed read makes the
    // next conversion try the file again.
    if (!readRates(&file, matchMap, RateUse::Apply)) {
        qCCritical(logCategory()) << parseFailure;
        return false;
    }
    return true;
}

bool CurrencyCategoryPrivate::holdsRates(const QByteArray &document) const
{
    QBuffer buffer;
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<int> rates = readRates(&buffer, matchMap, RateUse::Count);
    if (!rates || *rates == 0) {
        qCCritical(logCategory()) << parseFailure;
        return false;
    }
    return true;
}

} // namespace Orvane
