// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QTest>

#include "conversiontable.h"
#include "exactcompare.h"
#include "typednametable.h"
#include "unitids.h"

using namespace Orvane;

// Checks the area category, whose units are squares of lengths plus the acre. The rows show which
// spellings of a square are accepted, that conversions hold from yoctometers to yottameters, and
// that a unit typed under one name is rendered under its registered one. typedNames() looks a name
// up twice, once within the category and once across the whole converter. The other tests use the
// category alone or build a Value directly.
class TestArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registration();
    void typedNames_data();
    void typedNames();
    void conversions_data();
    void conversions();
    void rendering();
};

void TestArea::registration()
{
    const UnitCategory area = Converter().category(AreaCategory);
    QCOMPARE(area.name(), QStringLiteral("Area"));
    QCOMPARE(area.description(), QStringLiteral("Area"));
    // The metric units run from the largest to the smallest, and the acre and the other non-metric
    // units follow. The comparison is in order, so a new unit has to be entered at its registered
    // place.
    const QList<UnitId> expected = {
        SquareYottameter, SquareZettameter, SquareExameter,  SquarePetameter,  SquareTerameter,
        SquareGigameter,  SquareMegameter,  SquareKilometer, SquareHectometer, SquareDecameter,
        SquareMeter,      SquareDecimeter,  SquareCentimeter, SquareMillimeter, SquareMicrometer,
        SquareNanometer,  SquarePicometer,  SquareFemtometer, SquareAttometer,  SquareZeptometer,
        SquareYoctometer, Acre,             SquareFoot,       SquareInch,       SquareMile};
    QCOMPARE(unitIds(area.units()), expected);
    QCOMPARE(unitIds(area.mostCommonUnits()),
             (QList<UnitId>{SquareKilometer, SquareHectometer, SquareMeter, Acre, SquareFoot, SquareMile}));
    QCOMPARE(area.defaultUnit().id(), SquareMeter);
}

void TestArea::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: no area unit is typed so

    // Seven spellings of one unit, each also serving as its row's tag. fromUtf8 is needed because
    // the superscript two takes two bytes in UTF-8.
    for (const char *name : {"m2", "m^2", "m/-2", "m²", "sq m", "square meter", "square meters"})
        QTest::newRow(name) << QString::fromUtf8(name) << int(SquareMeter);
    QTest::newRow("M2") << QStringLiteral("M2") << int(InvalidUnit);
    QTest::newRow("sq. m") << QStringLiteral("sq. m") << int(InvalidUnit);
    QTest::newRow("superscript three") << QStringLiteral("m³") << int(InvalidUnit);
    // A hectare is a square of 100 m by 100 m, so it shares the unit of the square hectometer. Its
    // usual symbol ha is not accepted, as a row below shows.
    QTest::newRow("hectare") << QStringLiteral("hectare") << int(SquareHectometer);
    QTest::newRow("hectares") << QStringLiteral("hectares") << int(SquareHectometer);
    QTest::newRow("ha") << QStringLiteral("ha") << int(InvalidUnit);
    QTest::newRow("sq km") << QStringLiteral("sq km") << int(SquareKilometer);
    QTest::newRow("km2") << QStringLiteral("km2") << int(SquareKilometer);
    // Case alone separates this from mm2: 1e12 square meters against 1e-6. The Ym and ym rows
    // guard the same difference at the ends of the range.
    QTest::newRow("Mm2") << QStringLiteral("Mm2") << int(SquareMegameter);
    QTest::newRow("mm2") << QStringLiteral("mm2") << int(SquareMillimeter);
    QTest::newRow("dam^2") << QStringLiteral("dam^2") << int(SquareDecameter);
    QTest::newRow("Ym/-2") << QStringLiteral("Ym/-2") << int(SquareYottameter);
    QTest::newRow("ym2") << QStringLiteral("ym2") << int(SquareYoctometer);
    QTest::newRow("µm²") << QStringLiteral("µm²") << int(SquareMicrometer);
    QTest::newRow("um²") << QStringLiteral("um²") << int(SquareMicrometer);
    QTest::newRow("µm2") << QStringLiteral("µm2") << int(SquareMicrometer);
    // A plain u stands in for the micro sign only together with the superscript two. With 2, ^2 or
    // /-2 the name is unknown, although µm2 is accepted.
    QTest::newRow("um2") << QStringLiteral("um2") << int(InvalidUnit);
    QTest::newRow("um^2") << QStringLiteral("um^2") << int(InvalidUnit);
    QTest::newRow("um/-2") << QStringLiteral("um/-2") << int(InvalidUnit);
    QTest::newRow("acre") << QStringLiteral("acre") << int(Acre);
    QTest::newRow("acres") << QStringLiteral("acres") << int(Acre);
    QTest::newRow("sq ft") << QStringLiteral("sq ft") << int(SquareFoot);
    QTest::newRow("feet²") << QStringLiteral("feet²") << int(SquareFoot);
    QTest::newRow("square ft") << QStringLiteral("square ft") << int(SquareFoot);
    QTest::newRow("sq in") << QStringLiteral("sq in") << int(SquareInch);
    QTest::newRow("inch²") << QStringLiteral("inch²") << int(SquareInch);
    QTest::newRow("sq mi") << QStringLiteral("sq mi") << int(SquareMile);
    QTest::newRow("mile²") << QStringLiteral("mile²") << int(SquareMile);
    QTest::newRow("ft2") << QStringLiteral("ft2") << int(InvalidUnit);
}

void TestArea::typedNames()
{
    compareTypedNameRow(Converter().category(AreaCategory));
    // QFETCH declares local variables, so those in the helper are out of reach and the row is
    // fetched again here.
    QFETCH(QString, typed);
    QFETCH(int, unitId);
    // The lookup without a category must find the same unit. Rows with InvalidUnit are left out,
    // because they speak only of the area category.
    if (unitId != InvalidUnit)
        QCOMPARE(int(Converter().unit(typed).id()), unitId);
}

void TestArea::conversions_data()
{
    addConversionColumns();

    // The international acre of 43560 square feet of 0.3048 m, and the square mile.
    QTest::newRow("acre") << 1.0 << int(Acre) << int(SquareMeter) << 4046.8564224;
    QTest::newRow("acre to ft²") << 1.0 << int(Acre) << int(SquareFoot) << 43560.0;
    // A mile is 5280 feet, so this is 5280 * 5280 = 27878400 square feet of 0.09290304 m². Divided
    // by 43560, the same count gives the 640 acres of the next row.
    QTest::newRow("square mile") << 1.0 << int(SquareMile) << int(SquareMeter) << 2589988.110336;
    QTest::newRow("square mile to acres") << 1.0 << int(SquareMile) << int(Acre) << 640.0;
    QTest::newRow("square foot") << 1.0 << int(SquareFoot) << int(SquareMeter) << 0.09290304;
    QTest::newRow("square inch") << 1.0 << int(SquareInch) << int(SquareMeter) << 0.00064516;
    QTest::newRow("hectare to km²") << 100.0 << int(SquareHectometer) << int(SquareKilometer) << 1.0;
    // The prefix is squared with the length: (1e24)² is 1e48.
    QTest::newRow("yotta") << 1.0 << int(SquareYottameter) << int(SquareMeter) << 1e48;
    QTest::newRow("yocto") << 1.0 << int(SquareYoctometer) << int(SquareMeter) << 1e-48;
    // The expected value is written as the division of the two factors, since its rounded result
    // may differ in the last bit from the literal 1e-6.
    QTest::newRow("micro to milli") << 1.0 << int(SquareMicrometer) << int(SquareMillimeter) << 1e-12 / 1e-6;
}

void TestArea::conversions()
{
    compareConversionRow();
}

void TestArea::rendering()
{
    // The typed name only selects the unit and is not kept, so the text below says square
    // hectometers and hm².
    const Value hectares(3, QStringLiteral("hectares"));
    QCOMPARE(hectares.unit().symbol(), QStringLiteral("hm²"));
    QCOMPARE(hectares.toString(), QStringLiteral("3 square hectometers"));
    QCOMPARE(hectares.toSymbolString(), QStringLiteral("3 hm²"));
    QCOMPARE(Value(1, SquareFoot).toString(), QStringLiteral("1 square foot"));
    QCOMPARE(Value(2, SquareFoot).toString(), QStringLiteral("2 square feet"));
    QCOMPARE(Value(2, SquareFoot).unit().description(), QStringLiteral("square feet"));
    QCOMPARE(Value(1, Acre).toString(), QStringLiteral("1 acre"));
    // The acre's symbol is the word acre, and symbols take no plural, so 2 acre is right here
    // while toString() would use the plural name.
    QCOMPARE(Value(2, Acre).toSymbolString(), QStringLiteral("2 acre"));
    QCOMPARE(Value(0.5, SquareMicrometer).toSymbolString(), QStringLiteral("0.5 µm²"));
}

QTEST_GUILESS_MAIN(TestArea)
#include "tst_area.moc"
