// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/currencyrates.h>
#include <orvane/ratehistory.h>
#include <orvane/updatejob.h>

#include "currency/historytable.h"
#include "currency/ratehistoryfile.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>

#include "downloadfixture.h"
#include "exactcompare.h"
#include "testfiles.h"
#include "update.h"

using namespace Orvane;
using namespace std::chrono_literals;

namespace
{

// In milliseconds. The waits end as soon as their condition holds, so a large value costs time
// only when a test fails.
constexpr int timeout = 15000;

// The tests rely on details of this sample: eight days from 2005-01-03 to 2023-01-03, none for
// 2022-12-26, and six currencies, CYP among them.
QByteArray fixture()
{
    return readFile(QStringLiteral(TEST_DATA_DIR "/eurofxref-hist-sample.xml"));
}

// Stores a document without any server, through the library's own parser and writer, so a test can
// start with a history already in place.
bool storeHistory(const QByteArray &document)
{
    return replaceHistoryFile(HistoryTable::fromDocument(document));
}

} // namespace

// The history downloaded from a local HTTPS server, as RateHistory::update
// and orvane --update-rates --history fetch it, and what is refused.
class TestHistoryDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void neverUnlessAsked();
    void download();
    void refused_data();
    void refused();
    void bodyTooLarge();
    void notThroughALink();
    void recentEnough();
    void httpAddress();
    void tool();

private:
    // Made once, since every server started here presents its certificate, and reset before each
    // test.
    DownloadFixture m_fixture;
};

void TestHistoryDownload::initTestCase()
{
    QVERIFY2(m_fixture.make(QStringLiteral("server")), "no temporary directory or no certificate");
}

void TestHistoryDownload::init()
{
    // Runs before every test function and also before each data row of refused().
    QVERIFY(m_fixture.reset());
    // A test that starts a server overrides this address afterwards; one that doesn't stays on the
    // local machine.
    qputenv("ORVANE_HISTORY_URL", "https://127.0.0.1:1/stats/eurofxref/eurofxref-hist.xml");
}

void TestHistoryDownload::cleanupTestCase()
{
    Orvane::setInterfaceFlagsSource(nullptr);
}

// Conversions at past days and updates of the daily rates never fetch it.
void TestHistoryDownload::neverUnlessAsked()
{
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(httpResponse(200, "OK", fixture()));
    // Both addresses lead to the same server, so its one request counter would also show a fetch
    // of the history.
    qputenv("ORVANE_HISTORY_URL", server.url("/hist.xml").toUtf8());
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());

    // NaN because no history is stored; asking for a past day must not start a download to fill
    // the gap.
    QVERIFY(qIsNaN(RateHistory::instance()->rate(Usd, QDate(2022, 12, 30))));
    // The daily feed is answered with the history document here. Whether the job accepts it is not
    // checked, only that it finishes after one request and leaves no history file.
    QPointer<UpdateJob> job = CurrencyRates::instance()->update(-1s);
    QVERIFY(job);
    QSignalSpy finished(job.data(), &UpdateJob::finished);
    QVERIFY(finished.wait(timeout));
    QCOMPARE(server.requests(), 1); // the daily feed's
    QVERIFY(!QFileInfo::exists(historyFilePath()));
}

void TestHistoryDownload::download()
{
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(httpResponse(200, "OK", fixture()));
    qputenv("ORVANE_HISTORY_URL", server.url("/stats/eurofxref/eurofxref-hist.xml").toUtf8());

    RateHistory *history = RateHistory::instance();
    // Both spies exist before update() is called, so that the change to updating, which comes at
    // the start, is counted too.
    QSignalSpy changed(history, &RateHistory::changed);
    QSignalSpy updating(history, &RateHistory::updatingChanged);
    // No history is stored yet, so even a maximum age of a day leads to a download.
    QPointer<UpdateJob> job = history->update(24h);
    QVERIFY(job);
    QVERIFY(history->isUpdating());
    // Not empty at first, because an empty string means success below: a finished signal that
    // never came would otherwise pass.
    QString jobError = QStringLiteral("not finished");
    connect(job, &UpdateJob::finished, this, [&] { jobError = job->errorString(); });
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, timeout);
    QCOMPARE(jobError, QString());
    QCOMPARE(history->errorString(), QString());
    QVERIFY(!history->isUpdating());
    // One change to updating and one back.
    QCOMPARE(updating.size(), 2);
    QCOMPARE(server.requests(), 1);

    QCOMPARE(history->firstDay(), QDate(2005, 1, 3));
    QCOMPARE(history->lastDay(), QDate(2023, 1, 3));
    QDate used;
    // The sample has no rates for 2022-12-26, so the lookup goes back to the nearest earlier day,
    // 2022-12-23, and reports it through the last argument.
    QCOMPARE_EXACT(history->rate(Usd, QDate(2022, 12, 26), &used), 1.0622);
    QCOMPARE(used, QDate(2022, 12, 23));
    // Read back from the disk, not from the history object in memory.
    QCOMPARE(readHistoryFile().dayCount(), 8);
}

void TestHistoryDownload::refused_data()
{
    QTest::addColumn<QByteArray>("stored"); // null: none
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QString>("reason");

    const QByteArray document = fixture();
    QByteArray older = document;
    // Days run from newest to oldest, so cutting from the start of 2023-01-03 to the start of
    // 2022-12-30 drops just the newest day. The search strings must match the sample's tabs
    // exactly.
    older.remove(older.indexOf("\t\t<Cube time=\"2023-01-03\">"),
                 older.indexOf("\t\t<Cube time=\"2022-12-30\">") - older.indexOf("\t\t<Cube time=\"2023-01-03\">"));
    QByteArray fewer = document;
    // Replaces every occurrence, so CYP disappears from all days and six currencies become five.
    // The last day stays the same, which leaves the currency count as the only ground for refusal.
    fewer.replace("<Cube currency=\"CYP\"", "<Gone currency=\"CYP\"");

    QTest::newRow("portal page") << QByteArray() << httpResponse(200, "OK", "<html><body>Sign in</body></html>")
                                 << QStringLiteral("the downloaded document is no rate history, kept the stored one");
    // Without a Content-Length the closed connection marks the end of the body, so half a document
    // looks like a complete response and only parsing it can tell.
    QTest::newRow("cut short") << document
                               << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"
                                             + document.left(document.size() / 2))
                               << QStringLiteral("the downloaded document is no rate history, kept the stored one");
    QTest::newRow("ends before the stored one")
        << document << httpResponse(200, "OK", older)
        << QStringLiteral("the downloaded rate history ends on 2022-12-30, before the stored one of 2023-01-03, kept "
                          "the stored one");
    QTest::newRow("fewer currencies")
        << document << httpResponse(200, "OK", fewer)
        << QStringLiteral("the downloaded rate history has 5 currencies, fewer than the 6 of the stored one, kept "
                          "the stored one");
    QTest::newRow("not found") << QByteArray() << httpResponse(404, "Not Found", QByteArray())
                               << QStringLiteral("Not Found");
}

void TestHistoryDownload::refused()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, response);
    QFETCH(QString, reason);

    // A null array means that the row starts with no stored history.
    if (!stored.isNull())
        QVERIFY(storeHistory(stored));
    // Read after storing and before the update, to compare the file byte for byte at the end.
    const QByteArray before = readFile(historyFilePath());
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(response);
    qputenv("ORVANE_HISTORY_URL", server.url("/hist.xml").toUtf8());

    QPointer<UpdateJob> job = RateHistory::instance()->update(-1s);
    QVERIFY(job);
    QString jobError;
    // The error is copied while the signal is delivered, as the job may be gone once the event
    // loop runs on.
    connect(job, &UpdateJob::finished, this, [&] { jobError = job->errorString(); });
    QTRY_VERIFY_WITH_TIMEOUT(!jobError.isEmpty(), timeout);
    // The rows give only the telling part of the message, hence contains() and not equality.
    QVERIFY2(jobError.contains(reason), qPrintable(jobError));
    QTRY_COMPARE(RateHistory::instance()->errorString(), jobError);
    QCOMPARE(readFile(historyFilePath()), before);
}

// The history is some 8 MB and growing: a body past 64 MiB is given up.
void TestHistoryDownload::bodyTooLarge()
{
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    // No Content-Length, so the size is not announced and the limit has to take effect while the
    // body arrives.
    server.setResponse("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + fixture());
    // Spaces after the root element are still well-formed XML, so size alone is wrong with this
    // body. 1024 blocks of 64 KiB make the 67108864 bytes of the limit.
    server.setEndlessBody(QByteArray(64 * 1024, ' '));
    qputenv("ORVANE_HISTORY_URL", server.url("/hist.xml").toUtf8());
    QPointer<UpdateJob> job = RateHistory::instance()->update(-1s);
    QVERIFY(job);
    QString jobError;
    connect(job, &UpdateJob::finished, this, [&] { jobError = job->errorString(); });
    // Longer than elsewhere, since more than 64 MiB must pass through the encrypted connection
    // first.
    QTRY_VERIFY_WITH_TIMEOUT(!jobError.isEmpty(), 4 * timeout);
    QCOMPARE(jobError, QStringLiteral("the response body exceeds 67108864 bytes"));
    QVERIFY(!QFileInfo::exists(historyFilePath()));
}

// A link at the history's path is replaced, and what it names stays as it was.
void TestHistoryDownload::notThroughALink()
{
    const QString target = m_fixture.root + QStringLiteral("/elsewhere.bin");
    QFile::remove(target);
    QVERIFY(writeCacheAt(target, "not a history", 0));
    // Nothing has been stored yet, and a link can't be made in a directory that doesn't exist.
    QVERIFY(QDir().mkpath(QFileInfo(historyFilePath()).absolutePath()));
    QVERIFY(QFile::link(target, historyFilePath()));
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(httpResponse(200, "OK", fixture()));
    qputenv("ORVANE_HISTORY_URL", server.url("/hist.xml").toUtf8());

    QPointer<UpdateJob> job = RateHistory::instance()->update(-1s);
    QVERIFY(job);
    QSignalSpy finished(job.data(), &UpdateJob::finished);
    QVERIFY(finished.wait(timeout));
    // Writing through the link would leave it in place and change the target; both are checked.
    QVERIFY(!QFileInfo(historyFilePath()).isSymLink());
    QCOMPARE(readHistoryFile().lastDay(), QDate(2023, 1, 3));
    QCOMPARE(readFile(target), QByteArray("not a history"));
}

// A history written within the maximum age is not downloaded again; a
// negative age always downloads.
void TestHistoryDownload::recentEnough()
{
    QVERIFY(storeHistory(fixture()));
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(httpResponse(200, "OK", fixture()));
    qputenv("ORVANE_HISTORY_URL", server.url("/hist.xml").toUtf8());
    // The file was written a moment ago, well within the hour, so no job is returned and the
    // server sees no request.
    QVERIFY(!RateHistory::instance()->update(1h));
    QCOMPARE(server.requests(), 0);
    QPointer<UpdateJob> job = RateHistory::instance()->update(-1s);
    QVERIFY(job);
    QSignalSpy finished(job.data(), &UpdateJob::finished);
    QVERIFY(finished.wait(timeout));
    QCOMPARE(server.requests(), 1);
}

void TestHistoryDownload::httpAddress()
{
    qputenv("ORVANE_HISTORY_URL", "http://127.0.0.1:1/hist.xml");
    // Must be set up before the call that warns. The test also fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^rate history address refused, only https is accepted")));
    QVERIFY(!RateHistory::instance()->update(-1s));
}

// orvane --update-rates --history, in this process, which trusts the server.
void TestHistoryDownload::tool()
{
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(httpResponse(200, "OK", fixture()));
    qputenv("ORVANE_HISTORY_URL", server.url("/hist.xml").toUtf8());
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    // The first call finds no history and downloads it; the second finds the file just written.
    // Both count as success, with a single request between them.
    QVERIFY(updateHistory(1h, out, err));
    QVERIFY(updateHistory(1h, out, err));
    // The streams buffer their text, so the strings are complete only after a flush.
    out.flush();
    err.flush();
    QCOMPARE(outText,
             QStringLiteral("Rate history of 2005-01-03 to 2023-01-03 downloaded.\n"
                            "Rate history of 2005-01-03 to 2023-01-03 is recent enough.\n"));
    QCOMPARE(errText, QString());
    QCOMPARE(server.requests(), 1);

    qputenv("ORVANE_NO_DOWNLOAD", "1");
    // A negative age would otherwise force a download, so the refusal can come only from the
    // variable.
    QVERIFY(!updateHistory(-1s, out, err));
    err.flush();
    QCOMPARE(errText, QStringLiteral("orvane: no download: ORVANE_NO_DOWNLOAD is set, which forbids downloads\n"));
}

QTEST_GUILESS_MAIN(TestHistoryDownload)
#include "tst_historydownload.moc"
