// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "definitionline.h"

#include <QStringTokenizer>

namespace Orvane
{

// Reads one line of unit definitions into its parts, and tells whether a text uses a name as a
// whole word. The parts are views, so the characters behind the line must outlive the returned
// DefinitionLine.
DefinitionLine readDefinitionLine(QStringView line)
{
    DefinitionLine definition;
    if (const qsizetype comment = line.indexOf(u'#'); comment >= 0)
        line = line.left(comment);
    line = line.trimmed();
    if (line.isEmpty())
        return definition;
    // Malformed until everything has passed, so each early return below reports it.
    definition.kind = DefinitionLine::Malformed;
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return definition;
    definition.quantity = line.mid(equals + 1).trimmed();
    qsizetype position = 0;
    for (const QStringView field : qTokenize(line.left(equals), u',')) {
        const QStringView name = field.trimmed();
        // The names are kept ";"-separated.
        if (name.contains(u';'))
            return definition;
        if (name.isEmpty() && position == 0)
            return definition; // no symbol
        if (!name.isEmpty()) {
            definition.names.append(name);
            if (position == 1)
                definition.singular = name;
            else if (position == 2)
                definition.plural = name;
        }
        // Empty fields count too: "km,,kms = 1000 m" has no singular, which becomes "km", and the
        // plural "kms".
        ++position;
    }
    if (definition.quantity.isEmpty())
        return definition;
    // There is a first name here, since an empty first field has already returned.
    if (definition.singular.isEmpty())
        definition.singular = definition.names.first();
    if (definition.plural.isEmpty())
        definition.plural = definition.singular;
    definition.kind = DefinitionLine::Definition;
    return definition;
}

bool mentions(QStringView text, QStringView name)
{
    const auto isWordCharacter = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    // Tries every occurrence: "km" is found in "kmh km" at the second one, but not in "5km", as
    // digits are word characters.
    for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        const qsizetype end = at + name.size();
        if ((at == 0 || !isWordCharacter(text.at(at - 1))) && (end == text.size() || !isWordCharacter(text.at(end))))
            return true;
    }
    return false;
}

} // namespace Orvane
