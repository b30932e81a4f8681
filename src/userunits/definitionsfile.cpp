// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "definitionsfile.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>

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

DefinitionsFile readDefinitionsFile(const QString &path)
{
    DefinitionsFile file;
    if (path.isEmpty())
        return file;
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    // Looked at before it is opened: opening a device or a pipe can block or
    // do things of its own.
    if (::stat(name.constData(), &status) != 0)
        return file;
    file.exists = true;
    const auto refuse = [&](UserUnitsMessage why, qint64 bound = -1) {
        TranslatableMessage message = userUnitsMessage(why);
        file.refusal = bound < 0 ? message.substitute(path) : message.substitute(int(bound));
        return file;
    };
    if (!S_ISREG(status.st_mode))
        return refuse(UserUnitsMessage::NotAFile);
    if (status.st_size > maximumDefinitionsFileSize)
        return refuse(UserUnitsMessage::FileTooLarge, maximumDefinitionsFileSize);
    // Without waiting, in case something else was put there in the meantime;
    // what was opened is checked again.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return file;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return refuse(UserUnitsMessage::NotAFile);
    }
    // One byte beyond the size tells a file that grew since, which may grow
    // up to one byte beyond the bound.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qint64 size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size > maximumDefinitionsFileSize)
                break;
            bytes.resize(maximumDefinitionsFileSize + 1);
        }
        const ssize_t got = ::read(fd, bytes.data() + size, size_t(bytes.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        size += got;
    }
    ::close(fd);
    if (size > maximumDefinitionsFileSize)
        return refuse(UserUnitsMessage::FileTooLarge, maximumDefinitionsFileSize);
    bytes.truncate(size);
    file.bytes = bytes;
    return file;
}

} // namespace Orvane
