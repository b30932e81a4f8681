// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/query.h>
#include <orvane/value.h>

#include "messagecatalogue.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace Orvane;

// Names are rendered once, when the registry is built; amounts at every
// render, and the words of phrases in the language of each query.
class TestLanguageChange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this once before the other slots, so the registry is already built in German
    // when they run.
    void initTestCase();
    void namesKeepTheLanguageOfTheBuild();
    void amountsFollowTheCurrentLanguage();
    void phraseWordsFollowTheCurrentLanguage_data();
    void phraseWordsFollowTheCurrentLanguage();

private:
    // Holds the German catalogue on disk. As a member it outlives each test, so the files are
    // still there whenever a later test switches back to German.
    QTemporaryDir m_dataHome;
};

// Writes a small German catalogue and then makes the first Converter with German set. The order
// matters: a Converter made before the catalogue and both variables are in place would fix the
// names in another language for the whole process.
void TestLanguageChange::initTestCase()
{
    QVERIFY(m_dataHome.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    // The translations differ from their sources in ways the tests can tell apart: the symbol km
    // becomes KM, whole and fractional amounts carry different suffixes, and the symbol layout
    // swaps number and unit.
    QVERIFY(writeMessageCatalogue(
        m_dataHome.path(), QStringLiteral("de"), "nplurals=2; plural=(n != 1);",
        "msgid \"Length\"\nmsgstr \"Länge\"\n\n"
        "msgctxt \"length unit symbol\"\nmsgid \"km\"\nmsgstr \"KM\"\n\n"
        "msgctxt \"unit description in lists\"\nmsgid \"kilometers\"\nmsgstr \"Kilometer\"\n\n"
        "msgctxt \"unit synonyms for matching user input\"\nmsgid \"kilometer;kilometers;km\"\n"
        "msgstr \"Kilometer;KM\"\n\n"
        "msgctxt \"amount in units (real)\"\nmsgid \"%1 kilometers\"\nmsgstr \"%1 Kilometer (real)\"\n\n"
        "msgctxt \"amount in units (integer)\"\nmsgid \"%1 kilometer\"\nmsgid_plural \"%1 kilometers\"\n"
        "msgstr[0] \"%1 Kilometer (eins)\"\nmsgstr[1] \"%1 Kilometer (viele)\"\n\n"
        "msgctxt \"%1 value, %2 unit symbol (length\"\nmsgid \"%1 %2\"\nmsgstr \"%2 %1\"\n\n"
        "msgctxt \"words that may stand between a quantity and the unit to convert it to, separated by \\\";\\\"\"\n"
        "msgid \"to;in;into;as;=;->;\u2192\"\nmsgstr \"nach;in\"\n\n"
        "msgctxt \"names of a unit typed in a phrase, separated by \\\";\\\"\"\n"
        "msgid \"kilowatt hour;kilowatt hours\"\nmsgstr \"Kilowattstunde;Kilowattstunden\"\n"));
    qputenv("LANGUAGE", "de");
    QVERIFY(!Converter().categories().isEmpty()); // builds the registry in German
}

// The language setting changes before the new Converter is made, yet its names are still the
// German ones, because it reads the registry that initTestCase built.
void TestLanguageChange::namesKeepTheLanguageOfTheBuild()
{
    qputenv("LANGUAGE", "");
    const Converter converter;
    QCOMPARE(converter.category(LengthCategory).name(), QStringLiteral("Länge"));
    // The source text is no name of the category any more: lookup goes by the translated name
    // alone.
    QVERIFY(converter.category(QStringLiteral("Length")).isNull());
    const Unit km = converter.unit(Kilometer);
    QCOMPARE(km.symbol(), QStringLiteral("KM"));
    QCOMPARE(km.description(), QStringLiteral("Kilometer"));
    QCOMPARE(converter.unit(QStringLiteral("KM")), km);
    // Matching respects case, and the catalogue replaced km with KM in both the symbol and the
    // synonyms, so the source spelling finds nothing.
    QVERIFY(converter.unit(QStringLiteral("km")).isNull());
}

// The three values are made once and rendered under both settings, so a text kept from the first
// rendering would show up as a failure in the second half.
void TestLanguageChange::amountsFollowTheCurrentLanguage()
{
    const Value one(1, Kilometer);
    const Value two(2, Kilometer);
    const Value half(0.5, Kilometer);

    qputenv("LANGUAGE", "de");
    // The catalogue's rule n != 1 gives 0 for one kilometer and so msgstr[0], and 1 for two and so
    // msgstr[1]. The fractional 0.5 takes the separate message for reals.
    QCOMPARE(one.toString(), QStringLiteral("1 Kilometer (eins)"));
    QCOMPARE(two.toString(), QStringLiteral("2 Kilometer (viele)"));
    QCOMPARE(half.toString(), QStringLiteral("0.5 Kilometer (real)"));
    QCOMPARE(half.toSymbolString(), QStringLiteral("KM 0.5"));

    qputenv("LANGUAGE", "");
    QCOMPARE(one.toString(), QStringLiteral("1 kilometer"));
    QCOMPARE(two.toString(), QStringLiteral("2 kilometers"));
    QCOMPARE(half.toString(), QStringLiteral("0.5 kilometers"));
    // Two rules meet here: the order of number and symbol follows the present language, while the
    // symbol KM stays as built.
    QCOMPARE(half.toSymbolString(), QStringLiteral("0.5 KM"));
}

void TestLanguageChange::phraseWordsFollowTheCurrentLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<double>("number"); // NaN: no result

    // In this order: the words of one language, then those of another.
    const double none = qQNaN();
    QTest::newRow("English connector") << QByteArray() << QStringLiteral("5 KM to m") << 5000.0;
    QTest::newRow("German connector in English") << QByteArray() << QStringLiteral("5 KM nach m") << none;
    QTest::newRow("English typing unit") << QByteArray() << QStringLiteral("1 kWh to J") << 3600000.0;
    QTest::newRow("German typing unit in English") << QByteArray() << QStringLiteral("1 Kilowattstunde to J") << none;
    QTest::newRow("German connector") << QByteArray("de") << QStringLiteral("5 KM nach m") << 5000.0;
    QTest::newRow("German typing unit") << QByteArray("de") << QStringLiteral("1 Kilowattstunde nach J") << 3600000.0;
    // The German list holds just "nach" and "in", yet "to" still gives a result.
    QTest::newRow("English connector in German") << QByteArray("de") << QStringLiteral("5 KM to m") << 5000.0;
    // Repeats the second row after the German ones, to show that their words do not linger.
    QTest::newRow("German connector again in English") << QByteArray() << QStringLiteral("5 KM nach m") << none;
}

void TestLanguageChange::phraseWordsFollowTheCurrentLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, phrase);
    QFETCH(double, number);
    qputenv("LANGUAGE", language);
    const Query query(phrase, QLocale::c());
    // Put back before the comparisons, since a failing QCOMPARE returns at once and would leave
    // the row's language set for whatever runs next.
    qputenv("LANGUAGE", "");
    QCOMPARE(query.isValid(), !std::isnan(number));
    if (query.isValid())
        QCOMPARE(query.resultNumber(), number);
}

QTEST_GUILESS_MAIN(TestLanguageChange)
#include "tst_languagechange.moc"
