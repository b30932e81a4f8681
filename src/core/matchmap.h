// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_MATCHMAP_H
#define ORVANE_MATCHMAP_H

#include <orvane/unit.h>

#include <QMap>
#include <QString>

#include <mutex>

namespace Orvane
{

class UnitCategoryPrivate;

// A category's typed names in text order, each with the unit registered last
// under it; made on first use, once, whichever threads ask.
class MatchMap
{
public:
    explicit MatchMap(const UnitCategoryPrivate *category)
        : m_category(category)
    {
    }

    const QMap<QString, Unit> &map() const;
    operator const QMap<QString, Unit> &() const { return map(); }
    Unit value(const QString &name) const { return map().value(name); }
    bool contains(const QString &name) const { return map().contains(name); }
    // Takes the units of the user's definitions, which the category lists
    // after its own, when the map is next asked for: called while the
    // registry is completed, before any other thread can see it.
    void addUserUnits() const { m_hasUserUnits = true; }

private:
    const UnitCategoryPrivate *const m_category;
    mutable std::once_flag m_made;
    mutable QMap<QString, Unit> m_map;
    mutable std::once_flag m_userUnitsAdded;
    mutable qsizetype m_mapped = 0; // the category's units in the map
    mutable bool m_hasUserUnits = false;
};

} // namespace Orvane

#endif
