#include <orvane/currencyrates.h>

#include <orvane/converter.h>
#include <orvane/currency.h>
#include <orvane/unitcategory.h>

#include "cachewatch.h"
#include "currencycategory.h"
#include "ratecache.h"
#include "ratesnotice.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace Orvane
{

namespace
{

std::atomic<CurrencyRates *> madeInstance{nullptr};

CurrencyCategoryPrivate *currencyCategory()
{
    return static_cast<CurrencyCategoryPrivate *>(UnitCategoryPrivate::get(Converter().category(CurrencyCategory)));
}

// Runs what in the thread of rates: at once when that is this one, so that a
// job's end finds the state already changed; otherwise from its event loop.
template<typename Function>
void deliver(Function what)
{
    CurrencyRates *rates = madeInstance.load(std::memory_order_acquire);
    if (!rates)
        return;
    if (QThread::currentThread() == rates->thread())
        what(rates);
    else
        QMetaObject::invokeMethod(
            rates, [rates, what] { what(rates); }, Qt::QueuedConnection);
}

} // namespace

class CurrencyRatesPrivate
{
public:
    explicit CurrencyRatesPrivate(CurrencyRates *rates)
        : q(rates)
    {
    }

    static CurrencyRatesPrivate *get(CurrencyRates *rates) { return rates->d.get(); }

    void setUpdating(bool updating)
    {
        if (m_updating == updating)
            return;
        m_updating = updating;
        Q_EMIT q->updatingChanged();
    }

    void downloadEnded(bool replaced, const QString &failure)
    {
        // The state is whole before the first signal.
        if (replaced)
            m_watch->takeInUse();
        const bool errorChanged = m_errorString != failure;
        m_errorString = failure;
        const bool updatingChanged = m_updating;
        m_updating = false;
        if (errorChanged)
            Q_EMIT q->errorStringChanged();
        if (updatingChanged)
            Q_EMIT q->updatingChanged();
        if (replaced)
            Q_EMIT q->ratesChanged();
    }

    void cacheRead()
    {
        m_watch->takeInUse();
        Q_EMIT q->ratesChanged();
    }

    CurrencyRates *const q;
    CacheWatch *m_watch = nullptr;
    bool m_updating = false;
    QString m_errorString;
};

CurrencyRates::CurrencyRates()
    : d(std::make_unique<CurrencyRatesPrivate>(this))
{
    CurrencyCategoryPrivate *category = currencyCategory();
    d->m_watch = new CacheWatch(category, this);
    connect(d->m_watch, &CacheWatch::replaced, this, &CurrencyRates::ratesChanged);
    if (category->tableLoaded.load(std::memory_order_acquire))
        d->m_watch->takeInUse();
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    // The application's thread runs the event loop that the watch needs.
    if (application->thread() != thread()) {
        moveToThread(application->thread());
        QMetaObject::invokeMethod(d->m_watch, &CacheWatch::start, Qt::QueuedConnection);
    } else {
        d->m_watch->start();
    }
}

CurrencyRates::~CurrencyRates() = default;

CurrencyRates *CurrencyRates::instance()
{
    // Never deleted: it is reachable whenever a download or another thread
    // tells it something, also at exit.
    static CurrencyRates *const rates = [] {
        auto *made = new CurrencyRates;
        madeInstance.store(made, std::memory_order_release);
        return made;
    }();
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
    return d->m_errorString;
}

UpdateJob *CurrencyRates::update(std::chrono::seconds maxAge)
{
    return Converter().category(CurrencyCategory).syncConversionTable(maxAge);
}

namespace RatesNotice
{

void downloadStarted()
{
    deliver([](CurrencyRates *rates) { CurrencyRatesPrivate::get(rates)->setUpdating(true); });
}

void downloadEnded(bool replaced, const QString &failure)
{
    deliver([replaced, failure](CurrencyRates *rates) {
        CurrencyRatesPrivate::get(rates)->downloadEnded(replaced, failure);
    });
}

void cacheRead()
{
    CurrencyRates *rates = madeInstance.load(std::memory_order_acquire);
    // Always later: the read may be part of a QML binding's evaluation, which
    // the signal would start again.
    if (rates)
        QMetaObject::invokeMethod(
            rates, [rates] { CurrencyRatesPrivate::get(rates)->cacheRead(); }, Qt::QueuedConnection);
}

} // namespace RatesNotice

} // namespace Orvane
