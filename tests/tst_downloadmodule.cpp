// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "testfiles.h"
#include "toolrun.h"

using namespace Orvane;

// The network library and the download code are mapped into the process only
// when an update needs a request, never by conversions; and only the module
// built with the library, found beside it wherever the application goes.
class TestDownloadModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void onlyAnUpdateMapsTheNetwork();
    void refusedModules_data();
    void refusedModules();
    void relativeLibraryPath();
    void swappedModule();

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

enum ModuleFile { CutShort, ByteChanged, Planted, Empty, Pipe, Directory, Missing };

// A copy of the library in directory/lib, which finds its module beside it.
bool copyLibrary(const QString &directory)
{
    return QDir().mkpath(directory + QStringLiteral("/lib"))
        && QFile::copy(QStringLiteral(ORVANE_LIBRARY), directory + QStringLiteral("/lib/liborvane.so.6"));
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(content) == content.size();
}

// For the tool and the client: the library of directory/lib, no cache, and an
// address the module refuses before any request.
QProcessEnvironment environmentOf(const QString &directory, const QString &libraryPath)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), libraryPath);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), directory + QStringLiteral("/data"));
    environment.insert(QStringLiteral("ORVANE_RATES_URL"), QStringLiteral("http://127.0.0.1:9/eurofxref-daily.xml"));
    environment.remove(QStringLiteral("ORVANE_NO_DOWNLOAD"));
    return environment;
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

void TestDownloadModule::refusedModules_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<int>("size"); // of a module cut short

    // Loaded, these killed the process with SIGBUS or SIGSEGV, ran another
    // program's code, or waited on the pipe.
    for (const int size : {1000, 5000, 20000, 30000})
        QTest::addRow("cut to %d bytes", size) << int(CutShort) << size;
    QTest::newRow("one byte changed") << int(ByteChanged) << 0;
    QTest::newRow("another program, same entry point") << int(Planted) << 0;
    QTest::newRow("empty") << int(Empty) << 0;
    QTest::newRow("pipe") << int(Pipe) << 0;
    QTest::newRow("directory") << int(Directory) << 0;
    QTest::newRow("missing") << int(Missing) << 0;
}

// Anything but the module built with the library is never loaded: the update
// warns that the module is missing, naming the file, the tool's update fails
// with exit code 1, and conversions go on.
void TestDownloadModule::refusedModules()
{
    QFETCH(int, file);
    QFETCH(int, size);

    QTemporaryDir directory;
    QVERIFY(directory.isValid() && copyLibrary(directory.path()));
    const QString module = directory.filePath(QStringLiteral("lib/orvane6-download.so"));
    QByteArray built = readFile(QStringLiteral(DOWNLOAD_MODULE));
    QVERIFY(built.size() > 30000);
    switch (file) {
    case CutShort:
        QVERIFY(writeFile(module, built.left(size)));
        break;
    case ByteChanged:
        built[built.size() / 2] = char(built.at(built.size() / 2) ^ 1);
        QVERIFY(writeFile(module, built));
        break;
    case Planted:
        QVERIFY(QFile::copy(QStringLiteral(PLANTED_MODULE), module));
        break;
    case Empty:
        QVERIFY(writeFile(module, QByteArray()));
        break;
    case Pipe:
        QCOMPARE(mkfifo(QFile::encodeName(module).constData(), 0644), 0);
        break;
    case Directory:
        QVERIFY(QDir().mkpath(module));
        break;
    case Missing:
        break;
    }
    const QProcessEnvironment environment = environmentOf(directory.path(), directory.filePath(QStringLiteral("lib")));
    const QString warning = QStringLiteral("currency conversion table update needs the download module: %1 is missing, "
                                           "damaged or of another build")
                                .arg(module);

    const ToolRun update = runTool({QStringLiteral("--update-rates")}, environment);
    QVERIFY(update.exitedNormally);
    QCOMPARE(update.exitCode, 1);
    QCOMPARE(update.err, QStringLiteral("orvane: no download: %1\n").arg(warning));

    QProcess client;
    client.setProcessEnvironment(environment);
    client.start(QStringLiteral(MODULE_CLIENT));
    QVERIFY(client.waitForFinished());
    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    QCOMPARE(client.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(client.readAllStandardOutput()), QStringLiteral("no job\n3.10686 miles 19.5583\n"));
    const QString errors = QString::fromUtf8(client.readAllStandardError());
    QVERIFY2(errors.contains(warning) && !errors.contains(QStringLiteral("planted")), qPrintable(errors));
}

// With the library found through a relative path, a first update after the
// application changed its working directory loads the module beside the
// library, never one that the new directory offers; the loader maps the copy
// that was checked, and the library's debug log names the file it was read from.
void TestDownloadModule::relativeLibraryPath()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid() && copyLibrary(directory.path()));
    const QString module = directory.filePath(QStringLiteral("lib/orvane6-download.so"));
    QVERIFY(QFile::copy(QStringLiteral(DOWNLOAD_MODULE), module));
    const QString elsewhere = directory.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere + QStringLiteral("/lib")));
    QVERIFY(QFile::copy(QStringLiteral(PLANTED_MODULE), elsewhere + QStringLiteral("/lib/orvane6-download.so")));

    QProcess client;
    QProcessEnvironment environment = environmentOf(directory.path(), QStringLiteral("lib"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tessel.orvane.debug=true"));
    client.setProcessEnvironment(environment);
    client.setWorkingDirectory(directory.path());
    client.start(QStringLiteral(MODULE_CLIENT), {elsewhere});
    QVERIFY(client.waitForFinished());
    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    QCOMPARE(client.exitCode(), 0);
    const QString errors = QString::fromUtf8(client.readAllStandardError());
    QVERIFY2(!errors.contains(QStringLiteral("planted")), qPrintable(errors));
    QVERIFY2(errors.contains(QStringLiteral("update loaded the download module %1\n").arg(module)), qPrintable(errors));
    QCOMPARE(QString::fromUtf8(client.readAllStandardOutput()),
             QStringLiteral("no job\n3.10686 miles 19.5583\n/memfd:orvane6-download.so (deleted)\n"));
}

// Updates run while the genuine module, another program's, one cut short
// and a pipe take turns at the module's path. Loaded after its check, a file
// swapped in meanwhile ran foreign code, killed the process with SIGBUS or
// made the loader wait on the pipe for good; a foreign entry point that
// returned no reply passed for a fresh cache. Every run ends, fails the
// update, and runs no foreign code.
void TestDownloadModule::swappedModule()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid() && copyLibrary(directory.path()));
    const QString module = directory.filePath(QStringLiteral("lib/orvane6-download.so"));
    const QString genuine = directory.filePath(QStringLiteral("genuine.so"));
    const QString planted = directory.filePath(QStringLiteral("planted.so"));
    const QString cut = directory.filePath(QStringLiteral("cut.so"));
    QVERIFY(QFile::copy(QStringLiteral(DOWNLOAD_MODULE), genuine));
    QVERIFY(QFile::copy(QStringLiteral(PLANTED_MODULE), planted));
    QVERIFY(writeFile(cut, readFile(QStringLiteral(DOWNLOAD_MODULE)).left(20000)));
    QVERIFY(QFile::copy(genuine, module));

    // Each file put in place by a rename, as a package upgrade does.
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        const QByteArray target = QFile::encodeName(module);
        const QByteArray next = QFile::encodeName(directory.filePath(QStringLiteral("lib/next")));
        const QByteArray sources[] = {QFile::encodeName(genuine), QFile::encodeName(planted), QFile::encodeName(cut)};
        for (unsigned turn = 0; !stop.load(); ++turn) {
            ::unlink(next.constData());
            const bool made = turn % 4 == 3 ? ::mkfifo(next.constData(), 0644) == 0
                                            : ::link(sources[turn % 4].constData(), next.constData()) == 0;
            if (made)
                ::rename(next.constData(), target.constData());
            ::usleep(50);
        }
    });
    const auto stopSwapper = qScopeGuard([&] {
        stop.store(true);
        swapper.join();
    });

    const QProcessEnvironment environment = environmentOf(directory.path(), directory.filePath(QStringLiteral("lib")));
    const QString refused = QStringLiteral("orvane: no download: currency conversion table update needs the download "
                                           "module: %1 is missing, damaged or of another build\n")
                                .arg(module);
    int loadedRuns = 0;
    int refusedRuns = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 4000) {
        QProcess updates[4];
        for (QProcess &update : updates) {
            update.setProcessEnvironment(environment);
            update.start(QStringLiteral(ORVANE_TOOL), {QStringLiteral("--update-rates")});
        }
        for (QProcess &update : updates) {
            if (!update.waitForFinished(20000)) {
                update.kill();
                update.waitForFinished();
                QFAIL("an update hung");
            }
            const QString errors = QString::fromUtf8(update.readAllStandardError());
            QVERIFY2(update.exitStatus() == QProcess::NormalExit, qPrintable(errors));
            QVERIFY2(update.exitCode() == 1, qPrintable(errors));
            QVERIFY2(!errors.contains(QStringLiteral("planted")), qPrintable(errors));
            QVERIFY2(errors.startsWith(QStringLiteral("orvane: no download: ")) && errors.count(u'\n') == 1,
                     qPrintable(errors));
            ++(errors == refused ? refusedRuns : loadedRuns);
        }
    }
    // Both the genuine module and the others stood there for some runs.
    QVERIFY2(loadedRuns > 0 && refusedRuns > 0, qPrintable(QStringLiteral("%1 loaded, %2 refused").arg(loadedRuns).arg(refusedRuns)));
}

QTEST_GUILESS_MAIN(TestDownloadModule)
#include "tst_downloadmodule.moc"
