// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "downloadidentity.h"

#include <QCryptographicHash>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane
{

bool isBuiltDownloadModule(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    // Looked at before it is opened, as opening a device can do things of its
    // own; and without waiting, in case a pipe was put there in the meantime.
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maximumDownloadModuleSize)
        return false;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    char buffer[64 * 1024];
    qint64 total = 0;
    for (qint64 count; (count = file.read(buffer, sizeof buffer)) > 0;) {
        total += count;
        if (total > maximumDownloadModuleSize)
            return false;
        digest.addData(QByteArrayView(buffer, count));
    }
    return !file.error() && digest.result().toHex() == builtDownloadModuleDigest;
}

} // namespace Orvane
