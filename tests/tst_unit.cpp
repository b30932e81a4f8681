// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unit.h>
#include <orvane/unitcategory.h>

#include <QLocale>
#include <QTest>

#include <limits>

using namespace Orvane;

// Checks units as values and as formatters of amounts. Units come from a Converter by id or by
// name, or are default constructed as the null unit, and are compared, copied and moved. The
// rendering tests pass a value with width, format and precision through toString(), which uses the
// unit's name in the right plural form, and toSymbolString(), which uses its symbol. They expect C
// locale numbers, which initTestCase() sets for the whole process.
class TestUnit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); } // no group separators
    void nullUnitIsNeutral();
    void equality();
    void assignment();
    void amountInWords_data();
    void amountInWords();
    void amountWithSymbol_data();
    void amountWithSymbol();
    void hostileRenderArguments_data();
    void hostileRenderArguments();
};

void TestUnit::nullUnitIsNeutral()
{
    const Unit unit;
    QVERIFY(unit.isNull());
    QVERIFY(!unit.isValid());
    QCOMPARE(unit.id(), InvalidUnit);
    QCOMPARE(unit.categoryId(), InvalidCategory);
    QVERIFY(unit.symbol().isEmpty());
    QVERIFY(unit.description().isEmpty());
    // A null unit does not pass the amount through: the result is 0 and not 5.
    QCOMPARE(unit.toDefault(5), 0.0);
    QCOMPARE(unit.fromDefault(5), 0.0);
    QVERIFY(unit.toString(1).isEmpty());
    QVERIFY(unit.toSymbolString(1).isEmpty());
    QVERIFY(unit.category().isNull());
}

void TestUnit::equality()
{
    const Converter converter;
    const Unit km = converter.unit(Kilometer);
    // Looked up once by id and once by name, the unit must compare equal.
    QVERIFY(km == converter.unit(QStringLiteral("kilometers")));
    QVERIFY(!(km != converter.unit(QStringLiteral("kilometers"))));
    QVERIFY(km != converter.unit(Meter));
    // The null unit is tried on both sides of the operator, since either operand may be without a
    // record.
    QVERIFY(km != Unit());
    QVERIFY(Unit() != km);
    QVERIFY(Unit() == Unit());
    QCOMPARE(km.category(), converter.category(LengthCategory));
    QCOMPARE(km.categoryId(), LengthCategory);
}

void TestUnit::assignment()
{
    // The converter is a temporary that is gone after this statement, so the unit has to remain
    // usable without it.
    Unit km = Converter().unit(Kilometer);
    Unit &self = km;
    // Assigning a unit to itself, here through a reference, must not lose its record.
    km = self;
    QCOMPARE(km.id(), Kilometer);

    Unit m = Converter().unit(Meter);
    Unit other = km;
    other = std::move(m); // exchanges the two records
    QCOMPARE(other.id(), Meter);
    // m now has what other held before the move, the copy of km. So a unit that was moved from is
    // not null here but names the other unit.
    QCOMPARE(m.id(), Kilometer);
    // km was only copied into other, so the exchange does not reach it.
    QCOMPARE(km.id(), Kilometer);
}

void TestUnit::amountInWords_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("fieldWidth");
    QTest::addColumn<char>("format");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("expected");

    // Whole numbers shown without decimals take the plural-aware message,
    // which ignores width, format and fill.
    QTest::newRow("one") << 1.0 << 0 << 'g' << -1 << QStringLiteral("1 kilometer");
    QTest::newRow("two") << 2.0 << 0 << 'g' << -1 << QStringLiteral("2 kilometers");
    QTest::newRow("zero") << 0.0 << 0 << 'g' << 0 << QStringLiteral("0 kilometers");
    // The sign of zero is not shown: the text is "0" and not "-0".
    QTest::newRow("minus zero") << -0.0 << 0 << 'g' << 0 << QStringLiteral("0 kilometers");
    QTest::newRow("width ignored") << 1.0 << 8 << 'f' << 0 << QStringLiteral("1 kilometer");
    // The largest int is still printed with all its digits. The next larger magnitude tried below,
    // 3e9, does not fit an int and gets the exponent form.
    QTest::newRow("int max") << 2147483647.0 << 0 << 'g' << -1 << QStringLiteral("2147483647 kilometers");
    // A whole number printed whole takes its plural form at every precision.
    QTest::newRow("one in one digit") << 1.0 << 0 << 'g' << 1 << QStringLiteral("1 kilometer");
    QTest::newRow("one in six digits, padded") << 1.0 << 3 << 'g' << 6 << QStringLiteral("  1 kilometer");
    QTest::newRow("1000 in six digits") << 1000.0 << 0 << 'g' << 6 << QStringLiteral("1000 kilometers");
    // Three significant digits cannot show 1000 in full, so 'g' changes to exponent form. That is
    // no longer a whole number in print, and the plural is used.
    QTest::newRow("1000 in three digits") << 1000.0 << 0 << 'g' << 3 << QStringLiteral("1e+03 kilometers");
    // Everything else takes the real message.
    QTest::newRow("fixed decimals") << 5.0 << 0 << 'f' << 2 << QStringLiteral("5.00 kilometers");
    QTest::newRow("fraction") << 1.5 << 0 << 'g' << -1 << QStringLiteral("1.5 kilometers");
    // Precision 0 counts as one significant digit with 'g', so 1.5 is printed as 2.
    QTest::newRow("fraction, precision 0") << 1.5 << 0 << 'g' << 0 << QStringLiteral("2 kilometers");
    QTest::newRow("beyond int") << 3e9 << 0 << 'g' << -1 << QStringLiteral("3e+09 kilometers");
    QTest::newRow("below int") << -3e9 << 0 << 'g' << -1 << QStringLiteral("-3e+09 kilometers");
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0 << 'g' << -1
                              << QStringLiteral("inf kilometers");
    QTest::newRow("padded") << 1.5 << 5 << 'g' << -1 << QStringLiteral("  1.5 kilometers");
    // A number that prints whole takes the plural of what is printed, padded.
    QTest::newRow("prints one") << 0.99999999999999978 << 0 << 'g' << 6 << QStringLiteral("1 kilometer");
    QTest::newRow("prints one, default precision")
        << 0.99999999999999978 << 0 << 'g' << -1 << QStringLiteral("1 kilometer");
    // 0.6 without decimals prints as 1. The singular follows the printed text, and the width of 3
    // adds two blanks.
    QTest::newRow("prints one, no decimals") << 0.6 << 3 << 'f' << 0 << QStringLiteral("  1 kilometer");
    // Only a printed 1 takes the singular; -1 takes the plural.
    QTest::newRow("prints minus one") << -1.0000001 << 0 << 'g' << 6 << QStringLiteral("-1 kilometers");
    // "1.00" and, in the next row, "1e+00" have the value one but are not printed as a plain whole
    // number, so both keep the plural.
    QTest::newRow("prints one with decimals")
        << 0.99999999999999978 << 0 << 'f' << 2 << QStringLiteral("1.00 kilometers");
    QTest::newRow("prints one in exponent form")
        << 0.99999999999999978 << 0 << 'e' << 0 << QStringLiteral("1e+00 kilometers");
}

void TestUnit::amountInWords()
{
    QFETCH(double, value);
    QFETCH(int, fieldWidth);
    QFETCH(char, format);
    QFETCH(int, precision);
    QFETCH(QString, expected);
    QCOMPARE(Converter().unit(Kilometer).toString(value, fieldWidth, format, precision, QLatin1Char(' ')), expected);
}

// A symbol has no plural, so width and fill apply to whole numbers as well: 5 in a width of 3 with
// the fill '0' gives 005.
void TestUnit::amountWithSymbol_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("fieldWidth");
    QTest::addColumn<char>("format");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 5.0 << 0 << 'g' << -1 << QStringLiteral("5 km");
    QTest::newRow("fixed") << 5.0 << 0 << 'f' << 1 << QStringLiteral("5.0 km");
    QTest::newRow("padded") << 5.0 << 3 << 'g' << -1 << QStringLiteral("005 km");
}

void TestUnit::amountWithSymbol()
{
    QFETCH(double, value);
    QFETCH(int, fieldWidth);
    QFETCH(char, format);
    QFETCH(int, precision);
    QFETCH(QString, expected);
    QCOMPARE(Converter().unit(Kilometer).toSymbolString(value, fieldWidth, format, precision, QLatin1Char('0')),
             expected);
}

// Found by fuzzing: such widths allocated gigabytes, INT_MIN overflowed and
// precisions near INT_MAX aborted inside Qt's number formatting. Both are
// bounded at 4096, which changes nothing but the amount of fill and zeros.
void TestUnit::hostileRenderArguments_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("fieldWidth");
    QTest::addColumn<char>("format");
    QTest::addColumn<int>("precision");
    // The number as printed, fill included. The test appends the unit's name or symbol to it.
    QTest::addColumn<QString>("number");

    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    // One short of the bound, because the 5 of "1.5" is already the first decimal: 1 + 4095 =
    // 4096.
    const QString zeros(4095, QLatin1Char('0'));
    // The width is cut to 4096, and "1.5" takes three of these, which leaves 4093 blanks. In the
    // next row "-1" takes two and leaves 4094.
    QTest::newRow("widest") << 1.5 << intMax << 'g' << -1 << QString(4093, QLatin1Char(' ')) + QStringLiteral("1.5");
    QTest::newRow("fuzzer's width") << -1.25 << 1110201020 << 'g' << 0
                                    << QString(4094, QLatin1Char(' ')) + QStringLiteral("-1");
    // A negative width pads behind the number. The smallest int has no positive counterpart in its
    // type, so its sign cannot simply be turned; the bound of 4096 applies here too.
    QTest::newRow("narrowest") << 1.5 << intMin << 'g' << -1 << QStringLiteral("1.5") + QString(4093, QLatin1Char(' '));
    QTest::newRow("most decimals") << 1.5 << 0 << 'f' << intMax << QStringLiteral("1.5") + zeros;
    QTest::newRow("a billion decimals") << 1.5 << 0 << 'f' << 999999999 << QStringLiteral("1.5") + zeros;
    // The bound applies to the decimals of the mantissa, and the exponent follows after them.
    QTest::newRow("most digits") << 1.5 << 0 << 'e' << intMax << QStringLiteral("1.5") + zeros + QStringLiteral("e+00");
    // A negative precision selects the default of six decimals, however far below zero it is.
    QTest::newRow("least precision") << 1.5 << 0 << 'f' << intMin << QStringLiteral("1.500000");
}

void TestUnit::hostileRenderArguments()
{
    QFETCH(double, value);
    QFETCH(int, fieldWidth);
    QFETCH(char, format);
    QFETCH(int, precision);
    QFETCH(QString, number);

    const Unit km = Converter().unit(Kilometer);
    // Both ways of rendering get the same arguments and must give the same number, so the bounds
    // have to hold in each of them.
    QCOMPARE(km.toString(value, fieldWidth, format, precision, QLatin1Char(' ')),
             number + QStringLiteral(" kilometers"));
    QCOMPARE(km.toSymbolString(value, fieldWidth, format, precision, QLatin1Char(' ')), number + QStringLiteral(" km"));
}

QTEST_GUILESS_MAIN(TestUnit)
#include "tst_unit.moc"
