// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "downloadmodule.h"

#include "core/logging.h"
#include "downloadidentity.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <unistd.h>

namespace Orvane
{

namespace
{

// Beside the loaded library, so that an installed tree can be moved.
QString besideLibrary()
{
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&besideLibrary), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() + QStringLiteral("/" ORVANE_DOWNLOAD_MODULE);
}

const QString &modulePath()
{
    static const QString path = besideLibrary();
    return path;
}

// Made absolute when the library is loaded: the loader may have found it by
// a relative path (LD_LIBRARY_PATH=lib), which would lead elsewhere once the
// application changes its working directory.
__attribute__((constructor)) void fixModulePath()
{
    modulePath();
}

StartDownload loaded()
{
    const QString &path = modulePath();
    // Mapping a file cut short kills the process, and code of another build
    // or program runs unchecked: only the module built with this library is
    // handed to the loader, as the very bytes that were checked.
    const int checked = checkedDownloadModule(path);
    if (checked < 0) {
        qCWarning(logCategory(),
                  "currency conversion table update needs the download module: %s is missing, "
                  "damaged or of another build",
                  qUtf8Printable(path.isEmpty() ? QStringLiteral(ORVANE_DOWNLOAD_MODULE) : path));
        return nullptr;
    }
    // Never unloaded: replies and their handlers live until the process ends.
    // The loader maps the copy through its descriptor; once mapped, the copy
    // needs no descriptor.
    const QByteArray copy = "/proc/self/fd/" + QByteArray::number(checked);
    void *module = dlopen(copy.constData(), RTLD_NOW | RTLD_LOCAL);
    ::close(checked);
    void *entry = module ? dlsym(module, downloadEntryName) : nullptr;
    if (!entry) {
        const char *error = dlerror();
        qCWarning(logCategory()).noquote() << "currency conversion table update needs the download module:"
                                           << (error ? QString::fromLocal8Bit(error) : QStringLiteral("not found"));
        return nullptr;
    }
    qCDebug(logCategory()).noquote() << "currency conversion table update loaded the download module" << path;
    return reinterpret_cast<StartDownload>(entry);
}

} // namespace

QString downloadModulePath()
{
    return modulePath().isEmpty() ? QStringLiteral(ORVANE_DOWNLOAD_MODULE) : modulePath();
}

StartDownload downloadEntry()
{
    static const StartDownload entry = loaded();
    return entry;
}

} // namespace Orvane
