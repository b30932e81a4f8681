// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "readingcache.h"

#include "definitionsfile.h"

#include "core/converter_p.h"
#include "currency/currencycategory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>

#include <cstdio>

#include <dlfcn.h>
#include <sys/stat.h>

namespace Orvane
{

// Keeps what an earlier process decided about the quantities of a definitions file, so that the
// next one can skip reading them. The constructor builds a key from the file's bytes and the
// catalogue. load() accepts a cache whose header carries that same key and whose records all pass
// validReading(); one bad record discards the whole, and the caller then reads the lines afresh.
// store() writes the same header and fixed-size records, so the two must agree on each offset.
// categoryOf() is a binary search, which relies on the registry's categories being sorted by
// identifier.
UnitCategoryPrivate *categoryOf(const ConverterPrivate &registry, qint32 id)
{
    // By ascending identifier.
    const auto it = std::lower_bound(registry.categories.cbegin(), registry.categories.cend(), id,
                                     [](const UnitCategory &category, qint32 id) { return category.id() < id; });
    return it != registry.categories.cend() && it->id() == id ? UnitCategoryPrivate::get(*it) : nullptr;
}

namespace
{

constexpr char magic[] = "orvane user units 1";
// 4 + 1 + 4 + 8 + 4 bytes without padding, hence the offsets 0, 4, 5, 9 and 17 in load() and
// store(). A change of layout needs another magic, or a cache with the old layout could be taken
// for a current one.
constexpr qsizetype recordSize = 21; // line, outcome, category, number, follows
// No file of maximumDefinitions readings is larger.
constexpr qint64 maximumCacheSize = 64 * 1024 + maximumDefinitions * 32;

// What a reading depends on besides the file: the names and factors of the
// catalogue's units, in the language of the registry.
QByteArray catalogueKey(const ConverterPrivate &registry)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (const Unit &unit : registry.units) {
        const UnitPrivate *u = UnitPrivate::get(unit);
        // Hashed by its bytes, so a factor that differs in the last bit alone already gives
        // another key.
        const double factor = u->source.factor;
        const qint32 id = u->unitId;
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&id), sizeof id));
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&factor), sizeof factor));
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(u->matchString.constData()),
                                    u->matchString.size() * qsizetype(sizeof(QChar))));
    }
    // And the library's own file: another build may read quantities otherwise.
    Dl_info info;
    struct stat status;
    // dladdr names the loaded object that contains this function. When that or the stat fails, the
    // key rests on the catalogue alone.
    if (dladdr(reinterpret_cast<void *>(&catalogueKey), &info) != 0 && info.dli_fname
        && ::stat(info.dli_fname, &status) == 0) {
        // A replaced or rebuilt library shows in its inode, size or modification time, without its
        // contents being read.
        const qint64 identity[] = {qint64(status.st_dev), qint64(status.st_ino), qint64(status.st_size),
                                   qint64(status.st_mtim.tv_sec), qint64(status.st_mtim.tv_nsec)};
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(identity), sizeof identity));
    }
    return hash.result().toHex();
}

// The digest of the file's bytes: the cache is the user's own, so this
// tells a changed file, which is all it has to.
QByteArray fileKey(const QByteArray &file)
{
    return QCryptographicHash::hash(file, QCryptographicHash::Md5).toHex();
}

bool validReading(const ConverterPrivate &registry, const LineReading &reading, qint32 previousLine)
{
    if (reading.line <= previousLine || reading.outcome < LineReading::Unit
        || reading.outcome > LineReading::MixedRates)
        return false;
    // The other outcomes carry nothing but their line, so the remaining fields are not looked at.
    if (reading.outcome != LineReading::Unit)
        return true;
    // decide() gives no temperature unit the outcome Unit, so such a record cannot have come from
    // it.
    if (!categoryOf(registry, reading.category) || reading.category == TemperatureCategory
        || !std::isfinite(reading.number))
        return false;
    if (reading.follows < 0)
        return true;
    // A followed unit has to be a built-in floating currency; a user's unit does not exist yet
    // when the cache is loaded.
    const Unit &followed = registry.unitWithId(UnitId(reading.follows));
    return reading.category == CurrencyCategory && reading.follows < FirstUserUnit
        && CurrencyCategoryPrivate::hasFloatingRate(followed);
}

} // namespace

ReadingCache::ReadingCache(const ConverterPrivate &registry, const QByteArray &file)
    : m_registry(registry)
    , m_key(fileKey(file) + ' ' + catalogueKey(registry))
    , m_path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
             + QStringLiteral("/liborvane/userunits.cache"))
{
}

std::optional<QList<LineReading>> ReadingCache::load() const
{
    const FileBytes file = readRegularFile(m_path, maximumCacheSize);
    if (file.status != FileBytes::Read)
        return std::nullopt;
    // The header, then the records, each of recordSize bytes.
    const QByteArray header = QByteArray(magic) + ' ' + m_key + '\n';
    const QByteArray &bytes = file.bytes;
    // A whole number of records is required here because the loop below stops on equality with the
    // end.
    if (!bytes.startsWith(header) || (bytes.size() - header.size()) % recordSize != 0)
        return std::nullopt;
    const qsizetype count = (bytes.size() - header.size()) / recordSize;
    if (count > maximumDefinitions)
        return std::nullopt;
    QList<LineReading> readings;
    readings.reserve(count);
    qint32 previousLine = 0;
    for (const char *p = bytes.constData() + header.size(); p != bytes.constEnd(); p += recordSize) {
        LineReading r;
        r.line = qFromLittleEndian<qint32>(p);
        r.outcome = qint8(p[4]);
        r.category = qFromLittleEndian<qint32>(p + 5);
        r.number = qFromLittleEndian<double>(p + 9);
        r.follows = qFromLittleEndian<qint32>(p + 17);
        if (!validReading(m_registry, r, previousLine))
            return std::nullopt;
        previousLine = r.line;
        readings.append(r);
    }
    return readings;
}

void ReadingCache::store(const QList<LineReading> &readings) const
{
    // A new file renamed over the path, so that a link there is replaced,
    // never written through.
    const QString directory = QFileInfo(m_path).path();
    if (!QDir().mkpath(directory))
        return;
    // In the same directory as the cache, since rename replaces a file in one step only within a
    // file system.
    QTemporaryFile file(directory + QStringLiteral("/userunits.cache.XXXXXX"));
    if (!file.open())
        return;
    QByteArray bytes = QByteArray(magic) + ' ' + m_key + '\n';
    const qsizetype header = bytes.size();
    bytes.resize(header + readings.size() * recordSize);
    char *p = bytes.data() + header;
    for (const LineReading &r : readings) {
        qToLittleEndian(r.line, p);
        p[4] = char(r.outcome);
        qToLittleEndian(r.category, p + 5);
        qToLittleEndian(r.number, p + 9);
        qToLittleEndian(r.follows, p + 17);
        p += recordSize;
    }
    // Flushed before the rename, so that no buffered bytes are still missing when the file takes
    // the cache's name. On this return the temporary file removes itself.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return;
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(m_path).constData()) == 0)
        file.setAutoRemove(false);
}

} // namespace Orvane
