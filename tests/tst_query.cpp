// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/query.h>

#include <QDebug>
#include <QLocale>
#include <QVariant>
#include <QTest>

#include <cmath>
#include <thread>
#include <vector>

using namespace Orvane;

// Feeds typed phrases to Query and checks the converted value, the error with its place in the
// text, the suggestions and the printed result. Most slots work in pairs: the _data function fills
// a table, and its partner builds a Query from each row and compares it with the columns. The last
// slots instead walk the whole catalogue, or move, swap and print queries. The default locale is
// set once before all of them. Declaring the metatype here lets an error code travel as a table
// column.
Q_DECLARE_METATYPE(Orvane::Query::Error)

namespace
{

// The tolerance is relative above one and a flat 1e-9 below it: an expected 5000 may be off by
// 5e-6. A NaN fails, since its comparison is false.
bool close(double actual, double expected)
{
    // Infinity minus infinity is NaN, so an infinite expectation has to be compared directly.
    if (std::isinf(expected))
        return actual == expected;
    return std::fabs(actual - expected) <= 1e-9 * std::max(1.0, std::fabs(expected));
}

// Tells whether more than one category knows the name. Such a name may change its unit with the
// context of a phrase, so the slots that walk the catalogue leave it out.
bool knownToSeveral(const Converter &converter, const QString &name)
{
    int categories = 0;
    for (const UnitCategory &category : converter.categories())
        categories += category.hasUnit(name) ? 1 : 0;
    return categories > 1;
}

} // namespace

// Phrases as people type them, parsed and converted.
class TestQuery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this by its name once before the tests, which is why it isn't a test itself.
    void initTestCase();
    // Has to stay ahead of the other tests: slots run in declaration order, and a lenient query
    // made earlier would build the index before the threads can compete for it.
    void firstLenientQueriesOnManyThreads();
    void results_data();
    void results();
    void errors_data();
    void errors();
    void suggestions_data();
    void suggestions();
    void resultStrings_data();
    void resultStrings();
    void expressions_data();
    void expressions();
    void currencySigns_data();
    void currencySigns();
    void otherCategoriesOfAName();
    void everyExactNameKeepsItsUnit();
    void printedAmountsTypeBack();
    void movesAndPrints();
};

void TestQuery::initTestCase()
{
    QLocale::setDefault(QLocale::c()); // results rendered without group separators
}

// The first queries that need lenient names build their index at once on
// every thread; each sees it whole. Runs before any other slot needs it.
void TestQuery::firstLenientQueriesOnManyThreads()
{
    // Wrong case, a Greek letter and a misspelling call for more than an exact lookup; the last
    // phrase is spelt exactly and runs among them.
    const QStringList phrases = {QStringLiteral("5 KM to mi"), QStringLiteral("1 μm to nm"),
                                 QStringLiteral("5 kilomter to mi"), QStringLiteral("5 km to mi")};
    // The list gets its full size before a thread starts and shares its data with no other list,
    // so results[i] neither grows nor detaches it and each thread writes an element of its own.
    QList<Query> results(16);
    std::vector<std::thread> threads;
    // Sixteen threads over four phrases let four threads parse the same phrase. The index is
    // captured by value because the loop goes on changing it.
    for (int i = 0; i < results.size(); ++i)
        threads.emplace_back([&results, &phrases, i] { results[i] = Query(phrases.at(i % phrases.size())); });
    // Reading the results before every thread has ended would be a data race.
    for (std::thread &thread : threads)
        thread.join();
    for (int i = 0; i < results.size(); ++i) {
        // Parsed again on this thread alone, with the index already built, as the measure for what
        // the threads saw.
        const Query expected(phrases.at(i % phrases.size()));
        QCOMPARE(results.at(i).error(), expected.error());
        QCOMPARE(results.at(i).result(), expected.result());
        QCOMPARE(results.at(i).suggestions(), expected.suggestions());
    }
}

void TestQuery::results_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("unit"); // of the result
    QTest::addColumn<double>("number");

    const QString c = QStringLiteral("C");
    // A mile is 5280 ft of 0.3048 m, or 1609.344 m, so 5 km is about 3.10686 mi.
    const double miles = 5000 / (5280 * 0.3048);
    // This row and those after it spell the same conversion with different connectors, so all of
    // them expect the same number.
    QTest::newRow("to") << "5 km to mi" << c << int(Mile) << miles;
    QTest::newRow("in") << "5 km in mi" << c << int(Mile) << miles;
    QTest::newRow("into") << "5 km into mi" << c << int(Mile) << miles;
    QTest::newRow("as") << "5 km as mi" << c << int(Mile) << miles;
    QTest::newRow("=") << "5 km = mi" << c << int(Mile) << miles;
    // No spaces at all: the arrow itself has to end the unit name.
    QTest::newRow("->") << "5km->mi" << c << int(Mile) << miles;
    QTest::newRow("arrow") << "5 km → mi" << c << int(Mile) << miles;
    QTest::newRow("no connector, touching") << "5km mi" << c << int(Mile) << miles;
    QTest::newRow("connector in capitals") << "5 km TO mi" << c << int(Mile) << miles;
    // The default unit of the length category is the meter, so 5 km comes out as 5000.
    QTest::newRow("no target: default unit") << "5 km" << c << int(Meter) << 5000.0;
    // A unit without an amount counts as one of it: 1000 / 1609.344, about 0.621.
    QTest::newRow("bare unit") << "km to mi" << c << int(Mile) << 1000 / (5280 * 0.3048);
    // After the complete two-word name, "in" is the connector and not the inch.
    QTest::newRow("bare unit of two words, in") << "nautical mile in m" << c << int(Meter) << 1852.0;
    // With no connector, the parser has to see that "nautical mile" is one name and the final "m"
    // is the target.
    QTest::newRow("name with spaces before the target") << "1 nautical mile m" << c << int(Meter) << 1852.0;

    // A question names the target first, so the order is turned round: feet are the target and "a
    // mile" is the amount of one.
    QTest::newRow("question, target first") << "how many feet in a mile" << c << int(Foot) << 5280.0;
    QTest::newRow("question with its mark, in capitals") << "How many feet are in a mile?" << c << int(Foot) << 5280.0;
    QTest::newRow("question with an amount") << "how many feet in 2 miles" << c << int(Foot) << 10560.0;
    QTest::newRow("question, quantity first") << "what is 5 km in miles" << c << int(Mile) << miles;
    QTest::newRow("question mark alone") << "5 km in miles?" << c << int(Mile) << miles;
    // "a year" has to read as one year, which is 365 days here.
    QTest::newRow("article of a name that is a unit") << "how many days in a year" << c << int(Day) << 365.0;

    // The first "in" is the unit and the second the connector: 5 × 2.54 = 12.7.
    QTest::newRow("inch, then in as connector") << "5 in in cm" << c << int(Centimeter) << 12.7;
    // The same final "in" that leaves "5 km in" without a target is a unit here, because the
    // number 10 stands before it: 70 in × 0.0254 = 1.778 m.
    QTest::newRow("in, completing a mixed amount") << "5 ft 10 in" << c << int(Meter) << 1.778;
    // The target settles which category an ambiguous name belongs to; seconds leave the
    // milliseconds as the one reading that converts.
    QTest::newRow("time, not speed") << "500 ms to s" << c << int(Second) << 0.5;
    // The row is about which newton is chosen, so the expected number is taken from Value rather
    // than written out.
    QTest::newRow("force, not temperature") << "10 N lbf" << c << int(PoundForce)
                                            << Value(10, Newton).convertTo(PoundForce).number();
    QTest::newRow("acceleration, not mass") << "1 g to m/s^2" << c << int(MeterPerSecondSquared) << 9.80665;
    // The mark can mean feet or arc minutes; with degrees as the target it is 30 / 60 = 0.5.
    QTest::newRow("arc minutes stay") << "30 ' to °" << c << int(Degree) << 0.5;
    // Without a target, a name of several categories in its everyday sense.
    QTest::newRow("newtons, not the degree Newton") << "10 N" << c << int(Newton) << 10.0;
    QTest::newRow("newtons, not weights") << "5 newtons" << c << int(Newton) << 5.0;
    QTest::newRow("kilonewtons, not weights") << "1 kN" << c << int(Newton) << 1000.0;
    QTest::newRow("milliseconds, not meters per second") << "500 ms" << c << int(Second) << 0.5;
    // Results without a target come in the category's default unit, the kilogram for mass, hence
    // 0.005.
    QTest::newRow("grams, not standard gravity") << "5 g" << c << int(Kilogram) << 0.005;
    QTest::newRow("nanometers, not the photon wavelength") << "5 nm" << c << int(Meter) << 5e-9;
    QTest::newRow("pounds, not sterling")
        << "3 pounds" << c << int(Kilogram) << Value(3, Pound).convertTo(Kilogram).number();
    QTest::newRow("minutes, not arc minutes") << "2 minutes" << c << int(Second) << 120.0;
    QTest::newRow("seconds, not arc seconds") << "30 second" << c << int(Second) << 30.0;
    // The mark alone is an inch: 5 × 0.0254 = 0.127 m.
    QTest::newRow("inches, not arc seconds") << "5\"" << c << int(Meter) << 0.127;
    // Both parts have to take the same sense before they can be added: 1000 + 500.
    QTest::newRow("parts in their everyday sense") << "1 kN 500 N" << c << int(Newton) << 1500.0;
    QTest::newRow("everyday sense in an expression") << "500 ms * 2" << c << int(Second) << 1.0;
    // The same "10 N" that stands for newtons on its own becomes a temperature once kelvins are
    // asked for.
    QTest::newRow("a target chooses as before")
        << "10 N to K" << c << int(Kelvin) << Value(10, DegreeNewton).convertTo(Kelvin).number();

    // "in" closes the mixed amount and "cm" is the target, though no connector parts them: 70 ×
    // 2.54 = 177.8.
    QTest::newRow("feet and inches") << "5 ft 10 in cm" << c << int(Centimeter) << 177.8;
    QTest::newRow("marks") << "5'10\" cm" << c << int(Centimeter) << 177.8;
    QTest::newRow("primes") << "5′10″ to cm" << c << int(Centimeter) << 177.8;
    // With inches as the target the mark means feet, 6 × 12 = 72, where degrees made it arc
    // minutes.
    QTest::newRow("a prime alone, to a length") << "6' to in" << c << int(Inch) << 72.0;
    // 60 + 30 + 15 / 60 = 90.25.
    QTest::newRow("hours, minutes, seconds") << "1 h 30 min 15 s to min" << c << int(Minute) << 90.25;
    QTest::newRow("pounds and ounces") << "2 lb 3 oz to oz" << c << int(Ounce) << 35.0;
    // The sign covers the whole mixed amount, -(60 + 10); applied to the feet alone it would give
    // -50.
    QTest::newRow("negative mixed") << "-5 ft 10 in to in" << c << int(Inch) << -70.0;

    // Pasted names may carry invisible format characters.
    QTest::newRow("zero-width space") << "5 km\u200b to mi" << c << int(Mile) << miles;
    QTest::newRow("byte order mark") << "5 \ufeffkm to mi" << c << int(Mile) << miles;
    QTest::newRow("word joiner") << "5 k\u2060m to mi" << c << int(Mile) << miles;
    QTest::newRow("tag character") << QStringLiteral("5 km") + QString::fromUcs4(U"\U000E0041") + " to mi" << c
                                   << int(Mile) << miles;
    // The Greek letter and the micro sign look alike but are different code points, and either may
    // be typed.
    QTest::newRow("Greek mu") << "1 μm to nm" << c << int(Nanometer) << 1000.0;
    // U+2126 is a code point apart from the Greek capital omega that it looks like.
    QTest::newRow("ohm sign") << "1 k\u2126 to \u2126" << c << int(Ohm) << 1000.0;
    QTest::newRow("degree signs") << "20 ℃ to ℉" << c << int(DegreeFahrenheit) << 68.0;
    QTest::newRow("Kelvin sign") << "300 \u212a to K" << c << int(Kelvin) << 300.0;
    QTest::newRow("printed symbol typed back") << "1 W/m² to W/m2" << c << int(WattPerSquareMeter) << 1.0;
    // The caret and the superscript have to name the same power; a square kilometer is 1000 × 1000
    // square meters.
    QTest::newRow("superscript against caret") << "1 km^2 to m²" << c << int(SquareMeter) << 1e6;
    QTest::newRow("minus sign") << "\u22125 km to m" << c << int(Meter) << -5000.0;
    // Consumption and mileage are reciprocal, so no single factor links them and the expectation
    // comes from Value.
    QTest::newRow("spacing inside a name") << "5 l/100km to mpg" << c << int(MilePerUSGallon)
                                           << Value(5, LitersPer100Kilometers).convertTo(MilePerUSGallon).number();
    // Ignoring case is accepted where it leaves one unit; "mB", which fits several, is an error in
    // errors_data.
    QTest::newRow("case, one match") << "5 KM to mi" << c << int(Mile) << miles;
    QTest::newRow("case of a scale") << "0 celsius to K" << c << int(Kelvin) << 273.15;
    QTest::newRow("metre") << "1 kilometre to metres" << c << int(Meter) << 1000.0;
    QTest::newRow("litre") << "1 litre to ml" << c << int(Milliliter) << 1000.0;
    QTest::newRow("metre in capitals") << "1 KILOMETRE to m" << c << int(Meter) << 1000.0;
    QTest::newRow("printed symbol the catalogue does not type") << "1 J/mol to kJ/mol" << c << int(KilojoulePerMole)
                                                               << 0.001;
    QTest::newRow("printed names") << "20 degrees Celsius to degrees Fahrenheit" << c << int(DegreeFahrenheit) << 68.0;
    QTest::newRow("printed name, not two exact ones") << "20 degree celsius in fahrenheit" << c
                                                      << int(DegreeFahrenheit) << 68.0;
    // The amount is a time, so "w" has to be the week here although another unit has that exact
    // name.
    QTest::newRow("printed symbol, another unit's name") << "2 weeks to w" << c << int(Week) << 2.0;
    // A millibar is 100 Pa, so 5 of them make 500; the next row shows that capitals turn the same
    // letters into megabytes.
    QTest::newRow("mb keeps its meaning") << "5 mb to Pa" << c << int(Pascal) << 500.0;
    QTest::newRow("MB keeps its meaning") << "5 MB to B" << c << int(Byte) << 5e6;

    QTest::newRow("degC") << "20 degC to degF" << c << int(DegreeFahrenheit) << 68.0;
    // "deg" alone is an angle, so the two words have to be taken together before either is looked
    // up: 20 × 1.8 + 32 = 68.
    QTest::newRow("deg C, not the degree of angle") << "20 deg C to deg F" << c << int(DegreeFahrenheit) << 68.0;
    // (68 - 32) / 1.8 + 273.15 = 293.15.
    QTest::newRow("deg F alone") << "68 deg F" << c << int(Kelvin) << 293.15;
    // The masculine ordinal sign is easily typed for the degree sign and has to work in both the
    // unit and the target.
    QTest::newRow("ordinal sign for the degree") << "20 ºC to ºF" << c << int(DegreeFahrenheit) << 68.0;
    QTest::newRow("plural s on a symbol") << "5 kms to mi" << c << int(Mile) << miles;
    QTest::newRow("plural s, mass") << "2 kgs to g" << c << int(Gram) << 2000.0;
    QTest::newRow("plural abbreviations") << "2 hrs 30 mins to min" << c << int(Minute) << 150.0;
    QTest::newRow("plural sec") << "90 secs to min" << c << int(Minute) << 1.5;
    // The plural has to be undone inside a composed unit too: 36000 m in 3600 s is 10 m/s.
    QTest::newRow("plural s in an expression") << "36 kms/hr to m/s" << c << int(MeterPerSecond) << 10.0;

    QTest::newRow("fraction") << "1/2 mi to ft" << c << int(Foot) << 2640.0;
    // A whole number, a space and a fraction form one amount, 1.5 × 60, and not two parts of a
    // mixed quantity.
    QTest::newRow("whole and fraction") << "1 1/2 h to min" << c << int(Minute) << 90.0;
    QTest::newRow("vulgar fraction") << "½ mi to ft" << c << int(Foot) << 2640.0;
    QTest::newRow("whole and vulgar fraction") << "1½ h to min" << c << int(Minute) << 90.0;
    QTest::newRow("whole, space, vulgar fraction") << "2 ¾ h to min" << c << int(Minute) << 165.0;
    // The sign applies to the fraction character as well: -60 / 3 = -20.
    QTest::newRow("negative vulgar fraction") << "-⅓ h to min" << c << int(Minute) << -20.0;
    // 1.125 + 0.875 = 2.
    QTest::newRow("vulgar fraction in an expression") << "1⅛ mi + ⅞ mi to mi" << c << int(Mile) << 2.0;
    // The unit belongs to the first field, so 1:30 is 90 minutes here and 90 seconds in the next
    // row.
    QTest::newRow("clock, hours and minutes") << "1:30 h to min" << c << int(Minute) << 90.0;
    QTest::newRow("clock, minutes and seconds") << "1:30 min to s" << c << int(Second) << 90.0;
    // Three fields can only start with hours, so no unit is needed: 60 + 30 + 0.25 = 90.25.
    QTest::newRow("clock, hours implied") << "1:30:15 to min" << c << int(Minute) << 90.25;
    // 3600 + 1800 + 15 = 5415, in the default unit of time.
    QTest::newRow("clock alone") << "1:30:15" << c << int(Second) << 5415.0;
    QTest::newRow("clock in an expression") << "1:30 h + 30 min to h" << c << int(Hour) << 2.0;
    QTest::newRow("negative touching") << "-5km m" << c << int(Meter) << -5000.0;
    QTest::newRow("exponent") << "1.5e3 m to km" << c << int(Kilometer) << 1.5;
    QTest::newRow("leading point") << ".5 km to m" << c << int(Meter) << 500.0;
    // The limit itself is a temperature that exists; the error starts below it. Rounding on the
    // way to kelvins must not push it under.
    QTest::newRow("at absolute zero") << "-459.67 °F to K" << c << int(Kelvin) << 0.0;
    QTest::newRow("at absolute zero, Celsius") << "-273.15 °C" << c << int(Kelvin) << 0.0;
    // Zero is allowed above the fraction bar, while zero below it is no number.
    QTest::newRow("zero over a number") << "0/5 km" << c << int(Meter) << 0.0;

    const QString de = QStringLiteral("de_DE");
    QTest::newRow("de: decimal comma") << "0,125 km m" << de << int(Meter) << 125.0;
    QTest::newRow("de: groups and comma") << "1.234,5 m km" << de << int(Kilometer) << 1.2345;
    // In German the point groups thousands, and three digits follow it, so this is 1234 m and not
    // 1.234 m.
    QTest::newRow("de: group, not a point") << "1.234 m to mm" << de << int(Millimeter) << 1234000.0;
    // One digit after the point can't be a group, so the point is read as a decimal one.
    QTest::newRow("de: point where no group can be") << "1.5 km to m" << de << int(Meter) << 1500.0;
    // Three digits do follow, but no grouped number starts with a lone zero, so this is a decimal
    // point again.
    QTest::newRow("de: leading zero is no group") << "0.125 km to m" << de << int(Meter) << 125.0;
    QTest::newRow("de: leading comma") << ",5 km to m" << de << int(Meter) << 500.0;
    const QString fr = QStringLiteral("fr_FR");
    QTest::newRow("fr: narrow no-break space groups") << "1\u202f234,5 m to km" << fr << int(Kilometer) << 1.2345;
    // The ordinary no-break space is accepted as well as the narrow one of the row above.
    QTest::newRow("fr: no-break space groups") << "12\u00a0345\u00a0678 m to km" << fr << int(Kilometer) << 12345.678;
    const QString en = QStringLiteral("en_US");
    QTest::newRow("en: groups and point") << "1,234.5 m to km" << en << int(Kilometer) << 1.2345;
    QTest::newRow("en: point") << "0.125 km to m" << en << int(Meter) << 125.0;
    const QString india = QStringLiteral("en_IN");
    // Indian grouping has three digits last and pairs before them, so this is 1234567, the same
    // number as in the next row.
    QTest::newRow("en_IN: its own groups") << "12,34,567 m to km" << india << int(Kilometer) << 1234.567;
    QTest::newRow("en_IN: groups of three") << "1,234,567 m to km" << india << int(Kilometer) << 1234.567;
    const QString ar = QStringLiteral("ar_EG");
    // Digits and decimal separator are those of the locale, while the unit names stay Latin.
    QTest::newRow("ar: its digits and point") << "١٫٥ km to m" << ar << int(Meter) << 1500.0;
    QTest::newRow("ar: its groups") << "١٬٢٣٤ m to km" << ar << int(Kilometer) << 1.234;
    // An invisible direction mark stands before the minus, as the locale prints it, and must not
    // keep the sign from being read.
    QTest::newRow("ar: minus as printed") << "؜-٥ km to m" << ar << int(Meter) << -5000.0;
    QTest::newRow("ar: ASCII digits") << "1.5 km to m" << ar << int(Meter) << 1500.0;
    QTest::newRow("fa: minus as printed") << "‎−۵٫۵ km to m" << QStringLiteral("fa_IR")
                                          << int(Meter) << -5500.0;
}

void TestQuery::results()
{
    QFETCH(QString, text);
    QFETCH(QString, locale);
    QFETCH(int, unit);
    QFETCH(double, number);

    // The row's locale governs how the number is read, independent of the default locale set for
    // the whole test.
    const Query query(text, QLocale(locale));
    QVERIFY2(query.isValid(), qPrintable(query.errorString()));
    QCOMPARE(query.error(), Query::NoError);
    QCOMPARE(query.result().unit().id(), UnitId(unit));
    QVERIFY2(close(query.result().number(), number), qPrintable(QString::number(query.result().number(), 'g', 17)));
    // -1 means that no part of the text is at fault.
    QCOMPARE(query.errorPosition(), -1);
}

void TestQuery::errors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Query::Error>("error");
    // Position and length count UTF-16 units of the text as typed, not characters seen: in the tag
    // character row "zq", a surrogate pair and "xv" make 6.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("message");     // a part of errorString()
    QTest::addColumn<QString>("suggestion");  // the first suggestion, or empty for none

    const QString c = QStringLiteral("C");
    QTest::newRow("empty") << "" << c << Query::EmptyText << 0 << 0 << "nothing to convert" << QString();
    // Blank text is marked over its full length, two spaces and a tab.
    QTest::newRow("spaces") << "  \t" << c << Query::EmptyText << 0 << 3 << "nothing to convert" << QString();
    // One character over the limit, and the message names that limit, so changing maximumLength
    // means changing this text too.
    QTest::newRow("too long") << QString(Query::maximumLength + 1, u'1') << c << Query::TextTooLong << 0
                              << Query::maximumLength + 1 << "longer than 1024" << QString();
    QTest::newRow("no number") << "five km to mi" << c << Query::NoNumber << 0 << 4 << "\"five\" is not a number"
                               << QString();
    // The comma groups thousands in this locale and a single digit follows it, so it is neither a
    // group nor a decimal point.
    QTest::newRow("en: comma is no point") << "1,5 km" << QStringLiteral("en_US") << Query::NoNumber << 0 << 3
                                           << "\"1,5\"" << QString();
    QTest::newRow("en: no-break space is no group") << "1\u00a0234 m" << QStringLiteral("en_US") << Query::NoNumber
                                                    << 0 << 5 << "is not a number" << QString();
    QTest::newRow("fr: group of two") << "1\u202f23 m" << QStringLiteral("fr_FR") << Query::NoNumber << 0 << 4
                                      << "is not a number" << QString();
    QTest::newRow("division by zero") << "1/0 km" << c << Query::NoNumber << 0 << 3 << "\"1/0\"" << QString();
    // Pairs are allowed only ahead of the last group, which needs three digits.
    QTest::newRow("en_IN: last group of two") << "1,23,45 m" << QStringLiteral("en_IN") << Query::NoNumber << 0 << 7
                                              << "\"1,23,45\"" << QString();
    // The same digits are a valid number under en_IN in results_data.
    QTest::newRow("en: groups of two") << "12,34,567 m" << QStringLiteral("en_US") << Query::NoNumber << 0 << 9
                                       << "is not a number" << QString();
    // The message repeats the digits the user typed instead of turning them into Latin ones.
    QTest::newRow("ar: quoted as typed") << "١/٠ km" << QStringLiteral("ar_EG") << Query::NoNumber << 0 << 3
                                         << "\"١/٠\"" << QString();
    QTest::newRow("en: Arabic digits") << "١٢ km" << QStringLiteral("en_US") << Query::NoNumber << 0 << 2
                                       << "is not a number" << QString();
    // "nan" has an error code of its own, while "inf" further down counts as out of range.
    QTest::newRow("not a number") << "nan km to m" << c << Query::NotANumber << 0 << 3 << "\"nan\" is not a number"
                                  << QString();
    // The colon form is for times; before a length it is no number.
    QTest::newRow("clock of a length") << "1:30 km" << c << Query::NoNumber << 0 << 4 << "\"1:30\" is not a number"
                                       << QString();
    // Three fields begin with hours, which contradicts minutes as the unit of the first field.
    QTest::newRow("clock of seconds after minutes")
        << "1:30:15 min" << c << Query::NoNumber << 0 << 7 << "\"1:30:15\"" << QString();
    QTest::newRow("clock field beyond 59") << "1:75 h" << c << Query::NoNumber << 0 << 4 << "\"1:75\"" << QString();
    // Two fields could be hours and minutes or minutes and seconds, so a unit is required where
    // three fields need none.
    QTest::newRow("clock of two fields names its unit")
        << "1:30" << c << Query::NoUnit << 0 << 4 << "\"1:30\" has no unit" << QString();
    // The part at fault starts at 6, after "km to ", and covers the seven letters of the name.
    QTest::newRow("bare unit, unknown target")
        << "km to furlong" << c << Query::UnknownTarget << 6 << 7 << "unknown target unit \"furlong\"" << QString();
    QTest::newRow("bare unit, connector at the end")
        << "km to" << c << Query::MissingTarget << 3 << 2 << "no unit follows \"to\"" << QString();
    QTest::newRow("question, unknown target") << "how many furlongs in a mile" << c << Query::UnknownTarget << 9 << 8
                                              << "unknown target unit \"furlongs\"" << QString();
    QTest::newRow("question, misspelt unit")
        << "what is 5 kilomter in miles?" << c << Query::UnknownUnit << 10 << 8 << "unknown unit \"kilomter\""
        << "kilometer";
    QTest::newRow("no unit") << "5" << c << Query::NoUnit << 0 << 1 << "\"5\" has no unit" << QString();
    // The first part is complete, so the blame falls on the 10 alone and not on the whole amount.
    QTest::newRow("no unit in a mixed quantity") << "5 ft 10" << c << Query::NoUnit << 5 << 2 << "\"10\""
                                                 << QString();
    QTest::newRow("unknown unit") << "5 furlong to m" << c << Query::UnknownUnit << 2 << 7 << "unknown unit \"furlong\""
                                  << QString();
    QTest::newRow("misspelt") << "5 kilomter to mi" << c << Query::UnknownUnit << 2 << 8 << "\"kilomter\""
                              << "kilometer";
    // Ignoring case would fit MB, Mb and mb, so none is chosen and they are offered instead.
    QTest::newRow("case of several units") << "1 mB" << c << Query::UnknownUnit << 2 << 2 << "\"mB\"" << "MB";
    QTest::newRow("unknown target") << "5 km to furlong" << c << Query::UnknownTarget << 8 << 7
                                    << "unknown target unit \"furlong\"" << QString();
    QTest::newRow("unknown part of a mixed target") << "170 cm to ft inchez" << c << Query::UnknownTarget << 13 << 6
                                                    << "\"inchez\"" << "inches";
    // The marked length counts the line break, which the message shows as a space to stay on one
    // line.
    QTest::newRow("line break in the text at fault") << "5 km to zq\nxv" << c << Query::UnknownTarget << 8 << 5
                                                     << "\"zq xv\"" << QString();
    // Shown as escapes: raw, the first would set the terminal's title.
    QTest::newRow("escape sequence in the text at fault")
        << "5 \x1b]0;PWNED\x07 m" << c << Query::UnknownUnit << 2 << 10 << R"("\x1B]0;PWNED\x07")" << QString();
    // The override is quoted as an escape and counted in the length, yet the search for a near
    // name still arrives at km.
    QTest::newRow("bidi override in a unit") << QStringLiteral("5 k") + QChar(0x202e) + QStringLiteral("m to mi") << c
                                             << Query::UnknownUnit << 2 << 3 << R"("k\u202Em")" << "km";
    QTest::newRow("bidi isolate in a target") << QStringLiteral("5 km to m") + QChar(0x2067) + QStringLiteral("i") << c
                                              << Query::UnknownTarget << 8 << 3 << R"("m\u2067i")" << "mi";
    // Invisible: quoted raw, "zq" and the rest looked like a name typed right.
    QTest::newRow("zero-width space in a unit") << QStringLiteral("5 zq") + QChar(0x200b) + QStringLiteral("xv to m")
                                                << c << Query::UnknownUnit << 2 << 5 << R"("zq\u200Bxv")" << QString();
    QTest::newRow("byte order mark in a unit") << QStringLiteral("5 zq") + QChar(0xfeff) + QStringLiteral("xv to m")
                                               << c << Query::UnknownUnit << 2 << 5 << R"("zq\uFEFFxv")" << QString();
    QTest::newRow("word joiner in a unit") << QStringLiteral("5 zq") + QChar(0x2060) + QStringLiteral("xv to m") << c
                                           << Query::UnknownUnit << 2 << 5 << R"("zq\u2060xv")" << QString();
    QTest::newRow("tag character in a unit")
        << QStringLiteral("5 zq") + QString::fromUcs4(U"\U000E0041") + QStringLiteral("xv to m") << c
        << Query::UnknownUnit << 2 << 6 << R"("zq\U000E0041xv")" << QString();
    QTest::newRow("connector at the end") << "5 km to" << c << Query::MissingTarget << 5 << 2
                                          << "no unit follows \"to\"" << QString();
    QTest::newRow("text after the target")
        << "5 km mi 3" << c << Query::UnexpectedText << 8 << 1 << "\"3\"" << QString();
    // No number stands before "in", so it is a connector with nothing after it, unlike in "5 ft 10
    // in".
    QTest::newRow("in, with nothing after it")
        << "5 km in" << c << Query::MissingTarget << 5 << 2 << "no unit follows \"in\"" << QString();
    // A unit twice in a mixed target would only show a zero.
    QTest::newRow("unit twice in a mixed target")
        << "5 ft to ft ft" << c << Query::UnexpectedText << 11 << 2 << R"(unexpected "ft")" << QString();
    QTest::newRow("unit twice by two names")
        << "5 ft to feet ft" << c << Query::UnexpectedText << 13 << 2 << R"("ft")" << QString();
    // The first "ft in" ends at 13, so the repeated "ft" at 14 is the one reported and the
    // remaining repetitions add nothing.
    QTest::newRow("ft in 150 times") << "5 ft to" + QString(QStringLiteral(" ft in")).repeated(150) << c
                                     << Query::UnexpectedText << 14 << 2 << "\"ft\"" << QString();
    // The target is marked, not the amount, and the message names both categories.
    QTest::newRow("target of another category") << "5 km to kg" << c << Query::DifferentCategories << 8 << 2
                                                << R"(cannot convert "km" (Length) to "kg" (Mass))" << QString();
    QTest::newRow("parts of different categories") << "5 ft 3 kg" << c << Query::DifferentCategories << 7 << 2
                                                   << R"(cannot add "kg" (Mass) to "ft" (Length))" << QString();
    // The largest double is about 1.8e308, so this would become infinity.
    QTest::newRow("amount beyond the double range") << "1e309 km to mi" << c << Query::OutOfRange << 0 << 5
                                                    << "\"1e309\" is outside the range of numbers" << QString();
    QTest::newRow("negative amount beyond the range")
        << "-1e999 km to m" << c << Query::OutOfRange << 0 << 6 << "\"-1e999\" is outside" << QString();
    QTest::newRow("infinity, as typed") << "inf km m" << c << Query::OutOfRange << 0 << 3
                                        << "\"inf\" is outside the range of numbers" << QString();
    QTest::newRow("negative infinity") << "-inf km to m" << c << Query::OutOfRange << 0 << 4 << "\"-inf\" is outside"
                                       << QString();
    // Once the number is part of an expression the whole text is marked, all ten characters.
    QTest::newRow("infinity in an expression")
        << "inf km * 2" << c << Query::OutOfRange << 0 << 10 << "is outside the range of numbers" << QString();
    // Smaller than the smallest double, so it would silently turn into zero.
    QTest::newRow("amount below the double range")
        << "1e-400 km" << c << Query::OutOfRange << 0 << 6 << "\"1e-400\" is outside" << QString();
    // Each number fits a double by itself but their total of 2e308 does not, so the range covers
    // both parts.
    QTest::newRow("parts that add up beyond the range")
        << "1e308 mi 1e308 mi" << c << Query::OutOfRange << 0 << 17 << "\"1e308 mi 1e308 mi\" is outside" << QString();
    // The amount is finite and the conversion is what overflows, which is why the message names
    // the target unit too.
    QTest::newRow("result beyond the double range")
        << "1e308 ly to mm" << c << Query::OutOfRange << 0 << 8 << "\"1e308 ly\" in mm is outside the range of numbers"
        << QString();
    // The message gives the limit in the scale that was typed, so the user need not convert it.
    QTest::newRow("below absolute zero") << "-300 °C to K" << c << Query::BelowAbsoluteZero << 0 << 7
                                         << "\"-300 °C\" is below absolute zero, -273.15 °C" << QString();
    QTest::newRow("below absolute zero, no target")
        << "-500 °F" << c << Query::BelowAbsoluteZero << 0 << 7 << "below absolute zero, -459.67 °F" << QString();
    QTest::newRow("expression beyond the double range") << "1e308 m * 1e308 m" << c << Query::OutOfRange << 0 << 17
                                                        << "\"1e308 m * 1e308 m\" is outside" << QString();
    // The sum is what counts: -299 °C is still too cold, and the mark covers all of the
    // expression.
    QTest::newRow("expression below absolute zero") << "-300 °C + 1 K" << c << Query::BelowAbsoluteZero << 0 << 13
                                                    << "below absolute zero, -273.15 °C" << QString();
    // This scale counts downwards as it gets warmer, so 600 lies beyond the limit of 559.725 on
    // the cold side; a plain "less than" would let it through.
    QTest::newRow("below absolute zero, a scale that falls")
        << "600 °De" << c << Query::BelowAbsoluteZero << 0 << 7 << "below absolute zero, 559.725 °De" << QString();

    // Expressions: the part at fault, whatever stands around it.
    QTest::newRow("unknown part of an expression")
        << "5 km + 3 furlongz" << c << Query::UnknownUnit << 9 << 8 << "unknown unit \"furlongz\"" << QString();
    // One letter of the composed target is wrong, so the whole token is marked and the nearest
    // catalogue name offered.
    QTest::newRow("unknown part of a composed target")
        << "2 kW * 3 h to kWz" << c << Query::UnknownTarget << 14 << 3 << "unknown target unit \"kWz\""
        << "kHz";
    QTest::newRow("unclosed parenthesis")
        << "5 km * (3" << c << Query::InvalidExpression << 7 << 1 << "\"(\" is not closed" << QString();
    QTest::newRow("composed quantity, target of another dimension")
        << "1 kWh to W" << c << Query::DifferentCategories << 9 << 1
        << R"(cannot convert "1 kWh" (Energy) to "W" (Power))" << QString();
    // The later summand is marked with its number, since the earlier one set the dimension.
    QTest::newRow("sum of different dimensions") << "5 km + 3 kg" << c << Query::DifferentCategories << 7 << 4
                                                 << R"(cannot add "3 kg" (Mass) to "5 km" (Length))" << QString();
    // Ampere times hour has no category whose name could be shown, so the message falls back to
    // the base units.
    QTest::newRow("dimension without category")
        << "1 A h to kg" << c << Query::DifferentCategories << 9 << 2 << "(A·s) to \"kg\" (Mass)" << QString();
    // Mileage is the reciprocal of a consumption, so it can't be multiplied like a unit with a
    // plain factor.
    QTest::newRow("formula unit in an expression") << "3 mpg * 2 h" << c << Query::FormulaInExpression << 2 << 3
                                                   << "\"mpg\" converts only on its own" << QString();
    // Thirty-two parentheses nest; the next one is at fault.
    QTest::newRow("nested too deeply") << QString(200, u'(') + "1 m" << c << Query::ExpressionTooComplex << 32 << 1
                                       << "nests too deeply" << QString();
    QTest::newRow("power that is no whole number")
        << "1 m^1.5" << c << Query::InvalidExpression << 4 << 3 << "\"1.5\" is not a whole number" << QString();
    // Without an amount the text starts at the unit, so the power sits at 2 instead of 4.
    QTest::newRow("power that is no whole number, no amount")
        << "m^1.5" << c << Query::InvalidExpression << 2 << 3 << "powers are whole numbers" << QString();
    // The magnitude of this number doesn't fit an int, so checking the bound by negating it would
    // overflow.
    QTest::newRow("negative power beyond the int range") << "1 m^-2147483648" << c << Query::ExpressionTooComplex << 4
                                                         << 11 << "\"-2147483648\" is too large" << QString();
    // The bound holds for both signs, and the minus is part of the marked text.
    QTest::newRow("negative power beyond the bound")
        << "1 m^-25" << c << Query::ExpressionTooComplex << 4 << 3 << "\"-25\" is too large" << QString();
    QTest::newRow("power beyond the bound")
        << "2 m^99" << c << Query::ExpressionTooComplex << 4 << 2 << "the power of \"99\" is too large" << QString();
}

void TestQuery::errors()
{
    QFETCH(QString, text);
    QFETCH(QString, locale);
    QFETCH(Query::Error, error);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(QString, message);
    QFETCH(QString, suggestion);

    const Query query(text, QLocale(locale));
    QVERIFY(!query.isValid());
    QCOMPARE(query.error(), error);
    QCOMPARE(query.errorPosition(), position);
    QCOMPARE(query.errorLength(), length);
    // The column holds a fragment, so the rest of the sentence may change without touching the
    // table.
    QVERIFY2(query.errorString().contains(message), qPrintable(query.errorString()));
    // Messages quote what was typed and may be shown in a terminal, so no control character and no
    // override or isolate may reach them unescaped.
    for (const QChar c : query.errorString())
        QVERIFY2(c.category() != QChar::Other_Control && c.direction() != QChar::DirLRO
                     && c.direction() != QChar::DirRLO && c.direction() != QChar::DirRLI
                     && c.direction() != QChar::DirLRI && c.direction() != QChar::DirFSI,
                 qPrintable(query.errorString()));
    // value(0) yields an empty string for an empty list, so an empty column demands that nothing
    // is suggested.
    QCOMPARE(query.suggestions().value(0), suggestion);
    QVERIFY(query.suggestions().size() <= 5);
    if (suggestion.isEmpty())
        QCOMPARE(query.suggestionString(), QString());
    else
        QVERIFY2(query.suggestionString().startsWith(QStringLiteral("did you mean \"%1\"").arg(suggestion)),
                 qPrintable(query.suggestionString()));
    // A failed query must not leave a number behind that a caller could take for the answer.
    QVERIFY(query.result().isNull());
    QVERIFY(query.resultString().isEmpty());
}

void TestQuery::suggestions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("suggestions");

    // The order is part of the check: the name that lacks a single letter comes first.
    QTest::newRow("misspelt, nearest first") << "5 kilomter" << QStringList{"kilometer", "kiloliter", "kilometers"};
    QTest::newRow("units that differ in case") << "5 mB" << QStringList{"MB", "Mb", "mb"};
    QTest::newRow("a name again in another case") << "5 eurp" << QStringList{"Euro", "EUR"};
    QTest::newRow("the start as typed, the common unit") << "5 Kgs" << QStringList{"kg", "ks", "Gs"};
    QTest::newRow("no power that was not typed") << "5 inchs" << QStringList{"inch", "inches", "inch²", "inch³"};
    // One letter added and one dropped give "gallon"; one added and one replaced give "gallons".
    QTest::newRow("two edits in six letters") << "5 galonz" << QStringList{"gallon", "gallons"};
    QTest::newRow("nothing near") << "5 zqxv" << QStringList{};
}

void TestQuery::suggestions()
{
    QFETCH(QString, text);
    QFETCH(QStringList, suggestions);
    const Query query(text);
    QCOMPARE(query.suggestions(), suggestions);
    QStringList quoted;
    for (const QString &name : suggestions)
        quoted.append(QLatin1Char('"') + name + QLatin1Char('"'));
    // Builds the expected sentence from the column, so two names read: did you mean "gallon" or
    // "gallons"?
    const QString line = QStringLiteral("did you mean %1?").arg(quoted.join(QStringLiteral(" or ")));
    QCOMPARE(query.suggestionString(), suggestions.isEmpty() ? QString() : line);
}

void TestQuery::resultStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("symbols");
    QTest::addColumn<QString>("string");

    QTest::newRow("words") << "5 km to mi" << false << "3.10686 miles";
    QTest::newRow("symbols") << "5 km to mi" << true << "3.10686 mi";
    // A single significant digit is enough for this number, so it is written out although it
    // exceeds a 32-bit int.
    QTest::newRow("whole beyond 2^31") << "3 GB to B" << false << "3000000000 bytes";
    // 1099511627776 needs more than the six digits asked for, so it is rounded and gets an
    // exponent.
    QTest::newRow("whole, more digits than shown") << "1 TiB to B" << false << "1.09951e+12 bytes";
    QTest::newRow("whole, more digits than shown, symbols") << "1 TiB to B" << true << "1.09951e+12 B";
    QTest::newRow("whole in the int range, more digits than shown") << "1 GiB to B" << false << "1.07374e+09 bytes";
    QTest::newRow("prints one") << "12 in to ft" << false << "1 foot";
    // 173 / 2.54 is 68.11024 inches; 60 of them make the 5 feet and the rest stays with the last
    // unit.
    QTest::newRow("feet and inches") << "173 cm to ft in" << false << "5 feet 8.11024 inches";
    QTest::newRow("feet and inches, symbols") << "173 cm to ft in" << true << "5 ft 8.11024 in";
    // A part that comes to zero is still printed, so the answer has every unit that was asked for.
    QTest::newRow("a whole foot") << "12 in to ft in" << false << "1 foot 0 inches";
    QTest::newRow("hours and minutes") << "90 min to h min" << false << "1 hour 30 minutes";
    QTest::newRow("three parts") << "5415 s to h min s" << false << "1 hour 30 minutes 15 seconds";
    // Floating-point division may land just under 6 feet; splitting that naively would print 5
    // feet and 12 inches.
    QTest::newRow("a rounding error short of whole") << "1.8288 m to ft in" << false << "6 feet 0 inches";
    // The sign stands on the first part and covers the rest, the same reading that typed mixed
    // amounts have.
    QTest::newRow("negative") << "-70 in to ft in" << false << "-5 feet 10 inches";
    // A zero can't carry the sign, so it moves to the next part.
    QTest::newRow("negative, first part zero") << "-6 in to ft in" << false << "0 feet -6 inches";
    QTest::newRow("a parenthesised target") << "how many ((((feet)))) in a mile" << false << "5280 feet";
    // In a mixed result the parts before the last are counts and are written in full, where the
    // single result above is cut to six digits.
    QTest::newRow("parts are whole whatever their digits")
        << "1 GiB to B KiB" << false << "1073741824 bytes 0 kibibytes";
}

void TestQuery::resultStrings()
{
    QFETCH(QString, text);
    QFETCH(bool, symbols);
    QFETCH(QString, string);

    const Query query(text);
    QVERIFY2(query.isValid(), qPrintable(query.errorString()));
    // Six significant digits, the precision the expected texts are written for.
    QCOMPARE(query.resultString(6, symbols), string);
}

void TestQuery::expressions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("resultUnit"); // the catalogue unit of result(), or -1 for a null result
    QTest::addColumn<int>("target");     // the one target unit, or -1 for none

    // 2 × 3 = 6 in a unit put together by the user. The catalogue has no such unit, so result() is
    // null and the answer is read from resultNumber() and resultUnit().
    QTest::newRow("composed target") << "2 kW * 3 h to kWh" << 6.0 << "kWh" << -1 << -1;
    QTest::newRow("catalogue target") << "1 kg m/s^2 to N" << 1.0 << "N" << int(Newton) << int(Newton);
    // 1000 W × 3600 s = 3.6e6 J. No target was typed, so the dimension leads to the energy
    // category and its default unit.
    QTest::newRow("category of the dimension") << "1 kWh" << 3.6e6 << "J" << int(Joule) << -1;
    // 3 A × 3600 s = 10800. Charge has no category here, so the base units name the result.
    QTest::newRow("no category") << "3000 mAh" << 10800.0 << "A·s" << -1 << -1;
    // The lengths cancel, which leaves a number with an empty unit.
    QTest::newRow("pure number") << "1 m / 1 km" << 0.001 << "" << -1 << -1;
    QTest::newRow("bare composed unit") << "kWh to J" << 3.6e6 << "J" << int(Joule) << int(Joule);
    QTest::newRow("phrase of today") << "5 km to m" << 5000.0 << "m" << int(Meter) << int(Meter);
    QTest::newRow("currency signs before amounts") << "€20 + €5" << 25.0 << "EUR" << int(Eur) << -1;
}

void TestQuery::expressions()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(QString, unit);
    QFETCH(int, resultUnit);
    QFETCH(int, target);

    const Query query(text, QLocale::c());
    QVERIFY2(query.isValid(), qPrintable(query.errorString()));
    // The tolerance scales with the expected number, so a row needs a positive one: a negative
    // number would fail whatever the result.
    QVERIFY(std::fabs(query.resultNumber() - number) <= 1e-12 * number);
    QCOMPARE(query.resultUnit(), unit);
    // The column drives both directions: result() has to be null where it says -1, and set
    // everywhere else.
    QCOMPARE(query.result().isNull(), resultUnit < 0);
    if (resultUnit >= 0) {
        QCOMPARE(int(query.result().unit().id()), resultUnit);
        // Where both forms of the answer exist they have to agree exactly.
        QCOMPARE(query.result().number(), query.resultNumber());
    }
    // This table has rows with one target or none; mixed targets are covered by resultStrings.
    QCOMPARE(query.targetUnits().size(), target < 0 ? 0 : 1);
    if (target >= 0)
        QCOMPARE(int(query.targetUnits().first().id()), target);
}

void TestQuery::currencySigns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit"); // of the typed quantity

    QTest::newRow("euro sign before") << "€20 to DEM" << int(Eur);
    QTest::newRow("euro sign after") << "20€ to DEM" << int(Eur);
    QTest::newRow("code in lower case") << "20 eur to DEM" << int(Eur);
    QTest::newRow("dollar sign") << "$20 to EUR" << int(Usd);
    QTest::newRow("territory and sign") << "US$20 to EUR" << int(Usd);
    QTest::newRow("other dollar") << "A$20 to EUR" << int(Aud);
}

void TestQuery::currencySigns()
{
    QFETCH(QString, text);
    QFETCH(int, unit);

    // Without rates only the euro's fixed legacy factors convert; the
    // typed quantity is there either way.
    qputenv("ORVANE_NO_DOWNLOAD", "1");
    // Built after the environment variable is set, so that the query already runs under it.
    const Query query(text);
    // value() is the quantity as typed, so it can be checked even where the conversion fails.
    QCOMPARE(query.value().unit().id(), UnitId(unit));
    QCOMPARE(query.value().number(), 20.0);
    // The euro rows convert to DEM by a fixed factor. The others depend on whether rates are at
    // hand, so a missing rate is accepted but no other error is.
    if (unit == Eur)
        QCOMPARE(query.result(), Value(20, Eur).convertTo(Dem));
    else
        QVERIFY(query.isValid() || query.error() == Query::NoExchangeRate);
}

void TestQuery::otherCategoriesOfAName()
{
    // Without a target the everyday sense wins, and the others are named.
    const Query alone(QStringLiteral("10 N"));
    QCOMPARE(alone.value().unit(), Converter().unit(Newton));
    // For a valid query the list holds category names instead of unit names, those of the senses
    // that were not chosen.
    QCOMPARE(alone.suggestions(), (QStringList{QStringLiteral("Temperature"), QStringLiteral("Mass")}));
    QVERIFY(alone.suggestionString().isEmpty()); // a valid query is no mistake
    // A target leaves nothing open, so there is nothing to list.
    QVERIFY(Query(QStringLiteral("10 N to kN")).suggestions().isEmpty());
}

// Whatever a name means to Converter::unit() it means in a phrase, but for
// the names of several categories, which take their everyday sense (results).
void TestQuery::everyExactNameKeepsItsUnit()
{
    const Converter converter;
    for (const UnitCategory &category : converter.categories()) {
        for (const QString &name : category.allUnits()) {
            const Unit unit = converter.unit(name);
            // Names that unit() doesn't resolve, or that several categories share, have no single
            // unit to compare with.
            if (!unit.isValid() || knownToSeveral(converter, name))
                continue;
            // A number in front makes the phrase an amount, so the name has to be read as its
            // unit.
            const Query query(QStringLiteral("2 ") + name);
            // Compares the typed quantity and not the result, so currencies pass without exchange
            // rates.
            QVERIFY2(query.value().unit() == unit,
                     qPrintable(name + QStringLiteral(": ") + query.errorString() + query.value().unit().symbol()));
        }
    }
}

// What the library prints is a phrase that gives the same quantity back,
// where the name is not exactly another unit's.
void TestQuery::printedAmountsTypeBack()
{
    const Converter converter;
    for (const UnitCategory &category : converter.categories()) {
        for (const Unit &unit : category.units()) {
            // The amounts reach the singular, whole plurals and a fraction, which may each print a
            // different name.
            for (const double number : {1.0, 2.0, 5.0, 2.5}) {
                const Value value(number, unit);
                for (const QString &printed : {value.toString(), value.toSymbolString()}) {
                    // The amount is written as the library prints it under the C locale, so that
                    // cutting it off leaves exactly the unit's name.
                    const QString amount = QLocale::c().toString(number) + QLatin1Char(' ');
                    if (!printed.startsWith(amount))
                        continue; // "Mach 2"
                    const QString name = printed.mid(amount.size());
                    if (knownToSeveral(converter, name))
                        continue;
                    const Unit exact = converter.unit(name);
                    const Query query(printed);
                    // A printed name that is exactly some unit's typed name has to give that unit,
                    // even if it isn't the one that printed it.
                    QVERIFY2(query.value().unit() == (exact.isValid() ? exact : unit),
                             qPrintable(printed + QStringLiteral(": ") + query.errorString()));
                    // The four amounts are short enough to print in full, so they have to come
                    // back without any tolerance.
                    QCOMPARE(query.value().number(), number);
                }
            }
        }
    }
}

void TestQuery::movesAndPrints()
{
    Query query(QStringLiteral("5 km to mi"));
    const Query moved(std::move(query));
    QCOMPARE(moved.resultString(), QStringLiteral("3.10686 miles"));
    // The object was moved from, and assigning to it has to make it usable again.
    query = Query(QStringLiteral("5 kilomter to mi"));
    Query other;
    swap(query, other);
    QCOMPARE(other.error(), Query::UnknownUnit);
    // A default-made query, which the swap put here, reports the same error as an empty text.
    QCOMPARE(query.error(), Query::EmptyText);
    // Copying through a QVariant has to keep the query whole, its text included.
    QCOMPARE(QVariant::fromValue(moved).value<Query>().text(), QStringLiteral("5 km to mi"));

    QString text;
    // A valid query prints its result with symbols and a failed one the name of its error. QDebug
    // adds a space after each item, hence the one at the end of the expected text.
    QDebug(&text) << moved << other << Query::NoResult;
    QCOMPARE(text,
             QStringLiteral("Orvane::Query(\"5 km to mi\", 3.10686 mi) "
                            "Orvane::Query(\"5 kilomter to mi\", UnknownUnit) Orvane::Query::NoResult "));
}

// Parsing and printing need no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestQuery)
#include "tst_query.moc"
