// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/query.h>

#include "messagecatalogue.h"
#include "toolrun.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Orvane;

// Which sense a name of several categories takes in a phrase without a
// target, for the orders the table of preferences does not settle. The
// everyday senses it gives (10 N, 500 ms, 5 g, ...) are phrases of tst_query.
class TestEverydayReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void noEverydaySense_data();
    void noEverydaySense();
    void toolNamesTheReadings();

private:
    // The directory is deleted with the test object, so the catalogue is still there when the
    // tool's process needs it.
    QTemporaryDir m_dataHome;
};

void TestEverydayReading::initTestCase()
{
    // Names that only this catalogue gives: "zorp" for the watt and the
    // pascal, which no preference orders; "blorp" for the meter and the
    // newtons of Force and Mass, where Force goes before Mass only.
    QVERIFY(m_dataHome.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    QVERIFY(writeMessageCatalogue(m_dataHome.path(), QStringLiteral("de"), "nplurals=2; plural=(n != 1);",
                                  "msgctxt \"unit synonyms for matching user input\"\n"
                                  "msgid \"watt;watts;W\"\nmsgstr \"watt;watts;W;zorp\"\n\n"
                                  "msgctxt \"unit synonyms for matching user input\"\n"
                                  "msgid \"pascal;pascals;Pa\"\nmsgstr \"pascal;pascals;Pa;zorp\"\n\n"
                                  "msgctxt \"unit synonyms for matching user input\"\n"
                                  "msgid \"meter;meters;m\"\nmsgstr \"meter;meters;m;blorp\"\n\n"
                                  "msgctxt \"unit synonyms for matching user input\"\n"
                                  "msgid \"newton;newtons;N\"\nmsgstr \"newton;newtons;N;blorp\"\n"));
    qputenv("LANGUAGE", "de");
    QVERIFY(!Converter().categories().isEmpty()); // builds the registry with the catalogue
    qputenv("LANGUAGE", "");
}

void TestEverydayReading::noEverydaySense_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QStringList>("readings"); // the suggestions, lowest category first
    QTest::addColumn<QString>("target");       // which chooses a reading again
    QTest::addColumn<int>("unitId");           // the unit the name then means

    QTest::newRow("no line orders the categories")
        << QStringLiteral("5 zorp")
        << QStringList{QStringLiteral("pascals (Pressure)"), QStringLiteral("watts (Power)")} << QStringLiteral("kW")
        << int(Watt);
    QTest::newRow("preferred over some of them only")
        << QStringLiteral("5 blorp")
        << QStringList{QStringLiteral("meters (Length)"), QStringLiteral("newtons (Mass)"),
                       QStringLiteral("newtons (Force)")}
        << QStringLiteral("lbf") << int(Newton);
}

void TestEverydayReading::noEverydaySense()
{
    QFETCH(QString, phrase);
    QFETCH(QStringList, readings);
    QFETCH(QString, target);
    QFETCH(int, unitId);

    const Query alone(phrase);
    QCOMPARE(alone.error(), Query::AmbiguousUnit);
    QCOMPARE(alone.errorPosition(), 2);
    QCOMPARE(alone.errorLength(), int(phrase.size()) - 2);
    QCOMPARE(alone.errorString(),
             QStringLiteral("\"%1\" is a unit of several categories; name the unit to convert to").arg(phrase.mid(2)));
    QCOMPARE(alone.suggestions(), readings);
    QVERIFY(alone.result().isNull());

    // A target chooses, as for any name.
    const Query withTarget(phrase + QStringLiteral(" to ") + target);
    QVERIFY2(withTarget.isValid(), qPrintable(withTarget.errorString()));
    QCOMPARE(withTarget.value(), Value(5, UnitId(unitId)));
}

void TestEverydayReading::toolNamesTheReadings()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    const ToolRun tool = runTool({QStringLiteral("5"), QStringLiteral("zorp")}, environment);
    QVERIFY(tool.exitedNormally);
    QCOMPARE(tool.exitCode, 2);
    QCOMPARE(tool.err,
             QStringLiteral("orvane: \"zorp\" is a unit of several categories; name the unit to convert "
                            "to; did you mean \"pascals (Pressure)\" or \"watts (Power)\"?\n"));
}

QTEST_GUILESS_MAIN(TestEverydayReading)
#include "tst_everydayreading.moc"
