// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "toolrun.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

// The tool in a shell: phrases from standard input, and the words it gives
// the bash completion.
class TestToolShell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data();
    void lines();
    void longLinesAreBounded();
    void unreadableInput();
    void promptOnATerminal();
    void completionWords_data();
    void completionWords();
};

void TestToolShell::lines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("answers in order") << QStringList() << QByteArray("5 km mi\n1 h min\n2 kg to g\n")
                                      << "3.10686 miles\n60 minutes\n2000 grams\n"
                                      << QString() << 0;
    QTest::newRow("failures by line number")
        << QStringList() << QByteArray("5 km mi\n5 furlong m\n\n1 h min\n") << "3.10686 miles\n60 minutes\n"
        << "orvane: line 2: unknown unit \"furlong\"\n"
           "orvane: line 3: nothing to convert; expected an amount, a unit and optionally a target unit; see "
           "orvane --help\n"
        << 2;
    QTest::newRow("options apply to every line")
        << QStringList{"-t", "--precision", "3"} << QByteArray("5 km mi\n-40 °C °F\n") << "3.11\n-40\n"
        << QString() << 0;
    QTest::newRow("symbols") << QStringList{"--symbol"} << QByteArray("5 km mi\n") << "3.10686 mi\n" << QString() << 0;
    QTest::newRow("CRLF, last line without a newline")
        << QStringList() << QByteArray("5 km mi\r\n1 h min") << "3.10686 miles\n60 minutes\n"
        << QString() << 0;
    QTest::newRow("no input") << QStringList() << QByteArray() << QString() << QString() << 0;
    QTest::newRow("a line break quoted in an error stays one line")
        << QStringList() << QByteArray("5 km mi 3\rb\n") << QString()
        << "orvane: line 1: unexpected \"3 b\" after the target; expected an amount, a unit and optionally a "
           "target unit; see orvane --help\n"
        << 2;
    QTest::newRow("control characters escaped") << QStringList() << QByteArray("5 \033[31m mi\n") << QString()
                                                << "orvane: line 1: unknown unit \"\\x1B[\"\n" << 2;
}

// Standard input is a pipe here, so no prompt is written.
void TestToolShell::lines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, exitCode);
    const ToolRun tool = runTool(arguments, QProcessEnvironment::systemEnvironment(), input);
    QVERIFY(tool.exitedNormally);
    QCOMPARE(tool.err, err);
    QCOMPARE(tool.out, out);
    QCOMPARE(tool.exitCode, exitCode);
}

// A line longer than a phrase may be fails as the library says, and the next
// line is read from where it begins, however long the one before was.
void TestToolShell::longLinesAreBounded()
{
    for (const qsizetype length : {qsizetype(5000), qsizetype(16 * 1024 * 1024)}) {
        const QByteArray input = QByteArray(length, 'x') + "\n5 km m\n";
        const ToolRun tool = runTool({}, QProcessEnvironment::systemEnvironment(), input);
        QVERIFY(tool.exitedNormally);
        QCOMPARE(tool.out, QStringLiteral("5000 meters\n"));
        QCOMPARE(tool.err, QStringLiteral("orvane: line 1: the text is longer than 1024 characters\n"));
        QCOMPARE(tool.exitCode, 2);
    }
}

// An input that cannot be read is a failure, never an empty success.
void TestToolShell::unreadableInput()
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")); // the system's error text in English
    environment.remove(QStringLiteral("LANGUAGE"));
    tool.setProcessEnvironment(environment);
    tool.setStandardInputFile(QDir::tempPath()); // a directory: read() fails
    tool.start(QStringLiteral(ORVANE_TOOL), QStringList());
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.readAllStandardOutput(), QByteArray());
    QCOMPARE(QString::fromUtf8(tool.readAllStandardError()),
             QStringLiteral("orvane: cannot read the standard input: Is a directory\n"));
    QCOMPARE(tool.exitCode(), 1);
}

void TestToolShell::promptOnATerminal()
{
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0)
        QSKIP("no pseudo-terminal here (a container without /dev/pts)");
    QVERIFY(grantpt(terminal) == 0 && unlockpt(terminal) == 0);
    QProcess tool;
    tool.setStandardInputFile(QString::fromLocal8Bit(ptsname(terminal)));
    tool.start(QStringLiteral(ORVANE_TOOL), QStringList());
    QVERIFY(tool.waitForStarted());
    // A line, then the end of input (Ctrl-D at the start of a line).
    const char typed[] = "5 km mi\n\004";
    QCOMPARE(write(terminal, typed, sizeof typed - 1), ssize_t(sizeof typed - 1));
    const bool finished = tool.waitForFinished();
    close(terminal);
    QVERIFY(finished);
    QCOMPARE(QString::fromUtf8(tool.readAllStandardOutput()), QStringLiteral("3.10686 miles\n"));
    QCOMPARE(QString::fromUtf8(tool.readAllStandardError()), QStringLiteral("quantity> quantity> \n"));
    QCOMPARE(tool.exitCode(), 0);
}

void TestToolShell::completionWords_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("included");
    QTest::addColumn<QStringList>("excluded");

    QTest::newRow("units") << QStringList{"--complete", "units", "kilom"}
                           << QStringList{"kilometer", "kilometers", "kilometers per hour"} << QStringList{"km"};
    QTest::newRow("units ignoring case") << QStringList{"--complete", "units", "KM"} << QStringList{"km", "km/h"}
                                         << QStringList{"kilometer"};
    QTest::newRow("a prefix with a minus")
        << QStringList{"--complete", "units", "--", "-"} << QStringList() << QStringList{"km"};
    QTest::newRow("categories") << QStringList{"--complete", "categories", "fuel"}
                                << QStringList{"FuelEfficiency", "Fuel Efficiency"} << QStringList{"Length"};
    QTest::newRow("options") << QStringList{"--complete", "options", "--", "--"}
                             << QStringList{"--precision", "--list", "--help-all", "--update-rates"}
                             << QStringList{"-t", "--complete"};
    QTest::newRow("short options") << QStringList{"--complete", "options", "--", "-"}
                                   << QStringList{"-t", "--terse", "-h"} << QStringList();
}

void TestToolShell::completionWords()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, included);
    QFETCH(QStringList, excluded);
    const ToolRun tool = runTool(arguments);
    QVERIFY(tool.exitedNormally);
    QCOMPARE(tool.exitCode, 0);
    QCOMPARE(tool.err, QString());
    const QStringList words = tool.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &word : std::as_const(included))
        QVERIFY2(words.contains(word), qPrintable(word + QLatin1String(" not in: ") + words.join(QLatin1Char(','))));
    for (const QString &word : std::as_const(excluded))
        QVERIFY2(!words.contains(word), qPrintable(word));
}

QTEST_GUILESS_MAIN(TestToolShell)
#include "tst_toolshell.moc"
