// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// The records of dropped values are reused by the thread's next values: a
// reused record must carry nothing of its last value over, a record still
// shared must not be reused, and values must outlive the thread that made
// them and the thread-local state at exit.

#include <orvane/converter.h>
#include <orvane/value.h>

#include <QTest>
#include <QThread>

#include "exactcompare.h"

#include <memory>
#include <vector>

using namespace Orvane;

namespace
{

// Destroyed at exit, after the main thread's thread-local state.
Value valueDroppedAtExit;

// Enough dropped values that every record the thread keeps has had a unit.
void dropSomeValues()
{
    const Converter converter;
    for (int i = 0; i < 64; ++i)
        Value(i, converter.unit(Kilometer)).convertTo(converter.unit(Mile));
}

enum Construction { UnknownName, InvalidIdentifier, NullUnit, TypedName, Identifier };

Value made(Construction construction)
{
    switch (construction) {
    case UnknownName:
        return Value(3, QStringLiteral("zorkmid"));
    case InvalidIdentifier:
        return Value(3, InvalidUnit);
    case NullUnit:
        return Value(3, Unit());
    case TypedName:
        return Value(3, QStringLiteral("g"));
    case Identifier:
        return Value(3, Second);
    }
    return Value();
}

} // namespace

class TestValueRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reusedRecordStartsAfresh_data();
    void reusedRecordStartsAfresh();
    void sharedRecordIsKept();
    void valuesOutliveTheirThread();
    void valueLivesUntilExit();
};

void TestValueRecords::reusedRecordStartsAfresh_data()
{
    QTest::addColumn<int>("construction");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("unitId");

    QTest::newRow("unknown name") << int(UnknownName) << false << int(InvalidUnit);
    QTest::newRow("invalid identifier") << int(InvalidIdentifier) << false << int(InvalidUnit);
    QTest::newRow("null unit") << int(NullUnit) << false << int(InvalidUnit);
    QTest::newRow("typed name") << int(TypedName) << true << int(Gram);
    QTest::newRow("identifier") << int(Identifier) << true << int(Second);
}

void TestValueRecords::reusedRecordStartsAfresh()
{
    QFETCH(int, construction);
    QFETCH(bool, valid);
    QFETCH(int, unitId);

    dropSomeValues();
    for (int i = 0; i < 64; ++i) { // every kept record in turn
        const Value value = made(Construction(construction));
        QCOMPARE(value.isValid(), valid);
        QCOMPARE(value.unit().id(), UnitId(unitId));
        QCOMPARE_EXACT(value.number(), 3.0);
    }
}

void TestValueRecords::sharedRecordIsKept()
{
    Value copy;
    {
        const Value original(5, Kilometer);
        copy = original;
    }
    dropSomeValues();
    const Value other(7, Gram);
    QCOMPARE(copy.unit().id(), Kilometer);
    QCOMPARE_EXACT(copy.number(), 5.0);
    QCOMPARE_EXACT(copy.convertTo(Meter).number(), 5000.0);
    QCOMPARE(other.unit().id(), Gram);
}

void TestValueRecords::valuesOutliveTheirThread()
{
    std::vector<Value> values;
    std::unique_ptr<QThread> maker(QThread::create([&values] {
        dropSomeValues();
        for (int i = 0; i < 32; ++i)
            values.push_back(Value(i, Kilometer).convertTo(Meter));
    }));
    maker->start();
    QVERIFY(maker->wait(30000));
    maker.reset();

    // Dropped on a thread that made none of its own.
    std::unique_ptr<QThread> dropper(QThread::create([&values] {
        std::vector<Value> lastReferences;
        for (std::size_t i = 0; i < values.size(); i += 2) {
            lastReferences.push_back(values[i]);
            values[i] = Value();
        }
    }));
    dropper->start();
    QVERIFY(dropper->wait(30000));

    for (std::size_t i = 1; i < values.size(); i += 2) {
        QCOMPARE(values[i].unit().id(), Meter);
        QCOMPARE_EXACT(values[i].number(), 1000.0 * double(i));
    }
    values.clear();
    dropSomeValues();
}

void TestValueRecords::valueLivesUntilExit()
{
    dropSomeValues();
    valueDroppedAtExit = Value(2, Kilometer).convertTo(Meter);
    QCOMPARE_EXACT(valueDroppedAtExit.number(), 2000.0);
}

QTEST_GUILESS_MAIN(TestValueRecords)
#include "tst_valuerecords.moc"
