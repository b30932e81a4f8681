// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "toolrun.h"

#include <QFileInfo>
#include <QTest>

// The orvane tool given phrases, as a user types them, in the user's locale.
class TestToolPhrases : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The three pairs differ in the environment they give the tool: run() varies LANG,
    // ownPhrasing() uses generated locales with the catalogues, and translated() sets LANGUAGE
    // with the catalogues.
    void run_data();
    void run();
    void ownPhrasing_data();
    void ownPhrasing();
    void translated_data();
    void translated();
};

void TestToolPhrases::run_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lang"); // LANG, with LC_ALL unset; empty keeps C.UTF-8
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // the start of stdout, or a part of stderr on failure

    // The empty string makes run() leave the inherited locale variables alone.
    const QString c;
    QTest::newRow("words") << QStringList{"5", "km", "to", "mi"} << c << 0 << "3.10686 miles\n";
    QTest::newRow("one argument") << QStringList{"5 km in mi"} << c << 0 << "3.10686 miles\n";
    QTest::newRow("touching") << QStringList{"5km", "mi"} << c << 0 << "3.10686 miles\n";
    QTest::newRow("arrow") << QStringList{"5", "km", "->", "mi"} << c << 0 << "3.10686 miles\n";
    // Feet and inches add up before the conversion: 5 * 12 + 10 is 70 in, times 2.54 is 177.8 cm.
    QTest::newRow("feet and inches") << QStringList{"5'10\"", "cm"} << c << 0 << "177.8 centimeters\n";
    // Two target units split the result: 173 cm is 68.11024 in, of which 60 make 5 whole feet and
    // 8.11024 in remain. Only the last unit carries the fraction.
    QTest::newRow("mixed target") << QStringList{"173", "cm", "to", "ft", "in"} << c << 0
                                  << "5 feet 8.11024 inches\n";
    QTest::newRow("case, one match") << QStringList{"5", "KM", "mi"} << c << 0 << "3.10686 miles\n";
    QTest::newRow("printed names") << QStringList{"20 degrees Celsius in degrees Fahrenheit"} << c << 0
                                   << "68 degrees Fahrenheit\n";
    QTest::newRow("degrees written out") << QStringList{"20", "deg", "C", "to", "degF"} << c << 0
                                         << "68 degrees Fahrenheit\n";
    QTest::newRow("plural s on a symbol") << QStringList{"5 kms to mi"} << c << 0 << "3.10686 miles\n";
    // The fraction character joins the digit before it: 1.5 cups of 236.588 ml are 354.882 ml.
    QTest::newRow("vulgar fraction") << QStringList{"1½", "cups", "to", "ml"} << c << 0 << "354.882 milliliters\n";
    // The part after the colon counts sixtieths: 1:30 h is 1.5 h.
    QTest::newRow("clock notation") << QStringList{"1:30", "h", "to", "min"} << c << 0 << "90 minutes\n";
    // A unit without an amount stands for one of it.
    QTest::newRow("bare unit") << QStringList{"mi", "to", "km"} << c << 0 << "1.60934 kilometers\n";
    // The question names the target first and the source last, the reverse of "5 km to mi".
    QTest::newRow("question") << QStringList{"how", "many", "feet", "in", "a", "mile?"} << c << 0 << "5280 feet\n";
    QTest::newRow("time, not speed") << QStringList{"500", "ms", "s"} << c << 0 << "0.5 seconds\n";
    // An argument that starts with a minus and a digit has to reach the phrase as an amount
    // instead of being taken for an option.
    QTest::newRow("negative amount") << QStringList{"-40", "°C", "°F"} << c << 0 << "-40 degrees Fahrenheit\n";
    // This too must pass as an amount and not as an option; it then fails on its value.
    QTest::newRow("negative infinity") << QStringList{"-inf", "km", "m"} << c << 2
                                       << "\"-inf\" is outside the range of numbers";
    // The largest double is about 1.8e308, so this amount is already too large before any
    // conversion.
    QTest::newRow("beyond the double range")
        << QStringList{"1e309", "km", "mi"} << c << 2 << "\"1e309\" is outside the range of numbers";
    // The amount itself fits a double, but a light year is about 9.46e18 mm, so the product does
    // not. The message therefore names the quantity and the target, not just the number.
    QTest::newRow("result beyond the double range")
        << QStringList{"1e308", "ly", "mm"} << c << 2 << "\"1e308 ly\" in mm is outside the range of numbers";
    QTest::newRow("below absolute zero") << QStringList{"-300", "°C", "K"} << c << 2
                                         << "\"-300 °C\" is below absolute zero, -273.15 °C";
    QTest::newRow("everyday sense") << QStringList{"10", "N"} << c << 0 << "10 newtons\n";
    // The result exceeds 2147483648, so it would not fit a signed 32-bit integer. It is printed in
    // full although the default is six significant digits, because rounding to six loses nothing
    // here.
    QTest::newRow("whole beyond 2^31") << QStringList{"3", "GB", "B"} << c << 0 << "3000000000 bytes\n";
    QTest::newRow("terse") << QStringList{"-t", "5", "km", "mi"} << c << 0 << "3.10686\n";
    QTest::newRow("terse, whole") << QStringList{"--terse", "3", "GB", "B"} << c << 0 << "3000000000\n";
    // 2^40 is 1099511627776, a whole number with 13 significant digits. Six digits cannot show it
    // exactly, so it is printed in exponent form rather than as a whole number with false zeros.
    QTest::newRow("whole, more digits than shown") << QStringList{"1", "TiB", "B"} << c << 0 << "1.09951e+12 bytes\n";
    // Thirteen digits are just enough for the value, so the plain form returns.
    QTest::newRow("whole, every digit shown")
        << QStringList{"--precision", "13", "1", "TiB", "B"} << c << 0 << "1099511627776 bytes\n";
    QTest::newRow("terse, more digits than shown") << QStringList{"-t", "1", "TiB", "B"} << c << 0 << "1.09951e+12\n";
    // The amount is read with the locale's comma, yet the terse result keeps a point: 1234.5 /
    // 0.3048 is 4050.2 when rounded.
    QTest::newRow("de: terse in the C form") << QStringList{"-t", "1234,5", "m", "ft"} << "de_DE.UTF-8" << 0
                                             << "4050.2\n";
    // Only the start of the listing is given, which suffices because run() compares a prefix.
    QTest::newRow("list, any case and spacing") << QStringList{"--list", "electrical  current"} << c << 0
                                                << "Electrical";
    QTest::newRow("de: decimal comma") << QStringList{"0,125", "km", "m"} << "de_DE.UTF-8" << 0 << "125 meters\n";
    // In this locale the point groups and the comma is the decimal sign, both in the input and in
    // the output: 1234.5 m is 1.2345 km.
    QTest::newRow("de: groups") << QStringList{"1.234,5", "m", "km"} << "de_DE.UTF-8" << 0
                                << "1,2345 kilometers\n";

    // The value right after an option belongs to that option even though it looks like a negative
    // amount, so the error is about the precision.
    QTest::newRow("option value is no amount") << QStringList{"--precision", "-3", "5", "km", "mi"} << c << 2
                                               << "the precision must be";
    QTest::newRow("negative maximum age") << QStringList{"--update-rates", "--max-age", "-5"} << c << 2
                                          << "the maximum age must be";
    QTest::newRow("not a number") << QStringList{"nan", "km", "m"} << c << 2 << "\"nan\" is not a number";
    // "to" has to be taken as the connector, which leaves 30 without a unit, rather than as an
    // unknown unit.
    QTest::newRow("a connector after a bare amount") << QStringList{"1 h 30 to min"} << c << 2 << "\"30\" has no unit";
    // The comma groups digits in this locale, and a group has three of them, so "1,5" is neither
    // grouped nor a decimal.
    QTest::newRow("en: comma is no point") << QStringList{"1,5", "km"} << "en_US.UTF-8" << 2
                                           << "\"1,5\" is not a number";
    QTest::newRow("suggestion") << QStringList{"5", "kilomter", "mi"} << c << 2 << "did you mean \"kilometer\"";
    // The line break is shown as a space, which keeps the message on the one line that
    // isOneErrorLine() asks for.
    QTest::newRow("line break in an option's value") << QStringList{"--list", "no\nsuch"} << c << 2
                                                     << "\"no such\"";
    QTest::newRow("categories") << QStringList{"5", "km", "to", "kg"} << c << 2 << "(Length) to \"kg\" (Mass)";
    // Raw, these would set the terminal's title, its colours, or reorder the line.
    QTest::newRow("escape sequence in the phrase")
        << QStringList{"5 \x1b]0;PWNED\x07 m"} << c << 2 << R"(unknown unit "\x1B]0;PWNED\x07")";
    QTest::newRow("escape sequence in an option's value")
        << QStringList{"--list", "x\x1b[31m"} << c << 2 << R"("x\x1B[31m")";
    QTest::newRow("escape sequence in an option") << QStringList{"--\x1b[31m"} << c << 2 << R"('\x1B[31m')";
    // U+202E reverses the display order of the text after it, so the message must spell it out as
    // an escape. It is built from a QChar here to keep the character itself out of the source.
    QTest::newRow("bidi override in an option's value")
        << QStringList{"--precision", QStringLiteral("1") + QChar(0x202e) + QStringLiteral("7")} << c << 2
        << R"(not "1\u202E7")";
    // With the spaces between them these arguments make a phrase of about 300000 characters, so
    // the length limit has to stop it with an ordinary error.
    QTest::newRow("many negative amounts") << QStringList(100000, QStringLiteral("-1")) << c << 2
                                           << "longer than 1024";
}

void TestToolPhrases::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, lang);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LANG, so it must go first or the row's locale would have no effect. Both
    // changes are made to a copy, so the test's own environment and the next row are untouched.
    if (!lang.isEmpty()) {
        environment.remove(QStringLiteral("LC_ALL"));
        environment.insert(QStringLiteral("LANG"), lang);
    }
    const ToolRun tool = runTool(arguments, environment);
    QVERIFY(tool.exitedNormally);
    QCOMPARE(tool.exitCode, exitCode);
    if (exitCode == 0) {
        // A prefix is compared, but rows whose text ends in a line break still pin the complete
        // first line.
        QVERIFY2(tool.out.startsWith(output), qPrintable(tool.out));
        QVERIFY(tool.err.isEmpty());
    } else {
        QVERIFY(tool.out.isEmpty());
        QVERIFY2(isOneErrorLine(tool.err) && tool.err.contains(output), qPrintable(tool.err));
        // Checked for each failing row, not just the escape rows: neither a raw escape character
        // nor a raw direction override may reach the terminal.
        QVERIFY2(!tool.err.contains(QChar(0x1b)) && !tool.err.contains(QChar(0x202e)), qPrintable(tool.err));
    }
}

// People's own phrasing under their locale, as the build tree generates it,
// with the shipped catalogues.
void TestToolPhrases::ownPhrasing_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("output"); // the whole of stdout, or a part of stderr where it starts "orvane: "

    const QString de = QStringLiteral("de_DE.UTF-8");
    // A mile is 1609.344 m; six significant digits, the German point for groups and the comma for
    // decimals give 1.609,34.
    QTest::newRow("de: sind in") << de << "wie viele Meter sind in einer Meile" << "1.609,34 Meter\n";
    QTest::newRow("de: wieviel") << de << "wieviel Gramm sind 3 Unzen" << "85,0486 Gramm\n";
    QTest::newRow("de: dative plural") << de << "5 Fuß in Metern" << "1,524 Meter\n";
    QTest::newRow("de: dative plural of a prefixed unit") << de << "1 l in Millilitern" << "1.000 Milliliter\n";
    QTest::newRow("de: Tagen") << de << "2 Wochen in Tagen" << "14 Tage\n";
    QTest::newRow("de: degrees") << de << "20 Grad Celsius in Fahrenheit" << "68 Grad Fahrenheit\n";
    // The unit name in the output shows which meaning the target was given, as the number 5 alone
    // would not.
    QTest::newRow("de: area, not permeability") << de << "5 Quadratmikrometer in µm²" << "5 Quadratmikrometer\n";
    // The closing line break makes this the complete line, so an added English suggestion would
    // fail the row.
    QTest::newRow("de: own names suggested, no English beside them")
        << de << "5 kilomter"
        << "orvane: unbekannte Einheit „kilomter“; meinten Sie „Kilometer“ oder „Kiloliter“ oder „Kilometern“?\n";
    // This text stops after the first suggestion and leaves the rest of the line open.
    QTest::newRow("de: English where no own name is near")
        << de << "5 milez" << "orvane: unbekannte Einheit „milez“; meinten Sie „miles“";
    const QString fr = QStringLiteral("fr_FR.UTF-8");
    // The elided article is typed with a straight apostrophe here and a typographic one in the
    // next row; both must give the same result.
    QTest::newRow("fr: elided d'") << fr << "combien d'onces dans une livre" << "16 onces\n";
    QTest::newRow("fr: elided d’") << fr << "combien d’onces dans une livre" << "16 onces\n";
    // French groups digits with a narrow no-break space, U+202F, written as an escape because it
    // looks like an ordinary space.
    QTest::newRow("fr: y a-t-il") << fr << "combien y a-t-il de mètres dans un mile" << "1\u202f609,34 mètres\n";
    // Fuel use per distance and distance per volume are reciprocal, so the conversion divides:
    // 235.2146 / 5 is 47.0429.
    QTest::newRow("fr: aux 100 km") << fr << "5 litres aux 100 km en miles par gallon"
                                    << "47,0429 miles par gallon américain\n";
    // The quotation marks carry no-break spaces inside, U+00A0, so these are part of the expected
    // text.
    QTest::newRow("fr: a connector is no unknown unit") << fr << "1 h 30 en minutes"
                                                        << "orvane: «\u00a030\u00a0» n'a pas d'unité";
    QTest::newRow("fr: area, not permeability") << fr << "5 micromètres carrés en µm²"
                                                << "5 micromètres carrés\n";
    const QString pl = QStringLiteral("pl_PL.UTF-8");
    // A decimal number takes the genitive singular in Polish, hence "metra" although the question
    // says "metrach".
    QTest::newRow("pl: ile wynosi, locative") << pl << "ile wynosi 5 stóp w metrach" << "1,524 metra\n";
    QTest::newRow("pl: locative quantity") << pl << "ile litrów w galonie" << "3,78541 litra\n";
    QTest::newRow("pl: w before a target") << pl << "20 stopni Celsjusza w stopniach Fahrenheita"
                                           << "68 stopni Fahrenheita\n";
    // The phrase also fits the more general pattern of "ile", a unit, then "w", so the longer
    // opening has to be matched first.
    QTest::newRow("pl: ile to jest, before ile %2 w") << pl << "ile to jest 5 km w milach" << "3,10686 mili\n";
    QTest::newRow("pl: area, not permeability") << pl << "5 mikrometrów kwadratowych na µm²"
                                                << "5 mikrometrów kwadratowych\n";
}

void TestToolPhrases::ownPhrasing()
{
    QFETCH(QString, locale);
    QFETCH(QString, phrase);
    QFETCH(QString, output);
    // Checked first because a process whose locale is missing would run on in the C locale, and
    // the row would then fail with a misleading difference in text. The macro must expand to a
    // string literal, as it is joined to "/" at compile time.
    QVERIFY2(QFileInfo::exists(QStringLiteral(ORVANE_LOCALE_DIR "/") + locale),
             "the build generates the locales it names");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL would override LANG, and LANGUAGE would override it for the choice of messages, so
    // both are removed to let the row's locale decide alone.
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LANG"), locale);
    // glibc searches this directory for locales, so the rows do not depend on which ones the
    // system has installed.
    environment.insert(QStringLiteral("LOCPATH"), QStringLiteral(ORVANE_LOCALE_DIR));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral(ORVANE_CATALOGUES));
    // Points the user's data directory at a place of its own, so that catalogues or settings in
    // the real one do not change the result.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral(ORVANE_LOCALE_DIR "/no-data-home"));
    const ToolRun tool = runTool({phrase}, environment);
    QVERIFY(tool.exitedNormally);
    // The expected text itself tells the cases apart: the program's name in front means an error
    // on stderr, anything else a result on stdout.
    if (output.startsWith(QLatin1String("orvane: "))) {
        QCOMPARE(tool.exitCode, 2);
        QVERIFY2(tool.err.startsWith(output), qPrintable(tool.err));
    } else {
        // Comparing stderr before the exit code makes an unexpected failure show the tool's
        // message, not just a differing number.
        QCOMPARE(tool.err, QString());
        QCOMPARE(tool.out, output);
        QCOMPARE(tool.exitCode, 0);
    }
}

// The words of the user's language, read as the English ones are, in a
// phrase and inside an expression alike.
void TestToolPhrases::translated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("same"); // a phrase of the same result

    // The same word "in" is a unit symbol in English, the inch, but here it has to link source and
    // target.
    QTest::newRow("de: in is a connector") << "de"
                                           << "20 Grad Celsius in Fahrenheit"
                                           << "20 °C to °F";
    // "mil" is the Polish genitive plural of the mile and also the English name of a thousandth of
    // an inch. The result must be 3.10686 miles, not a count of mils.
    QTest::newRow("pl: the mile, not the mil") << "pl"
                                               << "5 kilometrów do mil"
                                               << "5 km to mi";
    // Multiplying by 1 leaves the value alone but makes the phrase an expression, so the same word
    // is looked up on that path too.
    QTest::newRow("pl: the mile inside an expression") << "pl"
                                                       << "5 kilometrów * 1 do mil"
                                                       << "5 km to mi";
    // The prefix is written onto the translated name, and the result must be that of the symbol: 1
    // GWh is 3600000 MJ.
    QTest::newRow("pl: a prefixed watt hour") << "pl"
                                              << "1 gigawatogodzina to MJ"
                                              << "1 GWh to MJ";
}

void TestToolPhrases::translated()
{
    QFETCH(QString, language);
    QFETCH(QString, phrase);
    QFETCH(QString, same);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the language of the words is set; LANG and LC_ALL stay as inherited, so both runs
    // format their numbers alike.
    environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral(ORVANE_CATALOGUES));
    const ToolRun tool = runTool({phrase}, environment);
    QVERIFY(tool.exitedNormally);
    QVERIFY2(tool.exitCode == 0, qPrintable(tool.err));
    // The reference phrase runs in the same environment because its output is translated as well.
    // It must succeed and print something, or two empty outputs would compare equal and the row
    // would prove nothing.
    const ToolRun expected = runTool({same}, environment);
    QVERIFY2(expected.exitCode == 0 && !expected.out.isEmpty(), qPrintable(expected.err));
    QCOMPARE(tool.out, expected.out);
}

// QProcessEnvironment and the started tool need no window system, so the guiless main lets these
// tests run without a display.
QTEST_GUILESS_MAIN(TestToolPhrases)
#include "tst_toolphrases.moc"
