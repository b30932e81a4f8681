// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "cachewatch.h"

#include "core/logging.h"
#include "currencycategory.h"
#include "ratecache.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <algorithm>

#include <sys/stat.h>

namespace Orvane
{

namespace
{

// Long enough for a writer to finish a document of a few kilobytes, short
// enough that the new rates are in use at once for a user.
constexpr std::chrono::milliseconds settleTime{250};

// The one watch that runs, for the application's end.
CacheWatch *running = nullptr;

} // namespace

CacheWatch::CacheWatch(CurrencyCategoryPrivate *category, QObject *parent)
    : QObject(parent)
    , m_category(category)
{
}

CacheWatch::~CacheWatch() = default;

void CacheWatch::start()
{
    if (m_watcher || !QCoreApplication::instance())
        return;
    m_watcher = new QFileSystemWatcher(this);
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(settleTime);
    // Not restarted by every change: a directory that keeps changing still
    // has its cache looked at.
    const auto changed = [this] {
        if (!m_settle->isActive())
            m_settle->start();
    };
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(m_settle, &QTimer::timeout, this, &CacheWatch::check);
    arm();
    // Replaced between the first read and this start, which no watch saw.
    if (m_inUse.valid && FileIdentity::of(cacheFilePath()) != m_inUse)
        m_settle->start();
    // Their notifiers belong to the application's event loop, which ends
    // before the process does.
    running = this;
    qAddPostRoutine([] {
        if (running)
            running->stop();
    });
}

void CacheWatch::stop()
{
    delete m_watcher;
    m_watcher = nullptr;
    delete m_settle;
    m_settle = nullptr;
    m_directories.clear();
    running = nullptr;
}

void CacheWatch::takeInUse()
{
    m_inUse = m_category->tableFile();
    // Another process may have replaced the file since it was read, before
    // the watch saw it.
    if (m_settle && !m_settle->isActive() && FileIdentity::of(cacheFilePath()) != m_inUse)
        m_settle->start();
}

void CacheWatch::arm()
{
    const QString path = cacheFilePath();
    // The file is watched for writes in place; after a replacement the path
    // names another file, so it is watched afresh each time.
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (QFileInfo(path).isFile())
        m_watcher->addPath(path);

    // The cache's directory, or the nearest one above it that exists, and
    // each one above that: a move, a deletion or a link pointed elsewhere at
    // any level changes one of them. The watch of a directory follows the
    // directory, not its path, so one that is no longer at its path is
    // watched again there.
    QList<WatchedDirectory> directories;
    for (QString directory = QFileInfo(path).absolutePath();;) {
        struct stat status;
        if (::stat(QFile::encodeName(directory).constData(), &status) == 0 && S_ISDIR(status.st_mode))
            directories.append({directory, status.st_dev, status.st_ino});
        const QString above = QFileInfo(directory).absolutePath();
        if (above == directory)
            break;
        directory = above;
    }
    QStringList paths;
    for (const WatchedDirectory &directory : std::as_const(directories))
        paths.append(directory.path);
    QStringList watched = m_watcher->directories();
    std::sort(watched.begin(), watched.end());
    QStringList wanted = paths;
    std::sort(wanted.begin(), wanted.end());
    if (directories == m_directories && watched == wanted)
        return;
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    m_watcher->addPaths(paths);
    m_directories = directories;
}

void CacheWatch::check()
{
    arm();
    const QString path = cacheFilePath();
    const FileIdentity now = FileIdentity::of(path);
    if (!now.valid || now == m_inUse || now == m_refused)
        return;
    // A file still being written, or anything else that is no rate document,
    // applies nothing and is read again only once it changes.
    if (!m_category->readConversionTable(path, CurrencyCategoryPrivate::TableRule::WithRates)) {
        m_refused = now;
        return;
    }
    m_category->tableLoaded.store(true, std::memory_order_release);
    m_inUse = m_category->tableFile();
    qCInfo(logCategory()) << "currency conversion table replaced by another process, read again";
    Q_EMIT replaced();
}

} // namespace Orvane
