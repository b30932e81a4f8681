#include "update.h"

#include <orvane/converter.h>
#include <orvane/currency.h>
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

// The library tells why a download did not happen or failed only in its log:
// while the update runs, its messages are kept as the reason instead of
// being printed.
class LibraryMessages
{
public:
    LibraryMessages()
        : m_previous(qInstallMessageHandler(handle))
    {
        s_current = this;
    }
    ~LibraryMessages()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    LibraryMessages(const LibraryMessages &) = delete;
    LibraryMessages &operator=(const LibraryMessages &) = delete;

    QString reason() const { return m_lastReason.isEmpty() ? QStringLiteral("no reason was logged") : m_lastReason; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type != QtDebugMsg && context.category && std::strcmp(context.category, "tessel.orvane") == 0)
            s_current->m_lastReason = message;
        else
            s_current->m_previous(type, context, message);
    }

    static inline LibraryMessages *s_current = nullptr;
    QtMessageHandler m_previous;
    QString m_lastReason;
};

// "46 of 52 currencies have a rate": those that convert to a number now.
QString ratedCurrencies()
{
    const UnitCategory currency = Converter().category(CurrencyCategory);
    const Value euro(1.0, currency.defaultUnit());
    const QList<Unit> units = currency.units();
    int rated = 0;
    for (const Unit &unit : units)
        rated += std::isfinite(currency.convert(euro, unit).number()) ? 1 : 0;
    return QStringLiteral("%1 of %2 currencies have a rate").arg(rated).arg(units.size());
}

QString timeText(const QDateTime &time)
{
    return time.toLocalTime().toString(Qt::ISODate);
}

} // namespace

bool updateRates(std::chrono::seconds maxAge, QTextStream &out, QTextStream &err)
{
    LibraryMessages messages;
    const QDateTime before = Currency::lastConversionTableUpdate();
    UpdateJob *job = Converter().category(CurrencyCategory).syncConversionTable(maxAge);
    if (!job) {
        if (before.isValid() && before.secsTo(QDateTime::currentDateTime()) <= maxAge.count()) {
            out << "Rates are recent enough, updated " << timeText(before) << "; " << ratedCurrencies() << ".\n";
            return true;
        }
        err << "orvane: no download: " << messages.reason() << '\n';
        return false;
    }

    QEventLoop loop;
    QObject::connect(job, &UpdateJob::finished, &loop, &QEventLoop::quit);
    loop.exec();

    const QDateTime after = Currency::lastConversionTableUpdate();
    if (!after.isValid() || after == before) {
        err << "orvane: download failed: " << messages.reason() << '\n';
        return false;
    }
    out << "Rates updated " << timeText(after) << "; " << ratedCurrencies() << ".\n";
    return true;
}
