// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_CACHEWATCH_H
#define ORVANE_CACHEWATCH_H

#include "ratecache.h"

#include <QList>
#include <QObject>

#include <sys/types.h>

class QFileSystemWatcher;
class QTimer;

namespace Orvane
{

class CurrencyCategoryPrivate;

// Follows the cache file for another process's replacement of it: the cache's
// directory (or, until it exists, the nearest directory above it), every
// directory above it and the file are watched, and a change is looked at a
// moment later, so that a file still being written is read only once it is a
// complete rate document. A directory on the path that was moved, deleted or
// reached through a link pointed elsewhere is watched afresh.
class CacheWatch : public QObject
{
    Q_OBJECT
public:
    CacheWatch(CurrencyCategoryPrivate *category, QObject *parent);
    ~CacheWatch() override;

    // Begins watching; in the object's thread, with an application object.
    void start();
    // The rates of the file the category read last are in use; the file at
    // the path is looked at soon if it is another.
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
    FileIdentity m_refused; // the file last looked at that applied nothing
    // The directories watched, as they were when they were armed.
    struct WatchedDirectory {
        QString path;
        dev_t device;
        ino_t inode;

        bool operator==(const WatchedDirectory &other) const
        {
            return path == other.path && device == other.device && inode == other.inode;
        }
    };
    QList<WatchedDirectory> m_directories;
};

} // namespace Orvane

#endif
