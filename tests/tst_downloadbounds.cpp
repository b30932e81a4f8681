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
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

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

// Milliseconds a wait may take before the check fails; kept well above the 2000 ms total of
// testBounds, so that a bound and not this wait ends a download in timeBounds().
constexpr int timeout = 15000;
// This is the 1048576 that the expected warnings spell out in digits, so the texts in bodySize()
// and framing_data() must change together with it.
constexpr qsizetype documentLimit = 1024 * 1024;

// The bytes this process holds on its heap, as the allocator in use counts them.
qint64 heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    // Blocks that malloc maps on their own are missing from uordblks, so hblkhd has to be added or
    // a large block kept alive would go unnoticed.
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
    // A Qt message handler is a plain function without a user pointer, so the state is static and
    // at most one counter may exist at a time. Pattern and counts are set before the handler is
    // installed, since it can be called from then on.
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
        // The category may be null and is tested before strcmp() reads it. Messages of other
        // categories are passed on uncounted, so neither total includes them.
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
    // The handler found at construction; handle() forwards to it and the destructor puts it back.
    static inline QtMessageHandler s_previous = nullptr;
};

// A response after which the connection stays open.
QByteArray keptAliveResponse(int status, const QByteArray &reason, const QByteArray &body)
{
    // Without a Connection: close header an HTTP/1.1 connection persists, so only Content-Length
    // tells the client where the body ends; for "<html>gone</html>" it is 17.
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
        + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Passed through the data table as int. With the first two no job may start; the other three start
// a download that fails.
enum Setup { FreshCache, DownloadsForbidden, NotFound, PortalPage, ConnectionRefused };

// A server that accepts connections and never says a word, not even to
// finish the handshake.
class SilentServer : public QTcpServer
{
public:
    // Counts TCP connections; it serves in place of a request count, because no request can arrive
    // before the handshake is done.
    int connections = 0;

protected:
    // The socket takes over the descriptor and, as a child of the server, keeps the connection
    // open until the server goes. Nothing reads from it or writes to it, so the client waits for a
    // handshake reply that never comes.
    void incomingConnection(qintptr descriptor) override
    {
        ++connections;
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
    }
};

// A response whose status line and header lines, the end of the headers
// included, take headerBytes bytes.
QByteArray withHeaderBlock(qsizetype headerBytes, const QByteArray &body)
{
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    const QByteArray filler = "X-Filler: \r\n";
    const qsizetype fill = headerBytes - head.size() - filler.size() - 2;
    return head + "X-Filler: " + QByteArray(fill, 'a') + "\r\n\r\n" + body;
}

// A body in chunks of at most size bytes, each with an extension, and the
// trailer; lines end in lineEnd.
QByteArray chunked(const QByteArray &body, qsizetype size, const QByteArray &lineEnd = "\r\n")
{
    QByteArray result;
    for (qsizetype at = 0; at < body.size(); at += size) {
        const QByteArray chunk = body.mid(at, size);
        result += QByteArray::number(chunk.size(), 16).toUpper() + ";piece=" + QByteArray::number(at) + lineEnd + chunk
            + lineEnd;
    }
    return result + "0" + lineEnd + "X-Checksum: none" + lineEnd + lineEnd;
}

// Chooses in timeBounds() how the server fails to finish. SilentPeer uses SilentServer; the others
// are behaviours of the TLS test server.
enum Peer { SilentPeer, HeldRequest, TricklingHeaderLines, TricklingInterimResponses, StalledBody, TricklingBody };

// Short enough for the suite, far enough apart to tell which one ended a download.
constexpr DownloadBounds testBounds{400ms, 800ms, 2000ms};

} // namespace

// Qt Test runs init() and cleanup() around each data row, so rows share only m_fixture and
// process-wide state such as the environment and the download bounds.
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
    void framing_data();
    void framing();
    void repeatedSyncCalls_data();
    void repeatedSyncCalls();
    void timeBounds_data();
    void timeBounds();

private:
    // Its checks return from this method alone, and *messages is filled in only at its end.
    // Callers must therefore test currentTestFailed() before they go on.
    void download(const QByteArray &response, const QByteArray &endlessChunk, const UnitCategory &currency,
                  QStringList *messages);

    DownloadFixture m_fixture;
};

void TestDownloadBounds::initTestCase()
{
    QVERIFY2(m_fixture.make(QStringLiteral("server")), "no temporary directory or no certificate");
    // The tests overwrite and compare the cache file, so its path has to lie inside the fixture's
    // own data directory and not in that of the user.
    QVERIFY(cacheFilePath().startsWith(m_fixture.dataHome + QLatin1Char('/')));
}

void TestDownloadBounds::init()
{
    QVERIFY(m_fixture.reset());
}

void TestDownloadBounds::cleanup()
{
    // A reply still pending would carry over into the next row, where timeBounds() expects exact
    // counts of 0 and 1.
    QTRY_COMPARE_WITH_TIMEOUT(pendingReplies(), 0, timeout);
    // Undoes the short bounds that timeBounds() sets; cleanup() also runs when a check in the test
    // itself has failed.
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

    // With neither a length nor chunks the body lasts until the connection closes, so its size can
    // only be found by counting what arrives.
    const QByteArray withoutLength = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    const QByteArray large = rateDocument("2", 2 * documentLimit);
    QTest::newRow("just under the limit") << httpResponse(200, "OK", rateDocument("2", documentLimit - 100))
                                          << QByteArray() << true;
    const QByteArray nearLimit = rateDocument("2", documentLimit);
    // Newlines pad the document to exactly 1048576 bytes. White space after the root element is
    // still well-formed XML, so the body parses, and the row shows that the limit itself is
    // allowed.
    QTest::newRow("at the limit") << httpResponse(200, "OK",
                                                  nearLimit + QByteArray(documentLimit - nearLimit.size(), '\n'))
                                  << QByteArray() << true;
    QTest::newRow("length over the limit") << httpResponse(200, "OK", large) << QByteArray() << false;
    QTest::newRow("no length, body over the limit") << withoutLength + large << QByteArray() << false;
    // The repeated line has 32 bytes, so each piece has 65536. Sixteen pieces are 1048576 bytes,
    // and with the 60 bytes sent before them the limit is passed.
    QTest::newRow("endless body") << withoutLength + rateDocument("2").left(60)
                                  << QByteArray("<Cube currency='XYZ' rate='1'/>\n").repeated(2048) << false;
}

// Downloads, over a cache of 1.25 dollars a euro, from a server that sends
// @p response and then @p endlessChunk without end; what the download logged.
void TestDownloadBounds::download(const QByteArray &response, const QByteArray &endlessChunk,
                                  const UnitCategory &currency, QStringList *messages)
{
    // The cache is made two days old, more than the 24 hours asked for below, so that the sync
    // call has a reason to start a job.
    QVERIFY(writeCache(rateDocument("1.25"), 2 * 24 * 3600));
    QCOMPARE(usdFor10Eur(currency), 12.5);
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(response);
    server.setEndlessBody(endlessChunk);
    // The URL contains the port, which is known only after listen(), and it has to be set before
    // the sync call.
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());

    // Created after the cached rates have been used, so the log holds only what is reported from
    // the download on.
    MessageLog log;
    QPointer<UpdateJob> job = currency.syncConversionTable(24h);
    QVERIFY(job);
    // Attached before control returns to the event loop, so a finished signal emitted from there
    // is not missed.
    QSignalSpy finished(job.data(), &UpdateJob::finished);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, timeout);
    *messages = log.messages();
}

// A body larger than any rate document, up to one that never ends, is given
// up before it fills the memory; the cache and the rates stay.
void TestDownloadBounds::bodySize()
{
    QFETCH(QByteArray, response);
    QFETCH(QByteArray, endlessChunk);
    QFETCH(bool, saved);

    const QByteArray previous = rateDocument("1.25");
    const UnitCategory currency = makeCurrencyCategory();
    QStringList messages;
    download(response, endlessChunk, currency, &messages);
    if (QTest::currentTestFailed())
        return;

    if (saved) {
        // The file must equal the body byte for byte, padding included; the 4 skips the empty line
        // that ends the headers.
        QCOMPARE(readFile(cacheFilePath()), response.mid(response.indexOf("\r\n\r\n") + 4));
        // The category that was already in use has to take up the new rate without being made
        // again: 10 euros at 2 are 20.
        QCOMPARE(usdFor10Eur(currency), 20.0);
        return;
    }
    QVERIFY2(messages.contains(QStringLiteral("warning: currency conversion table network error "
                                              "\"the response body exceeds 1048576 bytes\"")),
             qPrintable(messages.join(QLatin1Char('\n'))));
    QCOMPARE(readFile(cacheFilePath()), previous);
    QCOMPARE(usdFor10Eur(currency), 12.5);
    // The line before asks the category that lived through the download; this one asks a category
    // created afterwards, which must also find the old rate.
    QCOMPARE(usdFor10Eur(makeCurrencyCategory()), 12.5);
}

void TestDownloadBounds::framing_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QByteArray>("endlessChunk");
    QTest::addColumn<QString>("reason"); // of the warning; empty: the document is saved

    const QByteArray document = rateDocument("2");
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray close = "Connection: close\r\n";
    // The true size of the document. Rows that need a wrong or malformed length write their own
    // header instead.
    const QByteArray length = "Content-Length: " + QByteArray::number(document.size()) + "\r\n";
    const QByteArray chunkedField = "Transfer-Encoding: chunked\r\n";
    const QString headerSize = QStringLiteral("the response headers exceed 65536 bytes");
    const QString bodySize = QStringLiteral("the response body exceeds 1048576 bytes");
    const QString cut = QStringLiteral("the server closed the connection before the end of the response");
    const auto malformed = [](const char *what) {
        return QStringLiteral("malformed HTTP response: %1").arg(QLatin1String(what));
    };
    // One such line is 10 + 1000 + 2 = 1012 bytes. After the 17 bytes of the status line, 64 of
    // them make 64785 bytes and the 65th passes 65536.
    const QByteArray filler = "X-Filler: " + QByteArray(1000, 'a') + "\r\n";

    // The headers are given up at their bound, however they go on.
    QTest::newRow("header flood") << ok << filler << headerSize;
    // No line ever completes here or in the next row, so the bound holds only if bytes are counted
    // as they arrive and not line by line.
    QTest::newRow("a header line without end") << ok + "X-Filler: " << QByteArray(1024, 'a') << headerSize;
    QTest::newRow("a status line without end") << QByteArray("HTTP/1.1 200 ") << QByteArray(1024, 'a') << headerSize;
    // Each interim response is complete and has just 25 bytes. The bound is reached only because
    // they are added up: the 2622nd passes 65536.
    QTest::newRow("interim response flood")
        << QByteArray() << QByteArray("HTTP/1.1 100 Continue\r\n\r\n") << headerSize;
    // The body is already over with the chunk of size 0; the lines after it are trailer fields and
    // fall under the bound of the headers.
    QTest::newRow("trailer flood") << ok + chunkedField + "\r\n0\r\n" << filler << headerSize;
    QTest::newRow("headers at their bound") << withHeaderBlock(65536, document) << QByteArray() << QString();
    // Together with the row before, this fixes the bound as inclusive: 65536 bytes pass and one
    // more is refused.
    QTest::newRow("headers a byte over") << withHeaderBlock(65537, document) << QByteArray() << headerSize;
    // The 100 and 103 responses have to be skipped, headers and all, and the document taken from
    // the 200 that follows.
    QTest::newRow("interim responses, then the response")
        << "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\n" + ok + length + "\r\n"
            + document
        << QByteArray() << QString();

    // Bodies of a length, in chunks and until the close.
    QTest::newRow("the same length twice") << ok + length + length + "\r\n" + document << QByteArray() << QString();
    // Neither a length nor chunks are announced, so the close is the regular end of the body and
    // must not be reported as a cut.
    QTest::newRow("HTTP/1.0 until the close") << "HTTP/1.0 200 OK\r\n\r\n" + document << QByteArray() << QString();
    QTest::newRow("chunked") << ok + chunkedField + close + "\r\n" + chunked(document, 100) << QByteArray()
                             << QString();
    // The status line, the headers and the chunk lines all end in a bare LF, which is accepted as
    // a line end; a bare CR is not, as the last row shows.
    QTest::newRow("chunked, lines ending in LF")
        << "HTTP/1.1 200 OK\nTransfer-Encoding: chunked\n\n" + chunked(document, 1000, "\n") << QByteArray()
        << QString();
    // Hexadecimal 100001 is 1048577, one byte more than the limit.
    QTest::newRow("chunked, one chunk over the limit") << ok + chunkedField + "\r\n100001\r\n"
                                                       << QByteArray(1024, 'a') << bodySize;
    // Each chunk carries hexadecimal 400, that is 1024 bytes. No single one is too large, but 1024
    // of them fill the limit and the next exceeds it.
    QTest::newRow("chunked, chunks over the limit") << ok + chunkedField + "\r\n"
                                                    << "400\r\n" + QByteArray(1024, 'a') + "\r\n"
                                                    << bodySize;
    // The number must be refused as too large and must not wrap around: its low 64 bits alone
    // would read as -15 in a signed integer.
    QTest::newRow("a chunk size beyond 64 bits") << ok + chunkedField + "\r\nffffffffffffffffffffffff1\r\n"
                                                 << QByteArray() << bodySize;
    // A signed number parser would accept -10, so the size has to be checked digit by digit or for
    // its sign.
    QTest::newRow("a negative chunk size") << ok + chunkedField + "\r\n-10\r\n" + document << QByteArray()
                                           << malformed("a chunk size that is no hexadecimal number");
    QTest::newRow("a chunk size of no digits") << ok + chunkedField + "\r\n;x\r\n" + document << QByteArray()
                                               << malformed("a chunk size that is no hexadecimal number");
    // A chunk-size line has a bound of its own, 4096 bytes, far below that of the headers, and an
    // extension counts towards it.
    QTest::newRow("a chunk-size line without end") << ok + chunkedField + "\r\n5;x=" << QByteArray(1024, 'a')
                                                   << malformed("a chunk-size line longer than 4096 bytes");
    // After the 5 announced bytes a line end must follow; here the document goes on instead.
    QTest::newRow("a chunk longer than its size") << ok + chunkedField + "\r\n5\r\n" + document + "\r\n0\r\n\r\n"
                                                  << QByteArray() << malformed("chunk data longer than its size");
    // The last chunk and the trailer take 23 bytes, so removing 30 also cuts into the data chunk
    // before them. What arrived must not be saved as a shorter document.
    QTest::newRow("chunked, cut before the last chunk")
        << ok + chunkedField + "\r\n" + chunked(document, 100).chopped(30) << QByteArray() << cut;
    // The header promises 10 bytes more than are sent. The whole document has arrived, yet the
    // close still counts as a cut.
    QTest::newRow("a length, cut short") << ok + "Content-Length: " + QByteArray::number(document.size() + 10)
            + "\r\n\r\n"
            + document << QByteArray() << cut;

    // Framing that two readers could take differently.
    QTest::newRow("a length and chunked") << ok + length + chunkedField + "\r\n" + chunked(document, 100)
                                          << QByteArray() << malformed("both Content-Length and Transfer-Encoding");
    // Repeating the same length is accepted above; lengths that differ are refused, since either
    // could be taken as the end of the body.
    QTest::newRow("two different lengths") << ok + length + "Content-Length: 10\r\n\r\n" + document << QByteArray()
                                           << malformed("two different Content-Length headers");
    // Unlike two equal headers, a list within one header is refused even though its values agree.
    QTest::newRow("a list of lengths") << ok + "Content-Length: 10, 10\r\n\r\n" + document << QByteArray()
                                       << malformed("a Content-Length that is no number of bytes");
    QTest::newRow("a negative length") << ok + "Content-Length: -1\r\n\r\n" + document << QByteArray()
                                       << malformed("a Content-Length that is no number of bytes");
    // Twenty nines exceed even an unsigned 64-bit integer, so the conversion has to report failure
    // and not a wrapped value.
    QTest::newRow("a length beyond 64 bits") << ok + "Content-Length: 99999999999999999999\r\n\r\n"
            + document << QByteArray() << malformed("a Content-Length that is no number of bytes");
    QTest::newRow("a transfer coding not asked for") << ok + "Transfer-Encoding: gzip, chunked\r\n\r\n"
            + chunked(document, 100) << QByteArray() << malformed("a transfer coding other than chunked alone");
    QTest::newRow("a content coding not asked for") << ok + length + "Content-Encoding: gzip\r\n\r\n"
            + document << QByteArray() << malformed("a content coding that was not asked for");

    // Lines that are no HTTP/1.1.
    QTest::newRow("no status line") << "<html>Sign in</html>\r\n\r\n" + document << QByteArray()
                                    << malformed("no HTTP/1.x status line");
    QTest::newRow("HTTP/2") << "HTTP/2 200 OK\r\n" + length + "\r\n" + document << QByteArray()
                            << malformed("no HTTP/1.x status line");
    QTest::newRow("a status beyond 599") << "HTTP/1.1 999 Odd\r\n" + length + "\r\n" + document << QByteArray()
                                         << malformed("a status outside 100 to 599");
    QTest::newRow("a header line without a colon") << ok + "Content-Length\r\n\r\n" + document << QByteArray()
                                                   << malformed("a header line without a name and a colon");
    QTest::newRow("a space before the colon")
        << ok + "Content-Length : 5\r\n\r\n" + document << QByteArray() << malformed("a header name that is no token");
    // The line that begins with a space continues the one before it in the old folded form, which
    // is refused and not joined.
    QTest::newRow("a folded header line") << ok + length + "X-Filler: a\r\n b\r\n\r\n" + document << QByteArray()
                                          << malformed("a header line folded onto the next");
    QTest::newRow("a NUL in a header") << ok + length + QByteArray("X-Filler: a\0b\r\n\r\n", 16) + document
                                       << QByteArray() << malformed("a control character in a line");
    QTest::newRow("a lone CR in a header") << ok + length + "X-Filler: a\rb\r\n\r\n" + document << QByteArray()
                                           << malformed("a control character in a line");
}

// Whatever the server sends, the download ends with the document it framed,
// or with why not; nothing is held beyond the bounds, and no framing that two
// readers could take differently yields a body.
void TestDownloadBounds::framing()
{
    QFETCH(QByteArray, response);
    QFETCH(QByteArray, endlessChunk);
    QFETCH(QString, reason);

    const QByteArray previous = rateDocument("1.25");
    const UnitCategory currency = makeCurrencyCategory();
    QStringList messages;
    download(response, endlessChunk, currency, &messages);
    if (QTest::currentTestFailed())
        return;

    const QStringList warnings = messages.filter(QStringLiteral("warning: "));
    if (reason.isEmpty()) {
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        QCOMPARE(readFile(cacheFilePath()), rateDocument("2"));
        QCOMPARE(usdFor10Eur(currency), 20.0);
        return;
    }
    // The whole list is compared, so a second warning fails the test as much as a wrong one.
    QCOMPARE(warnings,
             QStringList{QStringLiteral("warning: currency conversion table network error \"%1\"").arg(reason)});
    QCOMPARE(readFile(cacheFilePath()), previous);
    QCOMPARE(usdFor10Eur(currency), 12.5);
}

void TestDownloadBounds::repeatedSyncCalls_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<bool>("downloads");
    // A regular expression, not plain text: it is matched against each library message in
    // repeatedSyncCalls().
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
    // At age 0 the cache satisfies the 24 hours asked for and no job may start; at two days it is
    // out of date.
    QVERIFY(writeCache(previous, setup == FreshCache ? 0 : 2 * 24 * 3600));
    if (setup == DownloadsForbidden)
        qputenv("ORVANE_NO_DOWNLOAD", "1");
    // From a server that keeps its connections open: each reply ends at the
    // end of its body and closes its own.
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.keepConnections();
    server.setResponse(setup == NotFound ? keptAliveResponse(404, "Not Found", "<html>gone</html>")
                                         : keptAliveResponse(200, "OK", "<html><body>Sign in</body></html>"));
    // Listening reserves a free port. The number is read while the server still listens, as
    // serverPort() is 0 afterwards; then the port is closed so that connecting to it is refused.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const QString refusing = QStringLiteral("https://127.0.0.1:%1/stats/eurofxref/eurofxref-daily.xml")
                                 .arg(closed.serverPort());
    closed.close();
    qputenv("ORVANE_RATES_URL", (setup == ConnectionRefused ? refusing : server.url()).toUtf8());

    const UnitCategory currency = makeCurrencyCategory();
    QCOMPARE(usdFor10Eur(currency), 12.5);
    // The pattern (?!) matches nothing, so in a row without a message any library message lands in
    // others() and fails the test. The counter starts after the cache has been used, leaving
    // messages from that step out.
    MessageCounter messages(QRegularExpression(message.isEmpty() ? QStringLiteral("(?!)") : message));
    int jobs = 0;
    const auto call = [&] {
        QPointer<UpdateJob> job = currency.syncConversionTable(24h);
        if (!job)
            return;
        ++jobs;
        QEventLoop loop;
        QTimer expiry;
        // Waits for the destruction of the job and not just for its finished signal, because a job
        // not yet deleted would count as heap growth.
        connect(job, &QObject::destroyed, &loop, &QEventLoop::quit);
        connect(&expiry, &QTimer::timeout, &loop, &QEventLoop::quit);
        expiry.start(timeout);
        loop.exec();
        // The loop also ends when the timer expires; a null pointer shows that the job is really
        // gone. A failure here leaves only the lambda, which is why the loop below tests
        // currentTestFailed().
        QVERIFY(job.isNull());
        QCOMPARE(pendingReplies(), 0);
    };
    // The first calls may allocate what is then kept for good, such as caches and lazily created
    // objects. The heap is first read after 50 calls, so only the 300 that follow are measured.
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
    // Taken before the comparisons below, so that whatever they allocate is not counted.
    const qint64 growth = heapInUse() - before;

    // With downloads each call must have started a job of its own, 350 in all; otherwise not a
    // single one.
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

    // These texts contain the values of testBounds, 800 ms as 0.8 s, 400 ms as 0.4 s and 2000 ms
    // as 2 s, and have to change with them.
    const QString stalled = QStringLiteral("no progress for 0.8 s");
    const QString headers = QStringLiteral("no complete response headers within 0.4 s of the request");
    // The bound on the headers runs from the request, which is never sent here, so the longer
    // bound on missing progress ends the download.
    QTest::newRow("handshake never finishes") << int(SilentPeer) << stalled;
    // Here the request has gone out, and the 0.4 s for the headers run out before the 0.8 s
    // without progress.
    QTest::newRow("request never answered") << int(HeldRequest) << headers;
    // Qt keeps them all, however many.
    // Far below the bound of their bytes.
    QTest::newRow("header lines trickle") << int(TricklingHeaderLines) << headers;
    QTest::newRow("interim responses trickle") << int(TricklingInterimResponses) << headers;
    // The headers are complete, so their bound no longer applies, and the silence after half a
    // body is what counts.
    QTest::newRow("body stops") << int(StalledBody) << stalled;
    // Each byte is progress and the headers are complete, so only the bound on the whole download
    // can end this one.
    QTest::newRow("body trickles") << int(TricklingBody) << QStringLiteral("no complete response within 2 s");
}

// A server that never answers, or never finishes, costs a download its bounds
// and no more: the warning names the cause, the cache and the rates stay, the
// job ends, and the next call starts a request of its own.
void TestDownloadBounds::timeBounds()
{
    QFETCH(int, peer);
    QFETCH(QString, reason);

    // Must come before the sync call so that the download runs under the short bounds; cleanup()
    // sets the documented ones again.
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
    case TricklingHeaderLines:
        server.setResponse("HTTP/1.1 200 OK\r\n");
        // Each line that arrives is progress, so the bound on stalling is not met; yet the empty
        // line that would complete the headers never comes.
        server.setEndlessBody("X-Filler: a\r\n", 50);
        break;
    case TricklingInterimResponses:
        server.setEndlessBody("HTTP/1.1 100 Continue\r\n\r\n", 50);
        break;
    case StalledBody:
        // The connection has to stay open: a close after half the body would be reported as a cut
        // response and not as a stall.
        server.keepConnections();
        // Half the size of the document is taken off the end, so the headers arrive whole and
        // announce more than is sent.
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
    // Started before the sync call, so the time measured covers the whole download as the caller
    // sees it.
    clock.start();
    MessageLog log;
    QPointer<UpdateJob> job = currency.syncConversionTable(24h);
    QVERIFY(job);
    QSignalSpy finished(job.data(), &UpdateJob::finished);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, timeout);
    const qint64 elapsed = clock.elapsed();

    QCOMPARE(log.messages().filter(QStringLiteral("warning: ")),
             QStringList{QStringLiteral("warning: currency conversion table network error \"%1\"").arg(reason)});
    // All rows share one limit, 2000 + 1000 = 3000 ms; which bound ended the download is told by
    // the warning and not by the time.
    QVERIFY2(elapsed < testBounds.total.count() + 1000, QByteArray::number(elapsed).constData());
    QCOMPARE(readFile(cacheFilePath()), previous);
    QCOMPARE(usdFor10Eur(currency), 12.5);
    QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), timeout);
    // A single request shows that the failed download was not silently tried again.
    QCOMPARE(requests(), 1);
    // The old reply must be gone before the next call, or the count of 1 below could be that reply
    // and not a new one.
    QTRY_COMPARE_WITH_TIMEOUT(pendingReplies(), 0, timeout);

    // From here the server answers in full. The endless body is cleared and a held request
    // released, so that the second request is not caught by the earlier behaviour.
    server.setResponse(httpResponse(200, "OK", document));
    server.setEndlessBody(QByteArray());
    server.release();
    QCOMPARE(pendingReplies(), 0);
    QPointer<UpdateJob> next = currency.syncConversionTable(24h);
    QVERIFY(next);
    // Checked before the event loop runs again: the call itself must have started a request.
    QCOMPARE(pendingReplies(), 1);
    // Qt may send it over the connection still stuck in the handshake.
    if (peer != SilentPeer)
        QTRY_COMPARE_WITH_TIMEOUT(requests(), 2, timeout);
    // This job has to end as well. With SilentPeer the URL still leads to the silent server, so
    // there the bounds have to end it once more.
    QTRY_VERIFY_WITH_TIMEOUT(next.isNull(), timeout);
}

// Provides a QCoreApplication, whose event loop the sockets and timers need, without requiring a
// display.
QTEST_GUILESS_MAIN(TestDownloadBounds)
#include "tst_downloadbounds.moc"
