#ifndef ORVANE_UNIT_P_H
#define ORVANE_UNIT_P_H

#include <orvane/unit.h>

#include "translatablemessage.h"

#include <QSharedData>
#include <QString>

#include <atomic>

namespace Orvane
{

class UnitCategoryPrivate;

// The record behind a Unit. Built once by the catalogue and never copied; the
// formula units of the catalogue override toDefault and fromDefault.
class UnitPrivate : public QSharedData
{
public:
    UnitPrivate(CategoryId categoryId, UnitId unitId, const QString &symbol, const QString &description,
                const QString &matchString, const TranslatableMessage &symbolString,
                const TranslatableMessage &realString, double multiplier,
                const TranslatableMessage &integerString);
    UnitPrivate(const UnitPrivate &) = delete;
    UnitPrivate &operator=(const UnitPrivate &) = delete;
    virtual ~UnitPrivate();

    // Defined here so that callers compiled anywhere in the library can call
    // the plain factor directly when the record is not a formula unit.
    virtual double toDefault(double value) const { return value * multiplier(); }
    virtual double fromDefault(double value) const { return value / multiplier(); }

    // Currency rates are rewritten while other threads convert: each reader
    // sees either the old or the new factor, never a torn one.
    double multiplier() const { return m_multiplier.load(std::memory_order_relaxed); }
    void setMultiplier(double multiplier) { m_multiplier.store(multiplier, std::memory_order_relaxed); }

    static UnitPrivate *get(const Unit &unit) { return unit.d.data(); }

    // What Unit::isValid() tests, for the conversion path inside the library.
    bool isValid() const { return !symbol.isEmpty(); }

    const CategoryId categoryId;
    const UnitId unitId;

private:
    std::atomic<double> m_multiplier;

public:
    const QString symbol;
    const QString description;
    const QString matchString;
    const TranslatableMessage symbolString;
    const TranslatableMessage realString;
    const TranslatableMessage integerString;
    UnitCategoryPrivate *category = nullptr; // set once, at registration; not owning
};

// Rewrites a unit's factor in place, seen through every handle at once. Used
// only for currency rates.
inline void setUnitMultiplier(const Unit &unit, double multiplier)
{
    if (UnitPrivate *d = UnitPrivate::get(unit))
        d->setMultiplier(multiplier);
}

} // namespace Orvane

#endif
