// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_RATEHISTORY_H
#define ORVANE_RATEHISTORY_H

#include <orvane/orvane_export.h>
#include <orvane/unit.h>
#include <orvane/value.h>

#include <QDate>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

namespace Orvane
{

class RateHistoryPrivate;
class UpdateJob;

/**
 * The rates of past days: the bank's history of its reference rates, one
 * table per working day since 1999-01-04, stored in a compact form beside
 * the cache of the daily rates once it has been downloaded.
 *
 * A day the bank published nothing on (a weekend, a holiday) takes the rates
 * of the last working day before it, which @p usedDay gives. The currencies
 * the euro replaced convert at the bank's rates of the day before their euro
 * day and at their irrevocable rate from that day on; those fixed to the
 * euro at their fixed rate; those pegged to the US dollar through the
 * dollar's rate of the day.
 *
 * The history is downloaded only when asked, by update(), and read on first
 * use; the object is process-wide and its conversions may be used from any
 * thread.
 *
 * @code
 * QDate used;
 * const Orvane::Value euros = Orvane::RateHistory::instance()->convert(
 *     Orvane::Value(100, Orvane::Usd), Orvane::Converter().unit(Orvane::Eur), QDate(2020, 3, 16), &used);
 * @endcode
 */
class ORVANE_EXPORT RateHistory : public QObject
{
    Q_OBJECT
    /** True while a download of the history runs in this process. Notified by updatingChanged(). */
    Q_PROPERTY(bool updating READ isUpdating NOTIFY updatingChanged)
    /**
     * Why the last download of the history failed or was refused; empty after
     * one that replaced the history, and before the first. Notified by
     * errorStringChanged().
     */
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)

public:
    /** The object of the process, made by the first call. */
    static RateHistory *instance();

    /**
     * @p value in @p target at the rates of @p day. A null value when either
     * is no currency; not a number where there is no rate: without a stored
     * history, for a day before firstDay() or after lastDay(), or for a
     * currency the bank did not publish that day. @p usedDay, when given,
     * is set to the day whose rates were used, or to an invalid date.
     */
    Value convert(const Value &value, const Unit &target, QDate day, QDate *usedDay = nullptr) const;

    /**
     * The rate of @p currency on @p day in units per euro, 1 for the euro;
     * not a number where there is none, as for convert().
     */
    double rate(UnitId currency, QDate day, QDate *usedDay = nullptr) const;

    /** The first day of the stored history; invalid without one. */
    QDate firstDay() const;
    /** The last day of the stored history; invalid without one. */
    QDate lastDay() const;

    /** See the updating property. */
    bool isUpdating() const;
    /** See the errorString property. */
    QString errorString() const;

    /**
     * Starts a download of the bank's history when the stored one was
     * written more than @p maxAge ago, or there is none; an age of 0 or
     * less always downloads. The address is
     * https://www.ecb.europa.eu/stats/eurofxref/eurofxref-hist.xml, or the
     * https address in ORVANE_HISTORY_URL. A body over 64 MiB is abandoned;
     * a document that is no history, is cut short, ends before the stored
     * history or has fewer currencies is refused, and the stored history
     * stays. Returns the job that signals the end, or null when no download
     * was needed (errorString empty) or none could start (errorString says
     * why). Needs an event loop in the calling thread.
     */
    UpdateJob *update(std::chrono::seconds maxAge);

Q_SIGNALS:
    /** The stored history has been replaced: firstDay(), lastDay() and every rate. */
    void changed();
    /** updating has changed. */
    void updatingChanged();
    /** errorString has changed. */
    void errorStringChanged();

private:
    RateHistory();
    ~RateHistory() override;
    friend class RateHistoryPrivate;
    const std::unique_ptr<RateHistoryPrivate> d;
};

} // namespace Orvane

#endif
