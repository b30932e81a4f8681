#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include "unit_p.h"
#include "unitcategory_p.h"
#include "value_p.h"

#include <QStringTokenizer>

namespace Orvane
{

UnitCategoryPrivate::UnitCategoryPrivate(CategoryId id, const QString &name, const QString &description)
    : id(id)
    , name(name)
    , description(description)
{
}

UnitCategoryPrivate::~UnitCategoryPrivate() = default;

Value UnitCategoryPrivate::convert(const Value &value, const Unit &toUnit)
{
    const ValuePrivate *v = ValuePrivate::get(value);
    const double number = UnitPrivate::get(toUnit)->fromDefault(UnitPrivate::get(v->unit)->toDefault(v->number));
    return Value(number, toUnit);
}

bool UnitCategoryPrivate::hasOnlineConversionTable() const
{
    return false;
}

UpdateJob *UnitCategoryPrivate::syncConversionTable(std::chrono::seconds)
{
    return nullptr;
}

void UnitCategoryPrivate::addUnit(const Unit &unit)
{
    UnitPrivate *u = UnitPrivate::get(unit);
    u->category = this;
    for (const QStringView synonym : qTokenize(u->matchString, u';', Qt::SkipEmptyParts))
        matchMap.insert(synonym.toString(), unit);
    idMap.insert(u->unitId, unit);
    units.append(unit);
}

void UnitCategoryPrivate::addCommonUnit(const Unit &unit)
{
    addUnit(unit);
    mostCommonUnits.append(unit);
}

void UnitCategoryPrivate::addDefaultUnit(const Unit &unit)
{
    addCommonUnit(unit);
    defaultUnit = unit;
}

const Unit *UnitCategoryPrivate::find(const QString &text) const
{
    if (registryNames.isEmpty()) { // a category built on its own
        const auto it = matchMap.constFind(text);
        return it == matchMap.constEnd() ? nullptr : &*it;
    }
    const TypedName name(text);
    const auto indexed = registryNames.constFind(name);
    if (indexed != registryNames.constEnd() && UnitPrivate::get(*indexed)->category == this)
        return &*indexed;
    const auto other = namesFirstElsewhere.constFind(name);
    return other == namesFirstElsewhere.constEnd() ? nullptr : &*other;
}

Value UnitCategoryPrivate::checkedConvert(const Value &value, const QString &toUnit)
{
    const Unit *target = toUnit.isEmpty() ? &defaultUnit : find(toUnit);
    if (!target || !ValuePrivate::unitOf(value).isValid())
        return Value();
    return checkedConvert(value, *target);
}

Value UnitCategoryPrivate::checkedConvert(const Value &value, UnitId toUnit)
{
    const auto it = idMap.constFind(toUnit);
    if (it == idMap.constEnd() || !ValuePrivate::unitOf(value).isValid())
        return Value();
    return checkedConvert(value, *it);
}


UnitCategory::UnitCategory() = default;
UnitCategory::UnitCategory(const UnitCategory &other) = default;
UnitCategory::UnitCategory(UnitCategory &&other) noexcept = default;
UnitCategory::UnitCategory(UnitCategoryPrivate *d)
    : d(d)
{
}
UnitCategory::~UnitCategory() = default;
UnitCategory &UnitCategory::operator=(const UnitCategory &other) = default;

UnitCategory &UnitCategory::operator=(UnitCategory &&other) noexcept
{
    d.swap(other.d);
    return *this;
}

bool UnitCategory::isNull() const
{
    return !d;
}

CategoryId UnitCategory::id() const
{
    return d ? d->id : InvalidCategory;
}

QString UnitCategory::name() const
{
    return d ? d->name : QString();
}

QString UnitCategory::description() const
{
    return d ? d->description : QString();
}

Unit UnitCategory::defaultUnit() const
{
    return d ? d->defaultUnit : Unit();
}

QList<Unit> UnitCategory::units() const
{
    return d ? d->units : QList<Unit>();
}

QList<Unit> UnitCategory::mostCommonUnits() const
{
    return d ? d->mostCommonUnits : QList<Unit>();
}

QStringList UnitCategory::allUnits() const
{
    return d ? QStringList(d->matchMap.keys()) : QStringList();
}

bool UnitCategory::hasUnit(const QString &unitString) const
{
    return d && d->find(unitString);
}

Unit UnitCategory::unit(const QString &unitString) const
{
    const Unit *unit = d ? d->find(unitString) : nullptr;
    return unit ? *unit : Unit();
}

Unit UnitCategory::unit(UnitId unitId) const
{
    return d ? d->idMap.value(unitId) : Unit();
}

Value UnitCategory::convert(const Value &value, const QString &toUnit) const
{
    return d ? d->checkedConvert(value, toUnit) : Value();
}

Value UnitCategory::convert(const Value &value, UnitId toUnit) const
{
    return d ? d->checkedConvert(value, toUnit) : Value();
}

Value UnitCategory::convert(const Value &value, const Unit &toUnit) const
{
    return d ? d->checkedConvert(value, toUnit) : Value();
}

bool UnitCategory::hasOnlineConversionTable() const
{
    return d && d->hasOnlineConversionTable();
}

UpdateJob *UnitCategory::syncConversionTable(std::chrono::seconds maxAge) const
{
    return d ? d->syncConversionTable(maxAge) : nullptr;
}

bool UnitCategory::operator==(const UnitCategory &other) const
{
    if (!d || !other.d)
        return !d && !other.d;
    return d->id == other.d->id;
}

bool UnitCategory::operator!=(const UnitCategory &other) const
{
    return !(*this == other);
}

} // namespace Orvane
