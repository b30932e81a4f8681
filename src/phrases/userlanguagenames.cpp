// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "userlanguagenames.h"

#include "lenientnames.h"

#include "core/converter_p.h"
#include "core/translationdomain.h"
#include "core/unit_p.h"
#include "core/unitcategory_p.h"

#include <QHash>
#include <QString>

namespace Orvane
{

namespace
{

// Tells the names a unit has in English, read from its source text, from those of the user's
// language. The map is built from the printed names and synonyms of each valid unit, less those
// its own source lists and less words that different units claim. The two predicates compare with
// the same source list, exactly and with case, so they agree with the map on what is English.
bool listsName(QStringView names, QStringView name)
{
    qsizetype start = 0;
    while (start <= names.size()) {
        qsizetype end = names.indexOf(u';', start);
        if (end < 0)
            end = names.size();
        if (names.mid(start, end - start).trimmed() == name)
            return true;
        start = end + 1;
    }
    return false;
}

// The English names of the unit: its source symbol and synonyms.
QStringView sourceNames(const UnitPrivate &unit)
{
    // Without a category or source the list is empty, so each nonempty name of such a unit counts
    // as the user's.
    const CategorySource *source = unit.category ? unit.category->source : nullptr;
    return source ? source->sourceText(unit.source.matchText) : QStringView();
}

} // namespace

UserLanguageWords userLanguageWords(const ConverterPrivate &registry)
{
    UserLanguageWords words;
    if (!hasTranslations(translationDomain))
        return words;
    QHash<QString, bool> shared;
    for (const UnitCategory &category : registry.categories) {
        for (const Unit &unit : UnitCategoryPrivate::get(category)->units) {
            const UnitPrivate *u = UnitPrivate::get(unit);
            if (!unit.isValid())
                continue;
            const QStringView english = sourceNames(*u);
            QStringList names = printedNames(unit);
            for (const QStringView synonym : QStringView(u->matchString).tokenize(u';'))
                names.append(synonym.trimmed().toString());
            for (const QString &name : std::as_const(names)) {
                if (name.isEmpty() || listsName(english, name))
                    continue;
                // One unit may give a name twice, as symbol and synonym; only a different unit
                // makes it shared.
                const auto it = words.constFind(name);
                if (it == words.constEnd())
                    words.insert(name, &unit);
                else if (**it != unit)
                    shared.insert(name, true);
            }
        }
    }
    // Shared words go only after the loop: removed at once, a word of three units would be
    // inserted again for the third.
    for (auto it = shared.cbegin(); it != shared.cend(); ++it)
        words.remove(it.key());
    return words;
}

bool isSourceName(const Unit &unit, QStringView name)
{
    const UnitPrivate *u = UnitPrivate::get(unit);
    return u && name != u->symbol && listsName(sourceNames(*u), name);
}

bool isEnglishName(const Unit &unit, QStringView name)
{
    return isSourceName(unit, name) && hasTranslations(translationDomain);
}

} // namespace Orvane
