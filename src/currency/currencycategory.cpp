// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "currencycategory.h"

#include <orvane/currencyrates.h>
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

#include <cerrno>
#include <cmath>

namespace Orvane
{

CurrencyCategoryPrivate::CurrencyCategoryPrivate(const QString &name, const QString &description)
    : UnitCategoryPrivate(CurrencyCategory, name, description)
{
    convertsByFactors = false; // the cached rates are loaded first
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

bool CurrencyCategoryPrivate::lacksRate(const Unit &unit)
{
    const UnitPrivate *record = UnitPrivate::get(unit);
    return record && record->categoryId == CurrencyCategory && std::isnan(record->toDefault(1.0));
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

double CurrencyCategoryPrivate::convertNumber(double number, const Unit &fromUnit, const Unit &toUnit)
{
    // The dollar and its pegged currencies need no table among themselves.
    if (inDollarZone(fromUnit) && inDollarZone(toUnit))
        return (number / unitsPerDollar(fromUnit)) * unitsPerDollar(toUnit);
    loadConversionTable();
    return UnitCategoryPrivate::convertNumber(number, fromUnit, toUnit);
}

void CurrencyCategoryPrivate::loadConversionTable()
{
    // Release and acquire: a thread that finds the table loaded also sees the
    // rates the loading thread applied.
    if (tableLoaded.load(std::memory_order_acquire))
        return;
    const QString path = cacheFilePath();
    // A file that could not be read, or held no rate document, costs one
    // look until it changes, however many conversions ask.
    {
        const std::lock_guard<std::mutex> lock(m_ratedMutex);
        if (m_refused && FileIdentity::of(path) == *m_refused)
            return;
    }
    const bool read = readConversionTable(path);
    tableLoaded.store(read, std::memory_order_release);
    if (read)
        RatesNotice::cacheRead();
}

bool CurrencyCategoryPrivate::readConversionTable(const QString &path, TableRule rule)
{
    const CacheContent content = readCacheFile(path);
    RateReading reading;
    QList<std::pair<Unit, double>> rates;
    if (content.document) {
        reading = readRateDocument(*content.document, matchMap, [&rates](const Unit &unit, double rate) {
            rates.append({unit, rate});
        });
    }

    const std::lock_guard<std::mutex> lock(m_ratedMutex);
    // A document applies whole or not at all: one cut short, damaged or too
    // large leaves the rates in use as they were.
    if (!reading.wellFormed || (rule == TableRule::WithRates && reading.rates == 0)) {
        // The watch looks again only when the file changes, and a file that
        // is still being written is no fault.
        if (rule == TableRule::WithRates)
            return false;
        const bool unreadable = content.error != 0 && content.error != ENOENT && content.error != ENOTDIR;
        const bool noDocument = content.identity.valid && content.error == 0;
        if ((unreadable || noDocument) && (!m_refused || *m_refused != content.identity)) {
            // The application hears why through Currency::conversionTableError().
            if (unreadable)
                qCDebug(logCategory(), "cannot read the currency cache %s: %s", qUtf8Printable(path),
                        qUtf8Printable(qt_error_string(content.error)));
            else
                qCCritical(logCategory(), "the currency cache %s is no rate document and is not read",
                           qUtf8Printable(path));
        }
        m_refused = content.identity;
        m_refusedPath = path;
        m_refusedError = unreadable ? content.error : 0;
        return false;
    }
    m_refused.reset();
    m_refusedError = 0;
    m_read = content.identity;
    // A table read whole is all the rates there are: a currency an earlier
    // table rated and this one does not has none, as in a new process.
    QList<Unit> rated;
    for (const auto &[unit, rate] : std::as_const(rates)) {
        setUnitMultiplier(unit, 1.0 / rate);
        if (unit.id() == Usd)
            setDollarRate(rate);
        rated.append(unit);
        qCDebug(logCategory()) << "currency updated:" << unit.description() << rate;
    }
    for (const Unit &unit : std::as_const(m_rated)) {
        if (!rated.contains(unit)) {
            setUnitMultiplier(unit, UnitPrivate::get(unit)->source.factor);
            if (unit.id() == Usd)
                setDollarRate(qQNaN());
        }
    }
    m_rated = rated;
    m_tableDay.store(reading.date.toJulianDay(), std::memory_order_relaxed);
    return true;
}

QString CurrencyCategoryPrivate::tableError()
{
    const std::lock_guard<std::mutex> lock(m_ratedMutex);
    if (!m_refused || m_refusedError == 0)
        return QString();
    return ratesMessage(RatesMessage::CacheUnreadable)
        .substitute(m_refusedPath)
        .substitute(qt_error_string(m_refusedError))
        .render();
}

FileIdentity CurrencyCategoryPrivate::tableFile()
{
    const std::lock_guard<std::mutex> lock(m_ratedMutex);
    return m_read;
}

namespace
{

// Whether the module called in this thread said why it started no download.
thread_local bool declined = false;

} // namespace

UpdateJob *CurrencyCategoryPrivate::syncConversionTable(std::chrono::seconds maxAge)
{
    // A cache that is no rate document is never fresh, however recent; an
    // age of 0 or less asks for a download whatever the cache.
    if (maxAge.count() > 0 && inspectCache(matchMap).isFresh(maxAge))
        return nullptr;
    if (qEnvironmentVariableIsSet("ORVANE_NO_DOWNLOAD")) {
        qCInfo(logCategory()) << "currency conversion table update not started: ORVANE_NO_DOWNLOAD is set, which "
                                 "forbids downloads";
        RatesNotice::updateRefused(
            {CurrencyRates::DownloadsForbidden, 0, ratesMessage(RatesMessage::DownloadsForbidden).render()});
        return nullptr;
    }
    const StartDownload start = downloadEntry();
    if (!start) {
        RatesNotice::updateRefused(
            {CurrencyRates::NetworkError, 0,
             ratesMessage(RatesMessage::NoDownloadModule).substitute(downloadModulePath()).render()});
        return nullptr;
    }
    const QObject *const inFlight = pendingReply.data();
    declined = false;
    QNetworkReply *reply = start(this,
                                 {[](CurrencyCategoryPrivate *category, const QByteArray &document) {
                                      const UpdateOutcome outcome = category->acceptDocument(document);
                                      RatesNotice::downloadEnded(outcome.error == CurrencyRates::NoError, outcome);
                                      return outcome;
                                  },
                                  [](CurrencyCategoryPrivate *, const DownloadFailure &failure) {
                                      const UpdateOutcome outcome = failureOutcome(failure);
                                      RatesNotice::downloadEnded(false, outcome);
                                      return outcome;
                                  },
                                  [](CurrencyCategoryPrivate *, const DownloadRefusal &refusal) {
                                      declined = true;
                                      RatesNotice::updateRefused(refusalOutcome(refusal));
                                  },
                                  "currency conversion table", "ORVANE_RATES_URL",
                                  "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml", maxRateDocumentSize,
                                  &pendingReply, &downloadHandler});
    // Nothing started and nothing said why: an update, not a fresh cache.
    if (!reply && !declined) {
        qCWarning(logCategory()) << "currency conversion table update failed: the download module started no download";
        RatesNotice::updateRefused(
            {CurrencyRates::NetworkError, 0, ratesMessage(RatesMessage::NoDownloadStarted).render()});
    }
    if (!reply)
        return nullptr;
    if (pendingReply.data() != inFlight)
        RatesNotice::downloadStarted();
    return new UpdateJob(reply);
}

UpdateOutcome CurrencyCategoryPrivate::acceptDocument(const QByteArray &document)
{
    // A portal's login page, an empty body or a document cut short must not
    // replace the rates in use.
    const RateReading downloaded = readRateDocument(document, matchMap);
    if (!downloaded.isRateDocument()) {
        qCCritical(logCategory()) << rateParseFailure;
        return {CurrencyRates::NotRateDocument, 0, ratesMessage(RatesMessage::NoRateDocument).render()};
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
        return {CurrencyRates::OlderThanCache, 0,
                ratesMessage(RatesMessage::OlderDocument).substitute(downloadedDay).substitute(cachedDay).render()};
    }
    // Nor a mirror's table that lost most currencies.
    if (cached.isRateDocument() && 2 * qint64(downloaded.rates) < cached.rates) {
        qCWarning(logCategory()).noquote()
            << QStringLiteral("currency conversion table with rates of %1 currencies has fewer than half the %2 of "
                              "the cached one, kept the cache")
                   .arg(downloaded.rates)
                   .arg(cached.rates);
        return {
            CurrencyRates::FewerCurrencies, 0,
            ratesMessage(RatesMessage::FewerCurrencies).substitute(downloaded.rates).substitute(cached.rates).render()};
    }

    if (!replaceCacheFile(document))
        return {CurrencyRates::CacheNotReplaced, 0,
                ratesMessage(RatesMessage::CacheNotReplaced).substitute(cacheFilePath()).render()};
    qCInfo(logCategory()) << "currency conversion table data obtained via network";
    tableLoaded.store(readConversionTable(cacheFilePath()), std::memory_order_release);
    return UpdateOutcome();
}

bool CurrencyCategoryPrivate::hasOnlineConversionTable() const
{
    return true;
}

} // namespace Orvane
