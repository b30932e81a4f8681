// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/query.h>

#include <QLocale>
#include <QTest>

using namespace Orvane;

// Lets the error enum travel through a QTest column and QFETCH in the refusals. The macro has to
// stand outside any namespace, with the full name, ahead of the first use.
Q_DECLARE_METATYPE(Orvane::Query::Error)

// How the words of a phrase go together: units side by side, connectors,
// and the notations that a plain phrase and an expression share.
class TestPhraseGrammar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this slot by its name, once, before the first test.
    void initTestCase();
    void readings_data();
    void readings();
    void refusals_data();
    void refusals();
    void everyPairOfCommonUnits();
    void notationsAgree_data();
    void notationsAgree();
};

void TestPhraseGrammar::initTestCase()
{
    // QLocale objects made by default now follow the C locale instead of the machine's, so
    // expected texts such as "12.5 megabytes" can count on a decimal point.
    QLocale::setDefault(QLocale::c());
    // Set before any test builds a Query, so the variable is there from the first one on. It
    // changes the environment of this process only.
    qputenv("ORVANE_NO_DOWNLOAD", "1");
}

void TestPhraseGrammar::readings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result"); // resultString() in words

    // The words after a complete quantity are its target.
    QTest::newRow("a unit for typing, then the target") << "1 kWh J"
                                                        << "3600000 joules";
    // Bits to bytes: 100 × 10⁶ bit ÷ 8 = 12.5 × 10⁶ bytes.
    QTest::newRow("a prefixed unit, then the target") << "100 Mbit MB"
                                                      << "12.5 megabytes";
    // The last "in" is the inch here, as the smaller part of the target. The mile is a whole 5280
    // feet, and the part that is left over prints even at 0.
    QTest::newRow("a mixed target without connector") << "1 mi ft in"
                                                      << "5280 feet 0 inches";
    QTest::newRow("the longest name of several words") << "1 nautical mile m"
                                                       << "1852 meters";
    // Three words on each side of "to", yet only one quantity and one target: 20 × 9/5 + 32 = 68.
    QTest::newRow("deg C is one name") << "20 deg C to deg F"
                                       << "68 degrees Fahrenheit";
    QTest::newRow("fl oz is one name") << "1 fl oz ml"
                                       << "29.5735 milliliters";
    QTest::newRow("US pt is one name") << "1 US pt l"
                                       << "0.473176 liters";
    // A product only where the target is of another category and the
    // product a quantity of one.
    QTest::newRow("newton meters") << "5 N m"
                                   << "5 joules";
    // Joined, "m N" would be millinewtons. Kept apart, the words give the same product as newton
    // meters, since the order of the factors does not matter.
    QTest::newRow("meters newtons, no millinewtons") << "5 m N"
                                                     << "5 joules";
    // 2000 W × 3600 s = 7200000 J. The product prints in joules, not in the units that were typed.
    QTest::newRow("kilowatt hours") << "2 kW h"
                                    << "7200000 joules";
    QTest::newRow("a product inside one word") << "5 Nm to J"
                                               << "5 joules";
    // The s must be a plural here, not seconds: 5 ÷ 1.609344 = 3.10686 miles.
    QTest::newRow("a plural inside one word") << "5 kms to mi"
                                              << "3.10686 miles";
    // "in" connects wherever a target can follow it.
    QTest::newRow("in completes a mixed amount") << "5 ft 10 in"
                                                 << "1.778 meters";
    // The first "in" is the unit of the amount and the second the connector: 5 × 2.54 = 12.7.
    QTest::newRow("the inch, then in") << "5 in in cm"
                                       << "12.7 centimeters";
    QTest::newRow("in between two units") << "1 mi in ft"
                                          << "5280 feet";
    // The catalogue's own names hold inside expressions.
    QTest::newRow("a printed symbol as target") << "1 W/(m·K) to W/m·K"
                                                << "1 watt per meter kelvin";
    // By plain operator order "·hr·°F" would multiply. Read as the catalogue's symbol, both belong
    // to the divisor, as the words of the result and its value show.
    QTest::newRow("a printed symbol of several operators")
        << "1 W/(m·K) to Btu/ft²·hr·°F/in"
        << "6.93347 btu per square foot hour degree Fahrenheit per inch";
    // The digit after the unit is a power: 1 g/cm³ is about 62.428 lb/ft³, times 7.8 gives
    // 486.938.
    QTest::newRow("a printed symbol typed in ASCII") << "7.8 g/cm3 to lb/ft3"
                                                     << "486.938 pounds per cubic foot";
    QTest::newRow("amounts in parentheses") << "(1 + 2) m to ft"
                                            << "9.84252 feet";
    QTest::newRow("a sum in parentheses") << "(2+3) km to m"
                                          << "5000 meters";
    // The sum is taken first and split afterwards: 5003 m ÷ 0.3048 = 16414.042 ft, and the 0.042
    // ft left over × 12 = 0.503937 in.
    QTest::newRow("a mixed target after an expression") << "5 km + 3 m to ft in"
                                                        << "16414 feet 0.503937 inches";
    // The target comes before the quantity in this form, and "a" stands for the amount 1.
    QTest::newRow("parentheses around a target") << "how many ((((feet)))) in a mile"
                                                 << "5280 feet";
    // One unit by either spelling, as the catalogue writes it apart.
    QTest::newRow("square micrometers as one word") << "2 squaremicrometers"
                                                    << "2e-12 square meters";
    // The prefix is squared with the unit: 2 × (10⁻⁶ m)² = 2 × 10⁻¹² m².
    QTest::newRow("square micrometers as two words") << "2 square micrometers"
                                                     << "2e-12 square meters";
    // Temperatures in expressions.
    QTest::newRow("two temperatures add") << "5 °C + 10 °C"
                                          << "15 degrees Celsius";
    // The parentheses hold a difference of 5 degrees, not a temperature of 5 °C, so 30 − 5 = 25.
    QTest::newRow("less a difference of temperatures") << "30 °C - (20 °C - 15 °C)"
                                                       << "25 degrees Celsius";
    QTest::newRow("kelvins after a minus are an interval") << "20 °C - 5 K"
                                                           << "15 degrees Celsius";
    // 9 °R as an interval is as large as 9 °F, so 68 − 9 = 59. Read as a temperature it would lie
    // near absolute zero.
    QTest::newRow("Rankine after a minus are an interval") << "68 °F - 9 °R"
                                                           << "59 degrees Fahrenheit";
    // As a temperature, −1 K would be below absolute zero. As a difference it is a valid result.
    QTest::newRow("kelvins less kelvins stay a difference") << "1 K - 2 K"
                                                            << "-1 kelvins";
    // Units of no catalogue row print their powers.
    QTest::newRow("a negative power") << "1 kg / m"
                                      << "1 kg·m⁻¹";
    // A joule is kg·m²·s⁻², so the kilogram cancels. The positive power prints first, then the
    // negative ones.
    QTest::newRow("powers in a quotient") << "1 J/(kg·K)"
                                          << "1 m²·K⁻¹·s⁻²";
    QTest::newRow("the highest power") << "2 m^24"
                                       << "2 m²⁴";
    // One step further is refused: see the row "beyond the lowest power" in the refusals.
    QTest::newRow("the lowest power") << "2 m^-24"
                                      << "2 m⁻²⁴";
}

void TestPhraseGrammar::readings()
{
    QFETCH(QString, text);
    QFETCH(QString, result);

    const Query query(text);
    // Checked first, so that a phrase that does not read fails with its own error text rather than
    // with a mismatch of results.
    QVERIFY2(query.isValid(), qPrintable(query.errorString()));
    // The 6 limits the digits, so the table holds rounded values such as 0.473176.
    QCOMPARE(query.resultString(6, false), result);
}

void TestPhraseGrammar::refusals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Query::Error>("error");
    QTest::addColumn<QString>("message");    // a part of errorString()
    QTest::addColumn<QString>("suggestion"); // the first suggestion, or empty

    const Query::Error categories = Query::DifferentCategories;
    // The message speaks of the reading as a target, while the suggestion spells out the product
    // that the words could mean instead.
    QTest::newRow("a target of another category")
        << "5 km kg" << categories << R"(cannot convert "km" (Length) to "kg" (Mass))"
        << "km*kg";
    QTest::newRow("no product of meters and kilograms") << "1 m kg" << categories << R"("kg" (Mass))"
                                                        << "m*kg";
    QTest::newRow("no gigameters from two words") << "1 g m" << categories << R"("m" (Length))"
                                                  << "g*m";
    QTest::newRow("no euros from two words") << "1 l eV" << categories << R"("eV" (Energy))"
                                             << "l*eV";
    QTest::newRow("no stones from two words") << "1 s t" << categories << R"("t" (Mass))"
                                              << "s*t";
    // Inside one word a final s may be a plural, as in "5 kms". After a space it is the second, so
    // the refusal must name it as Time.
    QTest::newRow("no plural across a space") << "10 Pa s" << categories << R"("s" (Time))"
                                              << "Pa*s";
    QTest::newRow("no attoseconds across a space") << "2 A s" << categories << R"("s" (Time))"
                                                   << "A*s";
    // The message quotes the amount with this unit, "1 kWh", where the first row has only "km".
    // The suggestion still uses the bare unit.
    QTest::newRow("a unit for typing, a target of another category")
        << "1 kWh kg" << categories << R"(cannot convert "1 kWh" (Energy) to "kg" (Mass))"
        << "kWh*kg";
    // With a single amount before it, a final "in" is the connector. In "5 ft 10 in" it follows a
    // number and is the inch.
    QTest::newRow("a connector with nothing after it")
        << "5 km in" << Query::MissingTarget << R"(no unit follows "in")" << QString();
    QTest::newRow("an amount inside a target")
        << "5 °C to 2 °C" << Query::UnexpectedText << R"(the target "2 °C" holds an amount)" << QString();
    // A kilonewton times a second could be meant as well as a plural, so unlike "kms" this word is
    // refused, with "kN" as the suggestion.
    QTest::newRow("a lenient plural of two units") << "2 kNs" << Query::UnknownUnit << R"("kNs")"
                                                   << "kN";
    QTest::newRow("a lenient plural of two units in an expression") << "2 kNs * 3" << Query::UnknownUnit << R"("kNs")"
                                                                    << "kN";
    QTest::newRow("a binary prefix on a unit for typing") << "1 KiWh" << Query::UnknownUnit << R"("KiWh")" << QString();
    // Dividing m⁻²⁴ by one more meter makes the power −25, one past the lowest that the readings
    // print.
    QTest::newRow("beyond the lowest power")
        << "1 / m^24 / m" << Query::ExpressionTooComplex << "is too large" << QString();
    // Units first read only before a connector: no product of W and s.
    QTest::newRow("units without an amount or a connector")
        << "W s" << Query::NoNumber << R"("W" is not a number)" << QString();
    QTest::newRow("units before their connector that do not read")
        << "km 5 to mi" << Query::NoNumber << R"("km" is not a number)" << QString();
    QTest::newRow("a formula after parentheses")
        << "(2) l/100km" << Query::FormulaInExpression << "converts only on its own" << QString();
    // "as" connects: the quantity before it is at fault, not an attosecond.
    QTest::newRow("a connector word is no unit of the quantity")
        << "5 feet 1 1/2 s as inches" << categories << R"(cannot add "s" (Time) to "feet" (Length))" << QString();
    // Three units in a row: the first two give the message, though the suggestion joins all of
    // them.
    QTest::newRow("a product that does not read keeps the target's refusal")
        << "1e3 mpg oz MB" << categories << R"(cannot convert "mpg" (Fuel Efficiency) to "oz" (Mass))"
        << "mpg*oz*MB";
}

void TestPhraseGrammar::refusals()
{
    QFETCH(QString, text);
    QFETCH(Query::Error, error);
    QFETCH(QString, message);
    QFETCH(QString, suggestion);

    const Query query(text);
    QCOMPARE(query.error(), error);
    QVERIFY2(query.errorString().contains(message), qPrintable(query.errorString()));
    // value(0) yields an empty string for an empty list, which is how the rows without a
    // suggestion pass. Indexing would assert there.
    QCOMPARE(query.suggestions().value(0), suggestion);
}

// Of every ordered pair of common units, "1 A B" reads as "1 A to B", or,
// where that is of two categories, as their product where it has one.
void TestPhraseGrammar::everyPairOfCommonUnits()
{
    // 48 units make 48 × 47 = 2256 ordered pairs before the skips below. Some join into another
    // unit of the list, as m and l into ml or kW and h into kWh, which would expose words being
    // glued together.
    const QStringList units = {
        QStringLiteral("m"),   QStringLiteral("km"),   QStringLiteral("cm"),  QStringLiteral("mm"),
        QStringLiteral("mi"),  QStringLiteral("ft"),   QStringLiteral("in"),  QStringLiteral("yd"),
        QStringLiteral("g"),   QStringLiteral("kg"),   QStringLiteral("lb"),  QStringLiteral("oz"),
        QStringLiteral("t"),   QStringLiteral("s"),    QStringLiteral("min"), QStringLiteral("h"),
        QStringLiteral("d"),   QStringLiteral("l"),    QStringLiteral("ml"),  QStringLiteral("gal"),
        QStringLiteral("J"),   QStringLiteral("kJ"),   QStringLiteral("kWh"), QStringLiteral("cal"),
        QStringLiteral("eV"),  QStringLiteral("W"),    QStringLiteral("kW"),  QStringLiteral("hp"),
        QStringLiteral("N"),   QStringLiteral("lbf"),  QStringLiteral("Pa"),  QStringLiteral("bar"),
        QStringLiteral("psi"), QStringLiteral("K"),    QStringLiteral("°C"),  QStringLiteral("°F"),
        QStringLiteral("A"),   QStringLiteral("V"),    QStringLiteral("Hz"),  QStringLiteral("B"),
        QStringLiteral("MB"),  QStringLiteral("Mbit"), QStringLiteral("ha"),  QStringLiteral("km/h"),
        QStringLiteral("mph"), QStringLiteral("m/s"),  QStringLiteral("m²"),  QStringLiteral("acre"),
    };
    // Used only to find pairs that are one name, so one instance serves the whole loop.
    const Converter converter;
    for (const QString &a : units) {
        for (const QString &b : units) {
            // "in" at the end connects to nothing (the refusals' row), and
            // two words of one name are that unit ("t oz").
            if (a == b || b == u"in" || converter.unit(a + u' ' + b).isValid())
                continue;
            const QString sideBySide = QStringLiteral("1 %1 %2").arg(a, b);
            const Query read(sideBySide);
            const Query asked(QStringLiteral("1 %1 to %2").arg(a, b));
            // Where the explicit "to" works, the connector must be optional: "1 mi ft" has to
            // print just what "1 mi to ft" prints.
            if (asked.isValid()) {
                QVERIFY2(read.isValid(), qPrintable(sideBySide + QStringLiteral(": ") + read.errorString()));
                QCOMPARE(read.resultString(6, true), asked.resultString(6, true));
                continue;
            }
            const Query product(QStringLiteral("1 %1*%2").arg(a, b));
            if (read.isValid()) {
                // A product may be read only if the conversion failed for its categories and the
                // product has a result of its own. Validity alone is not enough, since a product
                // of no category can be valid too, as "1 kg / m" is.
                QVERIFY2(asked.error() == Query::DifferentCategories && product.isValid() && !product.result().isNull(),
                         qPrintable(sideBySide + QStringLiteral(": ") + read.resultString()));
                QCOMPARE(read.resultString(6, true), product.resultString(6, true));
            } else {
                // When nothing reads, the phrase must fail like its explicit form or blame the
                // categories. Another error would mean that the words were split differently.
                QVERIFY2(read.error() == asked.error() || read.error() == Query::DifferentCategories,
                         qPrintable(sideBySide + QStringLiteral(": ") + read.errorString()));
            }
        }
    }
}

// The same quantity reads the same in a phrase and inside an expression.
void TestPhraseGrammar::notationsAgree_data()
{
    // There is no column for an expected value: a row only states that two notations agree.
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("expression");

    QTest::newRow("primes") << "5'10\" to cm"
                            << "(5'10\") to cm";
    QTest::newRow("primes in a sum") << "5'10\" to in"
                                     << "5'10\" + 0 in to in";
    // The sign covers both parts: −(5 × 12 + 10) = −70 inches, not −60 + 10 = −50.
    QTest::newRow("negative primes") << "-5'10\" to in"
                                     << "-(5'10\") to in";
    QTest::newRow("clock notation naming no unit") << "1:30:15 to min"
                                                   << "(1:30:15) to min";
    // Adding 0 min turns the phrase into an expression without changing its value. "* 1" and the
    // parentheses do the same in other rows.
    QTest::newRow("clock notation of hours") << "1:30 h to min"
                                             << "1:30 h + 0 min to min";
    QTest::newRow("clock notation of a length") << "1:30 km"
                                                << "1:30 km * 1";
    QTest::newRow("a vulgar fraction") << "½ mi to ft"
                                       << "(½ mi) to ft";
    QTest::newRow("the everyday reading") << "10 N"
                                          << "10 N * 1";
    QTest::newRow("a plural symbol") << "5 kms to m"
                                     << "5 kms * 1 to m";
    // The sign stands before the number, unlike the units in the other rows. The mark has a fixed
    // rate to the euro, so this amount does not change from day to day.
    QTest::newRow("a currency sign") << "€20 to DEM"
                                     << "(€20) to DEM";
    QTest::newRow("at absolute zero") << "-273.15 °C to K"
                                      << "(-273.15 °C) to K";
    // The row does not say whether this is accepted, only that parentheses make no difference to
    // the answer.
    QTest::newRow("below absolute zero") << "-300 °C to K"
                                         << "(-300 °C) to K";
    QTest::newRow("a temperature") << "20 °C to °F"
                                   << "(20 °C) to °F";
    QTest::newRow("an infinity") << "inf km to m"
                                 << "inf km * 1 to m";
}

void TestPhraseGrammar::notationsAgree()
{
    QFETCH(QString, phrase);
    QFETCH(QString, expression);

    const Query plain(phrase);
    const Query inside(expression);
    // Refusals count as agreement too, so the errors are compared first and neither query is
    // required to be valid.
    QCOMPARE(inside.error(), plain.error());
    QCOMPARE(inside.resultString(6, true), plain.resultString(6, true));
}

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestPhraseGrammar)
#include "tst_phrasegrammar.moc"
