// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// The QML module as an application finds it: from the import path an
// installed (and moved) tree gives, QML_IMPORT_PATH, with the library of that
// tree (ORVANE_INSTALLED_LIBDIR) and not another copy; and a QML file of it that sees another process
// replace the rate cache. Run by package.sh.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// The files this process has mapped.
QString loadedFiles()
{
    // Linux lists one line per mapping here, so a library usually appears several times. If the
    // file can't be opened, the empty result makes the checks for loaded files fail.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(maps.readAll()) : QString();
}

} // namespace

// Both tests run in one process, so the module and its library, once loaded, stay loaded for the
// second.
class TestInstalledQml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void moduleFromTheImportPath();
    void ratesReplacedByAnotherProcess();

private:
    // Lives as long as the test object, because the rate cache is written and watched below it.
    QTemporaryDir m_dataHome;
};

void TestInstalledQml::initTestCase()
{
    QVERIFY(m_dataHome.isValid());
    // Before the module's first use, which starts watching the cache there.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    // Rates can then come only from the files that replaceCache() puts in place.
    qputenv("ORVANE_NO_DOWNLOAD", "1");
}

void TestInstalledQml::moduleFromTheImportPath()
{
    const QString importPath = qEnvironmentVariable("QML_IMPORT_PATH");
    QVERIFY2(!importPath.isEmpty(), "QML_IMPORT_PATH names the installed qml directory");
    // An unset variable would give an empty path, which QDir takes as the current directory.
    QVERIFY2(qEnvironmentVariableIsSet("ORVANE_INSTALLED_LIBDIR"), "ORVANE_INSTALLED_LIBDIR names its library's");

    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The engine reads QML_IMPORT_PATH by itself, so the import of Orvane is resolved as in any
    // application.
    component.setData("import QtQml\n"
                      "import Orvane\n"
                      "QtObject {\n"
                      "    readonly property var quantity: Orvane.convert(5, 'km', 'mi')\n"
                      "    readonly property string text: quantity.text\n"
                      "    readonly property bool valid: quantity.valid\n"
                      "    readonly property int units: model.rowCount()\n"
                      "    property UnitModel model: UnitModel { categoryId: Orvane.TimeCategory }\n"
                      "}\n",
                      QUrl());
    // create() returns null if an import or a binding fails to compile, and the component then
    // holds the reason. Declared after the engine, the object is destroyed before it.
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QVERIFY(object->property("valid").toBool());
    // 5 / 1.609344 is 3.106856, shown with six significant digits.
    QCOMPARE(object->property("text").toString(), QStringLiteral("3.10686 miles"));
    QVERIFY(object->property("units").toInt() > 20);

    const QDir qmlDir(importPath);
    const QString files = loadedFiles();
    // The process map lists resolved paths, so links in the given directories must be resolved
    // before comparing.
    const QString plugin =
        QDir(qmlDir.filePath(QStringLiteral("Orvane"))).canonicalPath() + QStringLiteral("/liborvaneqml.so");
    const QString library = QDir(qEnvironmentVariable("ORVANE_INSTALLED_LIBDIR")).canonicalPath()
        + QStringLiteral("/liborvane.so.6");
    QVERIFY2(files.contains(plugin), qPrintable(plugin + QStringLiteral(" not loaded")));
    QVERIFY2(files.contains(library), qPrintable(library + QStringLiteral(" not loaded")));
    // The first count takes in a copy from any directory, the second only the expected one. With
    // five mappings each, a second copy would give 10 against 5.
    QCOMPARE(files.count(QStringLiteral("/liborvane.so.6")), files.count(library));
}

namespace
{

// Another process, the shell, puts the sample document of day with the
// dollar at rate in place of the cache, as a new file renamed over it.
bool replaceCache(const QString &day, const QString &rate)
{
    const QString directory =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/liborvane");
    // The new file is written beside the cache, so that mv is a plain rename and a reader never
    // sees half a document. The && chain leaves the old cache alone if sed fails.
    const QString script =
        QStringLiteral("mkdir -p \"$1\" && sed -e \"s/2026-12-18/$2/\" -e \"s/'1.1718'/'$3'/\" \"$4\" "
                       ">\"$1/currency.xml.new\" && mv \"$1/currency.xml.new\" \"$1/currency.xml\"");
    // The argument after the script becomes $0, so directory, day, rate and sample are $1 to $4.
    // The call blocks until the shell exits, and the event loop sees the change only afterwards.
    return QProcess::execute(QStringLiteral("sh"),
                             {QStringLiteral("-c"), script, QStringLiteral("sh"), directory, day, rate,
                              QStringLiteral(TEST_DATA_DIR "/eurofxref-daily-sample.xml")})
        == 0;
}

} // namespace

void TestInstalledQml::ratesReplacedByAnotherProcess()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The handler counts the signals, so the test can tell one notification from two and wait for
    // each in turn.
    component.setData("import QtQml\n"
                      "import Orvane\n"
                      "QtObject {\n"
                      "    property Conversion euros: Conversion { amount: 10; from: 'EUR'; to: 'USD' }\n"
                      "    readonly property real usd: euros.number\n"
                      "    readonly property int day: Orvane.ratesDate.getDate()\n"
                      "    property int changes: 0\n"
                      "    property Connections rates: Connections {\n"
                      "        target: Orvane\n"
                      "        function onRatesChanged() { changes++ }\n"
                      "    }\n"
                      "}\n",
                      QUrl());
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));

    // Day and rate equal the sample's own, so the text is unchanged; what is new is that a cache
    // exists at all. Ten euros give 10 * 1.1718 = 11.718 dollars.
    QVERIFY(replaceCache(QStringLiteral("2026-12-18"), QStringLiteral("1.1718")));
    QTRY_COMPARE_WITH_TIMEOUT(object->property("changes").toInt(), 1, 5000);
    QCOMPARE(object->property("day").toInt(), 18);
    QVERIFY(qAbs(object->property("usd").toDouble() - 11.718) < 1e-9);

    // This time an existing cache is replaced. The name then belongs to a different file, so
    // watching must survive the rename for the second change to arrive: 10 * 1.25 = 12.5.
    QVERIFY(replaceCache(QStringLiteral("2026-12-21"), QStringLiteral("1.25")));
    QTRY_COMPARE_WITH_TIMEOUT(object->property("changes").toInt(), 2, 5000);
    QCOMPARE(object->property("day").toInt(), 21);
    QVERIFY(qAbs(object->property("usd").toDouble() - 12.5) < 1e-9);
}

// A QCoreApplication is enough, since the QML here uses only non-visual types and needs no
// display.
QTEST_GUILESS_MAIN(TestInstalledQml)

#include "tst_installedqml.moc"
