// The QML singleton's rate update: updatingRates while the download runs,
// ratesChanged and the new date when it replaced the rates, nothing when it
// failed. Against a loopback server, as tst_download.

#include "currency/download.h"
#include "currency/ratecache.h"
#include "qml/qmlconverter.h"

#include <orvane/currency.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QSignalSpy>
#include <QTest>

#include "testserver.h"

using namespace Orvane;

namespace
{

constexpr int timeout = 15000;

QByteArray sampleFeed()
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/eurofxref-daily-sample.xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The day of ratesDate as a QML Date gives it, in the local time zone.
QDate dayInQml(QmlConverter *converter)
{
    QJSEngine engine;
    QJSEngine::setObjectOwnership(converter, QJSEngine::CppOwnership);
    engine.globalObject().setProperty(QStringLiteral("converter"), engine.newQObject(converter));
    const QJSValue date = engine.evaluate(QStringLiteral("converter.ratesDate"));
    if (!date.isDate())
        return QDate();
    const QJSValue day = engine.evaluate(
        QStringLiteral("[converter.ratesDate.getFullYear(), converter.ratesDate.getMonth() + 1,"
                       " converter.ratesDate.getDate()]"));
    return QDate(day.property(0).toInt(), day.property(1).toInt(), day.property(2).toInt());
}

// The machine may have only loopback; a download needs more.
QList<QNetworkInterface::InterfaceFlags> ethernetUp()
{
    return {QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanBroadcast};
}

} // namespace

class TestQmlRates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void downloadReplacesTheRates();
    void failedDownloadChangesNothing();

private:
    TestCertificate m_certificate;
};

void TestQmlRates::initTestCase()
{
    QVERIFY(lastingTemporaryDir().isValid());
    const QString root = lastingTemporaryDir().path();
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
    qunsetenv("ORVANE_NO_DOWNLOAD");
    m_certificate = TestCertificate::make(root, QStringLiteral("trusted"));
    QVERIFY2(!m_certificate.isNull(), "openssl could not make the test certificate");
    trustInThisProcess(m_certificate.certificate);
    setInterfaceFlagsSource(ethernetUp);
}

void TestQmlRates::cleanupTestCase()
{
    setInterfaceFlagsSource(nullptr);
}

void TestQmlRates::downloadReplacesTheRates()
{
    TestServer server(m_certificate);
    QVERIFY(server.listen());
    server.setResponse(httpResponse(200, "OK", sampleFeed(), "Content-Type: text/xml\r\n"));
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());

    QmlConverter converter;
    QVERIFY(!converter.ratesUpdated().isValid()); // no cache yet
    QVERIFY(!converter.ratesDate().isValid());
    QVERIFY(!converter.convert(1, QStringLiteral("EUR"), QStringLiteral("USD")).isValid());
    QSignalSpy updating(&converter, &QmlConverter::updatingRatesChanged);
    QSignalSpy changed(&converter, &QmlConverter::ratesChanged);

    QVERIFY(converter.updateRates());
    QVERIFY(converter.isUpdatingRates());
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, timeout);
    QVERIFY(!converter.isUpdatingRates());
    QCOMPARE(updating.size(), 2);
    QVERIFY(converter.ratesUpdated().isValid());
    QCOMPARE(converter.ratesUpdated(), Currency::lastConversionTableUpdate());
    QCOMPARE(converter.ratesDate().date(), QDate(2026, 12, 18)); // the sample table's day
    // West of UTC, as the test runs, a day taken as UTC midnight is the day before.
    QCOMPARE(dayInQml(&converter), QDate(2026, 12, 18));
    QCOMPARE(converter.convert(1, QStringLiteral("EUR"), QStringLiteral("USD")).number(), 1.1718);
}

void TestQmlRates::failedDownloadChangesNothing()
{
    // A cache an hour old, so that a download is due.
    QFile cache(cacheFilePath());
    QVERIFY(cache.open(QIODevice::ReadWrite));
    QVERIFY(cache.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    cache.close();
    TestServer server(m_certificate);
    QVERIFY(server.listen());
    server.setResponse(httpResponse(503, "Service Unavailable", "busy"));
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());

    QmlConverter converter;
    const QDateTime before = converter.ratesUpdated();
    QVERIFY(before.isValid());
    QSignalSpy updating(&converter, &QmlConverter::updatingRatesChanged);
    QSignalSpy changed(&converter, &QmlConverter::ratesChanged);
    QVERIFY(converter.updateRates());
    QVERIFY(converter.updateRates()); // the same download; one end
    QTRY_COMPARE_WITH_TIMEOUT(updating.size(), 2, timeout);
    QVERIFY(!converter.isUpdatingRates());
    QCOMPARE(changed.size(), 0);
    QCOMPARE(converter.ratesUpdated(), before);
    QCOMPARE(converter.ratesDate().date(), QDate(2026, 12, 18));
    QCOMPARE(server.requests(), 1);
}

QTEST_GUILESS_MAIN(TestQmlRates)

#include "tst_qmlrates.moc"
