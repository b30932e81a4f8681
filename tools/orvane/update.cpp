// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "update.h"

#include "toolmessages.h"

#include <orvane/converter.h>
#include <orvane/currency.h>
#include <orvane/currencyrates.h>
#include <orvane/ratehistory.h>
#include <orvane/updatejob.h>
#include <orvane/value.h>

#include <QDateTime>
#include <QEventLoop>
#include <QString>

#include <cmath>
#include <cstring>

using namespace Orvane;

namespace
{

// The library logs why a download did not happen or failed, in English for
// its log; the user reads the reason from the update's own error, in the
// language of the units. While the update runs, the log says no more.
class QuietLibrary
{
public:
    QuietLibrary()
        : m_previous(qInstallMessageHandler(handle))
    {
        s_previous = m_previous;
    }
    ~QuietLibrary() { qInstallMessageHandler(m_previous); }
    QuietLibrary(const QuietLibrary &) = delete;
    QuietLibrary &operator=(const QuietLibrary &) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Debug lines, which only a logging rule enables, still go out.
        if (type == QtDebugMsg || !context.category || std::strcmp(context.category, "tessel.orvane") != 0)
            s_previous(type, context, message);
    }

    static inline QtMessageHandler s_previous = nullptr;
    QtMessageHandler m_previous;
};

// "66 of 72 currencies have a rate": those that convert to a number now.
QString ratedCurrencies()
{
    const UnitCategory currency = Converter().category(CurrencyCategory);
    const Value euro(1.0, currency.defaultUnit());
    const QList<Unit> units = currency.units();
    int rated = 0;
    for (const Unit &unit : units)
        rated += std::isfinite(currency.convert(euro, unit).number()) ? 1 : 0;
    return toolText(ToolPluralMessage::RatedCurrencies, rated)
        .arg(QString::number(rated), QString::number(units.size()));
}

QString timeText(const QDateTime &time)
{
    return time.toLocalTime().toString(Qt::ISODate);
}

// "Rates of 2026-12-18": the day the rates are for, which lags behind the
// download over weekends and holidays.
QString ratesOf()
{
    const QDate date = Currency::conversionTableDate();
    return date.isValid() ? toolText(ToolMessage::RatesOf).arg(date.toString(Qt::ISODate))
                          : toolText(ToolMessage::RatesOfUnknownDay);
}

// Friday's rates stand until Monday afternoon, Maundy Thursday's until the
// Tuesday after Easter.
constexpr qint64 staleAfterDays = 5;

} // namespace

bool updateRates(std::chrono::seconds maxAge, QTextStream &out, QTextStream &err)
{
    const QuietLibrary quiet;
    CurrencyRates *rates = CurrencyRates::instance();
    const QDateTime before = Currency::lastConversionTableUpdate();
    UpdateJob *job = rates->update(maxAge);
    if (!job) {
        // No error of its own: the cache is recent enough.
        if (rates->error() == CurrencyRates::NoError) {
            out << toolText(ToolMessage::RatesRecent).arg(ratesOf(), timeText(before), ratedCurrencies()) << '\n';
            return true;
        }
        err << "orvane: " << toolText(ToolMessage::NoDownload).arg(rates->errorString()) << '\n';
        return false;
    }

    QEventLoop loop;
    CurrencyRates::Error error = CurrencyRates::NoError;
    QString reason;
    QObject::connect(job, &UpdateJob::finished, &loop, [&] {
        error = job->error();
        reason = job->errorString();
        loop.quit();
    });
    loop.exec();

    if (error != CurrencyRates::NoError) {
        err << "orvane: " << toolText(ToolMessage::DownloadFailed).arg(reason) << '\n';
        return false;
    }
    const QDateTime after = Currency::lastConversionTableUpdate();
    out << toolText(ToolMessage::RatesDownloaded).arg(ratesOf(), timeText(after), ratedCurrencies()) << '\n';
    return true;
}

bool updateHistory(std::chrono::seconds maxAge, QTextStream &out, QTextStream &err)
{
    const QuietLibrary quiet;
    RateHistory *history = RateHistory::instance();
    const auto days = [history](ToolMessage which) {
        return toolText(which).arg(history->firstDay().toString(Qt::ISODate), history->lastDay().toString(Qt::ISODate));
    };
    UpdateJob *job = history->update(maxAge);
    if (!job) {
        // No reason: the stored history is recent enough.
        if (history->errorString().isEmpty()) {
            out << days(ToolMessage::HistoryRecent) << '\n';
            return true;
        }
        err << "orvane: " << toolText(ToolMessage::NoDownload).arg(history->errorString()) << '\n';
        return false;
    }

    QString failure;
    QEventLoop loop;
    QObject::connect(job, &UpdateJob::finished, &loop, [&failure, &loop, job] {
        failure = job->errorString();
        loop.quit();
    });
    loop.exec();
    if (!failure.isEmpty()) {
        err << "orvane: " << toolText(ToolMessage::DownloadFailed).arg(failure) << '\n';
        return false;
    }
    out << days(ToolMessage::HistoryDownloaded) << '\n';
    return true;
}

void reportOldRates(const Query &query, QTextStream &err)
{
    // A day the bank published nothing on takes the rates of the working day before.
    if (query.ratesDate().isValid() && query.ratesDate() != query.date())
        err << "orvane: " << toolText(ToolMessage::RatesOfDay).arg(query.ratesDate().toString(Qt::ISODate)) << '\n';
    // The euro and the fixed rates of the former euro currencies never age.
    if (!query.usesRateTable())
        return;
    const QDate date = Currency::conversionTableDate();
    const qint64 age = date.isValid() ? date.daysTo(QDate::currentDate()) : 0;
    // Dated ahead of the clock: a forged table, or a clock that is wrong.
    if (age < 0)
        err << "orvane: " << toolText(ToolMessage::FutureRates).arg(date.toString(Qt::ISODate)) << '\n';
    if (age > staleAfterDays)
        err << "orvane: "
            << toolText(ToolPluralMessage::StaleRates, age).arg(date.toString(Qt::ISODate), QString::number(age))
            << '\n';
}
