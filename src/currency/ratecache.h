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
#include <optional>

#include <sys/types.h>

struct stat;

namespace Orvane
{

// Which file stands at a path, and whether it was written since: two
// identities differ when the file was replaced or rewritten, also in place
// with its modification time restored.
struct FileIdentity {
    bool valid = false; // a regular file stands there
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    static FileIdentity of(const QString &path);
    static FileIdentity of(const struct stat &status);
    bool operator==(const FileIdentity &other) const;
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }
};

// The cache file holds the last rate document downloaded, as it came. Only a
// regular file is ever read as the cache, also through a link; a link, pipe,
// device or directory at the path is never written through or waited on.

// The cache file of this application, computed anew at every use so that it
// follows the application's data location.
QString cacheFilePath();

// A cache file as read: what it held, when it is a regular file of at most
// maxRateDocumentSize bytes, and the identity of the very file read, taken
// from its descriptor before the read.
struct CacheContent {
    FileIdentity identity;              // invalid when nothing regular could be opened
    std::optional<QByteArray> document; // none when unreadable, too large or not regular
    int error = 0;                      // why it could not be opened or read, an errno value
};

// Reads the file at path, following links, when it is a regular file, with
// ordinary reads that never wait and never more than one byte beyond
// maxRateDocumentSize; a file that is anything else is logged.
CacheContent readCacheFile(const QString &path);

// The file at path opened for reading when it is a regular file, following
// links and never waiting, for a reader that keeps it open; null when there
// is none, it cannot be opened, or it is anything else, which is logged.
std::unique_ptr<QFile> openRegularCacheFile(const QString &path);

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
