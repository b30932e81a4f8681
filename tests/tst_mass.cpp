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

// Checks the mass category: its units and their order, the names it accepts, its conversions and
// its rendered texts. Apart from registration, each test is a pair in which the _data slot fills a
// table and the other slot hands the current row to a shared helper. The category also holds
// newton and kilonewton, converted as the weight of a mass under standard gravity.
class TestMass : public QObject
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

void TestMass::registration()
{
    const UnitCategory mass = Converter().category(MassCategory);
    QCOMPARE(mass.id(), MassCategory);
    QCOMPARE(mass.name(), QStringLiteral("Mass"));
    QCOMPARE(mass.description(), QStringLiteral("Mass"));
    // Compared in order. The metric units run from large to small, then come the remaining ones
    // with the two newton units just before the stone.
    const QList<UnitId> expected = {Yottagram, Zettagram, Exagram, Petagram, Teragram, Gigagram, Megagram,
                                    Kilogram, Hectogram, Decagram, Gram, Decigram, Centigram, Milligram,
                                    Microgram, Nanogram, Picogram, Femtogram, Attogram, Zeptogram, Yoctogram,
                                    Ton, Carat, Pound, Ounce, TroyOunce, MassNewton, MassKilonewton, Stone};
    QCOMPARE(unitIds(mass.units()), expected);
    QCOMPARE(unitIds(mass.mostCommonUnits()), (QList<UnitId>{Kilogram, Gram, Milligram, Ton, Pound, Ounce}));
    // The default is the kilogram although the gram carries factor 1.
    QCOMPARE(mass.defaultUnit().id(), Kilogram);
    // toDefault leads to the unit of factor 1, not to the unit defaultUnit names: one kilogram
    // gives 1000, the number of grams. The comparison is exact, so a factor that is off by
    // rounding fails.
    QCOMPARE_EXACT(mass.defaultUnit().toDefault(1), 1000.0);
}

// Names are matched as whole texts and with their case. Accepted names and near misses stand side
// by side, so a looser match shows up as a failure in the InvalidUnit rows.
void TestMass::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: no mass unit is typed so

    // All five spellings mean the metric ton of 1000 kg, as the conversion table below confirms.
    for (const char *ton : {"t", "ton", "tons", "tonne", "tonnes"})
        QTest::newRow(ton) << QString::fromUtf8(ton) << int(Ton);
    // The blank is part of the name, so a typed text must not be split at blanks before it is
    // looked up.
    QTest::newRow("t oz") << QStringLiteral("t oz") << int(TroyOunce);
    QTest::newRow("troy ounce") << QStringLiteral("troy ounce") << int(TroyOunce);
    QTest::newRow("troy ounces") << QStringLiteral("troy ounces") << int(TroyOunce);
    QTest::newRow("oz") << QStringLiteral("oz") << int(Ounce);
    QTest::newRow("ct") << QStringLiteral("ct") << int(Carat);
    QTest::newRow("CD") << QStringLiteral("CD") << int(Carat);
    QTest::newRow("lb") << QStringLiteral("lb") << int(Pound);
    QTest::newRow("lbs") << QStringLiteral("lbs") << int(Pound);
    QTest::newRow("ug") << QStringLiteral("ug") << int(Microgram);
    QTest::newRow("micro sign") << QStringLiteral("\u00b5g") << int(Microgram);
    // U+03BC, the Greek letter, looks like the micro sign U+00B5 of the row above but is another
    // character and finds nothing.
    QTest::newRow("greek mu") << QStringLiteral("\u03bcg") << int(InvalidUnit);
    QTest::newRow("g") << QStringLiteral("g") << int(Gram);
    QTest::newRow("kg") << QStringLiteral("kg") << int(Kilogram);
    // Mg and mg differ in case alone and by a factor of 1e9, so ignoring case would give grossly
    // wrong masses.
    QTest::newRow("Mg") << QStringLiteral("Mg") << int(Megagram);
    QTest::newRow("mg") << QStringLiteral("mg") << int(Milligram);
    QTest::newRow("N") << QStringLiteral("N") << int(MassNewton);
    QTest::newRow("newtons") << QStringLiteral("newtons") << int(MassNewton);
    QTest::newRow("kN") << QStringLiteral("kN") << int(MassKilonewton);
    QTest::newRow("kilonewton") << QStringLiteral("kilonewton") << int(MassKilonewton);
    // The newton has an accepted plural, the kilonewton has none. The stone is like the kilonewton
    // in this, and the texts of both stay the same for any amount shown below.
    QTest::newRow("kilonewtons") << QStringLiteral("kilonewtons") << int(InvalidUnit);
    QTest::newRow("stone") << QStringLiteral("stone") << int(Stone);
    QTest::newRow("st") << QStringLiteral("st") << int(Stone);
    QTest::newRow("stones") << QStringLiteral("stones") << int(InvalidUnit);
    QTest::newRow("KG") << QStringLiteral("KG") << int(InvalidUnit);
    QTest::newRow("Lb") << QStringLiteral("Lb") << int(InvalidUnit);
}

void TestMass::typedNames()
{
    // Asks the mass category itself. Converter::unit would answer with the first category that
    // holds the name, which need not be this one.
    compareTypedNameRow(Converter().category(MassCategory));
}

// The gram has factor 1, so an expected number is the source amount in grams divided by the target
// unit's grams.
void TestMass::conversions_data()
{
    addConversionColumns();

    QTest::newRow("kg to g") << 1.0 << int(Kilogram) << int(Gram) << 1000.0;
    // The pound is 0.45359237 kg.
    QTest::newRow("kg to lb") << 1.0 << int(Kilogram) << int(Pound) << 1 / 0.45359237;
    QTest::newRow("lb to kg") << 1.0 << int(Pound) << int(Kilogram) << 0.45359237;
    // Written in the steps of a conversion through grams: 1.5 * 453.59237 is 680.388555 g, and
    // divided by 1000 that is 0.680388555 kg.
    QTest::newRow("1.5 lb to kg") << 1.5 << int(Pound) << int(Kilogram) << (1.5 * 453.59237) / 1000;
    // Weight under standard gravity, as the kilopond's.
    QTest::newRow("kg to newton") << 1.0 << int(Kilogram) << int(MassNewton) << 9.80665;
    QTest::newRow("kilonewton to newton") << 1.0 << int(MassKilonewton) << int(MassNewton) << 1000.0;
    QTest::newRow("ton to kg") << 1.0 << int(Ton) << int(Kilogram) << 1000.0;
    QTest::newRow("stone to lb") << 1.0 << int(Stone) << int(Pound) << 14.0;
    // A troy ounce has 480 grains, and a pound of 16 ounces has 7000, so the result is 480 * 16 /
    // 7000, about 1.09714.
    QTest::newRow("troy ounce to ounce") << 1.0 << int(TroyOunce) << int(Ounce) << 480.0 * 16 / 7000;
    // The carat is 0.2 g, so five of them make one gram.
    QTest::newRow("carat to g") << 5.0 << int(Carat) << int(Gram) << 1.0;
    // Spans 18 powers of ten, from 1e-6 g to 1e-24 g, where an error in a small factor would show.
    QTest::newRow("ug to yg") << 1.0 << int(Microgram) << int(Yoctogram) << 1e-6 / 1e-24;
    QTest::newRow("negative") << -3.0 << int(Kilogram) << int(Gram) << -3000.0;
}

void TestMass::conversions()
{
    compareConversionRow();
}

// After the identifier a row gives the symbol, the unit's name on its own, and the texts for 1, 2
// and 2.5. The three amounts cover the singular, the plural and the fractional form, which are
// separate messages.
void TestMass::texts_data()
{
    addUnitTextColumns();

    QTest::newRow("kilogram") << int(Kilogram) << QStringLiteral("kg") << QStringLiteral("kilograms")
                              << QStringLiteral("1 kilogram") << QStringLiteral("2 kilograms")
                              << QStringLiteral("2.5 kilograms");
    // The symbol is written with the micro sign U+00B5; "ug" is accepted when typed but is not
    // what is shown.
    QTest::newRow("microgram") << int(Microgram) << QStringLiteral("\u00b5g") << QStringLiteral("micrograms")
                               << QStringLiteral("1 microgram") << QStringLiteral("2 micrograms")
                               << QStringLiteral("2.5 micrograms");
    QTest::newRow("troy ounce") << int(TroyOunce) << QStringLiteral("t oz") << QStringLiteral("troy ounces")
                                << QStringLiteral("1 troy ounce") << QStringLiteral("2 troy ounces")
                                << QStringLiteral("2.5 troy ounces");
    QTest::newRow("kilonewton") << int(MassKilonewton) << QStringLiteral("kN") << QStringLiteral("kilonewton")
                                << QStringLiteral("1 kilonewton") << QStringLiteral("2 kilonewton")
                                << QStringLiteral("2.5 kilonewton");
    QTest::newRow("stone") << int(Stone) << QStringLiteral("st") << QStringLiteral("stone")
                           << QStringLiteral("1 stone") << QStringLiteral("2 stone") << QStringLiteral("2.5 stone");
}

void TestMass::texts()
{
    compareUnitTextRow(Converter().category(MassCategory));
}

QTEST_GUILESS_MAIN(TestMass)
#include "tst_mass.moc"
