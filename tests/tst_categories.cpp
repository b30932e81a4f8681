// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "tst_categories.h"

#include <orvane/converter.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include "exactcompare.h"
#include "typednametable.h"
#include "unitids.h"
#include "unittexts.h"

using namespace Orvane;

namespace
{

// QFETCH reads the current row of the running test, so this helper works only in a test whose data
// has an int column named category.
UnitCategory categoryOfRow()
{
    QFETCH(int, category);
    return Converter().category(CategoryId(category));
}

} // namespace

void TestCategories::registration()
{
    QFETCH(int, category);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QList<UnitId>, units);
    QFETCH(QList<UnitId>, common);
    QFETCH(int, defaultUnit);

    const UnitCategory c = Converter().category(CategoryId(category));
    QCOMPARE(int(c.id()), category);
    QCOMPARE(c.name(), name);
    QCOMPARE(c.description(), description);
    QCOMPARE(Converter().category(name), c);
    // List equality depends on order, so a row must give the identifiers in the order unitIds
    // returns them.
    QCOMPARE(unitIds(c.units()), units);
    QCOMPARE(unitIds(c.mostCommonUnits()), common);
    QCOMPARE(int(c.defaultUnit().id()), defaultUnit);
    for (const Unit &unit : c.units()) {
        QCOMPARE(int(unit.categoryId()), category);
        QCOMPARE(unit.category(), c);
    }
}

void TestCategories::typedNames()
{
    compareTypedNameRow(categoryOfRow());

    // No lower category knows a name of these, so the registry finds the
    // same unit by it as the category does; a currency's name is no other
    // category's, and what no currency is called no other unit is.
    static const QList<int> foundByTheRegistry = {LengthCategory, AreaCategory, VolumeCategory, TemperatureCategory,
                                                  SpeedCategory};
    QFETCH(int, category);
    QFETCH(QString, typed);
    QFETCH(int, unitId);
    // Currency rows are all compared, so a text that is no currency must find nothing in the
    // registry either. For the five listed categories a row that expects InvalidUnit is skipped,
    // because a text unknown to one of them may still name a unit elsewhere. Rows of other
    // categories are checked only within their category.
    if (category == CurrencyCategory || (unitId != InvalidUnit && foundByTheRegistry.contains(category)))
        QCOMPARE(int(Converter().unit(typed).id()), unitId);
}

void TestCategories::conversions()
{
    QFETCH(int, category);
    QFETCH(double, number);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);

    // The value below is built from the identifier alone, so this check is what ties the unit to
    // the row's category.
    QCOMPARE(int(Converter().unit(UnitId(from)).categoryId()), category);
    const Value result = Value(number, UnitId(from)).convertTo(UnitId(to));
    QCOMPARE(int(result.unit().id()), to);
    // Plain QCOMPARE is fuzzy for doubles and would accept a relative difference of about 1e-12.
    QCOMPARE_EXACT(result.number(), expected);
}

void TestCategories::texts()
{
    compareUnitTextRow(categoryOfRow());
}

void TestCategories::renderings()
{
    QFETCH(double, number);
    QFETCH(int, unitId);
    QFETCH(QString, description);
    QFETCH(QString, words);
    QFETCH(QString, withSymbol);

    const Value value(number, categoryOfRow().unit(UnitId(unitId)));
    // An empty column means that the row does not check this text, so no row can demand an empty
    // one; the two checks below work the same way.
    if (!description.isEmpty())
        QCOMPARE(value.unit().description(), description);
    if (!words.isEmpty())
        QCOMPARE(value.toString(), words);
    if (!withSymbol.isEmpty())
        QCOMPARE(value.toSymbolString(), withSymbol);
}

void TestCategories::formulas()
{
    QFETCH(int, unitId);
    QFETCH(bool, toDefault);
    QFETCH(double, input);
    QFETCH(double, expected);

    const Unit unit = categoryOfRow().unit(UnitId(unitId));
    QCOMPARE_EXACT(toDefault ? unit.toDefault(input) : unit.fromDefault(input), expected);
}

void TestCategories::formulasBothWays()
{
    QFETCH(int, unitId);
    QFETCH(double, number);
    QFETCH(double, toDefault);
    QFETCH(double, fromDefault);

    const Unit unit = categoryOfRow().unit(UnitId(unitId));
    QCOMPARE_EXACT(unit.toDefault(number), toDefault);
    // This is no round trip: the same number goes into both methods. For a unit worth 1000 default
    // units, the number 2 expects 2000 above and 0.002 here.
    QCOMPARE_EXACT(unit.fromDefault(number), fromDefault);
}

void TestCategories::bitsPerUnit()
{
    QFETCH(int, unitId);
    QFETCH(double, bits);
    QCOMPARE_EXACT(Value(1, UnitId(unitId)).convertTo(Bit).number(), bits);
    // Starts from the expected count, not from the result above, and has to come back to 1. For a
    // unit of 8 bits, 1 gives 8 and 8 gives 1.
    QCOMPARE_EXACT(Value(bits, Bit).convertTo(UnitId(unitId)).number(), 1.0);
}

void TestCategories::binaryDataTypedBySymbolAndNames()
{
    // Every unit can be typed by its symbol, its singular and its plural; the
    // forms are those the unit renders itself.
    const UnitCategory binaryData = Converter().category(BinaryDataCategory);
    for (const Unit &unit : binaryData.units()) {
        // Cuts the digit and the separator after it, so "2 bytes" leaves "bytes". This relies on 2
        // and 1 each being rendered as one character followed by one separator.
        const QString plural = unit.toString(2).mid(2);
        const QString singular = unit.toString(1).mid(2);
        for (const QString &typed : {unit.symbol(), singular, plural})
            QVERIFY2(binaryData.unit(typed) == unit, qPrintable(typed));
    }
}

void TestCategories::conversionsByName()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);

    const UnitCategory c = categoryOfRow();
    const Value value(100, c.unit(from));
    QCOMPARE_EXACT(c.convert(value, to).number(), expected);
}

void TestCategories::weightPerAreaHasNoDefault()
{
    const UnitCategory weightPerArea = Converter().category(WeightPerAreaCategory);
    QVERIFY(weightPerArea.defaultUnit().isNull());

    // An empty target means the default unit, which this category lacks.
    const Value gsm(80, weightPerArea.unit(GramsPerSquareMeter));
    // Establishes that the source value is good, so that the null results below come from the
    // missing default unit.
    QVERIFY(gsm.isValid());
    QVERIFY(weightPerArea.convert(gsm).isNull());
    QVERIFY(gsm.convertTo(QString()).isNull());

    // Named targets still convert through the factor-1 base unit.
    const Value ounces = gsm.convertTo(OuncesPerSquareYard);
    QCOMPARE(int(ounces.unit().id()), int(OuncesPerSquareYard));
    // The 80 is already in the base unit, so only the division by the target's factor remains.
    QCOMPARE_EXACT(ounces.number(), 80 / ouncePerSquareYard);
}

QTEST_GUILESS_MAIN(TestCategories)
