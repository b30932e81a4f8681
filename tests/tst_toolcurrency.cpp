#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The orvane tool converts currencies at the rates of the cached table, each
// run a process whose first conversion reads it.
class TestToolCurrency : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void currencies_data();
    void currencies();
};

void TestToolCurrency::currencies_data()
{
    QTest::addColumn<QByteArray>("cache"); // null: no cache file
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output"); // on success
    QTest::addColumn<QString>("unrated");   // on failure, the currency named in the error

    const QByteArray table = "<?xml version='1.0'?><Envelope><Cube><Cube time='2026-12-18'>"
                             "<Cube currency='USD' rate='1.25'/></Cube></Cube></Envelope>";
    const QStringList eurToUsd = {QStringLiteral("10"), QStringLiteral("EUR"), QStringLiteral("USD")};

    QTest::newRow("fixed factor, no cache")
        << QByteArray() << QStringList{QStringLiteral("10"), QStringLiteral("EUR"), QStringLiteral("DEM")} << 0
        << QByteArray("19.5583 marks\n") << QString();
    QTest::newRow("no cache") << QByteArray() << eurToUsd << 2 << QByteArray() << QStringLiteral("USD");
    QTest::newRow("rate from the cache") << table << eurToUsd << 0 << QByteArray("12.5 United States dollars\n")
                                         << QString();
    QTest::newRow("currency the cache lacks")
        << table << QStringList{QStringLiteral("10"), QStringLiteral("JPY"), QStringLiteral("EUR")} << 2
        << QByteArray() << QStringLiteral("JPY");
}

void TestToolCurrency::currencies()
{
    QFETCH(QByteArray, cache);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    QFETCH(QString, unrated);

    QTemporaryDir dataHome;
    QVERIFY(dataHome.isValid());
    if (!cache.isNull()) {
        const QString directory = dataHome.path() + QStringLiteral("/orvane/liborvane");
        QVERIFY(QDir().mkpath(directory));
        QFile file(directory + QStringLiteral("/currency.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(cache);
    }

    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(ORVANE_TOOL), arguments);
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), exitCode);

    const QByteArray out = tool.readAllStandardOutput();
    const QString error = QString::fromUtf8(tool.readAllStandardError());
    if (exitCode == 0) {
        QCOMPARE(out, output);
        QVERIFY(error.isEmpty());
    } else {
        QVERIFY(out.isEmpty());
        QCOMPARE(error.count(QLatin1Char('\n')), 1);
        QVERIFY(error.endsWith(QLatin1Char('\n')));
        QVERIFY2(error.contains(unrated) && !error.contains(QStringLiteral("nan")), qPrintable(error));
    }
}

QTEST_GUILESS_MAIN(TestToolCurrency)
#include "tst_toolcurrency.moc"
