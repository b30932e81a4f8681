// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_UNITCATEGORY_P_H
#define ORVANE_UNITCATEGORY_P_H

#include <orvane/unit.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include "matchmap.h"
#include "nameindex.h"
#include "unit_p.h"
#include "unitsource.h"
#include "value_p.h"

#include <QList>
#include <QSharedData>
#include <QString>

#include <chrono>
#include <memory>

namespace Orvane
{

class UpdateJob;

// The record behind a UnitCategory: its units and how to find them. Filled
// from its catalogue rows, read-only afterwards.
class UnitCategoryPrivate : public QSharedData
{
public:
    UnitCategoryPrivate(CategoryId id, const QString &name, const QString &description);
    UnitCategoryPrivate(const UnitCategoryPrivate &) = delete;
    UnitCategoryPrivate &operator=(const UnitCategoryPrivate &) = delete;
    virtual ~UnitCategoryPrivate();

    // The record of the plain class, as CategorySource::createRecord.
    static UnitCategoryPrivate *create(CategoryId id, const QString &name, const QString &description);

    // Called by checkedConvert only: with a valid value and a target, both of
    // this category. Through the default unit by the units' factors or
    // formulas, unless a subclass does more (and clears convertsByFactors).
    Value convert(const Value &value, const Unit &toUnit);
    // The number of convert(): the one conversion a subclass may do otherwise.
    virtual double convertNumber(double number, const Unit &fromUnit, const Unit &toUnit);
    // The number checkedConvert() gives, without a value record, for the
    // phrases read while the registry is made; NaN where the units are not
    // both of this category.
    double convertedNumber(double number, const Unit &fromUnit, const Unit &toUnit);
    virtual bool hasOnlineConversionTable() const;
    virtual UpdateJob *syncConversionTable(std::chrono::seconds maxAge);

    // Makes the row's unit and registers it as the row says; the row's texts
    // are in the tables of source. With sourceTexts, its texts are the row's
    // source texts, taken as they are; otherwise they are rendered in the
    // current language.
    Unit addUnit(const StoredUnit &row, bool sourceTexts);
    // The same with the texts given, rendered before.
    Unit addUnit(const StoredUnit &row, const QString &symbol, const QString &description, const QString &matchString);

    // Appends a unit of the user's definitions, registered in the registry
    // already, after every unit of the catalogue.
    void appendUserUnit(const Unit &unit);

    // The unit registered under exactly that text, or null: the one lookup
    // behind unit(), hasUnit() and conversions by name.
    const Unit *find(const QString &text) const;
    // The unit of this category with that identifier, or null.
    const Unit *unitWithId(UnitId unitId) const;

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
    QList<Unit> units;
    QList<Unit> mostCommonUnits;
    // Each name once, in text order, made when first asked for: for
    // allUnits(), and the lookups of a category built on its own.
    const MatchMap matchMap{this};
    // The registry's index, set once the registry is built; null for a
    // category built on its own.
    const NameIndex *names = nullptr;
    // The category's row; set by whoever made the record.
    const CategorySource *source = nullptr;
    // Rows made at run time, kept for as long as the units refer to them.
    std::shared_ptr<const void> ownedRows;
    // Whether convert() is this class's: checkedConvert then converts inline,
    // without the virtual call, as most conversions of a program do.
    bool convertsByFactors = true;

private:
    // Positions in units by identifier, from m_firstId on; -1 where none.
    QList<qint16> m_positionsById;
    int m_firstId = 0;
    // Where the user's units start in units, by ascending identifier.
    qsizetype m_firstUserUnit = -1;
};

// Inline: every conversion between units ends here.
inline Value UnitCategoryPrivate::checkedConvert(const Value &value, const Unit &toUnit)
{
    // A number computed from another category's factors, or from a value
    // that has none, would be meaningless: refuse both.
    const ValuePrivate *v = ValuePrivate::get(value);
    const UnitPrivate *to = UnitPrivate::get(toUnit);
    if (!to || !v || !v->isValid() || to->category != this || UnitPrivate::get(v->unit())->category != this)
        return Value();
    if (convertsByFactors)
        return Value(to->fromDefault(UnitPrivate::get(v->unit())->toDefault(v->number)), toUnit);
    return convert(value, toUnit);
}

inline double UnitCategoryPrivate::convertedNumber(double number, const Unit &fromUnit, const Unit &toUnit)
{
    const UnitPrivate *from = UnitPrivate::get(fromUnit);
    const UnitPrivate *to = UnitPrivate::get(toUnit);
    if (!from || !to || !from->isValid() || !to->isValid() || from->category != this || to->category != this)
        return qQNaN();
    if (convertsByFactors)
        return to->fromDefault(from->toDefault(number));
    return convertNumber(number, fromUnit, toUnit);
}

} // namespace Orvane

#endif
