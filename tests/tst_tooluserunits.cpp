// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "toolrun.h"

#include <QTemporaryDir>
#include <QtTest>

// The tool with the user's definitions: what it answers, the one warning
// line of an ordinary run, --check-units and --list.
class TestToolUserUnits : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the test functions. withFile() needs the directory that is checked here.
    void initTestCase();
    void answersAndWarnsOnce_data();
    void answersAndWarnsOnce();
    void checkUnits();
    void listsTheUsersUnits();

private:
    QProcessEnvironment withFile(const QByteArray &definitions);

    // Removed together with the files in it when the test object is destroyed.
    QTemporaryDir m_dir;
    int m_files = 0;
    // The file written by the latest withFile() call. Expected texts that name the file must be
    // compared before the next call replaces it.
    QString m_path;
};

// Writes the definitions to a new file and returns an environment that points the tool to it.
// Besides the return value it sets m_path, which the callers put into the expected messages.
QProcessEnvironment TestToolUserUnits::withFile(const QByteArray &definitions)
{
    // The counter goes up first, so the files are named 1, 2, 3 and no call overwrites the
    // definitions of an earlier one.
    m_path = m_dir.filePath(QString::number(++m_files));
    QFile file(m_path);
    // The byte count is compared as well, so a short write does not pass. qFatal ends the program,
    // because QVERIFY cannot be used in a function that returns a value.
    if (!file.open(QIODevice::WriteOnly) || file.write(definitions) != definitions.size())
        qFatal("cannot write %s", qPrintable(m_path));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANE_UNITS"), m_path);
    // Keeps these runs away from the network, so the answers do not depend on a download.
    environment.insert(QStringLiteral("ORVANE_NO_DOWNLOAD"), QStringLiteral("1"));
    return environment;
}

void TestToolUserUnits::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestToolUserUnits::answersAndWarnsOnce_data()
{
    QTest::addColumn<QByteArray>("definitions");
    QTest::addColumn<QString>("warning");

    const QByteArray good = "smoot, smoot, smoots = 1.7018 m\n";
    QTest::newRow("every line read") << good << QString();
    // The good line stays in front, so the same answers are expected with and without refused
    // lines. The %1 is filled with m_path in the test.
    QTest::newRow("two refused") << good + "bogus = 5 m/kg\nmile = 2 km\n"
                                 << "orvane: 2 lines of %1 were not read; orvane --check-units lists them\n";
    // One refused line changes the wording to the singular: "line", "was" and "it".
    QTest::newRow("one refused") << good + "what\n"
                                 << "orvane: 1 line of %1 was not read; orvane --check-units lists it\n";
}

void TestToolUserUnits::answersAndWarnsOnce()
{
    QFETCH(QByteArray, definitions);
    QFETCH(QString, warning);
    const QProcessEnvironment environment = withFile(definitions);
    const ToolRun run = runTool({QStringLiteral("3 smoots + 1 m to ft")}, environment);
    QVERIFY(run.exitedNormally);
    QCOMPARE(run.exitCode, 0);
    // Three smoots are 5.1054 m, with the added metre 6.1054 m, and divided by 0.3048 that gives
    // 20.0308 feet in six digits.
    QCOMPARE(run.out, QStringLiteral("20.0308 feet\n"));
    QCOMPARE(run.err, warning.isEmpty() ? QString() : warning.arg(m_path));

    // Each phrase of the standard input answers; the warning stays one line.
    const ToolRun lines = runTool({}, environment, "1 smoot to cm\n2 smoots to cm\n");
    // 1.7018 m are 170.18 cm, and twice that is 340.36 cm.
    QCOMPARE(lines.out, QStringLiteral("170.18 centimeters\n340.36 centimeters\n"));
    QCOMPARE(lines.err, run.err);
}

void TestToolUserUnits::checkUnits()
{
    const ToolRun refused = runTool({QStringLiteral("--check-units")},
                                    withFile("# mine\nsmoot = 1.7018 m\n\nmile = 2 km\nloop = 2 loop\n"));
    QVERIFY(refused.exitedNormally);
    QCOMPARE(refused.exitCode, 1);
    const QStringList lines = refused.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Must come before the at() calls below, which need both lines to exist.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).startsWith(m_path + QStringLiteral(":4: ")) && lines.at(0).contains(QLatin1String("mile")),
             qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).startsWith(m_path + QStringLiteral(":5: ")), qPrintable(lines.at(1)));
    // With --check-units the refused lines are the output proper, so they go to the standard
    // output and the standard error stays empty.
    QCOMPARE(refused.err, QString());

    const ToolRun clean = runTool({QStringLiteral("--check-units")}, withFile("smoot = 1.7018 m\n"));
    QCOMPARE(clean.exitCode, 0);
    QCOMPARE(clean.out, QString());

    // The example that is installed reads whole.
    QProcessEnvironment example = QProcessEnvironment::systemEnvironment();
    example.insert(QStringLiteral("ORVANE_UNITS"), QStringLiteral(TEST_DATA_DIR "/../../examples/units/units"));
    const ToolRun installed = runTool({QStringLiteral("--check-units")}, example);
    QCOMPARE(installed.out, QString());
    QCOMPARE(installed.exitCode, 0);

    // A file refused whole names itself once.
    const ToolRun whole = runTool({QStringLiteral("--check-units")}, withFile(QByteArray(2000, 'a') + " = 1 m\n"));
    // The name of 2000 characters gets the whole file refused. The message then has the path
    // followed directly by a colon and a blank, with no line number.
    QCOMPARE(whole.exitCode, 1);
    QVERIFY2(whole.out.startsWith(m_path + QStringLiteral(": ")) && whole.out.count(QLatin1Char('\n')) == 1,
             qPrintable(whole.out));
}

void TestToolUserUnits::listsTheUsersUnits()
{
    // The second definition makes one hryvnia 1/44.5 euro, a rate that comes from this file and
    // needs no feed.
    const QProcessEnvironment environment = withFile("smoot, smoot, smoots = 1.7018 m\nUAH, hryvnia = 1 EUR / 44.5\n");
    const ToolRun length = runTool({QStringLiteral("--list"), QStringLiteral("Length")}, environment);
    QCOMPARE(length.exitCode, 0);
    const QStringList lines = length.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The user's unit is listed last in its category and carries the mark.
    QVERIFY2(lines.last().contains(QLatin1String("smoots")) && lines.last().endsWith(QLatin1String("(yours)")),
             qPrintable(lines.last()));
    // Exactly one mark in the list: the units that the tool brings along must not have it.
    QCOMPARE(length.out.count(QLatin1String("(yours)")), 1);
    const ToolRun currency = runTool({QStringLiteral("--list"), QStringLiteral("Currency")}, environment);
    QVERIFY(currency.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).last().startsWith(QLatin1String("  UAH")));
    const ToolRun money = runTool({QStringLiteral("89 hryvnia to EUR")}, environment);
    // 89 / 44.5 is 2, so the answer is a whole number and takes the plural "euros".
    QCOMPARE(money.out, QStringLiteral("2 euros\n"));
}

QTEST_GUILESS_MAIN(TestToolUserUnits)
#include "tst_tooluserunits.moc"
