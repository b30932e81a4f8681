// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/ratehistory.h>

#include <orvane/converter.h>
#include <orvane/currencyrates.h>

#include <orvane/updatejob.h>

#include "core/logging.h"
#include "core/unit_p.h"
#include "currencycategory.h"
#include "dollarpeg.h"
#include "downloadmodule.h"
#include "eurodays.h"
#include "historymessages.h"
#include "historytable.h"
#include "ratecache.h"
#include "ratehistoryfile.h"
#include "ratesmessages.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPointer>
#include <QtNumeric>

#include <memory>
#include <mutex>

namespace Orvane
{

namespace
{

// What a download tells, as signals that reach RateHistory in its thread: at
// once when sent from there, otherwise from its thread's event loop.
class HistoryInbox : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void started();
    // Whether it replaced the history, and why not.
    void ended(bool, const QString &);
};

} // namespace

class RateHistoryPrivate
{
public:
    explicit RateHistoryPrivate(RateHistory *history)
        : q(history)
    {
    }

    static RateHistoryPrivate *get() { return RateHistory::instance()->d.get(); }

    // Puts a downloaded history in place of the stored one and takes it in
    // use, unless it is none, ends before the stored one (unless that ends in
    // the future) or has fewer currencies; why it was refused, or empty.
    UpdateOutcome accept(const QByteArray &document);
    // The download has ended, in the thread that started it.
    void ended(bool replaced, const QString &failure) const;
    void started() const;

    // Whether the stored history is one written at most maxAge ago.
    static bool isFresh(std::chrono::seconds maxAge);

    RateHistory *const q;
    // The download in flight, and the connection of its end.
    QPointer<QObject> pending;
    QMetaObject::Connection downloadHandler;
    HistoryInbox *inbox = nullptr; // a child of q
    // Read and written in the object's thread.
    bool updating = false;
    QString errorString;

    // The table in use, read from the file on first use and again until a
    // read finds one.
    std::shared_ptr<const HistoryTable> table() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_table) {
            HistoryTable read = readHistoryFile();
            if (!read.isNull())
                m_table = std::make_shared<const HistoryTable>(std::move(read));
        }
        return m_table;
    }

    void replace(HistoryTable table)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_table = std::make_shared<const HistoryTable>(std::move(table));
    }

private:
    mutable std::mutex m_mutex;
    mutable std::shared_ptr<const HistoryTable> m_table;
};

namespace
{

bool isCurrency(const Unit &unit)
{
    return unit.isValid() && unit.category().id() == CurrencyCategory;
}

// Units per euro on the day of that index, asked for day.
double rateOn(const HistoryTable &table, int index, const Unit &unit, QDate day)
{
    if (unit.id() == Eur)
        return 1;
    const double fixed = UnitPrivate::get(unit)->source.factor;
    if (const QDate replaced = euroDay(unit.id()); replaced.isValid())
        return day >= replaced ? fixed : table.rate(index, unit.symbol());
    if (isDollarPegged(unit))
        return fixed * table.rate(index, QStringLiteral("USD"));
    return CurrencyCategoryPrivate::hasFloatingRate(unit) ? table.rate(index, unit.symbol()) : fixed;
}

} // namespace

bool RateHistoryPrivate::isFresh(std::chrono::seconds maxAge)
{
    const QFileInfo file(historyFilePath());
    const qint64 age = file.lastModified().secsTo(QDateTime::currentDateTime());
    // A time further ahead than clocks drift apart tells nothing about the age.
    return file.isFile() && age >= -maximumClockLead && age <= maxAge.count() && !readHistoryFile().isNull();
}

UpdateOutcome RateHistoryPrivate::accept(const QByteArray &document)
{
    // A portal's login page, an empty body or a document cut short must not
    // replace the history.
    const HistoryTable downloaded = HistoryTable::fromDocument(document);
    if (downloaded.isNull()) {
        qCCritical(logCategory()) << "the downloaded document is no rate history, kept the stored one";
        return {CurrencyRates::NotRateDocument, 0, historyMessage(HistoryMessage::NoHistoryDocument).render()};
    }
    // Nor a stale mirror's shorter one, or one that lost currencies. A last
    // day in the future, of a forged history or a clock that was ahead, must
    // not shut out every genuine one after it.
    const HistoryTable stored = readHistoryFile();
    if (!stored.isNull() && downloaded.lastDay() < stored.lastDay() && stored.lastDay() <= QDate::currentDate()) {
        const QString downloadedDay = downloaded.lastDay().toString(Qt::ISODate);
        const QString storedDay = stored.lastDay().toString(Qt::ISODate);
        qCWarning(logCategory()).noquote()
            << QStringLiteral(
                   "the downloaded rate history ends on %1, before the stored one of %2, kept the stored one")
                   .arg(downloadedDay, storedDay);
        return {CurrencyRates::OlderThanCache, 0,
                historyMessage(HistoryMessage::OlderHistory).substitute(downloadedDay).substitute(storedDay).render()};
    }
    if (!stored.isNull() && downloaded.currencyCount() < stored.currencyCount()) {
        qCWarning(logCategory()).noquote()
            << QStringLiteral("the downloaded rate history has %1 currencies, fewer than the %2 of the stored one, "
                              "kept the stored one")
                   .arg(downloaded.currencyCount())
                   .arg(stored.currencyCount());
        return {CurrencyRates::FewerCurrencies, 0,
                historyMessage(HistoryMessage::FewerCurrencies)
                    .substitute(downloaded.currencyCount())
                    .substitute(stored.currencyCount())
                    .render()};
    }
    if (!replaceHistoryFile(downloaded))
        return {CurrencyRates::CacheNotReplaced, 0,
                historyMessage(HistoryMessage::NotReplaced).substitute(historyFilePath()).render()};
    qCInfo(logCategory()) << "rate history obtained via network";
    HistoryTable inUse = readHistoryFile();
    replace(inUse.isNull() ? downloaded : inUse);
    return UpdateOutcome();
}

void RateHistoryPrivate::started() const
{
    Q_EMIT inbox->started();
}

void RateHistoryPrivate::ended(bool replaced, const QString &failure) const
{
    Q_EMIT inbox->ended(replaced, failure);
}

RateHistory::RateHistory()
    : d(std::make_unique<RateHistoryPrivate>(this))
{
    d->inbox = new HistoryInbox(this);
    connect(d->inbox, &HistoryInbox::started, this, [this] {
        if (!d->updating) {
            d->updating = true;
            Q_EMIT updatingChanged();
        }
    });
    connect(d->inbox, &HistoryInbox::ended, this, [this](bool replaced, const QString &failure) {
        if (d->updating) {
            d->updating = false;
            Q_EMIT updatingChanged();
        }
        if (d->errorString != failure) {
            d->errorString = failure;
            Q_EMIT errorStringChanged();
        }
        if (replaced)
            Q_EMIT changed();
    });
}

RateHistory::~RateHistory() = default;

RateHistory *RateHistory::instance()
{
    // Never deleted, as CurrencyRates.
    static RateHistory *const history = new RateHistory;
    return history;
}

Value RateHistory::convert(const Value &value, const Unit &target, QDate day, QDate *usedDay) const
{
    if (usedDay)
        *usedDay = QDate();
    if (!isCurrency(value.unit()) || !isCurrency(target))
        return Value();
    const std::shared_ptr<const HistoryTable> table = d->table();
    const int index = table ? table->dayAtOrBefore(day) : -1;
    if (index < 0)
        return Value(qQNaN(), target);
    if (usedDay)
        *usedDay = table->day(index);
    const Unit from = value.unit();
    if (inDollarZone(from) && inDollarZone(target))
        return Value((value.number() / unitsPerDollar(from)) * unitsPerDollar(target), target);
    // Divided by the rate of the currency converted from, as the euro rule does.
    return Value((value.number() / rateOn(*table, index, from, day)) * rateOn(*table, index, target, day), target);
}

double RateHistory::rate(UnitId currency, QDate day, QDate *usedDay) const
{
    if (usedDay)
        *usedDay = QDate();
    const Unit unit = Converter().unit(currency);
    const std::shared_ptr<const HistoryTable> table = d->table();
    const int index = table && isCurrency(unit) ? table->dayAtOrBefore(day) : -1;
    if (index < 0)
        return qQNaN();
    if (usedDay)
        *usedDay = table->day(index);
    return rateOn(*table, index, unit, day);
}

QDate RateHistory::firstDay() const
{
    const std::shared_ptr<const HistoryTable> table = d->table();
    return table ? table->firstDay() : QDate();
}

QDate RateHistory::lastDay() const
{
    const std::shared_ptr<const HistoryTable> table = d->table();
    return table ? table->lastDay() : QDate();
}

bool RateHistory::isUpdating() const
{
    return d->updating;
}

QString RateHistory::errorString() const
{
    return d->errorString;
}

namespace
{
// Whether the module called in this thread said why it started no download.
thread_local bool declined = false;
} // namespace

UpdateJob *RateHistory::update(std::chrono::seconds maxAge)
{
    // Never at a conversion: only when asked. An age of 0 or less always downloads.
    if (maxAge.count() > 0 && RateHistoryPrivate::isFresh(maxAge)) {
        d->ended(false, QString());
        return nullptr;
    }
    if (qEnvironmentVariableIsSet("ORVANE_NO_DOWNLOAD")) {
        qCInfo(logCategory()) << "rate history update not started: ORVANE_NO_DOWNLOAD is set, which forbids downloads";
        d->ended(false, ratesMessage(RatesMessage::DownloadsForbidden).render());
        return nullptr;
    }
    const StartDownload start = downloadEntry();
    if (!start) {
        d->ended(false, ratesMessage(RatesMessage::NoDownloadModule).substitute(downloadModulePath()).render());
        return nullptr;
    }
    auto *currency =
        static_cast<CurrencyCategoryPrivate *>(UnitCategoryPrivate::get(Converter().category(CurrencyCategory)));
    const QObject *const inFlight = d->pending.data();
    declined = false;
    QNetworkReply *reply =
        start(currency,
              {[](CurrencyCategoryPrivate *, const QByteArray &document) {
                   RateHistoryPrivate *history = RateHistoryPrivate::get();
                   const UpdateOutcome outcome = history->accept(document);
                   history->ended(outcome.error == CurrencyRates::NoError, outcome.text);
                   return outcome;
               },
               [](CurrencyCategoryPrivate *, const DownloadFailure &failure) {
                   const UpdateOutcome outcome = failureOutcome(failure);
                   RateHistoryPrivate::get()->ended(false, outcome.text);
                   return outcome;
               },
               [](CurrencyCategoryPrivate *, const DownloadRefusal &refusal) {
                   declined = true;
                   RateHistoryPrivate::get()->ended(false, refusalOutcome(refusal).text);
               },
               "rate history", "ORVANE_HISTORY_URL", "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-hist.xml",
               maxHistoryDocumentSize, &d->pending, &d->downloadHandler});
    if (!reply && !declined)
        d->ended(false, ratesMessage(RatesMessage::NoDownloadStarted).render());
    if (!reply)
        return nullptr;
    if (d->pending.data() != inFlight)
        d->started();
    return new UpdateJob(reply);
}

} // namespace Orvane

#include "ratehistory.moc"
