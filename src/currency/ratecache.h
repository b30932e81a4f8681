// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_RATECACHE_H
#define ORVANE_RATECACHE_H

#include "ratetable.h"

#include <QDateTime>
#include <QFile>
#include <QString>

#include <chrono>
#include <memory>

namespace Orvane
{

// The cache file holds the last rate document downloaded, as it came. Only a
// regular file is ever read as the cache, also through a link; a link, pipe,
// device or directory at the path is never written through or waited on.

// The cache file of this application, computed anew at every use so that it
// follows the application's data location.
QString cacheFilePath();

// The file at path opened for reading when it is a regular file; null when
// there is none, it cannot be opened, or it is anything else, which is logged.
std::unique_ptr<QFile> openCacheFile(const QString &path);

// When the regular file at the cache path was last written; invalid when
// there is none.
QDateTime cacheFileModified();

// How far a cache file's time may lie ahead of the clock and still be recent.
constexpr qint64 maximumClockLead = 3600;

// The cache as a download decides about it, read without a message.
struct CacheInspection {
    QDateTime modified; // invalid when there is no regular file
    RateReading reading;

    // A rate document written no longer than maxAge ago, or at most
    // maximumClockLead seconds in the future.
    bool isFresh(std::chrono::seconds maxAge) const;
};
CacheInspection inspectCache(const QMap<QString, Unit> &currencies);

// Replaces the cache file, or another file at path in its directory, by
// document in one step: written to a temporary file in the cache directory,
// flushed to disk and renamed over the path, so that a link there is replaced
// rather than followed. False after a failure, which is logged and leaves the
// file as it was.
bool replaceCacheFile(const QByteArray &document, const QString &path = cacheFilePath());

} // namespace Orvane

#endif
