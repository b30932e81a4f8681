// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "nameindex.h"

#include "unit_p.h"

namespace Orvane
{

namespace
{

const UnitCategoryPrivate *categoryOf(const Unit &unit)
{
    return UnitPrivate::get(unit)->category;
}

QStringView nameOf(const NameIndex::Entry &entry, const QList<Unit> &units)
{
    return QStringView(UnitPrivate::get(units.at(entry.unit))->matchString).sliced(entry.offset, entry.size);
}

// Calls name(part) for every non-empty part of the ";"-separated text.
template<typename Function>
void forEachName(QStringView text, Function name)
{
    const QChar *p = text.begin();
    const QChar *const end = text.end();
    while (p != end) {
        const QChar *const start = p;
        while (p != end && *p != u';')
            ++p;
        if (p != start)
            name(QStringView(start, p));
        if (p != end)
            ++p;
    }
}

} // namespace

const NameIndex::Entry *NameIndex::Table::find(const TypedName &name, const UnitCategoryPrivate *category,
                                               const QList<Unit> &units) const
{
    if (m_data.slotCount == 0)
        return nullptr;
    const size_t mask = m_data.slotCount - 1;
    for (size_t i = name.hash() & mask;; i = (i + 1) & mask) {
        const quint32 slot = m_data.slotPositions[i];
        if (slot == 0)
            return nullptr;
        const Entry &entry = m_data.entries[slot - 1];
        if (entry.hash == name.hash() && nameOf(entry, units) == name.text()
            && (!category || categoryOf(units.at(entry.unit)) == category))
            return &entry;
    }
}

void NameIndex::Table::reserve(size_t count)
{
    m_entries.reserve(count);
    size_t slots = 64;
    while (slots < count * 2)
        slots *= 2;
    m_slots.assign(slots, 0);
}

void NameIndex::Table::insert(const Entry &entry)
{
    m_entries.push_back(entry);
    // At most half full, so that a miss ends after a probe or two.
    if (m_entries.size() * 2 <= m_slots.size()) {
        place(quint32(m_entries.size() - 1));
    } else {
        m_slots.assign(m_slots.empty() ? 64 : m_slots.size() * 2, 0);
        for (quint32 position = 0; position < m_entries.size(); ++position)
            place(position);
    }
    m_data = {m_entries.data(), m_entries.size(), m_slots.data(), m_slots.size()};
}

void NameIndex::Table::place(quint32 position)
{
    const size_t mask = m_slots.size() - 1;
    size_t i = m_entries[position].hash & mask;
    while (m_slots[i] != 0)
        i = (i + 1) & mask;
    m_slots[i] = position + 1;
}

NameIndex::NameIndex(const QList<Unit> &units, const Data *image)
    : m_units(units)
{
    if (image) {
        m_first = Table(image->first);
        m_elsewhere = Table(image->elsewhere);
        return;
    }
    // Room for every name at once, so that the table of first names, which
    // takes nearly all of them, is never rehashed or moved while it fills.
    size_t names = 0;
    for (const Unit &unit : units)
        names += size_t(UnitPrivate::get(unit)->matchString.count(u';')) + 1;
    m_first.reserve(names);
    // Categories in ascending order, each one's units from the last
    // registered, so that the first unit met under a name within a category
    // is the one that holds it there.
    qsizetype end = 0;
    while (end < units.size()) {
        const UnitCategoryPrivate *category = categoryOf(units.at(end));
        const qsizetype begin = end;
        while (end < units.size() && categoryOf(units.at(end)) == category)
            ++end;
        for (qsizetype i = end; i-- > begin;) {
            const UnitPrivate *u = UnitPrivate::get(units.at(i));
            forEachName(u->matchString, [&](QStringView text) {
                const TypedName name(text);
                if (inCategory(name, category))
                    return; // a later unit of the category holds it
                const Entry entry{name.hash(), quint32(i), quint32(text.data() - u->matchString.constData()),
                                  quint32(text.size())};
                if (u->isValid() && !m_first.find(name, nullptr, units))
                    m_first.insert(entry);
                else
                    m_elsewhere.insert(entry);
            });
        }
    }
}

void NameIndex::addUserUnit(quint32 position)
{
    const UnitPrivate *u = UnitPrivate::get(m_units.at(position));
    forEachName(u->matchString, [&](QStringView text) {
        const TypedName name(text);
        if (m_user.find(name, nullptr, m_units)) // listed twice on its line
            return;
        m_user.insert({name.hash(), position, quint32(text.data() - u->matchString.constData()), quint32(text.size())});
    });
}

const Unit *NameIndex::first(const TypedName &name) const
{
    const Entry *entry = m_first.find(name, nullptr, m_units);
    if (!entry)
        entry = m_user.find(name, nullptr, m_units);
    return entry ? &m_units.at(entry->unit) : nullptr;
}

const Unit *NameIndex::inCategory(const TypedName &name, const UnitCategoryPrivate *category) const
{
    const Entry *entry = m_first.find(name, category, m_units);
    if (!entry)
        entry = m_elsewhere.find(name, category, m_units);
    if (!entry)
        entry = m_user.find(name, category, m_units);
    return entry ? &m_units.at(entry->unit) : nullptr;
}

} // namespace Orvane
