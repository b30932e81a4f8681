// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/currency.h>
#include <orvane/query.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include "catalogue/catalogue.h"
#include "core/unit_p.h"
#include "currency/ratecache.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "exactcompare.h"

using namespace Orvane;

namespace
{

// A gettext catalogue without hash table: sorted originals, then translations.
QByteArray machineObject(QList<QPair<QByteArray, QByteArray>> entries)
{
    // Without a hash table, gettext finds an original by binary search, so unsorted entries would
    // be missed.
    std::sort(entries.begin(), entries.end());
    const quint32 count = quint32(entries.size());
    // The header is seven words of four bytes. Each table then takes eight bytes per entry, a
    // length and an offset: with ten entries the translations start at 28 + 80 = 108 and the
    // strings at 188.
    const quint32 originals = 28;
    const quint32 translations = originals + 8 * count;
    quint32 offset = translations + 8 * count;

    QByteArray tables;
    QByteArray strings;
    // Appends the lowest byte first, whatever the byte order of the machine.
    auto word = [](QByteArray &to, quint32 value) {
        for (int shift = 0; shift < 32; shift += 8)
            to.append(char((value >> shift) & 0xff));
    };
    // All originals first, then all translations, in the same order, since the two tables are
    // matched by index.
    for (bool translated : {false, true}) {
        for (const auto &entry : entries) {
            const QByteArray &text = translated ? entry.second : entry.first;
            word(tables, quint32(text.size()));
            word(tables, offset);
            // The closing zero byte is stored but not part of the recorded length, hence the extra
            // one in the offset: a text of 6 bytes moves it by 7.
            strings += text + '\0';
            offset += quint32(text.size()) + 1;
        }
    }
    QByteArray header;
    // By now the offset has reached the end of the strings. It fills the place of the hash table,
    // whose size is given as zero.
    for (quint32 value : {0x950412deu, 0u, count, originals, translations, 0u, offset})
        word(header, value);
    return header + tables + strings;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and this class depends on it: until the
// last slot writes a rate table, the dollar, the yen and the pound have no rate, which the rows
// expecting NaN or an error need.
class TestCurrency : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void onlyCurrencyHasAnOnlineTable();
    void matchStrings_data();
    void matchStrings();
    void conversions_data();
    void conversions();
    void translatedTexts();
    void withoutRate_data();
    void withoutRate();
    void withoutRateInTheTable(); // last: writes the cache

private:
    // Holds the rate cache and also the translations that translatedTexts() installs below
    // locale/.
    QTemporaryDir m_dataHome;
};

void TestCurrency::initTestCase()
{
    // An empty data location: no cached rate table, so only the fixed factors apply.
    QVERIFY(m_dataHome.isValid());
    // Has to come before the first currency conversion. A table cached in the user's own data
    // directory would give the dollar a rate, and the rows without one would fail.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
}

void TestCurrency::onlyCurrencyHasAnOnlineTable()
{
    QVERIFY(Converter().category(CurrencyCategory).hasOnlineConversionTable());
    QVERIFY(!Converter().category(LengthCategory).hasOnlineConversionTable());
}

// A match string joins, in this order, the synonyms, the ISO code, the sign if there is one, the
// territory if there is one, and the name. The rows cover the combinations of sign and territory.
void TestCurrency::matchStrings_data()
{
    QTest::addColumn<int>("unitId");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("matchString");

    QTest::newRow("euro sign, no territory")
        << int(Eur) << QStringLiteral("EUR") << QStringLiteral("Euro") << QStringLiteral("euro;euros;EUR;€;Euro");
    QTest::newRow("territory") << int(Ats) << QStringLiteral("ATS") << QStringLiteral("Austrian Schilling")
                               << QStringLiteral("schilling;schillings;ATS;Austria;Austrian Schilling");
    QTest::newRow("dollar sign after the code")
        << int(Usd) << QStringLiteral("USD") << QStringLiteral("United States Dollar")
        << QStringLiteral("dollar;dollars;USD;$;United States;United States Dollar");
    QTest::newRow("yen sign and territory") << int(Jpy) << QStringLiteral("JPY") << QStringLiteral("Japanese Yen")
                                            << QStringLiteral("yen;JPY;¥;Japan;Japanese Yen");
    QTest::newRow("pound sign and territory")
        << int(Gbp) << QStringLiteral("GBP") << QStringLiteral("British Pound")
        << QStringLiteral("pound;pounds;pound sterling;pounds sterling;GBP;£;United Kingdom;British Pound");
    QTest::newRow("registered out of order")
        << int(Ils) << QStringLiteral("ILS") << QStringLiteral("Israeli New Shekel")
        << QStringLiteral("shekel;shekels;sheqel;sheqels;sheqalim;ILS;Israel;Israeli New Shekel");
    // Used in several territories, so none is listed: the name follows the code directly, with no
    // empty part between them.
    QTest::newRow("of several territories")
        << int(Xof) << QStringLiteral("XOF") << QStringLiteral("West African CFA Franc")
        << QStringLiteral("West African CFA franc;West African CFA francs;XOF;West African CFA Franc");
    QTest::newRow("pegged to the dollar")
        << int(Aed) << QStringLiteral("AED") << QStringLiteral("United Arab Emirates Dirham")
        << QStringLiteral("dirham;dirhams;AED;United Arab Emirates;United Arab Emirates Dirham");
}

void TestCurrency::matchStrings()
{
    QFETCH(int, unitId);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(QString, matchString);
    // Looked up by identifier, so that a wrong text shows up as a wrong text and not as a unit
    // that is not found.
    const Unit unit = Converter().category(CurrencyCategory).unit(UnitId(unitId));
    QCOMPARE(unit.symbol(), symbol);
    QCOMPARE(unit.description(), description);
    // Compared as a whole from the private record, because looking texts up would not show their
    // order or an extra entry.
    QCOMPARE(UnitPrivate::get(unit)->matchString, matchString);
}

void TestCurrency::conversions_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("expected");

    // The irrevocable rates in units per euro: amounts are divided by them, never
    // multiplied by an inverse (100 × (1 / 13.7603) ends one bit lower), and
    // go from one former currency to another through the euro.
    QTest::newRow("euro to schilling") << 1.0 << QStringLiteral("EUR") << QStringLiteral("ATS") << 13.7603;
    QTest::newRow("schilling to euro") << 100.0 << QStringLiteral("ATS") << QStringLiteral("EUR") << 100 / 13.7603;
    QTest::newRow("euro to mark") << 10.0 << QStringLiteral("EUR") << QStringLiteral("DEM") << 10 * 1.95583;
    // The expected value repeats the steps of the conversion, division first and then
    // multiplication, about 14.21 marks. Another order could round differently and fail the exact
    // comparison.
    QTest::newRow("between legacy currencies")
        << 100.0 << QStringLiteral("ATS") << QStringLiteral("mark") << (100 / 13.7603) * 1.95583;
    QTest::newRow("Belgian francs") << 1e6 << QStringLiteral("BEF") << QStringLiteral("EUR") << 1e6 / 40.3399;
    // With an empty target the amount goes to the euro, about 0.1327 here.
    QTest::newRow("kuna to euro") << 1.0 << QStringLiteral("HRK") << QString() << 1 / 7.53450;
    // Those the bank's daily document no longer lists.
    QTest::newRow("kroon") << 100.0 << QStringLiteral("EEK") << QStringLiteral("EUR") << 100 / 15.6466;
    QTest::newRow("lats") << 1e6 << QStringLiteral("LVL") << QStringLiteral("EUR") << 1e6 / 0.702804;
    QTest::newRow("litas") << 100.0 << QStringLiteral("LTL") << QStringLiteral("EUR") << 100 / 3.45280;
    QTest::newRow("lev") << 100.0 << QStringLiteral("BGN") << QStringLiteral("EUR") << 100 / 1.95583;
    // Both have 1.95583 to the euro, so the way through it must give back the same number.
    QTest::newRow("lev to mark") << 100.0 << QStringLiteral("BGN") << QStringLiteral("DEM") << 100.0;
    // Fixed to the euro by treaty, and divided likewise.
    QTest::newRow("CFA franc") << 100.0 << QStringLiteral("XOF") << QStringLiteral("EUR") << 100 / 655.957;
    // The treaty rate is 8.38 euros for 1000 francs. The inner quotient turns it into units per
    // euro, about 119.33, to divide by like the others.
    QTest::newRow("CFP franc") << 1000.0 << QStringLiteral("XPF") << QStringLiteral("EUR") << 1000 / (1000 / 8.38);
    // Two fixed rates with the euro in between: 100 / 491.96775 × 655.957 is about 133.33.
    QTest::newRow("Comorian to CFA franc")
        << 100.0 << QStringLiteral("KMF") << QStringLiteral("XAF") << (100 / 491.96775) * 655.957;
    QTest::newRow("convertible mark to mark") << 5.0 << QStringLiteral("BAM") << QStringLiteral("DEM") << 5.0;
    // Pegged to the dollar: to and from it, and among themselves, by the pegs
    // alone; to the euro only through the dollar's rate, which is not here.
    QTest::newRow("dirham to dollar") << 1.0 << QStringLiteral("AED") << QStringLiteral("USD") << 1 / 3.6725;
    QTest::newRow("dollar to riyal") << 2.0 << QStringLiteral("USD") << QStringLiteral("SAR") << 2 * 3.75;
    // One dirham is about 0.2723 dollars, and times 3.75 that makes about 1.0211 riyals. No dollar
    // rate to the euro takes part.
    QTest::newRow("dirham to riyal") << 1.0 << QStringLiteral("AED") << QStringLiteral("SAR") << (1 / 3.6725) * 3.75;
    QTest::newRow("Omani rial to Djiboutian franc")
        << 1.0 << QStringLiteral("OMR") << QStringLiteral("DJF") << (1 / 0.3845) * 177.721;
    // NaN is the expected number wherever a rate is missing: the units are known, but the way
    // between the dollar and the euro is not.
    QTest::newRow("pegged to the euro") << 1.0 << QStringLiteral("AED") << QStringLiteral("EUR") << qQNaN();
    QTest::newRow("pegged from a fixed one") << 1.0 << QStringLiteral("DEM") << QStringLiteral("BSD") << qQNaN();
    QTest::newRow("to a currency without rate") << 1.0 << QStringLiteral("EUR") << QStringLiteral("USD") << qQNaN();
    // Also shows that the sign finds the dollar, as the code does in the row before.
    QTest::newRow("from a currency without rate") << 1.0 << QStringLiteral("$") << QStringLiteral("EUR") << qQNaN();
}

void TestCurrency::conversions()
{
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    const Value result = Value(number, from).convertTo(to);
    // A missing rate still gives a value, with NaN as its number. A null one would mean that the
    // conversion failed in another way.
    QVERIFY(!result.isNull());
    // QCOMPARE is fuzzy for doubles and would accept a result one bit off, the very difference
    // that multiplying by an inverse makes.
    QCOMPARE_EXACT(result.number(), expected);
}

// Translated synonyms are found under each row's own context, including the
// seven that do not follow the pattern; symbols stay the ISO codes.
void TestCurrency::translatedTexts()
{
    // Builds a key the way gettext stores a message with context: the context, the byte 4, then
    // the original text. Both parts must match the library's strings exactly, or the translation
    // is not found.
    const auto synonyms = [](const char *context, const char *text, const char *translation) {
        return qMakePair(QByteArray(context) + " - unit synonyms for matching user input\004" + text,
                         QByteArray(translation));
    };
    // The first translation ends in a semicolon on purpose for the lookup of an empty text below.
    // The yen gets a translated name but no translated synonyms.
    const QList<QPair<QByteArray, QByteArray>> entries = {
        synonyms("ATS Austrian Schilling", "schilling;schillings", "zz-schilling;"),
        synonyms("USD United States Dollar", "dollar;dollars", "zz-dollar"),
        synonyms("HUF hungarian Forint", "forint", "zz-forint"),
        synonyms("Norwegian Krone", "Norwegian krone;Norwegian kroner", "zz-krone"),
        synonyms("Canadian Dollar", "Canadian dollar;Canadian dollars", "zz-cad"),
        synonyms("Chinese Yuan", "yuan", "zz-yuan"),
        synonyms("Hong Kong Dollar", "Hong Kong dollar;Hong Kong dollars", "zz-hkd"),
        synonyms("South African Rand", "rand", "zz-rand"),
        synonyms("Icelandic Krona", "Icelandic krona;Icelandic crown", "zz-krona"),
        qMakePair(QByteArray("currency name\004Japanese Yen"), QByteArray("zz-Yen")),
    };
    // The layout gettext expects: language, LC_MESSAGES, then a file named after the text domain.
    const QString directory = m_dataHome.path() + QStringLiteral("/locale/zz/LC_MESSAGES");
    QVERIFY(QDir().mkpath(directory));
    QFile catalogue(directory + QStringLiteral("/orvane6.mo"));
    QVERIFY(catalogue.open(QIODevice::WriteOnly));
    catalogue.write(machineObject(entries));
    // Closed before the category is made, so that the whole catalogue is on disk when gettext
    // opens it.
    catalogue.close();

    const QByteArray language = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", "zz");
    // Makes a category of its own while the test language is set. The translations are taken in at
    // this point: the lookups below find them although the variable has already been put back.
    const UnitCategory currency = makeCurrencyCategory();
    qputenv("LANGUAGE", language);

    const QList<QPair<const char *, UnitId>> translated = {{"zz-schilling", Ats}, {"zz-dollar", Usd},
                                                           {"zz-forint", Huf},    {"zz-krone", Nok},
                                                           {"zz-cad", Cad},       {"zz-yuan", Cny},
                                                           {"zz-hkd", Hkd},       {"zz-rand", Zar},
                                                           {"zz-krona", Isk},     {"zz-Yen", Jpy}};
    for (const auto &[text, id] : translated)
        QVERIFY2(currency.unit(QString::fromUtf8(text)).id() == id, text);
    // The translation replaces the English synonyms instead of joining them.
    QVERIFY(!currency.hasUnit(QStringLiteral("schilling")));
    // The semicolon at the end of "zz-schilling;" leaves an empty part, which must not become a
    // text that finds the schilling.
    QVERIFY(!currency.hasUnit(QString()));
    // What is never translated still finds the currency.
    QCOMPARE(currency.unit(QStringLiteral("HUF")).id(), Huf);
    QCOMPARE(currency.unit(QStringLiteral("Hungary")).id(), Huf);
    const Unit yen = currency.unit(Jpy);
    QCOMPARE(yen.symbol(), QStringLiteral("JPY"));
    QCOMPARE(yen.description(), QStringLiteral("zz-Yen"));
    // Only the last part is translated; the synonym without an entry in the catalogue stays
    // English.
    QCOMPARE(UnitPrivate::get(yen)->matchString, QStringLiteral("yen;JPY;¥;Japan;zz-Yen"));
}

// What converts now, and a phrase that needs a rate nothing has given yet:
// its own error, naming the currency.
void TestCurrency::withoutRate_data()
{
    // Position and length mark the part of the text the error is about, counted from 0. Without an
    // error they are -1 and 0.
    QTest::addColumn<QString>("text");
    QTest::addColumn<Query::Error>("error"); // NoError: it converts
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("message");

    // "20 EUR in " is ten characters long, so the target starts at 10.
    QTest::newRow("to a currency without rate")
        << "20 EUR in USD" << Query::NoExchangeRate << 10 << 3 << QStringLiteral("no exchange rate for USD yet");
    // The mark covers just the sign, while the message names the currency by its code.
    QTest::newRow("from one, by its sign")
        << "$20 to EUR" << Query::NoExchangeRate << 0 << 1 << QStringLiteral("no exchange rate for USD yet");
    // Even without a target the phrase needs a rate, so it fails at the source unit.
    QTest::newRow("without a target") << "20 JPY" << Query::NoExchangeRate << 3 << 3
                                      << QStringLiteral("no exchange rate for JPY yet");
    QTest::newRow("the first of two parts")
        << "5 USD 3 DEM to EUR" << Query::NoExchangeRate << 2 << 3 << QStringLiteral("no exchange rate for USD yet");
    // Here the mark covers the whole expression before "to", ten characters, although the currency
    // without a rate is the target.
    QTest::newRow("in an expression") << "20 EUR * 2 to GBP" << Query::NoExchangeRate << 0 << 10
                                      << QStringLiteral("no exchange rate for GBP yet");
    QTest::newRow("fixed rates") << "100 DEM to ATS" << Query::NoError << -1 << 0 << QString();
}

void TestCurrency::withoutRate()
{
    QFETCH(QString, text);
    QFETCH(Query::Error, error);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(QString, message);

    // The C locale keeps the reading of numbers independent of the machine's settings.
    const Query query(text, QLocale::c());
    QCOMPARE(query.error(), error);
    QCOMPARE(query.errorString(), message);
    QCOMPARE(query.errorPosition(), position);
    QCOMPARE(query.errorLength(), length);

    // The same for every row: fixed currencies have a rate without any table, the dollar has none
    // yet, and a unit of another category or an invalid one answers false.
    QVERIFY(Currency::hasRate(Eur));
    QVERIFY(Currency::hasRate(Dem)); // a fixed rate
    QVERIFY(Currency::hasRate(Bgn));
    QVERIFY(!Currency::hasRate(Usd));
    QVERIFY(!Currency::hasRate(Kilometer));
    QVERIFY(!Currency::hasRate(InvalidUnit));
}

// A table read, which rates the dollar but not the yen: the dollar converts
// at once, the yen still has no rate.
void TestCurrency::withoutRateInTheTable()
{
    QByteArray document = sampleFeed();
    // If the feed did not list the yen in this form, the replacement would change nothing and the
    // test would fail later for a less obvious reason.
    QVERIFY(document.contains("currency='JPY'"));
    document.replace("currency='JPY'", "currency='XXX'");
    QVERIFY(QDir().mkpath(QFileInfo(cacheFilePath()).absolutePath()));
    QFile cache(cacheFilePath());
    QVERIFY(cache.open(QIODevice::WriteOnly) && cache.write(document) == document.size());
    // Written out before the first question about a rate, which may read the file.
    cache.close();

    // Earlier slots already asked for the dollar and got no rate. The answer has to change now
    // that a table exists, within the same process.
    QVERIFY(Currency::hasRate(Usd));
    QVERIFY(!Currency::hasRate(Jpy));
    // The same phrase is an error in withoutRate(); only the table has changed.
    QVERIFY(Query(QStringLiteral("20 EUR in USD")).isValid());
    const Query yen(QStringLiteral("20 EUR in JPY"));
    QCOMPARE(yen.error(), Query::NoExchangeRate);
    QCOMPARE(yen.errorString(), QStringLiteral("no exchange rate for JPY yet"));
}

QTEST_GUILESS_MAIN(TestCurrency)
#include "tst_currency.moc"
