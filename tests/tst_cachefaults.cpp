// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/unitcategory.h>
#include <orvane/updatejob.h>
#include <orvane/value.h>

#include "catalogue/catalogue.h"
#include "currency/currencycategory.h"
#include "currency/ratecache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "downloadfixture.h"
#include "exactcompare.h"
#include "messagelog.h"
#include "ratedocument.h"
#include "testfiles.h"
#include "unprivilegedfileaccess.h"

using namespace Orvane;
using namespace std::chrono_literals;

namespace
{

constexpr int timeout = 15000;
const double noRate = qQNaN();

// Written in place, as a file that some other program left there.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(content) == content.size();
}

QString cacheDirectory()
{
    return QFileInfo(cacheFilePath()).absolutePath();
}

// Every file and directory below path, with the content of each file: equal
// only when nothing was added, removed or changed.
QStringList tree(const QString &path)
{
    QStringList entries;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = info.filePath().mid(path.size());
        if (info.isDir()) {
            entries.append(name + QLatin1Char('/'));
            continue;
        }
        const QByteArray digest = QCryptographicHash::hash(readFile(info.filePath()), QCryptographicHash::Sha1);
        entries.append(name + QLatin1Char(' ') + QString::fromLatin1(digest.toHex()));
    }
    entries.sort();
    return entries;
}

// Answers with first, then with second, and so on by turns.
void alternate(TestServer &server, const QByteArray &first, const QByteArray &second)
{
    const QByteArray responses[] = {httpResponse(200, "OK", first), httpResponse(200, "OK", second)};
    server.setResponse(responses[0]);
    QObject::connect(&server, &TestServer::requestReceived, &server,
                     [&server, responses] { server.setResponse(responses[server.requests() % 2]); });
}

enum WriteFault { DataDirectoryIsFile, CacheIsDirectory, ReadOnlyFileSystem, FullFileSystem };

enum Special { Pipe, LinkToPipe, LinkToFile, DanglingLink };

// Should the code under test wait on the pipe at path after all, opens it for
// writing and closes it again once the time is up, which ends the wait with
// an empty read; so that the test fails instead of hanging.
class PipeUnblocker
{
public:
    explicit PipeUnblocker(const QString &path)
        : m_thread([this, name = QFile::encodeName(path)] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_done.wait_for(lock, std::chrono::seconds(5), [this] { return m_finished; }))
                return;
            m_unblocked = true;
            while (!m_done.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_finished; })) {
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        })
    {
    }
    ~PipeUnblocker() { finish(); }
    PipeUnblocker(const PipeUnblocker &) = delete;
    PipeUnblocker &operator=(const PipeUnblocker &) = delete;

    // True when the code had to be released.
    bool finish()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        if (m_thread.joinable())
            m_thread.join();
        return m_unblocked;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_unblocked = false;
    std::thread m_thread;
};

} // namespace

class TestCacheFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void writeFaults_data();
    void writeFaults();
    void readFaults_data();
    void readFaults();
    void specialFiles_data();
    void specialFiles();
    void killedWhileReplacing();
    void readersWhileReplacing();

private:
    bool mountSmallFileSystem(const QString &path);
    void startReplacing(QProcess &writer, const QString &url);

    DownloadFixture m_fixture;
    bool m_ownMounts = false;
    QString m_mountPoint;
};

void TestCacheFaults::initTestCase()
{
    QVERIFY2(m_fixture.make(QStringLiteral("server")), "no temporary directory or no certificate");
    QVERIFY(cacheFilePath().startsWith(m_fixture.dataHome + QLatin1Char('/')));
    // Mounts go to a namespace of this process alone, so that they end with
    // it even when it crashes.
    m_ownMounts = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

void TestCacheFaults::init()
{
    QVERIFY(m_fixture.reset());
}

void TestCacheFaults::cleanup()
{
    if (!m_mountPoint.isEmpty()) {
        QVERIFY(umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH) == 0);
        m_mountPoint.clear();
    }
    QTRY_COMPARE_WITH_TIMEOUT(pendingReplies(), 0, timeout);
}

void TestCacheFaults::cleanupTestCase()
{
    setInterfaceFlagsSource(nullptr);
}

// Of 64 KiB.
bool TestCacheFaults::mountSmallFileSystem(const QString &path)
{
    if (!QDir().mkpath(path)
        || mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        return false;
    m_mountPoint = path;
    return true;
}

void TestCacheFaults::startReplacing(QProcess &writer, const QString &url)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANE_RATES_URL"), url);
    writer.setProcessEnvironment(environment);
    writer.start(QStringLiteral(CACHE_CLIENT),
                 {QCoreApplication::applicationName(), QStringLiteral("replace"), m_fixture.root,
                  QStringLiteral("server")});
}

void TestCacheFaults::writeFaults_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("reason"); // in the file error

    QTest::newRow("data directory is a file") << int(DataDirectoryIsFile) << QStringLiteral("Not a directory");
    QTest::newRow("cache file is a directory") << int(CacheIsDirectory) << QStringLiteral("Is a directory");
    QTest::newRow("read-only file system") << int(ReadOnlyFileSystem) << QStringLiteral("Read-only file system");
    QTest::newRow("full file system") << int(FullFileSystem) << QStringLiteral("No space left on device");
}

// A download that cannot replace the cache logs the file error and
// leaves everything under the data location as it was, with no temporary
// file, and the rates in use as they were.
void TestCacheFaults::writeFaults()
{
    QFETCH(int, fault);
    QFETCH(QString, reason);

    const QByteArray previous = rateDocument("1.25");
    double rateBefore = 12.5;
    switch (fault) {
    case DataDirectoryIsFile:
        QVERIFY(writeFile(cacheDirectory(), previous));
        rateBefore = noRate;
        break;
    case CacheIsDirectory:
        QVERIFY(QDir().mkpath(cacheFilePath()));
        QVERIFY(writeFile(cacheFilePath() + QStringLiteral("/currency.xml"), previous));
        rateBefore = noRate;
        break;
    case ReadOnlyFileSystem:
    case FullFileSystem:
        if (!m_ownMounts)
            QSKIP("mounting a small file system at the data location needs root (CAP_SYS_ADMIN) and a mount "
                  "namespace of its own");
        QVERIFY(mountSmallFileSystem(cacheDirectory()));
        QVERIFY(writeFile(cacheFilePath(), previous));
        if (fault == ReadOnlyFileSystem)
            QVERIFY(mount(nullptr, QFile::encodeName(m_mountPoint).constData(), nullptr,
                          MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr)
                    == 0);
        break;
    }
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QStringList before = tree(appData);
    const UnitCategory currency = makeCurrencyCategory();
    QCOMPARE_EXACT(usdFor10Eur(currency), rateBefore);

    // Larger than the small file system.
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(httpResponse(200, "OK", rateDocument("2", 256 * 1024)));
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());
    MessageLog log;
    // A negative age: even the cache written this second is too old.
    QPointer<UpdateJob> job = currency.syncConversionTable(-1s);
    QVERIFY(job);
    QSignalSpy finished(job.data(), &UpdateJob::finished);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, timeout);

    const QStringList messages = withoutDebug(log.messages());
    QVERIFY2(messages.size() == 1, qPrintable(messages.join(QLatin1Char('\n'))));
    QVERIFY2(messages.first().startsWith(QLatin1String("critical: ")) && messages.first().contains(reason),
             qPrintable(messages.first()));
    QCOMPARE(tree(appData), before);
    QCOMPARE_EXACT(usdFor10Eur(currency), rateBefore);
    QCOMPARE_EXACT(usdFor10Eur(makeCurrencyCategory()), rateBefore);
}

void TestCacheFaults::readFaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<double>("rate");     // 10 EUR in USD at the first conversion
    QTest::addColumn<QString>("message"); // logged once, %1 the cache
    QTest::addColumn<bool>("readAgain");  // by a conversion once the file changed

    const QString noDocument = QStringLiteral("critical: the currency cache %1 is no rate document and is not read");
    const QByteArray large = rateDocument("1.25", 24 * 1024 * 1024);
    QTest::newRow("unreadable") << rateDocument("1.25") << true << noRate << QString() << true;
    QTest::newRow("empty") << QByteArray() << false << noRate << noDocument << true;
    QTest::newRow("not XML") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18) << false << noRate << noDocument
                             << true;
    QTest::newRow("well-formed, no rates")
        << QByteArray("<html><body>Sign in</body></html>") << false << noRate << QString() << false;
    // Cut inside an element: the rate before the cut applies no more than the rest.
    QTest::newRow("cut inside an element")
        << QByteArray("<?xml version='1.0'?><Envelope><Cube><Cube time='2026-12-18'><Cube currency='USD' "
                      "rate='1.25'/><Cube currency='GBP' rate=")
        << false << noRate << noDocument << true;
    // Valid but for its size, which no download reaches: read whole, it
    // cost memory and time at every conversion.
    QTest::newRow("larger than any rate document") << large << false << noRate << noDocument << true;
    QTest::newRow("just within the limit")
        << rateDocument("1.25", maxRateDocumentSize - 64) << false << 12.5 << QString() << false;
    QTest::newRow("large, cut short") << large.left(large.size() - 100) << false << noRate << noDocument << true;
}

// Whatever the cache holds, the first conversion finishes with all the rates
// the file gives, or none; a failed file is read again once it changed, and
// said to have failed once.
void TestCacheFaults::readFaults()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, unreadable);
    QFETCH(double, rate);
    QFETCH(QString, message);
    QFETCH(bool, readAgain);

    QVERIFY(writeFile(cacheFilePath(), content));
    if (unreadable)
        QVERIFY(QFile::setPermissions(cacheFilePath(), QFile::WriteOwner));
    const UnitCategory currency = makeCurrencyCategory();
    MessageLog log;
    {
        std::unique_ptr<UnprivilegedFileAccess> unprivileged;
        if (unreadable) {
            unprivileged = std::make_unique<UnprivilegedFileAccess>();
            if (QFile(cacheFilePath()).open(QIODevice::ReadOnly))
                QSKIP("this process reads files without read permission");
        }
        QCOMPARE_EXACT(usdFor10Eur(currency), rate);
        QCOMPARE_EXACT(usdFor10Eur(currency), rate);
    }
    const QStringList expected = message.isEmpty() ? QStringList() : QStringList{message.arg(cacheFilePath())};
    QCOMPARE(withoutDebug(log.messages()), expected);
    // Why, for the application to say.
    auto *record = static_cast<CurrencyCategoryPrivate *>(UnitCategoryPrivate::get(currency));
    QCOMPARE(record->tableError(),
             unreadable ? QStringLiteral("cannot read the rate cache %1: Permission denied").arg(cacheFilePath())
                        : QString());

    QVERIFY(QFile::setPermissions(cacheFilePath(), QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(writeFile(cacheFilePath(), rateDocument("2")));
    QCOMPARE_EXACT(usdFor10Eur(currency), readAgain ? 20.0 : rate);
}

void TestCacheFaults::specialFiles_data()
{
    QTest::addColumn<int>("special");
    QTest::addColumn<double>("rate"); // 10 EUR in USD at the first conversion
    QTest::addColumn<bool>("refused"); // logged as no regular file

    QTest::newRow("pipe") << int(Pipe) << noRate << true;
    QTest::newRow("link to a pipe") << int(LinkToPipe) << noRate << true;
    QTest::newRow("link to a file") << int(LinkToFile) << 12.5 << false;
    QTest::newRow("dangling link") << int(DanglingLink) << noRate << false;
}

// Only a regular file is read as the cache, also through a link, and nothing
// waits on a pipe; a download replaces whatever stands at the path by a
// regular file and never writes through a link.
void TestCacheFaults::specialFiles()
{
    QFETCH(int, special);
    QFETCH(double, rate);
    QFETCH(bool, refused);

    QVERIFY(QDir().mkpath(cacheDirectory()));
    const QString elsewhere = m_fixture.root + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    const QString target = elsewhere + QStringLiteral("/target");
    QFile::remove(target);
    const QByteArray previous = rateDocument("1.25");
    switch (special) {
    case Pipe:
        QCOMPARE(mkfifo(QFile::encodeName(cacheFilePath()).constData(), 0644), 0);
        break;
    case LinkToPipe:
        QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0644), 0);
        QVERIFY(QFile::link(target, cacheFilePath()));
        break;
    case LinkToFile:
        QVERIFY(writeFile(target, previous));
        QVERIFY(QFile::link(target, cacheFilePath()));
        break;
    case DanglingLink:
        QVERIFY(QFile::link(target, cacheFilePath()));
        break;
    }
    const QString pipe = special == Pipe ? cacheFilePath() : target;
    const QStringList refusal = refused ? QStringList{QStringLiteral(
                                              "critical: the currency cache %1 is not a regular file and is not read")
                                                          .arg(cacheFilePath())}
                                        : QStringList();

    const UnitCategory currency = makeCurrencyCategory();
    {
        MessageLog log;
        PipeUnblocker unblocker(pipe);
        const double converted = usdFor10Eur(currency);
        QVERIFY2(!unblocker.finish(), "the conversion waited on the pipe");
        QCOMPARE_EXACT(converted, rate);
        QCOMPARE(withoutDebug(log.messages()), refusal);
    }

    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    const QByteArray downloaded = rateDocument("2");
    server.setResponse(httpResponse(200, "OK", downloaded));
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());
    QPointer<UpdateJob> job;
    {
        MessageLog log;
        PipeUnblocker unblocker(pipe);
        // A negative age: even the file written this second is too old.
        job = currency.syncConversionTable(-1s);
        QVERIFY2(!unblocker.finish(), "the decision to download waited on the pipe");
        QVERIFY(job);
        QSignalSpy finished(job.data(), &UpdateJob::finished);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, timeout);
        QCOMPARE(withoutDebug(log.messages()),
                 QStringList{QStringLiteral("info: currency conversion table data obtained via network")});
    }

    const QFileInfo cache(cacheFilePath());
    QVERIFY(!cache.isSymLink());
    QVERIFY(cache.isFile());
    QCOMPARE(readFile(cacheFilePath()), downloaded);
    QCOMPARE(usdFor10Eur(currency), 20.0);
    struct stat status;
    switch (special) {
    case LinkToPipe:
        QVERIFY(stat(QFile::encodeName(target).constData(), &status) == 0 && S_ISFIFO(status.st_mode));
        break;
    case LinkToFile:
        QCOMPARE(readFile(target), previous);
        break;
    case DanglingLink:
        QVERIFY(!QFileInfo::exists(target));
        break;
    }
    QFile::remove(target);
}

// A process killed at any point of a download leaves a cache that is one
// complete document or the other, with its rates; never a part of one.
void TestCacheFaults::killedWhileReplacing()
{
    const QByteArray old = rateDocument("1.25", 256 * 1024);
    const QByteArray downloaded = rateDocument("2", 256 * 1024);
    QVERIFY(writeFile(cacheFilePath(), old));
    for (int i = 0; i < 20; ++i) {
        // Of its own, so that no request of the writer killed before comes in.
        TestServer server(m_fixture.certificate);
        QVERIFY(server.listen());
        alternate(server, downloaded, old);
        QProcess writer;
        QSignalSpy requested(&server, &TestServer::requestReceived);
        startReplacing(writer, server.url());
        QVERIFY2(requested.wait(timeout), writer.readAllStandardError().constData());
        // The first download has replaced the cache when the second asks;
        // the kill falls anywhere in the second, which lasts about as long.
        QElapsedTimer clock;
        clock.start();
        QVERIFY2(requested.wait(timeout), writer.readAllStandardError().constData());
        QCOMPARE(readFile(cacheFilePath()), downloaded);
        QTest::qWait(QRandomGenerator::global()->bounded(int(clock.elapsed()) + 1));
        QCOMPARE(writer.state(), QProcess::Running);
        writer.kill();
        QVERIFY(writer.waitForFinished(timeout));

        const QByteArray cache = readFile(cacheFilePath());
        QVERIFY2(cache == old || cache == downloaded,
                 qPrintable(QStringLiteral("%1 bytes after kill %2").arg(cache.size()).arg(i)));
        QCOMPARE(usdFor10Eur(makeCurrencyCategory()), cache == old ? 12.5 : 20.0);
    }
}

// Other processes of the application that read the cache while one replaces
// it see one document or the other, never a part of one.
void TestCacheFaults::readersWhileReplacing()
{
    const QByteArray old = rateDocument("1.25", 128 * 1024);
    QVERIFY(writeFile(cacheFilePath(), old));
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    const QByteArray downloaded = rateDocument("2", 128 * 1024);
    alternate(server, downloaded, old);

    QProcess writer;
    QSignalSpy requested(&server, &TestServer::requestReceived);
    startReplacing(writer, server.url());
    QVERIFY2(requested.wait(timeout), writer.readAllStandardError().constData());
    QVERIFY2(requested.wait(timeout), writer.readAllStandardError().constData());
    QCOMPARE(readFile(cacheFilePath()), downloaded);
    const auto stopWriter = qScopeGuard([&] {
        writer.closeWriteChannel();
        writer.waitForFinished(timeout);
    });

    const int conversions = 100;
    std::vector<std::unique_ptr<QProcess>> readers;
    for (int i = 0; i < 4; ++i) {
        readers.push_back(std::make_unique<QProcess>());
        readers.back()->start(QStringLiteral(CACHE_CLIENT), {QCoreApplication::applicationName(), QStringLiteral("read"),
                                                             QString::number(conversions)});
    }
    const int requestsAtStart = server.requests();
    const auto running = [&] {
        return std::any_of(readers.cbegin(), readers.cend(),
                           [](const std::unique_ptr<QProcess> &reader) { return reader->state() != QProcess::NotRunning; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(!running(), 4 * timeout);
    const int replacements = server.requests() - requestsAtStart;

    for (const std::unique_ptr<QProcess> &reader : readers) {
        const QByteArray errors = reader->readAllStandardError();
        QVERIFY2(reader->exitStatus() == QProcess::NormalExit && reader->exitCode() == 0, errors.constData());
        const QList<QByteArray> lines = reader->readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(lines.size(), conversions);
        for (const QByteArray &line : lines)
            QVERIFY2(line == "12.5" || line == "20", line.constData());
    }
    QCOMPARE(writer.state(), QProcess::Running);
    // The file changed under the readers.
    QVERIFY2(replacements >= 2, QByteArray::number(replacements).constData());
}

QTEST_GUILESS_MAIN(TestCacheFaults)
#include "tst_cachefaults.moc"
