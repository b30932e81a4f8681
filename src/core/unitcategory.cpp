// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include "unit_p.h"
#include "unitcategory_p.h"
#include "value_p.h"

#include <algorithm>

namespace Orvane
{

// Keeps a category's units, finds them by typed name or by identifier, and converts values between
// them through the default unit. Catalogue rows come in first through addUnit, which builds the
// table of positions, and the user's units are appended behind them; the lookup by identifier
// relies on that order. A conversion resolves its target first, then the overload of
// checkedConvert that takes a Unit refuses invalid or foreign units before anything is computed.
// The public UnitCategory is a handle on this record and tests for a null one before using it.
UnitCategoryPrivate::UnitCategoryPrivate(CategoryId id, const QString &name, const QString &description)
    : id(id)
    , name(name)
    , description(description)
{
}

UnitCategoryPrivate::~UnitCategoryPrivate() = default;

Value UnitCategoryPrivate::convert(const Value &value, const Unit &toUnit)
{
    // There is no null check here: checkedConvert has already refused a null value, and a direct
    // call with one would dereference null.
    const ValuePrivate *v = ValuePrivate::get(value);
    return Value(convertNumber(v->number, v->unit(), toUnit), toUnit);
}

double UnitCategoryPrivate::convertNumber(double number, const Unit &fromUnit, const Unit &toUnit)
{
    // Going through the default unit means that each unit needs only its own mapping to it, not
    // one for each pair: with metres as the default, 3 km becomes 3000 and then 300000 cm.
    return UnitPrivate::get(toUnit)->fromDefault(UnitPrivate::get(fromUnit)->toDefault(number));
}

bool UnitCategoryPrivate::hasOnlineConversionTable() const
{
    return false;
}

UpdateJob *UnitCategoryPrivate::syncConversionTable(std::chrono::seconds)
{
    return nullptr;
}

UnitCategoryPrivate *UnitCategoryPrivate::create(CategoryId id, const QString &name, const QString &description)
{
    return new UnitCategoryPrivate(id, name, description);
}

Unit UnitCategoryPrivate::addUnit(const StoredUnit &row, bool sourceTexts)
{
    if (sourceTexts) {
        // fromRawData wraps the table's characters without copying them, so the source texts must
        // stay in memory for as long as the unit's strings refer to them.
        const auto raw = [this](const StoredText &text) {
            const QStringView view = source->sourceText(text);
            return QString::fromRawData(view.data(), view.size());
        };
        return addUnit(row, raw(row.symbolText), raw(row.descriptionText), raw(row.matchText));
    }
    // In the order the translation template lists them.
    const QString symbol =
        row.symbol.text ? source->rendered(row.symbol, row.symbolText) : source->sourceText(row.symbolText).toString();
    // Rendered before the match string, which ends with the description when the row has fixed
    // names.
    const QString description = source->rendered(row.description, row.descriptionText);
    return addUnit(row, symbol, description, source->renderedMatchString(row, description));
}

Unit UnitCategoryPrivate::addUnit(const StoredUnit &row, const QString &symbol, const QString &description,
                                  const QString &matchString)
{
    UnitPrivate *const u = new UnitPrivate(id, row, symbol, description, matchString);
    const Unit unit(u);
    // checkedConvert compares this pointer with its own category and would refuse the unit without
    // it.
    u->category = this;

    // The table grows at either end to cover the new identifier, with -1 in the gaps. Identifiers
    // 10, 7 and 12 in turn give one slot, then three more in front so that it starts at 7, then a
    // resize to six slots holding 1, -1, -1, 0, -1, 2.
    const int offset = int(row.id) - m_firstId;
    if (m_positionsById.isEmpty()) {
        m_firstId = row.id;
        m_positionsById.append(-1);
    } else if (offset < 0) {
        m_positionsById.insert(0, -offset, -1);
        m_firstId = row.id;
    } else if (offset >= m_positionsById.size()) {
        m_positionsById.resize(offset + 1, -1);
    }
    // Read before the append, so the size is the new unit's index; stored in 16 bits, it has to
    // stay below 32768. A repeated identifier leads to the later unit, though both stay in the
    // list.
    m_positionsById[row.id - m_firstId] = qint16(units.size());
    units.append(unit);
    // A Default row is not Plain either, so the default unit is listed among the common ones too.
    if (row.registration != Plain)
        mostCommonUnits.append(unit);
    if (row.registration == Default)
        defaultUnit = unit;
    return unit;
}

const Unit *UnitCategoryPrivate::find(const QString &text) const
{
    if (!names) { // a category built on its own
        const QMap<QString, Unit> &map = matchMap;
        const auto it = map.constFind(text);
        return it == map.constEnd() ? nullptr : &*it;
    }
    return names->inCategory(TypedName(text), this);
}

void UnitCategoryPrivate::appendUserUnit(const Unit &unit)
{
    // Only the first user unit sets the start. Callers must append in ascending order of
    // identifier, because unitWithId runs a binary search from here to the end of the list.
    if (m_firstUserUnit < 0)
        m_firstUserUnit = units.size();
    units.append(unit);
    matchMap.addUserUnits();
}

const Unit *UnitCategoryPrivate::unitWithId(UnitId unitId) const
{
    if (unitId >= FirstUserUnit) {
        if (m_firstUserUnit < 0)
            return nullptr;
        // lower_bound stops at the first identifier that is not less than unitId, which may be a
        // larger one, hence the equality test below.
        const auto it = std::lower_bound(units.cbegin() + m_firstUserUnit, units.cend(), unitId,
                                         [](const Unit &unit, UnitId id) { return unit.id() < id; });
        return it != units.cend() && it->id() == unitId ? &*it : nullptr;
    }
    const qsizetype offset = qsizetype(unitId) - m_firstId;
    // An identifier outside the table and a gap within it both mean no unit. In a table of six
    // slots starting at 7, identifier 13 has offset 6 and is out of range.
    if (offset < 0 || offset >= m_positionsById.size() || m_positionsById.at(offset) < 0)
        return nullptr;
    return &units.at(m_positionsById.at(offset));
}

Value UnitCategoryPrivate::checkedConvert(const Value &value, const QString &toUnit)
{
    // An empty name asks for the default unit.
    const Unit *target = toUnit.isEmpty() ? &defaultUnit : find(toUnit);
    // A null value has a null unit and stops here. A NaN with a valid unit passes, and the Unit
    // overload refuses it.
    if (!target || !ValuePrivate::unitOf(value).isValid())
        return Value();
    return checkedConvert(value, *target);
}

Value UnitCategoryPrivate::checkedConvert(const Value &value, UnitId toUnit)
{
    const Unit *target = unitWithId(toUnit);
    if (!target || !ValuePrivate::unitOf(value).isValid())
        return Value();
    return checkedConvert(value, *target);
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
    // The old record moves to other, which lets go of it when it is destroyed or assigned again.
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
    return d ? QStringList(d->matchMap.map().keys()) : QStringList();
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
    const Unit *unit = d ? d->unitWithId(unitId) : nullptr;
    return unit ? *unit : Unit();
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
    // A plain category gives null as well, so callers must expect no job even from a category that
    // is not null.
    return d ? d->syncConversionTable(maxAge) : nullptr;
}

bool UnitCategory::operator==(const UnitCategory &other) const
{
    // Two null categories are equal; otherwise the identifier alone decides, so separately made
    // records of one category compare equal.
    if (!d || !other.d)
        return !d && !other.d;
    return d->id == other.d->id;
}

bool UnitCategory::operator!=(const UnitCategory &other) const
{
    return !(*this == other);
}

} // namespace Orvane
