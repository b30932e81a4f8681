// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_NAMEINDEX_H
#define ORVANE_NAMEINDEX_H

#include <orvane/unit.h>

#include "typedname.h"

#include <QList>
#include <QStringView>

#include <vector>

namespace Orvane
{

class UnitCategoryPrivate;

// Every typed name of the registry in two open-addressing tables over
// stretches of the units' match strings, filled in one pass and read-only
// afterwards:
// for each name the first valid unit that the categories give in ascending
// CategoryId, and for each category the names that the first table gives to
// another category or to no valid unit. Within a category, the unit
// registered last under a name holds it.
class NameIndex
{
public:
    // No pointers, so that the registry image holds its tables as constant
    // data that needs no relocation.
    struct Entry {
        size_t hash; // TypedName's
        quint32 unit; // position in the registry's units
        // Where the name is in the unit's match string.
        quint32 offset;
        quint32 size;
    };
    // A table as constant data: its entries, and its slotPositions, each an entry's
    // position + 1 or 0 for an empty slot; a power of two of them.
    struct TableData {
        const Entry *entries;
        size_t entryCount;
        const quint32 *slotPositions;
        size_t slotCount;
    };
    struct Data {
        TableData first;
        TableData elsewhere;
    };

    // units: every unit of the registry, by ascending category and in
    // registration order, records with a category set; they must outlive
    // the index. image: the index of those units as the registry image holds
    // it, or null to build it from their match strings.
    NameIndex(const QList<Unit> &units, const Data *image);
    NameIndex(const NameIndex &) = delete;
    NameIndex &operator=(const NameIndex &) = delete;

    Data data() const { return {m_first.data(), m_elsewhere.data()}; }

    // Indexes the names of the unit at that position of units, a unit of the
    // user's definitions, none of whose names the index holds yet; while the
    // registry is completed, before any other thread can see it.
    void addUserUnit(quint32 position);

    // The registry's unit for the name, or null.
    const Unit *first(const TypedName &name) const;
    // The unit the category gives the name, or null.
    const Unit *inCategory(const TypedName &name, const UnitCategoryPrivate *category) const;

private:
    // Keyed by the name and, for the table of other names, the unit's category.
    class Table
    {
    public:
        Table() = default;
        explicit Table(const TableData &data)
            : m_data(data)
        {
        }

        const Entry *find(const TypedName &name, const UnitCategoryPrivate *category,
                          const QList<Unit> &units) const;
        // Room for count entries without growing.
        void reserve(size_t count);
        void insert(const Entry &entry);
        TableData data() const { return m_data; }

    private:
        void place(quint32 position);

        // Filled when the index is built; empty over constant data.
        std::vector<Entry> m_entries;
        std::vector<quint32> m_slots;
        TableData m_data{}; // what lookups read
    };

    const QList<Unit> &m_units;
    Table m_first;
    Table m_elsewhere;
    Table m_user; // the names of the user's units, each of one unit only
};

} // namespace Orvane

#endif
