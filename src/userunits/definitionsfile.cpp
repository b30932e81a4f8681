// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "definitionsfile.h"

#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane
{

QString definitionsFilePath()
{
    if (qEnvironmentVariableIsSet("ORVANE_UNITS"))
        return qEnvironmentVariable("ORVANE_UNITS");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/orvane/units");
}

FileBytes readRegularFile(const QString &path, qint64 maximum)
{
    FileBytes file;
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    // Looked at before it is opened: opening a device or a pipe can block or
    // do things of its own.
    if (::stat(name.constData(), &status) != 0)
        return file;
    file.status = FileBytes::Special;
    if (!S_ISREG(status.st_mode))
        return file;
    file.status = FileBytes::TooLarge;
    if (status.st_size > maximum)
        return file;
    // Without waiting, in case something else was put there in the meantime;
    // what was opened is checked again.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    file.status = FileBytes::Missing;
    if (fd < 0)
        return file;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        file.status = FileBytes::Special;
        return file;
    }
    // One byte beyond the size tells a file that grew since, which may grow
    // up to one byte beyond the bound.
    QByteArray bytes(qsizetype(std::min<qint64>(status.st_size, maximum)) + 1, Qt::Uninitialized);
    qint64 size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size > maximum)
                break;
            bytes.resize(maximum + 1);
        }
        const ssize_t got = ::read(fd, bytes.data() + size, size_t(bytes.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        size += got;
    }
    ::close(fd);
    file.status = FileBytes::TooLarge;
    if (size > maximum)
        return file;
    bytes.truncate(size);
    file.bytes = bytes;
    file.status = FileBytes::Read;
    return file;
}

DefinitionsFile readDefinitionsFile(const QString &path)
{
    DefinitionsFile file;
    if (path.isEmpty())
        return file;
    FileBytes read = readRegularFile(path, maximumDefinitionsFileSize);
    file.exists = read.status != FileBytes::Missing;
    if (read.status == FileBytes::Special)
        file.refusal = userUnitsMessage(UserUnitsMessage::NotAFile).substitute(path);
    else if (read.status == FileBytes::TooLarge)
        file.refusal = userUnitsMessage(UserUnitsMessage::FileTooLarge).substitute(int(maximumDefinitionsFileSize));
    else
        file.bytes = std::move(read.bytes);
    return file;
}

} // namespace Orvane
