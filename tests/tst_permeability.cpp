// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QTest>

#include "conversiontable.h"
#include "exactcompare.h"
#include "typednametable.h"

using namespace Orvane;

// Checks how a converter presents the permeability category: its units in order, the names that
// may be typed, conversion values and printed texts. QTest runs the private slots as tests and
// repeats a slot once per row of the slot named like it plus _data. The class holds no data, so
// the tests depend on no order among themselves.
class TestPermeability : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registration();
    void typedNames_data();
    void typedNames();
    void conversions_data();
    void conversions();
    void rendering_data();
    void rendering();
};

void TestPermeability::registration()
{
    // The temporary Converter is gone after this statement, so the checks below also rely on a
    // category staying usable without it.
    const UnitCategory permeability = Converter().category(PermeabilityCategory);
    QCOMPARE(permeability.name(), QStringLiteral("Permeability"));
    QCOMPARE(permeability.description(), QStringLiteral("Permeability"));
    QCOMPARE(Converter().category(QStringLiteral("Permeability")), permeability);

    const QList<Unit> units = permeability.units();
    // A failed QCOMPARE leaves the function, so the at() calls below never run on a list that is
    // too short.
    QCOMPARE(units.size(), 3);
    QCOMPARE(units.at(0).id(), Darcy);
    QCOMPARE(units.at(1).id(), MilliDarcy);
    QCOMPARE(units.at(2).id(), MicrometerSquared);
    // List equality counts order, so the common units must be all three, sorted as in units().
    QCOMPARE(permeability.mostCommonUnits(), units);
    QCOMPARE(permeability.defaultUnit().id(), Darcy);
}

void TestPermeability::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: no permeability unit is typed so

    for (const char *spelling : {"Darcy", "Darcys", "Dar", "Darc"})
        QTest::newRow(spelling) << QString::fromLatin1(spelling) << int(Darcy);
    // Case matters: neither an all-lowercase nor an all-uppercase form may find the unit.
    QTest::newRow("darcy") << QStringLiteral("darcy") << int(InvalidUnit);
    QTest::newRow("DARCY") << QStringLiteral("DARCY") << int(InvalidUnit);
    for (const char *spelling : {"mDarcy", "mDar", "mDarc", "MilliDarcy", "MilliDar", "Milli-Darcy"})
        QTest::newRow(spelling) << QString::fromLatin1(spelling) << int(MilliDarcy);
    // A printed text need not be a typed name: rendering expects "2 Milli-Darcys", yet here that
    // plural must find nothing.
    QTest::newRow("Milli-Darcys") << QStringLiteral("Milli-Darcys") << int(InvalidUnit);
    QTest::newRow("millidarcy") << QStringLiteral("millidarcy") << int(InvalidUnit);
    QTest::newRow("Pµm²") << QStringLiteral("P\u00b5m\u00b2") << int(MicrometerSquared);
    QTest::newRow("Pµm^2") << QStringLiteral("P\u00b5m^2") << int(MicrometerSquared);
    QTest::newRow("PSquare µm") << QStringLiteral("PSquare \u00b5m") << int(MicrometerSquared);
    QTest::newRow("squaremicrometers") << QStringLiteral("squaremicrometers") << int(MicrometerSquared);
    QTest::newRow("Permeability") << QStringLiteral("Permeability") << int(MicrometerSquared);
    // Typed without the leading P, even the symbol that the unit prints must find nothing in this
    // category.
    QTest::newRow("symbol µm²") << QStringLiteral("\u00b5m\u00b2") << int(InvalidUnit);
    // U+03BC looks like the micro sign U+00B5 but is another character, and the two are not
    // treated as one here.
    QTest::newRow("greek mu") << QStringLiteral("P\u03bcm\u00b2") << int(InvalidUnit);
    QTest::newRow("micrometer²") << QStringLiteral("micrometer\u00b2") << int(InvalidUnit);
}

void TestPermeability::typedNames()
{
    compareTypedNameRow(Converter().category(PermeabilityCategory));
}

void TestPermeability::conversions_data()
{
    // QTest needs the columns before the first row. The rows then give number, source unit, target
    // unit and expected number, in that order.
    addConversionColumns();

    QTest::newRow("millidarcy to darcy") << 1000.0 << int(MilliDarcy) << int(Darcy) << 1.0;
    // The darcy is 1 cP × 1 cm/s × 1 cm ÷ 1 atm = 1e-7 m² ÷ 101325, so 1 µm² is 1.01325 darcy.
    QTest::newRow("darcy to µm²") << 1.0 << int(Darcy) << int(MicrometerSquared) << 1 / 1.01325;
    QTest::newRow("µm² to darcy") << 1.0 << int(MicrometerSquared) << int(Darcy) << 1.01325;
    // Neither unit is the default one: 1 µm² is 1.01325 darcy, at 1000 millidarcy each 1013.25.
    QTest::newRow("µm² to millidarcy") << 1.0 << int(MicrometerSquared) << int(MilliDarcy) << 1013.25;
}

void TestPermeability::conversions()
{
    compareConversionRow();
}

void TestPermeability::rendering_data()
{
    QTest::addColumn<int>("unitId");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    // Fractions need a column of their own: 2 gives "Darcys", but 1.5 keeps "Darcy".
    QTest::addColumn<QString>("real");

    QTest::newRow("darcy") << int(Darcy) << QStringLiteral("Darcy") << QStringLiteral("Darcy")
                           << QStringLiteral("1 Darcy") << QStringLiteral("2 Darcys") << QStringLiteral("1.5 Darcy");
    QTest::newRow("millidarcy") << int(MilliDarcy) << QStringLiteral("mDarcy") << QStringLiteral("Milli-Darcy")
                                << QStringLiteral("1 Milli-Darcy") << QStringLiteral("2 Milli-Darcys")
                                << QStringLiteral("1.5 Milli-Darcy");
    QTest::newRow("µm²") << int(MicrometerSquared) << QStringLiteral("\u00b5m\u00b2")
                         << QStringLiteral("squaremicrometers") << QStringLiteral("1 micrometer\u00b2")
                         << QStringLiteral("2 micrometers\u00b2") << QStringLiteral("1.5 micrometers\u00b2");
}

void TestPermeability::rendering()
{
    QFETCH(int, unitId);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(QString, real);

    const Unit unit = Converter().category(PermeabilityCategory).unit(UnitId(unitId));
    QCOMPARE(unit.symbol(), symbol);
    QCOMPARE(unit.description(), description);
    QCOMPARE(unit.toString(1), one);
    QCOMPARE(unit.toString(2), two);
    QCOMPARE(unit.toString(1.5), real);
    QCOMPARE(unit.toSymbolString(5), QStringLiteral("5 ") + symbol);
}

// A Q_OBJECT class declared in a .cpp file needs its .moc included below, or its meta-object code
// is missing at link time.
QTEST_GUILESS_MAIN(TestPermeability)
#include "tst_permeability.moc"
