#include "downloadmodule.h"

#include "core/logging.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace Orvane
{

namespace
{

// Beside the loaded library, so that an installed tree can be moved.
QString modulePath()
{
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&modulePath), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() + QStringLiteral("/" ORVANE_DOWNLOAD_MODULE);
}

StartDownload loaded()
{
    const QString path = modulePath();
    // Never unloaded: replies and their handlers live until the process ends.
    void *module = path.isEmpty() ? nullptr : dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    void *entry = module ? dlsym(module, downloadEntryName) : nullptr;
    if (!entry) {
        const char *error = dlerror();
        qCWarning(logCategory()).noquote() << "currency conversion table update needs the download module:"
                                           << (error ? QString::fromLocal8Bit(error) : QStringLiteral("not found"));
        return nullptr;
    }
    return reinterpret_cast<StartDownload>(entry);
}

} // namespace

StartDownload downloadEntry()
{
    static const StartDownload entry = loaded();
    return entry;
}

} // namespace Orvane
