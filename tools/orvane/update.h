// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TOOL_UPDATE_H
#define ORVANE_TOOL_UPDATE_H

#include <orvane/query.h>

#include <QTextStream>

#include <chrono>

// Downloads the currency rates when the cached ones are older than maxAge and
// waits for the download to end. Writes to out when the cache was last
// updated and how many currencies have a rate, or to err the one line on why
// no download happened or why it failed. True when rates are in use that are
// no older than maxAge.
bool updateRates(std::chrono::seconds maxAge, QTextStream &out, QTextStream &err);

// Downloads the bank's history of the rates when the stored one is older
// than maxAge, as updateRates does the daily rates. Writes to out the days
// of the history in use, or to err the one line on why no download happened
// or why it failed. True when a history is in use that is no older than
// maxAge.
bool updateHistory(std::chrono::seconds maxAge, QTextStream &out, QTextStream &err);

// After a conversion that used rates of the rate table, tells on err when
// they are more than a few days old or dated in the future, and how to
// update them; after one at the rates of a day the bank published nothing
// on, which day's rates it took.
void reportOldRates(const Orvane::Query &query, QTextStream &err);

#endif
