// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/value.h>

#include <QTest>
#include <QVariant>

#include "exactcompare.h"

#include <limits>

using namespace Orvane;

// A value has three states, which the tests keep apart: null, with no record behind it; invalid,
// with a number but no usable unit, or NaN with one; and valid. Construction never gives a null
// value here, whereas a failed conversion does.
class TestValue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nullValueIsNeutral();
    void construction_data();
    void construction();
    void notANumberIsInvalid();
    void equality();
    void rounding_data();
    void rounding();
    void roundingDetachesSharedValues();
    void roundingLeavesInvalidValuesAlone();
    void conversionTargets_data();
    void conversionTargets();
};

static const double quietNaN = std::numeric_limits<double>::quiet_NaN();
static const double inf = std::numeric_limits<double>::infinity();

void TestValue::nullValueIsNeutral()
{
    // Each call below must give a neutral answer and not reach for a unit or number that is
    // absent.
    Value value;
    QVERIFY(value.isNull());
    QVERIFY(!value.isValid());
    QCOMPARE(value.number(), 0.0);
    QVERIFY(value.unit().isNull());
    QVERIFY(value.toString().isEmpty());
    QVERIFY(value.toSymbolString().isEmpty());
    QVERIFY(value.convertTo(QStringLiteral("m")).isNull());
    QVERIFY(value.convertTo(Meter).isNull());
    QVERIFY(value.convertTo(Converter().unit(Meter)).isNull());
    // round() returns the value itself, so a null one comes back still null.
    QVERIFY(value.round(2).isNull());
}

void TestValue::construction_data()
{
    QTest::addColumn<Value>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("unitId");
    QTest::addColumn<double>("number");

    QTest::newRow("typed name") << Value(5, QStringLiteral("km")) << true << int(Kilometer) << 5.0;
    QTest::newRow("identifier") << Value(5, Mile) << true << int(Mile) << 5.0;
    QTest::newRow("unit") << Value(2.5, Converter().unit(Inch)) << true << int(Inch) << 2.5;
    QTest::newRow("variant number") << Value(QVariant(1.25), QStringLiteral("m")) << true << int(Meter) << 1.25;
    QTest::newRow("variant text") << Value(QVariant(QStringLiteral("7.5")), QStringLiteral("m")) << true
                                  << int(Meter) << 7.5;
    QTest::newRow("variant not a number") << Value(QVariant(QStringLiteral("seven")), QStringLiteral("m")) << true
                                          << int(Meter) << 0.0;
    // The number survives an unknown unit, here as in the two rows below, so a caller can still
    // show what was typed.
    QTest::newRow("unknown name") << Value(3, QStringLiteral("furlong")) << false << int(InvalidUnit) << 3.0;
    QTest::newRow("unknown identifier") << Value(3, UnitId(99999)) << false << int(InvalidUnit) << 3.0;
    QTest::newRow("null unit") << Value(3, Unit()) << false << int(InvalidUnit) << 3.0;
    // Unlike NaN, infinity makes a valid value.
    QTest::newRow("infinity") << Value(inf, Meter) << true << int(Meter) << inf;
}

void TestValue::construction()
{
    QFETCH(Value, value);
    QFETCH(bool, valid);
    QFETCH(int, unitId);
    QFETCH(double, number);
    QVERIFY(!value.isNull());
    QCOMPARE(value.isValid(), valid);
    QCOMPARE(int(value.unit().id()), unitId);
    QCOMPARE_EXACT(value.number(), number);
    // Only valid values have a text, so an empty one goes with an invalid value.
    QCOMPARE(value.toString().isEmpty(), !valid);
}

void TestValue::notANumberIsInvalid()
{
    const Value value(quietNaN, Kilometer);
    QVERIFY(!value.isNull());
    QVERIFY(!value.isValid());
    QVERIFY(value.toString().isEmpty());
    // NaN differs from itself, and the comparison must keep to that even for one object or for a
    // copy sharing its record; a shortcut that compared the records' addresses would break it.
    QVERIFY(value != value);
    const Value copy = value;
    QVERIFY(!(copy == value));
    QVERIFY(value.convertTo(Meter).isNull());
}

void TestValue::equality()
{
    QVERIFY(Value() == Value());
    QVERIFY(Value(1, Meter) != Value());
    QVERIFY(Value() != Value(1, Meter));
    QVERIFY(Value(1, Meter) == Value(1.0, QStringLiteral("meters")));
    // The numbers are compared as doubles, for which 0.0 and -0.0 are equal, and not bit by bit.
    QVERIFY(Value(0.0, Meter) == Value(-0.0, Meter));
    QVERIFY(Value(1, Meter) != Value(1, Kilometer));
    QVERIFY(Value(1, Meter) != Value(2, Meter));
    QVERIFY(Value(1000, Meter) != Value(1, Kilometer)); // same quantity, other unit

    Value value(1, Meter);
    // Assigning through a reference tests self-assignment without the warning that a plain value =
    // value draws from compilers.
    Value &self = value;
    value = self;
    QVERIFY(value == Value(1, Meter));
}

// The rows describe floor(number * 10^decimals + 0.5) / 10^decimals, with the number left alone
// where scaling cannot help.
void TestValue::rounding_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<uint>("decimals");
    QTest::addColumn<double>("expected");

    QTest::newRow("1.234, 2") << 1.234 << 2u << 1.23;
    QTest::newRow("1.235, 2 rounds half up") << 1.235 << 2u << 1.24;
    // The double nearest to 1.005 lies slightly below it, so scaling gives a little less than
    // 100.5, which goes down to 100 and so to 1.0.
    QTest::newRow("1.005, 2 is stored below itself") << 1.005 << 2u << 1.0;
    QTest::newRow("0.5, 0") << 0.5 << 0u << 1.0;
    QTest::newRow("2.5, 0") << 2.5 << 0u << 3.0;
    QTest::newRow("-2.2, 0") << -2.2 << 0u << -2.0;
    QTest::newRow("-2.7, 0") << -2.7 << 0u << -3.0;
    // Halves go towards plus infinity: -2.5 + 0.5 is -2, where std::round() would give -3.
    QTest::newRow("-2.5, 0 rounds half up") << -2.5 << 0u << -2.0;
    QTest::newRow("-1.234, 2") << -1.234 << 2u << -1.23;
    // 3e9 is above the 2147483647 of a 32-bit int, so rounding by way of an int would spoil it.
    QTest::newRow("3e9, 0 is not clamped") << 3e9 << 0u << 3e9;
    QTest::newRow("-3e9, 0") << -3e9 << 0u << -3e9;
    QTest::newRow("12 decimals scale by 1e12") << 0.1234567890125 << 12u << 0.123456789013;
    // From 2^53 on, about 9e15, doubles have no fractional part left to round.
    QTest::newRow("beyond 2^53 unchanged") << 1e17 + 0.0 << 0u << 1e17;
    QTest::newRow("beyond 2^53, 6 decimals") << 1e17 + 0.0 << 6u << 1e17;
    // Scaled by 1e20, 0.1 is already past 2^53, so the number has to come back unchanged.
    QTest::newRow("exact at 20 decimals") << 0.1 << 20u << 0.1;
    // 10^400 overflows a double to infinity, and multiplying and dividing by that would give NaN
    // instead of 1.5.
    QTest::newRow("huge decimals") << 1.5 << 400u << 1.5;
    QTest::newRow("infinity") << inf << 2u << inf;
    QTest::newRow("minus infinity") << -inf << 0u << -inf;
}

void TestValue::rounding()
{
    QFETCH(double, number);
    QFETCH(uint, decimals);
    QFETCH(double, expected);
    Value value(number, Meter);
    Value &result = value.round(decimals);
    // The reference returned is the object itself and not a copy, so calls can be chained.
    QCOMPARE(&result, &value);
    // Plain QCOMPARE allows doubles a small relative difference, which could hide a wrong last
    // digit.
    QCOMPARE_EXACT(value.number(), expected);
    QCOMPARE(value.unit().id(), Meter);
}

void TestValue::roundingDetachesSharedValues()
{
    const Value original(1.2345, Meter);
    Value copy = original;
    // The copy shares its record with original until this call, which has to give it a record of
    // its own before changing the number.
    copy.round(1);
    QCOMPARE_EXACT(copy.number(), 1.2);
    QCOMPARE_EXACT(original.number(), 1.2345);
    QCOMPARE(copy.unit(), original.unit());
}

void TestValue::roundingLeavesInvalidValuesAlone()
{
    Value unknown(1.2345, QStringLiteral("furlong"));
    // With no known unit the number stays as it is, 1.2345 and not 1.2.
    QCOMPARE_EXACT(unknown.round(1).number(), 1.2345);
    Value notANumber(quietNaN, Meter);
    QCOMPARE_EXACT(notANumber.round(1).number(), quietNaN);
}

void TestValue::conversionTargets_data()
{
    QTest::addColumn<Value>("result");
    QTest::addColumn<bool>("isNull");
    QTest::addColumn<int>("unitId");
    QTest::addColumn<double>("number");

    // The conversions run while the rows are built; the test itself only looks at the results.
    const Value km(5, Kilometer);
    QTest::newRow("by name") << km.convertTo(QStringLiteral("m")) << false << int(Meter) << 5000.0;
    // An empty name is not an unknown one: it asks for the category's default unit, the metre for
    // lengths.
    QTest::newRow("empty name: default unit") << km.convertTo(QString()) << false << int(Meter) << 5000.0;
    QTest::newRow("by identifier") << km.convertTo(Meter) << false << int(Meter) << 5000.0;
    QTest::newRow("by unit") << km.convertTo(Converter().unit(Meter)) << false << int(Meter) << 5000.0;
    // A target that cannot be found gives a null value with 0.0, where constructing a value from
    // such a name keeps its number.
    QTest::newRow("unknown name") << km.convertTo(QStringLiteral("furlong")) << true << int(InvalidUnit) << 0.0;
    QTest::newRow("unknown identifier") << km.convertTo(UnitId(4242)) << true << int(InvalidUnit) << 0.0;
    QTest::newRow("null unit") << km.convertTo(Unit()) << true << int(InvalidUnit) << 0.0;
    QTest::newRow("invalid value") << Value(5, QStringLiteral("furlong")).convertTo(Meter) << true
                                   << int(InvalidUnit) << 0.0;
}

void TestValue::conversionTargets()
{
    QFETCH(Value, result);
    QFETCH(bool, isNull);
    QFETCH(int, unitId);
    QFETCH(double, number);
    QCOMPARE(result.isNull(), isNull);
    QCOMPARE(int(result.unit().id()), unitId);
    QCOMPARE_EXACT(result.number(), number);
}

QTEST_GUILESS_MAIN(TestValue)
#include "tst_value.moc"
