// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TOOL_COMPLETION_H
#define ORVANE_TOOL_COMPLETION_H

#include <QString>
#include <QStringList>
#include <QTextStream>

// What the bash completion asks for with --complete KIND PREFIX: the words
// of one kind that start with prefix (ignoring case), one per line.
//   options     the options given
//   categories  the categories' identifiers and names, as --list takes them
//   units       every name and symbol a unit can be typed as
// Nothing for another kind.
void printCompletions(QTextStream &out, const QString &kind, const QString &prefix, const QStringList &options);

#endif
