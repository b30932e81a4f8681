// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "toolrun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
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
    void longLineCostsNoMemory();
    void unreadableInput();
    void closedDescriptors_data();
    void closedDescriptors();
    void unwritableOutput_data();
    void unwritableOutput();
    void promptOnATerminal();
    void terminalSession();
    void historyFileIsReplaced_data();
    void historyFileIsReplaced();
    void completionWords_data();
    void completionWords();
    void completionReplies_data();
    void completionReplies();
    void everyReplyIsOneShellWord();
};

namespace
{

// Runs @p script with sh, the tool as $0, with the system's error texts in English.
void startScript(QProcess &shell, const QString &script)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    shell.setProcessEnvironment(environment);
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral(ORVANE_TOOL)});
}

// The environment of a run in LANGUAGE, with the build tree's catalogues.
QProcessEnvironment inLanguage(const QString &language)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QString());
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral(ORVANE_SHIPPED_TRANSLATIONS));
    return environment;
}

// What bash makes of the replies of the completion script when TAB is
// pressed after the words typed: each reply read back as shell words, one
// line per reply, or "not one word: REPLY". A reply inside a quote the
// user opened is read inside that quote.
QStringList completedWords(const QStringList &typed, const QString &language,
                           const QString &tool = QStringLiteral(ORVANE_TOOL))
{
    static const char script[] = R"(
source "$1"
COMP_WORDS=("$2" "${@:3}")
COMP_CWORD=$(($# - 2))
cur=${COMP_WORDS[COMP_CWORD]}
_orvane orvane "$cur" "${COMP_WORDS[COMP_CWORD - 1]}"
quote=${cur:0:1}
[[ $quote == [\"\'] ]] || quote=
for reply in "${COMPREPLY[@]}"; do
    eval "set -- $quote$reply$quote"
    if [ $# -eq 1 ]; then printf '%s\n' "$1"; else printf 'not one word: %s\n' "$reply"; fi
done
)";
    QProcess bash;
    bash.setProcessEnvironment(inLanguage(language));
    bash.start(QStringLiteral("bash"), QStringList{QStringLiteral("-c"), QString::fromLatin1(script),
                                                   QStringLiteral("bash"), QStringLiteral(ORVANE_BASH_COMPLETION),
                                                   tool}
                                           + typed);
    if (!bash.waitForFinished() || bash.exitCode() != 0)
        return {QStringLiteral("bash failed: ") + QString::fromUtf8(bash.readAllStandardError())};
    return QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The tool on a pseudo-terminal, its standard input, output and error, as a
// user runs it in a terminal window.
class TerminalRun
{
public:
    ~TerminalRun()
    {
        if (m_tool.state() != QProcess::NotRunning) {
            m_tool.kill();
            m_tool.waitForFinished();
        }
        if (m_terminal >= 0)
            close(m_terminal);
    }

    // False where no pseudo-terminal can be opened.
    bool open()
    {
        m_terminal = posix_openpt(O_RDWR | O_NOCTTY);
        return m_terminal >= 0 && grantpt(m_terminal) == 0 && unlockpt(m_terminal) == 0;
    }

    void start(const QString &stateHome)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TERM"), QStringLiteral("vt100"));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), stateHome);
        environment.insert(QStringLiteral("HOME"), stateHome); // no ~/.editrc of the user running the tests
        const QString device = QString::fromLocal8Bit(ptsname(m_terminal));
        m_tool.setProcessEnvironment(environment);
        m_tool.setStandardInputFile(device);
        m_tool.setStandardOutputFile(device);
        m_tool.setStandardErrorFile(device);
        m_tool.start(QStringLiteral(ORVANE_TOOL), QStringList());
        m_tool.waitForStarted();
    }

    // Types keys once the tool shows the prompt again and reads keys one by
    // one: libedit shows the prompt before it leaves the line-by-line mode,
    // in which the terminal itself would take a Ctrl-D for the end of input.
    bool type(const QByteArray &keys)
    {
        if (!m_prompted && !waitFor(prompt))
            return false;
        QElapsedTimer timer;
        timer.start();
        termios mode{};
        while (tcgetattr(m_terminal, &mode) == 0 && (mode.c_lflag & ICANON)) {
            if (timer.hasExpired(10000))
                return false;
            usleep(1000);
        }
        m_prompted = false;
        m_shown.clear();
        return write(m_terminal, keys.constData(), size_t(keys.size())) == ssize_t(keys.size());
    }

    // Whether the terminal shows text within seconds, since the keys last
    // typed or the text last waited for; before() is what came between.
    bool waitFor(const QString &text)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_shown.contains(text)) {
            if (timer.hasExpired(10000))
                return false;
            pollfd ready{m_terminal, POLLIN, 0};
            if (poll(&ready, 1, 100) > 0) {
                char buffer[4096];
                const ssize_t got = read(m_terminal, buffer, sizeof buffer);
                if (got <= 0)
                    return false;
                m_shown += QString::fromUtf8(buffer, got);
            }
        }
        const qsizetype at = m_shown.indexOf(text);
        m_before = m_shown.left(at);
        m_shown.remove(0, at + text.size());
        m_prompted = text == prompt;
        return true;
    }

    const QString &before() const { return m_before; }

    // The exit code, reading what the tool still shows meanwhile, as a
    // terminal does: restoring the terminal's mode waits for its output to
    // be read.
    int exitCode()
    {
        QElapsedTimer timer;
        timer.start();
        while (m_tool.state() != QProcess::NotRunning && !m_tool.waitForFinished(50)) {
            if (timer.hasExpired(30000))
                return -1;
            pollfd ready{m_terminal, POLLIN, 0};
            char buffer[4096];
            if (poll(&ready, 1, 0) > 0) {
                const ssize_t got = read(m_terminal, buffer, sizeof buffer); // shown last, checked by none
                Q_UNUSED(got);
            }
        }
        return m_tool.exitStatus() == QProcess::NormalExit ? m_tool.exitCode() : -1;
    }

private:
    static constexpr char prompt[] = "quantity> ";
    int m_terminal = -1;
    QProcess m_tool;
    QString m_shown;
    QString m_before;
    bool m_prompted = false;
};

} // namespace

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
    // The third argument becomes the tool's standard input. stderr is compared first, since
    // QCOMPARE leaves the test at the first mismatch and an unexpected error text says more than
    // missing output.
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
    // Both lengths exceed the limit of 1024. 5000 bytes fit into a default Linux pipe buffer of 64
    // KiB; 16777216 bytes do not and arrive over many reads, so the rest of the line has to be
    // skipped across them without being taken for new lines.
    for (const qsizetype length : {qsizetype(5000), qsizetype(16 * 1024 * 1024)}) {
        const QByteArray input = QByteArray(length, 'x') + "\n5 km m\n";
        const ToolRun tool = runTool({}, QProcessEnvironment::systemEnvironment(), input);
        QVERIFY(tool.exitedNormally);
        QCOMPARE(tool.out, QStringLiteral("5000 meters\n"));
        QCOMPARE(tool.err, QStringLiteral("orvane: line 1: the text is longer than 1024 characters\n"));
        QCOMPARE(tool.exitCode, 2);
    }
}

// A line of 400 MiB, read by a tool whose data may not exceed 64 MiB:
// kept whole, it took 1.2 GB.
void TestToolShell::longLineCostsNoMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer maps more than the limit for its own bookkeeping");
#else
    QProcess shell;
    shell.start(QStringLiteral("bash"),
                {QStringLiteral("-c"),
                 QStringLiteral(R"({ printf '5 km mi\n'; head -c 419430400 /dev/zero | tr '\0' x; printf '\n1 h min\n'; } |)"
                                R"( { ulimit -d 65536 && exec "$0"; })"),
                 QStringLiteral(ORVANE_TOOL)});
    QVERIFY(shell.waitForFinished(60000));
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(shell.readAllStandardError()),
             QStringLiteral("orvane: line 2: the text is longer than 1024 characters\n"));
    QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), QStringLiteral("3.10686 miles\n60 minutes\n"));
    QCOMPARE(shell.exitCode(), 2);
#endif
}

// An input that cannot be read is a failure, never an empty success.
void TestToolShell::unreadableInput()
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")); // the system's error text in English
    // GNU gettext prefers LANGUAGE to the other variables when it picks a translation, so it could
    // still change the expected wording.
    environment.remove(QStringLiteral("LANGUAGE"));
    tool.setProcessEnvironment(environment);
    // Opening a directory for reading succeeds on Linux and only the read fails, so the tool has
    // to tell a read error from the end of input.
    tool.setStandardInputFile(QDir::tempPath()); // a directory: read() fails
    tool.start(QStringLiteral(ORVANE_TOOL), QStringList());
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.readAllStandardOutput(), QByteArray());
    QCOMPARE(QString::fromUtf8(tool.readAllStandardError()),
             QStringLiteral("orvane: cannot read the standard input: Is a directory\n"));
    QCOMPARE(tool.exitCode(), 1);
}

void TestToolShell::closedDescriptors_data()
{
    QTest::addColumn<QString>("script"); // run by sh, with the tool as $0
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");

    // Left free, descriptor 0 went to the event loop's eventfd, which the
    // tool read as its input ("Resource temporarily unavailable").
    QTest::newRow("input closed") << R"("$0" <&-)" << QString()
                                  << QStringLiteral("orvane: cannot read the standard input: Bad file descriptor\n")
                                  << 1;
    QTest::newRow("input closed, a phrase given")
        << R"("$0" 5 km mi <&-)" << QStringLiteral("3.10686 miles\n") << QString() << 0;
    QTest::newRow("errors closed") << R"("$0" 5 km mi 2>&-)" << QStringLiteral("3.10686 miles\n") << QString() << 0;
    QTest::newRow("errors closed, a failure") << R"("$0" 5 km qqqx 2>&-)" << QString() << QString() << 2;
}

// Closed standard descriptors are never taken by files the tool opens.
void TestToolShell::closedDescriptors()
{
    QFETCH(QString, script);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, exitCode);

    QProcess shell;
    startScript(shell, script);
    QVERIFY(shell.waitForFinished());
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), out);
    QCOMPARE(QString::fromUtf8(shell.readAllStandardError()), err);
    QCOMPARE(shell.exitCode(), exitCode);
}

void TestToolShell::unwritableOutput_data()
{
    QTest::addColumn<QString>("script"); // run by sh, with the tool as $0
    QTest::addColumn<QString>("reason");

    const QString full = QStringLiteral("No space left on device");
    const QString closed = QStringLiteral("Bad file descriptor");
    QTest::newRow("full, one phrase") << R"("$0" 5 km mi >/dev/full)" << full;
    QTest::newRow("full, standard input") << R"(echo 5 km mi | "$0" >/dev/full)" << full;
    // Endless input: the tool stops at the first failed write.
    QTest::newRow("full, endless input") << R"(yes 5 km mi | "$0" >/dev/full)" << full;
    QTest::newRow("full, list") << R"("$0" --list >/dev/full)" << full;
    QTest::newRow("full, help") << R"("$0" --help >/dev/full)" << full;
    QTest::newRow("full, version") << R"("$0" --version >/dev/full)" << full;
    QTest::newRow("closed, one phrase") << R"("$0" 5 km mi >&-)" << closed;
    QTest::newRow("closed, standard input") << R"(echo 5 km mi | "$0" >&-)" << closed;
    QTest::newRow("closed, endless input") << R"(yes 5 km mi | "$0" >&-)" << closed;
    QTest::newRow("closed, completion") << R"("$0" --complete units kilom >&-)" << closed;
}

// An answer that does not reach the output is a failure, in one line.
void TestToolShell::unwritableOutput()
{
    QFETCH(QString, script);
    QFETCH(QString, reason);

    QProcess shell;
    startScript(shell, script);
    QVERIFY(shell.waitForFinished());
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(shell.readAllStandardError()),
             QStringLiteral("orvane: cannot write the standard output: %1\n").arg(reason));
    QCOMPARE(shell.exitCode(), 1);
}

void TestToolShell::promptOnATerminal()
{
    // The test holds the controlling side of a pseudo-terminal and the tool gets the other side as
    // standard input, which makes it see a terminal. O_NOCTTY keeps the terminal from becoming the
    // test's own controlling terminal, whose signals would then reach the test.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0)
        QSKIP("no pseudo-terminal here (a container without /dev/pts)");
    // The other side cannot be opened until both calls have succeeded, so they come before the
    // tool starts.
    QVERIFY(grantpt(terminal) == 0 && unlockpt(terminal) == 0);
    QProcess tool;
    tool.setStandardInputFile(QString::fromLocal8Bit(ptsname(terminal)));
    tool.start(QStringLiteral(ORVANE_TOOL), QStringList());
    QVERIFY(tool.waitForStarted());
    // A line, then the end of input (Ctrl-D at the start of a line).
    const char typed[] = "5 km mi\n\004";
    // The size leaves out the terminating NUL, which would otherwise be typed as well. The
    // terminal's line mode turns the final \004 into an end of input because it stands at the
    // start of a line.
    QCOMPARE(write(terminal, typed, sizeof typed - 1), ssize_t(sizeof typed - 1));
    const bool finished = tool.waitForFinished();
    // Closed after the wait, because closing this side hangs up the terminal under the tool. It
    // comes before the check, so a time-out does not leave the descriptor open.
    close(terminal);
    QVERIFY(finished);
    QCOMPARE(QString::fromUtf8(tool.readAllStandardOutput()), QStringLiteral("3.10686 miles\n"));
    // One prompt precedes the typed line and a second the end of input; the newline then finishes
    // the prompt's line. Prompts go to stderr, so stdout holds the answer alone.
    QCOMPARE(QString::fromUtf8(tool.readAllStandardError()), QStringLiteral("quantity> quantity> \n"));
    QCOMPARE(tool.exitCode(), 0);
}

// On a terminal the line is edited: the arrows move in it and recall earlier
// lines, also those of an earlier session, TAB completes a name, an empty line
// prompts again, and errors name no line.
void TestToolShell::terminalSession()
{
    QTemporaryDir state;
    QVERIFY(state.isValid());
    {
        TerminalRun terminal;
        if (!terminal.open())
            QSKIP("no pseudo-terminal here (a container without /dev/pts)");
        terminal.start(state.path());
        QVERIFY(terminal.type("5 km mi\r"));
        QVERIFY(terminal.waitFor(QStringLiteral("3.10686 miles")));
        QVERIFY(terminal.type("\x1b[A\r")); // up: the line before
        QVERIFY(terminal.waitFor(QStringLiteral("3.10686 miles")));
        QVERIFY(terminal.type("2 k mi\x1b[D\x1b[D\x1b[Dm\r")); // left three times, then the missing letter
        QVERIFY(terminal.waitFor(QStringLiteral("1.24274 miles")));
        QVERIFY(terminal.type("\r"));
        QVERIFY(terminal.waitFor(QStringLiteral("quantity> ")));
        QVERIFY2(!terminal.before().contains(QStringLiteral("orvane")), qPrintable(terminal.before()));
        QVERIFY(terminal.type("5 furlong m\r"));
        QVERIFY(terminal.waitFor(QStringLiteral("orvane: unknown unit \"furlong\"\r\n")));
        QVERIFY2(!terminal.before().contains(QStringLiteral("line")), qPrintable(terminal.before()));
        QVERIFY(terminal.type("1 nautical mi\tin m\r"));
        QVERIFY(terminal.waitFor(QStringLiteral("1852 meters")));
        QVERIFY(terminal.type("quit\r"));
        QCOMPARE(terminal.exitCode(), 0);
    }
    QFile history(state.filePath(QStringLiteral("orvane/history")));
    QVERIFY(history.open(QIODevice::ReadOnly));
    QCOMPARE(history.readAll(), QByteArray("5 km mi\n2 km mi\n5 furlong m\n1 nautical miles in m\n"));
    {
        TerminalRun terminal;
        QVERIFY(terminal.open());
        terminal.start(state.path());
        QVERIFY(terminal.type("\x1b[A\r"));
        QVERIFY(terminal.waitFor(QStringLiteral("1852 meters")));
        QVERIFY(terminal.type("\x04")); // Ctrl-D
        QCOMPARE(terminal.exitCode(), 0);
    }
}

// What stands where the history file goes is never read or written through:
// it is replaced by the new history.
void TestToolShell::historyFileIsReplaced_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("a link to another file") << false;
    QTest::newRow("a FIFO, which would block") << true;
}

void TestToolShell::historyFileIsReplaced()
{
    QFETCH(bool, fifo);
    QTemporaryDir state;
    QVERIFY(state.isValid() && QDir(state.path()).mkdir(QStringLiteral("orvane")));
    const QString path = state.filePath(QStringLiteral("orvane/history"));
    const QString other = state.filePath(QStringLiteral("other"));
    QFile otherFile(other);
    QVERIFY(otherFile.open(QIODevice::WriteOnly) && otherFile.write("kept\n") == 5);
    otherFile.close();
    QVERIFY(fifo ? mkfifo(QFile::encodeName(path).constData(), 0600) == 0 : QFile::link(other, path));
    TerminalRun terminal;
    if (!terminal.open())
        QSKIP("no pseudo-terminal here (a container without /dev/pts)");
    terminal.start(state.path());
    QVERIFY(terminal.type("5 km mi\r"));
    QVERIFY(terminal.waitFor(QStringLiteral("3.10686 miles")));
    QVERIFY(terminal.type("exit\r"));
    QCOMPARE(terminal.exitCode(), 0);
    QVERIFY(otherFile.open(QIODevice::ReadOnly));
    QCOMPARE(otherFile.readAll(), QByteArray("kept\n"));
    QFile history(path);
    QVERIFY(!QFileInfo(path).isSymLink() && QFileInfo(path).isFile() && history.open(QIODevice::ReadOnly));
    QCOMPARE(history.readAll(), QByteArray("5 km mi\n"));
}

void TestToolShell::completionWords_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("included");
    QTest::addColumn<QStringList>("excluded");

    // The names units are shown with, where one fits: no other name or symbol beside them.
    QTest::newRow("units") << QStringList{"--complete", "units", "kilom"}
                           << QStringList{"kilometers", "kilometers per hour"} << QStringList{"km", "kilometer"};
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
    // Candidates are separated by newlines because names such as kilometers per hour contain
    // spaces. Skipping empty parts drops the piece after the last newline.
    const QStringList words = tool.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // contains() compares whole entries, so kilometers does not stand in for kilometer. The rows
    // name a few words to find and a few to miss, so other units can join the catalogue without
    // changing them.
    for (const QString &word : std::as_const(included))
        QVERIFY2(words.contains(word), qPrintable(word + QLatin1String(" not in: ") + words.join(QLatin1Char(','))));
    for (const QString &word : std::as_const(excluded))
        QVERIFY2(!words.contains(word), qPrintable(word));
}

// TAB after the words typed, as bash completes them.
void TestToolShell::completionReplies_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("words");

    // Kilometer is the common start: the first TAB completes it.
    QTest::newRow("de: own names, any case") << "de" << QStringList{"5", "kilom"}
                                             << QStringList{"Kilometer", "Kilometer pro Liter", "Kilometer pro Stunde"};
    QTest::newRow("typed with an escaped space")
        << "de" << QStringList{"--list", "Elektrische\\ S"} << QStringList{"Elektrische Spannung"};
    QTest::newRow("parentheses") << QString() << QStringList{"5", "gallon\\ (i"} << QStringList{"gallon (imperial)"};
    QTest::newRow("inside a quote") << QString() << QStringList{"5", "'nautical m"}
                                    << QStringList{"nautical miles"};
    QTest::newRow("an option") << QString() << QStringList{"5", "km", "--prec"} << QStringList{"--precision"};
}

void TestToolShell::completionReplies()
{
    QFETCH(QString, language);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, words);
    QCOMPARE(completedWords(typed, language), words);
}

// Names hold spaces, parentheses, quotes and "$": each reply stays one word,
// whatever the tool offers (here a stand-in that offers these words).
void TestToolShell::everyReplyIsOneShellWord()
{
    const QStringList words{"US-Gallone (flüssig)", "dB(W)", "\"", "in\"", "'", "$", "$HOME", "`id`", "a;b", "x&y",
                            "<in>", "*", "?", "~", "!", "#1", "{a,b}", "a\\b", "tab\there", " lead", "µm²"};
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    QFile offered(directory.filePath(QStringLiteral("words")));
    QVERIFY(offered.open(QIODevice::WriteOnly));
    offered.write(words.join(QLatin1Char('\n')).toUtf8() + '\n');
    offered.close();
    QFile tool(directory.filePath(QStringLiteral("orvane")));
    QVERIFY(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\ncat '" + offered.fileName().toUtf8() + "'\n");
    tool.close();
    QVERIFY(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(completedWords({"5", ""}, QString(), tool.fileName()), words);
}

QTEST_GUILESS_MAIN(TestToolShell)
#include "tst_toolshell.moc"
