// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QTest>

#include "conversiontable.h"
#include "exactcompare.h"
#include "registrationtable.h"
#include "typednametable.h"
#include "unitids.h"

using namespace Orvane;

namespace
{

// An ounce, 1/16 of 0.45359237 kg, per square yard of 0.9144 m squared, in g/m².
const double ouncePerSquareYard = (0.45359237 / 16 / 0.001) / (0.9144 * 0.9144);

} // namespace

// Checks two categories, density and weight per area, with data-driven tests: a method ending in
// _data fills rows, and the method of the same name reads them with QFETCH or leaves that to a
// shared compare helper. Columns are found by name at run time, so a column renamed in one place
// must be renamed in the other. Category and unit ids travel through the rows as int and are cast
// back to their enum where these methods use them.
class TestDensityWeightPerArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registration_data();
    void registration();
    void weightPerAreaHasNoDefault();
    void typedNames_data();
    void typedNames();
    void conversions_data();
    void conversions();
    void conversionsByName_data();
    void conversionsByName();
    void rendering_data();
    void rendering();
};

void TestDensityWeightPerArea::registration_data()
{
    // The helper defines the columns, so the values streamed below must keep its order and types:
    // an int, a QString, two unit lists and an int.
    addRegistrationColumns();

    // The second list names three of the nine units in the first, and the last value is the unit
    // an empty target resolves to; conversionsByName_data() relies on it in its last row.
    QTest::newRow("density") << int(DensityCategory) << QStringLiteral("Density")
                             << QList<UnitId>{KilogramPerCubicMeter, KilogramPerLiter, GramPerLiter, GramPerMilliliter,
                                           OuncePerCubicInch, OuncePerCubicFoot, PoundPerCubicInch,
                                           PoundPerCubicFoot, PoundPerCubicYard}
                             << QList<UnitId>{KilogramPerCubicMeter, KilogramPerLiter, OuncePerCubicFoot}
                             << int(KilogramPerCubicMeter);
    // InvalidUnit in the last place says that the category has no default unit, which
    // weightPerAreaHasNoDefault() follows further.
    QTest::newRow("weight per area") << int(WeightPerAreaCategory) << QStringLiteral("Weight per Area")
                                     << QList<UnitId>{GramsPerSquareMeter, OuncesPerSquareYard}
                                     << QList<UnitId>{GramsPerSquareMeter, OuncesPerSquareYard} << int(InvalidUnit);
}

void TestDensityWeightPerArea::registration()
{
    compareRegistrationRow();
    // A failed check inside the helper returns from the helper alone, so the result has to be
    // asked for here before going on with a category that may be wrong.
    if (QTest::currentTestFailed())
        return;
    QFETCH(int, category);
    const UnitCategory c = Converter().category(CategoryId(category));
    // The way back from a unit must lead to the category that listed it, by id as well as by
    // equality of the category objects.
    for (const Unit &unit : c.units()) {
        QCOMPARE(int(unit.categoryId()), category);
        QCOMPARE(unit.category(), c);
    }
}

void TestDensityWeightPerArea::weightPerAreaHasNoDefault()
{
    const UnitCategory weightPerArea = Converter().category(WeightPerAreaCategory);
    QVERIFY(weightPerArea.defaultUnit().isNull());

    // An empty target means the default unit, which this category lacks.
    const Value gsm(80, weightPerArea.unit(GramsPerSquareMeter));
    // The source value has to be valid first; otherwise the null results below would come from a
    // bad input and prove nothing about the missing default.
    QVERIFY(gsm.isValid());
    QVERIFY(weightPerArea.convert(gsm).isNull());
    // The same rule by the other route, from the value instead of the category.
    QVERIFY(gsm.convertTo(QString()).isNull());

    // Named targets still convert through the factor-1 base unit.
    const Value ounces = gsm.convertTo(OuncesPerSquareYard);
    QCOMPARE(int(ounces.unit().id()), int(OuncesPerSquareYard));
    // With an ounce per square yard of about 33.906 g/m², 80 g/m² comes to about 2.359 oz/yd².
    QCOMPARE_EXACT(ounces.number(), 80 / ouncePerSquareYard);
}

// The rows pair a typed text with the unit the category must find for it. Near misses stand beside
// the accepted texts, to pin down that case and exact characters count.
void TestDensityWeightPerArea::typedNames_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: the category knows no such text

    // The column is of type int, and QTest insists that a streamed value has its column's type, so
    // the enumerator is put into an int first.
    const int density = DensityCategory;
    QTest::newRow("kg/m³") << density << QStringLiteral("kg/m\u00b3") << int(KilogramPerCubicMeter);
    // Density knows the superscript form but not the plain digit. Weight per area is the other way
    // round: g/m2 is found below and g/m² is not.
    QTest::newRow("kg/m3") << density << QStringLiteral("kg/m3") << int(InvalidUnit);
    QTest::newRow("kilograms per cubic meter") << density << QStringLiteral("kilograms per cubic meter")
                                               << int(KilogramPerCubicMeter);
    QTest::newRow("kg/l") << density << QStringLiteral("kg/l") << int(KilogramPerLiter);
    // A capital L makes the text unknown, although kg/l is found.
    QTest::newRow("kg/L") << density << QStringLiteral("kg/L") << int(InvalidUnit);
    QTest::newRow("g/l") << density << QStringLiteral("g/l") << int(GramPerLiter);
    QTest::newRow("grams per milliliter") << density << QStringLiteral("grams per milliliter")
                                          << int(GramPerMilliliter);
    QTest::newRow("oz/in³") << density << QStringLiteral("oz/in\u00b3") << int(OuncePerCubicInch);
    QTest::newRow("ounce per cubic foot") << density << QStringLiteral("ounce per cubic foot")
                                          << int(OuncePerCubicFoot);
    QTest::newRow("lb/yd³") << density << QStringLiteral("lb/yd\u00b3") << int(PoundPerCubicYard);
    QTest::newRow("pounds per cubic inch") << density << QStringLiteral("pounds per cubic inch")
                                           << int(PoundPerCubicInch);

    const int weightPerArea = WeightPerAreaCategory;
    // The spelling serves as row name and as typed text. The ones in this list are plain ASCII,
    // which fromLatin1() keeps unchanged.
    for (const char *spelling : {"gsm", "g/m", "g/m2", "gm2", "grams per meter", "grams per square meter"})
        QTest::newRow(spelling) << weightPerArea << QString::fromLatin1(spelling) << int(GramsPerSquareMeter);
    // Kept out of the loop because of its superscript: fromLatin1() would turn the two UTF-8 bytes
    // of that character into two wrong characters.
    QTest::newRow("grams per meter²") << weightPerArea << QStringLiteral("grams per meter\u00b2")
                                      << int(GramsPerSquareMeter);
    // This is the text rendering() expects from symbol(), yet it is no typed name of the unit.
    QTest::newRow("symbol g/m²") << weightPerArea << QStringLiteral("g/m\u00b2") << int(InvalidUnit);
    QTest::newRow("GSM") << weightPerArea << QStringLiteral("GSM") << int(InvalidUnit);
    for (const char *spelling : {"ozyd", "ozyd2", "oz/yd", "oz/yd2", "ounces per yard", "ounces per square yard"})
        QTest::newRow(spelling) << weightPerArea << QString::fromLatin1(spelling) << int(OuncesPerSquareYard);
    QTest::newRow("ounces per yard²") << weightPerArea << QStringLiteral("ounces per yard\u00b2")
                                      << int(OuncesPerSquareYard);
    QTest::newRow("symbol oz/yd²") << weightPerArea << QStringLiteral("oz/yd\u00b2") << int(InvalidUnit);
    // Density accepts a singular such as "ounce per cubic foot"; here the singular is unknown, in
    // line with the plural that rendering_data() expects even for 1.
    QTest::newRow("ounce per square yard") << weightPerArea << QStringLiteral("ounce per square yard")
                                           << int(InvalidUnit);
}

void TestDensityWeightPerArea::typedNames()
{
    QFETCH(int, category);
    // Just the category is resolved here; the typed text and the expected unit stay in the row for
    // the helper.
    compareTypedNameRow(Converter().category(CategoryId(category)));
}

void TestDensityWeightPerArea::conversions_data()
{
    // The rows below stream a number, the source unit, the target unit and the expected number, in
    // this order.
    addConversionColumns();

    QTest::newRow("g/ml to kg/m³") << 1.0 << int(GramPerMilliliter) << int(KilogramPerCubicMeter) << 1000.0;
    QTest::newRow("g/ml to kg/l") << 1.0 << int(GramPerMilliliter) << int(KilogramPerLiter) << 1.0;
    QTest::newRow("g/l to kg/m³") << 1.0 << int(GramPerLiter) << int(KilogramPerCubicMeter) << 1.0;
    // A cubic foot is 1728 cubic inches of 0.0254 m cubed, about 0.0283168 m³. One lb/ft³ is thus
    // about 16.0185 kg/m³, and the 2 of this row about 32.037.
    QTest::newRow("lb/ft³ to kg/m³") << 2.0 << int(PoundPerCubicFoot) << int(KilogramPerCubicMeter)
                                     << 2 * (0.45359237 / (1728 * (0.0254 * 0.0254 * 0.0254)));
    QTest::newRow("lb/in³ to oz/in³") << 1.0 << int(PoundPerCubicInch) << int(OuncePerCubicInch)
                                      << 16.0;
    // An ounce per cubic foot is about 1.00115 kg/m³, so the result lies just below one, at about
    // 0.99885.
    QTest::newRow("kg/m³ to oz/ft³") << 1.0 << int(KilogramPerCubicMeter) << int(OuncePerCubicFoot)
                                     << 1 / ((0.45359237 / 16) / (1728 * (0.0254 * 0.0254 * 0.0254)));
    QTest::newRow("lb/yd³ to kg/m³") << 1.0 << int(PoundPerCubicYard) << int(KilogramPerCubicMeter)
                                     << 0.45359237 / (0.9144 * 0.9144 * 0.9144);
    QTest::newRow("oz/yd² to g/m²") << 1.0 << int(OuncesPerSquareYard) << int(GramsPerSquareMeter)
                                    << ouncePerSquareYard;
    // The inverse of the row above, with 100 as input: 100 / 33.906 is about 2.949.
    QTest::newRow("g/m² to oz/yd²") << 100.0 << int(GramsPerSquareMeter) << int(OuncesPerSquareYard)
                                    << 100 / ouncePerSquareYard;
}

void TestDensityWeightPerArea::conversions()
{
    compareConversionRow();
}

// These rows name their units by typed text instead of id. The number is not a column:
// conversionsByName() converts 100 in each row, which the expected values already include.
void TestDensityWeightPerArea::conversionsByName_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("expected");

    QTest::newRow("gsm to ozyd") << int(WeightPerAreaCategory) << QStringLiteral("gsm") << QStringLiteral("ozyd")
                                 << 100 / ouncePerSquareYard;
    QTest::newRow("oz/yd2 to g/m2") << int(WeightPerAreaCategory) << QStringLiteral("oz/yd2")
                                    << QStringLiteral("g/m2") << 100 * ouncePerSquareYard;
    // An empty target selects the default unit, kg/m³: 100 g/ml times 1000 gives 100000.
    QTest::newRow("g/ml to default") << int(DensityCategory) << QStringLiteral("g/ml") << QString() << 100000.0;
}

void TestDensityWeightPerArea::conversionsByName()
{
    QFETCH(int, category);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);

    const UnitCategory c = Converter().category(CategoryId(category));
    // The source text is looked up within the category, so it must be one of the names that
    // typedNames_data() lists or a similar one the category knows.
    const Value value(100, c.unit(from));
    QCOMPARE_EXACT(c.convert(value, to).number(), expected);
}

void TestDensityWeightPerArea::rendering_data()
{
    QTest::addColumn<int>("unitId");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    // The text expected for the number 1; the next column holds the one for 1.5. Together they
    // show where singular and plural are chosen.
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("real");

    QTest::newRow("kg/m³") << int(KilogramPerCubicMeter) << QStringLiteral("kg/m\u00b3")
                           << QStringLiteral("kilograms per cubic meter")
                           << QStringLiteral("1 kilogram per cubic meter")
                           << QStringLiteral("1.5 kilograms per cubic meter");
    QTest::newRow("oz/ft³") << int(OuncePerCubicFoot) << QStringLiteral("oz/ft\u00b3")
                            << QStringLiteral("ounces per cubic foot") << QStringLiteral("1 ounce per cubic foot")
                            << QStringLiteral("1.5 ounces per cubic foot");
    // Weight per area uses its plural for the singular too.
    QTest::newRow("g/m²") << int(GramsPerSquareMeter) << QStringLiteral("g/m\u00b2")
                          << QStringLiteral("grams per square meter") << QStringLiteral("1 grams per square meter")
                          << QStringLiteral("1.5 grams per square meter");
    QTest::newRow("oz/yd²") << int(OuncesPerSquareYard) << QStringLiteral("oz/yd\u00b2")
                            << QStringLiteral("ounces per square yard") << QStringLiteral("1 ounces per square yard")
                            << QStringLiteral("1.5 ounces per square yard");
}

void TestDensityWeightPerArea::rendering()
{
    QFETCH(int, unitId);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(QString, one);
    QFETCH(QString, real);

    const Unit unit = Converter().unit(UnitId(unitId));
    QCOMPARE(unit.symbol(), symbol);
    QCOMPARE(unit.description(), description);
    QCOMPARE(unit.toString(1), one);
    QCOMPARE(unit.toString(1.5), real);
    // A whole number has to appear without decimals and with one space before the symbol, as in "5
    // kg/m³".
    QCOMPARE(unit.toSymbolString(5), QStringLiteral("5 ") + symbol);
}

// The test runs on a QCoreApplication and needs no display. The include after it brings in the
// meta-object code, which a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(TestDensityWeightPerArea)
#include "tst_densityweightperarea.moc"
