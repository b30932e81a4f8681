// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_LENIENTNAMES_H
#define ORVANE_LENIENTNAMES_H

#include <orvane/unit.h>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Orvane
{

class ConverterPrivate;

// What a typed name is compared as when it matches no name exactly:
// without invisible format characters (U+200B, U+FEFF, U+2060, tags),
// compatibility-normalised (µ and μ, Ω and the ohm sign, ℃, ²), primes as
// the quote marks, U+2212 as a minus, "^2" as "2", one space between words, with the
// British spellings metre, litre and gramme as the catalogue's (in lower
// case; the same in any case where case is ignored).
QString lenientKey(QStringView name);

// The symbol and the names the unit's amounts print, in the current
// language: every plural form, and the form of fractional amounts.
QStringList printedNames(const Unit &unit);

// Every name of the registry under its lenient key, with and without case,
// and what the units print: symbols and the names of their amounts, in the
// current language. One for each registry and language (see Vocabulary).
class LenientNames
{
public:
    // None, for a registry whose units are still being added.
    LenientNames() = default;
    explicit LenientNames(const ConverterPrivate &registry);

    // The units whose names have this lenient key, each once, lowest category first.
    QList<Unit> units(const QString &key) const { return m_byKey.value(key); }
    // The same ignoring case.
    QList<Unit> unitsIgnoringCase(const QString &key) const;
    // The units of a symbol of two characters or more with a plural "s"
    // ("kms", "mins", "hrs"), or none.
    QList<Unit> plural(const QString &key) const;
    // What a name that is no exact one stands for, in this order: the units
    // of its key, the one unit of its key ignoring case, the one unit of a
    // symbol with a plural "s".
    QList<Unit> matches(const QString &key) const;
    // The names that match @p key ignoring case, then those within a small
    // edit distance of it, best first, at most @p count: of those as near,
    // the ones that start as the key does ("kgs" is kg before Gs), then the
    // nearest in length, then the common units.
    QStringList suggestions(const QString &key, int count) const;

private:
    struct Name {
        QString folded; // lenient key, case-folded
        QString name;
        bool common; // of a unit that menus show first
        quint64 characters; // see characterSet()
        bool english; // an English name under a catalogue of another language
    };

    QHash<QString, QList<Unit>> m_byKey;
    QHash<QString, QList<Unit>> m_byFoldedKey;
    QHash<QString, QList<Unit>> m_bySymbol;
    QList<Name> m_names;
};

} // namespace Orvane

#endif
