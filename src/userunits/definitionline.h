// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_DEFINITIONLINE_H
#define ORVANE_DEFINITIONLINE_H

#include <QStringView>
#include <QVarLengthArray>

namespace Orvane
{

// A line of the definitions file cut at its "=": the names on the left,
// separated by commas (the symbol, then the singular, the plural and further
// names, each optional after the symbol), and the quantity on the right.
// A "#" starts a comment.
struct DefinitionLine {
    enum Kind { Blank, Definition, Malformed };
    Kind kind = Blank;
    // Views of the line: trimmed, none empty, the symbol first.
    QVarLengthArray<QStringView, 4> names;
    QStringView singular; // the symbol when not given
    QStringView plural;   // the singular when not given
    QStringView quantity;
};

DefinitionLine readDefinitionLine(QStringView line);

// Whether text names @p name as a word of its own, not inside a longer one.
bool mentions(QStringView text, QStringView name);

} // namespace Orvane

#endif
