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
     * Why the last download failed or was refused; empty after one that
     * replaced the rates, and before the first. Notified by
     * errorStringChanged().
     */
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)

public:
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

    /**
     * Starts a download of the rates when the cache is older than @p maxAge,
     * as UnitCategory::syncConversionTable() does on the currency category; a
     * negative age always downloads. Returns the job that signals the end, or
     * null when no download was needed or none could start (the reason is
     * logged). Needs an event loop in the calling thread.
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
