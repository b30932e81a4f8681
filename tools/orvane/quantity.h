// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TOOL_QUANTITY_H
#define ORVANE_TOOL_QUANTITY_H

#include <orvane/query.h>

#include <QString>

// The outcome of converting a typed phrase: the query, or the one line that
// tells the user what is wrong with the input.
struct Conversion {
    Orvane::Query query;
    QString error;
};

// Converts a phrase such as "5 km to mi", its amounts read in the user's
// locale.
Conversion convertPhrase(const QString &phrase);

// The result as a number alone, for scripts: in the first target unit,
// without group separators.
QString terseResult(const Orvane::Query &query, int precision);

// How results are written: the options --precision, --symbol and --terse.
struct AnswerStyle {
    int precision;
    bool symbol;
    bool terse;
};

// The line the tool prints for a converted phrase, without its "\n".
QString answerText(const Orvane::Query &query, const AnswerStyle &style);

// The text as one line, its line breaks made spaces: scripts read an error
// as one line. Control and bidirectional formatting characters show as
// escapes ("\x1B", "\u202E"), so that typed text can neither drive the
// terminal nor reorder the line.
QString oneLine(const QString &text);

#endif
