#include "currencycategory.h"

#include "core/logging.h"
#include "ratecache.h"

#include <QByteArray>
#include <QObject>

namespace Orvane
{

CurrencyCategoryPrivate::CurrencyCategoryPrivate(const QString &name, const QString &description)
    : UnitCategoryPrivate(CurrencyCategory, name, description)
{
}

UnitCategoryPrivate *CurrencyCategoryPrivate::create(CategoryId, const QString &name, const QString &description)
{
    return new CurrencyCategoryPrivate(name, description);
}

CurrencyCategoryPrivate::~CurrencyCategoryPrivate()
{
    QObject::disconnect(downloadHandler);
}

Value CurrencyCategoryPrivate::convert(const Value &value, const Unit &toUnit)
{
    loadConversionTable();
    return UnitCategoryPrivate::convert(value, toUnit);
}

void CurrencyCategoryPrivate::loadConversionTable()
{
    // Release and acquire: a thread that finds the table loaded also sees the
    // rates the loading thread applied.
    if (!tableLoaded.load(std::memory_order_acquire))
        tableLoaded.store(readConversionTable(cacheFilePath()), std::memory_order_release);
}

bool CurrencyCategoryPrivate::readConversionTable(const QString &path)
{
    const std::unique_ptr<QFile> file = openCacheFile(path);
    if (!file)
        return false;

    // Rates read before an error stay applied; the failed read makes the
    // next conversion try the file again.
    const RateReading reading = readRateDocument(file.get(), matchMap, [](const Unit &unit, double rate) {
        setUnitMultiplier(unit, 1.0 / rate);
        qCDebug(logCategory()) << "currency updated:" << unit.description() << rate;
    });
    if (reading.rates > 0)
        m_tableDay.store(reading.date.toJulianDay(), std::memory_order_relaxed);
    if (!reading.wellFormed) {
        qCCritical(logCategory()) << rateParseFailure;
        return false;
    }
    return true;
}

bool CurrencyCategoryPrivate::hasOnlineConversionTable() const
{
    return true;
}

} // namespace Orvane
