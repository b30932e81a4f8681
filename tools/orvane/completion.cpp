// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "completion.h"

#include "listing.h"

#include <orvane/converter.h>

#include <QSet>

using namespace Orvane;

namespace
{

bool fits(const QString &word, const QString &prefix)
{
    return word.startsWith(prefix, Qt::CaseInsensitive);
}

// Sorted without case, each word once.
QStringList sorted(QStringList words)
{
    words.sort(Qt::CaseInsensitive);
    words.removeDuplicates();
    return words;
}

// The names first, then the identifiers that differ from them.
QStringList categoryWords(const QString &prefix)
{
    QStringList names;
    QStringList identifiers;
    for (const UnitCategory &category : Converter().categories()) {
        if (fits(category.name(), prefix))
            names << category.name();
        if (fits(categoryIdentifier(category), prefix))
            identifiers << categoryIdentifier(category);
    }
    names = sorted(names);
    for (const QString &identifier : sorted(identifiers)) {
        if (!names.contains(identifier))
            names << identifier;
    }
    return names;
}

// The names units are shown with, in the user's language, where one fits:
// mixed with the English names and symbols ("Kilometer", "kilometer"),
// they would leave the shell no common start to complete.
QStringList unitWords(const QString &prefix)
{
    QStringList shown;
    QStringList others;
    for (const UnitCategory &category : Converter().categories()) {
        QSet<QString> descriptions;
        for (const Unit &unit : category.units())
            descriptions.insert(unit.description());
        for (const QString &name : category.allUnits()) {
            if (fits(name, prefix))
                (descriptions.contains(name) ? shown : others) << name;
        }
    }
    return sorted(shown.isEmpty() ? others : shown);
}

} // namespace

QStringList completionWords(const QString &kind, const QString &prefix, const QStringList &options)
{
    if (kind == QLatin1String("options")) {
        QStringList words;
        for (const QString &option : options) {
            if (fits(option, prefix))
                words << option;
        }
        return sorted(words);
    }
    if (kind == QLatin1String("categories"))
        return categoryWords(prefix);
    if (kind == QLatin1String("units"))
        return unitWords(prefix);
    return {};
}

void printCompletions(QTextStream &out, const QString &kind, const QString &prefix, const QStringList &options)
{
    for (const QString &word : completionWords(kind, prefix, options))
        out << word << '\n';
}
