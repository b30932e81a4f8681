#include <orvane/converter.h>
#include <orvane/unit.h>
#include <orvane/unitcategory.h>

#include <QLocale>
#include <QTest>

#include <limits>

using namespace Orvane;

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
    QVERIFY(km == converter.unit(QStringLiteral("kilometers")));
    QVERIFY(!(km != converter.unit(QStringLiteral("kilometers"))));
    QVERIFY(km != converter.unit(Meter));
    QVERIFY(km != Unit());
    QVERIFY(Unit() != km);
    QVERIFY(Unit() == Unit());
    QCOMPARE(km.category(), converter.category(LengthCategory));
    QCOMPARE(km.categoryId(), LengthCategory);
}

void TestUnit::assignment()
{
    Unit km = Converter().unit(Kilometer);
    Unit &self = km;
    km = self;
    QCOMPARE(km.id(), Kilometer);

    Unit m = Converter().unit(Meter);
    Unit other = km;
    other = std::move(m); // exchanges the two records
    QCOMPARE(other.id(), Meter);
    QCOMPARE(m.id(), Kilometer);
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
    QTest::newRow("minus zero") << -0.0 << 0 << 'g' << 0 << QStringLiteral("0 kilometers");
    QTest::newRow("width ignored") << 1.0 << 8 << 'f' << 0 << QStringLiteral("1 kilometer");
    QTest::newRow("int max") << 2147483647.0 << 0 << 'g' << -1 << QStringLiteral("2147483647 kilometers");
    // Everything else takes the real message.
    QTest::newRow("one with a precision") << 1.0 << 0 << 'g' << 1 << QStringLiteral("1 kilometers");
    QTest::newRow("fixed decimals") << 5.0 << 0 << 'f' << 2 << QStringLiteral("5.00 kilometers");
    QTest::newRow("fraction") << 1.5 << 0 << 'g' << -1 << QStringLiteral("1.5 kilometers");
    QTest::newRow("fraction, precision 0") << 1.5 << 0 << 'g' << 0 << QStringLiteral("2 kilometers");
    QTest::newRow("beyond int") << 3e9 << 0 << 'g' << -1 << QStringLiteral("3e+09 kilometers");
    QTest::newRow("below int") << -3e9 << 0 << 'g' << -1 << QStringLiteral("-3e+09 kilometers");
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0 << 'g' << -1
                              << QStringLiteral("inf kilometers");
    QTest::newRow("padded") << 1.5 << 5 << 'g' << -1 << QStringLiteral("  1.5 kilometers");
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

QTEST_GUILESS_MAIN(TestUnit)
#include "tst_unit.moc"
