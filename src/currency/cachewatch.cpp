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

FileIdentity FileIdentity::of(const QString &path)
{
    FileIdentity identity;
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return identity;
    identity.valid = true;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    identity.size = status.st_size;
    identity.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return identity;
}

bool FileIdentity::operator==(const FileIdentity &other) const
{
    return valid == other.valid && device == other.device && inode == other.inode && size == other.size
        && modifiedNs == other.modifiedNs;
}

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
    running = nullptr;
}

void CacheWatch::takeInUse()
{
    m_inUse = FileIdentity::of(cacheFilePath());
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
    QString directory = QFileInfo(path).absolutePath();
    while (!QFileInfo(directory).isDir() && directory != QFileInfo(directory).absolutePath())
        directory = QFileInfo(directory).absolutePath();
    const QStringList directories{directory};
    if (m_watcher->directories() != directories) {
        if (!m_watcher->directories().isEmpty())
            m_watcher->removePaths(m_watcher->directories());
        m_watcher->addPaths(directories);
    }
}

void CacheWatch::check()
{
    arm();
    const QString path = cacheFilePath();
    const FileIdentity now = FileIdentity::of(path);
    if (!now.valid || now == m_inUse)
        return;
    // A file still being written, or anything else that is no rate document,
    // is left alone until it changes again.
    if (!inspectCache(m_category->matchMap).reading.isRateDocument())
        return;
    if (!m_category->readConversionTable(path))
        return;
    m_category->tableLoaded.store(true, std::memory_order_release);
    m_inUse = now;
    qCInfo(logCategory()) << "currency conversion table replaced by another process, read again";
    Q_EMIT replaced();
}

} // namespace Orvane
