// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "toolrun.h"

#include "currency/historytable.h"
#include "testfiles.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// The orvane tool converts currencies at the rates of the cached table, each
// run a process whose first conversion reads it, and says when they are old.
class TestToolCurrency : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test writes its own files into a temporary data directory and starts the tool with an
    // environment pointing there.
    void currencies_data();
    void currencies();
    void pastDays_data();
    void pastDays();
    void unreadableCache_data();
    void unreadableCache();
};

// Covers where a rate comes from (fixed, pegged to the dollar or read from the cached table), and
// when the tool must warn about the table's age or refuse. A row sets the cache, the command line
// and the expected result.
void TestToolCurrency::currencies_data()
{
    // Null and empty differ here: QByteArray() writes no file at all, while an empty but non-null
    // array would create an empty one.
    QTest::addColumn<QByteArray>("cache"); // null: no cache file
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output"); // on success
    QTest::addColumn<QString>("notice");    // on success, on stderr
    QTest::addColumn<QString>("unrated");   // on failure, a part of the error: the currency it names
    QTest::addColumn<bool>("noDownload");   // ORVANE_NO_DOWNLOAD set

    // The rates of the day daysAgo days before today.
    const auto table = [](int daysAgo, const QByteArray &rates = "<Cube currency='USD' rate='1.25'/>") {
        // Builds a minimal rate document. Rates are units per euro, so the default of 1.25 makes
        // 10 euros 12.5 dollars. The date is counted from today, so the age in a row stays the
        // same whenever the test runs; a negative daysAgo gives a day in the future.
        return "<?xml version='1.0'?><Envelope><Cube><Cube time='"
            + QDate::currentDate().addDays(-daysAgo).toString(Qt::ISODate).toLatin1() + "'>" + rates
            + "</Cube></Cube></Envelope>";
    };
    const QStringList eurToUsd = {QStringLiteral("10"), QStringLiteral("EUR"), QStringLiteral("USD")};
    const QByteArray dollars = "12.5 United States dollars\n";
    // The full notice, newline included, because stderr is compared as a whole on success.
    const QString sixDaysAgo =
        QStringLiteral("orvane: the currency rates are of %1, 6 days ago; orvane --update-rates downloads new ones\n")
            .arg(QDate::currentDate().addDays(-6).toString(Qt::ISODate));

    // 10 * 1.95583 = 19.5583. The factor is fixed, so the conversion must work without any table.
    QTest::newRow("fixed factor, no cache")
        << QByteArray() << QStringList{QStringLiteral("10"), QStringLiteral("EUR"), QStringLiteral("DEM")} << 0
        << QByteArray("19.5583 marks\n") << QString() << QString() << false;
    // Divided by the rate of 40.3399 francs per euro, not multiplied by its rounded inverse.
    QTest::newRow("fixed rate, seven digits")
        << QByteArray()
        << QStringList{QStringLiteral("--precision"), QStringLiteral("7"), QStringLiteral("1000000"),
                       QStringLiteral("BEF"), QStringLiteral("EUR")}
        << 0 << QByteArray("24789.35 euros\n") << QString() << QString() << false;
    const QStringList levToEur = {QStringLiteral("100"), QStringLiteral("BGN"), QStringLiteral("EUR")};
    // 100 / 1.95583 is about 51.1292, again with no table.
    QTest::newRow("lev, no cache") << QByteArray() << levToEur << 0 << QByteArray("51.1292 euros\n") << QString()
                                   << QString() << false;
    // The fixed 1.95583, not the rate an old document lists.
    QTest::newRow("lev, old cache") << table(0, "<Cube currency='BGN' rate='1.9558'/>") << levToEur << 0
                                    << QByteArray("51.1292 euros\n") << QString() << QString() << false;
    // The dollar's pegged currencies need no table among themselves, the
    // dollar's rate to and from the euro, and never a rate of their own.
    const auto words = [](const char *phrase) { return QString::fromLatin1(phrase).split(QLatin1Char(' ')); };
    // 1 / 3.6725 is about 0.272294. Downloads are forbidden in this row, so the rate cannot come
    // from the network.
    QTest::newRow("pegged to the dollar, no cache") << QByteArray() << words("1 AED USD") << 0
                                                   << QByteArray("0.272294 United States dollars\n") << QString()
                                                   << QString() << true;
    // Goes through the dollar at both pegs: 100 / 3.75 * 3.64 is about 97.0667.
    QTest::newRow("between pegged currencies, no cache") << QByteArray() << words("100 SAR QAR") << 0
                                                        << QByteArray("97.0667 Qatari riyals\n") << QString()
                                                        << QString() << true;
    // 100 / 655.957 is about 0.152449; this rate is fixed to the euro directly and does not
    // involve the dollar.
    QTest::newRow("fixed to the euro by treaty, no cache") << QByteArray() << words("100 XOF EUR") << 0
                                                          << QByteArray("0.152449 euros\n") << QString() << QString()
                                                          << true;
    // The peg leads only as far as the dollar. Without the dollar's rate the conversion fails, and
    // the error must name AED, the currency that was asked for.
    QTest::newRow("pegged to the dollar, to the euro without a cache")
        << QByteArray() << words("1 AED EUR") << 2 << QByteArray() << QString() << QStringLiteral("AED") << true;
    // 36.725 / 3.6725 = 10 dollars, and 10 / 1.25 = 8 euros.
    QTest::newRow("pegged, through the dollar's rate")
        << table(0) << words("36.725 AED EUR") << 0 << QByteArray("8 euros\n") << QString() << QString() << false;
    // If the listed AED rate of 1 were used, the result would be 36.725 euros; 8 shows that the
    // peg wins.
    QTest::newRow("pegged, a rate of its own in the table")
        << table(0, "<Cube currency='USD' rate='1.25'/><Cube currency='AED' rate='1'/>") << words("36.725 AED EUR")
        << 0 << QByteArray("8 euros\n") << QString() << QString() << false;
    // The table is old, but this conversion uses nothing from it, so no notice may appear.
    QTest::newRow("old rates, pegged ones among themselves")
        << table(6) << words("3.6725 AED USD") << 0 << QByteArray("1 United States dollar\n") << QString()
        << QString() << false;
    // The same peg now needs the dollar's rate from the table, so its age is reported.
    QTest::newRow("old rates, pegged to the euro")
        << table(6) << words("36.725 AED EUR") << 0 << QByteArray("8 euros\n") << sixDaysAgo << QString() << false;
    // Fixed to the euro, so the old table plays no part: 655.957 / 655.957 = 1, printed with the
    // singular name.
    QTest::newRow("old rates, fixed to the euro by treaty")
        << table(6) << words("655.957 XOF EUR") << 0 << QByteArray("1 euro\n") << QString() << QString() << false;
    // The euro needs no rate but the dollar does, so the error names USD.
    QTest::newRow("no cache") << QByteArray() << eurToUsd << 2 << QByteArray() << QString() << QStringLiteral("USD")
                              << false;
    QTest::newRow("rate from the cache") << table(0) << eurToUsd << 0 << dollars << QString() << QString() << false;
    // Over a long weekend the latest rates are this old.
    QTest::newRow("rates of five days ago") << table(5) << eurToUsd << 0 << dollars << QString() << QString() << false;
    // Together with the row above this marks the limit: five days pass silently, six bring the
    // notice.
    QTest::newRow("rates of six days ago") << table(6) << eurToUsd << 0 << dollars << sixDaysAgo << QString() << false;
    // A table dated tomorrow is still used, with a notice of its own that suggests --max-age 0
    // along with the update.
    QTest::newRow("rates of tomorrow")
        << table(-1) << eurToUsd << 0 << dollars
        << QStringLiteral("orvane: the currency rates are dated %1, in the future; orvane --update-rates --max-age 0 "
                          "replaces them\n")
               .arg(QDate::currentDate().addDays(1).toString(Qt::ISODate))
        << QString() << false;
    // Money is a base whose factor is the rate in use.
    QTest::newRow("price per volume") << table(0) << QStringList{QStringLiteral("3.50 USD/gal to EUR/l")} << 0
                                      << QByteArray("0.739682 EUR/l\n") << QString() << QString() << false;
    // 0.30 * 1.25 = 0.375 dollars per kWh, and a kWh is 3.6 MJ: 0.375 / 3.6 is about 0.104167.
    QTest::newRow("price per energy") << table(0) << QStringList{QStringLiteral("0.30 EUR/kWh to USD/MJ")} << 0
                                      << QByteArray("0.104167 USD/MJ\n") << QString() << QString() << false;
    // The whole expression is one argument: 20 * 3 = 60 euros, times 1.25 is 75 dollars.
    QTest::newRow("sign before the amount") << table(0) << QStringList{QStringLiteral("€20 * 3 to USD")} << 0
                                            << QByteArray("75 United States dollars\n") << QString() << QString()
                                            << false;
    // A missing rate must also stop a currency that is only a part of a compound unit.
    QTest::newRow("price without a rate") << QByteArray() << QStringList{QStringLiteral("3.50 USD/gal to EUR/l")} << 2
                                          << QByteArray() << QString() << QStringLiteral("USD") << false;
    // The table exists but lists only the dollar, so the yen has no rate.
    QTest::newRow("currency the cache lacks")
        << table(0) << QStringList{QStringLiteral("10"), QStringLiteral("JPY"), QStringLiteral("EUR")} << 2
        << QByteArray() << QString() << QStringLiteral("JPY") << false;
    // With no target named the result is in euros, 10 / 1.25 = 8, and the age notice appears as in
    // a conversion with an explicit target.
    QTest::newRow("old rates, to the default unit")
        << table(6) << QStringList{QStringLiteral("10"), QStringLiteral("USD")} << 0 << QByteArray("8 euros\n")
        << sixDaysAgo << QString() << false;
    // Fixed rates never age.
    QTest::newRow("old rates, fixed ones used")
        << table(6) << QStringList{QStringLiteral("100"), QStringLiteral("DEM"), QStringLiteral("EUR")} << 0
        << QByteArray("51.1292 euros\n") << QString() << QString() << false;
    // The listed 1.9558 would give 51.13 at six digits, so 51.1292 proves that the fixed rate was
    // used. As the table's rate is ignored, its age is too.
    QTest::newRow("old rates, a fixed one the table lists")
        << table(6, "<Cube currency='BGN' rate='1.9558'/>") << levToEur << 0 << QByteArray("51.1292 euros\n")
        << QString() << QString() << false;
    // The age of the rates must also be noticed when they are used inside an expression.
    QTest::newRow("old rates, an expression") << table(6) << QStringList{QStringLiteral("€20 * 3 to USD")} << 0
                                              << QByteArray("75 United States dollars\n") << sixDaysAgo << QString()
                                              << false;
    // 100 / 1.95583 + 5 is about 56.1292, with fixed rates only and therefore no notice.
    QTest::newRow("old rates, an expression of fixed ones")
        << table(6) << QStringList{QStringLiteral("100 DEM + 5 EUR to EUR")} << 0 << QByteArray("56.1292 euros\n")
        << QString() << QString() << false;
    // A euro amount that stays in euros uses no rate.
    QTest::newRow("old rates, the euro alone") << table(6) << QStringList{QStringLiteral("20"), QStringLiteral("EUR")}
                                               << 0 << QByteArray("20 euros\n") << QString() << QString() << false;
    // Pins the wording as well as the currency: the user is told which command fetches a table.
    QTest::newRow("no cache, how to get one")
        << QByteArray() << eurToUsd << 2 << QByteArray() << QString()
        << QStringLiteral("USD yet: no currency rate table has been downloaded; orvane --update-rates downloads one")
        << false;
    // When downloads are forbidden the message must give that as the reason instead of suggesting
    // the command.
    QTest::newRow("no cache, downloads forbidden")
        << QByteArray() << eurToUsd << 2 << QByteArray() << QString()
        << QStringLiteral("USD yet: no currency rate table has been downloaded; ORVANE_NO_DOWNLOAD is set, which "
                          "forbids downloads")
        << true;
}

// Runs one row: writes the cache if there is one, starts the tool against it, then checks the exit
// code and both output streams.
void TestToolCurrency::currencies()
{
    QFETCH(QByteArray, cache);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    QFETCH(QString, notice);
    QFETCH(QString, unrated);
    QFETCH(bool, noDownload);

    // A new directory for each row, deleted with its contents when the function returns, so no row
    // sees another's cache.
    QTemporaryDir dataHome;
    QVERIFY(dataHome.isValid());
    // Tests for null, not for empty, in line with the cache column.
    if (!cache.isNull()) {
        const QString directory = dataHome.path() + QStringLiteral("/orvane/liborvane");
        QVERIFY(QDir().mkpath(directory));
        // Declared inside this block on purpose: the destructor closes the file and flushes it to
        // disk before the tool starts.
        QFile file(directory + QStringLiteral("/currency.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(cache);
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the tool at the temporary directory, so the cache of the user running the tests is
    // neither read nor changed.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    // Removed first because the inherited environment may already set it, which would change the
    // advice in the error messages.
    environment.remove(QStringLiteral("ORVANE_NO_DOWNLOAD"));
    if (noDownload)
        environment.insert(QStringLiteral("ORVANE_NO_DOWNLOAD"), QString());
    const ToolRun tool = runTool(arguments, environment);
    QVERIFY(tool.exitedNormally);
    QCOMPARE(tool.exitCode, exitCode);
    if (exitCode == 0) {
        QCOMPARE(tool.out, QString::fromUtf8(output));
        // A row without a notice holds a null QString, which equals an empty one, so stderr must
        // then be silent.
        QCOMPARE(tool.err, notice);
    } else {
        QVERIFY(tool.out.isEmpty());
        // Besides naming the currency, the error must not contain "nan", the text a missing rate
        // would leave if it were carried through the arithmetic.
        QVERIFY2(isOneErrorLine(tool.err) && tool.err.contains(unrated) && !tool.err.contains(QStringLiteral("nan")),
                 qPrintable(tool.err));
    }
}

// One row per language for the same failure. The words around the path are translated, while the
// system's own reason, "Permission denied", is expected in English in each row.
void TestToolCurrency::unreadableCache_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("reason"); // %1: the cache

    QTest::newRow("source texts") << QString() << QStringLiteral("cannot read the rate cache %1: Permission denied");
    QTest::newRow("de") << QStringLiteral("de")
                        << QStringLiteral("der Zwischenspeicher der Währungskurse %1 kann nicht gelesen werden: "
                                          "Permission denied");
    QTest::newRow("fr") << QStringLiteral("fr")
                        << QStringLiteral("impossible de lire le cache des taux de change %1 : Permission denied");
    QTest::newRow("pl") << QStringLiteral("pl")
                        << QStringLiteral("nie można odczytać pamięci podręcznej kursów walut %1: Permission denied");
}

// A cache the user may not read: the tool says so, and why, in the user's
// language, rather than that the table lacks the currency.
void TestToolCurrency::unreadableCache()
{
    QFETCH(QString, language);
    QFETCH(QString, reason);

    QTemporaryDir dataHome;
    QVERIFY(dataHome.isValid());
    const QString directory = dataHome.path() + QStringLiteral("/orvane/liborvane");
    // Kept in a variable because the expected message contains this exact path.
    const QString cache = directory + QStringLiteral("/currency.xml");
    QVERIFY(QDir().mkpath(directory));
    QFile file(cache);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The document is well formed and does list the dollar, so the conversion can only fail
    // because the file cannot be read.
    file.write("<?xml version='1.0'?><Envelope><Cube><Cube time='2026-12-18'><Cube currency='USD' rate='1.25'/>"
               "</Cube></Cube></Envelope>");
    // Closing flushes the text before the permissions change and the tool starts.
    file.close();
    // Leaves the owner write access only; without any read permission, opening the file for
    // reading is refused.
    QVERIFY(file.setPermissions(QFileDevice::WriteOwner));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    // Lets the tool find the translations, in a directory set at build time through the macro.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral(ORVANE_SHIPPED_TRANSLATIONS));
    // LC_ALL overrides LANG, so an inherited value would defeat the next line.
    environment.remove(QStringLiteral("LC_ALL"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // Selects the language of the messages, while LANG supplies a UTF-8 locale that does not
    // depend on the machine.
    environment.insert(QStringLiteral("LANGUAGE"), language);
    const QStringList conversion{QStringLiteral("10"), QStringLiteral("EUR"), QStringLiteral("USD")};
    // Started directly rather than through runTool(), as the program to start may be setpriv with
    // the tool as its argument.
    QProcess tool;
    tool.setProcessEnvironment(environment);
    // Root reads any file: the tool runs without that power.
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        // As root without setpriv the file would stay readable and the expected error could not
        // occur, so the row is skipped rather than failed.
        if (setpriv.isEmpty())
            QSKIP("running as root without setpriv");
        // Takes the two capabilities that let root pass over file permissions out of the bounding
        // set, so the tool does not regain them when it is executed. setpriv then replaces itself
        // with the tool, which means the exit code and output checked below are the tool's own.
        tool.start(setpriv,
                   QStringList{QStringLiteral("--bounding-set"), QStringLiteral("-dac_override,-dac_read_search"),
                               QStringLiteral(ORVANE_TOOL)}
                       + conversion);
    } else {
        tool.start(QStringLiteral(ORVANE_TOOL), conversion);
    }
    // Also false if the program could not be started or ran past the default time limit of
    // QProcess.
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 2);
    QCOMPARE(QString::fromUtf8(tool.readAllStandardOutput()), QString());
    // The inner arg() puts the path into the reason, the outer one puts the reason after the
    // prefix. The whole of stderr must match, so no complaint about a missing rate may follow.
    QCOMPARE(QString::fromUtf8(tool.readAllStandardError()), QStringLiteral("orvane: %1\n").arg(reason.arg(cache)));
}

// Conversions at the rates of a past day, from the stored history: the
// fixture's, stored as a download stores it.
void TestToolCurrency::pastDays_data()
{
    // False leaves the history file out altogether.
    QTest::addColumn<bool>("history");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error"); // all of stderr

    // Splits at single spaces, so an argument that contains a space cannot be written this way.
    const auto words = [](const char *phrase) { return QString::fromUtf8(phrase).split(QLatin1Char(' ')); };
    // 2022-12-30 has rates of its own, so there is no notice. The result corresponds to 1.0666
    // dollars per euro.
    QTest::newRow("on a working day") << true << QString() << words("100 USD to EUR on 2022-12-30") << 0
                                      << QStringLiteral("93.7559 euros\n") << QString();
    // A day without rates falls back to the last one before it that has them, and stderr names the
    // day used. The exit code is still 0.
    QTest::newRow("on a Saturday") << true << QString() << words("100 USD EUR on 2022-12-24") << 0
                                   << QStringLiteral("94.1442 euros\n")
                                   << QStringLiteral("orvane: rates of 2022-12-23\n");
    // The option does the same as the trailing "on" and falls back in the same way, here over
    // three days.
    QTest::newRow("--date") << true << QString() << words("--date 2022-12-26 100 USD EUR") << 0
                            << QStringLiteral("94.1442 euros\n") << QStringLiteral("orvane: rates of 2022-12-23\n");
    // In German both the words between the units and the one before the date are the local ones,
    // and so is the unit name in the result.
    QTest::newRow("am") << true << QStringLiteral("de") << words("100 USD in EUR am 2022-12-30") << 0
                        << QStringLiteral("93.7559 Euro\n") << QString();
    QTest::newRow("le") << true << QStringLiteral("fr") << words("100 USD en EUR le 2022-12-30") << 0
                        << QStringLiteral("93.7559 euros\n") << QString();
    QTest::newRow("dnia") << true << QStringLiteral("pl") << words("100 USD na EUR dnia 2022-12-27") << 0
                          << QStringLiteral("93.9055 euro\n") << QString();
    // On this day the stored rate applies; the next row gives a different result for the same
    // amount on a later date.
    QTest::newRow("former currency, before its euro day") << true << QString() << words("1 CYP to EUR on 2005-01-03")
                                                          << 0 << QStringLiteral("1.71733 euros\n") << QString();
    // By 2009 the fixed rate applies, 1.7086 instead of 1.71733. The notice still names the stored
    // day that the request falls back on.
    QTest::newRow("former currency, after it")
        << true << QString() << words("1 CYP to EUR on 2009-01-05") << 0 << QStringLiteral("1.7086 euros\n")
        << QStringLiteral("orvane: rates of 2005-01-03\n");
    // The peg is combined with that day's dollar rate: 100 / 3.6725 is about 27.2294 dollars, and
    // divided by 1.0666 this is 25.5292 euros.
    QTest::newRow("pegged to the dollar") << true << QString() << words("100 AED to EUR on 2022-12-30") << 0
                                          << QStringLiteral("25.5292 euros\n") << QString();
    // The day lies within the history, but the currency has no rate for it. The tool must fail
    // instead of reaching back to an older one.
    QTest::newRow("ended currency") << true << QString() << words("1 RUB EUR on 2022-03-02") << 2 << QString()
                                    << QStringLiteral("orvane: the rate history has no rate for RUB on 2022-03-02\n");
    // No earlier day exists to fall back on, so the error states the range that the stored history
    // covers.
    QTest::newRow("before the history")
        << true << QString() << words("1 USD EUR on 2001-01-02") << 2 << QString()
        << QStringLiteral("orvane: the rate history covers 2005-01-03 to 2023-01-03, not 2001-01-02\n");
    QTest::newRow("no history") << false << QString() << words("1 USD EUR on 2022-12-30") << 2 << QString()
                                << QStringLiteral("orvane: no rate history is stored; orvane --update-rates "
                                                  "--history downloads it\n");
    // The text has the right shape but month 13 does not exist, so the date itself is refused
    // before any conversion.
    QTest::newRow("--date that is no day")
        << true << QString() << words("--date 2022-13-01 1 USD EUR") << 2 << QString()
        << QStringLiteral("orvane: \"2022-13-01\" is no day; write it as "
                          "YYYY-MM-DD\n");
}

// Runs one row against a private data directory, as currencies() does, but with the history file
// in place of the daily table.
void TestToolCurrency::pastDays()
{
    QFETCH(bool, history);
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);

    QTemporaryDir dataHome;
    QVERIFY(dataHome.isValid());
    if (history) {
        const QString directory = dataHome.path() + QStringLiteral("/orvane/liborvane");
        QVERIFY(QDir().mkpath(directory));
        QFile file(directory + QStringLiteral("/currency-history.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Reads the sample document and packs it into the compact form, so the test holds no
        // binary data of its own and follows any change to the format.
        const QByteArray compact =
            Orvane::HistoryTable::fromDocument(readFile(QStringLiteral(TEST_DATA_DIR "/eurofxref-hist-sample.xml")))
                .compact();
        // write() returns -1 or a smaller count on failure. Comparing the counts catches a partial
        // file here instead of as a puzzling error from the tool.
        QCOMPARE(file.write(compact), compact.size());
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    // Set for every row, so the results can only come from the stored sample.
    environment.insert(QStringLiteral("ORVANE_NO_DOWNLOAD"), QString());
    // A row that names a language needs the whole group: LC_ALL out of the way, a UTF-8 locale,
    // the language itself and the path to the translations.
    if (!language.isEmpty()) {
        environment.remove(QStringLiteral("LC_ALL"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("LANGUAGE"), language);
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral(ORVANE_SHIPPED_TRANSLATIONS));
    }
    const ToolRun tool = runTool(arguments, environment);
    QVERIFY(tool.exitedNormally);
    QCOMPARE(tool.exitCode, exitCode);
    QCOMPARE(tool.out, output);
    // Compared in full even on success, because the fallback notice goes to stderr while the
    // converted amount alone goes to stdout.
    QCOMPARE(tool.err, error);
}

QTEST_GUILESS_MAIN(TestToolCurrency)
#include "tst_toolcurrency.moc"
