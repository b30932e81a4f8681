// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_DIMENSION_H
#define ORVANE_DIMENSION_H

#include <orvane/unit.h>

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>

namespace Orvane
{

class ConverterPrivate;
class UnitCategoryPrivate;

// What a quantity is: exponents over the bases. Plane angle is a base of its
// own, so that rad/s is no frequency.
class Dimension
{
public:
    enum Base { Length, Mass, Time, Current, Temperature, Information, Money, Angle, BaseCount };
    // No exponent grows beyond this: a product of 400 units is refused, not wrapped.
    static constexpr int maximumExponent = 24;

    static Dimension base(Base base);

    int exponent(Base base) const { return m_exponents[base]; }
    bool isNumber() const;
    // False when an exponent of the result would leave the bound.
    bool multiply(const Dimension &other, int sign = 1);
    bool raise(int power);

    bool operator==(const Dimension &other) const { return m_exponents == other.m_exponents; }
    bool operator!=(const Dimension &other) const { return !(*this == other); }

    // The catalogue's form of a category's default unit, "kg m2 s-2" or
    // "0.9869233e-12 m2": false for a text that is not one.
    static bool read(const char *text, double *scale, Dimension *dimension);

private:
    std::array<qint8, BaseCount> m_exponents{};
};

// The dimensions of the registry's categories, read from their catalogue
// texts; they are the same in every language.
class Dimensions
{
public:
    struct Category {
        const UnitCategoryPrivate *record = nullptr;
        Dimension dimension;
        // Base units per unit of the factors (the Mass rows count in grams).
        double scale = 0;
        bool known = false;
    };

    explicit Dimensions(const ConverterPrivate &registry);

    // The registry's, made once with its vocabularies.
    static const Dimensions &instance(const ConverterPrivate &registry);

    // The category's entry; one that is not known for a category that has none.
    const Category &category(const UnitCategoryPrivate *record) const;
    // The first category of that dimension, or null.
    const Category *categoryOf(const Dimension &dimension) const;
    // The default units' symbols to the powers of @p dimension: "A·s", "kg·m⁻¹".
    QString baseText(const Dimension &dimension) const;
    // The name of the dimension's category, or its base text.
    QString name(const Dimension &dimension) const;

private:
    QList<Category> m_categories;
    std::array<QString, Dimension::BaseCount> m_baseSymbols;
};

} // namespace Orvane

#endif
