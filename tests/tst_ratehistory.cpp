// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/query.h>
#include <orvane/ratehistory.h>
#include <orvane/value.h>

#include "currency/historytable.h"
#include "currency/ratecache.h"
#include "currency/ratehistoryfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "exactcompare.h"
#include "testfiles.h"

using namespace Orvane;

// Past days' rates from the stored history: the fixture has a weekend and a
// holiday (2022-12-24 to 26), the ruble's last day (2022-03-01), the kuna
// before and after it joined the euro (2023-01-01) and the Cypriot pound
// before it did.
class TestRateHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots in the order of their declaration, with initTestCase() before
    // them. A slot ending in "_data" is not a test of its own: it fills the table whose rows the
    // slot of the same name runs through.
    void initTestCase();
    void withoutHistory(); // first: nothing is stored yet
    void rates_data();
    void rates();
    void conversions_data();
    void conversions();
    void queries_data();
    void queries();
    void refusedDocuments_data();
    void refusedDocuments();
    void damagedFiles_data();
    void damagedFiles();
    void fileCutAfterOpening();

private:
    // Stands in for the user's data directory and also takes the files that the damage tests
    // write. It is deleted with the test object.
    QTemporaryDir m_dataHome;
};

namespace
{

QByteArray fixture()
{
    return readFile(QStringLiteral(TEST_DATA_DIR "/eurofxref-hist-sample.xml"));
}

// The fixture's compact form with its bytes at offset replaced.
QByteArray patched(qsizetype offset, const QByteArray &bytes)
{
    // As many bytes go as come in, so the size and the offsets behind the patch stay as they were,
    // and a refusal comes from the changed field and not from a wrong length.
    QByteArray compact = HistoryTable::fromDocument(fixture()).compact();
    compact.replace(offset, bytes.size(), bytes);
    return compact;
}

QByteArray littleEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    // The compact form has a fixed byte order, so patches have to be built the same way on a
    // big-endian host.
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

void TestRateHistory::initTestCase()
{
    QVERIFY(m_dataHome.isValid());
    // Has to happen before the history is looked for, because the stored file is found below this
    // directory.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
}

void TestRateHistory::withoutHistory()
{
    // The instance is fetched before a file exists and used again after one is written, which
    // shows that the same object picks up a history stored later.
    RateHistory *history = RateHistory::instance();
    QVERIFY(!history->firstDay().isValid());
    QVERIFY(!history->lastDay().isValid());
    // Starts out valid on purpose: only then does the check below prove that rate() resets the day
    // when it has no rates.
    QDate used(2000, 1, 1);
    QVERIFY(qIsNaN(history->rate(Usd, QDate(2022, 12, 30), &used)));
    QVERIFY(!used.isValid());
    const Value result = history->convert(Value(1, Usd), Converter().unit(Eur), QDate(2022, 12, 30));
    // A missing rate is not an invalid conversion: the value exists and its number is
    // not-a-number. A null value is kept for units that are no currencies, as conversions()
    // checks.
    QVERIFY(!result.isNull());
    QVERIFY(qIsNaN(result.number()));
    const Query query(QStringLiteral("100 USD to EUR on 2022-12-30"));
    QCOMPARE(query.error(), Query::NoRateHistory);
    // The day is parsed and reported even though no history can answer for it.
    QCOMPARE(query.date(), QDate(2022, 12, 30));

    // Written as a download writes it: from now on the process reads it.
    const HistoryTable table = HistoryTable::fromDocument(fixture());
    QVERIFY(!table.isNull());
    // The tests of rates, conversions and queries that follow depend on this file being stored, so
    // this slot has to stay ahead of them.
    QVERIFY(replaceHistoryFile(table));
    QCOMPARE(history->firstDay(), QDate(2005, 1, 3));
    QCOMPARE(history->lastDay(), QDate(2023, 1, 3));
    // The compact form that the tests of the QML module store.
    QCOMPARE(table.compact(), readFile(QStringLiteral(TEST_DATA_DIR "/eurofxref-hist-sample.bin")));
}

void TestRateHistory::rates_data()
{
    // Unit ids travel through the table as int and are cast back to UnitId in the test.
    QTest::addColumn<int>("currency");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QDate>("used"); // invalid: no rates that day

    QTest::newRow("working day") << int(Usd) << QDate(2022, 12, 30) << 1.0666 << QDate(2022, 12, 30);
    QTest::newRow("first day") << int(Gbp) << QDate(2005, 1, 3) << 0.70740 << QDate(2005, 1, 3);
    QTest::newRow("last day") << int(Jpy) << QDate(2023, 1, 3) << 138.52 << QDate(2023, 1, 3);
    // A day without rates takes those of the last day before it that has some: Saturday the 24th
    // and Monday the 26th both get Friday's 1.0622, and the used day says so.
    QTest::newRow("Saturday") << int(Usd) << QDate(2022, 12, 24) << 1.0622 << QDate(2022, 12, 23);
    QTest::newRow("holiday") << int(Usd) << QDate(2022, 12, 26) << 1.0622 << QDate(2022, 12, 23);
    // There is no falling back outside the history: one day before its first or after its last
    // gives not-a-number and no used day.
    QTest::newRow("before the first day") << int(Usd) << QDate(2005, 1, 2) << qQNaN() << QDate();
    QTest::newRow("after the last day") << int(Usd) << QDate(2023, 1, 4) << qQNaN() << QDate();
    QTest::newRow("invalid day") << int(Usd) << QDate() << qQNaN() << QDate();
    QTest::newRow("last day of a currency") << int(Rub) << QDate(2022, 3, 1) << 117.2853 << QDate(2022, 3, 1);
    // The day has rates, just none for the ruble, so the used day is valid while the rate is
    // not-a-number. The 117.2853 of the day before must not be carried over.
    QTest::newRow("after a currency ended") << int(Rub) << QDate(2022, 3, 2) << qQNaN() << QDate(2022, 3, 2);
    QTest::newRow("never listed") << int(Chf) << QDate(2022, 3, 2) << qQNaN() << QDate(2022, 3, 2);
    QTest::newRow("euro") << int(Eur) << QDate(2022, 3, 2) << 1.0 << QDate(2022, 3, 2);
    // Before its euro day at the bank's rate, from it on at the fixed one,
    // whatever the history still lists.
    QTest::newRow("before joining the euro") << int(Hrk) << QDate(2022, 12, 30) << 7.5365 << QDate(2022, 12, 30);
    QTest::newRow("after joining the euro") << int(Hrk) << QDate(2023, 1, 2) << 7.53450 << QDate(2023, 1, 2);
    // The day asked for decides between bank rate and fixed rate, not the day used. The rates of
    // 2022-12-30 are used, where the kuna stood at 7.5365, yet 2023-01-01 already gets 7.53450.
    QTest::newRow("on the euro day, a holiday") << int(Hrk) << QDate(2023, 1, 1) << 7.53450 << QDate(2022, 12, 30);
    QTest::newRow("Cypriot pound before") << int(Cyp) << QDate(2005, 1, 3) << 0.5823 << QDate(2005, 1, 3);
    QTest::newRow("Cypriot pound after") << int(Cyp) << QDate(2022, 3, 1) << 0.585274 << QDate(2022, 3, 1);
    // Fixed rates need no entry in the history, but the day still has to lie within it.
    QTest::newRow("replaced before the history") << int(Dem) << QDate(2005, 1, 3) << 1.95583 << QDate(2005, 1, 3);
    QTest::newRow("fixed to the euro") << int(Xof) << QDate(2005, 1, 3) << 655.957 << QDate(2005, 1, 3);
    // The peg is 3.6725 to the dollar, so the rate to the euro follows the day's dollar rate:
    // 3.6725 * 1.0666 is about 3.917.
    QTest::newRow("pegged to the dollar") << int(Aed) << QDate(2022, 12, 30) << 3.6725 * 1.0666 << QDate(2022, 12, 30);
    QTest::newRow("no currency") << int(Kilometer) << QDate(2022, 12, 30) << qQNaN() << QDate();
}

void TestRateHistory::rates()
{
    QFETCH(int, currency);
    QFETCH(QDate, day);
    QFETCH(double, rate);
    QFETCH(QDate, used);
    QDate usedDay;
    // QCOMPARE allows doubles a small relative difference; the exact form is used so that the
    // stored rates have to come back bit for bit, and it has to accept not-a-number as equal to
    // itself for the rows without a rate.
    QCOMPARE_EXACT(RateHistory::instance()->rate(UnitId(currency), day, &usedDay), rate);
    QCOMPARE(usedDay, used);
}

void TestRateHistory::conversions_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<double>("expected");

    // Rates count units per euro, so going to the euro divides and coming from it multiplies: 100
    // dollars at 1.0666 are about 93.76 euros.
    QTest::newRow("to the euro") << 100.0 << int(Usd) << int(Eur) << QDate(2022, 12, 30) << 100 / 1.0666;
    QTest::newRow("from the euro") << 100.0 << int(Eur) << int(Jpy) << QDate(2022, 12, 25) << 100 * 141.13;
    // Two currencies meet in the euro: 10 pounds / 0.88550 are about 11.29 euros, times 1.0683
    // about 12.06 dollars. The expected value keeps this order of operations because the
    // comparison is exact.
    QTest::newRow("between two rates") << 10.0 << int(Gbp) << int(Usd) << QDate(2023, 1, 2) << (10 / 0.88550) * 1.0683;
    QTest::newRow("kuna before its euro day") << 100.0 << int(Hrk) << int(Eur) << QDate(2022, 12, 27) << 100 / 7.5360;
    QTest::newRow("kuna after") << 100.0 << int(Hrk) << int(Eur) << QDate(2023, 1, 3) << 100 / 7.53450;
    // The day's dollar rate cancels out here, so the expected value is the plain peg, 1 / 3.6725,
    // without the rounding of a detour through 1.0666.
    QTest::newRow("pegged among themselves") << 1.0 << int(Aed) << int(Usd) << QDate(2022, 12, 30) << 1 / 3.6725;
    QTest::newRow("pegged through the dollar")
        << 1.0 << int(Aed) << int(Eur) << QDate(2022, 12, 30) << 1 / (3.6725 * 1.0666);
    // The history covers this day but the ruble's rates ended in March, so the result is
    // not-a-number just as for a day out of range.
    QTest::newRow("ended currency") << 1.0 << int(Rub) << int(Eur) << QDate(2022, 12, 30) << qQNaN();
    QTest::newRow("out of range") << 1.0 << int(Usd) << int(Eur) << QDate(1999, 1, 4) << qQNaN();
}

void TestRateHistory::conversions()
{
    QFETCH(double, number);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QDate, day);
    QFETCH(double, expected);
    const Value result =
        RateHistory::instance()->convert(Value(number, UnitId(from)), Converter().unit(UnitId(to)), day);
    // The target unit is set in the failing rows too, where the number is not-a-number.
    QCOMPARE(result.unit().id(), UnitId(to));
    QCOMPARE_EXACT(result.number(), expected);
    // Other units are no currencies.
    QVERIFY(RateHistory::instance()->convert(Value(1, Kilometer), Converter().unit(UnitId(to)), day).isNull());
}

void TestRateHistory::queries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("error");
    QTest::addColumn<double>("number"); // when valid
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("ratesDate");
    QTest::addColumn<QString>("errorString"); // when not valid, empty to leave unchecked

    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    // The last working day before the turn of the year. It has rates of its own, so the date asked
    // for and the date of the rates are the same.
    const QDate friday(2022, 12, 30);
    QTest::newRow("on a working day") << QStringLiteral("100 USD to EUR on 2022-12-30") << c << int(Query::NoError)
                                      << 100 / 1.0666 << friday << friday << QString();
    // The query keeps both days apart: date() is the 26th as typed, ratesDate() the 23rd whose
    // rates were used.
    QTest::newRow("at a holiday") << QStringLiteral("100 USD EUR at 2022-12-26") << c << int(Query::NoError)
                                  << 100 / 1.0622 << QDate(2022, 12, 26) << QDate(2022, 12, 23) << QString();
    QTest::newRow("connector in any case") << QStringLiteral("100 USD to EUR ON 2022-12-30") << c << int(Query::NoError)
                                           << 100 / 1.0666 << friday << friday << QString();
    QTest::newRow("the locale's short date") << QStringLiteral("100 USD in EUR on 30.12.2022") << german
                                             << int(Query::NoError) << 100 / 1.0666 << friday << friday << QString();
    // Without a target the pounds are expected in euros: 10 / 0.88550.
    QTest::newRow("to the default unit") << QStringLiteral("10 GBP on 2023-01-02") << c << int(Query::NoError)
                                         << 10 / 0.88550 << QDate(2023, 1, 2) << QDate(2023, 1, 2) << QString();
    QTest::newRow("former currency before its euro day")
        << QStringLiteral("1 CYP to EUR on 2005-01-03") << c << int(Query::NoError) << 1 / 0.5823 << QDate(2005, 1, 3)
        << QDate(2005, 1, 3) << QString();
    // The fixture has nothing between 2005-01-03 and 2009-01-05, so the rates' day goes back four
    // years. The fixed 0.585274 applies all the same, because the day asked for is after the
    // change to the euro.
    QTest::newRow("former currency after it")
        << QStringLiteral("1 CYP to EUR on 2009-01-05") << c << int(Query::NoError) << 1 / 0.585274 << QDate(2009, 1, 5)
        << QDate(2005, 1, 3) << QString();
    // A day inside the history on which the currency has no rate is a different error from a day
    // outside it, as in the next row. Both leave ratesDate() invalid.
    QTest::newRow("ended currency") << QStringLiteral("1 RUB to EUR on 2022-03-02") << c << int(Query::NoRateOnDay)
                                    << 0.0 << QDate(2022, 3, 2) << QDate()
                                    << QStringLiteral("the rate history has no rate for RUB on 2022-03-02");
    QTest::newRow("after the history") << QStringLiteral("1 USD to EUR on 2023-01-04") << c
                                       << int(Query::DayOutOfHistory) << 0.0 << QDate(2023, 1, 4) << QDate()
                                       << QStringLiteral("the rate history covers 2005-01-03 to 2023-01-03, not "
                                                         "2023-01-04");
    QTest::newRow("no currency") << QStringLiteral("5 km to mi on 2022-12-30") << c << int(Query::DayWithoutCurrencies)
                                 << 0.0 << friday << QDate()
                                 << QStringLiteral(R"(only an amount of one currency converts at the rates of a day, )"
                                                   R"(as "on 2022-12-30" asks)");
    // Added at today's rates, which the day's would not give.
    QTest::newRow("several amounts") << QStringLiteral("1 USD 50 JPY to EUR on 2022-12-30") << c
                                     << int(Query::DayWithoutCurrencies) << 0.0 << friday << QDate() << QString();
    QTest::newRow("a sum") << QStringLiteral("1 USD + 50 JPY to EUR on 2022-12-30") << c
                           << int(Query::DayWithoutCurrencies) << 0.0 << friday << QDate() << QString();
    // With an unknown unit, that error is the one reported, but the day is still recognised and
    // returned.
    QTest::newRow("phrase before the day at fault") << QStringLiteral("100 XYZ to EUR on 2022-12-30") << c
                                                    << int(Query::UnknownUnit) << 0.0 << friday << QDate() << QString();
    // Not a day: the phrase as it stands, whose target is then more than a unit.
    QTest::newRow("a two-digit year") << QStringLiteral("100 USD in EUR on 30.12.22") << german
                                      << int(Query::UnknownTarget) << 0.0 << QDate() << QDate() << QString();
    // February has no 30th, so the ending is not taken for a day. It stays part of the target,
    // which is then unknown, and date() is invalid.
    QTest::newRow("no such day") << QStringLiteral("100 USD to EUR on 2022-02-30") << c << int(Query::UnknownTarget)
                                 << 0.0 << QDate() << QDate() << QString();
}

void TestRateHistory::queries()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(int, error);
    QFETCH(double, number);
    QFETCH(QDate, date);
    QFETCH(QDate, ratesDate);
    QFETCH(QString, errorString);
    const Query query(text, locale);
    // On a mismatch the query's own error text is printed, which tells more than two numbers
    // would.
    QVERIFY2(query.error() == Query::Error(error), qPrintable(query.errorString()));
    QCOMPARE(query.date(), date);
    QCOMPARE(query.ratesDate(), ratesDate);
    if (error == Query::NoError) {
        QCOMPARE_EXACT(query.result().number(), number);
        // The result must come from the history alone and not from the table of current rates.
        QVERIFY(!query.usesRateTable());
    } else if (!errorString.isEmpty()) {
        QCOMPARE(query.errorString(), errorString);
    }
}

void TestRateHistory::refusedDocuments_data()
{
    QTest::addColumn<QByteArray>("document");

    const QByteArray document = fixture();
    // Well-formed markup is not enough; a document without any rates has to be refused.
    QTest::newRow("portal page") << QByteArray("<html><body><form>Sign in</form></body></html>");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut short") << document.left(document.indexOf("2022-12-27"));
    // replace() changes the array in place, so each row works on a copy. The 23rd is already in
    // the fixture and now occurs twice.
    QTest::newRow("a day twice") << QByteArray(document).replace("time=\"2022-12-27\"", "time=\"2022-12-23\"");
    // The newest day's yen entry becomes a second dollar entry.
    QTest::newRow("a currency twice in a day")
        << QByteArray(document).replace(R"(<Cube currency="JPY" rate="138.52"/>)",
                                        R"(<Cube currency="USD" rate="1.1"/>)");
    QTest::newRow("a day that is none") << QByteArray(document).replace("2022-03-02", "2022-02-30");
    // Each of the three entries is unusable for a reason of its own: a negative rate, an unknown
    // code, and a currency whose rate follows from its dollar peg.
    QTest::newRow("no usable rate") << QByteArray(
        "<Envelope><Cube><Cube time='2023-01-03'><Cube currency='USD' rate='-1'/>"
        "<Cube currency='XYZ' rate='2'/><Cube currency='AED' rate='4'/></Cube></Cube></Envelope>");
}

void TestRateHistory::refusedDocuments()
{
    QFETCH(QByteArray, document);
    QVERIFY(HistoryTable::fromDocument(document).isNull());
}

void TestRateHistory::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("compact");

    const QByteArray whole = HistoryTable::fromDocument(fixture()).compact();
    // 8 days of 6 currencies: those of the newest day, then HRK, RUB and CYP.
    const qsizetype days = 16 + 6 * 4;
    // The size has to match the counts exactly, so one byte less and one byte more are both
    // refused.
    QTest::newRow("cut short") << whole.chopped(1);
    QTest::newRow("a byte more") << whole + '\0';
    QTest::newRow("another format") << patched(0, "ORVHIST2");
    // The fixture has 8 days. A ninth would need 4 bytes for the day and 6 * 8 for its rates,
    // which the file does not have.
    QTest::newRow("more days than it holds") << patched(8, littleEndian(9));
    QTest::newRow("no currency") << patched(12, littleEndian(0));
    // The second day is overwritten. 2453374 is the Julian day of the first one, 2005-01-03, so
    // 2453373 lies before it and the next row repeats it; days have to rise strictly.
    QTest::newRow("days out of order") << patched(days + 4, littleEndian(2453373));
    QTest::newRow("a day twice") << patched(days + 4, littleEndian(2453374));
}

void TestRateHistory::damagedFiles()
{
    QFETCH(QByteArray, compact);
    // The same bytes are tried from memory and through a file, since both ways in have to refuse
    // them.
    QVERIFY(HistoryTable::fromCompact(compact).isNull());
    const QString path = m_dataHome.filePath(QStringLiteral("damaged.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(compact), compact.size());
    // Closing flushes the buffer. Otherwise the table might be opened on a file still empty and be
    // refused for the wrong reason.
    file.close();
    QVERIFY(HistoryTable::open(openRegularCacheFile(path)).isNull());
}

void TestRateHistory::fileCutAfterOpening()
{
    const QString path = m_dataHome.filePath(QStringLiteral("cut.bin"));
    const QByteArray compact = HistoryTable::fromDocument(fixture()).compact();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(compact), compact.size());
    file.close();
    const HistoryTable table = HistoryTable::open(openRegularCacheFile(path));
    // Days are numbered from the oldest, so with 8 days the newest is 7.
    const int last = table.dayCount() - 1;
    QCOMPARE_EXACT(table.rate(last, QStringLiteral("USD")), 1.0545);
    // Takes off the last day's rates, 8 bytes for each of the 6 currencies, while the table stays
    // open on the file.
    QVERIFY(file.resize(compact.size() - 8 * table.currencyCount()));
    // Rates are read from the file when asked for, not kept from opening, so a file that has
    // become too short must give not-a-number. The oldest day lies before the cut and still has
    // its rate.
    QVERIFY(qIsNaN(table.rate(last, QStringLiteral("USD"))));
    QCOMPARE_EXACT(table.rate(0, QStringLiteral("USD")), 1.3578);
}

QTEST_GUILESS_MAIN(TestRateHistory)
#include "tst_ratehistory.moc"
