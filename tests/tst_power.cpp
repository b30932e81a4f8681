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

#include <limits>

using namespace Orvane;

namespace
{

constexpr double infinity = std::numeric_limits<double>::infinity();
// NaN is unequal to itself under ==, so the rows that expect it depend on the exact comparison
// macro in decibels().
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Checks the power category: the order of its units, typed names, conversions and printed texts.
// Decibel units get a test of their own because they are logarithmic and have edge cases at zero,
// below zero, at infinity and for NaN. Each slot with a _data partner runs once per row, and no
// state passes from one test to the next.
class TestPower : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registration();
    void typedNames_data();
    void typedNames();
    void conversions_data();
    void conversions();
    void decibels_data();
    void decibels();
    void texts_data();
    void texts();
};

void TestPower::registration()
{
    const UnitCategory power = Converter().category(PowerCategory);
    QCOMPARE(power.id(), PowerCategory);
    QCOMPARE(power.name(), QStringLiteral("Power"));
    QCOMPARE(power.description(), QStringLiteral("Power"));
    // The order is part of the check: watts from the largest prefix to the smallest, then
    // horsepower, then the decibel units from the largest reference to the smallest.
    const QList<UnitId> expected = {Yottawatt, Zettawatt, Exawatt, Petawatt, Terawatt, Gigawatt, Megawatt,
                                    Kilowatt, Hectowatt, Decawatt, Watt, Deciwatt, Centiwatt, Milliwatt,
                                    Microwatt, Nanowatt, Picowatt, Femtowatt, Attowatt, Zeptowatt, Yoctowatt,
                                    Horsepower, DecibelKilowatt, DecibelWatt, DecibelMilliwatt, DecibelMicrowatt};
    QCOMPARE(unitIds(power.units()), expected);
    // The parentheses around the list are needed: the macro would otherwise split its arguments at
    // the commas between the braces.
    QCOMPARE(unitIds(power.mostCommonUnits()), (QList<UnitId>{Kilowatt, Watt, Horsepower, DecibelMilliwatt}));
    QCOMPARE(power.defaultUnit().id(), Watt);
}

void TestPower::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: no power unit is typed so

    for (const char *name : {"dBm", "dBmW", "dB(mW)"})
        QTest::newRow(name) << QString::fromUtf8(name) << int(DecibelMilliwatt);
    // These names hold a µ, two bytes in UTF-8. Decoding them as Latin-1 would give two wrong
    // characters.
    for (const char *name : {"dBuW", "dBµW", "dB(uW)", "dB(µW)"})
        QTest::newRow(name) << QString::fromUtf8(name) << int(DecibelMicrowatt);
    QTest::newRow("dBW") << QStringLiteral("dBW") << int(DecibelWatt);
    QTest::newRow("dB(W)") << QStringLiteral("dB(W)") << int(DecibelWatt);
    for (const char *name : {"dBk", "dBkW", "dB(kW)"})
        QTest::newRow(name) << QString::fromUtf8(name) << int(DecibelKilowatt);
    // The words that texts() expects in print are no typed names, neither singular nor plural.
    QTest::newRow("decibel milliwatt") << QStringLiteral("decibel milliwatt") << int(InvalidUnit);
    QTest::newRow("decibel milliwatts") << QStringLiteral("decibel milliwatts") << int(InvalidUnit);
    QTest::newRow("dBM") << QStringLiteral("dBM") << int(InvalidUnit);
    QTest::newRow("uW") << QStringLiteral("uW") << int(Microwatt);
    QTest::newRow("micro sign") << QStringLiteral("\u00b5W") << int(Microwatt);
    QTest::newRow("hp") << QStringLiteral("hp") << int(Horsepower);
    QTest::newRow("horsepowers") << QStringLiteral("horsepowers") << int(Horsepower);
    // Only the case of the first letter separates this row from the next, a factor of 10⁹ between
    // the two units.
    QTest::newRow("mW") << QStringLiteral("mW") << int(Milliwatt);
    QTest::newRow("MW") << QStringLiteral("MW") << int(Megawatt);
    QTest::newRow("w") << QStringLiteral("w") << int(InvalidUnit);
}

void TestPower::typedNames()
{
    compareTypedNameRow(Converter().category(PowerCategory));
}

void TestPower::conversions_data()
{
    addConversionColumns();

    QTest::newRow("0 dBm to W") << 0.0 << int(DecibelMilliwatt) << int(Watt) << 0.001;
    // A level L stands for 10^(L/10) times the reference: 10³ × 0.001 W = 1 W. At 0 dBm the power
    // is the reference itself.
    QTest::newRow("30 dBm to W") << 30.0 << int(DecibelMilliwatt) << int(Watt) << 1.0;
    QTest::newRow("20 dBW to W") << 20.0 << int(DecibelWatt) << int(Watt) << 100.0;
    // 10^0.3 = 1.99526…, so 3 dB is close to a doubling but not quite one.
    QTest::newRow("3 dBW to W") << 3.0 << int(DecibelWatt) << int(Watt) << 1.9952623149688795;
    // Natural logarithm over ln 10: not the 30 that log10 would give.
    QTest::newRow("1 W to dBW") << 1.0 << int(Watt) << int(DecibelWatt) << 0.0;
    QTest::newRow("1 W to dBm") << 1.0 << int(Watt) << int(DecibelMilliwatt) << 29.999999999999996;
    QTest::newRow("1 W to dBk") << 1.0 << int(Watt) << int(DecibelKilowatt) << -29.999999999999996;
    QTest::newRow("1 W to dBuW") << 1.0 << int(Watt) << int(DecibelMicrowatt) << 59.99999999999999;
    // 0 dBW is 1 W, so the result is that of "1 W to dBm", last digit included. Adding 30 to the
    // level directly would give an even 30.
    QTest::newRow("0 dBW to dBm") << 0.0 << int(DecibelWatt) << int(DecibelMilliwatt) << 29.999999999999996;
    // The metric horsepower, 75 kilogram-force meters per second.
    QTest::newRow("kW to hp") << 1.0 << int(Kilowatt) << int(Horsepower) << 1000 / (75 * 9.80665);
    // 75 × 9.80665 = 735.49875 W, the divisor of the row above.
    QTest::newRow("hp to W") << 1.0 << int(Horsepower) << int(Watt) << 735.49875;
}

void TestPower::conversions()
{
    compareConversionRow();
}

void TestPower::decibels_data()
{
    QTest::addColumn<int>("unitId");
    // Picks the direction: true takes the number as a level and converts it to watts, false takes
    // it as watts and converts it to a level.
    QTest::addColumn<bool>("toWatts");
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("expected");

    // The logarithm of 0 is minus infinity, and that of a negative power is NaN. Neither is
    // replaced by an ordinary number.
    QTest::newRow("0 W") << int(DecibelMilliwatt) << false << 0.0 << -infinity;
    QTest::newRow("negative power") << int(DecibelWatt) << false << -1.0 << notANumber;
    QTest::newRow("infinite power") << int(DecibelWatt) << false << infinity << infinity;
    QTest::newRow("NaN power") << int(DecibelWatt) << false << notANumber << notANumber;
    // The way back from "0 W": 10 to the power of minus infinity is 0.
    QTest::newRow("minus infinite level") << int(DecibelMilliwatt) << true << -infinity << 0.0;
    QTest::newRow("infinite level") << int(DecibelMilliwatt) << true << infinity << infinity;
    QTest::newRow("NaN level") << int(DecibelWatt) << true << notANumber << notANumber;
    // Negative levels are powers below the reference.
    QTest::newRow("-10 dBk") << int(DecibelKilowatt) << true << -10.0 << 100.0;
    // The reference multiplies last, so this is not quite 1e-5.
    QTest::newRow("10 dBuW") << int(DecibelMicrowatt) << true << 10.0 << 9.9999999999999991e-06;
}

void TestPower::decibels()
{
    QFETCH(int, unitId);
    QFETCH(bool, toWatts);
    QFETCH(double, number);
    QFETCH(double, expected);
    const Unit unit = Converter().category(PowerCategory).unit(UnitId(unitId));
    // QCOMPARE allows doubles a small relative difference and would take 1e-5 for the
    // 9.9999999999999991e-06 of the last row.
    QCOMPARE_EXACT(toWatts ? unit.toDefault(number) : unit.fromDefault(number), expected);
}

void TestPower::texts_data()
{
    // The rows fill these columns with the unit, its symbol, its description and the texts for 1,
    // 2 and 2.5.
    addUnitTextColumns();

    QTest::newRow("horsepower") << int(Horsepower) << QStringLiteral("hp") << QStringLiteral("horsepowers")
                                << QStringLiteral("1 horsepower") << QStringLiteral("2 horsepowers")
                                << QStringLiteral("2.5 horsepowers");
    QTest::newRow("dBm") << int(DecibelMilliwatt) << QStringLiteral("dBm") << QStringLiteral("decibel milliwatts")
                         << QStringLiteral("1 decibel milliwatt") << QStringLiteral("2 decibel milliwatts")
                         << QStringLiteral("2.5 decibel milliwatts");
    // The symbol prints with the micro sign, although "dBuW" is accepted when typed.
    QTest::newRow("dBuW") << int(DecibelMicrowatt) << QStringLiteral("dB\u00b5W")
                          << QStringLiteral("decibel microwatts") << QStringLiteral("1 decibel microwatt")
                          << QStringLiteral("2 decibel microwatts") << QStringLiteral("2.5 decibel microwatts");
    QTest::newRow("microwatt") << int(Microwatt) << QStringLiteral("\u00b5W") << QStringLiteral("microwatts")
                               << QStringLiteral("1 microwatt") << QStringLiteral("2 microwatts")
                               << QStringLiteral("2.5 microwatts");
}

void TestPower::texts()
{
    compareUnitTextRow(Converter().category(PowerCategory));
}

// The .moc include has to follow the class, since the generated code refers to its full
// declaration.
QTEST_GUILESS_MAIN(TestPower)
#include "tst_power.moc"
