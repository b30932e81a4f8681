// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "dollarpeg.h"

#include "core/unit_p.h"

#include <QtNumeric>

#include <atomic>
#include <limits>

namespace Orvane
{

namespace
{
std::atomic<double> dollarsPerEuro{std::numeric_limits<double>::quiet_NaN()};
} // namespace

double dollarRate() noexcept
{
    return dollarsPerEuro.load(std::memory_order_relaxed);
}

void setDollarRate(double rate)
{
    dollarsPerEuro.store(rate, std::memory_order_relaxed);
}

// Divided by the peg first: an amount of the pegged currency is that many
// dollars over the peg, whatever the dollar's rate.
constexpr Formula formulas::perDollar = {
    "perDollar",
    [](double value, double peg) { return (value / peg) / dollarRate(); },
    [](double value, double peg) { return (value * dollarRate()) * peg; },
    FormulaShape::Scale,
};

bool isDollarPegged(const Unit &unit)
{
    const UnitPrivate *record = UnitPrivate::get(unit);
    return record && record->unitFormula() == &formulas::perDollar;
}

bool inDollarZone(const Unit &unit)
{
    return unit.id() == Usd || isDollarPegged(unit);
}

double unitsPerDollar(const Unit &unit)
{
    if (unit.id() == Usd)
        return 1;
    return isDollarPegged(unit) ? UnitPrivate::get(unit)->source.factor : qQNaN();
}

} // namespace Orvane
