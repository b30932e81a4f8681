// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TOOL_PHRASELINES_H
#define ORVANE_TOOL_PHRASELINES_H

#include "quantity.h"

// Converts each line of standard input as a phrase: the answers on stdout in
// order, each failure on stderr as one line naming its line number. Where
// standard input and standard error are terminals, a session of
// converseOnTerminal instead; where standard input alone is, a prompt on
// stderr. The exit code: 1 when the input cannot be read or the output
// written (which stops at once), 2 if any line failed, else 0.
int convertLines(const AnswerStyle &style);

#endif
