// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_DOWNLOADMODULE_H
#define ORVANE_DOWNLOADMODULE_H

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QNetworkReply;

namespace Orvane
{

class CurrencyCategoryPrivate;

// The download code is a module of its own, which links the network library:
// it is loaded on the first update that needs a request, so that a process
// that never downloads maps none of it. It links nothing of the library, so
// that the build records its identity in the library (downloadidentity.h).

// Why a download failed, as the module tells the library, which words it in
// the user's language: the module links no translation.
struct DownloadFailure {
    enum Abandoned { NotAbandoned, TotalTime, Stall, HeaderTime, BodySize, HeaderSize };
    Abandoned abandoned = NotAbandoned;
    qint64 bound = 0;     // the bound it was given up at: milliseconds, or bytes for BodySize and HeaderSize
    QString networkError; // the network's own text, which Qt translates, when not abandoned
    int replyError = 0;   // the reply's QNetworkReply::NetworkError, when not abandoned
};

// Why no download could start.
struct DownloadRefusal {
    enum Reason { NoNetwork, AddressRefused };
    Reason reason = NoNetwork;
    QString address;    // the address refused
    int replyError = 0; // the QNetworkReply::NetworkError that no network amounts to
};

// What became of an update, as its jobs and CurrencyRates tell it.
struct UpdateOutcome {
    int error = 0;        // a CurrencyRates::Error
    int networkError = 0; // beside CurrencyRates::NetworkError, the reply's QNetworkReply::NetworkError
    QString text;         // why, for the user; empty when the rates are in use
};

// What the module calls back into the library for.
struct DownloadHost {
    // A downloaded body: checked, then made the cache and read; why it was
    // refused, or no error.
    UpdateOutcome (*downloaded)(CurrencyCategoryPrivate *category, const QByteArray &document);
    // A download that failed, and why.
    UpdateOutcome (*failed)(CurrencyCategoryPrivate *category, const DownloadFailure &failure);
    // No download can start now, and why (also logged); called before the
    // module returns no reply. A module that returns none without it fails
    // the update.
    void (*refused)(CurrencyCategoryPrivate *category, const DownloadRefusal &refusal);
    // What is downloaded, as the log names it ("currency conversion table"):
    // from the address in the environment variable addressVariable when that
    // is set, otherwise from defaultAddress, a body of at most maxBody bytes.
    const char *subject;
    const char *addressVariable;
    const char *defaultAddress;
    qint64 maxBody;
    // The download in flight, shared by every job until it ends, and the
    // connection of its end, which its owner drops when it goes.
    QPointer<QObject> *pending;
    QMetaObject::Connection *handler;
};

// The reply's properties that hold the outcome once it has finished, its
// text in the language of that moment: what its jobs say.
inline constexpr char downloadFailureProperty[] = "orvaneFailure";
inline constexpr char downloadErrorProperty[] = "orvaneError";
inline constexpr char downloadNetworkErrorProperty[] = "orvaneNetworkError";

inline void keepOutcome(QObject *reply, const UpdateOutcome &outcome)
{
    reply->setProperty(downloadFailureProperty, outcome.text);
    reply->setProperty(downloadErrorProperty, outcome.error);
    reply->setProperty(downloadNetworkErrorProperty, outcome.networkError);
}

inline UpdateOutcome keptOutcome(const QObject *reply)
{
    return {reply->property(downloadErrorProperty).toInt(), reply->property(downloadNetworkErrorProperty).toInt(),
            reply->property(downloadFailureProperty).toString()};
}

// Starts the host's download, or joins the one in flight, and returns
// its reply, which the library watches with a job; null when none can start
// (the reason logged and told to host.refused).
using StartDownload = QNetworkReply *(*)(CurrencyCategoryPrivate *category, const DownloadHost &host);

// The download code linked into the program, or else loaded from the module
// beside the library on the first call; null when the module cannot be
// loaded or is not the one built with the library (the reason logged).
StartDownload downloadEntry();

// The file of the module, for a message that it cannot be loaded.
QString downloadModulePath();

// The internal library only: tests put an entry point of their own in place
// of the linked download code; null restores it.
void setLinkedDownloadEntry(StartDownload entry);

// What the download code defines.
QNetworkReply *startDownload(CurrencyCategoryPrivate *category, const DownloadHost &host);

// The module's entry point, as dlsym finds it.
inline constexpr char downloadEntryName[] = "orvane_start_download";

} // namespace Orvane

#endif
