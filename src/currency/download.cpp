// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "download.h"

#include "boundedreply.h"
#include "core/logging.h"
#include "currencycategory.h"
#include "downloadmodule.h"
#include "ratetable.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace Orvane
{

namespace
{

std::unique_ptr<QObject> &ownerHolder()
{
    static std::unique_ptr<QObject> owner;
    return owner;
}

// The owner, its replies, their sockets and timers are stopped in the
// thread they belong to: Qt stops no timer from another thread.
void deleteOwner()
{
    std::unique_ptr<QObject> &owner = ownerHolder();
    if (owner && owner->thread() == QThread::currentThread())
        owner.reset();
}

} // namespace

QObject *downloadOwner()
{
    // The owner's pointer is guarded by the static's initialisation; the
    // owner itself belongs to the thread that downloads, and its replies with
    // it. An owner of another thread gives way to one of this thread.
    std::unique_ptr<QObject> &owner = ownerHolder();
    QThread *const thread = QThread::currentThread();
    if (owner && owner->thread() != thread)
        owner.release()->deleteLater();
    if (!owner) {
        owner = std::make_unique<QObject>();
        // A reply in flight closes its connection when it goes, which needs
        // Qt's TLS backend: deleted with the application object, before the
        // statics that hold that backend, or when a thread of its own ends
        // before. The owner deletes it at exit only when there never was an
        // application object.
        static const bool postRoutine = (qAddPostRoutine(deleteOwner), true);
        Q_UNUSED(postRoutine);
        if (const QCoreApplication *application = QCoreApplication::instance();
            !application || thread != application->thread())
            QObject::connect(thread, &QThread::finished, owner.get(), deleteOwner, Qt::DirectConnection);
    }
    return owner.get();
}

namespace
{

// The host's address, or a mirror named in its environment variable.
QString sourceAddress(const DownloadHost &host)
{
    if (qEnvironmentVariableIsSet(host.addressVariable))
        return qEnvironmentVariable(host.addressVariable);
    return QString::fromLatin1(host.defaultAddress);
}

QList<QNetworkInterface::InterfaceFlags> systemInterfaceFlags()
{
    QList<QNetworkInterface::InterfaceFlags> flags;
    for (const QNetworkInterface &networkInterface : QNetworkInterface::allInterfaces())
        flags.append(networkInterface.flags());
    return flags;
}

InterfaceFlagsSource interfaceFlags = systemInterfaceFlags;
DownloadBounds downloadBounds = documentedDownloadBounds;

bool hasNetwork()
{
    const QList<QNetworkInterface::InterfaceFlags> flags = interfaceFlags();
    return std::any_of(flags.cbegin(), flags.cend(), [](QNetworkInterface::InterfaceFlags f) {
        return f.testFlag(QNetworkInterface::IsUp) && !f.testFlag(QNetworkInterface::IsLoopBack);
    });
}

QString seconds(std::chrono::milliseconds duration)
{
    return QString::number(double(duration.count()) / 1000.0);
}

// A timer of the reply that abandons it for reason when it expires.
QTimer *deadline(BoundedReply *reply, std::chrono::milliseconds after, const QString &reason,
                 DownloadFailure::Abandoned why)
{
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    timer->setInterval(after);
    QObject::connect(timer, &QTimer::timeout, reply,
                     [reply, reason, why, after] { reply->abandon(reason, why, after.count()); });
    return timer;
}

// Every download ends: a server that never answers, trickles, never finishes
// the handshake or sends headers slowly without end is given up; the reply
// bounds their bytes.
void boundTime(BoundedReply *reply)
{
    const DownloadBounds bounds = downloadBounds;
    QTimer *total =
        deadline(reply, bounds.total, QStringLiteral("no complete response within %1 s").arg(seconds(bounds.total)),
                 DownloadFailure::TotalTime);
    QTimer *stall = deadline(reply, bounds.stall, QStringLiteral("no progress for %1 s").arg(seconds(bounds.stall)),
                             DownloadFailure::Stall);
    QTimer *headers =
        deadline(reply, bounds.headers,
                 QStringLiteral("no complete response headers within %1 s of the request").arg(seconds(bounds.headers)),
                 DownloadFailure::HeaderTime);
    total->start();
    stall->start();
    const auto progress = [stall] { stall->start(); };
    QObject::connect(reply, &QNetworkReply::socketStartedConnecting, stall, progress);
    QObject::connect(reply, &QNetworkReply::encrypted, stall, progress);
    QObject::connect(reply, &QNetworkReply::downloadProgress, stall, progress);
    // Again for every redirect.
    QObject::connect(reply, &QNetworkReply::requestSent, headers, [stall, headers] {
        stall->start();
        headers->start();
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, headers, [stall, headers] {
        stall->start();
        headers->stop();
    });
}

} // namespace

void setInterfaceFlagsSource(InterfaceFlagsSource source)
{
    interfaceFlags = source ? source : systemInterfaceFlags;
}

void setDownloadBounds(const DownloadBounds &bounds)
{
    downloadBounds = bounds;
}

bool downloadAllowed()
{
    // ORVANE_NO_DOWNLOAD is the library's to check, before it loads this code.
    if (!hasNetwork()) {
        qCInfo(logCategory()) << "currency conversion table update has no network connection, abort update";
        return false;
    }
    return true;
}

BoundedReply *startRateDownload(const DownloadHost &host)
{
    // The rates decide every currency conversion: they come over an
    // authenticated connection or not at all.
    const QString address = sourceAddress(host);
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        qCWarning(logCategory()) << host.subject << "address refused, only https is accepted:" << address;
        return nullptr;
    }
    qCDebug(logCategory()) << host.subject << "sync started";
    auto *reply = new BoundedReply(url, host.maxBody, downloadOwner());
    boundTime(reply);
    return reply;
}

QString downloadFailure(const BoundedReply *reply)
{
    return reply->abandoned() != DownloadFailure::NotAbandoned ? reply->abandonReason() : reply->errorString();
}

DownloadFailure failureOf(const BoundedReply *reply)
{
    DownloadFailure failure;
    if (reply->abandoned() != DownloadFailure::NotAbandoned) {
        failure.abandoned = reply->abandoned();
        failure.bound = reply->abandonBound();
    } else {
        failure.networkError = reply->errorString();
        failure.replyError = reply->error();
    }
    return failure;
}

QNetworkReply *startDownload(CurrencyCategoryPrivate *category, const DownloadHost &host)
{
    if (!downloadAllowed()) {
        host.refused(category, {DownloadRefusal::NoNetwork, QString(), QNetworkReply::NetworkSessionFailedError});
        return nullptr;
    }
    if (!*host.pending) {
        BoundedReply *reply = startRateDownload(host);
        if (!reply) {
            host.refused(category, {DownloadRefusal::AddressRefused, sourceAddress(host), QNetworkReply::NoError});
            return nullptr;
        }
        *host.pending = reply;
        // Connected before any job, so that the rates are in use when a job
        // of this thread signals the end.
        *host.handler = QObject::connect(
            reply, &QNetworkReply::finished, reply,
            [category, reply, host] {
                *host.pending = nullptr;
                UpdateOutcome outcome;
                if (reply->error() != QNetworkReply::NoError) {
                    qCWarning(logCategory()) << host.subject << "network error" << downloadFailure(reply);
                    outcome = host.failed(category, failureOf(reply));
                } else {
                    outcome = host.downloaded(category, reply->readAll());
                }
                keepOutcome(reply, outcome);
            },
            Qt::DirectConnection);
        // Also when the category has gone in the meantime.
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    }
    return qobject_cast<QNetworkReply *>(host.pending->data());
}

} // namespace Orvane
