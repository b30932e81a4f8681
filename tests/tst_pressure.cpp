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
#include "unittexts.h"

using namespace Orvane;

// Checks the pressure category from four sides: its registration, the names that select its units,
// the factors between them and the texts they print. Qt Test runs the private slots in declaration
// order, and a slot with a _data partner runs once for each row that partner adds. The helpers
// from the shared table headers declare the columns and compare the current row. No state passes
// between slots; those that need the category ask a new Converter for it.
class TestPressure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registration();
    void typedNames_data();
    void typedNames();
    void conversions_data();
    void conversions();
    void texts_data();
    void texts();
};

void TestPressure::registration()
{
    // The Converter is a temporary that ends with this statement, so every check below also relies
    // on the category staying usable without it.
    const UnitCategory pressure = Converter().category(PressureCategory);
    QCOMPARE(pressure.id(), PressureCategory);
    QCOMPARE(pressure.name(), QStringLiteral("Pressure"));
    QCOMPARE(pressure.description(), QStringLiteral("Pressure"));
    // QCOMPARE on lists needs the same units in the same order and number: the prefixed pascals
    // from largest to smallest, then the rest. A unit added to the category or moved within it has
    // to change here as well.
    const QList<UnitId> expected = {Yottapascal, Zettapascal, Exapascal, Petapascal, Terapascal, Gigapascal,
                                    Megapascal, Kilopascal, Hectopascal, Decapascal, Pascal, Decipascal,
                                    Centipascal, Millipascal, Micropascal, Nanopascal, Picopascal, Femtopascal,
                                    Attopascal, Zeptopascal, Yoctopascal, Bar, Millibar, Decibar, Torr,
                                    TechnicalAtmosphere, Atmosphere, PoundForcePerSquareInch, InchesOfMercury,
                                    MillimetersOfMercury};
    QCOMPARE(unitIds(pressure.units()), expected);
    // The parentheses keep the macro from taking the commas of the braced list as separators of
    // its own arguments.
    QCOMPARE(unitIds(pressure.mostCommonUnits()),
             (QList<UnitId>{Megapascal, Hectopascal, Pascal, Bar, Atmosphere, PoundForcePerSquareInch,
                            InchesOfMercury}));
    QCOMPARE(pressure.defaultUnit().id(), Pascal);
}

void TestPressure::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    // Rows cast their enumerators because a value streamed into a row has to have exactly the type
    // of its column.
    QTest::addColumn<int>("unitId"); // InvalidUnit: no pressure unit is typed so

    QTest::newRow("Torr") << QStringLiteral("Torr") << int(Torr);
    // Letter case counts here: the lower-case word appears in the printed text "1 torr", yet is
    // not a typed name.
    QTest::newRow("torr") << QStringLiteral("torr") << int(InvalidUnit);
    QTest::newRow("mb") << QStringLiteral("mb") << int(Millibar);
    QTest::newRow("mbar") << QStringLiteral("mbar") << int(Millibar);
    QTest::newRow("uPa") << QStringLiteral("uPa") << int(Micropascal);
    // U+00B5, the micro sign, has to select the same unit as the plain letter u in the row above.
    QTest::newRow("micro sign") << QStringLiteral("\u00b5Pa") << int(Micropascal);
    QTest::newRow("psi") << QStringLiteral("psi") << int(PoundForcePerSquareInch);
    QTest::newRow("psi inches") << QStringLiteral("pound-force per square inches") << int(PoundForcePerSquareInch);
    QTest::newRow("inHg") << QStringLiteral("inHg") << int(InchesOfMercury);
    QTest::newRow("inch of mercury") << QStringLiteral("inch of mercury") << int(InchesOfMercury);
    QTest::newRow("in mark") << QStringLiteral("in\"") << int(InchesOfMercury);
    QTest::newRow("mmHg") << QStringLiteral("mmHg") << int(MillimetersOfMercury);
    QTest::newRow("millimeter of mercury") << QStringLiteral("millimeter of mercury") << int(MillimetersOfMercury);
    QTest::newRow("bar") << QStringLiteral("bar") << int(Bar);
    QTest::newRow("bars") << QStringLiteral("bars") << int(Bar);
    QTest::newRow("at") << QStringLiteral("at") << int(TechnicalAtmosphere);
    QTest::newRow("atm") << QStringLiteral("atm") << int(Atmosphere);
    QTest::newRow("daPa") << QStringLiteral("daPa") << int(Decapascal);
    // This row and the next differ in the case of one letter and by a factor of 1e9, so case must
    // not be folded for these names.
    QTest::newRow("MPa") << QStringLiteral("MPa") << int(Megapascal);
    QTest::newRow("mPa") << QStringLiteral("mPa") << int(Millipascal);
    QTest::newRow("PA") << QStringLiteral("PA") << int(InvalidUnit);
    // Without the quotation mark the inch stays a length, so the pressure category must not claim
    // it.
    QTest::newRow("in") << QStringLiteral("in") << int(InvalidUnit);
}

void TestPressure::typedNames()
{
    compareTypedNameRow(Converter().category(PressureCategory));
}

void TestPressure::conversions_data()
{
    // The columns have to exist before the first row; rows then stream amount, source unit, target
    // unit and expected number.
    addConversionColumns();

    QTest::newRow("atm to Pa") << 1.0 << int(Atmosphere) << int(Pascal) << 101325.0;
    QTest::newRow("atm to bar") << 1.0 << int(Atmosphere) << int(Bar) << 1.01325;
    // The torr is 1/760 atmosphere; the millimeter of mercury, a column of the
    // conventional 13595.1 kg/m³ under standard gravity, is 1.4e-7 larger.
    QTest::newRow("torr to mmHg") << 1.0 << int(Torr) << int(MillimetersOfMercury)
                                  << (101325.0 / 760) / (13595.1 * 9.80665 * 0.001);
    // 101325 / 760 is about 133.322 Pa.
    QTest::newRow("torr to Pa") << 1.0 << int(Torr) << int(Pascal) << 101325.0 / 760;
    QTest::newRow("760 torr to atm") << 760.0 << int(Torr) << int(Atmosphere) << 1.0;
    // A pound of mass under standard gravity gives 4.44822 N; over a square inch of 0.00064516 m²
    // that is about 6894.76 Pa.
    QTest::newRow("psi to Pa") << 1.0 << int(PoundForcePerSquareInch) << int(Pascal)
                               << (0.45359237 * 9.80665) / (0.0254 * 0.0254);
    // Density times gravity times a height of 0.0254 m gives 3386.39 Pa, and the division by 100
    // turns it into 33.8639 hPa.
    QTest::newRow("inHg to hPa") << 1.0 << int(InchesOfMercury) << int(Hectopascal) << 13595.1 * 9.80665 * 0.0254 / 100;
    // The technical atmosphere is 98066.5 Pa, about 0.96784 of the standard one.
    QTest::newRow("at to atm") << 1.0 << int(TechnicalAtmosphere) << int(Atmosphere) << 98066.5 / 101325;
    QTest::newRow("mbar to hPa") << 1013.0 << int(Millibar) << int(Hectopascal) << 1013.0;
    QTest::newRow("dbar to bar") << 1.0 << int(Decibar) << int(Bar) << 0.1;
}

void TestPressure::conversions()
{
    compareConversionRow();
}

void TestPressure::texts_data()
{
    addUnitTextColumns();

    // After the unit id come the symbol, the name, and the printed texts for 1, 2 and 2.5.
    QTest::newRow("hectopascal") << int(Hectopascal) << QStringLiteral("hPa") << QStringLiteral("hectopascals")
                                 << QStringLiteral("1 hectopascal") << QStringLiteral("2 hectopascals")
                                 << QStringLiteral("2.5 hectopascals");
    QTest::newRow("torr") << int(Torr) << QStringLiteral("Torr") << QStringLiteral("Torr")
                          << QStringLiteral("1 torr") << QStringLiteral("2 torr") << QStringLiteral("2.5 torr");
    // Whole and fractional amounts can differ in wording: 2 keeps "square inch" where 2.5 takes
    // "square inches", so both are pinned.
    QTest::newRow("psi") << int(PoundForcePerSquareInch) << QStringLiteral("psi")
                         << QStringLiteral("pound-force per square inch")
                         << QStringLiteral("1 pound-force per square inch")
                         << QStringLiteral("2 pound-force per square inch")
                         << QStringLiteral("2.5 pound-force per square inches");
    QTest::newRow("inHg") << int(InchesOfMercury) << QStringLiteral("inHg") << QStringLiteral("inches of mercury")
                          << QStringLiteral("1 inches of mercury") << QStringLiteral("2 inches of mercury")
                          << QStringLiteral("2.5 inches of mercury");
    QTest::newRow("mmHg") << int(MillimetersOfMercury) << QStringLiteral("mmHg")
                          << QStringLiteral("millimeters of mercury") << QStringLiteral("1 millimeters of mercury")
                          << QStringLiteral("2 millimeters of mercury") << QStringLiteral("2.5 millimeters of mercury");
}

void TestPressure::texts()
{
    compareUnitTextRow(Converter().category(PressureCategory));
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestPressure)
#include "tst_pressure.moc"
