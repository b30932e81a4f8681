// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_CURRENCYRATES_H
#define ORVANE_CURRENCYRATES_H

#include <orvane/orvane_export.h>

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

namespace Orvane
{

class CurrencyRatesPrivate;
class UpdateJob;

/**
 * The currency rates in use, as one object of the process that tells when
 * they change.
 *
 * The rates in use change, and ratesChanged() is emitted, when a download of
 * this process replaces them (started by update(), by the QML singleton or by
 * UnitCategory::syncConversionTable()), when another process replaces the
 * cache file (the cache's directory is watched, and the new file is read once
 * it is complete), and when the cache is first read. A failed or refused
 * download changes nothing and emits no ratesChanged(); errorString tells why.
 *
 * The object is made by the first instance() call and owned by the library.
 * It belongs to the thread of the QCoreApplication, or to the first caller's
 * thread when there is none yet; its properties are read and its signals
 * received there. The cache is watched only when the first instance() call
 * finds the application object, and needs its event loop.
 *
 * @code
 * auto *rates = Orvane::CurrencyRates::instance();
 * QObject::connect(rates, &Orvane::CurrencyRates::ratesChanged, label, [label, rates] {
 *     label->setText(QObject::tr("Rates of %1").arg(rates->date().toString()));
 * });
 * rates->update(std::chrono::hours(24));
 * @endcode
 */
class ORVANE_EXPORT CurrencyRates : public QObject
{
    Q_OBJECT
    /**
     * The day of the rates in use, as Currency::conversionTableDate() (which
     * reads the cache if nothing has): invalid without rates. Notified by
     * ratesChanged().
     */
    Q_PROPERTY(QDate date READ date NOTIFY ratesChanged)
    /**
     * When the cache file was last written, as
     * Currency::lastConversionTableUpdate(): invalid without one. Notified by
     * ratesChanged().
     */
    Q_PROPERTY(QDateTime lastUpdate READ lastUpdate NOTIFY ratesChanged)
    /** True while a download of the rates runs in this process. Notified by updatingChanged(). */
    Q_PROPERTY(bool updating READ isUpdating NOTIFY updatingChanged)
    /**
     * Why the last update failed, was refused or could not start, in one
     * line of the language of that moment; empty while an update runs, after
     * one that replaced the rates, and before the first. Notified by
     * errorStringChanged().
     */
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    /** The code of errorString. Notified by errorStringChanged(). */
    Q_PROPERTY(Orvane::CurrencyRates::Error error READ error NOTIFY errorStringChanged)
    /**
     * With the error NetworkError, Qt's error of the request, a
     * QNetworkReply::NetworkError (NetworkSessionFailedError without a
     * network); 0 otherwise. Notified by errorStringChanged().
     */
    Q_PROPERTY(int networkError READ networkError NOTIFY errorStringChanged)

public:
    /** Why an update of the rates did not replace them. */
    enum Error {
        NoError,            ///< The update replaced the rates, or none has ended yet.
        DownloadsForbidden, ///< ORVANE_NO_DOWNLOAD is set: no download starts.
        AddressRefused,     ///< The feed address (ORVANE_RATES_URL) is no https address.
        NetworkError,       ///< The request failed, no network is up or the download code cannot load.
        TimedOut,           ///< The server sent no complete response in time, or stalled.
        TooLarge,           ///< The response headers exceed 64 KiB, or the body the largest rate document.
        NotRateDocument,    ///< The body is no rate document.
        OlderThanCache,     ///< Its rates are older than the cached ones, which stay: nothing to do.
        FewerCurrencies,    ///< It rates fewer than half the currencies of the cached one.
        CacheNotReplaced,   ///< The cache file could not be replaced.
    };
    Q_ENUM(Error)

    /** The object of the process, made by the first call. */
    static CurrencyRates *instance();

    /** See the date property. */
    QDate date() const;
    /** See the lastUpdate property. */
    QDateTime lastUpdate() const;
    /** See the updating property. */
    bool isUpdating() const;
    /** See the errorString property. */
    QString errorString() const;
    /** See the error property. */
    Error error() const;
    /** See the networkError property. */
    int networkError() const;

    /**
     * Starts a download of the rates when the cache is older than @p maxAge,
     * as UnitCategory::syncConversionTable() does on the currency category; an
     * age of 0 or less always downloads. Returns the job that signals the
     * end, or null when no download was needed or none could start: then
     * error and errorString tell why, and stay as they were for a cache
     * recent enough. A download that starts clears them. Needs an event loop
     * in the calling thread.
     */
    UpdateJob *update(std::chrono::seconds maxAge = std::chrono::hours(24));

Q_SIGNALS:
    /** The rates in use have changed: date, lastUpdate and every currency conversion. */
    void ratesChanged();
    /** updating has changed. */
    void updatingChanged();
    /** errorString has changed. */
    void errorStringChanged();

private:
    CurrencyRates();
    ~CurrencyRates() override;
    friend class CurrencyRatesPrivate;
    const std::unique_ptr<CurrencyRatesPrivate> d;
};

} // namespace Orvane

#endif
