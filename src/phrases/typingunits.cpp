// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "typingunits.h"

#include "core/unitsource.h"

#include <QHash>
#include <QString>

namespace Orvane
{

namespace
{

// Holds a fixed table of units that can be typed in phrases, each defined by a count and the names
// of other units, and indexes it by symbol and name. The table is built once on first use and
// shared by the lookup and the template messages.
constexpr char namesContext[] = "names of a unit typed in a phrase, separated by \";\"";

MessageText namesMessage(const TypingUnit &unit)
{
    return MessageText{namesContext, unit.names};
}

} // namespace

QHash<QString, const TypingUnit *> typingUnitNames()
{
    // The values point into the static list of typingUnits(), so they stay valid after this table
    // is gone.
    QHash<QString, const TypingUnit *> table;
    for (const TypingUnit &unit : typingUnits()) {
        // A name equal in both languages is just inserted twice for the same unit. Keys keep their
        // case, and where two units share a key the later one replaces the earlier.
        const QString names = QString::fromUtf8(unit.names) + u';' + namesMessage(unit).rendered();
        table.insert(QString::fromUtf8(unit.symbol), &unit);
        for (const QString &name : names.split(u';', Qt::SkipEmptyParts))
            table.insert(name.trimmed(), &unit);
    }
    return table;
}

const QList<TypingUnit> &typingUnits()
{
    // The fields are positional: "h" in the fifth place multiplies and "s" in the sixth divides,
    // so kWh is 1 × kW × h and bps is 1 × b ÷ s. Rows whose symbol already has a prefix take no
    // further one.
    static const QList<TypingUnit> units = {
        // The International Table calorie.
        {"cal", "calorie;calories", 1.0 / 1000, "kcal", nullptr, nullptr, true},
        {"Wh", "watt hour;watt hours", 1, "W", "h", nullptr, true},
        {"kWh", "kilowatt hour;kilowatt hours", 1, "kW", "h", nullptr, false},
        {"MWh", "megawatt hour;megawatt hours", 1, "MW", "h", nullptr, false},
        {"Ah", "ampere hour;ampere hours", 1, "A", "h", nullptr, true},
        {"mAh", "milliampere hour;milliampere hours", 1, "mA", "h", nullptr, false},
        {"bps", "bit per second;bits per second", 1, "b", nullptr, "s", true},
        {"kbps", "kilobit per second;kilobits per second", 1, "kb", nullptr, "s", false},
        {"Mbps", "megabit per second;megabits per second", 1, "Mb", nullptr, "s", false},
        {"Gbps", "gigabit per second;gigabits per second", 1, "Gb", nullptr, "s", false},
    };
    return units;
}

QList<TranslatableMessage> typingUnitMessages()
{
    QList<TranslatableMessage> messages;
    for (const TypingUnit &unit : typingUnits())
        messages.append(namesMessage(unit).message());
    return messages;
}

} // namespace Orvane
