#include <orvane/converter.h>

#include "categorybuilders.h"
#include "converter_p.h"
#include "translationdomain.h"
#include "unit_p.h"
#include "unitcategory_p.h"
#include "value_p.h"

#include <iterator>
#include <utility>

namespace Orvane
{

ConverterPrivate::ConverterPrivate()
{
    const BindingCheckedOnce oneCheck;
    for (const CategoryBuilder build : categoryBuilders()) {
        const UnitCategory category = build();
        categories.insert(category.id(), category);
    }

    qsizetype names = 0;
    qsizetype ids = 0;
    for (const UnitCategory &category : std::as_const(categories)) {
        names += UnitCategoryPrivate::get(category)->matchMap.size();
        ids += UnitCategoryPrivate::get(category)->idMap.size();
    }
    unitsByName.reserve(names);
    unitsById.reserve(ids);
    // In descending CategoryId, so that a name or an identifier that several
    // categories know is left with the lowest one's unit. A category's name
    // that the index does not give to it, because it has no valid unit there
    // or a lower category takes it over, goes to its namesFirstElsewhere.
    const auto lowest = std::make_reverse_iterator(categories.cbegin());
    for (auto category = std::make_reverse_iterator(categories.cend()); category != lowest; ++category) {
        UnitCategoryPrivate *c = UnitCategoryPrivate::get(*category);
        for (auto it = c->matchMap.cbegin(); it != c->matchMap.cend(); ++it) {
            const TypedName name(it.key());
            if (!it->isValid()) {
                c->namesFirstElsewhere.insert(name, *it);
                continue;
            }
            const auto indexed = unitsByName.find(name);
            if (indexed == unitsByName.end()) {
                unitsByName.insert(name, *it);
                continue;
            }
            // The higher category keeps the name under its own key.
            UnitPrivate::get(*indexed)->category->namesFirstElsewhere.insert(indexed.key(), *indexed);
            *indexed = *it;
        }
        for (const Unit &unit : c->idMap) {
            if (unit.isValid())
                unitsById.insert(unit.id(), unit);
        }
    }
    for (const UnitCategory &category : std::as_const(categories))
        UnitCategoryPrivate::get(category)->registryNames = unitsByName;
}

namespace
{

template<typename Key>
const Unit &foundOrNull(const QHash<Key, Unit> &index, const Key &key)
{
    static const Unit null;
    const auto it = index.constFind(key);
    return it == index.constEnd() ? null : *it;
}

} // namespace

const Unit &ConverterPrivate::unitNamed(const QString &unitString) const
{
    return foundOrNull(unitsByName, TypedName(unitString));
}

const Unit &ConverterPrivate::unitWithId(UnitId unitId) const
{
    return foundOrNull(unitsById, unitId);
}

namespace
{

// Built on first use under the guard of a function-local static; the static
// handle's destructor, run at exit, drops the registry's own reference after
// the caller's last handle is gone.
const QExplicitlySharedDataPointer<ConverterPrivate> &registry()
{
    static const QExplicitlySharedDataPointer<ConverterPrivate> instance(new ConverterPrivate);
    return instance;
}

} // namespace

Converter::Converter()
    : d(registry())
{
}

Converter::Converter(const Converter &other) = default;
Converter::~Converter() = default;
Converter &Converter::operator=(const Converter &other) = default;

Converter &Converter::operator=(Converter &&other) noexcept
{
    d.swap(other.d);
    return *this;
}

QList<UnitCategory> Converter::categories() const
{
    return d->categories.values();
}

UnitCategory Converter::category(CategoryId categoryId) const
{
    return d->categories.value(categoryId);
}

UnitCategory Converter::category(const QString &categoryName) const
{
    for (const UnitCategory &category : d->categories) {
        if (category.name() == categoryName)
            return category;
    }
    return UnitCategory();
}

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

namespace
{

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
