// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_VOCABULARY_H
#define ORVANE_VOCABULARY_H

#include <orvane/unit.h>

#include "lenientnames.h"
#include "typingunits.h"
#include "unitexpression.h"
#include "userlanguagenames.h"

#include "core/typedname.h"

#include <QFlags>
#include <QMutex>
#include <QStringView>
#include <QVarLengthArray>

#include <atomic>
#include <memory>
#include <vector>

namespace Orvane
{

class ConverterPrivate;
class Dimensions;

// Runs a making once, the first time it is asked for; afterwards an
// acquiring load. (std::call_once sets thread-local state at every call.)
class MadeOnce
{
public:
    template<typename Make>
    void operator()(Make make) const
    {
        if (m_made.load(std::memory_order_acquire))
            return;
        const QMutexLocker locker(&m_mutex);
        if (m_made.load(std::memory_order_relaxed))
            return;
        make();
        m_made.store(true, std::memory_order_release);
    }

private:
    mutable std::atomic<bool> m_made = false;
    mutable QBasicMutex m_mutex;
};

// What the words of phrases can mean under one registry in one language:
// every table rendered in that language or made of every unit, each made on
// its first use. The registry keeps a vocabulary for each language it is
// read in, for its life: a change of language gives another one, and a
// reader keeps the one it took.
class Vocabulary
{
public:
    // The readings of a word, in the one order they are tried.
    enum Reading : quint8 {
        None = 0,
        // A name of the registry; an English one that is another unit's word
        // in the user's language is that unit.
        Exact = 0x01,
        Typing = 0x02,   // a unit for typing only (kWh)
        Prefixed = 0x04, // a catalogue unit or a unit for typing with a prefix (kohm, GWh)
        // Two of the readings above written together, where their product is
        // a quantity of the catalogue (Nm, kVA).
        Together = 0x08,
        Lenient = 0x10, // see LenientNames::matches
        // With the word's measure in an expression, where a lenient name is
        // one unit: Typing, Prefixed and Together are read with it only.
        Measured = 0x20,
    };
    Q_DECLARE_FLAGS(Readings, Reading)

    // What phrases render in one language, for every registry (vocabulary.cpp).
    struct Language;

    struct Meaning {
        Reading reading = None;
        // The catalogue unit read, where there is one: of a lenient name,
        // the first of its units.
        const Unit *unit = nullptr;
        UnitMeasure measure; // with Measured
    };

    // The vocabulary of the registry in the language gettext reads the
    // library's texts in now (its first catalogue for the user's languages,
    // or none), and of its units as they are: one whose user's units are
    // still being added has no lenient names.
    static const Vocabulary &of(const ConverterPrivate &registry);
    // Whether @p word connects a quantity and its target in the vocabulary's
    // language, in any case: see connectorWords().
    bool isConnector(QStringView word) const;

    Vocabulary(const Vocabulary &) = delete;
    Vocabulary &operator=(const Vocabulary &) = delete;

    const Dimensions &dimensions() const { return m_dimensions; }

    // What @p word can mean: the first of @p readings, in the order above,
    // that reads it; None where none does.
    Meaning meaning(QStringView word, Readings readings) const;
    // The first reading alone, the one most words of most phrases take: the
    // unit of an exact name, or null.
    const Unit *exactUnit(QStringView name) const
    {
        bool own = false;
        return exactUnit(name, TypedName(name), &own);
    }

    // The unit of the user's language for an exact name that found @p found, or null.
    const Unit *userLanguageUnit(QStringView name, const Unit &found) const;
    const LenientNames &lenientNames() const;

    UnitMeasure measure(const Unit &unit) const;
    // The meanings of an exact catalogue name, best first: units by a
    // factor before scales and formulas, and of those a category's own
    // units (N of Force, not the weight N of Mass) before the others.
    using Measures = QVarLengthArray<UnitMeasure, 4>;
    Measures exactMeasures(QStringView name) const;

private:
    friend class Vocabularies;

    // The language in effect now: asked once under each BindingCheckedOnce,
    // and looked for again only where a lookup has bound the translation
    // domain afresh since the thread's last.
    static const Language &currentLanguage();

    Vocabulary(const ConverterPrivate &registry, const Dimensions &dimensions, const Language &language);

    // @p own: whether it is the user's word rather than the unit the name finds.
    const Unit *exactUnit(QStringView name, const TypedName &typed, bool *own) const;
    // The parts of meaning() past an exact name, out of its way.
    Q_NEVER_INLINE UnitMeasure exactMeasure(QStringView word, const TypedName &typed, bool own, const Unit &unit) const;
    Q_NEVER_INLINE bool composed(QStringView word, Readings readings, Meaning *meaning) const;
    Q_NEVER_INLINE void lenient(QStringView word, bool measured, Meaning *meaning) const;
    bool isShared(const TypedName &name) const;
    const TypingUnit *typingUnit(QStringView name) const;
    bool typed(QStringView word, UnitMeasure *measure) const;
    bool prefixed(QStringView word, UnitMeasure *measure) const;
    bool together(QStringView word, UnitMeasure *measure) const;
    const Unit *prefixedUnit(const Unit &unit, const Prefix &prefix) const;

    const ConverterPrivate &m_registry;
    const Dimensions &m_dimensions;
    const Language &m_language;
    const bool m_complete;

    MadeOnce m_lenientMade;
    mutable std::unique_ptr<const LenientNames> m_lenient;
    MadeOnce m_userWordsMade;
    mutable UserLanguageWords m_userWords;
    MadeOnce m_sharedMade;
    mutable std::vector<size_t> m_shared; // the hashes of the names that several categories know, sorted
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Vocabulary::Readings)

} // namespace Orvane

#endif
