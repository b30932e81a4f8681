#include <orvane/currency.h>

#include "core/logging.h"
#include "ratetable.h"

#include <QFileDevice>
#include <QFileInfo>

namespace Orvane
{

QDateTime Currency::lastConversionTableUpdate()
{
    const QString path = cacheFilePath();
    const QFileInfo info(path);
    if (!info.exists()) {
        qCDebug(logCategory()) << "No cache file available:" << path;
        return QDateTime();
    }
    return info.fileTime(QFileDevice::FileModificationTime);
}

} // namespace Orvane
