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

// Checks the force category from its unit list through typed names and conversions to the rendered
// texts. This helper looks the category up through a temporary Converter and returns it by value,
// so callers keep their own object and share nothing. The name and conversion slots run once per
// row of their _data partner and leave the comparison to shared helpers, while registration and
// rendering are written out directly.
UnitCategory force()
{
    return Converter().category(ForceCategory);
}

} // namespace

class TestForce : public QObject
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

// The order of the units is part of the check, since the lists are compared position by position.
void TestForce::registration()
{
    const UnitCategory category = force();
    QCOMPARE(category.name(), QStringLiteral("Force"));
    QCOMPARE(category.description(), QStringLiteral("Force"));

    const QList<UnitId> ids = unitIds(category.units());
    // Without the outer parentheses the preprocessor would split the braced list at its commas and
    // pass too many arguments to QCOMPARE.
    QCOMPARE(ids, (QList<UnitId>{Yottanewton, Zettanewton, Exanewton, Petanewton, Teranewton, Giganewton,
                                 Meganewton, Kilonewton, Hectonewton, Decanewton, Newton, Decinewton, Centinewton,
                                 Millinewton, Micronewton, Nanonewton, Piconewton, Femtonewton, Attonewton,
                                 Zeptonewton, Yoctonewton, Dyne, Kilopond, PoundForce, Poundal}));

    // Registration order: the kilonewton comes before the default unit.
    const QList<UnitId> common = unitIds(category.mostCommonUnits());
    QCOMPARE(common, (QList<UnitId>{Kilonewton, Newton}));
    QCOMPARE(category.defaultUnit().id(), Newton);
}

// The accepted names are exact spellings, with the near misses grouped at the end. A row's text
// and id must keep the column types QString and int, hence the cast of the enumerator.
void TestForce::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: no force unit is typed so

    QTest::newRow("N") << QStringLiteral("N") << int(Newton);
    QTest::newRow("newton") << QStringLiteral("newton") << int(Newton);
    QTest::newRow("newtons") << QStringLiteral("newtons") << int(Newton);
    QTest::newRow("kN") << QStringLiteral("kN") << int(Kilonewton);
    QTest::newRow("kilonewton") << QStringLiteral("kilonewton") << int(Kilonewton);
    QTest::newRow("daN") << QStringLiteral("daN") << int(Decanewton);
    QTest::newRow("micro sign") << QStringLiteral("\u00b5N") << int(Micronewton);
    QTest::newRow("uN") << QStringLiteral("uN") << int(Micronewton);
    QTest::newRow("dyn") << QStringLiteral("dyn") << int(Dyne);
    // This and the kilopond names below lead to one unit, as both words mean the weight of a
    // kilogram under standard gravity.
    QTest::newRow("kilogram-force") << QStringLiteral("kilogram-force") << int(Kilopond);
    QTest::newRow("kilopond") << QStringLiteral("kilopond") << int(Kilopond);
    QTest::newRow("kiloponds") << QStringLiteral("kiloponds") << int(Kilopond);
    QTest::newRow("kp") << QStringLiteral("kp") << int(Kilopond);
    QTest::newRow("pound-force") << QStringLiteral("pound-force") << int(PoundForce);
    QTest::newRow("lbf") << QStringLiteral("lbf") << int(PoundForce);
    QTest::newRow("poundals") << QStringLiteral("poundals") << int(Poundal);
    // Lower case n is no newton and, in the next row, upper case K is no kilo prefix: matching is
    // case-sensitive.
    QTest::newRow("n") << QStringLiteral("n") << int(InvalidUnit);
    QTest::newRow("KN") << QStringLiteral("KN") << int(InvalidUnit);
    // The hyphen counts: "pound-force" is found above, the same words with a space are not.
    QTest::newRow("pound force") << QStringLiteral("pound force") << int(InvalidUnit);
    QTest::newRow("kgf") << QStringLiteral("kgf") << int(InvalidUnit);
}

void TestForce::typedNames()
{
    compareTypedNameRow(force());
}

void TestForce::conversions_data()
{
    addConversionColumns();

    // One kilogram times standard gravity: 1 × 9.80665 N.
    QTest::newRow("kilopond") << 1.0 << int(Kilopond) << int(Newton) << 9.80665;
    QTest::newRow("dyne") << 1.0 << int(Dyne) << int(Newton) << 0.00001;
    // A pound under standard gravity; a pound at a foot per second squared.
    QTest::newRow("pound-force") << 1.0 << int(PoundForce) << int(Newton) << 0.45359237 * 9.80665;
    QTest::newRow("poundal") << 1.0 << int(Poundal) << int(Newton) << 0.45359237 * 0.3048;
    QTest::newRow("kN to N") << 2.5 << int(Kilonewton) << int(Newton) << 2500.0;
    // Goes through newtons: 4.44822 N per pound-force over 0.138255 N per poundal is about 32.174.
    // The pound cancels in algebra, but 9.80665 / 0.3048 may round differently, so the expected
    // number repeats both factors.
    QTest::newRow("lbf to pdl") << 1.0 << int(PoundForce) << int(Poundal)
                                << (0.45359237 * 9.80665) / (0.45359237 * 0.3048);
}

// No category is needed here, because the unit ids in each row already identify both sides of the
// conversion.
void TestForce::conversions()
{
    compareConversionRow();
}

void TestForce::rendering()
{
    // One text serves every amount of the pound-force.
    const Unit poundForce = force().unit(PoundForce);
    QCOMPARE(poundForce.description(), QStringLiteral("pound-force"));
    QCOMPARE(poundForce.toString(1), QStringLiteral("1 pound-force"));
    QCOMPARE(poundForce.toString(2), QStringLiteral("2 pound-force"));
    // A fraction below one takes the same text as well, so the singular and plural cases cannot
    // drift apart unnoticed.
    QCOMPARE(poundForce.toString(0.5), QStringLiteral("0.5 pound-force"));
    QCOMPARE(Value(2, Kilopond).toString(), QStringLiteral("2 kiloponds"));
    // The prefix is displayed as the micro sign U+00B5, one of the two spellings typedNames_data
    // accepts as input.
    QCOMPARE(Value(3, Micronewton).toSymbolString(), QStringLiteral("3 \u00b5N"));
}

QTEST_GUILESS_MAIN(TestForce)
#include "tst_force.moc"
