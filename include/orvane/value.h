// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_VALUE_H
#define ORVANE_VALUE_H

#include <orvane/orvane_export.h>
#include <orvane/unit.h>

#include <QChar>
#include <QMetaType>
#include <QSharedDataPointer>
#include <QString>

QT_BEGIN_NAMESPACE
class QDataStream;
class QDebug;
class QVariant;
QT_END_NAMESPACE

namespace Orvane
{

class ValuePrivate;

/**
 * A number with the unit it is expressed in.
 *
 * Values are copy-on-write: copies share one record until round() changes
 * one of them. A default-constructed value is null. Constructing a value from
 * a number builds the unit registry if nothing has yet. As with any implicitly
 * shared Qt type, one Value object must not be modified on one thread while
 * another uses it; distinct copies may be used on distinct threads.
 *
 * @code
 * const Orvane::Value distance(5, QStringLiteral("km"));
 * Orvane::Value miles = distance.convertTo(Orvane::Mile);
 * if (miles.isValid())
 *     qInfo() << miles.round(2).toSymbolString(); // "3.11 mi"
 * @endcode
 */
class ORVANE_EXPORT Value
{
    Q_GADGET
    /** The number, as number(). */
    Q_PROPERTY(double number READ number)
    /** The unit, as unit(). */
    Q_PROPERTY(Orvane::Unit unit READ unit)
    /** Whether the value is valid, as isValid(). */
    Q_PROPERTY(bool valid READ isValid)

public:
    /** Constructs a null value. */
    Value();
    /** @p number in @p unit; the unit is not checked. */
    Value(double number, const Unit &unit);
    /** @p number in the unit typed as @p unitString; invalid when no category knows the text. */
    Value(double number, const QString &unitString);
    /** @p number in the unit with identifier @p unitId; invalid when no category has it. */
    Value(double number, UnitId unitId);
    /** As the QString form, with the number taken by QVariant::toReal (0.0 when it does not convert). */
    Value(const QVariant &number, const QString &unitString);
    /** Shares @p other's record until one of the two is rounded. */
    Value(const Value &other);
    /** Takes @p other's record, leaving @p other null. */
    Value(Value &&other) noexcept;
    /** Releases the value's reference on its record. */
    ~Value();
    /** Shares @p other's record until one of the two is rounded. */
    Value &operator=(const Value &other);
    /** Exchanges the records of the two values. */
    Value &operator=(Value &&other) noexcept;
    /** Exchanges the records of the two values. */
    void swap(Value &other) noexcept { d.swap(other.d); }

    /** True if the value has no record. */
    bool isNull() const;
    /** True if the value has a valid unit and its number is not not-a-number (infinities are valid). */
    bool isValid() const;
    /** The number, or 0.0 for a null value. */
    double number() const;
    /** The unit, or a null unit for a null value. */
    Unit unit() const;

    /** The amount in words (see Unit::toString); empty for an invalid value. */
    QString toString(int fieldWidth = 0, char format = 'g', int precision = -1,
                     const QChar &fillChar = QLatin1Char(' ')) const;
    /** The amount with the unit symbol (see Unit::toSymbolString); empty for an invalid value. */
    QString toSymbolString(int fieldWidth = 0, char format = 'g', int precision = -1,
                           const QChar &fillChar = QLatin1Char(' ')) const;

    /**
     * Rounds the number half up to @p decimals decimal places, in place, and
     * returns this value. Numbers already exact at that precision, and
     * invalid values, are left unchanged.
     */
    Value &round(unsigned int decimals);

    /** This value in @p unit of the same category; a null Value when that is not possible. */
    Value convertTo(const Unit &unit) const;
    /** This value in the unit with identifier @p unitId of the same category, or a null Value. */
    Value convertTo(UnitId unitId) const;
    /**
     * This value in the unit of the same category typed as @p unitString (the
     * category's default unit when empty), or a null Value.
     */
    Value convertTo(const QString &unitString) const;

    /** Null values are equal; otherwise equal when numbers (as doubles) and units are equal. */
    bool operator==(const Value &other) const;
    /** The negation of operator==(). */
    bool operator!=(const Value &other) const;

private:
    friend class ValuePrivate;
    QSharedDataPointer<ValuePrivate> d;
};

/** Exchanges the records of @p a and @p b. */
inline void swap(Value &a, Value &b) noexcept
{
    a.swap(b);
}

#ifndef QT_NO_DEBUG_STREAM
/** Writes Orvane::Value(5 km), or Orvane::Value() for a null value. */
ORVANE_EXPORT QDebug operator<<(QDebug debug, const Value &value);
#endif

#ifndef QT_NO_DATASTREAM
/**
 * Writes the unit's identifier as a qint32 (-1 without a unit), then the
 * number as a double; so a value can be kept in QSettings or sent to another
 * process.
 */
ORVANE_EXPORT QDataStream &operator<<(QDataStream &stream, const Value &value);
/**
 * Reads a value written by operator<<(). A null value for a value without a
 * unit; for an identifier no category has, or when the stream fails, a null
 * value and a stream status other than Ok (QDataStream::ReadCorruptData for
 * an unknown identifier).
 */
ORVANE_EXPORT QDataStream &operator>>(QDataStream &stream, Value &value);
#endif

} // namespace Orvane

Q_DECLARE_TYPEINFO(Orvane::Value, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Orvane::Value)

#endif
