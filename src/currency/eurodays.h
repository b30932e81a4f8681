// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_EURODAYS_H
#define ORVANE_EURODAYS_H

#include <orvane/unit.h>

#include <QDate>

namespace Orvane
{

// The day the euro replaced a currency: from it on the currency converts at
// its irrevocable rate, before it at the bank's rates of the day. Invalid
// for a currency the euro has not replaced.
QDate euroDay(UnitId currency);

} // namespace Orvane

#endif
