// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_UNIT_P_H
#define ORVANE_UNIT_P_H

#include <orvane/unit.h>

#include "translatablemessage.h"
#include "unitsource.h"

#include <QSharedData>
#include <QString>

#include <atomic>

namespace Orvane
{

class UnitCategoryPrivate;

// The names of a unit of the user's definitions, shown as written in every
// language.
struct WrittenNames {
    QString singular;
    QString plural;
};

// The record behind a Unit, made from its catalogue row and never copied.
// The texts rendered at the registry build are kept; the amount messages are
// made from the row when a value is rendered.
class UnitPrivate : public Detail::UnitRecordHead
{
public:
    UnitPrivate(CategoryId categoryId, const StoredUnit &source, const QString &symbol, const QString &description,
                const QString &matchString);
    UnitPrivate(const UnitPrivate &) = delete;
    UnitPrivate &operator=(const UnitPrivate &) = delete;

    double toDefault(double value) const
    {
        if (follows)
            return follows->toDefault(value * multiplier());
        return unitFormula() ? unitFormula()->toDefault(value, multiplier()) : value * multiplier();
    }
    double fromDefault(double value) const
    {
        if (follows)
            return follows->fromDefault(value) / multiplier();
        return unitFormula() ? unitFormula()->fromDefault(value, multiplier()) : value / multiplier();
    }

    // Currency rates are rewritten while other threads convert: each reader
    // sees either the old or the new factor, never a torn one.
    double multiplier() const { return factor.load(std::memory_order_relaxed); }
    void setMultiplier(double multiplier) { factor.store(multiplier, std::memory_order_relaxed); }
    const Formula *unitFormula() const { return static_cast<const Formula *>(formula); }

    // From the row and its category's texts; the unit must be registered.
    TranslatableMessage symbolString() const;
    TranslatableMessage realString() const;
    TranslatableMessage integerString() const;

    static UnitPrivate *get(const Unit &unit) { return unit.d.data(); }

    // What Unit::isValid() tests, for the conversion path inside the library.
    bool isValid() const { return !symbol.isEmpty(); }

    const CategoryId categoryId;
    const UnitId unitId;
    const StoredUnit &source; // lives as long as the record
    const QString symbol;
    const QString description;
    const QString matchString;
    UnitCategoryPrivate *category = nullptr; // set once, at registration; not owning
    // Of a unit of the user's definitions: its names as written, for its
    // amounts; null for the catalogue's units.
    const WrittenNames *written = nullptr;
    // A user's currency that follows a floating one: its factor counts in
    // that currency. Null otherwise.
    const UnitPrivate *follows = nullptr;
    // The registry's own handle on this record, which lives as long as the
    // process; null for a unit outside the registry. Set once, when the
    // registry is built.
    const Unit *registryHandle = nullptr;
};

// What Unit::toDefault reads for a unit that follows another: a formula, so
// that the inline conversion asks the record.
extern const Formula followingUnit;

// Rewrites a unit's factor in place, seen through every handle at once. Used
// only for currency rates.
inline void setUnitMultiplier(const Unit &unit, double multiplier)
{
    if (UnitPrivate *d = UnitPrivate::get(unit))
        d->setMultiplier(multiplier);
}

} // namespace Orvane

#endif
