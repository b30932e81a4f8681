// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "unitexpression.h"

#include "lenientnames.h"
#include "vocabulary.h"

#include "core/unitcategory_p.h"

namespace Orvane
{

// Looks up the names in a unit expression in the vocabulary of one registry and gives their
// measures. exact() and named() return every meaning found, while word() and leniently() settle on
// one and report success.
UnitWords::UnitWords(const ConverterPrivate &registry)
    : m_vocabulary(Vocabulary::of(registry))
{
}

const Dimensions &UnitWords::dimensions() const
{
    return m_vocabulary.dimensions();
}

UnitMeasure UnitWords::measure(const Unit &unit) const
{
    return m_vocabulary.measure(unit);
}

UnitWords::Meanings UnitWords::exact(QStringView name) const
{
    return m_vocabulary.exactMeasures(name);
}

UnitWords::Meanings UnitWords::named(QStringView name, bool oneWord) const
{
    Meanings meanings = exact(name);
    // Lenient matching is a fallback: it needs a single word of at least two characters and never
    // adds to exact meanings.
    if (!meanings.isEmpty() || !oneWord || name.size() < 2)
        return meanings;
    for (const Unit &unit : m_vocabulary.lenientNames().units(lenientKey(name))) {
        const UnitCategoryPrivate *category = UnitPrivate::get(unit)->category;
        // The measure is taken from the category's own unit with this id; a unit without a
        // category, or whose category lacks the id, is skipped.
        if (const Unit *own = category ? category->unitWithId(unit.id()) : nullptr)
            meanings.append(measure(*own));
    }
    return meanings;
}

bool UnitWords::word(QStringView word, bool lenient, UnitMeasure *measure) const
{
    Vocabulary::Readings readings = Vocabulary::Readings(Vocabulary::Exact) | Vocabulary::Typing | Vocabulary::Prefixed
        | Vocabulary::Together | Vocabulary::Measured;
    if (lenient)
        readings |= Vocabulary::Lenient;
    const Vocabulary::Meaning meaning = m_vocabulary.meaning(word, readings);
    // On failure the caller's measure is left untouched, so it may be read only after true.
    if (meaning.reading == Vocabulary::None)
        return false;
    *measure = meaning.measure;
    return true;
}

bool UnitWords::leniently(QStringView name, UnitMeasure *measure) const
{
    // Exact is not among the readings asked for here, unlike in word().
    const Vocabulary::Meaning meaning =
        m_vocabulary.meaning(name, Vocabulary::Readings(Vocabulary::Lenient) | Vocabulary::Measured);
    if (meaning.reading == Vocabulary::None)
        return false;
    *measure = meaning.measure;
    return true;
}

} // namespace Orvane
