// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/currencyrates.h>

#include <orvane/converter.h>
#include <orvane/currency.h>
#include <orvane/unitcategory.h>

#include "cachewatch.h"
#include "currencycategory.h"
#include "ratecache.h"
#include "ratesnotice.h"

#include <QCoreApplication>

#include <atomic>

namespace Orvane
{

namespace
{

CurrencyCategoryPrivate *currencyCategory()
{
    return static_cast<CurrencyCategoryPrivate *>(UnitCategoryPrivate::get(Converter().category(CurrencyCategory)));
}

// What the currency category tells, as signals that reach CurrencyRates in
// its thread: at once when sent from there, so that a job's end finds the
// state already changed, otherwise from its thread's event loop.
class RatesInbox : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void downloadStarted();
    // Whether it replaced the rates, and why not: the error, Qt's error and the text.
    void downloadEnded(bool, int, int, const QString &);
    // Why no download started, likewise.
    void updateRefused(int, int, const QString &);
    void cacheRead();
    void watchNeeded();
};

// Null until the first CurrencyRates::instance().
std::atomic<RatesInbox *> inbox{nullptr};

} // namespace

class CurrencyRatesPrivate
{
public:
    explicit CurrencyRatesPrivate(CurrencyRates *rates)
        : q(rates)
    {
    }

    static CurrencyRatesPrivate *get(CurrencyRates *rates) { return rates->d.get(); }

    // Whether that changes anything; the signal is the caller's to emit.
    bool setOutcome(const UpdateOutcome &outcome)
    {
        if (m_outcome.error == outcome.error && m_outcome.networkError == outcome.networkError
            && m_outcome.text == outcome.text)
            return false;
        m_outcome = outcome;
        return true;
    }

    void downloadStarted()
    {
        // A new update: the last one's failure is history.
        const bool errorChanged = setOutcome(UpdateOutcome());
        const bool updatingChanged = !m_updating;
        m_updating = true;
        if (errorChanged)
            Q_EMIT q->errorStringChanged();
        if (updatingChanged)
            Q_EMIT q->updatingChanged();
    }

    void updateRefused(const UpdateOutcome &outcome)
    {
        if (setOutcome(outcome))
            Q_EMIT q->errorStringChanged();
    }

    void downloadEnded(bool replaced, const UpdateOutcome &outcome)
    {
        // The state is whole before the first signal.
        if (replaced)
            m_watch->takeInUse();
        const bool errorChanged = setOutcome(outcome);
        const bool updatingChanged = m_updating;
        m_updating = false;
        if (errorChanged)
            Q_EMIT q->errorStringChanged();
        if (updatingChanged)
            Q_EMIT q->updatingChanged();
        if (replaced)
            Q_EMIT q->ratesChanged();
    }

    void cacheRead() const
    {
        m_watch->takeInUse();
        Q_EMIT q->ratesChanged();
    }

    CurrencyRates *const q;
    CacheWatch *m_watch = nullptr;
    bool m_updating = false;
    UpdateOutcome m_outcome;
};

CurrencyRates::CurrencyRates()
    : d(std::make_unique<CurrencyRatesPrivate>(this))
{
    CurrencyCategoryPrivate *category = currencyCategory();
    d->m_watch = new CacheWatch(category, this);
    connect(d->m_watch, &CacheWatch::replaced, this, &CurrencyRates::ratesChanged);
    if (category->tableLoaded.load(std::memory_order_acquire))
        d->m_watch->takeInUse();

    auto *notices = new RatesInbox(this);
    connect(notices, &RatesInbox::downloadStarted, this, [this] { d->downloadStarted(); });
    connect(notices, &RatesInbox::downloadEnded, this,
            [this](bool replaced, int error, int networkError, const QString &text) {
                d->downloadEnded(replaced, {error, networkError, text});
            });
    connect(notices, &RatesInbox::updateRefused, this, [this](int error, int networkError, const QString &text) {
        d->updateRefused({error, networkError, text});
    });
    // Always later: the read may be part of a QML binding's evaluation, which
    // the signal would start again.
    connect(notices, &RatesInbox::cacheRead, this, [this] { d->cacheRead(); }, Qt::QueuedConnection);
    connect(notices, &RatesInbox::watchNeeded, d->m_watch, &CacheWatch::start, Qt::QueuedConnection);
    inbox.store(notices, std::memory_order_release);

    const QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    // The application's thread runs the event loop that the watch needs.
    if (application->thread() != thread()) {
        moveToThread(application->thread());
        Q_EMIT notices->watchNeeded();
    } else {
        d->m_watch->start();
    }
}

CurrencyRates::~CurrencyRates() = default;

CurrencyRates *CurrencyRates::instance()
{
    // Never deleted: a download or another thread may tell it something
    // until the process ends.
    static CurrencyRates *const rates = new CurrencyRates;
    return rates;
}

QDate CurrencyRates::date() const
{
    return Currency::conversionTableDate();
}

QDateTime CurrencyRates::lastUpdate() const
{
    return Currency::lastConversionTableUpdate();
}

bool CurrencyRates::isUpdating() const
{
    return d->m_updating;
}

QString CurrencyRates::errorString() const
{
    return d->m_outcome.text;
}

CurrencyRates::Error CurrencyRates::error() const
{
    return Error(d->m_outcome.error);
}

int CurrencyRates::networkError() const
{
    return d->m_outcome.networkError;
}

UpdateJob *CurrencyRates::update(std::chrono::seconds maxAge)
{
    return Converter().category(CurrencyCategory).syncConversionTable(maxAge);
}

namespace RatesNotice
{

void downloadStarted()
{
    if (RatesInbox *notices = inbox.load(std::memory_order_acquire))
        Q_EMIT notices->downloadStarted();
}

void downloadEnded(bool replaced, const UpdateOutcome &outcome)
{
    if (RatesInbox *notices = inbox.load(std::memory_order_acquire))
        Q_EMIT notices->downloadEnded(replaced, outcome.error, outcome.networkError, outcome.text);
}

void updateRefused(const UpdateOutcome &outcome)
{
    if (RatesInbox *notices = inbox.load(std::memory_order_acquire))
        Q_EMIT notices->updateRefused(outcome.error, outcome.networkError, outcome.text);
}

void cacheRead()
{
    if (RatesInbox *notices = inbox.load(std::memory_order_acquire))
        Q_EMIT notices->cacheRead();
}

} // namespace RatesNotice

} // namespace Orvane

#include "currencyrates.moc"
