#include <orvane/converter.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Orvane;

// The network library and the download code are mapped into the process only
// when an update needs a request, never by conversions.
class TestDownloadModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void onlyAnUpdateMapsTheNetwork();

private:
    QTemporaryDir m_dataHome;
};

namespace
{

bool mapped(const char *file)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(file);
}

} // namespace

void TestDownloadModule::initTestCase()
{
    QVERIFY(m_dataHome.isValid());
    // No cache, so every update needs a request; the module refuses the
    // address (or finds no network) before any is made.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    qputenv("ORVANE_RATES_URL", "http://127.0.0.1:9/eurofxref-daily.xml");
}

void TestDownloadModule::onlyAnUpdateMapsTheNetwork()
{
    const Converter converter;
    QCOMPARE(Value(5, QStringLiteral("km")).convertTo(QStringLiteral("mi")).toString(0, 'g', 6),
             QStringLiteral("3.10686 miles"));
    QCOMPARE(Value(10, Eur).convertTo(Dem).number(), 10 * 1.95583);
    const UnitCategory currency = converter.category(CurrencyCategory);
    qputenv("ORVANE_NO_DOWNLOAD", "");
    QCOMPARE(currency.syncConversionTable(std::chrono::seconds(0)), nullptr);
    QVERIFY(!mapped("libQt6Network"));
    QVERIFY(!mapped("orvane6-download"));

    qunsetenv("ORVANE_NO_DOWNLOAD");
    QCOMPARE(currency.syncConversionTable(std::chrono::seconds(0)), nullptr);
    QVERIFY(mapped("orvane6-download"));
    QVERIFY(mapped("libQt6Network"));
}

QTEST_GUILESS_MAIN(TestDownloadModule)
#include "tst_downloadmodule.moc"
