// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_DOWNLOAD_H
#define ORVANE_DOWNLOAD_H

#include "downloadmodule.h"

#include <QList>
#include <QNetworkInterface>
#include <QString>

#include <chrono>

class QNetworkReply;

namespace Orvane
{

class BoundedReply;

// The parent of the downloads in flight, of the thread of the last call;
// deleted at exit or when that thread ends.
QObject *downloadOwner();

// Whether a download may start now: not when no interface but loopback is
// up, which is logged.
bool downloadAllowed();

// A download of what the host names, bounded in time and size; null when its
// address is no https address, which is logged. The caller owns the reply.
BoundedReply *startRateDownload(const DownloadHost &host);

// Why a download that ended in an error failed, as the log tells it.
QString downloadFailure(const BoundedReply *reply);

// The same, for the library to word for the user.
DownloadFailure failureOf(const BoundedReply *reply);

// The flags of the network interfaces that a download decision looks at.
// Tests put a list of their own in place; null restores the system's.
using InterfaceFlagsSource = QList<QNetworkInterface::InterfaceFlags> (*)();
void setInterfaceFlagsSource(InterfaceFlagsSource source);

// How long a download may take before it is abandoned: for the response
// headers once the request is out, without any progress, and in all.
struct DownloadBounds {
    std::chrono::milliseconds headers;
    std::chrono::milliseconds stall;
    std::chrono::milliseconds total;
};

// Long enough for a slow line, short enough that nobody waits for a dead one.
constexpr DownloadBounds documentedDownloadBounds{std::chrono::seconds(5), std::chrono::seconds(30),
                                                  std::chrono::minutes(2)};

// For the downloads that start afterwards; tests set short ones.
void setDownloadBounds(const DownloadBounds &bounds);

} // namespace Orvane

#endif
