// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_PHRASENAMES_H
#define ORVANE_PHRASENAMES_H

#include <orvane/unit.h>

#include <QList>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

namespace Orvane
{

class ConverterPrivate;
class Vocabulary;

// Resolves the unit names of a phrase through the registry's vocabulary in
// the current language: exactly as Converter::unit() first, leniently (see
// LenientNames) only for what that does not find.
class PhraseNames
{
public:
    // What a name may stand for: the units of every category that knows it,
    // lowest first, and those it stands for only where none of them fits
    // (a prime for the foot, a printed symbol that another unit's name is).
    struct Meanings {
        QList<Unit> units;
        QList<Unit> fallback;
    };

    explicit PhraseNames(const ConverterPrivate &registry);

    const ConverterPrivate &registry() const { return m_registry; }

    // The unit Converter::unit() finds for the name, or a null unit; no
    // handle is copied. @p name must be a view of the phrase's text.
    const Unit &lowest(QStringView name) const;
    // Whether the name stands for a unit exactly or, when @p lenient, after
    // lenient matching; a name that matches several units only ignoring case
    // stands for none.
    bool isName(QStringView name, bool lenient) const;
    // Whether the word connects a quantity and its target ("to", "in", "->").
    bool isConnector(QStringView word) const;
    // The currency of a sign written before an amount ("€", "$", "US$"), or a null unit.
    Unit currencyBefore(QStringView name) const;
    Meanings meanings(QStringView name) const;
    // The foot and inch that ' and " stand for between feet and inches, or a null unit.
    Unit feetOrInches(QStringView name) const;
    // Names the user probably meant by an unknown one; worked out once per
    // name, however often the readings of one phrase fail at it.
    QStringList suggestions(QStringView name) const;

private:
    // The exact lookups made so far: the grammar and the plain quantity's
    // names ask about the same spans of one text, told apart by position.
    struct Looked {
        QStringView name;
        const Unit *unit;
    };
    static constexpr qsizetype lookedCapacity = 8;

    struct Suggested {
        QString name;
        QStringList names;
    };

    const ConverterPrivate &m_registry;
    const Vocabulary &m_vocabulary;
    mutable QVarLengthArray<Looked, lookedCapacity> m_looked;
    mutable QVarLengthArray<Suggested, 2> m_suggested;
};

} // namespace Orvane

#endif
