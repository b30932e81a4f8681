// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TOOL_COMPLETION_H
#define ORVANE_TOOL_COMPLETION_H

#include <QString>
#include <QStringList>
#include <QTextStream>

// The words of one kind that start with prefix, ignoring case, as the bash
// completion and the interactive mode offer them:
//   options     the options given
//   categories  the categories' names, then their identifiers, as --list takes them
//   units       the names units are shown with in the user's language where
//               one fits, otherwise every name and symbol a unit can be typed as
// Nothing for another kind.
QStringList completionWords(const QString &kind, const QString &prefix, const QStringList &options);

// What the bash completion asks for with --complete KIND PREFIX: those words, one per line.
void printCompletions(QTextStream &out, const QString &kind, const QString &prefix, const QStringList &options);

#endif
