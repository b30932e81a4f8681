// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "ratecache.h"

#include "descriptor.h"

#include "core/logging.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane
{

QString cacheFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/liborvane/currency.xml");
}

namespace
{

QDateTime modificationTime(const struct stat &status)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000);
}

qint64 nanoseconds(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// Opens path for reading when it is a regular file, following links, and
// fills status; -1 otherwise, with special set when something else than a
// regular file stands there, or errno when nothing could be opened.
int openRegularFile(const QString &path, struct stat *status, bool *special)
{
    *special = false;
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: opening a device can do things of its own.
    if (::stat(name.constData(), status) != 0)
        return -1;
    if (!S_ISREG(status->st_mode)) {
        *special = true;
        return -1;
    }
    // Without waiting, in case a pipe was put there in the meantime; what was
    // opened is checked again.
    Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0 || ::fstat(file.get(), status) != 0)
        return -1;
    if (!S_ISREG(status->st_mode)) {
        *special = true;
        return -1;
    }
    return file.release();
}

// Up to limit bytes of fd and one more, so that a longer file shows as such.
std::optional<QByteArray> readAtMost(int fd, qint64 expected, qint64 limit, int *error)
{
    QByteArray data;
    data.resize(qsizetype(std::min(expected, limit) + 1));
    qsizetype total = 0;
    for (;;) {
        if (total == data.size()) {
            if (total > limit)
                break;
            data.resize(qsizetype(limit + 1));
        }
        const ssize_t count = ::read(fd, data.data() + total, size_t(data.size() - total));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            *error = errno;
            return std::nullopt;
        }
        if (count == 0)
            break;
        total += count;
    }
    data.truncate(total);
    return data;
}

} // namespace

FileIdentity FileIdentity::of(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return FileIdentity();
    return of(status);
}

FileIdentity FileIdentity::of(const struct stat &status)
{
    FileIdentity identity;
    identity.valid = S_ISREG(status.st_mode);
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    identity.size = status.st_size;
    identity.modifiedNs = nanoseconds(status.st_mtim);
    identity.changedNs = nanoseconds(status.st_ctim);
    return identity;
}

bool FileIdentity::operator==(const FileIdentity &other) const
{
    return valid == other.valid && device == other.device && inode == other.inode && size == other.size
        && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

CacheContent readCacheFile(const QString &path)
{
    CacheContent content;
    struct stat status;
    bool special = false;
    const Descriptor file(openRegularFile(path, &status, &special));
    if (special) {
        content.identity = FileIdentity::of(status);
        qCCritical(logCategory(), "the currency cache %s is not a regular file and is not read", qUtf8Printable(path));
        return content;
    }
    if (file.get() < 0) {
        content.error = errno;
        // What stands there, unreadable, is read again only once it changed.
        content.identity = FileIdentity::of(path);
        return content;
    }
    content.identity = FileIdentity::of(status);
    std::optional<QByteArray> data = readAtMost(file.get(), status.st_size, maxRateDocumentSize, &content.error);
    // No download is larger: such a file is no rate document, whatever it holds.
    if (data && data->size() <= maxRateDocumentSize)
        content.document = std::move(data);
    return content;
}

std::unique_ptr<QFile> openRegularCacheFile(const QString &path)
{
    struct stat status;
    bool special = false;
    Descriptor fd(openRegularFile(path, &status, &special));
    if (special)
        qCCritical(logCategory(), "the currency cache %s is not a regular file and is not read", qUtf8Printable(path));
    auto file = std::make_unique<QFile>();
    if (fd.get() < 0 || !file->open(fd.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return nullptr;
    fd.release();
    return file;
}

QDateTime cacheFileModified()
{
    struct stat status;
    if (::stat(QFile::encodeName(cacheFilePath()).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return QDateTime();
    return modificationTime(status);
}

bool CacheInspection::isFresh(std::chrono::seconds maxAge) const
{
    // A time further ahead than clocks drift apart, from a clock set back or
    // a touched file, tells nothing about the age.
    const qint64 age = modified.secsTo(QDateTime::currentDateTime());
    return reading.isRateDocument() && age >= -maximumClockLead && age <= maxAge.count();
}

CacheInspection inspectCache(const QMap<QString, Unit> &currencies)
{
    CacheInspection inspection;
    struct stat status;
    bool special = false;
    const Descriptor file(openRegularFile(cacheFilePath(), &status, &special));
    if (file.get() < 0)
        return inspection;
    inspection.modified = modificationTime(status);
    int error = 0;
    const std::optional<QByteArray> data = readAtMost(file.get(), status.st_size, maxRateDocumentSize, &error);
    // No download is larger: such a file is no rate document, whatever it holds.
    if (data && data->size() <= maxRateDocumentSize)
        inspection.reading = readRateDocument(*data, currencies);
    return inspection;
}

namespace
{

bool fail(const QString &path, int error)
{
    qCCritical(logCategory(), "cannot replace the currency cache %s: %s", qUtf8Printable(path),
               qUtf8Printable(qt_error_string(error)));
    return false;
}

QByteArray temporaryName()
{
    static const char characters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = "currency.xml.XXXXXX";
    for (qsizetype i = name.size() - 6; i < name.size(); ++i)
        name[i] = characters[QRandomGenerator::global()->bounded(int(sizeof characters - 1))];
    return name;
}

// A file without a name in directory where the file system offers them, so
// that a process killed while writing leaves nothing behind; otherwise one of
// a new name, set in name. Neither can be a link: the one has no name, the
// other is created where nothing stood.
int createTemporary(int directory, QByteArray *name)
{
    const int fd = ::openat(directory, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR))
        return fd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = temporaryName();
        const int named =
            ::openat(directory, candidate.constData(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0666);
        if (named >= 0)
            *name = candidate;
        if (named >= 0 || errno != EEXIST)
            return named;
    }
    return -1;
}

// Gives the finished file without a name one, set in name.
bool nameTemporary(int fd, int directory, QByteArray *name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = temporaryName();
        if (::linkat(AT_FDCWD, self.constData(), directory, candidate.constData(), AT_SYMLINK_FOLLOW) == 0) {
            *name = candidate;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// On a full disk a write may stop short without an error: the rest is written
// again, which completes the document or fails with the reason.
bool writeAll(int fd, const QByteArray &data)
{
    const char *next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t count = ::write(fd, next, size_t(left));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        next += count;
        left -= count;
    }
    return true;
}

} // namespace

bool replaceCacheFile(const QByteArray &document, const QString &path)
{
    const QFileInfo info(path);
    QDir().mkpath(info.absolutePath());
    const Descriptor directory(::open(QFile::encodeName(info.absolutePath()).constData(),
                                      O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0)
        return fail(path, errno);
    QByteArray temporary;
    const Descriptor file(createTemporary(directory.get(), &temporary));
    if (file.get() < 0)
        return fail(path, errno);
    // The rename replaces whatever stands at the path, a link included, and
    // never writes into it.
    const bool replaced = writeAll(file.get(), document) && ::fsync(file.get()) == 0
        && (!temporary.isEmpty() || nameTemporary(file.get(), directory.get(), &temporary))
        && ::renameat(directory.get(), temporary.constData(), directory.get(),
                      QFile::encodeName(info.fileName()).constData())
            == 0;
    if (!replaced) {
        const int error = errno;
        if (!temporary.isEmpty())
            ::unlinkat(directory.get(), temporary.constData(), 0);
        return fail(path, error);
    }
    return true;
}

} // namespace Orvane
