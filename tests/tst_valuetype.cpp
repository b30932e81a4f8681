// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// The handle types behave as Qt's own value types: they move and swap without
// touching their records, travel in QVariants and queued signals, print
// themselves to qDebug(), serve as hash keys, show read-only properties as
// gadgets, go through QDataStream (and QSettings) by identifier and number,
// reading hostile streams safely, and their identifiers are stored by name.
// (Query's moves and qDebug() form are in tst_query, whose allocations are
// not counted.)

#include <orvane/converter.h>
#include <orvane/query.h> // for its traits
#include <orvane/unit.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QMetaProperty>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <cstdlib>
#include <type_traits>

using namespace Orvane;

// Every allocation of the process, the library's included, counts here.
static std::atomic<long> allocations{0};

// Replaces the global operator, which plain new[] also ends up in by default. It must not return
// null, so a size of 0 asks for one byte and a failed malloc() ends the process instead of
// throwing.
void *operator new(std::size_t size)
{
    // Relaxed order is enough: only the count matters, and no other data is published through it.
    allocations.fetch_add(1, std::memory_order_relaxed);
    void *p = std::malloc(size ? size : 1);
    if (!p)
        std::abort();
    return p;
}

// Has to be replaced together with operator new, as memory from malloc() must go back through
// free().
void operator delete(void *p) noexcept
{
    std::free(p);
}

// The sized form, which compilers may call instead of the one above. Both have to match the
// malloc(), and the size is not needed.
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

// Relocatable means that Qt's containers may move objects with memcpy() when they grow, and the
// noexcept moves and swap let containers move rather than copy. Losing any of these is a matter of
// speed and not of results, so no ordinary test would notice.
template<typename T>
constexpr bool isQtValueType = std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>
    && std::is_nothrow_swappable_v<T> && QTypeInfo<T>::isRelocatable;
// Checked at compile time: a member or a user-written destructor that takes these traits away
// stops the build here.
static_assert(isQtValueType<Unit>);
static_assert(isQtValueType<UnitCategory>);
static_assert(isQtValueType<Value>);
static_assert(isQtValueType<Converter>);
static_assert(isQtValueType<Query>);
// Declared metatypes let the types be used in QVariant and queued connections without
// qRegisterMetaType() calls by the program.
static_assert(QMetaTypeId2<Unit>::Defined && QMetaTypeId2<UnitCategory>::Defined && QMetaTypeId2<Value>::Defined
              && QMetaTypeId2<Query>::Defined);

namespace
{

// "name=value" for each property of the gadget, in declaration order, with
// "!" after the name of one that is writable.
template<typename Gadget>
QStringList gadgetProperties(const Gadget &gadget)
{
    QStringList properties;
    const QMetaObject &meta = Gadget::staticMetaObject;
    // Starting at propertyOffset() leaves out properties inherited from a base gadget.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        QVariant value = property.readOnGadget(&gadget);
        // A Unit has no conversion to text inside a QVariant, so its symbol stands in; an enum is
        // written by its key instead of its number.
        if (value.metaType() == QMetaType::fromType<Unit>())
            value = value.value<Unit>().symbol();
        else if (property.isEnumType())
            value = QString::fromLatin1(property.enumerator().valueToKey(value.toInt()));
        // The mark makes a property that becomes writable by accident change the expected text and
        // fail the test.
        properties.append(QString::fromLatin1(property.name())
                          + (property.isWritable() ? QStringLiteral("!") : QString()) + QLatin1Char('=')
                          + value.toString());
    }
    return properties;
}

// What operator>>() reads of bytes as T, and the stream's status after it.
template<typename T>
std::pair<T, QDataStream::Status> readStream(const QByteArray &bytes)
{
    // Read into a default-made handle, which is null. That a read also clears a handle that held
    // something is checked in streamRoundTrip().
    QDataStream stream(bytes);
    T read;
    stream >> read;
    return {read, stream.status()};
}

// Also takes a plain qint32, which is how the tests make the bytes of identifiers that no handle
// could have.
template<typename T>
QByteArray written(const T &handle)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << handle;
    return bytes;
}

// The layout of a streamed Value of a built-in unit: four bytes of identifier and eight of number.
// Both parameters have fixed types because QDataStream writes by type, and an int given for the
// number is converted first.
QByteArray identifierAndNumber(qint32 identifier, double number)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << identifier << number;
    return bytes;
}

} // namespace

// Converts on its thread and sends the result.
class Emitter : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    // Has to be started through a queued call, so that it runs on the thread the object was moved
    // to and not on the caller's.
    void convert()
    {
        const Value miles = Value(5, Kilometer).convertTo(Mile);
        Q_EMIT converted(miles, miles.unit(), miles.unit().category());
    }
Q_SIGNALS:
    // The types are spelled with their namespace, matching the names under which the metatypes are
    // known.
    void converted(const Orvane::Value &, const Orvane::Unit &, const Orvane::UnitCategory &);
};

// Keeps what reached it, and on which thread.
class Receiver : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void take(const Orvane::Value &value, const Orvane::Unit &unit, const Orvane::UnitCategory &category)
    {
        // Records the thread that delivered the call, so the test can tell a queued delivery from
        // a direct one on the worker.
        thread = QThread::currentThread();
        this->value = value;
        this->unit = unit;
        this->category = category;
    }

public:
    // Null until take() has run, which is what the test waits for. It is written and read on the
    // receiver's thread, so it needs no lock.
    QThread *thread = nullptr;
    Value value;
    Unit unit;
    UnitCategory category;
};

// The handles share their records, and the tests look at that sharing from several sides: what a
// move leaves behind, what a copy costs, and whether a handle comes back equal after a trip
// through a variant, a thread, a stream or a settings file.
class TestValueType : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void handleTrafficAllocatesNothing();
    void movesTakeTheRecord();
    void movedFromConverterStaysUsable();
    void variantRoundTrip();
    void queuedSignalAcrossThreads();
    void debugStream_data();
    void debugStream();
    void hashKeysFollowEquality();
    void identifiersStoredByName_data();
    void identifiersStoredByName();
    void gadgetProperties();
    void streamRoundTrip();
    void hostileStreams_data();
    void hostileStreams();
    void valueInSettings();
};

void TestValueType::initTestCase()
{
    Converter(); // the registry is built outside the counted sections
}

void TestValueType::handleTrafficAllocatesNothing()
{
    // Every handle used below is made before the count is taken, as making one may allocate.
    const Converter converter;
    Value shared(5, Kilometer);
    Unit unit = converter.unit(Mile);
    UnitCategory category = converter.category(LengthCategory);
    const Value other(3, Mile);

    const long before = allocations.load();
    {
        const Value copy(shared); // dropping a copy of a shared record must not copy it first
    }
    {
        // Each handle is moved out and back, so the same objects can be checked for their old
        // contents after the count.
        Value moved(std::move(shared));
        shared = std::move(moved);
        Value swapped(other);
        // Swapped twice, which leaves shared with its first value again.
        swap(shared, swapped);
        swap(shared, swapped);
        Unit movedUnit(std::move(unit));
        unit = std::move(movedUnit);
        UnitCategory movedCategory(std::move(category));
        category = std::move(movedCategory);
        Converter movedConverter(converter);
        Converter another(std::move(movedConverter));
        // One side has been moved from, and swapping it must still work without building anything.
        swap(movedConverter, another);
    }
    // The difference is taken before QCOMPARE does any work of its own, so what the macro
    // allocates is not counted.
    QCOMPARE(allocations.load() - before, 0L);
    QCOMPARE(shared, Value(5, Kilometer));
    QCOMPARE(unit.id(), Mile);
    QCOMPARE(category.id(), LengthCategory);
}

void TestValueType::movesTakeTheRecord()
{
    Value value(5, Kilometer);
    const Value moved(std::move(value));
    QVERIFY(value.isNull()); // NOLINT(bugprone-use-after-move): a moved-from handle is null
    QCOMPARE(moved.number(), 5.0);

    Value target(1, Meter);
    // Assigns a temporary over a value that already has a record, so the old one has to be given
    // up and the new one taken over.
    target = Value(2, Inch);
    QCOMPARE(target, Value(2, Inch));

    Unit unit = Converter().unit(Kilometer);
    const Unit movedUnit(std::move(unit));
    // The same rule for Unit and, below, for UnitCategory: the source of a move is left null.
    QVERIFY(unit.isNull()); // NOLINT(bugprone-use-after-move)
    QCOMPARE(movedUnit.symbol(), QStringLiteral("km"));

    UnitCategory category = Converter().category(MassCategory);
    const UnitCategory movedCategory(std::move(category));
    QVERIFY(category.isNull()); // NOLINT(bugprone-use-after-move)
    QCOMPARE(movedCategory.id(), MassCategory);

    Value a(1, Meter);
    Value b;
    // Swapping with a null value passes the record over and leaves the other side null.
    a.swap(b);
    QVERIFY(a.isNull());
    QCOMPARE(b, Value(1, Meter));
}

void TestValueType::movedFromConverterStaysUsable()
{
    Converter converter;
    const Converter moved(std::move(converter));
    // A Converter has no null state to leave behind.
    QCOMPARE(converter.categories().size(), moved.categories().size()); // NOLINT(bugprone-use-after-move)
    // Looks a name up as well, since a moved-from Converter has to answer and not merely be safe
    // to destroy.
    QCOMPARE(converter.unit(QStringLiteral("km")).id(), Kilometer);
}

void TestValueType::variantRoundTrip()
{
    const Value value(5, Kilometer);
    const QVariant variant = QVariant::fromValue(value);
    QCOMPARE(variant.metaType(), QMetaType::fromType<Value>());
    // The qualified name is part of the stored form, because QVariant streams a custom type by its
    // name. Renaming the type would make saved variants unreadable.
    QCOMPARE(variant.metaType().name(), "Orvane::Value");
    QCOMPARE(variant.value<Value>(), value);
    QCOMPARE(QVariant::fromValue(value.unit()).value<Unit>().id(), Kilometer);
    QCOMPARE(QVariant::fromValue(value.unit().category()).value<UnitCategory>().id(), LengthCategory);
    // Finding the type by its name is what reading a streamed variant depends on.
    QCOMPARE(QMetaType::fromName("Orvane::Unit"), QMetaType::fromType<Unit>());
}

void TestValueType::queuedSignalAcrossThreads()
{
    Emitter emitter;
    QThread worker;
    // Moved before the thread starts, so from then on its queued slots run on the worker.
    emitter.moveToThread(&worker);
    Receiver receiver;
    // Queued: the arguments are copied into the event, which needs their metatypes.
    QVERIFY(connect(&emitter, &Emitter::converted, &receiver, &Receiver::take, Qt::QueuedConnection));
    worker.start();
    // A direct call would convert on this thread, and the test would not cross threads at all.
    QVERIFY(QMetaObject::invokeMethod(&emitter, "convert", Qt::QueuedConnection));
    // Keeps running this thread's event loop while it waits; without that the queued signal would
    // not be delivered.
    QTRY_VERIFY(receiver.thread);
    worker.quit();
    // The thread has to end before its QThread is destroyed, which Qt treats as a fatal error
    // while it still runs.
    worker.wait();
    // The slot ran on the receiver's thread although the signal was sent from the worker.
    QCOMPARE(receiver.thread, QThread::currentThread());
    QCOMPARE(receiver.value, Value(5, Kilometer).convertTo(Mile));
    QCOMPARE(receiver.unit.id(), Mile);
    QCOMPARE(receiver.category.id(), LengthCategory);
}

// The expected text is the item alone; the separator and what follows are added in debugStream().
void TestValueType::debugStream_data()
{
    QTest::addColumn<QVariant>("handle");
    QTest::addColumn<QString>("expected");

    const Converter converter;
    QTest::newRow("value") << QVariant::fromValue(Value(5, Kilometer)) << QStringLiteral("Orvane::Value(5 km)");
    QTest::newRow("fraction") << QVariant::fromValue(Value(2.5, DegreeCelsius))
                              << QStringLiteral("Orvane::Value(2.5 °C)");
    // An invalid value still prints its number, with no symbol after it, while a null one prints
    // nothing between the brackets.
    QTest::newRow("unknown unit") << QVariant::fromValue(Value(3, QStringLiteral("zorkmid")))
                                  << QStringLiteral("Orvane::Value(3)");
    QTest::newRow("null value") << QVariant::fromValue(Value()) << QStringLiteral("Orvane::Value()");
    QTest::newRow("unit") << QVariant::fromValue(converter.unit(Kilometer))
                          << QStringLiteral("Orvane::Unit(Kilometer, \"km\")");
    QTest::newRow("null unit") << QVariant::fromValue(Unit()) << QStringLiteral("Orvane::Unit()");
    QTest::newRow("category") << QVariant::fromValue(converter.category(LengthCategory))
                              << QStringLiteral("Orvane::UnitCategory(Length)");
    QTest::newRow("two-word category") << QVariant::fromValue(converter.category(FuelEfficiencyCategory))
                                       << QStringLiteral("Orvane::UnitCategory(FuelEfficiency)");
    QTest::newRow("null category") << QVariant::fromValue(UnitCategory()) << QStringLiteral("Orvane::UnitCategory()");
}

void TestValueType::debugStream()
{
    QFETCH(QVariant, handle);
    QFETCH(QString, expected);

    QString written;
    QDebug debug(&written);
    if (handle.metaType() == QMetaType::fromType<Value>())
        debug << handle.value<Value>();
    else if (handle.metaType() == QMetaType::fromType<Unit>())
        debug << handle.value<Unit>();
    else
        debug << handle.value<UnitCategory>();
    // QDebug's own separator follows every item; the item's state is restored.
    debug << QStringLiteral("next");
    // The item turns spacing and quoting off for its own text. If it did not restore them, next
    // would come out without its quotes or its trailing space.
    QCOMPARE(written, expected + QStringLiteral(" \"next\" "));
}

void TestValueType::hashKeysFollowEquality()
{
    const Converter converter;
    // Handles found by typed name, by identifier and through a value are equal
    // and must meet in one bucket.
    const QSet<Unit> units{converter.unit(QStringLiteral("km")), converter.unit(Kilometer),
                           Value(1, QStringLiteral("kilometers")).unit(), converter.unit(Mile), Unit(), Unit()};
    // Six handles go in and three remain: the three of the kilometre count once, the mile once,
    // and the two null units are equal to each other.
    QCOMPARE(units.size(), 3);
    QVERIFY(units.contains(converter.category(LengthCategory).unit(QStringLiteral("mi"))));
    QVERIFY(!units.contains(converter.unit(Meter)));

    QHash<UnitCategory, int> categories;
    for (const UnitCategory &category : converter.categories())
        categories.insert(category, int(category.id()));
    // An equal key replaces the entry instead of adding one, so the number of entries stays and
    // the mass category now holds -1.
    categories.insert(converter.unit(Gram).category(), -1);
    QCOMPARE(categories.size(), converter.categories().size());
    QCOMPARE(categories.value(converter.category(MassCategory)), -1);
    // Equal handles must hash alike under any seed, since QHash picks its own; 7 is only an
    // example.
    QCOMPARE(qHash(converter.unit(Kilometer), 7), qHash(Value(1, QStringLiteral("km")).unit(), 7));
}

void TestValueType::identifiersStoredByName_data()
{
    QTest::addColumn<QVariant>("identifier");
    QTest::addColumn<QString>("name");

    QTest::newRow("unit") << QVariant::fromValue(Kilometer) << QStringLiteral("Kilometer");
    QTest::newRow("currency") << QVariant::fromValue(Usd) << QStringLiteral("Usd");
    QTest::newRow("category") << QVariant::fromValue(BinaryDataCategory) << QStringLiteral("BinaryDataCategory");
}

void TestValueType::identifiersStoredByName()
{
    QFETCH(QVariant, identifier);
    QFETCH(QString, name);

    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        // The inner scope matters: QSettings writes its file at the latest when destroyed, and the
        // file is read right after.
        QSettings settings(path, QSettings::IniFormat);
        // toString() turns an enum known to the meta-object system into its key, so a stored
        // identifier does not depend on its number.
        settings.setValue(QStringLiteral("id"), identifier.toString());
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll().contains("id=" + name.toLatin1()), "stored by its name, not its number");

    QVariant read = QSettings(path, QSettings::IniFormat).value(QStringLiteral("id"));
    // The way back, from the key to the enum value. It fails for a key the enum does not have.
    QVERIFY(read.convert(identifier.metaType()));
    QCOMPARE(read, identifier);
}

void TestValueType::gadgetProperties()
{
    const Converter converter;
    // The :: reaches the helper above, which the test method of the same name would hide.
    QCOMPARE(::gadgetProperties(Value(5, Kilometer)),
             (QStringList{QStringLiteral("number=5"), QStringLiteral("unit=km"), QStringLiteral("valid=true")}));
    // A null handle answers through its properties too, with neutral values instead of a failure.
    QCOMPARE(::gadgetProperties(Value()),
             (QStringList{QStringLiteral("number=0"), QStringLiteral("unit="), QStringLiteral("valid=false")}));
    QCOMPARE(::gadgetProperties(converter.unit(Kilometer)),
             (QStringList{QStringLiteral("id=Kilometer"), QStringLiteral("symbol=km"),
                          QStringLiteral("description=kilometers"), QStringLiteral("categoryId=LengthCategory")}));
    QCOMPARE(::gadgetProperties(converter.category(CurrencyCategory)),
             (QStringList{QStringLiteral("id=CurrencyCategory"), QStringLiteral("name=Currency"),
                          QStringLiteral("description=From ECB"), QStringLiteral("defaultUnit=EUR")}));
}

void TestValueType::streamRoundTrip()
{
    const Converter converter;
    const Value value(2.5, Mile);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Null handles are written among the others, so they need a form of their own that takes
        // up a known number of bytes.
        out << value << Value() << converter.unit(Usd) << Unit() << converter.category(MassCategory) << UnitCategory();
    }
    // By identifier and number only.
    QCOMPARE(bytes.left(12), identifierAndNumber(qint32(Mile), 2.5));
    QDataStream in(bytes);
    // The null ones are read over handles that are not null.
    Value readValue;
    Value readNull(1, Meter);
    Unit readUnit;
    Unit readNullUnit = converter.unit(Meter);
    UnitCategory readCategory;
    UnitCategory readNullCategory = converter.category(LengthCategory);
    in >> readValue >> readNull >> readUnit >> readNullUnit >> readCategory >> readNullCategory;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Nothing is left over, so the readers together took exactly what the writers wrote, null
    // handles included.
    QVERIFY(in.atEnd());
    QCOMPARE(readValue, value);
    QVERIFY(readNull.isNull());
    QCOMPARE(readUnit, converter.unit(Usd));
    QVERIFY(readNullUnit.isNull());
    QCOMPARE(readCategory.id(), MassCategory);
    QVERIFY(readNullCategory.isNull());
}

// Streams come from other processes and files: nothing they hold is trusted.
void TestValueType::hostileStreams_data()
{
    // Every row has to end with a null handle. The status tells why: ReadPastEnd when the bytes
    // run out, ReadCorruptData when they are all there but stand for nothing usable.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    const QByteArray unknown = written(qint32(999999));
    QTest::newRow("unit unknown") << "unit" << unknown << int(QDataStream::ReadCorruptData);
    // A number no unit has, though it is far smaller than the one in the row above.
    QTest::newRow("unit of a free number") << "unit" << written(qint32(2999)) << int(QDataStream::ReadCorruptData);
    // The lowest 32-bit number, written as a difference because 2147483648 does not fit an int. It
    // would go wrong if used as an index or negated.
    QTest::newRow("unit negative") << "unit" << written(qint32(-2147483647 - 1)) << int(QDataStream::ReadCorruptData);
    // Two of the four bytes. The length is given because the text would otherwise end at its first
    // zero byte.
    QTest::newRow("unit cut short") << "unit" << QByteArray("\0\0", 2) << int(QDataStream::ReadPastEnd);
    QTest::newRow("category unknown") << "category" << unknown << int(QDataStream::ReadCorruptData);
    QTest::newRow("category negative") << "category" << written(qint32(-2)) << int(QDataStream::ReadCorruptData);
    QTest::newRow("category empty") << "category" << QByteArray() << int(QDataStream::ReadPastEnd);
    QTest::newRow("value of an unknown unit")
        << "value" << identifierAndNumber(999999, 5) << int(QDataStream::ReadCorruptData);
    // The identifier is good, but the stream ends before the eight bytes of the number, so no
    // half-read value may come out.
    QTest::newRow("value without its number") << "value" << written(qint32(Kilometer)) << int(QDataStream::ReadPastEnd);
    // All 12 bytes are there and the unit is known, yet NaN is refused, so a value read from a
    // stream is not an invalid one for that reason.
    QTest::newRow("value not a number") << "value" << identifierAndNumber(Kilometer, qQNaN())
                                        << int(QDataStream::ReadCorruptData);
}

void TestValueType::hostileStreams()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);

    bool isNull = false;
    QDataStream::Status read = QDataStream::Ok;
    // Each branch reads another type, and the results are brought down to two plain variables so
    // that the checks below serve all three.
    if (type == QLatin1String("unit")) {
        const auto [unit, streamStatus] = readStream<Unit>(bytes);
        isNull = unit.isNull();
        read = streamStatus;
    } else if (type == QLatin1String("category")) {
        const auto [category, streamStatus] = readStream<UnitCategory>(bytes);
        isNull = category.isNull();
        read = streamStatus;
    } else {
        const auto [value, streamStatus] = readStream<Value>(bytes);
        isNull = value.isNull();
        read = streamStatus;
    }
    QVERIFY(isNull);
    // Compared as int, the type in which the rows store the status.
    QCOMPARE(int(read), status);
}

void TestValueType::valueInSettings()
{
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    // A temporary, destroyed at the end of the statement, which writes the file before the next
    // QSettings reads it.
    QSettings(path, QSettings::IniFormat)
        .setValue(QStringLiteral("distance"), QVariant::fromValue(Value(42.195, Kilometer)));
    const QVariant read = QSettings(path, QSettings::IniFormat).value(QStringLiteral("distance"));
    // The variant comes back as a Value and not as text, because QSettings stores a custom type
    // through its stream operators along with the type's name.
    QCOMPARE(read.metaType(), QMetaType::fromType<Value>());
    QCOMPARE(read.value<Value>(), Value(42.195, Kilometer));
}

// Includes its moc output below, for the three Q_OBJECT classes defined in this source file.
QTEST_GUILESS_MAIN(TestValueType)

#include "tst_valuetype.moc"
