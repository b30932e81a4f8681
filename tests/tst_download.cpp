// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/unitcategory.h>
#include <orvane/updatejob.h>
#include <orvane/value.h>

#include "catalogue/catalogue.h"
#include "core/unit_p.h"
#include "currency/currencycategory.h"
#include "currency/ratecache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QUrl>

#include <limits>

#include "downloadfixture.h"
#include "exactcompare.h"
#include "messagelog.h"
#include "testfiles.h"
#include "unprivilegedfileaccess.h"

using namespace Orvane;
using namespace std::chrono_literals;

namespace
{

// In milliseconds. The waiting macros go on as soon as their condition holds, so this bounds a
// failing wait and does not slow a passing one.
constexpr int timeout = 15000;

// The rates of day; of none when day is empty.
QByteArray feed(const QByteArray &rates, const QByteArray &day = "2026-12-18")
{
    // For an empty day the time attribute is left out altogether instead of being written empty,
    // which makes the document undated. olderDocument_data() uses this for both the cached and the
    // downloaded side.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
           "<Cube><Cube"
        + (day.isEmpty() ? QByteArray() : " time=\"" + day + '"') + ">\n" + rates
        + "\n</Cube></Cube>\n</gesmes:Envelope>\n";
}

// A history document: the days in the order given, each with its USD rate.
QByteArray history(const QList<std::pair<QByteArray, QByteArray>> &days)
{
    // The days are not sorted here, because olderDocument_data() passes them newest first as well
    // as oldest first and expects the same outcome.
    QByteArray cubes;
    for (const auto &day : days)
        cubes += "<Cube time='" + day.first + "'><Cube currency='USD' rate='" + day.second + "'/></Cube>\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Envelope><Cube>\n" + cubes + "</Cube></Envelope>\n";
}

QByteArray isoDay(int daysFromToday)
{
    // Counted from the local date at run time, negative for the past, so that rows about clocks
    // and future dates stay true whenever the tests run.
    return QDate::currentDate().addDays(daysFromToday).toString(Qt::ISODate).toLatin1();
}

// The rate elements of the sample feed, one a line.
QList<QByteArray> sampleRates()
{
    // Relies on the sample feed having one rate element a line. Trimming lets fewerCurrencies()
    // find the CHF element by comparing the whole text.
    QList<QByteArray> rates;
    for (const QByteArray &line : sampleFeed().split('\n')) {
        if (line.contains("currency="))
            rates.append(line.trimmed());
    }
    return rates;
}

// The cast is unchecked, so the category passed in must be the currency one.
CurrencyCategoryPrivate *record(const UnitCategory &category)
{
    return static_cast<CurrencyCategoryPrivate *>(UnitCategoryPrivate::get(category));
}

double multiplier(const UnitCategory &category, UnitId id)
{
    return UnitPrivate::get(category.unit(id))->multiplier();
}

using Flags = QList<QNetworkInterface::InterfaceFlags>;
// The state of a loopback interface that is up and running. The sources below return it alone or
// next to another interface.
constexpr QNetworkInterface::InterfaceFlags loopback =
    QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::IsLoopBack;

Flags loopbackOnly()
{
    return {loopback};
}
Flags ethernetDown()
{
    // The second interface has neither IsUp nor IsRunning. It can broadcast, yet it must not count
    // as a connection.
    return {loopback, QNetworkInterface::CanBroadcast | QNetworkInterface::CanMulticast};
}
Flags noInterface()
{
    return {};
}

enum Interfaces { EthernetUp, LoopbackOnly, EthernetDown, NoInterface };
// Indexed by Interfaces, so the entries have to stay in the order of its enumerators.
constexpr InterfaceFlagsSource interfaceSources[] = {ethernetUp, loopbackOnly, ethernetDown, noInterface};

// Which address failedDownload() uses. Closed stands for a port where nothing listens any more;
// the others differ in the certificate the server presents.
enum Server { Trusted, Untrusted, Closed, TrustedUnderAnotherName };

} // namespace

// Downloads currency rates from local https servers. A test usually prepares a cache file or none,
// points ORVANE_RATES_URL at its server, calls syncConversionTable() and waits for the job to
// finish or delete itself; then it compares messages, requests, cache file and rates. The
// environment and the interface source belong to the whole process, so tests share them, and the
// order matters: the address has to be set before the call that downloads.
class TestDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void download();
    void sharedDownload();
    void failedDownload_data();
    void failedDownload();
    void redirects_data();
    void redirects();
    void applicationProxy();
    void gates_data();
    void gates();
    void cacheNoRateDocument_data();
    void cacheNoRateDocument();
    void olderDocument_data();
    void olderDocument();
    void fewerCurrencies_data();
    void fewerCurrencies();
    void categoryGoneWhileDownloading();
    void exitWithDownloadPending_data();
    void exitWithDownloadPending();
    void unwritableCache();

private:
    DownloadFixture m_fixture;
    TestCertificate m_untrusted;
    // Trusted, but of an address the servers do not listen at: no name to
    // resolve, which a machine without /etc/hosts cannot.
    TestCertificate m_otherHost;
    QTcpServer m_plainServer; // where a redirect to http would lead
    // Counts connections to the plain server. failedDownload() sets it to zero before a row and
    // expects it to stay there, which shows that a redirect to http was not followed.
    int m_plainConnections = 0;
};

void TestDownload::initTestCase()
{
    // Comes first because the certificates below are made inside the fixture's root directory.
    QVERIFY2(m_fixture.make(QStringLiteral("trusted")), "no temporary directory or no certificate");
    // The tests overwrite the cache file, so its path has to lie inside the fixture's directory
    // and not in the data of the user who runs them.
    QVERIFY(cacheFilePath().startsWith(m_fixture.dataHome + QLatin1Char('/')));
    // Unlike the next certificate, this one is not passed to trustInThisProcess().
    m_untrusted = TestCertificate::make(m_fixture.root, QStringLiteral("untrusted"));
    QVERIFY2(!m_untrusted.isNull(), "openssl could not make the untrusted certificate");
    m_otherHost = TestCertificate::make(m_fixture.root, QStringLiteral("otherhost"), QStringLiteral("127.0.0.2"));
    QVERIFY2(!m_otherHost.isNull(), "openssl could not make the certificate of another host");
    // With the certificate trusted, the address it names is the one thing left that can make the
    // handshake fail.
    trustInThisProcess(m_otherHost.certificate);

    // No port is given, so the system picks a free one. The server has to listen before
    // failedDownload_data() writes that port into its redirect.
    QVERIFY(m_plainServer.listen(QHostAddress::LocalHost));
    connect(&m_plainServer, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so the loop takes them until
        // nextPendingConnection() returns null.
        while (QTcpSocket *socket = m_plainServer.nextPendingConnection()) {
            ++m_plainConnections;
            socket->close();
            socket->deleteLater();
        }
    });
}

void TestDownload::init()
{
    // If this check fails, QTest does not run the test function, so no test works on leftovers of
    // the one before it.
    QVERIFY(m_fixture.reset());
}

// QTest calls this after each data row, including a row that stopped at a failed check while its
// reply was still running.
void TestDownload::cleanup()
{
    // Replies end before the next test, so that none reaches into it.
    QTRY_COMPARE_WITH_TIMEOUT(pendingReplies(), 0, timeout);
}

void TestDownload::cleanupTestCase()
{
    setInterfaceFlagsSource(nullptr);
}

// Into a data directory that does not exist yet; the rates are in use when
// the job signals.
void TestDownload::download()
{
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    const QByteArray document = sampleFeed();
    // The response has to be in place before the download starts, since the server answers as soon
    // as the request arrives.
    server.setResponse(httpResponse(200, "OK", document, "Content-Type: text/xml\r\n"));
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());
    // The precondition of the test: the download itself has to create the directory in which it
    // saves the rates.
    QVERIFY(!QFileInfo::exists(m_fixture.dataHome));

    const UnitCategory currency = makeCurrencyCategory();
    MessageLog log;
    QPointer<UpdateJob> job = currency.syncConversionTable(24h);
    QVERIFY(job);
    bool loadedAtSignal = false;
    double usdAtSignal = 0;
    // The state is recorded inside the slot. A look at it after the wait could not tell whether
    // the rates were loaded before or after the signal.
    connect(job, &UpdateJob::finished, this, [&] {
        loadedAtSignal = record(currency)->tableLoaded;
        usdAtSignal = multiplier(currency, Usd);
    });
    // Connected after the lambda, and slots run in the order of their connection. Once the spy has
    // counted the signal, the two recorded values are therefore set.
    QSignalSpy finished(job.data(), &UpdateJob::finished);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, timeout);

    QVERIFY(loadedAtSignal);
    // The sample lists 1.1718 USD for a euro, so the factor is its inverse, about 0.8534.
    QCOMPARE_EXACT(usdAtSignal, 1.0 / 1.1718);
    // The saved file is the document as received, byte for byte, and not a rewritten form of it.
    QCOMPARE(readFile(cacheFilePath()), document);
    QCOMPARE(server.requests(), 1);
    QCOMPARE(log.messages().first(), QStringLiteral("debug: currency conversion table sync started"));
    QCOMPARE(withoutDebug(log.messages()),
             QStringList{QStringLiteral("info: currency conversion table data obtained via network")});
    // The job deletes itself after signalling, in a later turn of the event loop, which the
    // QPointer shows by becoming null.
    QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), timeout);
    // 10 euro at 182.31 yen each.
    QCOMPARE(currency.convert(Value(10, currency.unit(Eur)), Jpy).number(), 1823.1);
}

// Calls while a download is in flight share its request; every job signals
// once and deletes itself.
void TestDownload::sharedDownload()
{
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(httpResponse(200, "OK", feed("<Cube currency='USD' rate='1.25'/>")));
    // Holds the answer back, so that the second call surely falls into the time of the first
    // download.
    server.hold();
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());

    const UnitCategory currency = makeCurrencyCategory();
    QPointer<UpdateJob> first = currency.syncConversionTable(24h);
    QVERIFY(first);
    // Waits until the request has reached the server; from then on the download is in flight.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests(), 1, timeout);
    QPointer<UpdateJob> second = currency.syncConversionTable(24h);
    QVERIFY(second);
    // The request is shared, the job is not: each caller gets an object of its own to wait for.
    QVERIFY(first != second);
    QSignalSpy firstFinished(first.data(), &UpdateJob::finished);
    QSignalSpy secondFinished(second.data(), &UpdateJob::finished);

    server.release();
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull() && second.isNull(), timeout);
    // The spies keep their counts after the jobs they watched are deleted.
    QCOMPARE(firstFinished.count(), 1);
    QCOMPARE(secondFinished.count(), 1);
    // Two calls led to one request, and the rates of its answer, 1 / 1.25, are in use.
    QCOMPARE(server.requests(), 1);
    QCOMPARE_EXACT(multiplier(currency, Usd), 0.8);

    // Idle again: the fresh cache needs no download.
    QVERIFY(!currency.syncConversionTable(24h));
}

void TestDownload::failedDownload_data()
{
    QTest::addColumn<int>("server");
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QString>("message"); // a pattern for the one message above debug

    const QByteArray document = sampleFeed();
    // The pattern covers the whole message, from its start to its end; a row fills %1 with what it
    // expects between the quotes.
    const QString networkError = QStringLiteral("^warning: currency conversion table network error \"%1\"$");
    // One message for several causes: XML that does not parse as well as a sound document without
    // a usable rate.
    const QString parseError =
        QStringLiteral("^critical: currency conversion fetch could not parse obtained XML, update aborted$");
    const QByteArray redirect = "Location: http://127.0.0.1:" + QByteArray::number(m_plainServer.serverPort())
        + "/stats/eurofxref/eurofxref-daily.xml\r\n";

    // The response stays empty because no server is there to send one.
    QTest::newRow("connection refused") << int(Closed) << QByteArray() << networkError.arg(QStringLiteral(".*refused.*"));
    QTest::newRow("not found") << int(Trusted) << httpResponse(404, "Not Found", "<html>gone</html>")
                               << networkError.arg(QStringLiteral(".*Not Found.*"));
    QTest::newRow("server error") << int(Trusted) << httpResponse(500, "Internal Server Error", QByteArray())
                                  << networkError.arg(QStringLiteral(".*Internal Server Error.*"));
    QTest::newRow("untrusted certificate") << int(Untrusted) << httpResponse(200, "OK", document)
                                           << networkError.arg(QStringLiteral(".*SSL handshake failed.*"));
    // A trusted certificate that names 127.0.0.2 only, served at 127.0.0.1.
    QTest::newRow("certificate of another host") << int(TrustedUnderAnotherName) << httpResponse(200, "OK", document)
                                                 << networkError.arg(QStringLiteral(".*SSL handshake failed.*"));
    QTest::newRow("redirect to http") << int(Trusted) << httpResponse(301, "Moved Permanently", QByteArray(), redirect)
                                      << networkError.arg(QStringLiteral(".*[Ii]nsecure redirect.*"));
    // The unclosed br and input elements make this page malformed XML. The page in the next row is
    // well formed and fails for having no rates instead.
    QTest::newRow("portal page") << int(Trusted)
                                 << httpResponse(200, "OK", "<html><body><form>Sign in<br><input></form></body></html>")
                                 << parseError;
    QTest::newRow("page without rates")
        << int(Trusted) << httpResponse(200, "OK", "<html><body><p>Sign in</p></body></html>") << parseError;
    QTest::newRow("rates of no known currency")
        << int(Trusted) << httpResponse(200, "OK", feed("<Cube currency='XYZ' rate='2'/>")) << parseError;
    // Rates of EUR and BGN are never set from a document, so one that lists nothing else counts as
    // having no rates.
    QTest::newRow("rates of fixed currencies only")
        << int(Trusted)
        << httpResponse(200, "OK", feed("<Cube currency='EUR' rate='1'/>\n<Cube currency='BGN' rate='1.9558'/>"))
        << parseError;
    QTest::newRow("empty body") << int(Trusted) << httpResponse(200, "OK", QByteArray()) << parseError;
    // Dated a day after the cached document, so that its age cannot be the reason for refusing it.
    QTest::newRow("a currency twice in a day")
        << int(Trusted)
        << httpResponse(200, "OK",
                        feed("<Cube currency='USD' rate='2'/>\n<Cube currency='USD' rate='3'/>", "2026-12-19"))
        << parseError;
    // Without a length the cut looks like the end of the body.
    QTest::newRow("cut mid-document")
        << int(Trusted) << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + document.left(document.size() / 2))
        << parseError;
}

// The cache file and the rates in use stay as they were; the job still
// signals.
void TestDownload::failedDownload()
{
    QFETCH(int, server);
    QFETCH(QByteArray, response);
    QFETCH(QString, message);

    const QByteArray previous = feed("<Cube currency='USD' rate='1.25'/>");
    // Two days old against the 24 hours allowed below, so the call has to download.
    QVERIFY(writeCache(previous, 2 * 24 * 3600));
    // Read after the cache has been written; compared at the end to notice a file that was
    // replaced by the same content.
    const QDateTime written = QFileInfo(cacheFilePath()).lastModified();
    const UnitCategory currency = makeCurrencyCategory();
    // Converting loads the rates from the cache: 10 euro at 1.25 are 12.5 USD. The failed download
    // must leave this table in use.
    QCOMPARE(currency.convert(Value(10, currency.unit(Eur)), Usd).number(), 12.5);
    QVERIFY(record(currency)->tableLoaded);

    TestServer trusted(server == TrustedUnderAnotherName ? m_otherHost : m_fixture.certificate);
    TestServer untrusted(m_untrusted);
    QVERIFY(trusted.listen() && untrusted.listen());
    trusted.setResponse(response);
    untrusted.setResponse(response);
    QString url = server == Untrusted ? untrusted.url() : trusted.url();
    // The server listens just long enough to be given a free port. It is destroyed at the end of
    // the block, and a connection to that port is then refused.
    if (server == Closed) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        url = QStringLiteral("https://127.0.0.1:%1/stats/eurofxref/eurofxref-daily.xml").arg(closed.serverPort());
    }
    qputenv("ORVANE_RATES_URL", url.toUtf8());
    // The counter is shared by all rows, so it starts anew for each.
    m_plainConnections = 0;

    MessageLog log;
    QPointer<UpdateJob> job = currency.syncConversionTable(24h);
    QVERIFY(job);
    QSignalSpy finished(job.data(), &UpdateJob::finished);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, timeout);

    const QStringList messages = withoutDebug(log.messages());
    // Exactly one message above debug: a failure must be reported, and not twice.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(QRegularExpression(message).match(messages.first()).hasMatch(), qPrintable(messages.first()));
    QCOMPARE(readFile(cacheFilePath()), previous);
    QCOMPARE(QFileInfo(cacheFilePath()).lastModified(), written);
    // The factor is still 1 / 1.25, from the cached rate.
    QCOMPARE_EXACT(multiplier(currency, Usd), 0.8);
    QVERIFY(record(currency)->tableLoaded);
    QCOMPARE(m_plainConnections, 0);
    QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), timeout);
}

void TestDownload::redirects_data()
{
    QTest::addColumn<int>("hops");
    QTest::addColumn<QByteArray>("location"); // of every redirect; %1 the server's port
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // a pattern for the warning; empty: the document is saved

    const QByteArray relative = "/stats/next.xml";
    // The %1 is filled in by redirects(), as the port is not known before its server listens.
    const QByteArray absolute = "https://127.0.0.1:%1/stats/next.xml";
    QTest::newRow("one, relative") << 1 << relative << 301 << QString();
    QTest::newRow("three, absolute") << 3 << absolute << 302 << QString();
    QTest::newRow("see other") << 1 << relative << 303 << QString();
    QTest::newRow("temporary") << 1 << relative << 307 << QString();
    QTest::newRow("permanent") << 1 << relative << 308 << QString();
    // 20 redirects and the document make 21 requests.
    QTest::newRow("20, the most followed") << 20 << relative << 302 << QString();
    // One more is refused: the 21st redirect is received but not followed, so the server again
    // sees 21 requests.
    QTest::newRow("21") << 21 << relative << 302 << QStringLiteral("\"Too many redirects\"");
    QTest::newRow("without a location") << 1 << QByteArray() << 302 << QStringLiteral("server replied: Found\"");
    // The location has a scheme but no host, so there is nowhere to go.
    QTest::newRow("to no address") << 1 << QByteArray("https://") << 302
                                   << QStringLiteral("\"malformed HTTP response: a redirect to no address\"");
}

// Redirects are followed from https to https, up to a limit; each one is a
// request of its own.
void TestDownload::redirects()
{
    QFETCH(int, hops);
    QFETCH(QByteArray, location);
    QFETCH(int, status);
    QFETCH(QString, message);

    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    const QByteArray port = QByteArray::number(QUrl(server.url()).port());
    // A null location leaves the header out altogether. replace() changes the fetched array in
    // place, which does no harm as it is a local copy.
    const QByteArray field = location.isNull() ? QByteArray() : "Location: " + location.replace("%1", port) + "\r\n";
    // A row's redirects are all alike, followed by the document. The phrase "Found" is what the
    // message of the row without a location ends with.
    QList<QByteArray> responses(hops,
                                httpResponse(status, status == 301 ? "Moved Permanently" : "Found", "moved", field));
    const QByteArray document = sampleFeed();
    responses.append(httpResponse(200, "OK", document));
    server.setResponses(responses);
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());

    const UnitCategory currency = makeCurrencyCategory();
    MessageLog log;
    QPointer<UpdateJob> job = currency.syncConversionTable(24h);
    QVERIFY(job);
    QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), timeout);

    const QStringList messages = withoutDebug(log.messages());
    if (message.isEmpty()) {
        QCOMPARE(messages, QStringList{QStringLiteral("info: currency conversion table data obtained via network")});
        QCOMPARE(readFile(cacheFilePath()), document);
        QCOMPARE(server.requests(), hops + 1);
        return;
    }
    QCOMPARE(messages.size(), 1);
    // The fixed beginning is compared as plain text, and the row's pattern just has to match up to
    // the end of the message.
    QVERIFY2(messages.first().startsWith(QStringLiteral("warning: currency conversion table network error \""))
                 && QRegularExpression(message + QLatin1Char('$')).match(messages.first()).hasMatch(),
             qPrintable(messages.first()));
    // There was no cache before this test, and a failed download must not leave one behind.
    QVERIFY(!QFileInfo::exists(cacheFilePath()));
    // For 21 hops this is 21; the rows with a single bad redirect make one request.
    QCOMPARE(server.requests(), std::min(hops, 21));
}

// The request goes through the application's proxy, as Qt's would: here
// one that refuses every connection. Qt asks none for a loopback address,
// and a name of no host is the proxy's to look up.
void TestDownload::applicationProxy()
{
    // The top-level name "invalid" is reserved and belongs to no host, so an answer about the
    // proxy shows that the name was not looked up here.
    qputenv("ORVANE_RATES_URL", "https://rates.invalid/stats/eurofxref/eurofxref-daily.xml");
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    // Read before close(), since serverPort() returns 0 once the server no longer listens.
    const quint16 port = closed.serverPort();
    closed.close();
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port));
    // The proxy applies to the whole process. The guard removes it also when a check below fails
    // and returns early, so the next tests reach their servers directly.
    const auto restore = qScopeGuard([] { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); });

    const UnitCategory currency = makeCurrencyCategory();
    MessageLog log;
    QPointer<UpdateJob> job = currency.syncConversionTable(24h);
    QVERIFY(job);
    QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), timeout);
    QCOMPARE(withoutDebug(log.messages()),
             QStringList{
                 QStringLiteral("warning: currency conversion table network error \"Proxy connection refused\"")});
    QVERIFY(!QFileInfo::exists(cacheFilePath()));
}

void TestDownload::gates_data()
{
    QTest::addColumn<qint64>("cacheAge"); // seconds; the minimum: no cache file
    QTest::addColumn<int>("maxAge");
    QTest::addColumn<QByteArray>("noDownload"); // null: not set
    QTest::addColumn<int>("interfaces");
    QTest::addColumn<QString>("address"); // empty: the test server
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QStringList>("messages");

    // A value that no real age takes, as 0 and negative ages are used by rows below.
    const qint64 none = std::numeric_limits<qint64>::min();
    // gates() compares the messages with the debug ones included, so a download that starts has
    // this one.
    const QStringList started{QStringLiteral("debug: currency conversion table sync started")};
    const QStringList noNetwork{
        QStringLiteral("info: currency conversion table update has no network connection, abort update")};
    const QStringList forbidden{QStringLiteral("info: currency conversion table update not started: "
                                               "ORVANE_NO_DOWNLOAD is set, which forbids downloads")};
    // The refused address appears in the message as it was given, also when it has no scheme.
    const auto refused = [](const QString &address) {
        return QStringList{QStringLiteral("warning: currency conversion table address refused, only https is "
                                          "accepted: \"%1\"")
                               .arg(address)};
    };
    const QString http = QStringLiteral("http://127.0.0.1:1/stats/eurofxref/eurofxref-daily.xml");
    const QString noScheme = QStringLiteral("127.0.0.1/stats/eurofxref/eurofxref-daily.xml");

    QTest::newRow("no cache") << none << 3600 << QByteArray() << int(EthernetUp) << QString() << true << started;
    QTest::newRow("fresh cache") << qint64(60) << 3600 << QByteArray() << int(EthernetUp) << QString() << false
                                 << QStringList();
    // The limit itself is still allowed: 3600 seconds old with a maximum of 3600 counts as fresh.
    QTest::newRow("cache exactly as old as allowed")
        << qint64(3600) << 3600 << QByteArray() << int(EthernetUp) << QString() << false << QStringList();
    QTest::newRow("stale cache") << qint64(3700) << 3600 << QByteArray() << int(EthernetUp) << QString() << true
                                 << started;
    // A file dated an hour ahead counts as fresh, even with a maximum age of 60 seconds. Three
    // days ahead, in a row below, no longer does.
    QTest::newRow("cache up to an hour ahead")
        << qint64(-3600) << 60 << QByteArray() << int(EthernetUp) << QString() << false << QStringList();
    // No cache is recent enough for an age of 0, also one of this second.
    QTest::newRow("cache just written, age 0")
        << qint64(0) << 0 << QByteArray() << int(EthernetUp) << QString() << true << started;
    QTest::newRow("cache ahead, age 0") << qint64(-60) << 0 << QByteArray() << int(EthernetUp) << QString() << true
                                        << started;
    QTest::newRow("cache three days ahead")
        << qint64(-3 * 24 * 3600) << 24 * 3600 << QByteArray() << int(EthernetUp) << QString() << true << started;
    // Counted from now, and negated in the row, since a negative age puts the file's time into the
    // future.
    const qint64 until2099 = QDateTime::currentDateTime().secsTo(QDateTime(QDate(2099, 1, 1), QTime(0, 0)));
    QTest::newRow("cache of 2099, negative age")
        << -until2099 << -1 << QByteArray() << int(EthernetUp) << QString() << true << started;
    // QByteArray("") is empty but not null, so gates() sets the variable to an empty value. Being
    // set is what counts.
    QTest::newRow("downloads forbidden, empty")
        << none << 3600 << QByteArray("") << int(EthernetUp) << QString() << false << forbidden;
    // The age is looked at first: with a fresh cache there is nothing to forbid, so no message
    // appears.
    QTest::newRow("fresh cache, downloads forbidden") << qint64(60) << 3600 << QByteArray("1") << int(EthernetUp)
                                                      << QString() << false << QStringList();
    QTest::newRow("only loopback up") << none << 3600 << QByteArray() << int(LoopbackOnly) << QString() << false
                                      << noNetwork;
    QTest::newRow("ethernet down") << qint64(3700) << 3600 << QByteArray() << int(EthernetDown) << QString() << false
                                   << noNetwork;
    QTest::newRow("no interface") << none << 3600 << QByteArray() << int(NoInterface) << QString() << false
                                  << noNetwork;
    // The address would be refused as well, but the environment is asked earlier, and its message
    // is the only one.
    QTest::newRow("forbidden before the address")
        << none << 3600 << QByteArray("") << int(EthernetUp) << http << false << forbidden;
    QTest::newRow("http address") << none << 3600 << QByteArray() << int(EthernetUp) << http << false
                                  << refused(http);
    QTest::newRow("address without scheme") << none << 3600 << QByteArray() << int(EthernetUp) << noScheme << false
                                            << refused(noScheme);
}

// Whether a call downloads: the age of the cache, then the environment, then
// the interfaces, then the address.
void TestDownload::gates()
{
    QFETCH(qint64, cacheAge);
    QFETCH(int, maxAge);
    QFETCH(QByteArray, noDownload);
    QFETCH(int, interfaces);
    QFETCH(QString, address);
    QFETCH(bool, starts);
    QFETCH(QStringList, messages);

    // The smallest value means no cache file, so none is written.
    if (cacheAge != std::numeric_limits<qint64>::min())
        QVERIFY(writeCache(feed("<Cube currency='USD' rate='1.25'/>"), cacheAge));
    if (!noDownload.isNull())
        qputenv("ORVANE_NO_DOWNLOAD", noDownload);
    setInterfaceFlagsSource(interfaceSources[interfaces]);
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    // A started download ends in an error, which keeps the rows short; whether it started is all
    // that matters here.
    server.setResponse(httpResponse(404, "Not Found", QByteArray()));
    qputenv("ORVANE_RATES_URL", (address.isEmpty() ? server.url() : address).toUtf8());

    const UnitCategory currency = makeCurrencyCategory();
    // The number is taken before the call, so that the check below measures the difference the
    // call makes.
    const int repliesBefore = pendingReplies();
    QPointer<UpdateJob> job;
    {
        // The log covers the call itself and ends with this block, before the network error of a
        // started download arrives.
        MessageLog log;
        job = currency.syncConversionTable(std::chrono::seconds(maxAge));
        QCOMPARE(log.messages(), messages);
    }
    QCOMPARE(bool(job), starts);
    // A call that returns no job must not leave a reply running either.
    QCOMPARE(pendingReplies(), repliesBefore + (starts ? 1 : 0));
    if (starts) {
        // Announces the warning for the 404 answer. QTest fails the row if the announced message
        // never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("network error")));
        QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), timeout);
        QCOMPARE(server.requests(), 1);
    }
}

void TestDownload::cacheNoRateDocument_data()
{
    QTest::addColumn<QByteArray>("content"); // null: a directory

    // An array given with a size is not null, so this row writes a file; a null array stands for
    // the directory.
    QTest::newRow("NUL bytes") << QByteArray(4096, '\0');
    QTest::newRow("not XML") << QByteArray("rates: USD 1.25");
    QTest::newRow("no rates") << QByteArray("<html><body>Sign in</body></html>");
    // The closing tag of the envelope and the line break after it are 19 bytes. Cutting 20 also
    // takes the line break before the tag, and leaves the root element open.
    QTest::newRow("cut short") << feed("<Cube currency='USD' rate='1.25'/>").chopped(20);
    // One element with its line break is 35 bytes, so 40000 of them come to 1.4 million bytes.
    QTest::newRow("larger than any download, USD repeated")
        << feed(QByteArray("<Cube currency='USD' rate='1.25'/>\n").repeated(40000));
    // The padding alone has the size of the limit, so the whole document exceeds it while its XML
    // and its rate stay valid.
    QTest::newRow("larger than any download, otherwise valid")
        << feed("<Cube currency='USD' rate='1.25'/>" + QByteArray(maxRateDocumentSize, ' '));
    QTest::newRow("directory") << QByteArray();
}

// However recent, a cache that does not read as a rate document is not
// fresh: the call downloads.
void TestDownload::cacheNoRateDocument()
{
    QFETCH(QByteArray, content);

    // A directory at the place of the file exists but cannot be read as a document.
    if (content.isNull())
        QVERIFY(QDir().mkpath(cacheFilePath()));
    else
        QVERIFY(writeCache(content, 60));
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(httpResponse(200, "OK", sampleFeed()));
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());

    const UnitCategory currency = makeCurrencyCategory();
    MessageLog log;
    QPointer<UpdateJob> job = currency.syncConversionTable(24h);
    QVERIFY(job);
    QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), timeout);
    // The request shows that the content was looked at and not just the time of the file.
    QCOMPARE(server.requests(), 1);
}

void TestDownload::olderDocument_data()
{
    QTest::addColumn<QByteArray>("cached");
    QTest::addColumn<QByteArray>("downloaded");
    QTest::addColumn<bool>("replaces");

    // Each download that replaces the cache gives USD the rate 2 on its newest day, against 1.25
    // in the cache, so olderDocument() can tell which of the two is in use.
    const QByteArray usd = "<Cube currency='USD' rate='2'/>";
    const QByteArray cached = feed("<Cube currency='USD' rate='1.25'/>", "2026-12-18");
    QTest::newRow("older") << cached << feed(usd, "2026-12-17") << false;
    QTest::newRow("a year older") << cached << feed(usd, "2025-12-18") << false;
    QTest::newRow("same day") << cached << feed(usd, "2026-12-18") << true;
    QTest::newRow("newer") << cached << feed(usd, "2026-12-19") << true;
    // Without a date there is nothing to compare, so the download is accepted; the same goes for
    // an undated cache in the next row.
    QTest::newRow("undated") << cached << feed(usd, QByteArray()) << true;
    QTest::newRow("cache undated") << feed("<Cube currency='USD' rate='1.25'/>", QByteArray())
                                   << feed(usd, "2026-12-17") << true;
    QTest::newRow("cache unreadable") << QByteArray(4096, '\0') << feed(usd, "2026-12-17") << true;
    // A forged date or a clock that was ahead must not shut out every
    // genuine document after it; a clock years behind still takes newer ones.
    QTest::newRow("cache of tomorrow") << feed("<Cube currency='USD' rate='1.25'/>", isoDay(1)) << feed(usd, isoDay(0))
                                       << true;
    QTest::newRow("cache of 2099") << feed("<Cube currency='USD' rate='1.25'/>", "2099-01-01") << feed(usd, isoDay(-1))
                                   << true;
    QTest::newRow("clock behind both") << feed("<Cube currency='USD' rate='1.25'/>", isoDay(400))
                                       << feed(usd, isoDay(401)) << true;
    // The bank's history documents list the newest day first.
    QTest::newRow("history, newest first")
        << cached << history({{"2026-12-19", "2"}, {"2026-12-18", "3"}, {"2026-12-17", "4"}}) << true;
    // The same three days in the other order. Expecting the rate 2 again shows that the newest day
    // counts and not the first one, whose rate here is 4.
    QTest::newRow("history, oldest first")
        << cached << history({{"2026-12-17", "4"}, {"2026-12-18", "3"}, {"2026-12-19", "2"}}) << true;
    // The newest of its days, 2026-12-17, is what is compared with the cached 2026-12-18.
    QTest::newRow("history older than the cache")
        << cached << history({{"2026-12-17", "2"}, {"2026-12-16", "4"}}) << false;
}

// A document older than the cached one, from a stale mirror or a replayed
// response, leaves the cache and the rates as they were.
void TestDownload::olderDocument()
{
    QFETCH(QByteArray, cached);
    QFETCH(QByteArray, downloaded);
    QFETCH(bool, replaces);

    // Old enough by its file time for the call to download; the date inside the document is a
    // separate matter.
    QVERIFY(writeCache(cached, 2 * 24 * 3600));
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(httpResponse(200, "OK", downloaded));
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());
    const UnitCategory currency = makeCurrencyCategory();
    // Taken before the download, from the rates in the cache, and compared again when the document
    // is refused.
    const double before = currency.convert(Value(10, currency.unit(Eur)), Usd).number();

    MessageLog log;
    QPointer<UpdateJob> job = currency.syncConversionTable(24h);
    QVERIFY(job);
    QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), timeout);

    const QStringList messages = withoutDebug(log.messages());
    if (replaces) {
        QCOMPARE(messages, QStringList{QStringLiteral("info: currency conversion table data obtained via network")});
        QCOMPARE(readFile(cacheFilePath()), downloaded);
        // 10 euro at the rate 2. A history read at a wrong day would give 30 or 40 instead.
        QCOMPARE(currency.convert(Value(10, currency.unit(Eur)), Usd).number(), 20.0);
        return;
    }
    // Covers the refused rows: the newest days of their documents are 2026-12-17 and, a year
    // earlier, 2025-12-18.
    const QRegularExpression refusal(QStringLiteral("^warning: currency conversion table of \\d{4}-12-1[78] is "
                                                    "older than the cached one of 2026-12-18, kept the cache$"));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(refusal.match(messages.first()).hasMatch(), qPrintable(messages.first()));
    QCOMPARE(readFile(cacheFilePath()), cached);
    QCOMPARE(currency.convert(Value(10, currency.unit(Eur)), Usd).number(), before);
}

void TestDownload::fewerCurrencies_data()
{
    QTest::addColumn<int>("cachedRates"); // of the sample's 29, the last ones
    QTest::addColumn<int>("currencies");  // the first of the sample's rates after CHF, which it lacks
    QTest::addColumn<QByteArray>("downloadedFixed"); // rates of fixed currencies the download adds
    QTest::addColumn<QByteArray>("cachedFixed");     // and the cache
    QTest::addColumn<bool>("replaces");

    // Rates of currencies the euro replaced, which old documents list, and of
    // the euro itself: a document never sets them, so they count for neither.
    QByteArray fixed;
    for (const char *code : {"EUR", "BGN", "DEM", "FRF", "ITL", "ESP", "NLG", "BEF", "ATS", "PTE", "FIM", "IEP", "LUF",
                             "GRD", "SIT", "CYP", "MTL", "SKK", "EEK"})
        fixed += QByteArray("<Cube currency='") + code + "' rate='2'/>\n";
    QTest::newRow("two of 29") << 29 << 2 << QByteArray() << QByteArray() << false;
    // Twice 14 is 28, less than 29, so this is refused; twice 15 in the next row is 30 and enough.
    QTest::newRow("14 of 29") << 29 << 14 << QByteArray() << QByteArray() << false;
    QTest::newRow("15 of 29") << 29 << 15 << QByteArray() << QByteArray() << true;
    // Exactly half is enough.
    QTest::newRow("13 of 28") << 28 << 13 << QByteArray() << QByteArray() << false;
    QTest::newRow("14 of 28") << 28 << 14 << QByteArray() << QByteArray() << true;
    // Counting the 19 fixed codes would make this 21 of 29 and let it replace the cache. Without
    // them it stays at 2.
    QTest::newRow("two of 29 and fixed ones") << 29 << 2 << fixed << QByteArray() << false;
    // The other direction: with the fixed codes the cache would have 48 currencies, and 15 would
    // be fewer than half.
    QTest::newRow("15 of 29 and a cache's fixed ones") << 29 << 15 << QByteArray() << fixed << true;
}

// A table that lost most of the cached one's currencies is refused; one that
// replaces the cache is all the rates in use, as in a new process.
void TestDownload::fewerCurrencies()
{
    QFETCH(int, cachedRates);
    QFETCH(int, currencies);
    QFETCH(QByteArray, downloadedFixed);
    QFETCH(QByteArray, cachedFixed);
    QFETCH(bool, replaces);

    const QList<QByteArray> sample = sampleRates();
    // The rows and their expected outcomes are built on this number, so a changed sample shows
    // here first.
    QCOMPARE(sample.size(), 29);
    // Takes the last ones, so the rows with 28 leave out the first rate of the sample.
    const QList<QByteArray> rates = sample.mid(sample.size() - cachedRates);
    const QByteArray cached = feed(cachedFixed + rates.join('\n'));
    QVERIFY(writeCache(cached, 2 * 24 * 3600));
    const qsizetype chf = rates.indexOf("<Cube currency='CHF' rate='0.9325'/>");
    // CHF has to be present with enough rates after it; otherwise mid() would return fewer than
    // the row asks for, without an error.
    QVERIFY(chf >= 0 && chf + currencies < rates.size());
    // Starts after CHF, so the download lacks that currency. It is dated a day later than the
    // cache, which leaves the number of currencies as the one reason to refuse it.
    const QByteArray downloaded = feed(downloadedFixed + rates.mid(chf + 1, currencies).join('\n'), "2026-12-19");
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(httpResponse(200, "OK", downloaded));
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());
    const UnitCategory currency = makeCurrencyCategory();
    const auto chfFor10Eur = [](const UnitCategory &category) {
        return category.convert(Value(10, category.unit(Eur)), Chf).number();
    };
    // 10 euro at the cached rate of 0.9325.
    QCOMPARE(chfFor10Eur(currency), 9.325);

    MessageLog log;
    QPointer<UpdateJob> job = currency.syncConversionTable(24h);
    QVERIFY(job);
    QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), timeout);

    const QStringList messages = withoutDebug(log.messages());
    if (replaces) {
        QCOMPARE(messages, QStringList{QStringLiteral("info: currency conversion table data obtained via network")});
        QCOMPARE(readFile(cacheFilePath()), downloaded);
        // The old CHF rate must not survive beside the new table. Without a rate the conversion
        // gives NaN, which is compared with the exact macro because NaN is unequal to itself.
        QCOMPARE_EXACT(chfFor10Eur(currency), qQNaN());
        // A newly made category takes its rates from the replaced cache file, as another process
        // would.
        QCOMPARE_EXACT(chfFor10Eur(makeCurrencyCategory()), qQNaN());
        // ISK is among the rates the download does contain: 148.1 for a euro.
        QCOMPARE(currency.convert(Value(10, currency.unit(Eur)), Isk).number(), 1481.0);
        return;
    }
    // The two numbers count the currencies of the row and leave out the fixed ones that either
    // document adds.
    QCOMPARE(messages,
             QStringList{QStringLiteral("warning: currency conversion table with rates of %1 currencies has fewer than "
                                        "half the %2 of the cached one, kept the cache")
                             .arg(currencies)
                             .arg(cachedRates)});
    QCOMPARE(readFile(cacheFilePath()), cached);
    QCOMPARE(chfFor10Eur(currency), 9.325);
    QCOMPARE(chfFor10Eur(makeCurrencyCategory()), 9.325);
}

// The reply outlives the category: its end reaches the jobs, not the
// category that is gone.
void TestDownload::categoryGoneWhileDownloading()
{
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(httpResponse(200, "OK", sampleFeed()));
    // Keeps the reply open until the category is gone and the log is in place.
    server.hold();
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());

    // The category is a temporary and ends with this statement, while the job and the request go
    // on.
    QPointer<UpdateJob> job = makeCurrencyCategory().syncConversionTable(24h);
    QVERIFY(job);
    QSignalSpy finished(job.data(), &UpdateJob::finished);
    // Waits for the request to be on its way, so that releasing the server answers a running
    // download.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests(), 1, timeout);

    MessageLog log;
    server.release();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, timeout);
    QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), timeout);
    // Not even a debug message is expected: with no category left, the answer is dropped without
    // being saved or reported.
    QCOMPARE(log.messages(), QStringList());
    QVERIFY(!QFileInfo::exists(cacheFilePath()));
}

void TestDownload::exitWithDownloadPending_data()
{
    QTest::addColumn<bool>("inThread");

    QTest::newRow("main thread") << false;
    // Its timers and sockets stop in that thread, not with the application object.
    QTest::newRow("thread of its own") << true;
}

// A process that ends while its download waits for an answer ends cleanly,
// without a word, and writes no rates, nor anything in the cache location:
// every request and redirect is https, so no transport-security store is kept.
void TestDownload::exitWithDownloadPending()
{
    QFETCH(bool, inThread);

    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    // The answer is never released here, so the helper ends while still waiting for it.
    server.hold();
    const QString cacheHome = m_fixture.root + QStringLiteral("/helper-cache");
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the helper's data and cache locations into the fixture, where the checks at the end
    // look for files, and away from the user's own directories.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_fixture.dataHome);
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome);
    environment.insert(QStringLiteral("ORVANE_RATES_URL"), server.url());
    helper.setProcessEnvironment(environment);
    QStringList arguments{m_fixture.root, QStringLiteral("trusted")};
    // The extra argument makes the helper download in a thread of its own; without it the main
    // thread does.
    if (inThread)
        arguments.append(QStringLiteral("thread"));
    helper.start(QStringLiteral(PENDING_EXIT_HELPER), arguments);
    // The request has to reach the server before the helper is told to end, or no download would
    // be pending.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests(), 1, timeout);
    // Closes the helper's standard input, which is its sign to end.
    helper.closeWriteChannel();
    QTRY_COMPARE_WITH_TIMEOUT(helper.state(), QProcess::NotRunning, timeout);

    const QByteArray errors = helper.readAllStandardError();
    // A crash is told apart from an ordinary end first, since the exit code means little after a
    // crash.
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QVERIFY2(helper.exitCode() == 0, errors.constData());
    // Output on standard error fails the test even with exit code 0, so a warning from Qt about
    // threads or sockets at the end would show.
    QVERIFY2(errors.isEmpty(), errors.constData());
    // Neither directory existed before the helper ran, so finding one would mean that it wrote
    // something.
    QVERIFY(!QFileInfo::exists(m_fixture.dataHome));
    QVERIFY(!QFileInfo::exists(cacheHome));
}

// The file error is the message; the previous file and its rates stay.
void TestDownload::unwritableCache()
{
    const QByteArray previous = feed("<Cube currency='USD' rate='1.25'/>");
    QVERIFY(writeCache(previous, 2 * 24 * 3600));
    const QString directory = QFileInfo(cacheFilePath()).absolutePath();
    const QFile::Permissions permissions = QFile::permissions(directory);
    // Takes away the right to write in the directory and not in the file, because replacing a file
    // means creating and renaming entries in its directory.
    QVERIFY(QFile::setPermissions(directory, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                                 | QFile::ReadOther | QFile::ExeOther));
    // Gives the rights back however the test ends, also after a failed check or the skip below, so
    // that later code can write here again.
    const auto restore = qScopeGuard([&] { QFile::setPermissions(directory, permissions); });
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(httpResponse(200, "OK", sampleFeed()));
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());
    const UnitCategory currency = makeCurrencyCategory();

    QStringList messages;
    QString expected;
    {
        // Limited to this block, so that the comparisons after it and the restoring of the
        // permissions run with the usual rights.
        UnprivilegedFileAccess unprivileged;
        QFile probe(directory + QStringLiteral("/probe"));
        // Some processes may write in spite of the permissions. The failure cannot be produced
        // there, so the probe file is removed and the test skipped.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this process writes into read-only directories");
        }
        expected = QStringLiteral("critical: cannot replace the currency cache %1: Permission denied").arg(cacheFilePath());

        MessageLog log;
        QPointer<UpdateJob> job = currency.syncConversionTable(24h);
        QVERIFY(job);
        QSignalSpy finished(job.data(), &UpdateJob::finished);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, timeout);
        // Copied out before the log ends with the block, to be compared after the usual rights are
        // back.
        messages = withoutDebug(log.messages());
    }

    QCOMPARE(messages, QStringList{expected});
    QCOMPARE(readFile(cacheFilePath()), previous);
    // 12.5 is 10 euro at the cached 1.25; the sample's 1.1718 would give 11.718.
    QCOMPARE(currency.convert(Value(10, currency.unit(Eur)), Usd).number(), 12.5);
}

QTEST_GUILESS_MAIN(TestDownload)
#include "tst_download.moc"
