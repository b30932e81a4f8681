// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "currencycategory.h"

#include <orvane/updatejob.h>

#include "core/logging.h"
#include "core/unit_p.h"
#include "core/value_p.h"
#include "dollarpeg.h"
#include "downloadmodule.h"
#include "ratecache.h"
#include "ratesmessages.h"
#include "ratesnotice.h"
#include "ratetable.h"

#include <QByteArray>
#include <QObject>

#include <cmath>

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

bool CurrencyCategoryPrivate::hasFloatingRate(const Unit &unit)
{
    const UnitPrivate *record = UnitPrivate::get(unit);
    return record && record->categoryId == CurrencyCategory && std::isnan(record->source.factor);
}

bool CurrencyCategoryPrivate::followsRateTable(const Unit &unit)
{
    return hasFloatingRate(unit) || isDollarPegged(unit);
}

bool CurrencyCategoryPrivate::usesRateTable(const Unit &from, const Unit &to)
{
    return !(inDollarZone(from) && inDollarZone(to)) && (followsRateTable(from) || followsRateTable(to));
}

CurrencyCategoryPrivate::~CurrencyCategoryPrivate()
{
    QObject::disconnect(downloadHandler);
}

Value CurrencyCategoryPrivate::convert(const Value &value, const Unit &toUnit)
{
    // The dollar and its pegged currencies need no table among themselves.
    const Unit &fromUnit = ValuePrivate::get(value)->unit;
    if (inDollarZone(fromUnit) && inDollarZone(toUnit))
        return Value((value.number() / unitsPerDollar(fromUnit)) * unitsPerDollar(toUnit), toUnit);
    loadConversionTable();
    return UnitCategoryPrivate::convert(value, toUnit);
}

void CurrencyCategoryPrivate::loadConversionTable()
{
    // Release and acquire: a thread that finds the table loaded also sees the
    // rates the loading thread applied.
    if (tableLoaded.load(std::memory_order_acquire))
        return;
    const bool read = readConversionTable(cacheFilePath());
    tableLoaded.store(read, std::memory_order_release);
    if (read)
        RatesNotice::cacheRead();
}

bool CurrencyCategoryPrivate::readConversionTable(const QString &path)
{
    const std::unique_ptr<QFile> file = openCacheFile(path);
    if (!file)
        return false;

    // Rates read before an error stay applied; the failed read makes the
    // next conversion try the file again.
    QList<Unit> rated;
    const RateReading reading = readRateDocument(file.get(), matchMap, [&rated](const Unit &unit, double rate) {
        setUnitMultiplier(unit, 1.0 / rate);
        if (unit.id() == Usd)
            setDollarRate(rate);
        rated.append(unit);
        qCDebug(logCategory()) << "currency updated:" << unit.description() << rate;
    });
    if (reading.rates > 0)
        m_tableDay.store(reading.date.toJulianDay(), std::memory_order_relaxed);

    const std::lock_guard<std::mutex> lock(m_ratedMutex);
    if (!reading.wellFormed) {
        for (const Unit &unit : std::as_const(rated)) {
            if (!m_rated.contains(unit))
                m_rated.append(unit);
        }
        qCCritical(logCategory()) << rateParseFailure;
        return false;
    }
    // A table read whole is all the rates there are: a currency an earlier
    // table rated and this one does not has none, as in a new process.
    for (const Unit &unit : std::as_const(m_rated)) {
        if (!rated.contains(unit)) {
            setUnitMultiplier(unit, UnitPrivate::get(unit)->source.factor);
            if (unit.id() == Usd)
                setDollarRate(qQNaN());
        }
    }
    m_rated = rated;
    return true;
}

namespace
{

// Whether the module called in this thread said why it started no download.
thread_local bool declined = false;

} // namespace

UpdateJob *CurrencyCategoryPrivate::syncConversionTable(std::chrono::seconds maxAge)
{
    // A cache that is no rate document is never fresh, however recent; a
    // negative age asks for a download whatever the cache.
    if (maxAge.count() >= 0 && inspectCache(matchMap).isFresh(maxAge))
        return nullptr;
    if (qEnvironmentVariableIsSet("ORVANE_NO_DOWNLOAD")) {
        qCInfo(logCategory()) << "currency conversion table update has no network connection, abort update";
        return nullptr;
    }
    const StartDownload start = downloadEntry();
    if (!start)
        return nullptr;
    const QObject *const inFlight = pendingReply.data();
    declined = false;
    QNetworkReply *reply = start(this,
                                 {[](CurrencyCategoryPrivate *category, const QByteArray &document) {
                                      const QString refusal = category->acceptDocument(document);
                                      RatesNotice::downloadEnded(refusal.isEmpty(), refusal);
                                      return refusal;
                                  },
                                  [](CurrencyCategoryPrivate *, const DownloadFailure &failure) {
                                      const QString text = failureText(failure);
                                      RatesNotice::downloadEnded(false, text);
                                      return text;
                                  },
                                  [](CurrencyCategoryPrivate *) { declined = true; },
                                  "currency conversion table", "ORVANE_RATES_URL",
                                  "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml",
                                  maxRateDocumentSize, &pendingReply, &downloadHandler});
    // Nothing started and nothing said why: an update, not a fresh cache.
    if (!reply && !declined)
        qCWarning(logCategory()) << "currency conversion table update failed: the download module started no download";
    if (!reply)
        return nullptr;
    if (pendingReply.data() != inFlight)
        RatesNotice::downloadStarted();
    return new UpdateJob(reply);
}

QString CurrencyCategoryPrivate::acceptDocument(const QByteArray &document)
{
    // A portal's login page, an empty body or a document cut short must not
    // replace the rates in use.
    const RateReading downloaded = readRateDocument(document, matchMap);
    if (!downloaded.isRateDocument()) {
        qCCritical(logCategory()) << rateParseFailure;
        return ratesMessage(RatesMessage::NoRateDocument).render();
    }
    // Nor a stale mirror's or a replayed response's older rates. A cached day
    // in the future, of a forged document or a clock that was ahead, must not
    // shut out every genuine one after it.
    const RateReading cached = inspectCache(matchMap).reading;
    if (downloaded.date.isValid() && cached.date.isValid() && downloaded.date < cached.date
        && cached.date <= QDate::currentDate()) {
        const QString downloadedDay = downloaded.date.toString(Qt::ISODate);
        const QString cachedDay = cached.date.toString(Qt::ISODate);
        qCWarning(logCategory()).noquote()
            << QStringLiteral("currency conversion table of %1 is older than the cached one of %2, kept the cache")
                   .arg(downloadedDay, cachedDay);
        return ratesMessage(RatesMessage::OlderDocument).substitute(downloadedDay).substitute(cachedDay).render();
    }
    // Nor a mirror's table that lost most currencies.
    if (cached.isRateDocument() && 2 * qint64(downloaded.rates) < cached.rates) {
        qCWarning(logCategory()).noquote()
            << QStringLiteral("currency conversion table with rates of %1 currencies has fewer than half the %2 of "
                              "the cached one, kept the cache")
                   .arg(downloaded.rates)
                   .arg(cached.rates);
        return ratesMessage(RatesMessage::FewerCurrencies)
            .substitute(downloaded.rates)
            .substitute(cached.rates)
            .render();
    }

    if (!replaceCacheFile(document))
        return ratesMessage(RatesMessage::CacheNotReplaced).substitute(cacheFilePath()).render();
    qCInfo(logCategory()) << "currency conversion table data obtained via network";
    tableLoaded.store(readConversionTable(cacheFilePath()), std::memory_order_release);
    return QString();
}

bool CurrencyCategoryPrivate::hasOnlineConversionTable() const
{
    return true;
}

} // namespace Orvane
