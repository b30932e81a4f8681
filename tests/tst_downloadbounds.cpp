// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/unitcategory.h>
#include <orvane/updatejob.h>
#include <orvane/value.h>

#include "catalogue/catalogue.h"
#include "currency/ratecache.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime; its header is not installed with the compiler.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "downloadfixture.h"
#include "messagelog.h"
#include "ratedocument.h"
#include "testfiles.h"

using namespace Orvane;
using namespace std::chrono_literals;

namespace
{

constexpr int timeout = 15000;
constexpr qsizetype documentLimit = 1024 * 1024;

// The bytes this process holds on its heap, as the allocator in use counts them.
qint64 heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

// Counts the library's messages that match a pattern instead of keeping
// them, so that logging adds nothing to the heap; messages of other
// categories go to the test's own handler.
class MessageCounter
{
public:
    explicit MessageCounter(const QRegularExpression &pattern)
    {
        s_pattern = pattern;
        s_count = 0;
        s_others = 0;
        s_previous = qInstallMessageHandler(handle);
    }
    ~MessageCounter() { qInstallMessageHandler(s_previous); }
    MessageCounter(const MessageCounter &) = delete;
    MessageCounter &operator=(const MessageCounter &) = delete;

    int matching() const { return s_count; }
    int others() const { return s_others; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (!context.category || std::strcmp(context.category, "tessel.orvane") != 0)
            s_previous(type, context, message);
        else if (s_pattern.match(message).hasMatch())
            ++s_count;
        else
            ++s_others;
    }

    static inline QRegularExpression s_pattern;
    static inline int s_count = 0;
    static inline int s_others = 0;
    static inline QtMessageHandler s_previous = nullptr;
};

// A response after which the connection stays open.
QByteArray keptAliveResponse(int status, const QByteArray &reason, const QByteArray &body)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
        + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

enum Setup { FreshCache, DownloadsForbidden, NotFound, PortalPage, ConnectionRefused };

// A server that accepts connections and never says a word, not even to
// finish the handshake.
class SilentServer : public QTcpServer
{
public:
    int connections = 0;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        ++connections;
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
    }
};

enum Peer { SilentPeer, HeldRequest, EndlessHeaderLines, EndlessInterimResponses, StalledBody, TricklingBody };

// Short enough for the suite, far enough apart to tell which one ended a download.
constexpr DownloadBounds testBounds{400ms, 800ms, 2000ms};

} // namespace

class TestDownloadBounds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void bodySize_data();
    void bodySize();
    void repeatedSyncCalls_data();
    void repeatedSyncCalls();
    void timeBounds_data();
    void timeBounds();

private:
    DownloadFixture m_fixture;
};

void TestDownloadBounds::initTestCase()
{
    QVERIFY2(m_fixture.make(QStringLiteral("server")), "no temporary directory or no certificate");
    QVERIFY(cacheFilePath().startsWith(m_fixture.dataHome + QLatin1Char('/')));
}

void TestDownloadBounds::init()
{
    QVERIFY(m_fixture.reset());
}

void TestDownloadBounds::cleanup()
{
    QTRY_COMPARE_WITH_TIMEOUT(pendingReplies(), 0, timeout);
    setDownloadBounds(documentedDownloadBounds);
}

void TestDownloadBounds::cleanupTestCase()
{
    setInterfaceFlagsSource(nullptr);
}

void TestDownloadBounds::bodySize_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QByteArray>("endlessChunk");
    QTest::addColumn<bool>("saved");

    const QByteArray withoutLength = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    const QByteArray large = rateDocument("2", 2 * documentLimit);
    QTest::newRow("just under the limit") << httpResponse(200, "OK", rateDocument("2", documentLimit - 100))
                                          << QByteArray() << true;
    const QByteArray nearLimit = rateDocument("2", documentLimit);
    QTest::newRow("at the limit") << httpResponse(200, "OK",
                                                  nearLimit + QByteArray(documentLimit - nearLimit.size(), '\n'))
                                  << QByteArray() << true;
    QTest::newRow("length over the limit") << httpResponse(200, "OK", large) << QByteArray() << false;
    QTest::newRow("no length, body over the limit") << withoutLength + large << QByteArray() << false;
    QTest::newRow("endless body") << withoutLength + rateDocument("2").left(60)
                                  << QByteArray("<Cube currency='XYZ' rate='1'/>\n").repeated(2048) << false;
}

// A body larger than any rate document, up to one that never ends, is given
// up before it fills the memory; the cache and the rates stay.
void TestDownloadBounds::bodySize()
{
    QFETCH(QByteArray, response);
    QFETCH(QByteArray, endlessChunk);
    QFETCH(bool, saved);

    const QByteArray previous = rateDocument("1.25");
    QVERIFY(writeCache(previous, 2 * 24 * 3600));
    const UnitCategory currency = makeCurrencyCategory();
    QCOMPARE(usdFor10Eur(currency), 12.5);
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(response);
    server.setEndlessBody(endlessChunk);
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());

    MessageLog log;
    QPointer<UpdateJob> job = currency.syncConversionTable(24h);
    QVERIFY(job);
    QSignalSpy finished(job.data(), &UpdateJob::finished);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, timeout);

    if (saved) {
        QCOMPARE(readFile(cacheFilePath()), response.mid(response.indexOf("\r\n\r\n") + 4));
        QCOMPARE(usdFor10Eur(currency), 20.0);
        return;
    }
    QVERIFY2(log.messages().contains(QStringLiteral("warning: currency conversion table network error "
                                                    "\"the response body exceeds 1048576 bytes\"")),
             qPrintable(log.messages().join(QLatin1Char('\n'))));
    QCOMPARE(readFile(cacheFilePath()), previous);
    QCOMPARE(usdFor10Eur(currency), 12.5);
    QCOMPARE(usdFor10Eur(makeCurrencyCategory()), 12.5);
}

void TestDownloadBounds::repeatedSyncCalls_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<bool>("downloads");
    QTest::addColumn<QString>("message"); // logged by every call; empty: none

    QTest::newRow("fresh cache") << int(FreshCache) << false << QString();
    QTest::newRow("downloads forbidden")
        << int(DownloadsForbidden) << false
        << QStringLiteral("^currency conversion table update not started: ORVANE_NO_DOWNLOAD is set");
    QTest::newRow("not found") << int(NotFound) << true
                               << QStringLiteral("^currency conversion table network error \".*Not Found.*\"$");
    QTest::newRow("portal page") << int(PortalPage) << true
                                 << QStringLiteral("^currency conversion fetch could not parse obtained XML");
    QTest::newRow("connection refused") << int(ConnectionRefused) << true
                                        << QStringLiteral("^currency conversion table network error \".*refused.*\"$");
}

// Calls that end without new rates leave nothing behind: after a warm-up,
// hundreds more do not grow the heap.
void TestDownloadBounds::repeatedSyncCalls()
{
    QFETCH(int, setup);
    QFETCH(bool, downloads);
    QFETCH(QString, message);

    const QByteArray previous = rateDocument("1.25");
    QVERIFY(writeCache(previous, setup == FreshCache ? 0 : 2 * 24 * 3600));
    if (setup == DownloadsForbidden)
        qputenv("ORVANE_NO_DOWNLOAD", "1");
    // Over one connection, as a server that keeps it open is used: Qt keeps
    // a TLS session for each new connection to a host while it caches its
    // connections to that host, which is Qt's growth, not the library's.
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.keepConnections();
    server.setResponse(setup == NotFound ? keptAliveResponse(404, "Not Found", "<html>gone</html>")
                                         : keptAliveResponse(200, "OK", "<html><body>Sign in</body></html>"));
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const QString refusing = QStringLiteral("https://127.0.0.1:%1/stats/eurofxref/eurofxref-daily.xml")
                                 .arg(closed.serverPort());
    closed.close();
    qputenv("ORVANE_RATES_URL", (setup == ConnectionRefused ? refusing : server.url()).toUtf8());

    const UnitCategory currency = makeCurrencyCategory();
    QCOMPARE(usdFor10Eur(currency), 12.5);
    MessageCounter messages(QRegularExpression(message.isEmpty() ? QStringLiteral("(?!)") : message));
    int jobs = 0;
    const auto call = [&] {
        QPointer<UpdateJob> job = currency.syncConversionTable(24h);
        if (!job)
            return;
        ++jobs;
        QEventLoop loop;
        QTimer expiry;
        connect(job, &QObject::destroyed, &loop, &QEventLoop::quit);
        connect(&expiry, &QTimer::timeout, &loop, &QEventLoop::quit);
        expiry.start(timeout);
        loop.exec();
        QVERIFY(job.isNull());
        QCOMPARE(pendingReplies(), 0);
    };
    const int warmUp = 50;
    const int calls = 300;
    qint64 before = 0;
    for (int i = 0; i < warmUp + calls && !QTest::currentTestFailed(); ++i) {
        if (i == warmUp)
            before = heapInUse();
        call();
    }
    if (QTest::currentTestFailed())
        return;
    const qint64 growth = heapInUse() - before;

    QCOMPARE(jobs, downloads ? warmUp + calls : 0);
    QCOMPARE(messages.matching(), message.isEmpty() ? 0 : warmUp + calls);
    QCOMPARE(messages.others(), 0);
    // Under 55 bytes a call: a string left behind by every call exceeds it.
    QVERIFY2(growth < 16 * 1024, qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(growth)));
    QCOMPARE(readFile(cacheFilePath()), previous);
    QCOMPARE(usdFor10Eur(currency), 12.5);
}

void TestDownloadBounds::timeBounds_data()
{
    QTest::addColumn<int>("peer");
    QTest::addColumn<QString>("reason");

    const QString stalled = QStringLiteral("no progress for 0.8 s");
    const QString headers = QStringLiteral("no complete response headers within 0.4 s of the request");
    QTest::newRow("handshake never finishes") << int(SilentPeer) << stalled;
    QTest::newRow("request never answered") << int(HeldRequest) << headers;
    // Qt keeps them all, however many.
    QTest::newRow("endless header lines") << int(EndlessHeaderLines) << headers;
    // Qt drops each interim response and reads the next, for ever.
    QTest::newRow("endless interim responses") << int(EndlessInterimResponses) << headers;
    QTest::newRow("body stops") << int(StalledBody) << stalled;
    QTest::newRow("body trickles") << int(TricklingBody) << QStringLiteral("no complete response within 2 s");
}

// A server that never answers, or never finishes, costs a download its bounds
// and no more: the warning names the cause, the cache and the rates stay, the
// job ends, and the next call starts a request of its own.
void TestDownloadBounds::timeBounds()
{
    QFETCH(int, peer);
    QFETCH(QString, reason);

    setDownloadBounds(testBounds);
    const QByteArray previous = rateDocument("1.25");
    QVERIFY(writeCache(previous, 2 * 24 * 3600));
    const UnitCategory currency = makeCurrencyCategory();
    QCOMPARE(usdFor10Eur(currency), 12.5);

    SilentServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    const QByteArray document = rateDocument("2");
    switch (peer) {
    case HeldRequest:
        server.hold();
        break;
    case EndlessHeaderLines:
        server.setResponse("HTTP/1.1 200 OK\r\n");
        server.setEndlessBody("X-Filler: " + QByteArray(1000, 'a') + "\r\n");
        break;
    case EndlessInterimResponses:
        server.setEndlessBody("HTTP/1.1 100 Continue\r\n\r\n");
        break;
    case StalledBody:
        server.keepConnections();
        server.setResponse(httpResponse(200, "OK", document).chopped(document.size() / 2));
        break;
    case TricklingBody:
        server.setResponse("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + document.left(60));
        server.setEndlessBody("<", 100);
        break;
    }
    const QString url = peer == SilentPeer
        ? QStringLiteral("https://127.0.0.1:%1/stats/eurofxref/eurofxref-daily.xml").arg(silent.serverPort())
        : server.url();
    qputenv("ORVANE_RATES_URL", url.toUtf8());
    const auto requests = [&] { return peer == SilentPeer ? silent.connections : server.requests(); };

    QElapsedTimer clock;
    clock.start();
    MessageLog log;
    QPointer<UpdateJob> job = currency.syncConversionTable(24h);
    QVERIFY(job);
    QSignalSpy finished(job.data(), &UpdateJob::finished);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, timeout);
    const qint64 elapsed = clock.elapsed();

    QCOMPARE(log.messages().filter(QStringLiteral("warning: ")),
             QStringList{QStringLiteral("warning: currency conversion table network error \"%1\"").arg(reason)});
    QVERIFY2(elapsed < testBounds.total.count() + 1000, QByteArray::number(elapsed).constData());
    QCOMPARE(readFile(cacheFilePath()), previous);
    QCOMPARE(usdFor10Eur(currency), 12.5);
    QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), timeout);
    QCOMPARE(requests(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(pendingReplies(), 0, timeout);

    server.setResponse(httpResponse(200, "OK", document));
    server.setEndlessBody(QByteArray());
    server.release();
    QCOMPARE(pendingReplies(), 0);
    QPointer<UpdateJob> next = currency.syncConversionTable(24h);
    QVERIFY(next);
    QCOMPARE(pendingReplies(), 1);
    // Qt may send it over the connection still stuck in the handshake.
    if (peer != SilentPeer)
        QTRY_COMPARE_WITH_TIMEOUT(requests(), 2, timeout);
    QTRY_VERIFY_WITH_TIMEOUT(next.isNull(), timeout);
}

QTEST_GUILESS_MAIN(TestDownloadBounds)
#include "tst_downloadbounds.moc"
