// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QFile>
#include <QMetaEnum>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace Orvane;

// Every unit with a fixed value holds its definition, as data/unit-definitions.tsv
// gives it, to 1e-12 relative: one unit in the category's default unit and
// back, and for a unit that converts by formula 0 and 100 of it as well.
class TestDefinitions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void definitions_data();
    void definitions();

private:
    QTemporaryDir m_dataHome;
};

namespace
{

constexpr double tolerance = 1e-12;

bool close(double actual, double expected)
{
    if (std::isinf(expected) || expected == 0)
        return actual == expected;
    return std::fabs(actual - expected) <= tolerance * std::fabs(expected);
}

QByteArray mismatch(const char *what, double actual, double expected)
{
    return QByteArray(what) + ": " + QByteArray::number(actual, 'g', 17) + ", defined "
        + QByteArray::number(expected, 'g', 17);
}

// Weight per Area has no default unit; its values are in its factor-1 unit.
double inDefault(double number, const Unit &unit)
{
    const Unit target = unit.category().defaultUnit();
    return target.isValid() ? Value(number, unit).convertTo(target).number() : unit.toDefault(number);
}

double fromDefault(double number, const Unit &unit)
{
    const Unit source = unit.category().defaultUnit();
    return source.isValid() ? Value(number, source).convertTo(unit).number() : unit.fromDefault(number);
}

} // namespace

void TestDefinitions::initTestCase()
{
    // No cached rate table: the former euro currencies convert by their fixed rates alone.
    QVERIFY(m_dataHome.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
}

void TestDefinitions::definitions_data()
{
    QTest::addColumn<int>("unitId");
    QTest::addColumn<bool>("formula");
    QTest::addColumn<double>("one"); // of 1 unit, in the default unit
    QTest::addColumn<double>("zero"); // of 0 and 100, for a formula
    QTest::addColumn<double>("hundred");

    QFile table(QStringLiteral(TEST_DATA_DIR "/unit-definitions.tsv"));
    QVERIFY(table.open(QIODevice::ReadOnly));
    const QMetaEnum ids = QMetaEnum::fromType<UnitId>();
    const auto number = [](const QByteArray &text) {
        return text == "inf" ? qInf() : text.toDouble();
    };
    while (!table.atEnd()) {
        QByteArray line = table.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        QCOMPARE(fields.size(), 6);
        bool known = false;
        const int id = ids.keyToValue(fields.at(0).constData(), &known);
        QVERIFY2(known, fields.at(0).constData());
        const bool formula = fields.at(1).startsWith("FORMULA");
        QTest::newRow(fields.at(0).constData())
            << id << formula << number(fields.at(2)) << (formula ? number(fields.at(3)) : 0.0)
            << (formula ? number(fields.at(4)) : 0.0);
    }
}

void TestDefinitions::definitions()
{
    QFETCH(int, unitId);
    QFETCH(bool, formula);
    QFETCH(double, one);
    QFETCH(double, zero);
    QFETCH(double, hundred);

    const Unit unit = Converter().unit(UnitId(unitId));
    QVERIFY(unit.isValid());
    QVERIFY2(close(inDefault(1, unit), one), mismatch("1", inDefault(1, unit), one).constData());
    if (formula) {
        QVERIFY2(close(inDefault(0, unit), zero), mismatch("0", inDefault(0, unit), zero).constData());
        QVERIFY2(close(inDefault(100, unit), hundred), mismatch("100", inDefault(100, unit), hundred).constData());
    } else {
        QVERIFY2(close(fromDefault(one, unit), 1), mismatch("back", fromDefault(one, unit), 1).constData());
    }
}

QTEST_GUILESS_MAIN(TestDefinitions)

#include "tst_definitions.moc"
