// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_DOLLARPEG_H
#define ORVANE_DOLLARPEG_H

#include "core/unitsource.h"

#include <orvane/unit.h>

namespace Orvane
{

namespace formulas
{
// A currency pegged to the US dollar, its factor in units per dollar: to and
// from the euro through the dollar's rate in use, not a number without one.
extern const Formula perDollar;
} // namespace formulas

// The rate of the US dollar in use, in dollars per euro: set by each read of a
// rate table, not a number while none rates the dollar. Any thread may read it.
double dollarRate() noexcept;
void setDollarRate(double rate);

// The US dollar and the currencies pegged to it, which convert among
// themselves by their pegs alone.
bool isDollarPegged(const Unit &unit);
bool inDollarZone(const Unit &unit);
// Units per dollar: the peg, 1 for the dollar itself; not a number otherwise.
double unitsPerDollar(const Unit &unit);

} // namespace Orvane

#endif
