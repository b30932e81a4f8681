// The QML module as an application finds it: from the import path an
// installed (and moved) tree gives, QML_IMPORT_PATH, with the library beside
// it and not another copy. Run by package.sh.

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QTest>

namespace
{

// The files this process has mapped.
QString loadedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(maps.readAll()) : QString();
}

} // namespace

class TestInstalledQml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void moduleFromTheImportPath();
};

void TestInstalledQml::moduleFromTheImportPath()
{
    const QString importPath = qEnvironmentVariable("QML_IMPORT_PATH");
    QVERIFY2(!importPath.isEmpty(), "QML_IMPORT_PATH names the installed qml directory");

    QQmlEngine engine;
    QQmlComponent component(&engine);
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
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QVERIFY(object->property("valid").toBool());
    QCOMPARE(object->property("text").toString(), QStringLiteral("3.10686 miles"));
    QVERIFY(object->property("units").toInt() > 20);

    const QDir qmlDir(importPath);
    const QString files = loadedFiles();
    const QString plugin =
        QDir(qmlDir.filePath(QStringLiteral("Orvane"))).canonicalPath() + QStringLiteral("/liborvaneqml.so");
    const QString library =
        QDir(qmlDir.filePath(QStringLiteral(".."))).canonicalPath() + QStringLiteral("/liborvane.so.6");
    QVERIFY2(files.contains(plugin), qPrintable(plugin + QStringLiteral(" not loaded")));
    QVERIFY2(files.contains(library), qPrintable(library + QStringLiteral(" not loaded")));
    QCOMPARE(files.count(QStringLiteral("/liborvane.so.6")), files.count(library));
}

QTEST_GUILESS_MAIN(TestInstalledQml)

#include "tst_installedqml.moc"
