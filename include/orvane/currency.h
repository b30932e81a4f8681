// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_CURRENCY_H
#define ORVANE_CURRENCY_H

#include <orvane/orvane_export.h>
#include <orvane/unit.h>

#include <QDate>
#include <QDateTime>
#include <QString>

namespace Orvane
{

/**
 * Queries about the currency rates that the currency category uses. For
 * signals when they change, see CurrencyRates.
 *
 * @code
 * if (Orvane::Currency::conversionTableDate().daysTo(QDate::currentDate()) > 5)
 *     qInfo() << "rates of" << Orvane::Currency::conversionTableDate() << "downloaded"
 *             << Orvane::Currency::lastConversionTableUpdate();
 * if (!Orvane::Currency::hasRate(Orvane::Usd))
 *     Orvane::CurrencyRates::instance()->update();
 * @endcode
 */
class ORVANE_EXPORT Currency
{
public:
    Currency() = delete;

    /**
     * When the cached rate table was last written (its file's modification
     * time), also when it holds no usable rate; an invalid QDateTime when
     * there is no cached table yet, or something else than a regular file
     * stands at its path. This says when the rates were downloaded, not which
     * day's rates they are: see conversionTableDate().
     */
    static QDateTime lastConversionTableUpdate();

    /**
     * The day of the rates in use: the reference date the rate table gives
     * for them, which lags behind the download over weekends and holidays.
     * Reads the cached table first if no currency conversion has read it
     * yet. An invalid QDate when no table has been read, or the table gives
     * no date.
     */
    static QDate conversionTableDate();

    /**
     * True when the currency @p currency converts to the euro now: the euro,
     * a currency of a fixed rate to it, one that the rates in use rate, or
     * one pegged to a currency they rate. False for another currency, and for
     * an identifier of no currency. Reads the
     * cached table first if no currency conversion has read it yet.
     */
    static bool hasRate(UnitId currency);

    /**
     * Why the cached rate table could not be read, in the user's language:
     * the file and the system's reason, as in "cannot read the rate cache
     * /home/user/.local/share/app/liborvane/currency.xml: Permission
     * denied". Reads the cached table first if no currency conversion has
     * read it yet. Empty when it was read, when there is none, or when it
     * holds no rate table.
     */
    static QString conversionTableError();
};

} // namespace Orvane

#endif
