#include "ratetable.h"

#include "core/logging.h"
#include "core/unit_p.h"
#include "currencycategory.h"

#include <QFile>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <cmath>

namespace Orvane
{

QString cacheFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/liborvane/currency.xml");
}

bool CurrencyCategoryPrivate::readConversionTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    // The rates sit in nested "Cube" elements; only those naming a currency
    // matter, wherever they are and whatever their namespace.
    QXmlStreamReader reader(&file);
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
        setUnitMultiplier(unit, 1.0 / rate);
        qCDebug(logCategory()) << "currency updated:" << unit.description() << rate;
    }

    // Rates read before the error stay applied; the failed read makes the
    // next conversion try the file again.
    if (reader.hasError()) {
        qCCritical(logCategory()) << "currency conversion fetch could not parse obtained XML, update aborted";
        return false;
    }
    return true;
}

} // namespace Orvane
