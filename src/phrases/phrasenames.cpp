// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "phrasenames.h"

#include "lenientnames.h"
#include "vocabulary.h"

#include "core/converter_p.h"
#include "core/unit_p.h"
#include "core/unitcategory_p.h"

#include <algorithm>
#include <cstring>

namespace Orvane
{

namespace
{

// Searches by id and returns a pointer borrowed from the registry, or null where the category is
// not registered, so the caller must test it.
const UnitCategoryPrivate *categoryRecord(const ConverterPrivate &registry, CategoryId id)
{
    for (const UnitCategory &category : registry.categories) {
        if (category.id() == id)
            return UnitCategoryPrivate::get(category);
    }
    return nullptr;
}

// True for empty text as well; currencyBefore() checks the length first, so at least one letter
// gets here.
bool isUpperAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

} // namespace

// The registry is held by reference and must outlive this object. The const lookups fill mutable
// caches without a lock, so threads must not share an instance unguarded.
PhraseNames::PhraseNames(const ConverterPrivate &registry)
    : m_registry(registry)
    , m_vocabulary(Vocabulary::of(registry))
{
}

const Unit &PhraseNames::lowest(QStringView name) const
{
    // Compares address and length, not characters: a word that occurs twice in the phrase is
    // looked up twice, and a buffer reused for other text would return the old unit.
    for (const Looked &looked : m_looked) {
        if (looked.name.data() == name.data() && looked.name.size() == name.size())
            return *looked.unit;
    }
    // Static, so that the reference returned for an unknown name stays valid and the miss can be
    // cached like a hit.
    static const Unit null;
    const Unit *found = m_vocabulary.exactUnit(name);
    const Unit &unit = found ? *found : null;
    // Once full, the cache keeps its first entries; later names are looked up anew each time.
    if (m_looked.size() < lookedCapacity)
        m_looked.append({name, &unit});
    return unit;
}

bool PhraseNames::isName(QStringView name, bool lenient) const
{
    if (lowest(name).isValid())
        return true;
    return lenient && m_vocabulary.meaning(name, Vocabulary::Lenient).reading != Vocabulary::None;
}

bool PhraseNames::isConnector(QStringView word) const
{
    return m_vocabulary.isConnector(word);
}

Unit PhraseNames::currencyBefore(QStringView name) const
{
    const UnitCategoryPrivate *currency = categoryRecord(m_registry, CurrencyCategory);
    if (!currency)
        return Unit();
    if (const Unit *unit = currency->find(name.toString()); unit && unit->isValid())
        return *unit;
    // "US$", "A$", "NZ$": the dollar whose code starts with the territory's
    // letters; a dollar by its untranslated synonyms, since a dirham's or a
    // dinar's code ends in D as well.
    if (name.size() < 2 || name.size() > 3 || name.back() != u'$' || !isUpperAscii(name.chopped(1)))
        return Unit();
    // The loop goes on after a match, because a second one makes the sign ambiguous. "NZ$" leaves
    // "NZ", which has to begin a three-letter code whose unit has "dollar" among its synonyms.
    Unit found;
    for (const Unit &unit : currency->units) {
        const QString code = unit.symbol();
        const char *synonyms = currency->source->text(UnitPrivate::get(unit)->source.synonyms.text);
        if (code.size() == 3 && code.startsWith(name.chopped(1)) && synonyms && std::strstr(synonyms, "dollar")) {
            if (!found.isNull())
                return Unit(); // two dollars of those letters
            found = unit;
        }
    }
    return found;
}

PhraseNames::Meanings PhraseNames::meanings(QStringView name) const
{
    Meanings meanings;
    const QString text = name.toString();
    for (const UnitCategory &category : m_registry.categories) {
        if (const Unit *unit = UnitCategoryPrivate::get(category)->find(text); unit && unit->isValid()) {
            // A category adds at most one unit, in registry order; a null result here keeps the
            // unit found.
            const Unit *own = m_vocabulary.userLanguageUnit(name, *unit);
            meanings.units.append(own ? *own : *unit);
        }
    }
    const LenientNames &names = m_vocabulary.lenientNames();
    const QString key = lenientKey(name);
    // Without an exact name the lenient matches become the main meanings, not the fallback.
    if (meanings.units.isEmpty()) {
        meanings.units = names.matches(key);
    } else {
        // An exact name keeps its meanings; what it also looks like counts
        // only where none of them fits: "w" is the watt, but "2 weeks to w".
        for (const Unit &unit : names.units(key)) {
            if (!meanings.units.contains(unit))
                meanings.fallback.append(unit);
        }
    }
    // Runs after both branches, so a prime can still mean feet or inches when other units matched,
    // without being listed twice.
    const Unit foot = feetOrInches(name);
    if (!foot.isNull() && !meanings.units.contains(foot) && !meanings.fallback.contains(foot))
        meanings.fallback.append(foot);
    return meanings;
}

Unit PhraseNames::feetOrInches(QStringView name) const
{
    if (name.size() != 1)
        return Unit();
    const QChar c = name.front();
    if (c == u'\'' || c == u'\u2032')
        return m_registry.unitWithId(Foot);
    if (c == u'"' || c == u'\u2033')
        return m_registry.unitWithId(Inch);
    return Unit();
}

QStringList PhraseNames::suggestions(QStringView name) const
{
    // Matches by content, since the entry owns its string; an empty result is remembered too.
    for (const Suggested &suggested : m_suggested) {
        if (suggested.name == name)
            return suggested.names;
    }
    QStringList names = m_vocabulary.lenientNames().suggestions(lenientKey(name), 5);
    m_suggested.append({name.toString(), names});
    return names;
}

} // namespace Orvane
