// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "core/translatablemessage.h"

#include "messagecatalogue.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace Orvane;

// The translation layer against catalogues compiled at test time.
class TestTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Runs after each data row, also after a failed one.
    void cleanup();
    void contextsTranslateApart();
    void pluralFollowsTheLanguageRule_data();
    void pluralFollowsTheLanguageRule();
    void sourceTextsWithoutCatalogue_data();
    void sourceTextsWithoutCatalogue();
    void catalogueUnderFallbackName_data();
    void catalogueUnderFallbackName();
    void substitutionFormats_data();
    void substitutionFormats();
    void numbersFollowTheDefaultLocale();
    void substitutionLeavesTheMessageUnchanged();
    void argumentsAreNotSubstitutedAgain();

private:
    // Serves as XDG_DATA_HOME for the whole run. The catalogues stay in it until the object is
    // destroyed, so a test function can use those written by initTestCase().
    QTemporaryDir m_dataHome;
};

// The text domain given to all messages here. gettext finds a catalogue by its domain, so the
// messages and the catalogues have to agree on it.
static const char domain[] = "orvane6";

void TestTranslation::initTestCase()
{
    QVERIFY(m_dataHome.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    // Two entries share the text "m" and differ only in their context, while "Length" has no
    // context. contextsTranslateApart() looks up all three.
    QVERIFY(writeMessageCatalogue(m_dataHome.path(), QStringLiteral("de"), "nplurals=2; plural=(n != 1);",
                                  "msgctxt \"length unit symbol\"\nmsgid \"m\"\nmsgstr \"m (Länge)\"\n\n"
                                  "msgctxt \"mass unit symbol\"\nmsgid \"m\"\nmsgstr \"m (Masse)\"\n\n"
                                  "msgid \"Length\"\nmsgstr \"Länge\"\n"));
    // Polish has three forms: 1; 2-4, 22-24, ...; everything else.
    QVERIFY(writeMessageCatalogue(m_dataHome.path(), QStringLiteral("pl"),
                                  "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
                                  "msgctxt \"amount in units (integer)\"\nmsgid \"%1 meter\"\nmsgid_plural \"%1 meters\"\n"
                                  "msgstr[0] \"%1 metr\"\nmsgstr[1] \"%1 metry\"\nmsgstr[2] \"%1 metrów\"\n"));
}

// LANGUAGE and the default locale belong to the whole process. Without the reset, a test that
// expects source texts or a decimal point would depend on which test ran before it.
void TestTranslation::cleanup()
{
    qputenv("LANGUAGE", "");
    QLocale::setDefault(QLocale::c());
}

void TestTranslation::contextsTranslateApart()
{
    qputenv("LANGUAGE", "de");
    QCOMPARE(messageWithContext(domain, "length unit symbol", "m").render(), QStringLiteral("m (Länge)"));
    QCOMPARE(messageWithContext(domain, "mass unit symbol", "m").render(), QStringLiteral("m (Masse)"));
    QCOMPARE(message(domain, "Length").render(), QStringLiteral("Länge"));
    // The same text without a context, or under an unknown one, is not translated.
    QCOMPARE(message(domain, "m").render(), QStringLiteral("m"));
    // gettext makes the context part of the key, so an entry for the same text under another
    // context does not match and the source text is returned.
    QCOMPARE(messageWithContext(domain, "time unit symbol", "m").render(), QStringLiteral("m"));
}

// The rows cover each branch of the Polish rule. 22 ends in 2 and 22 % 100 is at least 20, so it
// takes the second form. 12 also ends in 2, but 12 % 100 lies between 10 and 19, so it takes the
// third, as do 5 and 0.
void TestTranslation::pluralFollowsTheLanguageRule_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1") << 1 << QStringLiteral("1 metr");
    QTest::newRow("2") << 2 << QStringLiteral("2 metry");
    QTest::newRow("5") << 5 << QStringLiteral("5 metrów");
    QTest::newRow("12") << 12 << QStringLiteral("12 metrów");
    QTest::newRow("22") << 22 << QStringLiteral("22 metry");
    QTest::newRow("0") << 0 << QStringLiteral("0 metrów");
}

void TestTranslation::pluralFollowsTheLanguageRule()
{
    QFETCH(int, count);
    QFETCH(QString, expected);
    qputenv("LANGUAGE", "pl");
    const TranslatableMessage amount = pluralMessage(domain, "amount in units (integer)", "%1 meter", "%1 meters");
    // The count does two things: it selects the plural form and it fills the %1 in that form.
    QCOMPARE(amount.substitute(count).render(), expected);
}

void TestTranslation::sourceTextsWithoutCatalogue_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no language, 1") << QByteArray() << 1 << QStringLiteral("1 meter");
    QTest::newRow("no language, 2") << QByteArray() << 2 << QStringLiteral("2 meters");
    QTest::newRow("no language, 0") << QByteArray() << 0 << QStringLiteral("0 meters");
    // In the source texts 1 alone takes the singular, so -1 takes the plural, as 0 does.
    QTest::newRow("no language, -1") << QByteArray() << -1 << QStringLiteral("-1 meters");
    // The German catalogue exists but has no entry for this message. The result is the English
    // text with the English plural choice, not an empty string.
    QTest::newRow("catalogue lacks the message") << QByteArray("de") << 1 << QStringLiteral("1 meter");
    QTest::newRow("no catalogue for the language") << QByteArray("fr") << 3 << QStringLiteral("3 meters");
}

void TestTranslation::sourceTextsWithoutCatalogue()
{
    QFETCH(QByteArray, language);
    QFETCH(int, count);
    QFETCH(QString, expected);
    qputenv("LANGUAGE", language);
    const TranslatableMessage amount = pluralMessage(domain, "amount in units (integer)", "%1 meter", "%1 meters");
    QCOMPARE(amount.substitute(count).render(), expected);
}

// Catalogues that only gettext's own fallbacks from the language name find:
// without a modifier, under the normalized codeset, without the territory.
void TestTranslation::catalogueUnderFallbackName_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("expected");
    // There is no fr_CA@quebec directory, so the lookup has to go on to fr_CA.
    QTest::newRow("modifier dropped") << QStringLiteral("fr_CA") << QByteArray("fr_CA@quebec")
                                      << QStringLiteral("Longueur");
    // The codeset is normalized to lower case without the hyphen: UTF-8 is looked for as utf8.
    QTest::newRow("normalized codeset") << QStringLiteral("it_IT.utf8") << QByteArray("it_IT.UTF-8")
                                        << QStringLiteral("Lunghezza");
    // Modifier, codeset and territory all have to go before the name nl is reached.
    QTest::newRow("territory and codeset dropped") << QStringLiteral("nl") << QByteArray("nl_BE.UTF-8@euro")
                                                   << QStringLiteral("Lengte");
}

void TestTranslation::catalogueUnderFallbackName()
{
    QFETCH(QString, directory);
    QFETCH(QByteArray, language);
    QFETCH(QString, expected);
    // The catalogue is written by the row itself, with the expected text as its translation. Each
    // row has a language of its own, so a catalogue of an earlier row cannot supply the answer.
    QVERIFY(writeMessageCatalogue(m_dataHome.path(), directory, "nplurals=2; plural=(n != 1);",
                                  "msgid \"Length\"\nmsgstr \"" + expected.toUtf8() + "\"\n"));
    qputenv("LANGUAGE", language);
    QCOMPARE(message(domain, "Length").render(), expected);
}

void TestTranslation::substitutionFormats_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("fieldWidth");
    QTest::addColumn<char>("format");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QChar>("fill");
    QTest::addColumn<QString>("expected");
    QTest::newRow("g default") << 1.5 << 0 << 'g' << -1 << QChar(u' ') << QStringLiteral("1.5 m");
    // The precision counts significant digits with 'g', so 3.10685... is rounded to 3.10686. With
    // 'f' in the next row it counts decimals.
    QTest::newRow("six digits") << 3.1068559611866697 << 0 << 'g' << 6 << QChar(u' ') << QStringLiteral("3.10686 m");
    QTest::newRow("fixed") << 5.0 << 0 << 'f' << 2 << QChar(u' ') << QStringLiteral("5.00 m");
    QTest::newRow("exponent") << 1500.0 << 0 << 'e' << 1 << QChar(u' ') << QStringLiteral("1.5e+03 m");
    // "1.5" has three characters, so a width of 6 puts three fill characters in front of it.
    QTest::newRow("right aligned") << 1.5 << 6 << 'g' << -1 << QChar(u'*') << QStringLiteral("***1.5 m");
    // A negative width keeps the number on the left and puts the fill behind it.
    QTest::newRow("left aligned") << 1.5 << -6 << 'g' << -1 << QChar(u'_') << QStringLiteral("1.5___ m");
    // The width is a minimum: the six characters of 123.25 are not cut to 2, and no fill is added.
    QTest::newRow("wider than the field") << 123.25 << 2 << 'f' << 2 << QChar(u'0') << QStringLiteral("123.25 m");
}

void TestTranslation::substitutionFormats()
{
    QFETCH(double, number);
    QFETCH(int, fieldWidth);
    QFETCH(char, format);
    QFETCH(int, precision);
    QFETCH(QChar, fill);
    QFETCH(QString, expected);
    // No catalogue has this context, so the source text "%1 %2" is used. The first substitute()
    // call fills %1 with the number and the second fills %2 with the unit. The placeholders in the
    // context do not reach the result.
    const TranslatableMessage symbol = messageWithContext(domain, "%1 value, %2 unit symbol (length", "%1 %2");
    QCOMPARE(symbol.substitute(number, fieldWidth, format, precision, fill).substitute(QStringLiteral("m")).render(),
             expected);
}

// The message is built before the default locale changes, and the same object then gives a decimal
// comma. The number format follows QLocale alone: LANGUAGE is not set to German here, so the word
// stays "meters".
void TestTranslation::numbersFollowTheDefaultLocale()
{
    const TranslatableMessage real = messageWithContext(domain, "amount in units (real)", "%1 meters");
    QCOMPARE(real.substitute(1.5).render(), QStringLiteral("1.5 meters"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(real.substitute(1.5).render(), QStringLiteral("1,5 meters"));
    // The German locale also groups the thousands with a dot, so 1234.5 becomes 1.234,5.
    QCOMPARE(real.substitute(1234.5, 0, 'f', 1).render(), QStringLiteral("1.234,5 meters"));
}

// substitute() returns a new message and leaves the one it is called on as it was. That is why one
// template can serve for both 1 and 2 without the first count showing up in the second result.
void TestTranslation::substitutionLeavesTheMessageUnchanged()
{
    const TranslatableMessage amount = pluralMessage(domain, "amount in units (integer)", "%1 meter", "%1 meters");
    const TranslatableMessage one = amount.substitute(1);
    const TranslatableMessage two = amount.substitute(2);
    QCOMPARE(one.render(), QStringLiteral("1 meter"));
    QCOMPARE(two.render(), QStringLiteral("2 meters"));
    // Without a count the plural source text is rendered, and the unfilled placeholder stays
    // visible.
    QCOMPARE(amount.render(), QStringLiteral("%1 meters"));
}

// The first argument is itself the text "%2". Replacing one after the other would first give "%2
// after %2" and then "x after x". The expected "x after %2" shows that placeholders are looked for
// in the message and not in inserted arguments.
void TestTranslation::argumentsAreNotSubstitutedAgain()
{
    const TranslatableMessage symbol = messageWithContext(domain, "some context", "%2 after %1");
    QCOMPARE(symbol.substitute(QStringLiteral("%2")).substitute(QStringLiteral("x")).render(),
             QStringLiteral("x after %2"));
}

QTEST_GUILESS_MAIN(TestTranslation)
#include "tst_translation.moc"
