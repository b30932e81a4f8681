// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_QUANTITYREADING_H
#define ORVANE_QUANTITYREADING_H

#include <orvane/unit.h>

#include <QStringView>

namespace Orvane
{

class ConverterPrivate;
class UnitCategoryPrivate;

// A quantity read from a text by the phrase grammar, with C numbers, as
// the amount of its category's default unit. The one entry that what lies
// above the phrases reads quantities through.
struct QuantityReading {
    enum Outcome {
        Read,
        NotRead,    // the text is no quantity
        Formula,    // it names a unit that converts by a formula
        NoCategory, // no category has its dimension
        Unrated,    // a currency of it has no rate: unrated
    };
    Outcome outcome = NotRead;
    double number = 0; // in category's default unit
    const UnitCategoryPrivate *category = nullptr;
    const Unit *unrated = nullptr;
};

QuantityReading readQuantity(const ConverterPrivate &registry, QStringView text);

} // namespace Orvane

#endif
