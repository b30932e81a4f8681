// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/value.h>

#include "converter_p.h"
#include "value_p.h"

#include <QVariant>

#include <cmath>

namespace Orvane
{

namespace
{

// Half up, for negative numbers too. A magnitude of 2^53 or more has no
// fractional part left to round at this scale.
double roundedHalfUp(double number, unsigned int decimals)
{
    const double scale = std::pow(10.0, double(decimals));
    const double scaled = number * scale;
    // Also catches a scale that overflowed and a number that is not finite, which are returned
    // unrounded.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9007199254740992.0)
        return number;
    // Adding half a step and rounding down sends ties upwards: with no decimals 2.5 becomes
    // floor(3.0) = 3, and -2.5 becomes floor(-2.0) = -2.
    const double halfStep = 0.5 / scale;
    return std::floor((number + halfStep) * scale) / scale;
}

} // namespace

Value::Value() = default;

Value::Value(double number, const Unit &unit)
    : d(ValuePrivate::create(number, unit), QAdoptSharedDataTag())
{
}

Value::Value(double number, const QString &unitString)
    : d(ValuePrivate::create(number), QAdoptSharedDataTag())
{
    ValuePrivate *record = d.data(); // the new record: not shared
    record->setUnit(ConverterPrivate::get(record->converter)->unitNamed(unitString));
}

Value::Value(double number, UnitId unitId)
    : d(ValuePrivate::create(number), QAdoptSharedDataTag())
{
    ValuePrivate *record = d.data(); // the new record: not shared
    record->setUnit(ConverterPrivate::get(record->converter)->unitWithId(unitId));
}

Value::Value(const QVariant &number, const QString &unitString)
    : Value(number.toReal(), unitString)
{
}

Value::Value(const Value &other) = default;
Value::Value(Value &&other) noexcept = default;

Value::~Value()
{
    // Not "if (d)": on a non-const pointer that converts through detach(),
    // which copies a shared record only to drop the copy.
    if (ValuePrivate *record = d.take())
        ValuePrivate::release(record);
}

Value &Value::operator=(const Value &other) = default;

Value &Value::operator=(Value &&other) noexcept
{
    d.swap(other.d);
    return *this;
}

bool Value::isNull() const
{
    return !d;
}

bool Value::isValid() const
{
    return d && d->isValid();
}

double Value::number() const
{
    return d ? d->number : 0.0;
}

Unit Value::unit() const
{
    return d ? d->unit() : Unit();
}

QString Value::toString(int fieldWidth, char format, int precision, const QChar &fillChar) const
{
    return isValid() ? d->unit().toString(d->number, fieldWidth, format, precision, fillChar) : QString();
}

QString Value::toSymbolString(int fieldWidth, char format, int precision, const QChar &fillChar) const
{
    return isValid() ? d->unit().toSymbolString(d->number, fieldWidth, format, precision, fillChar) : QString();
}

Value &Value::round(unsigned int decimals)
{
    // Null values, values without a valid unit and NaN stay as they are.
    if (!isValid())
        return *this;
    const double rounded = roundedHalfUp(d.constData()->number, decimals);
    d->number = rounded; // detaches a shared record first
    return *this;
}

Value Value::convertTo(const Unit &unit) const
{
    return convertedTo(*this, unit);
}

Value Value::convertTo(UnitId unitId) const
{
    return d ? d->converter.convert(*this, unitId) : Value();
}

Value Value::convertTo(const QString &unitString) const
{
    return d ? d->converter.convert(*this, unitString) : Value();
}

bool Value::operator==(const Value &other) const
{
    if (!d || !other.d)
        return !d && !other.d;
    return d->number == other.d->number && d->unit() == other.d->unit();
}

bool Value::operator!=(const Value &other) const
{
    return !(*this == other);
}

} // namespace Orvane
