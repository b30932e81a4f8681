// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_CACHEWATCH_H
#define ORVANE_CACHEWATCH_H

#include <QObject>

#include <sys/types.h>

class QFileSystemWatcher;
class QTimer;

namespace Orvane
{

class CurrencyCategoryPrivate;

// Which file stands at a path, and whether it was written since: two
// identities differ when the file was replaced or rewritten.
struct FileIdentity {
    bool valid = false; // a regular file stands there
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedNs = 0;

    static FileIdentity of(const QString &path);
    bool operator==(const FileIdentity &other) const;
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }
};

// Follows the cache file for another process's replacement of it: the cache's
// directory (or, until it exists, the nearest directory above it) and the
// file are watched, and a change is looked at a moment later, so that a file
// still being written is read only once it is a complete rate document.
class CacheWatch : public QObject
{
    Q_OBJECT
public:
    CacheWatch(CurrencyCategoryPrivate *category, QObject *parent);
    ~CacheWatch() override;

    // Begins watching; in the object's thread, with an application object.
    void start();
    // The file now at the cache path is the one whose rates are in use.
    void takeInUse();

Q_SIGNALS:
    // The rates of another file are in use now.
    void replaced();

private:
    void arm();
    void check();
    void stop();

    CurrencyCategoryPrivate *const m_category;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_settle = nullptr;
    FileIdentity m_inUse;
};

} // namespace Orvane

#endif
