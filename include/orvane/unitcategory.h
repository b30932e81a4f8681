// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_UNITCATEGORY_H
#define ORVANE_UNITCATEGORY_H

#include <orvane/orvane_export.h>
#include <orvane/unit.h>

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>

namespace Orvane
{

class UnitCategoryPrivate;
class UpdateJob;
class Value;

/**
 * A handle on one category of the catalogue: the units of one quantity, found
 * by typed name or by identifier.
 *
 * Copies share one record that lives as long as the registry. A
 * default-constructed category is null and every query on it returns a
 * neutral result. Handles may be used on any thread; only the currency
 * category's syncConversionTable() belongs to one thread (see UpdateJob).
 *
 * @code
 * const Orvane::UnitCategory length = Orvane::Converter().category(Orvane::LengthCategory);
 * const Orvane::Value meters = length.convert(Orvane::Value(3, Orvane::Mile)); // to the default unit
 * const bool known = length.hasUnit(QStringLiteral("furlong"));
 * @endcode
 */
class ORVANE_EXPORT UnitCategory
{
    Q_GADGET
    /** The category's identifier, as id(). */
    Q_PROPERTY(Orvane::CategoryId id READ id CONSTANT)
    /** The category's name, as name(). */
    Q_PROPERTY(QString name READ name CONSTANT)
    /** The category's description, as description(). */
    Q_PROPERTY(QString description READ description CONSTANT)
    /** The unit a conversion to an empty unit name targets, as defaultUnit(). */
    Q_PROPERTY(Orvane::Unit defaultUnit READ defaultUnit CONSTANT)

public:
    /** Constructs a null category. */
    UnitCategory();
    /** Shares @p other's record. */
    UnitCategory(const UnitCategory &other);
    /** Takes @p other's record, leaving @p other null. */
    UnitCategory(UnitCategory &&other) noexcept;
    /** Takes a reference on @p d; used by the catalogue to wrap new records. */
    explicit UnitCategory(UnitCategoryPrivate *d);
    /** Releases the handle's reference on its record. */
    ~UnitCategory();
    /** Shares @p other's record. */
    UnitCategory &operator=(const UnitCategory &other);
    /** Exchanges the records of the two handles. */
    UnitCategory &operator=(UnitCategory &&other) noexcept;
    /** Exchanges the records of the two handles. */
    void swap(UnitCategory &other) noexcept { d.swap(other.d); }

    /** True if the handle has no record. */
    bool isNull() const;
    /** The category's identifier, or InvalidCategory for a null category. */
    CategoryId id() const;
    /** The category's name in the language of the registry build; empty for a null category. */
    QString name() const;
    /** The category's description in the language of the registry build; empty for a null category. */
    QString description() const;

    /** The unit a conversion to an empty unit name targets; may be null. */
    Unit defaultUnit() const;
    /** Every unit, in catalogue order; empty for a null category. */
    QList<Unit> units() const;
    /** The units worth offering first, in catalogue order; empty for a null category. */
    QList<Unit> mostCommonUnits() const;
    /**
     * Every text a unit of this category can be typed as, each once, sorted
     * case-sensitively; empty for a null category.
     */
    QStringList allUnits() const;

    /** True if exactly @p unitString (case-sensitive) names a unit of this category; false for a null category. */
    bool hasUnit(const QString &unitString) const;
    /** The unit typed as exactly @p unitString, or a null unit. */
    Unit unit(const QString &unitString) const;
    /** The unit with identifier @p unitId in this category, or a null unit. */
    Unit unit(UnitId unitId) const;

    /**
     * @p value converted to the unit of this category typed as @p toUnit, or
     * to the default unit when @p toUnit is empty. A null Value when the
     * category is null, the name is unknown here or the value is not valid.
     */
    Value convert(const Value &value, const QString &toUnit = QString()) const;
    /** As above, for the unit of this category with identifier @p toUnit. */
    Value convert(const Value &value, UnitId toUnit) const;
    /**
     * As above, for @p toUnit. A null Value when the category or @p toUnit is
     * null, the value is not valid, or @p toUnit belongs to another category.
     */
    Value convert(const Value &value, const Unit &toUnit) const;

    /** True for a category whose factors can be updated from the network (currency); false for a null category. */
    bool hasOnlineConversionTable() const;
    /**
     * Starts an update of the category's conversion table when its cached copy
     * is older than @p maxAge (always for an age of 0 or less), and returns a
     * job that signals its end; null when no update is needed or possible
     * (CurrencyRates tells why), and for every category without an online
     * table, a null category included.
     */
    UpdateJob *syncConversionTable(std::chrono::seconds maxAge = std::chrono::hours(24)) const;

    /** Null categories are equal; otherwise equal when their identifiers are equal. */
    bool operator==(const UnitCategory &other) const;
    /** The negation of operator==(). */
    bool operator!=(const UnitCategory &other) const;

private:
    friend class UnitCategoryPrivate;
    QExplicitlySharedDataPointer<UnitCategoryPrivate> d;
};

/** Exchanges the records of @p a and @p b. */
inline void swap(UnitCategory &a, UnitCategory &b) noexcept
{
    a.swap(b);
}

/** Consistent with UnitCategory::operator==(), which compares identifiers. */
inline size_t qHash(const UnitCategory &category, size_t seed = 0) noexcept
{
    return ::qHash(int(category.id()), seed);
}

#ifndef QT_NO_DEBUG_STREAM
/** Writes Orvane::UnitCategory(Length), or Orvane::UnitCategory() for a null category. */
ORVANE_EXPORT QDebug operator<<(QDebug debug, const UnitCategory &category);
#endif

#ifndef QT_NO_DATASTREAM
/** Writes the category's identifier as a qint32: -1 for a null category. */
ORVANE_EXPORT QDataStream &operator<<(QDataStream &stream, const UnitCategory &category);
/**
 * Reads a category written by operator<<(): the registry's category with
 * that identifier. A null category for -1; for an identifier the registry
 * does not have, or when the stream fails, a null category and a stream
 * status other than Ok (QDataStream::ReadCorruptData for an unknown
 * identifier).
 */
ORVANE_EXPORT QDataStream &operator>>(QDataStream &stream, UnitCategory &category);
#endif

} // namespace Orvane

Q_DECLARE_TYPEINFO(Orvane::UnitCategory, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Orvane::UnitCategory)

#endif
