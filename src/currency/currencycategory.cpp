#include "currencycategory.h"

#include "ratetable.h"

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
    // Release and acquire: a thread that finds the table loaded also sees the
    // rates the loading thread applied.
    if (!tableLoaded.load(std::memory_order_acquire))
        tableLoaded.store(readConversionTable(cacheFilePath()), std::memory_order_release);
    return UnitCategoryPrivate::convert(value, toUnit);
}

bool CurrencyCategoryPrivate::hasOnlineConversionTable() const
{
    return true;
}

} // namespace Orvane
