// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TESTS_TST_CATEGORIES_H
#define ORVANE_TESTS_TST_CATEGORIES_H

#include <orvane/unit.h>

#include <QByteArray>
#include <QMetaEnum>
#include <QObject>
#include <QTest>

#include <limits>

// Every category of the catalogue through the same tables: how it is
// registered, the names it is typed by, its conversions, the texts of its
// units, and the formulas of the units that convert by more than a factor.
// Each table's rows live in tests/categories/, grouped by category.
class TestCategories : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registration_data();
    void registration();
    void typedNames_data();
    void typedNames();
    void conversions_data();
    void conversions();
    void texts_data();
    void texts();
    void renderings_data();
    void renderings();
    void formulas_data();
    void formulas();
    void formulasBothWays_data();
    void formulasBothWays();

    // What one category has alone.
    void bitsPerUnit_data();
    void bitsPerUnit();
    void binaryDataTypedBySymbolAndNames();
    void conversionsByName_data();
    void conversionsByName();
    void weightPerAreaHasNoDefault();
};

// Starts the rows of one category: each is named after the category and
// begins with its identifier, the first column of every table here.
class CategoryRows
{
public:
    explicit CategoryRows(Orvane::CategoryId category)
        : m_category(category)
        , m_name(QByteArray(QMetaEnum::fromType<Orvane::CategoryId>().valueToKey(category)).chopped(8))
    {
    }

    QTestData &operator()(const char *tag) const
    {
        return QTest::addRow("%s: %s", m_name.constData(), tag) << int(m_category);
    }

private:
    Orvane::CategoryId m_category;
    QByteArray m_name; // without "Category"
};

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double pi = 3.141592653589793;
// An ounce, 1/16 of 0.45359237 kg, per square yard of 0.9144 m squared, in g/m².
constexpr double ouncePerSquareYard = (0.45359237 / 16 / 0.001) / (0.9144 * 0.9144);

#endif
