// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// CurrencyRates: ratesChanged on the first read of the cache, on a download
// of this process from any of its starts, and when another process replaces
// the cache file; none, and the reason and its code, for a failed or refused
// download and for one that cannot start; a download from the main thread
// after the thread of the first has ended.

#include <orvane/converter.h>
#include <orvane/currency.h>
#include <orvane/currencyrates.h>
#include <orvane/unitcategory.h>
#include <orvane/updatejob.h>

#include <QLocale>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <thread>

#include <sys/stat.h>

#include "currency/currencycategory.h"
#include "currency/download.h"
#include "currency/downloadmodule.h"
#include "currency/ratesnotice.h"
#include "downloadfixture.h"
#include "messagelog.h"
#include "testfiles.h"

using namespace Orvane;
using namespace std::chrono_literals;

namespace
{

// In milliseconds, and an upper bound: the QTRY macros go on as soon as their condition holds, so
// only a failing run waits this long.
constexpr int timeout = 15000;

// The sample document as the bank would publish it on another day, with
// another dollar rate.
QByteArray laterFeed(const QByteArray &day, const QByteArray &usdRate)
{
    // Both replacements match exact text, so a sample with another day or dollar rate would come
    // back unchanged. The length changes only with that of the arguments, which watchedChanges
    // relies on for two documents of one size.
    QByteArray document = sampleFeed();
    return document.replace("time='2026-12-18'", "time='" + day + "'")
        .replace("currency='USD' rate='1.1718'", "currency='USD' rate='" + usdRate + "'");
}

// Asks the library and not the file, so the result is the rate in use: 1.1718 with the sample,
// 1.25 after a download of that rate. A first call in the process also makes the library read the
// cache.
double usdPerEur()
{
    return Value(1, Eur).convertTo(Usd).number();
}

// As another process replaces a file: written beside it and renamed over it.
bool replaceFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    // The directory comes first, as QSaveFile does not create one. If a step fails, the chain
    // stops before commit, the temporary file is dropped and whatever stood at the path stays.
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(content) == content.size() && file.commit();
}

// Says whether the server keeps its answer back, and then which of the three download bounds
// refusedDownload shortens, so that this one runs out. The data rows carry it as an int.
enum Held { NotHeld, HeldForHeaders, HeldStalled, HeldInAll };

// The ways watchedChanges turns the file at the cache path into another one. Two of them move a
// directory and one moves a link, so the watch has to follow the path and not the file it once
// opened.
enum WatchedChange { SameSizeTimeRestored, ApplicationDirectoryMoved, CacheDirectoryMoved, LinkPointedElsewhere };

// Every warning and critical message of the process while it lives, Qt's own included.
class Warnings
{
public:
    Warnings()
        : m_previous(qInstallMessageHandler(handle))
    {
        s_current = this;
    }
    // The earlier handler goes back before the pointer is cleared, since handle follows s_current
    // without a check.
    ~Warnings()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    // A copy would put the earlier handler back a second time and clear s_current while the first
    // object still collects.
    Warnings(const Warnings &) = delete;
    Warnings &operator=(const Warnings &) = delete;

    QStringList messages() const { return m_messages; }

private:
    // Static because Qt takes a plain function pointer, so it finds the collecting object through
    // s_current.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            s_current->m_messages.append(message);
        // Passed on whatever its type, so that collecting hides nothing from the handler installed
        // before.
        s_current->m_previous(type, context, message);
    }

    static inline Warnings *s_current = nullptr;
    QtMessageHandler m_previous;
    QStringList m_messages;
};

} // namespace

// QTest runs the slots in the order of their declaration, and all of them share the one
// CurrencyRates of the process. What a test leaves there, such as the date or the last reason, is
// where the next begins, so new tests need days and counts that fit their neighbours.
class TestCurrencyRates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void firstReadOfTheCache(); // first: the process has read no cache yet
    void download_data();
    void download();
    void refusedDownload_data();
    void refusedDownload();
    void updateNotStarted_data();
    void updateNotStarted();
    void anotherProcessReplacesTheCache();
    void fileCompletedLater();
    void replacedRightAfterTheFirstRead();
    void replacedRightAfterADownloadElsewhere();
    void watchedChanges_data();
    void watchedChanges();
    void downloadAfterTheFirstThreadEnded();

private:
    // Holds the certificate the test servers use and the data directory below which the cache path
    // lies. One object serves the whole run, and init resets it before each test function and each
    // data row.
    DownloadFixture m_fixture;
};

void TestCurrencyRates::initTestCase()
{
    // A failure here makes QTest skip the test functions, none of which could work without the
    // directory and the certificate.
    QVERIFY2(m_fixture.make(QStringLiteral("trusted")), "no temporary directory or no certificate");
    // The build tree's catalogues, which only a test's LANGUAGE selects.
    qputenv("XDG_DATA_DIRS", ORVANE_SHIPPED_TRANSLATIONS);
}

void TestCurrencyRates::init()
{
    QVERIFY(m_fixture.reset());
}

// Runs after each data row too, and also when a check has failed. A failed check returns from the
// test function at once, so settings put back at the end of a test could be left over for the next
// one.
void TestCurrencyRates::cleanup()
{
    qputenv("LANGUAGE", "");
    setDownloadBounds(documentedDownloadBounds);
    // A download still under way could write its cache or send its signals in the middle of the
    // next test, so the event loop runs until no reply is pending and the object no longer reports
    // an update.
    QTRY_COMPARE_WITH_TIMEOUT(pendingReplies(), 0, timeout);
    QTRY_VERIFY_WITH_TIMEOUT(!CurrencyRates::instance()->isUpdating(), timeout);
}

void TestCurrencyRates::cleanupTestCase()
{
    setInterfaceFlagsSource(nullptr);
}

// The signal has to come from the event loop after the conversion that read the cache, and just
// once. The spy is made before that conversion so that an early signal would be counted too.
void TestCurrencyRates::firstReadOfTheCache()
{
    QVERIFY(writeCache(sampleFeed(), 60));
    CurrencyRates *rates = CurrencyRates::instance();
    QSignalSpy changed(rates, &CurrencyRates::ratesChanged);
    QCOMPARE(usdPerEur(), 1.1718); // the first conversion reads the cache
    QCOMPARE(changed.size(), 0);   // not from inside the conversion
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, timeout);
    QCOMPARE(rates->date(), QDate(2026, 12, 18));
    // The object and the static function must name the same moment, as both speak of the one table
    // in use.
    QCOMPARE(rates->lastUpdate(), Currency::lastConversionTableUpdate());
    QVERIFY(rates->lastUpdate().isValid());
    // The wait runs the event loop. A bare comparison would see only the signals delivered so far
    // and miss a late one from the watch.
    QTest::qWait(500); // no second signal for the same file
    QCOMPARE(changed.size(), 1);
}

// However the download is started, the object follows it.
void TestCurrencyRates::download_data()
{
    QTest::addColumn<bool>("fromCategory");
    QTest::newRow("update()") << false;
    QTest::newRow("syncConversionTable()") << true;
}

// Follows one successful download through the job, the updating state and the rates. Both starts
// must give the same signals, two of updatingChanged and one of ratesChanged.
void TestCurrencyRates::download()
{
    QFETCH(bool, fromCategory);
    // The rate is 1.25 in both rows, so the day is what tells this row's table from the one the
    // row before left in use.
    const QByteArray day = fromCategory ? "2026-12-22" : "2026-12-21";
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(httpResponse(200, "OK", laterFeed(day, "1.25"), "Content-Type: text/xml\r\n"));
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());

    CurrencyRates *rates = CurrencyRates::instance();
    QSignalSpy changed(rates, &CurrencyRates::ratesChanged);
    QSignalSpy updating(rates, &CurrencyRates::updatingChanged);
    // The job's lifetime is the library's affair, and a QPointer turns null when the object is
    // deleted instead of dangling.
    QPointer<UpdateJob> job =
        fromCategory ? Converter().category(CurrencyCategory).syncConversionTable(24h) : rates->update(-1s);
    QVERIFY(job);
    QVERIFY(rates->isUpdating());
    // No event loop has run since the call, so the signal must have been sent while the download
    // was being started.
    QCOMPARE(updating.size(), 1);
    // Both start with values that fail the checks below, so a finished signal that never came
    // cannot pass for a good end.
    bool updatingAtEnd = true;
    QString jobError = QStringLiteral("not finished");
    connect(job, &UpdateJob::finished, this, [&] {
        // Read inside the signal, to show that the object has already left the updating state when
        // the job announces its end.
        updatingAtEnd = rates->isUpdating();
        jobError = job->errorString();
    });
    // Waiting for the rates also sets the order: by the time ratesChanged has been counted, the
    // job's finished must have run, or the starting values are still there.
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, timeout);
    QVERIFY(!updatingAtEnd);
    QCOMPARE(jobError, QString());
    QCOMPARE(rates->errorString(), QString());
    QCOMPARE(updating.size(), 2);
    QCOMPARE(rates->date(), QDate::fromString(QString::fromLatin1(day), Qt::ISODate));
    QCOMPARE(usdPerEur(), 1.25);
    QTest::qWait(500); // the watch sees this process's own file
    QCOMPARE(changed.size(), 1);
}

// Each row pairs an answer, or a silence, with the reason and codes it must give. The rows are
// measured against the cache refusedDownload writes, of 2026-12-21 with 29 currencies, so a change
// there changes what counts as older or fewer.
void TestCurrencyRates::refusedDownload_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<int>("held"); // the server never answers, and this bound is short
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<CurrencyRates::Error>("error");
    // Qt's code where the reply itself failed, and 0 where the library turned down what it got or
    // gave up waiting.
    QTest::addColumn<int>("networkError");

    // A good status with a page in place of the rates, as a network's login page gives, so the
    // refusal has to come from the content.
    const QByteArray noRates = httpResponse(200, "OK", "<html>Log in</html>");
    const QByteArray older = httpResponse(200, "OK", laterFeed("2026-12-01", "1.5"));
    // The dollar alone of the cached 29.
    QByteArray fewer = laterFeed("2026-12-22", "1.5").replace("<Cube currency=", "<Gone currency=");
    // First every currency element was renamed, and now the dollar's gets its name back, which
    // leaves 1 currency of 29, less than half. The day, 2026-12-22, is later than the cached one,
    // so age cannot be the reason for the refusal.
    fewer.replace("<Gone currency='USD'", "<Cube currency='USD'");
    // 2097152 bytes, twice the limit of 1048576 that the message names.
    const QByteArray large = httpResponse(200, "OK", QByteArray(2 * 1024 * 1024, ' '));

    // Qt words its own errors; the library's follow the language of the moment.
    QTest::newRow("server error") << httpResponse(503, "Service Unavailable", "busy") << int(NotHeld) << QByteArray()
                                  << QStringLiteral("Service Unavailable")
        << CurrencyRates::NetworkError << int(QNetworkReply::ServiceUnavailableError);
    QTest::newRow("no rate document") << noRates << int(NotHeld) << QByteArray()
                                      << QStringLiteral("currency conversion fetch could not parse obtained XML")
        << CurrencyRates::NotRateDocument << 0;
    // The same answer as the row before, in another language: the code must stay the same while
    // the text changes.
    QTest::newRow("no rate document, de")
        << noRates << int(NotHeld) << QByteArray("de") << QStringLiteral("konnten nicht als XML gelesen werden")
        << CurrencyRates::NotRateDocument << 0;
    QTest::newRow("no rate document, pl")
        << noRates << int(NotHeld) << QByteArray("pl") << QStringLiteral("nie można odczytać XML")
        << CurrencyRates::NotRateDocument << 0;
    QTest::newRow("older rates") << older << int(NotHeld) << QByteArray()
                                 << QStringLiteral("currency conversion table of 2026-12-01 is older than the cached "
                                                   "one of 2026-12-21, kept the cache")
        << CurrencyRates::OlderThanCache << 0;
    QTest::newRow("older rates, fr") << older << int(NotHeld) << QByteArray("fr")
                                     << QStringLiteral("la table des taux du 2026-12-01 est plus ancienne que celle "
                                                       "du 2026-12-21 en cache, le cache est conservé")
                                     << CurrencyRates::OlderThanCache << 0;
    QTest::newRow("fewer currencies")
        << httpResponse(200, "OK", fewer) << int(NotHeld) << QByteArray()
        << QStringLiteral("currency conversion table with rates of 1 currency has fewer than half the 29 of the "
                          "cached one, kept the cache")
        << CurrencyRates::FewerCurrencies << 0;
    QTest::newRow("fewer currencies, pl")
        << httpResponse(200, "OK", fewer) << int(NotHeld) << QByteArray("pl")
        << QStringLiteral("tabela kursów ma kursy 1 waluty, mniej niż połowę z 29 w pamięci podręcznej")
        << CurrencyRates::FewerCurrencies << 0;
    const QString limit = QStringLiteral("1048576"); // C numbers: no group separators
    QTest::newRow("body too large") << large << int(NotHeld) << QByteArray()
                                    << QStringLiteral("the response body exceeds %1 bytes").arg(limit)
        << CurrencyRates::TooLarge << 0;
    QTest::newRow("body too large, de") << large << int(NotHeld) << QByteArray("de")
                                        << QStringLiteral("der Antwortinhalt übersteigt %1 Byte").arg(limit)
        << CurrencyRates::TooLarge << 0;
    // A filler line has 10 + 1000 + 2 = 1012 bytes, and 70 of them make 70840, above the limit of
    // 65536. The body is tiny, so it cannot be what is too large.
    const QByteArray largeHeaders =
        httpResponse(200, "OK", "<html/>", ("X-Filler: " + QByteArray(1000, 'a') + "\r\n").repeated(70));
    QTest::newRow("headers too large") << largeHeaders << int(NotHeld) << QByteArray()
                                       << QStringLiteral("the response headers exceed 65536 bytes")
                                       << CurrencyRates::TooLarge << 0;
    QTest::newRow("headers too large, pl")
        << largeHeaders << int(NotHeld) << QByteArray("pl")
        << QStringLiteral("nagłówki odpowiedzi przekraczają 65536 bajtów") << CurrencyRates::TooLarge << 0;
    // The response is empty because the held server sends none. The 0.25 s in the text is the 250
    // ms refusedDownload sets for this case, so the two change together.
    QTest::newRow("no headers in time") << QByteArray() << int(HeldForHeaders) << QByteArray()
                                        << QStringLiteral("no complete response headers within 0.25 s of the request")
        << CurrencyRates::TimedOut << 0;
    QTest::newRow("no headers in time, fr")
        << QByteArray() << int(HeldForHeaders) << QByteArray("fr")
        << QStringLiteral("aucun en-tête de réponse complet dans les 0.25 s suivant la requête")
        << CurrencyRates::TimedOut << 0;
    QTest::newRow("no progress") << QByteArray() << int(HeldStalled) << QByteArray()
                                 << QStringLiteral("no progress for 0.25 s")
        << CurrencyRates::TimedOut << 0;
    QTest::newRow("no progress, de") << QByteArray() << int(HeldStalled) << QByteArray("de")
                                     << QStringLiteral("kein Fortschritt seit 0.25 s")
        << CurrencyRates::TimedOut << 0;
    // Here the bound is the one on the whole download, 300 ms, which the message gives as 0.3 s.
    QTest::newRow("no complete response in time")
        << QByteArray() << int(HeldInAll) << QByteArray() << QStringLiteral("no complete response within 0.3 s")
        << CurrencyRates::TimedOut << 0;
    QTest::newRow("no complete response in time, de")
        << QByteArray() << int(HeldInAll) << QByteArray("de")
        << QStringLiteral("keine vollständige Antwort innerhalb von 0.3 s")
        << CurrencyRates::TimedOut << 0;
}

// Why an update failed is in the language current when it failed, with the
// shipped catalogues; the job and CurrencyRates say the same, with its code.
void TestCurrencyRates::refusedDownload()
{
    QFETCH(QByteArray, response);
    QFETCH(int, held);
    QFETCH(QByteArray, language);
    QFETCH(QString, reason);
    QFETCH(CurrencyRates::Error, error);
    QFETCH(int, networkError);
    // The table the refusals are measured against, and the one that must still be in use
    // afterwards, with its rate of 1.25.
    QVERIFY(writeCache(laterFeed("2026-12-21", "1.25"), 3600));
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(response);
    if (held != NotHeld) {
        server.hold();
        // Starts from the documented bounds and shortens one, so the reason tells which of them
        // ran out. HeldStalled, for example, sets the stall bound to 250 ms and expects "no
        // progress for 0.25 s".
        DownloadBounds bounds = documentedDownloadBounds;
        if (held == HeldForHeaders)
            bounds.headers = 250ms;
        else if (held == HeldStalled)
            bounds.stall = 250ms;
        else
            bounds.total = 300ms;
        setDownloadBounds(bounds);
    }
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());
    qputenv("LANGUAGE", language);

    CurrencyRates *rates = CurrencyRates::instance();
    // Without this wait the signal for the cache written above could reach the spy made below and
    // be taken for a change by the refused download.
    QTRY_COMPARE_WITH_TIMEOUT(rates->date(), QDate(2026, 12, 21), 5000); // the watch has read the cache
    const double before = usdPerEur();
    QSignalSpy changed(rates, &CurrencyRates::ratesChanged);
    QSignalSpy updating(rates, &CurrencyRates::updatingChanged);
    QSignalSpy errorChanged(rates, &CurrencyRates::errorStringChanged);
    QPointer<UpdateJob> job = rates->update(-1s);
    QVERIFY(job);
    QVERIFY(rates->isUpdating());
    QString jobError;
    CurrencyRates::Error jobCode = CurrencyRates::NoError;
    // No row expects -1, so a job that never finished fails the comparison even where the expected
    // code is 0.
    int jobNetworkError = -1;
    // Copied while the job is certain to exist, since it may be deleted once its signal has been
    // handled.
    connect(job, &UpdateJob::finished, this, [&] {
        jobError = job->errorString();
        jobCode = job->error();
        jobNetworkError = job->networkError();
    });
    // Waits for the second updatingChanged, the one at the end, because a refused download sends
    // no ratesChanged to wait for.
    QTRY_COMPARE_WITH_TIMEOUT(updating.size(), 2, timeout);
    QVERIFY(!rates->isUpdating());
    // Looks for a part of the text, as Qt's message for a server error may have more around the
    // words of the status.
    QVERIFY2(jobError.contains(reason), qPrintable(jobError + "|" + reason));
    QCOMPARE(jobCode, error);
    QCOMPARE(jobNetworkError, networkError);
    QCOMPARE(rates->errorString(), jobError);
    QCOMPARE(rates->error(), error);
    QCOMPARE(rates->networkError(), networkError);
    // One signal for the failure alone: the test before left no reason, so the start of this
    // download had nothing to clear.
    QCOMPARE(errorChanged.size(), 1);
    // Gives the watch time to notice a cache file that was touched after all, before the checks
    // that nothing changed.
    QTest::qWait(500);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(usdPerEur(), before);
    QCOMPARE(rates->date(), QDate(2026, 12, 21));

    // The next download clears the reason as it starts, and one that succeeds
    // leaves it so; at the usual bounds, so that a slow handshake on a busy
    // machine is no stall.
    setDownloadBounds(documentedDownloadBounds);
    // Later than the cached 2026-12-21 and with all its currencies, so neither the older nor the
    // fewer rule can refuse it.
    server.setResponse(httpResponse(200, "OK", laterFeed("2026-12-23", "1.3")));
    server.release();
    QVERIFY(rates->update(-1s));
    // The reason must be gone as soon as update returns, before the event loop runs. The count
    // goes from 1 to 2 here and stays at 2, since a success has no reason to announce.
    QCOMPARE(errorChanged.size(), 2);
    QCOMPARE(rates->errorString(), QString());
    QCOMPARE(rates->error(), CurrencyRates::NoError);
    QCOMPARE(rates->networkError(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, timeout);
    QCOMPARE(rates->errorString(), QString());
    QCOMPARE(errorChanged.size(), 2);
}

// Each row blocks the start in one way and leaves the other conditions as they should be. The
// reason follows the row's language, while the expected log line is English in all of them.
void TestCurrencyRates::updateNotStarted_data()
{
    QTest::addColumn<QByteArray>("noDownload"); // null: not set
    QTest::addColumn<QByteArray>("address");    // null: the fixture's
    QTest::addColumn<bool>("network");
    QTest::addColumn<bool>("silentModule"); // returns no reply and no reason
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<CurrencyRates::Error>("error");
    QTest::addColumn<int>("networkError");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("logged");

    // Shared by both rows that forbid downloads: the German row has a German reason but this same
    // line in the log.
    const QString forbidden = QStringLiteral("info: currency conversion table update not started: "
                                             "ORVANE_NO_DOWNLOAD is set, which forbids downloads");
    QTest::newRow("downloads forbidden") << QByteArray("1") << QByteArray() << true << false << QByteArray()
                                         << CurrencyRates::DownloadsForbidden << 0
                                         << QStringLiteral("ORVANE_NO_DOWNLOAD is set, which forbids downloads")
                                         << forbidden;
    QTest::newRow("downloads forbidden, de")
        << QByteArray("") << QByteArray() << true << false << QByteArray("de") << CurrencyRates::DownloadsForbidden << 0
        << QStringLiteral("ORVANE_NO_DOWNLOAD ist gesetzt und verbietet Downloads") << forbidden;
    // The reason gives the bare address, and the log line puts it in quotes.
    QTest::newRow("http address") << QByteArray() << QByteArray("http://127.0.0.1:1/rates.xml") << true << false
                                  << QByteArray() << CurrencyRates::AddressRefused << 0
                                  << QStringLiteral("currency conversion table address refused, only https is "
                                                    "accepted: http://127.0.0.1:1/rates.xml")
                                  << QStringLiteral("warning: currency conversion table address refused, only https "
                                                    "is accepted: \"http://127.0.0.1:1/rates.xml\"");
    QTest::newRow("no network, fr")
        << QByteArray() << QByteArray() << false << false << QByteArray("fr") << CurrencyRates::NetworkError
        << int(QNetworkReply::NetworkSessionFailedError)
        << QStringLiteral("la mise à jour de la table des taux n'a pas de connexion réseau, mise à jour abandonnée")
        << QStringLiteral("info: currency conversion table update has no network connection, abort update");
    // The case where the module gives neither a reply nor a reason, so the library has to supply
    // the text itself, with no code from Qt.
    QTest::newRow("module starts nothing")
        << QByteArray() << QByteArray() << true << true << QByteArray() << CurrencyRates::NetworkError << 0
        << QStringLiteral("currency conversion table update failed: the download module started no download")
        << QStringLiteral("warning: currency conversion table update failed: the download module started no "
                          "download");
}

// An update that cannot start returns no job, and says why in place of the
// last reason, and in the log.
void TestCurrencyRates::updateNotStarted()
{
    QFETCH(QByteArray, noDownload);
    QFETCH(QByteArray, address);
    QFETCH(bool, network);
    QFETCH(bool, silentModule);
    QFETCH(QByteArray, language);
    QFETCH(CurrencyRates::Error, error);
    QFETCH(int, networkError);
    QFETCH(QString, reason);
    QFETCH(QString, logged);

    CurrencyRates *rates = CurrencyRates::instance();
    // An earlier reason, which the new one replaces.
    qputenv("ORVANE_RATES_URL", "http://127.0.0.1:2/earlier.xml");
    {
        // Takes the message of this first refusal. Its block ends before the log below begins,
        // which must hold the message of the second one alone.
        MessageLog quiet;
        QVERIFY(!rates->update(-1s));
    }
    // Sets the stage: a reason is in place before the spies are made. Its address has port 2 and
    // that of the http row port 1, so the two texts differ even where the code is the same, and
    // errorStringChanged has something to announce.
    QCOMPARE(rates->error(), CurrencyRates::AddressRefused);

    // Rows that fail for another cause get an https address, which passes the check on the scheme.
    qputenv("ORVANE_RATES_URL",
            address.isNull() ? QByteArray("https://127.0.0.1:1/stats/eurofxref/eurofxref-daily.xml") : address);
    // Tests for null and not for empty, so a row can set the variable to an empty value, which
    // forbids downloads as well.
    if (!noDownload.isNull())
        qputenv("ORVANE_NO_DOWNLOAD", noDownload);
    // An empty list, a machine without a single interface, is what the library takes for no
    // network.
    if (!network)
        setInterfaceFlagsSource([] { return QList<QNetworkInterface::InterfaceFlags>(); });
    if (silentModule)
        setLinkedDownloadEntry(
            [](CurrencyCategoryPrivate *, const DownloadHost &) -> QNetworkReply * { return nullptr; });
    // Takes the entry away when the function is left, also through a failed check, because cleanup
    // does not do it. Left in place it would keep later tests from downloading.
    const auto linked = qScopeGuard([] { setLinkedDownloadEntry(nullptr); });
    qputenv("LANGUAGE", language);
    QSignalSpy errorChanged(rates, &CurrencyRates::errorStringChanged);
    QSignalSpy updating(rates, &CurrencyRates::updatingChanged);
    MessageLog log;
    QVERIFY(!rates->update(-1s));
    QCOMPARE(withoutDebug(log.messages()), QStringList{logged});
    // One signal and not two: the new reason takes the place of the old one without an empty text
    // announced in between.
    QCOMPARE(errorChanged.size(), 1);
    QCOMPARE(rates->errorString(), reason);
    QCOMPARE(rates->error(), error);
    QCOMPARE(rates->networkError(), networkError);
    // The updating state must not even flicker, as no job was ever there to follow.
    QCOMPARE(updating.size(), 0);
    QVERIFY(!rates->isUpdating());
}

// As another process does: a new file renamed over the cache, also where no
// cache directory stood.
void TestCurrencyRates::anotherProcessReplacesTheCache()
{
    CurrencyRates *rates = CurrencyRates::instance();
    QSignalSpy changed(rates, &CurrencyRates::ratesChanged);
    // A precondition: the watch has to notice a directory that does not exist yet, which a
    // directory left by an earlier test would hide.
    QVERIFY(!QFileInfo::exists(QFileInfo(cacheFilePath()).absolutePath()));
    for (const QByteArray &day : {QByteArray("2026-12-22"), QByteArray("2026-12-24")}) {
        QVERIFY(QDir().mkpath(QFileInfo(cacheFilePath()).absolutePath()));
        QSaveFile file(cacheFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The last digit of the day picks the rate, 1.4 for the 22nd and 1.5 for the 24th, so the
        // final rate shows that the second file is in use.
        file.write(laterFeed(day, day.endsWith('2') ? "1.4" : "1.5"));
        QVERIFY(file.commit());
        // Waiting within the loop keeps the two replacements apart. Without it the second could
        // overtake the reading of the first, and one signal would stand for both.
        QTRY_COMPARE_WITH_TIMEOUT(rates->date(), QDate::fromString(QString::fromLatin1(day), Qt::ISODate), 5000);
    }
    QCOMPARE(changed.size(), 2);
    QCOMPARE(usdPerEur(), 1.5);
    QCOMPARE(rates->lastUpdate(), Currency::lastConversionTableUpdate());
}

// A writer that takes its time: the half-written file is never read.
void TestCurrencyRates::fileCompletedLater()
{
    QVERIFY(writeCache(laterFeed("2026-12-19", "1.6"), 60));
    CurrencyRates *rates = CurrencyRates::instance();
    QTRY_COMPARE_WITH_TIMEOUT(rates->date(), QDate(2026, 12, 19), 5000);
    QSignalSpy changed(rates, &CurrencyRates::ratesChanged);

    const QByteArray document = laterFeed("2026-12-20", "1.7");
    QFile file(cacheFilePath());
    // Truncates the very file the library has read instead of renaming a new one over it, so an
    // unfinished document stands at the cache path.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write(document.left(document.size() / 2)) > 0);
    // Without the flush the half could stay in QFile's buffer, and there would be no partial
    // document on disk to test with.
    QVERIFY(file.flush());
    QTest::qWait(1000);
    QCOMPARE(changed.size(), 0);
    // A conversion in the meantime must use the table in memory too and not turn to the
    // half-written file.
    QCOMPARE(usdPerEur(), 1.6);

    // Starts at the byte where the first half ended, for an odd size as well, so the two parts
    // make up the whole document.
    QVERIFY(file.write(document.mid(document.size() / 2)) > 0);
    file.close();
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 5000);
    QCOMPARE(rates->date(), QDate(2026, 12, 20));
    QCOMPARE(usdPerEur(), 1.7);
}

// Another process replaces the file between the application's first read
// and its return to the event loop: the file read is the one in use, and
// the new one is read in turn.
void TestCurrencyRates::replacedRightAfterTheFirstRead()
{
    CurrencyRates *rates = CurrencyRates::instance();
    QVERIFY(writeCache(laterFeed("2026-12-25", "2.1"), 60));
    // As in a process that has read no cache yet.
    auto *category =
        static_cast<CurrencyCategoryPrivate *>(UnitCategoryPrivate::get(Converter().category(CurrencyCategory)));
    // Makes the next conversion read the cache again although earlier tests have loaded it.
    category->tableLoaded.store(false);
    QCOMPARE(usdPerEur(), 2.1);
    // No event loop runs between the conversion and this line, so news of the first read cannot
    // have been handled yet. A wait placed here would take away the case being tested.
    QVERIFY(replaceFile(cacheFilePath(), laterFeed("2026-12-28", "2.2")));
    QTRY_COMPARE_WITH_TIMEOUT(rates->date(), QDate(2026, 12, 28), 5000);
    QCOMPARE(usdPerEur(), 2.2);
}

// A download ends on a worker thread, and another process replaces the cache
// before the application's thread hears of the download: the file the
// download read is the one in use, and the replacement is read in turn.
void TestCurrencyRates::replacedRightAfterADownloadElsewhere()
{
    CurrencyRates *rates = CurrencyRates::instance();
    auto *category =
        static_cast<CurrencyCategoryPrivate *>(UnitCategoryPrivate::get(Converter().category(CurrencyCategory)));
    // The text fails the check for an empty one below if the worker never stores a result.
    UpdateOutcome outcome{-1, 0, QStringLiteral("not downloaded")};
    bool replaced = false;
    // As the download's handler does, on its thread.
    std::thread worker([&] {
        outcome = category->acceptDocument(laterFeed("2026-12-29", "2.3"));
        // Order matters: the document is accepted, its end is announced, and then the file is
        // replaced. The news of the download thus reaches the application's thread when the cache
        // already holds a later table.
        RatesNotice::downloadEnded(outcome.error == CurrencyRates::NoError, outcome);
        replaced = replaceFile(cacheFilePath(), laterFeed("2026-12-30", "2.4"));
    });
    // The join also makes it sound to read outcome and replaced here, as the worker's writes come
    // before it.
    worker.join(); // this thread's event loop runs nothing meanwhile
    QCOMPARE(outcome.error, int(CurrencyRates::NoError));
    QCOMPARE(outcome.text, QString());
    QVERIFY(replaced);
    QTRY_COMPARE_WITH_TIMEOUT(rates->date(), QDate(2026, 12, 30), 5000);
    QCOMPARE(usdPerEur(), 2.4);
}

void TestCurrencyRates::watchedChanges_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("rewritten in place, same size, time restored") << int(SameSizeTimeRestored);
    QTest::newRow("application's directory moved away and made anew") << int(ApplicationDirectoryMoved);
    QTest::newRow("cache directory moved away and made anew") << int(CacheDirectoryMoved);
    QTest::newRow("directory link pointed elsewhere") << int(LinkPointedElsewhere);
}

// Each way the file at the cache path becomes another ends with that file's
// rates in use, and so does a later replacement.
void TestCurrencyRates::watchedChanges()
{
    QFETCH(int, change);

    CurrencyRates *rates = CurrencyRates::instance();
    // The file lies two levels down, in the cache directory within the application's directory,
    // and the cases below move one or the other.
    const QString cacheDirectory = QFileInfo(cacheFilePath()).absolutePath();
    const QString applicationDirectory = QFileInfo(cacheDirectory).absolutePath();
    // The link takes the place of the application's directory, so it has to be made before the
    // first file: QFile::link fails where something already has that name.
    if (change == LinkPointedElsewhere) {
        QVERIFY(QDir().mkpath(m_fixture.dataHome + QStringLiteral("/first")));
        QVERIFY(QFile::link(m_fixture.dataHome + QStringLiteral("/first"), applicationDirectory));
    }
    const QByteArray first = laterFeed("2026-12-19", "1.6");
    QVERIFY(replaceFile(cacheFilePath(), first));
    QTRY_COMPARE_WITH_TIMEOUT(rates->date(), QDate(2026, 12, 19), 5000);
    QTest::qWait(300); // the watch is armed again after the change

    const QByteArray second = laterFeed("2026-12-20", "1.7");
    switch (change) {
    case SameSizeTimeRestored: {
        // As cp -p or touch -r do, to the nanosecond.
        QCOMPARE(second.size(), first.size());
        struct stat before;
        QCOMPARE(::stat(QFile::encodeName(cacheFilePath()).constData(), &before), 0);
        QFile file(cacheFilePath());
        // ReadWrite does not truncate, so the bytes are overwritten in the same file, which keeps
        // its inode and size.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(second), second.size());
        // The bytes must reach the file before the times are set, as a write at close would move
        // the modification time again.
        QVERIFY(file.flush());
        const struct timespec times[] = {before.st_atim, before.st_mtim};
        QCOMPARE(::futimens(file.handle(), times), 0);
        file.close();
        struct stat after;
        QCOMPARE(::stat(QFile::encodeName(cacheFilePath()).constData(), &after), 0);
        // Confirms the premise: inode, size and modification time to the nanosecond are as before,
        // so a watch that compared these alone would see no change.
        QVERIFY(after.st_ino == before.st_ino && after.st_size == before.st_size
                && after.st_mtim.tv_sec == before.st_mtim.tv_sec && after.st_mtim.tv_nsec == before.st_mtim.tv_nsec);
        break;
    }
    case ApplicationDirectoryMoved:
        // The file already read moves along to its new place, and replaceFile then builds the
        // directories afresh. A watch tied to the moved directory would never see the new file.
        QVERIFY(QDir().rename(applicationDirectory, m_fixture.dataHome + QStringLiteral("/gone")));
        QVERIFY(replaceFile(cacheFilePath(), second));
        break;
    case CacheDirectoryMoved:
        // Here the application's directory stays and just the one inside it is exchanged.
        QVERIFY(QDir().rename(cacheDirectory, m_fixture.dataHome + QStringLiteral("/gone")));
        QVERIFY(replaceFile(cacheFilePath(), second));
        break;
    case LinkPointedElsewhere: {
        const QString elsewhere = m_fixture.dataHome + QStringLiteral("/second");
        // The new file is complete before the link moves, so nothing happens in the directory
        // watched so far and the link is the sole sign of the change.
        QVERIFY(replaceFile(elsewhere + QStringLiteral("/liborvane/currency.xml"), second));
        const QString next = m_fixture.dataHome + QStringLiteral("/next");
        QVERIFY(QFile::link(elsewhere, next));
        // The system's rename puts the new link over the old one in a single step and acts on the
        // link, not on the directory behind it. QFile::rename would refuse because the name is
        // taken.
        QCOMPARE(::rename(QFile::encodeName(next).constData(), QFile::encodeName(applicationDirectory).constData()), 0);
        break;
    }
    }
    QTRY_COMPARE_WITH_TIMEOUT(rates->date(), QDate(2026, 12, 20), 5000);
    QCOMPARE(usdPerEur(), 1.7);

    // Watched where it is now.
    QVERIFY(replaceFile(cacheFilePath(), laterFeed("2026-12-21", "1.8")));
    QTRY_COMPARE_WITH_TIMEOUT(rates->date(), QDate(2026, 12, 21), 5000);
    QCOMPARE(usdPerEur(), 1.8);
}

// The first download runs on a thread that then ends, the second on the main thread. Whatever the
// library set up for the first must not tie it to the thread that is gone.
void TestCurrencyRates::downloadAfterTheFirstThreadEnded()
{
    TestServer server(m_fixture.certificate);
    QVERIFY(server.listen());
    server.setResponse(httpResponse(200, "OK", laterFeed("2026-12-23", "1.8")));
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());
    CurrencyRates *rates = CurrencyRates::instance();
    QSignalSpy changed(rates, &CurrencyRates::ratesChanged);
    // Set up before the thread starts, so that Qt's complaints about objects used from the wrong
    // thread would be caught.
    Warnings warnings;

    QThread thread;
    QObject worker;
    // A queued call runs on the thread of its receiver, so this object serves just to bring the
    // lambda onto the new thread.
    worker.moveToThread(&thread);
    thread.start();
    bool started = false;
    QMetaObject::invokeMethod(
        &worker,
        [&] {
            UpdateJob *job = CurrencyRates::instance()->update(-1s);
            started = job;
            // With a job the thread lives until the download has ended. Without one it quits at
            // once, so the wait below ends and the check of started reports the failure.
            if (job)
                connect(job, &UpdateJob::finished, &thread, &QThread::quit);
            else
                thread.quit();
        },
        Qt::QueuedConnection);
    // The server answers from this thread.
    QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), timeout);
    QVERIFY(started);
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, timeout); // delivered to the object's own thread
    QCOMPARE(usdPerEur(), 1.8);

    // A day after the table just downloaded, so it is not refused as older than the cache.
    server.setResponse(httpResponse(200, "OK", laterFeed("2026-12-24", "1.9")));
    QPointer<UpdateJob> job = rates->update(-1s);
    QVERIFY(job);
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, timeout);
    QCOMPARE(rates->errorString(), QString());
    QCOMPARE(usdPerEur(), 1.9);
    // One request for each download, none repeated and none answered without the server.
    QCOMPARE(server.requests(), 2);
    QCOMPARE(warnings.messages(), QStringList());
}

// A core application gives the event loop that the signals, the watch and the sockets need,
// without a display.
QTEST_GUILESS_MAIN(TestCurrencyRates)

#include "tst_currencyrates.moc"
