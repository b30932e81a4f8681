// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QTest>
#include <QtNumeric>

#include "conversiontable.h"
#include "exactcompare.h"
#include "typednametable.h"
#include "unitids.h"

#include <cmath>

using namespace Orvane;

namespace
{

// Checks the binary data category, where units of 1000 and of 1024 stand side by side and each
// size comes in bytes and in bits. The bit is the default unit, so the expected factors are counts
// of bits. Because powers of two are exact in a double, bitsPerUnit() and powerOfTwoFormula() can
// ask for exact results, including signs and special values. Names are checked from a table and
// also from the text the units themselves render.
UnitCategory binaryData()
{
    return Converter().category(BinaryDataCategory);
}

} // namespace

class TestBinaryData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registration();
    void typedNames_data();
    void typedNames();
    void typedBySymbolAndNames();
    void bitsPerUnit_data();
    void bitsPerUnit();
    void conversions_data();
    void conversions();
    void powerOfTwoFormula_data();
    void powerOfTwoFormula();
    void rendering();
};

void TestBinaryData::registration()
{
    const UnitCategory category = binaryData();
    QCOMPARE(category.name(), QStringLiteral("Binary Data"));
    // The description is longer than the name in this category, so the two cannot be checked
    // against one string.
    QCOMPARE(category.description(), QStringLiteral("Binary Data Size"));

    const QList<UnitId> ids = unitIds(category.units());
    // For each prefix the order is binary byte, binary bit, decimal byte, decimal bit, from yotta
    // down to kilo, with Byte and Bit last.
    QCOMPARE(ids, (QList<UnitId>{Yobibyte, Yobibit, Yottabyte, Yottabit, Zebibyte, Zebibit, Zettabyte, Zettabit,
                                 Exbibyte, Exbibit, Exabyte, Exabit, Pebibyte, Pebibit, Petabyte, Petabit,
                                 Tebibyte, Tebibit, Terabyte, Terabit, Gibibyte, Gibibit, Gigabyte, Gigabit,
                                 Mebibyte, Mebibit, Megabyte, Megabit, Kibibyte, Kibibit, Kilobyte, Kilobit, Byte,
                                 Bit}));

    const QList<UnitId> common = unitIds(category.mostCommonUnits());
    // The common units stop at tera and leave out the binary bits: Tebibyte is listed, Tebibit is
    // not.
    QCOMPARE(common, (QList<UnitId>{Tebibyte, Terabyte, Terabit, Gibibyte, Gigabyte, Gigabit, Mebibyte, Megabyte,
                                    Megabit, Kibibyte, Kilobyte, Kilobit, Byte, Bit}));
    QCOMPARE(category.defaultUnit().id(), Bit);
}

void TestBinaryData::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: no binary data unit is typed so

    QTest::newRow("B") << QStringLiteral("B") << int(Byte);
    QTest::newRow("b") << QStringLiteral("b") << int(Bit);
    QTest::newRow("MB") << QStringLiteral("MB") << int(Megabyte);
    QTest::newRow("Mb") << QStringLiteral("Mb") << int(Megabit);
    // Case tells bytes from bits and is part of the prefix too. MB and Mb are both units, eight
    // times apart, but a small m matches neither.
    QTest::newRow("mb") << QStringLiteral("mb") << int(InvalidUnit);
    QTest::newRow("mB") << QStringLiteral("mB") << int(InvalidUnit);
    QTest::newRow("kB") << QStringLiteral("kB") << int(Kilobyte);
    QTest::newRow("KB") << QStringLiteral("KB") << int(Kilobyte);
    QTest::newRow("kb") << QStringLiteral("kb") << int(Kilobit);
    QTest::newRow("Kb") << QStringLiteral("Kb") << int(Kilobit);
    QTest::newRow("KiB") << QStringLiteral("KiB") << int(Kibibyte);
    // For kilo and kibi the prefix letter may have either case, as with kB and KB. The giB row
    // below shows that this leniency does not extend to gibi, and KIB fails because the i must
    // stay small.
    QTest::newRow("kiB") << QStringLiteral("kiB") << int(Kibibyte);
    QTest::newRow("Kib") << QStringLiteral("Kib") << int(Kibibit);
    QTest::newRow("kib") << QStringLiteral("kib") << int(Kibibit);
    QTest::newRow("KIB") << QStringLiteral("KIB") << int(InvalidUnit);
    QTest::newRow("GiB") << QStringLiteral("GiB") << int(Gibibyte);
    QTest::newRow("Gib") << QStringLiteral("Gib") << int(Gibibit);
    QTest::newRow("giB") << QStringLiteral("giB") << int(InvalidUnit);
    QTest::newRow("kibibytes") << QStringLiteral("kibibytes") << int(Kibibyte);
    QTest::newRow("yobibyte") << QStringLiteral("yobibyte") << int(Yobibyte);
    QTest::newRow("exbibits") << QStringLiteral("exbibits") << int(Exbibit);
    QTest::newRow("Bytes") << QStringLiteral("Bytes") << int(InvalidUnit);
}

void TestBinaryData::typedNames()
{
    compareTypedNameRow(binaryData());
}

void TestBinaryData::typedBySymbolAndNames()
{
    // Every unit can be typed by its symbol, its singular and its plural; the
    // forms are those the unit renders itself.
    for (const Unit &unit : binaryData().units()) {
        // toString(2) gives a text such as "2 kibibytes", and mid(2) drops the digit and the
        // space. The number must therefore have one digit, and it must be 2 here and 1 below to
        // get the plural and the singular.
        const QString plural = unit.toString(2).mid(2);
        const QString singular = unit.toString(1).mid(2);
        for (const QString &typed : {unit.symbol(), singular, plural})
            QVERIFY2(binaryData().unit(typed) == unit, qPrintable(typed));
    }
}

void TestBinaryData::bitsPerUnit_data()
{
    QTest::addColumn<int>("unitId");
    QTest::addColumn<double>("bits");

    // Exponents of two, bytes three higher than bits.
    const struct {
        UnitId id;
        // Each prefix step adds 10, and a byte adds 3 more because it has 2³ = 8 bits. A kibibyte
        // is 2^13 = 8192 bits, which is 1024 * 8.
        int exponent;
    } powers[] = {{Yobibyte, 83}, {Yobibit, 80}, {Zebibyte, 73}, {Zebibit, 70}, {Exbibyte, 63}, {Exbibit, 60},
                  {Pebibyte, 53}, {Pebibit, 50}, {Tebibyte, 43}, {Tebibit, 40}, {Gibibyte, 33}, {Gibibit, 30},
                  {Mebibyte, 23}, {Mebibit, 20}, {Kibibyte, 13}, {Kibibit, 10}};
    // addRow formats its tag, so the rows are named by the numeric unit identifier. ldexp builds
    // the power of two without rounding.
    for (const auto &power : powers)
        QTest::addRow("%d", int(power.id)) << int(power.id) << std::ldexp(1.0, power.exponent);
    // The same value as the first row, 2^83, given as a decimal literal. It must round to the very
    // same double.
    QTest::newRow("yobibyte as written") << int(Yobibyte) << 9.671406556917033e24;
    QTest::newRow("yottabyte") << int(Yottabyte) << 8e24;
    QTest::newRow("byte") << int(Byte) << 8.0;
}

void TestBinaryData::bitsPerUnit()
{
    QFETCH(int, unitId);
    QFETCH(double, bits);
    QCOMPARE_EXACT(Value(1, UnitId(unitId)).convertTo(Bit).number(), bits);
    // The way back has to give exactly 1, not just a number close to it.
    QCOMPARE_EXACT(Value(bits, Bit).convertTo(UnitId(unitId)).number(), 1.0);
}

void TestBinaryData::conversions_data()
{
    addConversionColumns();

    // A gibibyte is 2^33 = 8589934592 bits and a megabyte 8000000, which gives 1073.741824.
    QTest::newRow("GiB to MB") << 1.0 << int(Gibibyte) << int(Megabyte) << 1073.741824;
    QTest::newRow("MiB to KiB") << 1.0 << int(Mebibyte) << int(Kibibyte) << 1024.0;
    QTest::newRow("KiB to kB") << 1.0 << int(Kibibyte) << int(Kilobyte) << 1.024;
    QTest::newRow("TB to TiB") << 1.0 << int(Terabyte) << int(Tebibyte) << 8e12 / 8796093022208.0;
    // Three tebibits are 3 * 2^40 bits, and a tebibyte is 2^43, so the result is 3 / 8 = 0.375.
    QTest::newRow("Tib to TiB") << 3.0 << int(Tebibit) << int(Tebibyte) << 0.375;
    QTest::newRow("bit to YiB") << 1.0 << int(Bit) << int(Yobibyte) << std::ldexp(1.0, -83);
}

void TestBinaryData::conversions()
{
    compareConversionRow();
}

void TestBinaryData::powerOfTwoFormula_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("toDefault");
    QTest::addColumn<double>("fromDefault");

    // A mebibyte is 2^23 = 8388608 bits, so 0.5 becomes 4194304. The last column takes the same
    // 0.5 as bits and divides it by 2^23.
    QTest::newRow("fraction") << 0.5 << 4194304.0 << std::ldexp(0.5, -23);
    QTest::newRow("negative") << -3.0 << -25165824.0 << std::ldexp(-3.0, -23);
    QTest::newRow("infinity") << qInf() << qInf() << qInf();
    QTest::newRow("negative zero") << -0.0 << -0.0 << -0.0;
    QTest::newRow("NaN") << qQNaN() << qQNaN() << qQNaN();
}

void TestBinaryData::powerOfTwoFormula()
{
    QFETCH(double, number);
    QFETCH(double, toDefault);
    QFETCH(double, fromDefault);
    // One unit stands for the formula here, and the expected columns are worked out for its
    // exponent 23. Choosing another unit means new numbers in the rows.
    const Unit mebibyte = binaryData().unit(Mebibyte);
    QCOMPARE_EXACT(mebibyte.toDefault(number), toDefault);
    QCOMPARE_EXACT(mebibyte.fromDefault(number), fromDefault);
}

void TestBinaryData::rendering()
{
    QCOMPARE(Value(1, Byte).toString(), QStringLiteral("1 byte"));
    QCOMPARE(Value(3, Gibibyte).toString(), QStringLiteral("3 gibibytes"));
    QCOMPARE(Value(2, Gibibyte).toSymbolString(), QStringLiteral("2 GiB"));
    // The description is the plural name in small letters, without a number.
    QCOMPARE(binaryData().unit(Kilobit).description(), QStringLiteral("kilobits"));
}

QTEST_GUILESS_MAIN(TestBinaryData)
#include "tst_binarydata.moc"
