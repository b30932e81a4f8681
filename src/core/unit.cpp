#include <orvane/unit.h>
#include <orvane/unitcategory.h>

#include "unit_p.h"
#include "unitcategory_p.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace Orvane
{

namespace
{

// No display needs more fill or digits, and a double's exact decimal expansion
// ends within 1074 places, so a larger precision would only add zeros. Beyond
// this, QLocale's formatting allocates gigabytes, and it aborts on precisions
// near INT_MAX.
constexpr int maxRenderedWidth = 4096;

int boundedFieldWidth(int fieldWidth)
{
    return std::clamp(fieldWidth, -maxRenderedWidth, maxRenderedWidth);
}

int boundedPrecision(int precision)
{
    return std::min(precision, maxRenderedWidth);
}

} // namespace

// Unit::head() reads the record's first base at its start: single
// inheritance without virtual functions puts it there.
static_assert(std::is_base_of_v<Detail::UnitRecordHead, UnitPrivate> && !std::is_polymorphic_v<UnitPrivate>);

UnitPrivate::UnitPrivate(CategoryId categoryId, const StoredUnit &source, const QString &symbol,
                         const QString &description, const QString &matchString)
    : categoryId(categoryId)
    , unitId(source.id)
    , source(source)
    , symbol(symbol)
    , description(description)
    , matchString(matchString)
{
    factor.store(source.factor, std::memory_order_relaxed);
    formula = source.formula;
}

TranslatableMessage UnitPrivate::symbolString() const
{
    return category->source->message(source.valueSymbol).message();
}

TranslatableMessage UnitPrivate::realString() const
{
    return category->source->message(source.real).message();
}

TranslatableMessage UnitPrivate::integerString() const
{
    return category->source->message(source.integer).message();
}

Unit::Unit() = default;
Unit::Unit(const Unit &other) = default;
Unit::Unit(Unit &&other) noexcept = default;
Unit::Unit(UnitPrivate *d)
    : d(d)
{
}
Unit::~Unit() = default;
Unit &Unit::operator=(const Unit &other) = default;

Unit &Unit::operator=(Unit &&other) noexcept
{
    d.swap(other.d);
    return *this;
}

bool Unit::isNull() const
{
    return !d;
}

bool Unit::isValid() const
{
    return d && d->isValid();
}

UnitId Unit::id() const
{
    return d ? d->unitId : InvalidUnit;
}

CategoryId Unit::categoryId() const
{
    return d ? d->categoryId : InvalidCategory;
}

UnitCategory Unit::category() const
{
    return d ? UnitCategory(d->category) : UnitCategory();
}

QString Unit::symbol() const
{
    return d ? d->symbol : QString();
}

QString Unit::description() const
{
    return d ? d->description : QString();
}

double Unit::formulaToDefault(double value) const
{
    return d ? d->toDefault(value) : 0.0;
}

double Unit::formulaFromDefault(double value) const
{
    return d ? d->fromDefault(value) : 0.0;
}

QString Unit::toString(double value, int fieldWidth, char format, int precision, const QChar &fillChar) const
{
    if (!d)
        return QString();
    // Whole numbers that fit an int, shown without decimals, take the
    // plural-aware message so that "1 kilometer" and "2 kilometers" differ.
    const bool fitsInt = value >= double(std::numeric_limits<int>::min())
        && value <= double(std::numeric_limits<int>::max());
    if (fitsInt && precision <= 0) {
        const int whole = static_cast<int>(value);
        if (double(whole) == value)
            return d->integerString().substitute(whole, 0, 10, QLatin1Char(' ')).render();
    }
    return d->realString()
        .substitute(value, boundedFieldWidth(fieldWidth), format, boundedPrecision(precision), fillChar)
        .render();
}

QString Unit::toSymbolString(double value, int fieldWidth, char format, int precision,
                             const QChar &fillChar) const
{
    if (!d)
        return QString();
    return d->symbolString()
        .substitute(value, boundedFieldWidth(fieldWidth), format, boundedPrecision(precision), fillChar)
        .substitute(d->symbol, 0, QLatin1Char(' '))
        .render();
}

bool Unit::operator==(const Unit &other) const
{
    if (!d || !other.d)
        return !d && !other.d;
    return d->unitId == other.d->unitId && d->symbol == other.d->symbol;
}

bool Unit::operator!=(const Unit &other) const
{
    return !(*this == other);
}

} // namespace Orvane
