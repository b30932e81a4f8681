// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "completion.h"

#include "listing.h"

#include <orvane/converter.h>

#include <algorithm>

using namespace Orvane;

namespace
{

QStringList categoryWords()
{
    QStringList words;
    for (const UnitCategory &category : Converter().categories())
        words << categoryIdentifier(category) << category.name();
    return words;
}

QStringList unitWords()
{
    QStringList words;
    for (const UnitCategory &category : Converter().categories())
        words << category.allUnits();
    return words;
}

} // namespace

void printCompletions(QTextStream &out, const QString &kind, const QString &prefix, const QStringList &options)
{
    QStringList words;
    if (kind == QLatin1String("options"))
        words = options;
    else if (kind == QLatin1String("categories"))
        words = categoryWords();
    else if (kind == QLatin1String("units"))
        words = unitWords();
    words.erase(std::remove_if(words.begin(), words.end(),
                               [&](const QString &word) { return !word.startsWith(prefix, Qt::CaseInsensitive); }),
                words.end());
    words.sort();
    words.removeDuplicates();
    for (const QString &word : std::as_const(words))
        out << word << '\n';
}
