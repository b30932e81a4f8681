// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// The QML singleton's rate update: updatingRates while the download runs,
// ratesChanged and the new date when it replaced the rates, nothing but the
// reason when it failed, and the same for an update started from C++.
// Against a loopback server, as tst_download.

#include "qml/qmlconverter.h"

#include <orvane/currency.h>
#include <orvane/currencyrates.h>

#include <QJSEngine>
#include <QSignalSpy>
#include <QTest>

#include "downloadfixture.h"
#include "testfiles.h"

using namespace Orvane;

namespace
{

constexpr int timeout = 15000;

// The day of ratesDate as a QML Date gives it, in the local time zone.
QDate dayInQml(QmlConverter *converter)
{
    QJSEngine engine;
    QJSEngine::setObjectOwnership(converter, QJSEngine::CppOwnership);
    engine.globalObject().setProperty(QStringLiteral("converter"), engine.newQObject(converter));
    const QJSValue date = engine.evaluate(QStringLiteral("converter.ratesDate"));
    if (!date.isDate())
        return QDate();
    const QJSValue day =
        engine.evaluate(QStringLiteral("[converter.ratesDate.getFullYear(), converter.ratesDate.getMonth() + 1,"
                                       " converter.ratesDate.getDate()]"));
    return QDate(day.property(0).toInt(), day.property(1).toInt(), day.property(2).toInt());
}

} // namespace

class TestQmlRates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void downloadReplacesTheRates();
    void failedDownloadChangesNothing();
    void updateFromCpp();

private:
    DownloadFixture m_fixture;
};

void TestQmlRates::initTestCase()
{
    QVERIFY2(m_fixture.make(QStringLiteral("trusted")), "no temporary directory or no certificate");
}

void TestQmlRates::init()
{
    QVERIFY(m_fixture.reset());
}

void TestQmlRates::cleanup()
{
    QTRY_COMPARE_WITH_TIMEOUT(pendingReplies(), 0, timeout);
}

void TestQmlRates::cleanupTestCase()
{
    setInterfaceFlagsSource(nullptr);
}

void TestQmlRates::downloadReplacesTheRates()
{
    TestServer server(m_fixture.certificate);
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
    QVERIFY(writeCache(sampleFeed(), 3600)); // an hour old: a download is due
    TestServer server(m_fixture.certificate);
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
    QVERIFY2(converter.ratesErrorString().contains(QLatin1String("Service Unavailable")),
             qPrintable(converter.ratesErrorString()));
    QCOMPARE(server.requests(), 1);
}

void TestQmlRates::updateFromCpp()
{
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    QByteArray document = sampleFeed();
    server.setResponse(httpResponse(200, "OK", document.replace("2026-12-18", "2026-12-21")));
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());

    QmlConverter converter;
    QSignalSpy updating(&converter, &QmlConverter::updatingRatesChanged);
    QSignalSpy changed(&converter, &QmlConverter::ratesChanged);
    QVERIFY(CurrencyRates::instance()->update(std::chrono::seconds(-1)));
    QVERIFY(converter.isUpdatingRates());
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, timeout);
    QCOMPARE(updating.size(), 2);
    QCOMPARE(converter.ratesDate().date(), QDate(2026, 12, 21));
    QCOMPARE(converter.ratesErrorString(), QString());
}

QTEST_GUILESS_MAIN(TestQmlRates)

#include "tst_qmlrates.moc"
