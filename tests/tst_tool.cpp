// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "toolrun.h"

#include <QTest>

// Runs the built orvane tool as a user would.
class TestTool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fills the rows for run(): command line, expected exit code and expected text.
    void run_data();
    void run();
};

void TestTool::run_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // the whole of stdout, or a part of stderr on failure

    // 5 / 1.609344 is about 3.106856, printed with six significant digits when no precision is
    // given.
    QTest::newRow("words") << QStringList{"5", "km", "mi"} << 0 << QStringLiteral("3.10686 miles\n");
    QTest::newRow("symbol") << QStringList{"5", "km", "mi", "--symbol"} << 0 << QStringLiteral("3.10686 mi\n");
    // Precision counts significant digits, not decimals: 3 turns 3.10686 into 3.11.
    QTest::newRow("precision") << QStringList{"--precision", "3", "5", "km", "mi"} << 0
                               << QStringLiteral("3.11 miles\n");
    // Without a target the result is in the category's default unit.
    QTest::newRow("default unit") << QStringList{"5", "km"} << 0 << QStringLiteral("5000 meters\n");
    QTest::newRow("singular") << QStringList{"1", "mi", "mile"} << 0 << QStringLiteral("1 mile\n");
    // The leading minus must be read as part of the amount, not as the start of an option.
    QTest::newRow("negative amount") << QStringList{"-2.5", "km", "m"} << 0 << QStringLiteral("-2500 meters\n");
    // The unit is a single argument with a space in it, as a quoted shell word would be.
    QTest::newRow("synonym with a space") << QStringList{"1", "nautical mile", "m"} << 0
                                          << QStringLiteral("1852 meters\n");

    // Bad input exits with code 2, and the text is only a part of the message.
    QTest::newRow("not a number") << QStringList{"five", "km", "mi"} << 2 << QStringLiteral("\"five\" is not a number");
    QTest::newRow("unknown unit") << QStringList{"5", "furlong", "m"} << 2 << QStringLiteral("unknown unit \"furlong\"");
    QTest::newRow("case hint") << QStringList{"5", "mB", "B"} << 2 << QStringLiteral("did you mean \"MB\" or");
    // The hint must come for the target unit as well as for the source.
    QTest::newRow("unknown target") << QStringList{"5", "MB", "mB"} << 2 << QStringLiteral("did you mean \"MB\" or");
    QTest::newRow("too few arguments") << QStringList{"5"} << 2 << QStringLiteral("expected an amount, a unit");
    QTest::newRow("too many arguments") << QStringList{"5", "km", "mi", "3"} << 2
                                        << QStringLiteral("expected an amount, a unit");
    QTest::newRow("bad precision") << QStringList{"--precision", "x", "5", "km"} << 2
                                   << QStringLiteral("the precision must be");
    // Zero lies just below the allowed range of 1 to 17.
    QTest::newRow("precision 0") << QStringList{"--precision", "0", "5", "km"} << 2
                                 << QStringLiteral("the precision must be a whole number from 1 to 17, not \"0\"");
    QTest::newRow("unknown option") << QStringList{"--frobnicate", "5", "km"} << 2
                                    << QStringLiteral("Unknown option 'frobnicate'");
    QTest::newRow("unknown category") << QStringList{"--list", "Lenght"} << 2
                                      << QStringLiteral("no category is called \"Lenght\"");
}

void TestTool::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    const ToolRun tool = runTool(arguments);
    QVERIFY(tool.exitedNormally);
    QCOMPARE(tool.exitCode, exitCode);
    // Success demands the exact output and a silent stderr.
    if (exitCode == 0) {
        QCOMPARE(tool.out, output);
        QVERIFY(tool.err.isEmpty());
    } else {
        QVERIFY(tool.out.isEmpty());
        // A failure must print one error line only. The second argument shows the real stderr when
        // the check fails, which a bare QVERIFY would not.
        QVERIFY2(isOneErrorLine(tool.err) && tool.err.contains(output), qPrintable(tool.err));
    }
}

QTEST_GUILESS_MAIN(TestTool)
#include "tst_tool.moc"
