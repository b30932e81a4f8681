// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>

#include "converter_p.h"
#include "unit_p.h"
#include "unitcategory_p.h"
#include "value_p.h"

#include <algorithm>
#include <utility>

namespace Orvane
{

namespace
{

// Finds units and categories by name or identifier, and hands conversions to the category of the
// value. Construction sorts the categories, flattens their units into one list, indexes the names
// and maps identifier blocks to categories. Default-constructed converters share one registry,
// built on first use, and user units join it before any converter can see it. Failed lookups give
// null objects instead of errors.
QList<UnitCategory> byIdentifier(QList<UnitCategory> categories)
{
    std::sort(categories.begin(), categories.end(),
              [](const UnitCategory &a, const UnitCategory &b) { return a.id() < b.id(); });
    return categories;
}

QList<Unit> unitsOf(const QList<UnitCategory> &categories)
{
    QList<Unit> units;
    // Counted first, so that the appends below need a single allocation.
    qsizetype count = 0;
    for (const UnitCategory &category : categories)
        count += UnitCategoryPrivate::get(category)->units.size();
    units.reserve(count);
    for (const UnitCategory &category : categories)
        units.append(UnitCategoryPrivate::get(category)->units);
    return units;
}

// Width of an identifier block: identifier 3005 falls in block 3.
constexpr int identifierBlock = 1000;

// Lookups return references, so a miss needs an object that outlives the call.
const Unit &nullUnit()
{
    static const Unit null;
    return null;
}

} // namespace

// The initializers build on each other, so the members must stay declared in the order categories,
// units, names. The later steps read this->categories because the parameter of the same name has
// been moved from.
ConverterPrivate::ConverterPrivate(QList<UnitCategory> categories, const NameIndex::Data *imageNames)
    : categories(byIdentifier(std::move(categories)))
    , units(unitsOf(this->categories))
    , names(units, imageNames)
{
    // A borrowed pointer to a member: it holds only as long as this object exists.
    for (const UnitCategory &category : this->categories)
        UnitCategoryPrivate::get(category)->names = &names;
    for (const Unit &unit : units) {
        // Division truncates toward zero, so -5 would land in block 0; the sign test below leaves
        // such units out.
        const qsizetype block = unit.id() / identifierBlock;
        if (unit.id() < 0)
            continue;
        // Blocks skipped on the way stay null, which unitWithId() checks for.
        if (block >= m_categoryByBlock.size())
            m_categoryByBlock.resize(block + 1, nullptr);
        // The first unit seen claims the block. Units of another category in the same block are
        // left to the scan in unitWithId().
        if (!m_categoryByBlock.at(block))
            m_categoryByBlock[block] = UnitPrivate::get(unit)->category;
    }
}

ConverterPrivate::~ConverterPrivate()
{
    deleteVocabularies(vocabularies.load(std::memory_order_acquire));
}

const Unit &ConverterPrivate::unitNamed(const QString &unitString) const
{
    const Unit *unit = names.first(TypedName(unitString));
    return unit ? *unit : nullUnit();
}

// Requires a non-null written, which is kept by pointer and must outlive the unit. Calls must come
// in ascending order of identifier, since unitWithId() searches userUnits by bisection. The
// returned reference is into that list, so a later call may invalidate it.
const Unit &ConverterPrivate::addUserUnit(UnitCategoryPrivate *category, const StoredUnit &row, const QString &symbol,
                                          const QString &matchString, const WrittenNames *written, const Unit *follows)
{
    const QString description = written->singular;
    auto *u = new UnitPrivate(category->id, row, symbol, description, matchString);
    u->category = category;
    u->written = written;
    if (follows) {
        u->follows = UnitPrivate::get(*follows);
        u->formula = &followingUnit;
    }
    const Unit unit(u);
    units.append(unit);
    userUnits.append(unit);
    // The index refers to the unit by its position in units, so the unit must be appended first.
    names.addUserUnit(quint32(units.size() - 1));
    return userUnits.constLast();
}

// Until this runs, user units are in the converter's lists but not in those of their categories.
void ConverterPrivate::finishUserUnits()
{
    for (const Unit &unit : std::as_const(userUnits))
        UnitPrivate::get(unit)->category->appendUserUnit(unit);
    complete = true;
}

// Identifiers from FirstUserUnit up are looked for among the user units only. Others try the
// category of their block, then every category in turn.
const Unit &ConverterPrivate::unitWithId(UnitId unitId) const
{
    if (unitId >= FirstUserUnit) {
        // lower_bound gives the first identifier not below the wanted one, so a gap must still be
        // told from a hit.
        const auto it = std::lower_bound(userUnits.cbegin(), userUnits.cend(), unitId,
                                         [](const Unit &unit, UnitId id) { return unit.id() < id; });
        return it != userUnits.cend() && it->id() == unitId ? *it : nullUnit();
    }
    const qsizetype block = unitId / identifierBlock;
    if (unitId >= 0 && block < m_categoryByBlock.size() && m_categoryByBlock.at(block)) {
        const Unit *unit = m_categoryByBlock.at(block)->unitWithId(unitId);
        if (unit && unit->isValid())
            return *unit;
    }
    // A unit outside its category's block, or behind an invalid one.
    for (const UnitCategory &category : categories) {
        const Unit *unit = UnitCategoryPrivate::get(category)->unitWithId(unitId);
        if (unit && unit->isValid())
            return *unit;
    }
    return nullUnit();
}

namespace
{

// Built on first use under the guard of a function-local static, and never
// destroyed: handles stay usable during and after the exit of the process,
// which spends no time taking the registry apart.
ConverterPrivate *registry()
{
    // Other threads wait here until the lambda returns. Nothing it calls may construct a
    // Converter, which would re-enter this initialization. Handles are recorded after the user
    // units are added, because appending can move the list's elements.
    static ConverterPrivate *const instance = [] {
        ConverterPrivate *d = ConverterPrivate::fromImage();
        d->ref.ref(); // its own reference, never released
        addUserUnits(*d);
        // The registry's handles never move from here on.
        for (const Unit &unit : std::as_const(d->units))
            UnitPrivate::get(unit)->registryHandle = &unit;
        return d;
    }();
    return instance;
}

} // namespace

Converter::Converter()
    : d(registry())
{
}

Converter::Converter(const Converter &other) = default;

// Copies the handle: a Converter has no null state to leave behind.
Converter::Converter(Converter &&other) noexcept
    : d(other.d) // NOLINT(performance-move-constructor-init,cert-oop11-cpp)
{
}

Converter::~Converter() = default;
Converter &Converter::operator=(const Converter &other) = default;

// Swapping leaves the source with this object's former handle, so neither side becomes null.
Converter &Converter::operator=(Converter &&other) noexcept
{
    d.swap(other.d);
    return *this;
}

QList<UnitCategory> Converter::categories() const
{
    return d->categories;
}

UnitCategory Converter::category(CategoryId categoryId) const
{
    for (const UnitCategory &category : d->categories) {
        if (category.id() == categoryId)
            return category;
    }
    return UnitCategory();
}

UnitCategory Converter::category(const QString &categoryName) const
{
    for (const UnitCategory &category : d->categories) {
        if (category.name() == categoryName)
            return category;
    }
    return UnitCategory();
}

// Categories are tried in ascending order of identifier, so a text that several of them accept
// goes to the lowest.
UnitCategory Converter::categoryForUnit(const QString &unitString) const
{
    for (const UnitCategory &category : d->categories) {
        if (category.hasUnit(unitString))
            return category;
    }
    return UnitCategory();
}

Unit Converter::unit(const QString &unitString) const
{
    return d->unitNamed(unitString);
}

Unit Converter::unit(UnitId unitId) const
{
    return d->unitWithId(unitId);
}

QString Converter::userUnitsFile() const
{
    return d->userUnitsFile;
}

QList<Converter::UserUnitError> Converter::userUnitErrors() const
{
    return d->userUnitErrors;
}

namespace
{

// Serves targets given by name or by identifier. The target is resolved within the value's own
// category; a value without one gives an empty Value.
template<typename Target>
Value convertInOwnCategory(const Value &value, const Target &toUnit)
{
    UnitCategoryPrivate *category = ownCategory(value);
    return category ? category->checkedConvert(value, toUnit) : Value();
}

} // namespace

Value Converter::convert(const Value &value, const QString &toUnit) const
{
    return convertInOwnCategory(value, toUnit);
}

Value Converter::convert(const Value &value, UnitId toUnit) const
{
    return convertInOwnCategory(value, toUnit);
}

Value Converter::convert(const Value &value, const Unit &toUnit) const
{
    return convertedTo(value, toUnit);
}

} // namespace Orvane
