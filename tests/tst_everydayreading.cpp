// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/query.h>

#include "messagecatalogue.h"
#include "phrases/everydayreading.h"
#include "toolrun.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Orvane;

Q_DECLARE_METATYPE(Orvane::Readings)

// Which sense a name of several categories takes in a phrase without a target.
class TestEverydayReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void preferences_data();
    void preferences();
    void nameWithoutAnEverydaySense();

private:
    QTemporaryDir m_dataHome;
};

void TestEverydayReading::initTestCase()
{
    // "zorp" for the watt and the pascal, which no preference orders.
    QVERIFY(m_dataHome.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    QVERIFY(writeMessageCatalogue(m_dataHome.path(), QStringLiteral("de"), "nplurals=2; plural=(n != 1);",
                                  "msgctxt \"unit synonyms for matching user input\"\n"
                                  "msgid \"watt;watts;W\"\nmsgstr \"watt;watts;W;zorp\"\n\n"
                                  "msgctxt \"unit synonyms for matching user input\"\n"
                                  "msgid \"pascal;pascals;Pa\"\nmsgstr \"pascal;pascals;Pa;zorp\"\n"));
    qputenv("LANGUAGE", "de");
    QVERIFY(!Converter().categories().isEmpty()); // builds the registry with the catalogue
    qputenv("LANGUAGE", "");
}

void TestEverydayReading::preferences_data()
{
    QTest::addColumn<Readings>("readings"); // lowest first, as a phrase finds them
    QTest::addColumn<int>("expected");

    QTest::newRow("N") << Readings{TemperatureCategory, MassCategory, ForceCategory} << int(ForceCategory);
    QTest::newRow("kN") << Readings{MassCategory, ForceCategory} << int(ForceCategory);
    QTest::newRow("ms") << Readings{SpeedCategory, TimeCategory} << int(TimeCategory);
    QTest::newRow("minute") << Readings{TimeCategory, AngleCategory} << int(TimeCategory);
    QTest::newRow("\"") << Readings{LengthCategory, AngleCategory} << int(LengthCategory);
    QTest::newRow("nm") << Readings{LengthCategory, EnergyCategory} << int(LengthCategory);
    QTest::newRow("g") << Readings{MassCategory, AccelerationCategory} << int(MassCategory);
    QTest::newRow("pound") << Readings{MassCategory, CurrencyCategory} << int(MassCategory);
    QTest::newRow("unordered pair") << Readings{PressureCategory, PowerCategory} << int(InvalidCategory);
    QTest::newRow("preferred over some only")
        << Readings{LengthCategory, MassCategory, ForceCategory} << int(InvalidCategory);
    QTest::newRow("one category") << Readings{PowerCategory} << int(PowerCategory);
}

void TestEverydayReading::preferences()
{
    QFETCH(Readings, readings);
    QFETCH(int, expected);
    QCOMPARE(int(everydayReading(readings)), expected);
}

void TestEverydayReading::nameWithoutAnEverydaySense()
{
    const Query alone(QStringLiteral("5 zorp"));
    QCOMPARE(alone.error(), Query::AmbiguousUnit);
    QCOMPARE(alone.errorPosition(), 2);
    QCOMPARE(alone.errorLength(), 4);
    QCOMPARE(alone.errorString(),
             QStringLiteral("\"zorp\" is a unit of several categories; name the unit to convert to"));
    QCOMPARE(alone.suggestions(), (QStringList{QStringLiteral("pascals (Pressure)"), QStringLiteral("watts (Power)")}));
    QVERIFY(alone.result().isNull());

    // A target chooses, as for any name.
    const Query withTarget(QStringLiteral("5 zorp to kW"));
    QVERIFY2(withTarget.isValid(), qPrintable(withTarget.errorString()));
    QCOMPARE(withTarget.value(), Value(5, Watt));

    // The tool gives the readings on the error's line.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    const ToolRun tool = runTool({QStringLiteral("5"), QStringLiteral("zorp")}, environment);
    QVERIFY(tool.exitedNormally);
    QCOMPARE(tool.exitCode, 2);
    QCOMPARE(tool.err, QStringLiteral("orvane: \"zorp\" is a unit of several categories; name the unit to convert "
                                      "to; did you mean \"pascals (Pressure)\" or \"watts (Power)\"?\n"));
}

QTEST_GUILESS_MAIN(TestEverydayReading)
#include "tst_everydayreading.moc"
