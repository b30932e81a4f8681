// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/currency.h>

#include <orvane/converter.h>
#include <orvane/unit.h>

#include "core/logging.h"
#include "currencycategory.h"
#include "ratecache.h"

namespace Orvane
{

QDateTime Currency::lastConversionTableUpdate()
{
    const QDateTime modified = cacheFileModified();
    if (!modified.isValid())
        qCDebug(logCategory()) << "No cache file available:" << cacheFilePath();
    return modified;
}

namespace
{

// The category is returned even if no table could be loaded. Repeated calls are cheap:
// loadConversionTable returns early once a table is loaded.
CurrencyCategoryPrivate *loadedCategory()
{
    auto *currency = static_cast<CurrencyCategoryPrivate *>(
        UnitCategoryPrivate::get(Converter().category(CurrencyCategory)));
    currency->loadConversionTable();
    return currency;
}

} // namespace

QDate Currency::conversionTableDate()
{
    return loadedCategory()->conversionTableDate();
}

bool Currency::hasRate(UnitId currency)
{
    // Loaded first, since a floating currency has no rate until a table is applied.
    loadedCategory();
    const Unit unit = Converter().unit(currency);
    // The category is tested as well because lacksRate is false for an unknown unit or one of
    // another category, which would otherwise count as rated.
    return unit.categoryId() == CurrencyCategory && !CurrencyCategoryPrivate::lacksRate(unit);
}

QString Currency::conversionTableError()
{
    return loadedCategory()->tableError();
}

} // namespace Orvane
