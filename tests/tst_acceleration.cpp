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

namespace
{

// Checks the acceleration category from its registration to its rendered text. Each test fetches
// the category afresh through acceleration(), so the tests share no state and can run alone or in
// any order. The rows for typed names and conversions come from the _data slots, which Qt Test
// pairs with the test of the same name, and shared helpers compare them.
UnitCategory acceleration()
{
    return Converter().category(AccelerationCategory);
}

} // namespace

class TestAcceleration : public QObject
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

void TestAcceleration::registration()
{
    const UnitCategory category = acceleration();
    QCOMPARE(category.name(), QStringLiteral("Acceleration"));
    QCOMPARE(category.description(), QStringLiteral("Acceleration"));

    const QList<UnitId> ids = unitIds(category.units());
    // The list is compared in order, so moving a unit in the registration fails here too. The
    // parentheses keep the commas of the braces from splitting the macro's arguments.
    QCOMPARE(ids, (QList<UnitId>{MeterPerSecondSquared, FootPerSecondSquared, StandardGravity}));

    const QList<UnitId> common = unitIds(category.mostCommonUnits());
    QCOMPARE(common, (QList<UnitId>{MeterPerSecondSquared, FootPerSecondSquared}));
    QCOMPARE(category.defaultUnit().id(), MeterPerSecondSquared);
}

void TestAcceleration::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: no acceleration unit is typed so

    QTest::newRow("m/s²") << QStringLiteral("m/s\u00b2") << int(MeterPerSecondSquared);
    QTest::newRow("m/s2") << QStringLiteral("m/s2") << int(MeterPerSecondSquared);
    QTest::newRow("m/s^2") << QStringLiteral("m/s^2") << int(MeterPerSecondSquared);
    QTest::newRow("meters") << QStringLiteral("meters per second squared") << int(MeterPerSecondSquared);
    QTest::newRow("ft/s²") << QStringLiteral("ft/s\u00b2") << int(FootPerSecondSquared);
    QTest::newRow("ft/s2") << QStringLiteral("ft/s2") << int(FootPerSecondSquared);
    QTest::newRow("ft/s^2") << QStringLiteral("ft/s^2") << int(FootPerSecondSquared);
    QTest::newRow("feet") << QStringLiteral("feet per second squared") << int(FootPerSecondSquared);
    QTest::newRow("g") << QStringLiteral("g") << int(StandardGravity);
    QTest::newRow("standard gravity") << QStringLiteral("standard gravity") << int(StandardGravity);
    // This is the plural that rendering() expects in the output, so here a rendered form is
    // deliberately not accepted as input.
    QTest::newRow("plural") << QStringLiteral("times standard gravity") << int(InvalidUnit);
    // Case matters: g is standard gravity, while G names no unit of this category.
    QTest::newRow("G") << QStringLiteral("G") << int(InvalidUnit);
    QTest::newRow("superscript three") << QStringLiteral("m/s\u00b3") << int(InvalidUnit);
}

void TestAcceleration::typedNames()
{
    compareTypedNameRow(acceleration());
}

void TestAcceleration::conversions_data()
{
    addConversionColumns();

    QTest::newRow("g to m/s²") << 1.0 << int(StandardGravity) << int(MeterPerSecondSquared) << 9.80665;
    // One g is 9.80665 m/s² and a foot is 0.3048 m, so the expected value is 9.80665 / 0.3048.
    // Neither side is the default unit, so both factors take part.
    QTest::newRow("g to ft/s²") << 1.0 << int(StandardGravity) << int(FootPerSecondSquared) << 32.17404855643044;
    QTest::newRow("ft/s² to m/s²") << 10.0 << int(FootPerSecondSquared) << int(MeterPerSecondSquared) << 3.048;
}

void TestAcceleration::conversions()
{
    compareConversionRow();
}

void TestAcceleration::rendering()
{
    const Unit gravity = acceleration().unit(StandardGravity);
    QCOMPARE(gravity.description(), QStringLiteral("standard gravity"));
    QCOMPARE(gravity.toString(1), QStringLiteral("1 standard gravity"));
    // Only the number 1 takes the singular in these cases. The plural puts "times" before the
    // name, and 1.5 uses it as well as 3.
    QCOMPARE(gravity.toString(3), QStringLiteral("3 times standard gravity"));
    QCOMPARE(gravity.toString(1.5), QStringLiteral("1.5 times standard gravity"));
    QCOMPARE(Value(2, MeterPerSecondSquared).toSymbolString(), QStringLiteral("2 m/s\u00b2"));
    QCOMPARE(Value(1, FootPerSecondSquared).toString(), QStringLiteral("1 foot per second squared"));
}

QTEST_GUILESS_MAIN(TestAcceleration)
#include "tst_acceleration.moc"
