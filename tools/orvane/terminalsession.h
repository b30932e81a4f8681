// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TOOL_TERMINALSESSION_H
#define ORVANE_TOOL_TERMINALSESSION_H

#include "quantity.h"

// Converts the phrases typed on a terminal, one a line, edited with libedit:
// the arrows move and recall earlier phrases (kept in the user's state
// directory), TAB completes unit names, an empty line prompts again, "quit",
// "exit" or Ctrl-D ends. Each answer on stdout, each failure on stderr
// without a line number. The exit code: 0, or 1 when the terminal cannot be
// read or an answer not written.
int converseOnTerminal(const AnswerStyle &style);

#endif
