// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_BENCH_QALCULATEPEER_H
#define ORVANE_BENCH_QALCULATEPEER_H

// libqalculate, the peer that reads whole phrases, behind a plain interface:
// its headers and Qt's do not mix in one file.

// Loads its definitions once, without exchange rates or the network.
void loadQalculate();

// Parses and evaluates @p phrase ("5 km to mi") and returns the number of
// the result; not-a-number when the result is not a number times units.
double qalculatePhrase(const char *phrase);

#endif
