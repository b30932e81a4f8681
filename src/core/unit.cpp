// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/unit.h>
#include <orvane/unitcategory.h>

#include "unit_p.h"
#include "unitcategory_p.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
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

bool isWholeInt(double value)
{
    return value >= double(std::numeric_limits<int>::min()) && value <= double(std::numeric_limits<int>::max())
        && double(static_cast<int>(value)) == value;
}

// Whether @p value, formatted so, prints as a whole number of the int range,
// and which: 0.99999999999999978 in six significant digits prints "1".
bool printsWhole(double value, char format, int precision, int *whole)
{
    if (!(std::fabs(value) < 2147483648.0))
        return false;
    if (format == 'f' || format == 'F') {
        if (precision != 0) // decimals: six for a negative precision
            return false;
    } else if (format == 'g' || format == 'G') {
        // Rounded to p significant digits (six for a negative precision), a
        // number moves by less than |value| * 10^(1-p): one further from a
        // whole number cannot print whole. The shortest form of a number
        // that is not whole is not whole either.
        if (precision == QLocale::FloatingPointShortest)
            return false;
        const int digits = precision < 0 ? 6 : std::max(precision, 1);
        if (std::fabs(value - std::round(value)) >= std::fabs(value) * std::pow(10.0, 1 - digits))
            return false;
    } else {
        return false; // an exponent
    }
    bool ok = false;
    *whole = QLocale::c().toString(value, format, precision).toInt(&ok);
    return ok;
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

// Never called: UnitPrivate reads follows first.
const Formula followingUnit = {"following", [](double value, double factor) { return value * factor; },
                               [](double value, double factor) { return value / factor; }, FormulaShape::Scale};

TranslatableMessage UnitPrivate::symbolString() const
{
    return category->source->message(source.valueSymbol).message();
}

TranslatableMessage UnitPrivate::realString() const
{
    // The name is an argument, never a text that placeholders are read in.
    if (written)
        return writtenMessage("%3 %2", "%3 %2").substitute(written->singular).substitute(written->plural);
    return category->source->message(source.real).message();
}

TranslatableMessage UnitPrivate::integerString() const
{
    if (written)
        return writtenMessage("%3 %1", "%3 %2").substitute(written->singular).substitute(written->plural);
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
    if (isWholeInt(value) && precision <= 0)
        return d->integerString().substitute(static_cast<int>(value), 0, 10, QLatin1Char(' ')).render();
    // Any other number that prints whole takes the plural of what is printed,
    // at any precision: "1 foot" for 1 and for 0.99999999999999978 feet in
    // six digits, not "1 feet".
    if (int whole = 0; printsWhole(value, format, boundedPrecision(precision), &whole))
        return d->integerString().substitute(whole, boundedFieldWidth(fieldWidth), 10, fillChar).render();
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
