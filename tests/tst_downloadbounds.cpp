#include <orvane/unitcategory.h>
#include <orvane/updatejob.h>
#include <orvane/value.h>

#include "catalogue/catalogue.h"
#include "currency/download.h"
#include "currency/ratetable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

#include "messagelog.h"
#include "testserver.h"

using namespace Orvane;
using namespace std::chrono_literals;

namespace
{

constexpr int timeout = 15000;
constexpr qsizetype documentLimit = 1024 * 1024;

// A rate document of about size bytes: its one rate, USD, after filler
// elements that name no currency.
QByteArray document(const QByteArray &usdRate, qsizetype size = 0)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Envelope><Cube><Cube time=\"2026-12-18\">\n";
    const QByteArray tail = "<Cube currency='USD' rate='" + usdRate + "'/>\n</Cube></Cube></Envelope>\n";
    const QByteArray filler = "<Cube currency='XYZ' rate='1'/>\n";
    const qsizetype fillers = std::max<qsizetype>(0, (size - head.size() - tail.size()) / filler.size());
    return head + filler.repeated(fillers) + tail;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A cache file written ageSeconds ago.
bool writeCache(const QByteArray &content, qint64 ageSeconds)
{
    const QString path = cacheFilePath();
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(content) == content.size() && file.flush()
        && file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
}

double usdFor10Eur(const UnitCategory &currency)
{
    return currency.convert(Value(10, currency.unit(Eur)), Usd).number();
}

int pendingReplies()
{
    return int(networkAccessManager()->findChildren<QNetworkReply *>().size());
}

QList<QNetworkInterface::InterfaceFlags> ethernetUp()
{
    return {QNetworkInterface::IsUp | QNetworkInterface::IsRunning};
}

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

private:
    QString m_dataHome;
    TestCertificate m_certificate;
};

void TestDownloadBounds::initTestCase()
{
    QVERIFY(lastingTemporaryDir().isValid());
    const QString root = lastingTemporaryDir().path();
    m_dataHome = root + QStringLiteral("/data");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
    QVERIFY(cacheFilePath().startsWith(m_dataHome + QLatin1Char('/')));
    m_certificate = TestCertificate::make(root, QStringLiteral("server"));
    QVERIFY2(!m_certificate.isNull(), "openssl could not make the test certificate");
    trustInThisProcess(m_certificate.certificate);
}

void TestDownloadBounds::init()
{
    QVERIFY(QDir(m_dataHome).removeRecursively());
    qunsetenv("ORVANE_NO_DOWNLOAD");
    qputenv("ORVANE_RATES_URL", "https://127.0.0.1:1/stats/eurofxref/eurofxref-daily.xml");
    setInterfaceFlagsSource(ethernetUp);
}

void TestDownloadBounds::cleanup()
{
    QTRY_COMPARE_WITH_TIMEOUT(pendingReplies(), 0, timeout);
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
    const QByteArray large = document("2", 2 * documentLimit);
    QTest::newRow("just under the limit") << httpResponse(200, "OK", document("2", documentLimit - 100))
                                          << QByteArray() << true;
    QTest::newRow("length over the limit") << httpResponse(200, "OK", large) << QByteArray() << false;
    QTest::newRow("no length, body over the limit") << withoutLength + large << QByteArray() << false;
    QTest::newRow("endless body") << withoutLength + document("2").left(60)
                                  << QByteArray("<Cube currency='XYZ' rate='1'/>\n").repeated(2048) << false;
}

// A body larger than any rate document, up to one that never ends, is given
// up before it fills the memory; the cache and the rates stay.
void TestDownloadBounds::bodySize()
{
    QFETCH(QByteArray, response);
    QFETCH(QByteArray, endlessChunk);
    QFETCH(bool, saved);

    const QByteArray previous = document("1.25");
    QVERIFY(writeCache(previous, 2 * 24 * 3600));
    const UnitCategory currency = makeCurrencyCategory();
    QCOMPARE(usdFor10Eur(currency), 12.5);
    TestServer server(m_certificate);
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

QTEST_GUILESS_MAIN(TestDownloadBounds)
#include "tst_downloadbounds.moc"
