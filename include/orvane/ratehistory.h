// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_RATEHISTORY_H
#define ORVANE_RATEHISTORY_H

#include <orvane/orvane_export.h>
#include <orvane/unit.h>
#include <orvane/value.h>

#include <QDate>
#include <QObject>

#include <memory>

namespace Orvane
{

class RateHistoryPrivate;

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
 * The history is read on first use; the object is process-wide and may be
 * used from any thread.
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

Q_SIGNALS:
    /** The stored history has been replaced: firstDay(), lastDay() and every rate. */
    void changed();

private:
    RateHistory();
    ~RateHistory() override;
    friend class RateHistoryPrivate;
    const std::unique_ptr<RateHistoryPrivate> d;
};

} // namespace Orvane

#endif
