// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_RESULTTEXT_H
#define ORVANE_RESULTTEXT_H

#include <orvane/unit.h>
#include <orvane/value.h>

#include <QString>
#include <QList>

namespace Orvane
{

// A converted amount through the unit's amount messages, or with the unit
// symbol, in @p precision significant digits; whole numbers up to 2^53 are
// written whole where that shows no digit beyond the precision that is not
// zero, those of the 32-bit range through the integer message.
QString amountText(const Value &value, int precision, bool symbols);

// @p value, in the first of @p units, split over all of them: every part
// but the last whole ("5 feet 8.11024 inches").
QString splitAmountText(const Value &value, const QList<Unit> &units, int precision, bool symbols);

// A number in a unit that is no catalogue unit, as amountText writes
// numbers: "6 kWh", "10800 A·s", "0.001" for a pure number.
QString composedText(double number, const QString &unit, int precision);

} // namespace Orvane

#endif
