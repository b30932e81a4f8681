#ifndef ORVANE_UNITCATEGORY_P_H
#define ORVANE_UNITCATEGORY_P_H

#include <orvane/unit.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include "typedname.h"
#include "unit_p.h"
#include "value_p.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSharedData>
#include <QString>

#include <chrono>

namespace Orvane
{

class UpdateJob;

// The record behind a UnitCategory: its units and the maps that find them.
// Filled by its catalogue builder, read-only afterwards.
class UnitCategoryPrivate : public QSharedData
{
public:
    UnitCategoryPrivate(CategoryId id, const QString &name, const QString &description);
    UnitCategoryPrivate(const UnitCategoryPrivate &) = delete;
    UnitCategoryPrivate &operator=(const UnitCategoryPrivate &) = delete;
    virtual ~UnitCategoryPrivate();

    // Called by checkedConvert only: with a valid value and a target, both of this category.
    virtual Value convert(const Value &value, const Unit &toUnit);
    virtual bool hasOnlineConversionTable() const;
    virtual UpdateJob *syncConversionTable(std::chrono::seconds maxAge);

    void addUnit(const Unit &unit);
    void addCommonUnit(const Unit &unit);
    void addDefaultUnit(const Unit &unit);

    // The unit registered under exactly that text, or null: the one lookup
    // behind unit(), hasUnit() and conversions by name.
    const Unit *find(const QString &text) const;

    // UnitCategory::convert on this category: the target is looked up here, and
    // the value's unit and the target must both be of this category.
    Value checkedConvert(const Value &value, const QString &toUnit);
    Value checkedConvert(const Value &value, UnitId toUnit);
    Value checkedConvert(const Value &value, const Unit &toUnit);

    static UnitCategoryPrivate *get(const UnitCategory &category) { return category.d.data(); }

    const CategoryId id;
    const QString name;
    const QString description;
    Unit defaultUnit;
    QMap<QString, Unit> matchMap;
    QMap<UnitId, Unit> idMap;
    QList<Unit> units;
    QList<Unit> mostCommonUnits;
    // Filled once the registry is built, so that lookups by name take one or
    // two hash lookups instead of a map search: the registry's name index,
    // shared by all its categories, which holds most of this category's names
    // already, and this category's other names, those that the index gives
    // to a lower category or to no valid unit. Empty for a category built on
    // its own.
    QHash<TypedName, Unit> registryNames;
    QHash<TypedName, Unit> namesFirstElsewhere;
};

// Inline: every conversion between units ends here.
inline Value UnitCategoryPrivate::checkedConvert(const Value &value, const Unit &toUnit)
{
    // A number computed from another category's factors, or from a value
    // that has none, would be meaningless: refuse both.
    const ValuePrivate *v = ValuePrivate::get(value);
    const UnitPrivate *to = UnitPrivate::get(toUnit);
    if (!to || !v || !v->isValid() || to->category != this || UnitPrivate::get(v->unit)->category != this)
        return Value();
    return convert(value, toUnit);
}

} // namespace Orvane

#endif
