// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/translator.h>

#include <QCoreApplication>
#include <QNetworkInterface>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include "downloadfixture.h"
#include "testfiles.h"
#include "update.h"

using namespace std::chrono_literals;

namespace
{

// Milliseconds that tool() lets the child process run before the row fails. It is an upper bound:
// the wait ends as soon as the process has ended.
constexpr int timeout = 15000;

// The tool run as a process downloads only when the machine has a network
// interface besides loopback, even from 127.0.0.1.
bool machineHasNetwork()
{
    // One interface that is up and not loopback is enough. Neither an address nor a route is
    // looked at, so true does not mean that a remote host can be reached.
    for (const QNetworkInterface &networkInterface : QNetworkInterface::allInterfaces()) {
        if (networkInterface.flags().testFlag(QNetworkInterface::IsUp)
            && !networkInterface.flags().testFlag(QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}

// A feed with a single rate, used as the cached document. It differs from sampleFeed(), which the
// test server delivers, so the reported count tells the two apart: 43 of 72 currencies with this
// one, 71 of 72 with the sample.
const QByteArray usdOnly = "<?xml version='1.0'?><Envelope><Cube><Cube time='2026-12-18'>"
                           "<Cube currency='USD' rate='1.25'/></Cube></Cube></Envelope>";

} // namespace

// orvane --update-rates: the report of the update, in this process, where
// the test certificate is trusted; and the tool itself as a process, which
// trusts it not.
class TestToolUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void report_data();
    void report();
    void tool_data();
    void tool();
    void silentEntryPoint();

private:
    // Holds the root directory under which the cache lies and the certificate that each TestServer
    // is started with.
    DownloadFixture m_fixture;
    // QCoreApplication keeps only a pointer to an installed translator, so it is a member and not
    // a local of initTestCase().
    Orvane::Translator m_translator;
};

void TestToolUpdate::initTestCase()
{
    // When this fails, Qt Test runs none of the test functions, so no row has to cope with a
    // missing directory or certificate.
    QVERIFY2(m_fixture.make(QStringLiteral("server")), "no temporary directory or no certificate");
    // The build tree's catalogues, which only a row's LANGUAGE selects, for the tool's texts too.
    qputenv("XDG_DATA_DIRS", ORVANE_SHIPPED_TRANSLATIONS);
    // Gives report() the translated texts in this process. The child of tool() gets the catalogue
    // path through the environment it inherits.
    QCoreApplication::installTranslator(&m_translator);
}

void TestToolUpdate::init()
{
    // Qt Test calls init() before each data row too. Rows of tool() without a cache expect to read
    // nothing from the cache file afterwards, which a file left by an earlier row would break.
    QVERIFY(m_fixture.reset());
}

void TestToolUpdate::cleanupTestCase()
{
    Orvane::setInterfaceFlagsSource(nullptr);
}

void TestToolUpdate::report_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<bool>("updated");
    QTest::addColumn<QString>("output"); // a pattern for out, or for err when not updated

    const QByteArray document = sampleFeed();
    // The download time is matched by its shape, because it is the time of the run. The date and
    // the counts come from the sample and are fixed.
    QTest::newRow("downloaded") << httpResponse(200, "OK", document) << QByteArray() << true
                                << QStringLiteral("^Rates of 2026-12-18 downloaded "
                                                  "\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d; "
                                                  "71 of 72 currencies have a rate\\.\\n$");
    // Port and path are left open in the pattern, while the host and the server's reason phrase
    // must appear as they are.
    QTest::newRow("not found") << httpResponse(404, "Not Found", QByteArray()) << QByteArray() << false
                               << QStringLiteral("^orvane: download failed: Error transferring "
                                                 "https://127\\.0\\.0\\.1:\\d+/\\S* - server replied: Not Found\\n$");
    // Without a Content-Length the end of the connection ends the body, so HTTP takes the half
    // document for a complete reply. The failure then has to come from the XML reader and not from
    // the transfer.
    const QByteArray cut = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + document.left(document.size() / 2);
    QTest::newRow("cut mid-document") << cut << QByteArray() << false
                                      << QStringLiteral("^orvane: download failed: currency conversion fetch could "
                                                        "not parse obtained XML, update aborted\\n$");
    // The reason in the language of the tool's own words, not the log's English.
    QTest::newRow("cut mid-document, de")
        << cut << QByteArray("de") << false
        << QStringLiteral("^orvane: Download fehlgeschlagen: die heruntergeladenen Währungskurse konnten nicht als "
                          "XML gelesen werden, Aktualisierung abgebrochen\\n$");
}

// Runs updateRates() in this process against a server of its own for each row. The column
// "updated" is both the expected result and the choice of the stream that carries the report.
void TestToolUpdate::report()
{
    QFETCH(QByteArray, response);
    QFETCH(QByteArray, language);
    QFETCH(bool, updated);
    QFETCH(QString, output);
    qputenv("LANGUAGE", language);
    // The checks below return from the function when they fail. The guard resets LANGUAGE on those
    // paths too, so the German row cannot change the language of a later test.
    const auto english = qScopeGuard([] { qputenv("LANGUAGE", ""); });

    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(response);
    // Set anew for each row, because each row starts another server.
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());

    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    // This function writes no cache, so there is nothing that an age of one hour could accept and
    // the rates must come from the server.
    QCOMPARE(updateRates(1h, out, err), updated);
    out.flush();
    err.flush();
    QVERIFY2(QRegularExpression(output).match(updated ? outText : errText).hasMatch(),
             qPrintable(outText + errText));
    // The report goes to one stream alone: success leaves err empty, failure leaves out empty.
    QVERIFY((updated ? errText : outText).isEmpty());
    // One request also means that a failed reply, the 404 or the cut document, is not asked for a
    // second time.
    QCOMPARE(server.requests(), 1);
}

void TestToolUpdate::tool_data()
{
    QTest::addColumn<QByteArray>("cache"); // null: none
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("noDownload"); // null: not set
    QTest::addColumn<QString>("ratesUrl");      // empty: the test server, so that no row reaches the real feed
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // a pattern for stdout on success, for the one stderr line otherwise

    const QStringList update{QStringLiteral("--update-rates")};
    // The cache is written with an age of 10 seconds, so it passes for 3600 and is too old for 0.
    const QStringList updateHour = update + QStringList{QStringLiteral("--max-age"), QStringLiteral("3600")};
    const QStringList updateNow = update + QStringList{QStringLiteral("--max-age"), QStringLiteral("0")};
    const QString http = QStringLiteral("http://127.0.0.1:1/stats/eurofxref/eurofxref-daily.xml");

    // The count of 43 shows that the cached document was reported. A download would have given the
    // 71 of the sample.
    QTest::newRow("recent enough") << usdOnly << updateHour << QByteArray() << QString() << 0
                                   << QStringLiteral("^Rates of 2026-12-18 are recent enough, downloaded "
                                                     "\\d{4}-\\d\\d-\\d\\dT[\\d:]+; 43 of 72 currencies have a rate\\.\\n$");
    // QByteArray("") is empty but not null, so the variable is set to an empty value. Being set at
    // all is what forbids the download, whatever the value.
    QTest::newRow("downloads forbidden")
        << usdOnly << updateNow << QByteArray("") << QString() << 1
        << QStringLiteral("^orvane: no download: ORVANE_NO_DOWNLOAD is set, which forbids downloads\\n$");
    // Recent, but no rate document: never fresh.
    QTest::newRow("recent cache of NUL bytes")
        << QByteArray(4096, '\0') << updateHour << QByteArray("1") << QString() << 1
        << QStringLiteral("^orvane: no download: ORVANE_NO_DOWNLOAD is set, which forbids downloads\\n$");
    // The address is escaped for the pattern, since its dots would otherwise match any character.
    // The message names the scheme, so the refusal is not a failed connection to port 1.
    QTest::newRow("http address") << QByteArray() << update << QByteArray() << http << 1
                                  << QStringLiteral("^orvane: no download: currency conversion table address "
                                                    "refused, only https is accepted: %1\\n$")
                                         .arg(QRegularExpression::escape(http));
    // The certificate is trusted in the test's process only.
    QTest::newRow("untrusted certificate")
        << usdOnly << updateNow << QByteArray() << QString() << 1
        << QStringLiteral("^orvane: download failed: SSL handshake failed: [^\\n]*\\n$");
    // Exit code 2 stands for a command line that makes no sense, in this row and the two after it;
    // 1 is an update that was refused or failed.
    QTest::newRow("age not a number")
        << QByteArray() << update + QStringList{QStringLiteral("--max-age"), QStringLiteral("soon")} << QByteArray()
        << QString() << 2 << QStringLiteral("^orvane: the maximum age must be a whole number of seconds, not \"soon\"\\n$");
    QTest::newRow("age without update")
        << QByteArray() << QStringList{QStringLiteral("--max-age"), QStringLiteral("60")} << QByteArray() << QString()
        << 2 << QStringLiteral("^orvane: --max-age goes with --update-rates\\n$");
    QTest::newRow("update with a quantity")
        << QByteArray() << update + QStringList{QStringLiteral("5"), QStringLiteral("km")} << QByteArray() << QString()
        << 2 << QStringLiteral("^orvane: --update-rates takes no amount or unit\\n$");
}

// Starts the tool with an environment made for the row, then checks the exit code, both streams
// and the bytes of the cache file.
void TestToolUpdate::tool()
{
    QFETCH(QByteArray, cache);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, noDownload);
    QFETCH(QString, ratesUrl);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    // Rows that get as far as the network layer: nothing forbids the download and the update
    // fails. The row with a fresh cache exits with 0 and the wrong command lines with 2, so those
    // run on a machine without a network too.
    const bool downloads = noDownload.isNull() && exitCode == 1;
    if (downloads && !machineHasNetwork())
        QSKIP("the machine has no network interface besides loopback");

    const QString cachePath = m_fixture.root + QStringLiteral("/data/orvane/liborvane/currency.xml");
    if (!cache.isNull())
        QVERIFY(writeCacheAt(cachePath, cache, 10)); // recent for a maximum age of an hour, not of 0
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    // A good reply is ready in all rows. An unwanted download that succeeded would therefore show
    // in the exit code, the text or the cache file.
    server.setResponse(httpResponse(200, "OK", sampleFeed()));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A value set by whoever runs the tests would otherwise be inherited and turn the download
    // rows into refusals.
    environment.remove(QStringLiteral("ORVANE_NO_DOWNLOAD"));
    if (!noDownload.isNull())
        environment.insert(QStringLiteral("ORVANE_NO_DOWNLOAD"), QString::fromUtf8(noDownload));
    environment.insert(QStringLiteral("ORVANE_RATES_URL"), ratesUrl.isEmpty() ? server.url() : ratesUrl);
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(ORVANE_TOOL), arguments);
    // The test's own event loop runs the server meanwhile.
    QTRY_COMPARE_WITH_TIMEOUT(tool.state(), QProcess::NotRunning, timeout);
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);

    const QString out = QString::fromUtf8(tool.readAllStandardOutput());
    const QString error = QString::fromUtf8(tool.readAllStandardError());
    QVERIFY2(tool.exitCode() == exitCode, qPrintable(out + error));
    QVERIFY2(QRegularExpression(output).match(exitCode == 0 ? out : error).hasMatch(), qPrintable(out + error));
    QVERIFY((exitCode == 0 ? error : out).isEmpty());
    // The tool must leave the cache as it was in each row, after a failed update just as when it
    // is recent enough. Without a cache, nothing may have been written.
    QCOMPARE(readFile(cachePath), cache.isNull() ? QByteArray() : cache);
}

// A module whose entry point returns no reply and says nothing fails the
// update: a two-day-old cache is not recent enough for an hour.
void TestToolUpdate::silentEntryPoint()
{
    // Two days are 172800 seconds, far more than the 3600 allowed, so the update has to ask the
    // download entry point.
    QVERIFY(writeCache(usdOnly, 2 * 24 * 3600));
    Orvane::setLinkedDownloadEntry([](Orvane::CurrencyCategoryPrivate *, const Orvane::DownloadHost &) {
        return static_cast<QNetworkReply *>(nullptr);
    });
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    const bool updated = updateRates(1h, out, err);
    // Taken back before the first check, because a failing check returns at once and would leave
    // the silent entry point in place.
    Orvane::setLinkedDownloadEntry(nullptr);
    QVERIFY(!updated);
    out.flush();
    err.flush();
    QCOMPARE(outText, QString());
    QCOMPARE(errText, QStringLiteral("orvane: no download: currency conversion table update failed: the download "
                                     "module started no download\n"));
}

QTEST_GUILESS_MAIN(TestToolUpdate)
#include "tst_toolupdate.moc"
