#include "download.h"

#include <orvane/updatejob.h>

#include "core/logging.h"
#include "currencycategory.h"
#include "ratetable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace Orvane
{

namespace
{

std::unique_ptr<QNetworkAccessManager> &managerOwner()
{
    static std::unique_ptr<QNetworkAccessManager> owner;
    return owner;
}

void deleteManager()
{
    managerOwner().reset();
}

} // namespace

QNetworkAccessManager *networkAccessManager()
{
    // The owner is guarded by the static's initialisation; the manager itself
    // belongs to the thread that downloads.
    std::unique_ptr<QNetworkAccessManager> &manager = managerOwner();
    if (!manager) {
        manager = std::make_unique<QNetworkAccessManager>();
        manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        manager->setStrictTransportSecurityEnabled(true);
        manager->enableStrictTransportSecurityStore(
            true, QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                      + QStringLiteral("/velquist/hsts/"));
        // Its thread closes the open connections when it ends, which needs
        // Qt's TLS backend: deleted with the application object, before the
        // statics that hold that backend. The owner deletes it at exit only
        // when there never was an application object.
        qAddPostRoutine(deleteManager);
    }
    return manager.get();
}

namespace
{

// The daily document is under 2 KB: a body this large is no rate document.
constexpr qint64 maxDocumentSize = 1024 * 1024;
// Marks a reply aborted for its size, so that its end tells why.
constexpr char oversizedProperty[] = "orvaneOversized";

// The bank's daily feed, or a mirror named in ORVANE_RATES_URL.
QString feedAddress()
{
    if (qEnvironmentVariableIsSet("ORVANE_RATES_URL"))
        return qEnvironmentVariable("ORVANE_RATES_URL");
    return QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml");
}

QList<QNetworkInterface::InterfaceFlags> systemInterfaceFlags()
{
    QList<QNetworkInterface::InterfaceFlags> flags;
    for (const QNetworkInterface &networkInterface : QNetworkInterface::allInterfaces())
        flags.append(networkInterface.flags());
    return flags;
}

InterfaceFlagsSource interfaceFlags = systemInterfaceFlags;

bool hasNetwork()
{
    const QList<QNetworkInterface::InterfaceFlags> flags = interfaceFlags();
    return std::any_of(flags.cbegin(), flags.cend(), [](QNetworkInterface::InterfaceFlags f) {
        return f.testFlag(QNetworkInterface::IsUp) && !f.testFlag(QNetworkInterface::IsLoopBack);
    });
}

} // namespace

void setInterfaceFlagsSource(InterfaceFlagsSource source)
{
    interfaceFlags = source ? source : systemInterfaceFlags;
}

UpdateJob *CurrencyCategoryPrivate::syncConversionTable(std::chrono::seconds maxAge)
{
    const QFileInfo cache(cacheFilePath());
    if (cache.exists()
        && cache.fileTime(QFileDevice::FileModificationTime).secsTo(QDateTime::currentDateTime()) <= maxAge.count())
        return nullptr;

    if (qEnvironmentVariableIsSet("ORVANE_NO_DOWNLOAD") || !hasNetwork()) {
        qCInfo(logCategory()) << "currency conversion table update has no network connection, abort update";
        return nullptr;
    }

    if (!pendingReply) {
        // The rates decide every currency conversion: they come over an
        // authenticated connection or not at all.
        const QString address = feedAddress();
        const QUrl url(address, QUrl::TolerantMode);
        if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
            qCWarning(logCategory()) << "currency conversion table address refused, only https is accepted:"
                                     << address;
            return nullptr;
        }
        qCDebug(logCategory()) << "currency conversion table sync started";
        QNetworkReply *reply = networkAccessManager()->get(QNetworkRequest(url));
        pendingReply = reply;
        // Connected before any job, so that the rates are in use when a job
        // of this thread signals the end.
        downloadHandler = QObject::connect(
            reply, &QNetworkReply::finished, reply, [this, reply] { downloadFinished(reply); },
            Qt::DirectConnection);
        // Also when the category has gone in the meantime.
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        // The reply keeps the whole body: a body that a rate document never
        // reaches, or one that never ends, is given up before it fills the
        // memory.
        QObject::connect(reply, &QIODevice::readyRead, reply, [reply] {
            if (reply->bytesAvailable() > maxDocumentSize) {
                reply->setProperty(oversizedProperty, true);
                reply->abort();
            }
        });
    }
    return new UpdateJob(pendingReply);
}

void CurrencyCategoryPrivate::downloadFinished(QNetworkReply *reply)
{
    pendingReply = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
        const QString reason = reply->property(oversizedProperty).toBool()
            ? QStringLiteral("the response body exceeds %1 bytes").arg(maxDocumentSize)
            : reply->errorString();
        qCWarning(logCategory()) << "currency conversion table network error" << reason;
        return;
    }

    // A portal's login page, an empty body or a document cut short must not
    // replace the rates in use.
    const QByteArray document = reply->readAll();
    if (!holdsRates(document))
        return;

    const QString path = cacheFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCCritical(logCategory(), "%s", qUtf8Printable(file.errorString()));
        return;
    }
    // On a full disk the write stops short without an error, and the commit
    // would put the part in place of the cache: the rest is written again,
    // which completes the document or fails with the reason.
    qint64 written = 0;
    while (written < document.size()) {
        const qint64 count = file.write(document.constData() + written, document.size() - written);
        if (count <= 0)
            break;
        written += count;
    }
    if (written < document.size() || !file.commit()) {
        qCCritical(logCategory(), "%s", qUtf8Printable(file.errorString()));
        return;
    }
    qCInfo(logCategory()) << "currency conversion table data obtained via network";
    tableLoaded.store(readConversionTable(path), std::memory_order_release);
}

} // namespace Orvane
