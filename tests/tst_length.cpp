// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QTest>

#include <cmath>

#include "conversiontable.h"
#include "typednametable.h"
#include "unitids.h"

using namespace Orvane;

// Checks the length category from its registered units through typed names and conversions to
// rendered text. The slots ending in _data fill a table, and QtTest then runs the slot of the same
// name once for each row. Names and conversions are judged by shared row helpers, while
// registration and rendering compare directly. The expected texts are the English ones.
class TestLength : public QObject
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

void TestLength::registration()
{
    const UnitCategory length = Converter().category(LengthCategory);
    QCOMPARE(length.name(), QStringLiteral("Length"));
    QCOMPARE(length.description(), QStringLiteral("Length"));

    const QList<UnitId> ids = unitIds(length.units());
    // The lists are compared element by element, so order counts as well as membership. The metric
    // units run from large to small, with the angstrom, 1e-10 m, between nanometer and picometer;
    // the others follow.
    const QList<UnitId> expected = {Yottameter, Zettameter, Exameter, Petameter, Terameter, Gigameter, Megameter,
                                    Kilometer, Hectometer, Decameter, Meter, Decimeter, Centimeter, Millimeter,
                                    Micrometer, Nanometer, Angstrom, Picometer, Femtometer, Attometer, Zeptometer,
                                    Yoctometer, Inch, ThousandthOfAnInch, Foot, Yard, Mile, NauticalMile,
                                    LightYear, Parsec, AstronomicalUnit};
    QCOMPARE(ids, expected);

    const QList<UnitId> common = unitIds(length.mostCommonUnits());
    // A subset in the same relative order as the full list above.
    QCOMPARE(common, (QList<UnitId>{Kilometer, Meter, Centimeter, Millimeter, Inch, Foot, Yard, Mile}));
    QCOMPARE(length.defaultUnit().id(), Meter);
}

// Rows with InvalidUnit matter as much as the others: they pin down that matching is exact,
// without folding case, trimming blanks or accepting other spellings.
void TestLength::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: no length unit is typed so

    QTest::newRow("km") << QStringLiteral("km") << int(Kilometer);
    QTest::newRow("um") << QStringLiteral("um") << int(Micrometer);
    // The micro sign U+00B5 and the Greek letter U+03BC look alike but are different characters.
    // The first is a typed name of the micrometer, the second is not.
    QTest::newRow("micro sign") << QStringLiteral("\u00b5m") << int(Micrometer);
    QTest::newRow("greek mu") << QStringLiteral("\u03bcm") << int(InvalidUnit);
    for (const char *spelling : {"Ångström", "Ångstrom", "Angström", "Angstrom", "Ångströms", "Ångstroms",
                                 "Angströms", "Angstroms", "Å"})
        QTest::newRow(spelling) << QString::fromUtf8(spelling) << int(Angstrom);
    QTest::newRow("thou") << QStringLiteral("thou") << int(ThousandthOfAnInch);
    QTest::newRow("mil") << QStringLiteral("mil") << int(ThousandthOfAnInch);
    QTest::newRow("point") << QStringLiteral("point") << int(ThousandthOfAnInch);
    QTest::newRow("inch mark") << QStringLiteral("\"") << int(Inch);
    QTest::newRow("feet") << QStringLiteral("feet") << int(Foot);
    QTest::newRow("lightyears") << QStringLiteral("lightyears") << int(LightYear);
    // Case carries meaning here: Mm is 1e6 m and mm is 1e-3 m. Folding case would make the two
    // collide, and so KM, Km and M find nothing.
    QTest::newRow("Mm") << QStringLiteral("Mm") << int(Megameter);
    QTest::newRow("mm") << QStringLiteral("mm") << int(Millimeter);
    QTest::newRow("KM") << QStringLiteral("KM") << int(InvalidUnit);
    QTest::newRow("Km") << QStringLiteral("Km") << int(InvalidUnit);
    QTest::newRow("M") << QStringLiteral("M") << int(InvalidUnit);
    QTest::newRow("kilometre") << QStringLiteral("kilometre") << int(InvalidUnit);
    QTest::newRow("padded") << QStringLiteral(" km") << int(InvalidUnit);
}

void TestLength::typedNames()
{
    compareTypedNameRow(Converter().category(LengthCategory));
    QFETCH(QString, typed);
    QFETCH(int, unitId);
    // A name that length accepts must also lead the whole converter to the same unit. An
    // InvalidUnit row says only that length lacks the name, so nothing is asked of the converter.
    if (unitId != InvalidUnit)
        QCOMPARE(int(Converter().unit(typed).id()), unitId);
}

// Expected numbers without a short decimal form are written as expressions over the defining
// constants. For example, 5 km in miles is 5000 / (5280 * 0.3048), about 3.10686.
void TestLength::conversions_data()
{
    // The columns must exist before the first row, whose values fill them in order: number, source
    // unit, target unit, expected number.
    addConversionColumns();

    // The mile is 5280 feet of 0.3048 m; the light-year a Julian year of light
    // and the parsec 648000/π astronomical units.
    QTest::newRow("mile to meter") << 1.0 << int(Mile) << int(Meter) << 1609.344;
    QTest::newRow("mile to foot") << 1.0 << int(Mile) << int(Foot) << 5280.0;
    QTest::newRow("km to mile") << 5.0 << int(Kilometer) << int(Mile) << 5000.0 / (5280 * 0.3048);
    // The light-year is 299792458 m/s times 31557600 s, about 9.4607e15 m; the parsec is about
    // 3.0857e16 m. Their quotient is about 0.3066.
    QTest::newRow("light-year to parsec") << 1.0 << int(LightYear) << int(Parsec)
                                          << (299792458.0 * (365.25 * 86400)) / (149597870700.0 * 648000 / M_PI);
    QTest::newRow("parsec to au") << 1.0 << int(Parsec) << int(AstronomicalUnit) << 648000 / M_PI;
    // Comes to 1000 up to the rounding of the two factors, as a thou is 2.54e-5 m.
    QTest::newRow("inch to thou") << 1.0 << int(Inch) << int(ThousandthOfAnInch) << 0.0254 / 2.54e-5;
    QTest::newRow("foot to yard") << 3.0 << int(Foot) << int(Yard) << (3.0 * 0.3048) / 0.9144;
    QTest::newRow("negative") << -2.0 << int(Kilometer) << int(Meter) << -2000.0;
}

void TestLength::conversions()
{
    compareConversionRow();
}

// Covers texts that a plain plural rule would not give, such as feet, and letters outside ASCII.
// The thou can be typed in several ways but is shown with one symbol.
void TestLength::rendering()
{
    const Value angstrom(2, Angstrom);
    QCOMPARE(angstrom.unit().description(), QStringLiteral("Ångström"));
    QCOMPARE(angstrom.toString(), QStringLiteral("2 Ångströms"));
    QCOMPARE(Value(1, Angstrom).toString(), QStringLiteral("1 Ångström"));
    QCOMPARE(Value(1, ThousandthOfAnInch).toSymbolString(), QStringLiteral("1 thou"));
    QCOMPARE(Value(2, Foot).toString(), QStringLiteral("2 feet"));
}

QTEST_GUILESS_MAIN(TestLength)
#include "tst_length.moc"
