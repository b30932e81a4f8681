// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "historyfile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// A phrase is at most 1024 characters: four bytes each, and a little for the line end.
constexpr qsizetype maximumEntryBytes = 4 * 1024 + 2;
// That is 1000 times 4098, or 4098000 bytes, the most load() reads into memory.
constexpr qsizetype maximumFileBytes = HistoryFile::maximumEntries * maximumEntryBytes;

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        // write() may take only part of the bytes, so the loop goes on from where it stopped. A
        // signal that interrupts it is no failure, while a result of 0 is, or the loop might never
        // end.
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// The directories up to the file, made for the user alone where missing.
bool makeDirectory(const QString &directory)
{
    return QDir().mkpath(directory)
        && QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

QString HistoryFile::defaultPath()
{
    // A relative path is passed over, since it would name another file in each working directory.
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!state.isEmpty() && QDir::isAbsolutePath(state))
        return state + QLatin1String("/orvane/history");
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty() && QDir::isAbsolutePath(home))
        return home + QLatin1String("/.local/state/orvane/history");
    // With an empty path, load() returns nothing and save() returns false, so no history is kept.
    return QString();
}

HistoryFile::HistoryFile(QString path)
    : m_path(std::move(path))
{
}

QStringList HistoryFile::load() const
{
    if (m_path.isEmpty())
        return {};
    // O_NOFOLLOW makes the open fail on a link, and O_NONBLOCK keeps it from waiting for a writer
    // on a FIFO.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray bytes;
    struct stat status;
    // The type is checked on the open descriptor, so it is that of the very file read below, even
    // if the path is replaced meanwhile.
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        // Only the end of a file grown beyond its bound: the latest phrases.
        const off_t start = status.st_size > maximumFileBytes ? status.st_size - maximumFileBytes : 0;
        // A file of 5000000 bytes is read from offset 902000, a smaller one from 0.
        bytes.resize(qsizetype(qMin<off_t>(status.st_size, maximumFileBytes)));
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::pread(fd, bytes.data() + got, size_t(bytes.size() - got), start + got);
            if (n < 0 && errno == EINTR)
                continue;
            // The file may have shrunk since fstat(); what was read until then is kept.
            if (n <= 0)
                break;
            got += n;
        }
        bytes.truncate(got);
        // Reading from the middle most likely starts inside a phrase, so everything up to the
        // first line end is dropped, or all of it if there is none.
        if (start > 0) {
            const qsizetype firstLineEnd = bytes.indexOf('\n');
            bytes.remove(0, firstLineEnd < 0 ? bytes.size() : firstLineEnd + 1);
        }
    }
    ::close(fd);
    QStringList entries;
    for (const QByteArray &line : bytes.split('\n')) {
        if (!line.trimmed().isEmpty() && line.size() <= maximumEntryBytes)
            entries.append(QString::fromUtf8(line));
    }
    return entries.mid(qMax(qsizetype(0), entries.size() - maximumEntries));
}

bool HistoryFile::save(const QStringList &entries) const
{
    if (m_path.isEmpty())
        return false;
    const QString directory = QFileInfo(m_path).absolutePath();
    if (!QFileInfo(directory).isDir() && !makeDirectory(directory))
        return false;
    QByteArray bytes;
    // Each entry must be free of line breaks, or load() would return it as several.
    for (const QString &entry : entries.mid(qMax(qsizetype(0), entries.size() - maximumEntries)))
        bytes += entry.toUtf8() + '\n';
    // The temporary file shares the directory because rename() replaces a file in one step only
    // within a file system. mkostemp() fills in the X characters in place and creates the file for
    // the user alone.
    QByteArray temporary = QFile::encodeName(m_path) + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes);
    // close() stands first so that it runs even after a failed write, and its own error counts
    // too. The rename is reached only when both succeeded.
    if (::close(fd) != 0 || !written || ::rename(temporary.constData(), QFile::encodeName(m_path).constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}
