// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitcategory.h>

#include <QTest>

using namespace Orvane;

// A text that several categories list belongs, across the registry, to the
// category with the lowest identifier; each category still finds its own.
class TestCrossCategory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sharedTexts_data();
    void sharedTexts();
};

// Each row gives a text, the unit it finds across the registry, and a later category with the unit
// the same text finds there.
void TestCrossCategory::sharedTexts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("acrossRegistry");
    QTest::addColumn<int>("laterCategory");
    QTest::addColumn<int>("inLaterCategory");

    // Three categories list "N", so it takes two rows: the temperature unit wins across the
    // registry, while mass and force each still find their own newton.
    QTest::newRow("N") << QStringLiteral("N") << int(DegreeNewton) << int(MassCategory) << int(MassNewton);
    QTest::newRow("N, force") << QStringLiteral("N") << int(DegreeNewton) << int(ForceCategory) << int(Newton);
    // Spelled out, the winner is another one: the mass unit, ahead of force.
    QTest::newRow("newton") << QStringLiteral("newton") << int(MassNewton) << int(ForceCategory) << int(Newton);
    QTest::newRow("g") << QStringLiteral("g") << int(Gram) << int(AccelerationCategory) << int(StandardGravity);
    QTest::newRow("ms") << QStringLiteral("ms") << int(MeterPerSecond) << int(TimeCategory) << int(Millisecond);
    QTest::newRow("nm") << QStringLiteral("nm") << int(Nanometer) << int(EnergyCategory) << int(PhotonNanometer);
    QTest::newRow("minute") << QStringLiteral("minute") << int(Minute) << int(AngleCategory) << int(ArcMinute);
    QTest::newRow("second") << QStringLiteral("second") << int(Second) << int(AngleCategory) << int(ArcSecond);
    QTest::newRow("quote") << QStringLiteral("\"") << int(Inch) << int(AngleCategory) << int(ArcSecond);
}

void TestCrossCategory::sharedTexts()
{
    QFETCH(QString, typed);
    QFETCH(int, acrossRegistry);
    QFETCH(int, laterCategory);
    QFETCH(int, inLaterCategory);

    const Converter converter;
    const Unit found = converter.unit(typed);
    QCOMPARE(int(found.id()), acrossRegistry);
    // The two lookups across the registry must agree, or a text would be read as a unit of one
    // category and reported as belonging to another.
    QCOMPARE(converter.categoryForUnit(typed), found.category());
    // Asks the later category directly, where the winner across the registry must not get in the
    // way.
    QCOMPARE(int(converter.category(CategoryId(laterCategory)).unit(typed).id()), inLaterCategory);
}

QTEST_GUILESS_MAIN(TestCrossCategory)
#include "tst_crosscategory.moc"
