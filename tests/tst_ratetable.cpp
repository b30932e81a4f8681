// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/currency.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include "catalogue/catalogue.h"
#include "core/unit_p.h"
#include "currency/currencycategory.h"
#include "currency/ratecache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

#include "exactcompare.h"
#include "testfiles.h"

using namespace Orvane;

namespace
{

// The rate elements inside the envelope and the two outer "Cube" elements of
// the daily feed.
QByteArray feed(const QByteArray &rates)
{
    // The date is the same for every feed built here; tests that need another day replace it in
    // the text.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
           "<gesmes:subject>Reference rates</gesmes:subject>\n"
           "<Cube><Cube time=\"2026-12-18\">\n"
        + rates + "\n</Cube></Cube>\n</gesmes:Envelope>\n";
}

bool writeFile(const QString &path, const QByteArray &content)
{
    // The cache directory does not exist before the first write, so the path is made first.
    // Opening for writing empties an older file, and the file is closed on return, so a reader
    // finds the whole content.
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(content) == content.size();
}

CurrencyCategoryPrivate *record(const UnitCategory &category)
{
    // The cast is unchecked: the category passed in has to be one made by makeCurrencyCategory().
    return static_cast<CurrencyCategoryPrivate *>(UnitCategoryPrivate::get(category));
}

double multiplier(const UnitCategory &category, UnitId id)
{
    // Looks at the stored factor without converting, so it does not cause the cache file to be
    // read. A rate taken from a document is stored as its reciprocal.
    return UnitPrivate::get(category.unit(id))->multiplier();
}

QMap<UnitId, double> multipliers(const UnitCategory &category)
{
    // A copy of the numbers, so that a table applied later does not change the snapshot.
    QMap<UnitId, double> result;
    for (const Unit &unit : category.units())
        result.insert(unit.id(), UnitPrivate::get(unit)->multiplier());
    return result;
}

// Every currency but the one named keeps its factor; not-a-number counts as kept.
void compareUnchangedExcept(const QMap<UnitId, double> &before, const QMap<UnitId, double> &after, UnitId changed)
{
    // Passing InvalidUnit exempts no currency. A failed check leaves only this helper, not the
    // calling test, but Qt Test still records the failure; the message is the id of the currency.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.key() != changed)
            QVERIFY2(sameDouble(after.value(it.key()), it.value()), QByteArray::number(int(it.key())));
    }
}

double convert(const UnitCategory &currency, double number, UnitId from, UnitId to)
{
    // Unlike multiplier(), this takes the path of a real conversion, which first reads the cache
    // file if no table has been loaded yet.
    return currency.convert(Value(number, currency.unit(from)), currency.unit(to)).number();
}

// Logged once for a cache file that is no rate document read whole.
QString noRateDocument(const QString &path)
{
    // Has to match the logged text word for word, because a test fails when a message it announced
    // with ignoreMessage() does not arrive.
    return QStringLiteral("the currency cache %1 is no rate document and is not read").arg(path);
}

} // namespace

class TestRateTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // init() and cleanup() run around every test function and around each row of its data, also
    // after a row that failed.
    void init();
    void cleanup();
    void rates_data();
    void rates();
    void dailyFeed();
    void days_data();
    void days();
    void loadsBeforeFirstConversionUntilARead();
    void logMessages();
    void lastConversionTableUpdate();
    void tableDate_data();
    void tableDate();
    void conversionTableDate();
    void concurrentFirstConversions();
    void ratesChangeWhileConverting();

private:
    QTemporaryDir m_dataHome;
};

void TestRateTable::initTestCase()
{
    QVERIFY(m_dataHome.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    // A guard for the user's own files: init() deletes whatever cacheFilePath() names, so the path
    // has to lie in the temporary directory. When this slot fails, Qt Test does not run the tests.
    QVERIFY(cacheFilePath().startsWith(m_dataHome.path() + QLatin1Char('/')));
    QVERIFY(cacheFilePath().endsWith(QStringLiteral("/liborvane/currency.xml")));
}

void TestRateTable::init()
{
    // Each row starts without a cache file. There may be none to remove, so the result is not
    // looked at.
    QFile::remove(cacheFilePath());
}

void TestRateTable::cleanup()
{
    // Filter rules hold for the whole process. Resetting them here also covers a test that
    // returned early from a failed check.
    QLoggingCategory::setFilterRules(QString());
}

void TestRateTable::rates_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<int>("unitId"); // the currency that changes, or InvalidUnit
    // The factor after reading, which is the reciprocal of the rate: 1 / 1.25 = 0.8. It is not
    // compared in rows with InvalidUnit, where 0.0 only fills the column.
    QTest::addColumn<double>("expected");

    QTest::newRow("rate") << QByteArray("<Cube currency='USD' rate='1.25'/>") << int(Usd) << 0.8;
    // The euro and the currencies it replaced keep their fixed rates, also the
    // lev, which old documents list.
    QTest::newRow("euro's own rate") << QByteArray("<Cube currency='EUR' rate='2'/>") << int(InvalidUnit) << 0.0;
    QTest::newRow("fixed rate") << QByteArray("<Cube currency='DEM' rate='4'/>") << int(InvalidUnit) << 0.0;
    QTest::newRow("lev") << QByteArray("<Cube currency='BGN' rate='1.9558'/>") << int(InvalidUnit) << 0.0;
    QTest::newRow("fixed to the euro by treaty") << QByteArray("<Cube currency='XOF' rate='600'/>") << int(InvalidUnit)
                                                 << 0.0;
    // Its rate follows from the dollar, so one given in a document is ignored.
    QTest::newRow("pegged to the dollar") << QByteArray("<Cube currency='AED' rate='4'/>") << int(InvalidUnit) << 0.0;
    // Not only codes are looked up: a unit name works as well, here with the factor 1 / 2 = 0.5.
    QTest::newRow("any typed name") << QByteArray("<Cube currency='franc' rate='2'/>") << int(Chf) << 0.5;
    // Both ends of the accepted range, 1e-6 to 1e9, belong to it. The rows with 9.9e-7 and 1.1e9
    // lie just outside and are ignored.
    QTest::newRow("smallest rate") << QByteArray("<Cube currency='USD' rate='1e-6'/>") << int(Usd) << 1e6;
    QTest::newRow("largest rate") << QByteArray("<Cube currency='USD' rate='1e9'/>") << int(Usd) << 1e-9;
    // The lookup minds the case, so "usd" finds nothing although "USD" does.
    QTest::newRow("lower-case code") << QByteArray("<Cube currency='usd' rate='1.25'/>") << int(InvalidUnit) << 0.0;
    QTest::newRow("unknown code") << QByteArray("<Cube currency='XYZ' rate='1.25'/>") << int(InvalidUnit) << 0.0;
    QTest::newRow("no currency") << QByteArray("<Cube rate='1.25'/>") << int(InvalidUnit) << 0.0;
    QTest::newRow("no rate") << QByteArray("<Cube currency='USD'/>") << int(InvalidUnit) << 0.0;
    QTest::newRow("zero") << QByteArray("<Cube currency='USD' rate='0'/>") << int(InvalidUnit) << 0.0;
    QTest::newRow("tiny") << QByteArray("<Cube currency='USD' rate='1e-13'/>") << int(InvalidUnit) << 0.0;
    QTest::newRow("below the smallest") << QByteArray("<Cube currency='USD' rate='9.9e-7'/>") << int(InvalidUnit)
                                        << 0.0;
    QTest::newRow("above the largest") << QByteArray("<Cube currency='USD' rate='1.1e9'/>") << int(InvalidUnit)
                                       << 0.0;
    QTest::newRow("huge") << QByteArray("<Cube currency='USD' rate='1e300'/>") << int(InvalidUnit) << 0.0;
    // A finite number that parses without error, so only the upper limit keeps it out.
    QTest::newRow("largest double") << QByteArray("<Cube currency='CZK' rate='1.7976931348623157e308'/>")
                                    << int(InvalidUnit) << 0.0;
    QTest::newRow("not a number") << QByteArray("<Cube currency='USD' rate='abc'/>") << int(InvalidUnit) << 0.0;
    // Rates are read with a decimal point whatever the locale.
    QTest::newRow("comma decimal") << QByteArray("<Cube currency='USD' rate='1,5'/>") << int(InvalidUnit) << 0.0;
    QTest::newRow("negative") << QByteArray("<Cube currency='USD' rate='-2'/>") << int(InvalidUnit) << 0.0;
    // Qt's number parsing accepts the words "nan" and "inf", so a successful parse proves nothing.
    // Not-a-number also fails every comparison, which makes a range check written as "too small or
    // too large" let it through.
    QTest::newRow("nan") << QByteArray("<Cube currency='USD' rate='nan'/>") << int(InvalidUnit) << 0.0;
    QTest::newRow("infinite") << QByteArray("<Cube currency='USD' rate='inf'/>") << int(InvalidUnit) << 0.0;
    QTest::newRow("overflow") << QByteArray("<Cube currency='USD' rate='1e999'/>") << int(InvalidUnit) << 0.0;
}

void TestRateTable::rates()
{
    QFETCH(QByteArray, element);
    QFETCH(int, unitId);
    QFETCH(double, expected);

    // A new category for each row, so no rate of an earlier row is left in it.
    const UnitCategory currency = makeCurrencyCategory();
    const QMap<UnitId, double> before = multipliers(currency);
    const QString path = m_dataHome.filePath(QStringLiteral("rates.xml"));
    QVERIFY(writeFile(path, feed(element)));

    // True means that the document was read whole, not that a rate was applied: the rows whose
    // only rate is ignored succeed too.
    QVERIFY(record(currency)->readConversionTable(path));
    compareUnchangedExcept(before, multipliers(currency), UnitId(unitId));
    if (unitId != InvalidUnit)
        QCOMPARE_EXACT(multiplier(currency, UnitId(unitId)), expected);
}

void TestRateTable::dailyFeed()
{
    const QByteArray document = sampleFeed();
    QVERIFY(writeFile(cacheFilePath(), document));
    const UnitCategory currency = makeCurrencyCategory();
    // Taken before the first conversion, while the table is not loaded yet, so it holds the
    // factors from before the feed.
    const QMap<UnitId, double> before = multipliers(currency);

    // Compared with QCOMPARE's tolerance, because going through the reciprocal of the rate may
    // round in the last digit.
    QCOMPARE(convert(currency, 10, Eur, Usd), 11.718);
    QVERIFY(record(currency)->tableLoaded);

    QMap<UnitId, double> expected = before;
    // Reads the sample independently of the parser under test. It relies on single quotes and on
    // the currency standing before the rate; if the sample were written otherwise, nothing would
    // match and the count of changes below would fail.
    const QRegularExpression rateElement(QStringLiteral("currency='([A-Z]{3})' rate='([0-9.]+)'"));
    for (const QRegularExpressionMatch &match : rateElement.globalMatch(QString::fromUtf8(document))) {
        const Unit unit = currency.unit(match.captured(1));
        QVERIFY2(!unit.isNull(), qPrintable(match.captured(1)));
        expected.insert(unit.id(), 1.0 / match.captured(2).toDouble());
    }
    // Inserting for a known id replaces its entry, so the size is still the number of currencies
    // and would grow only for an id that the category did not list.
    QCOMPARE(expected.size(), 72);
    const QMap<UnitId, double> after = multipliers(currency);
    int changed = 0;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // Covers both directions: listed currencies have the reciprocal of their rate, and the
        // others have kept their factor.
        QVERIFY2(sameDouble(after.value(it.key()), it.value()), QByteArray::number(int(it.key())));
        changed += !sameDouble(it.value(), before.value(it.key()));
    }
    // Makes sure that the loop above did not pass simply because nothing was updated.
    QCOMPARE(changed, 29);
    // The sample lists no ruble, so its factor stays not-a-number after a successful load.
    QVERIFY(std::isnan(multiplier(currency, Rub)));
    QCOMPARE_EXACT(multiplier(currency, Ats), 13.7603);
}

void TestRateTable::days_data()
{
    QTest::addColumn<QByteArray>("days"); // inside the outer "Cube" element
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("usd");
    QTest::addColumn<double>("jpy");

    // The older day differs in both rates. If it leaked into the result, the dollar would get 1 /
    // 4 = 0.25 or the yen 1 / 100 = 0.01, instead of 0.5 and none.
    const QByteArray day17 =
        "<Cube time='2026-12-17'><Cube currency='USD' rate='4'/><Cube currency='JPY' rate='100'/></Cube>";
    const QByteArray day18 = "<Cube time='2026-12-18'><Cube currency='USD' rate='2'/></Cube>";
    const QDate newest(2026, 12, 18);
    const double none = qQNaN();
    QTest::newRow("newest first") << day18 + day17 << true << newest << 0.5 << none;
    QTest::newRow("oldest first") << day17 + day18 << true << newest << 0.5 << none;
    // Two elements with the same date count as one day, so their rates are joined: the dollar from
    // the first, the yen from the second with 1 / 200 = 0.005.
    QTest::newRow("one day given twice") << day18 + "<Cube time='2026-12-18'><Cube currency='JPY' rate='200'/></Cube>"
                                         << true << newest << 0.5 << 0.005;
    QTest::newRow("a currency twice in a day")
        << QByteArray("<Cube time='2026-12-18'><Cube currency='USD' rate='2'/><Cube currency='USD' rate='3'/></Cube>")
        << false << newest << none << none;
    // The repeat is refused although both rates are equal and stand in separate elements. The date
    // is still reported for a malformed document.
    QTest::newRow("a currency twice in one day given twice") << day18 + day18 << false << newest << none << none;
}

// The rates of a document are those of its newest day alone, in whatever
// order its days come; a currency given twice in a day makes it malformed,
// and none of its rates is applied.
void TestRateTable::days()
{
    QFETCH(QByteArray, days);
    QFETCH(bool, wellFormed);
    QFETCH(QDate, date);
    QFETCH(double, usd);
    QFETCH(double, jpy);

    const QByteArray document = "<?xml version='1.0'?><Envelope><Cube>" + days + "</Cube></Envelope>";
    const UnitCategory currency = makeCurrencyCategory();
    // First the parser alone, which only reports what it found; the category is changed by
    // readConversionTable() further down.
    const RateReading reading = readRateDocument(document, record(currency)->matchMap);
    QCOMPARE(reading.wellFormed, wellFormed);
    QCOMPARE(reading.date, date);
    // One rate for the dollar, and one more where a yen rate is expected. The malformed rows count
    // 1 as well: the rate before the repeat is counted, though it is never applied.
    QCOMPARE(reading.rates, std::isnan(jpy) ? 1 : 2);

    QVERIFY(writeFile(cacheFilePath(), document));
    // Only a document that is refused logs this, so the message may be announced only for those
    // rows.
    if (!wellFormed)
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(noRateDocument(cacheFilePath())));
    QCOMPARE(record(currency)->readConversionTable(cacheFilePath()), wellFormed);
    QCOMPARE_EXACT(multiplier(currency, Usd), usd);
    QCOMPARE_EXACT(multiplier(currency, Jpy), jpy);
    // Without an applied rate there is no table date, even where the reading itself had one.
    QCOMPARE(record(currency)->conversionTableDate(), wellFormed ? date : QDate());
}

// The cache file is read before the first conversion and again before each
// later one until a read succeeds; after that, conversions do not read it.
void TestRateTable::loadsBeforeFirstConversionUntilARead()
{
    const UnitCategory currency = makeCurrencyCategory();
    CurrencyCategoryPrivate *d = record(currency);
    const QByteArray document = sampleFeed();
    QVERIFY(!currency.units().isEmpty());
    QVERIFY(!d->tableLoaded);
    QVERIFY(std::isnan(multiplier(currency, Usd))); // building and looking up read nothing

    // With no cache file the conversion gives not-a-number and the table stays unloaded, so a
    // later conversion tries again.
    QVERIFY(std::isnan(convert(currency, 10, Eur, Usd)));
    QVERIFY(!d->tableLoaded);

    // Broken off after the third rate: none applies, the read counts as
    // failed, and the same file is not read again.
    const QByteArray broken = document.left(document.indexOf("<Cube currency='DKK'") + 10);
    QVERIFY(writeFile(cacheFilePath(), broken));
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(noRateDocument(cacheFilePath())));
    QVERIFY(std::isnan(convert(currency, 10, Eur, Usd)));
    QVERIFY(std::isnan(convert(currency, 10, Eur, Usd)));
    QVERIFY(std::isnan(multiplier(currency, Czk)));
    QVERIFY(!d->tableLoaded);

    // The new content makes the file worth reading again, while the unchanged broken one was left
    // alone by the second conversion above.
    QVERIFY(writeFile(cacheFilePath(), document));
    QCOMPARE(convert(currency, 1, Eur, Dkk), 7.4687);
    QVERIFY(d->tableLoaded);

    // With this file the next conversion would give 20. It still gives 11.718 because a loaded
    // table is kept.
    QVERIFY(writeFile(cacheFilePath(), feed("<Cube currency='USD' rate='2'/>")));
    QCOMPARE(convert(currency, 10, Eur, Usd), 11.718);
}

void TestRateTable::logMessages()
{
    // Debug messages of the category have to be switched on, or the expected one below would never
    // arrive.
    QLoggingCategory::setFilterRules(QStringLiteral("tessel.orvane.debug=true"));
    const UnitCategory currency = makeCurrencyCategory();
    const QString path = m_dataHome.filePath(QStringLiteral("log.xml"));
    // The lower-case entry comes first and is ignored, so the one message expected is that for
    // "USD".
    QVERIFY(writeFile(path, feed("<Cube currency='usd' rate='3'/><Cube currency='USD' rate='1.25'/>")));

    // Shows the rate as the document gives it, 1.25, not the stored factor 0.8.
    QTest::ignoreMessage(QtDebugMsg, "currency updated: \"United States Dollar\" 1.25");
    QVERIFY(record(currency)->readConversionTable(path));

    QVERIFY(writeFile(path, "<not-closed>"));
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(noRateDocument(path)));
    QVERIFY(!record(currency)->readConversionTable(path));

    // A file that cannot be opened fails silently.
    QVERIFY(!record(currency)->readConversionTable(m_dataHome.filePath(QStringLiteral("missing.xml"))));
}

void TestRateTable::lastConversionTableUpdate()
{
    QLoggingCategory::setFilterRules(QStringLiteral("tessel.orvane.debug=true"));
    // The path is in quotation marks because debug output quotes a QString.
    const QByteArray noFile = "No cache file available: \"" + cacheFilePath().toUtf8() + '"';
    QTest::ignoreMessage(QtDebugMsg, noFile.constData());
    QVERIFY(!Currency::lastConversionTableUpdate().isValid());

    // Reported for any file, also one without a usable rate.
    QVERIFY(writeFile(cacheFilePath(), "not a rate table"));
    // A fixed moment in UTC, so the comparison does not depend on the time zone of the machine.
    const QDateTime written(QDate(2024, 3, 5), QTime(6, 7, 8), Qt::UTC);
    QFile file(cacheFilePath());
    // Setting the time needs an open file. Opening it for reading and writing keeps the content,
    // where writing alone would empty it.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Has to come after the content is written, since writing sets the modification time anew.
    QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(Currency::lastConversionTableUpdate(), written);
}

void TestRateTable::tableDate_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QDate>("date");

    const QByteArray usd = "<Cube currency='USD' rate='1.25'/>";
    // Well-formed and with a usable rate, so the table is applied; only the day stays unknown.
    const QByteArray undated = "<?xml version='1.0'?><Envelope><Cube><Cube>" + usd + "</Cube></Cube></Envelope>";
    QTest::newRow("daily feed") << sampleFeed() << QDate(2026, 12, 18);
    QTest::newRow("no date") << undated << QDate();
    QTest::newRow("date not a date") << QByteArray(undated).replace("<Cube><Cube>", "<Cube><Cube time='soon'>")
                                     << QDate();
    // The feed carries a date, but a day from which no rate was applied does not count.
    QTest::newRow("no usable rate") << feed("<Cube currency='XYZ' rate='1.25'/>") << QDate();
    // The rate element closes itself, so the first closing tag is that of the day. The text ends
    // right after a good rate, and the unfinished document gives no date.
    QTest::newRow("broken off after a rate") << feed(usd).left(feed(usd).indexOf("</Cube>")) << QDate();
    // The day of the last rate applied.
    QTest::newRow("two days") << QByteArray("<Envelope><Cube><Cube time='2026-12-17'>" + usd
                                            + "</Cube><Cube time='2026-12-18'>" + usd + "</Cube></Cube></Envelope>")
                              << QDate(2026, 12, 18);
}

// The day the rates are for, as the document gives it for the rates it applied.
void TestRateTable::tableDate()
{
    QFETCH(QByteArray, document);
    QFETCH(QDate, date);

    const UnitCategory currency = makeCurrencyCategory();
    QVERIFY(!record(currency)->conversionTableDate().isValid());
    const QString path = m_dataHome.filePath(QStringLiteral("dated.xml"));
    QVERIFY(writeFile(path, document));
    // The broken-off row logs a critical message that is not the subject here. For the same reason
    // the result of reading is not checked; cleanup() restores the rules.
    QLoggingCategory::setFilterRules(QStringLiteral("tessel.orvane.critical=false"));
    record(currency)->readConversionTable(path);
    QCOMPARE(record(currency)->conversionTableDate(), date);
}

// The public query reads the cache as the first conversion would, and then
// keeps the date of the rates in use.
void TestRateTable::conversionTableDate()
{
    // The public call has no category to pass in and works on state shared by the process. This
    // holds only as long as no earlier test has loaded a table there; the others make categories
    // of their own.
    QVERIFY(!Currency::conversionTableDate().isValid());
    QVERIFY(writeFile(cacheFilePath(), sampleFeed()));
    QCOMPARE(Currency::conversionTableDate(), QDate(2026, 12, 18));
    // A newer file with a later day is ignored once a table has been loaded.
    QVERIFY(writeFile(cacheFilePath(), feed("<Cube currency='USD' rate='2'/>").replace("2026-12-18", "2026-12-21")));
    QCOMPARE(Currency::conversionTableDate(), QDate(2026, 12, 18));
}

// Conversions that start together each find the table loaded or load it; none
// sees a currency half-updated.
void TestRateTable::concurrentFirstConversions()
{
    QVERIFY(writeFile(cacheFilePath(), feed("<Cube currency='USD' rate='1.25'/>")));
    const UnitCategory currency = makeCurrencyCategory();

    // Holds the threads back until all have been started, so that their first conversions really
    // compete for the loading.
    std::atomic<bool> go{false};
    // Created at full size and never grown, so the references that the threads hold stay valid.
    // Each thread writes only its own element and needs no lock.
    std::vector<double> results(8);
    std::vector<std::thread> threads;
    for (double &result : results) {
        threads.emplace_back([&] {
            while (!go.load())
                std::this_thread::yield();
            result = convert(currency, 10, Eur, Usd);
        });
    }
    go.store(true);
    // The results may be read only after the join, and a thread still joinable when destroyed
    // would end the program.
    for (std::thread &thread : threads)
        thread.join();

    for (double result : results)
        QCOMPARE_EXACT(result, 12.5);
    QVERIFY(record(currency)->tableLoaded);
}

// A table applied while other threads convert: each conversion sees either
// the old or the new rate.
void TestRateTable::ratesChangeWhileConverting()
{
    const UnitCategory currency = makeCurrencyCategory();
    CurrencyCategoryPrivate *d = record(currency);
    const QString first = m_dataHome.filePath(QStringLiteral("first.xml"));
    const QString second = m_dataHome.filePath(QStringLiteral("second.xml"));
    QVERIFY(writeFile(first, feed("<Cube currency='USD' rate='1.25'/>")));
    QVERIFY(writeFile(second, feed("<Cube currency='USD' rate='2'/>")));
    QVERIFY(d->readConversionTable(first));
    // The table was read directly and not by a conversion. Without this flag the converting
    // threads would look for the cache file first, which does not exist here.
    d->tableLoaded = true;

    std::atomic<bool> stop{false};
    std::atomic<int> conversions{0};
    // The threads only count, and the checks follow in the main thread after the join.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            while (!stop.load()) {
                const double result = convert(currency, 1, Eur, Usd);
                // One euro gives the rate itself, so 1.25 and 2 are the only right results. A
                // half-applied table shows as another number, and not-a-number is counted too,
                // since it differs from both.
                if (result != 1.25 && result != 2.0)
                    ++wrong;
                ++conversions;
            }
        });
    }
    // On a loaded machine the converting threads may not get to run during the
    // first 200 reads; replacing goes on until they have.
    bool allRead = true;
    // Even rounds apply the second file and odd ones the first. A failed read ends the loop
    // instead of being checked inside it, because a check returns at once and would leave running
    // threads behind.
    for (int i = 0; allRead && (i < 200 || conversions.load() == 0); ++i)
        allRead = d->readConversionTable(i % 2 ? first : second);
    // Has to be set before joining, since the threads run until they see it.
    stop.store(true);
    for (std::thread &thread : threads)
        thread.join();

    QVERIFY(allRead);
    // Without a single conversion the count of wrong results would be zero and prove nothing.
    QVERIFY(conversions.load() > 0);
    QCOMPARE(wrong.load(), 0);
}

QTEST_GUILESS_MAIN(TestRateTable)
#include "tst_ratetable.moc"
