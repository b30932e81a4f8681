// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "downloadidentity.h"

#include "descriptor.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane
{

namespace
{

ssize_t readSome(int fd, char *buffer, size_t size)
{
    ssize_t count;
    do
        count = ::read(fd, buffer, size);
    while (count < 0 && errno == EINTR);
    return count;
}

bool writeAll(int fd, const char *data, ssize_t size)
{
    while (size > 0) {
        const ssize_t count = ::write(fd, data, size_t(size));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        data += count;
        size -= count;
    }
    return true;
}

} // namespace

int checkedDownloadModule(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    // Looked at before it is opened, as opening a device can do things of its
    // own; and without waiting, in case a pipe was put there in the meantime.
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_size > maximumDownloadModuleSize)
        return -1;
    Descriptor copy(::memfd_create(ORVANE_DOWNLOAD_MODULE, MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (copy.get() < 0)
        return -1;
    // Each block is hashed and copied as read: a file rewritten in place
    // while it is read gives a copy whose digest is not the built one.
    QCryptographicHash digest(QCryptographicHash::Sha256);
    char buffer[64 * 1024];
    qint64 total = 0;
    ssize_t count;
    while ((count = readSome(file.get(), buffer, sizeof buffer)) > 0) {
        total += count;
        if (total > maximumDownloadModuleSize || !writeAll(copy.get(), buffer, count))
            return -1;
        digest.addData(QByteArrayView(buffer, count));
    }
    if (count < 0 || digest.result().toHex() != builtDownloadModuleDigest)
        return -1;
    // Nobody, through /proc either, changes the copy once it is checked.
    if (::fcntl(copy.get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0)
        return -1;
    return copy.release();
}

} // namespace Orvane
