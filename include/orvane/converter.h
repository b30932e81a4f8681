// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_CONVERTER_H
#define ORVANE_CONVERTER_H

#include <orvane/orvane_export.h>
#include <orvane/unit.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QString>

namespace Orvane
{

class ConverterPrivate;

/**
 * The entry point to the unit registry: lists the categories and finds units
 * by typed name or identifier across them.
 *
 * The first Converter of the process builds the registry, rendering every
 * name in the language current at that moment; every later one shares it at
 * the cost of an atomic increment. Safe to construct and use on any number of
 * threads at once.
 *
 * @code
 * const Orvane::Converter converter;
 * for (const Orvane::UnitCategory &category : converter.categories())
 *     qInfo() << category.name() << category.units().size();
 * const Orvane::Unit unit = converter.unit(QStringLiteral("km")); // also converter.unit(Orvane::Kilometer)
 * @endcode
 */
class ORVANE_EXPORT Converter
{
public:
    /** A line of the user's definitions file that was not read, and why. */
    struct UserUnitError {
        /** The line's number, from 1; 0 when the whole file was refused. */
        int line = 0;
        /** Why, in the current language. */
        QString reason;
    };

    /** A handle on the process-wide registry, built by this call if it does not exist yet. */
    Converter();
    /** Another handle on the same registry. */
    Converter(const Converter &other);
    /**
     * Another handle on the same registry. A Converter has no null state, so
     * @p other keeps its handle and stays usable.
     */
    Converter(Converter &&other) noexcept;
    /** Releases the handle; the registry itself lives until the process exits. */
    ~Converter();
    /** Makes this a handle on @p other's registry, which is the same one. */
    Converter &operator=(const Converter &other);
    /** Exchanges the two handles. */
    Converter &operator=(Converter &&other) noexcept;
    /** Exchanges the two handles. */
    void swap(Converter &other) noexcept { d.swap(other.d); }

    /** All categories, by ascending identifier. */
    QList<UnitCategory> categories() const;
    /** The category with @p categoryId, or a null category. */
    UnitCategory category(CategoryId categoryId) const;
    /** The first category whose name is exactly @p categoryName (as rendered at the build), or a null category. */
    UnitCategory category(const QString &categoryName) const;
    /** The first category, by ascending identifier, that knows the typed name @p unitString, or a null category. */
    UnitCategory categoryForUnit(const QString &unitString) const;

    /** The unit typed as exactly @p unitString, searched by ascending category identifier, or a null unit. */
    Unit unit(const QString &unitString) const;
    /** The unit with identifier @p unitId, or a null unit. */
    Unit unit(UnitId unitId) const;

    /**
     * The user's definitions file that the registry read its own units from:
     * @c $XDG_CONFIG_HOME/orvane/units, or the file that the environment
     * variable @c ORVANE_UNITS names when it is set (none when it is empty).
     * Empty when no file was read. An application that names its own file
     * sets @c ORVANE_UNITS before it first uses the library.
     */
    QString userUnitsFile() const;
    /**
     * The lines of userUnitsFile() that were not read, by ascending line
     * number, each with its reason; every other line was read. Empty when
     * every line was read.
     */
    QList<UserUnitError> userUnitErrors() const;

    /**
     * @p value converted within its own category to the unit typed as
     * @p toUnit (the default unit when empty). A null Value when the value is
     * not valid or its category does not know the name.
     */
    Value convert(const Value &value, const QString &toUnit = QString()) const;
    /** As above, for the unit with identifier @p toUnit. */
    Value convert(const Value &value, UnitId toUnit) const;
    /** As above, for @p toUnit; a null Value when @p toUnit is invalid or of another category. */
    Value convert(const Value &value, const Unit &toUnit) const;

private:
    friend class ConverterPrivate;
    QExplicitlySharedDataPointer<ConverterPrivate> d;
};

/** Exchanges the handles of @p a and @p b. */
inline void swap(Converter &a, Converter &b) noexcept
{
    a.swap(b);
}

} // namespace Orvane

Q_DECLARE_TYPEINFO(Orvane::Converter, Q_RELOCATABLE_TYPE);

#endif
