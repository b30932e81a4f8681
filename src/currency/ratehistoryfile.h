// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_HISTORYFILE_H
#define ORVANE_HISTORYFILE_H

#include "historytable.h"

#include <QString>

namespace Orvane
{

// The compact form of the history, beside the cache file of the daily rates,
// under its rules: only a regular file is read, and it is replaced in one
// step, never written through a link.
QString historyFilePath();

// The table the file holds; null when there is none or it is none.
HistoryTable readHistoryFile();

// Puts the table's compact form in place of the file; false after a failure,
// which is logged and leaves the file as it was.
bool replaceHistoryFile(const HistoryTable &table);

} // namespace Orvane

#endif
