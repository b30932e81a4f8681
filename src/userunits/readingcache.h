// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_READINGCACHE_H
#define ORVANE_READINGCACHE_H

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace Orvane
{

class ConverterPrivate;
class UnitCategoryPrivate;

// The registry's category of that identifier, or null.
UnitCategoryPrivate *categoryOf(const ConverterPrivate &registry, qint32 id);

// What the phrase grammar made of a line's quantity, and what was decided
// of it, kept so that a later process with the same file and the same
// catalogue reads only the lines' syntax.
struct LineReading {
    enum Outcome : qint8 { Unit, NotParsed, NoCategory, FormulaUnit, TemperatureScale, RefersToItself, MixedRates };
    qint32 line = 0;
    qint8 outcome = NotParsed;
    qint32 category = -1; // of a unit
    double number = 0;    // in its category's default unit, or of follows
    qint32 follows = -1;  // the floating currency a money unit follows
};

// The cache of the readings of one definitions file: in the application's
// data location, beside the rate cache, and outside input like it.
class ReadingCache
{
public:
    // For the file's bytes under this registry's catalogue, in its language.
    ReadingCache(const ConverterPrivate &registry, const QByteArray &file);

    // The readings kept for this file, by ascending line, checked against
    // the registry; none when there are none, or they are not for this file.
    std::optional<QList<LineReading>> load() const;
    // Replaces the cache by these readings in one step, never through a link.
    void store(const QList<LineReading> &readings) const;

private:
    const ConverterPrivate &m_registry;
    QByteArray m_key;
    QString m_path;
};

} // namespace Orvane

#endif
