// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "ratehistoryfile.h"

#include "core/logging.h"
#include "ratecache.h"

#include <QFileInfo>

namespace Orvane
{

// Keeps the rate history in its compact form beside the daily cache, and leaves the opening and
// the replacing of the file to the functions that serve that cache.
QString historyFilePath()
{
    return QFileInfo(cacheFilePath()).absolutePath() + QStringLiteral("/currency-history.bin");
}

HistoryTable readHistoryFile()
{
    const QString path = historyFilePath();
    std::unique_ptr<QFile> file = openRegularCacheFile(path);
    // Silent here: openRegularCacheFile has already logged what is not a regular file.
    if (!file)
        return HistoryTable();
    const HistoryTable table = HistoryTable::open(std::move(file));
    if (table.isNull())
        qCWarning(logCategory(), "the rate history %s is no rate history and is not used", qUtf8Printable(path));
    return table;
}

bool replaceHistoryFile(const HistoryTable &table)
{
    return replaceCacheFile(table.compact(), historyFilePath());
}

} // namespace Orvane
