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

// Every typed name of the registry in two open-addressing tables over views
// of the units' match strings, filled in one pass and read-only afterwards:
// for each name the first valid unit that the categories give in ascending
// CategoryId, and for each category the names that the first table gives to
// another category or to no valid unit. Within a category, the unit
// registered last under a name holds it.
class NameIndex
{
public:
    // units: every unit of the registry, by ascending category and in
    // registration order; records with a category set.
    explicit NameIndex(const QList<Unit> &units);
    NameIndex(const NameIndex &) = delete;
    NameIndex &operator=(const NameIndex &) = delete;

    // The registry's unit for the name, or null.
    const Unit *first(const TypedName &name) const;
    // The unit the category gives the name, or null.
    const Unit *inCategory(const TypedName &name, const UnitCategoryPrivate *category) const;

private:
    struct Entry {
        TypedName name;
        const Unit *unit;
    };
    // Keyed by the name and, for the table of other names, the unit's category.
    class Table
    {
    public:
        const Entry *find(const TypedName &name, const UnitCategoryPrivate *category) const;
        void insert(const Entry &entry);
        void squeeze() { m_entries.shrink_to_fit(); }

    private:
        void place(quint32 position);

        std::vector<Entry> m_entries;
        std::vector<quint32> m_slots; // an entry's position + 1; 0 for an empty slot
    };

    Table m_first;
    Table m_elsewhere;
};

} // namespace Orvane

#endif
