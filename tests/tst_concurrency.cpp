// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include "core/unit_p.h"
#include "core/unitcategory_p.h"
#include "currency/currencycategory.h"
#include "currency/ratecache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

using namespace Orvane;

// Stress for the ThreadSanitizer build: the registry's own records used from
// several threads at once, with a fixed amount of work so that the run ends by
// itself. In the plain build it still checks every result.

namespace
{

// Creates the directories above the path first, because the cache file goes into a data home that
// starts out empty. A short write counts as failure, like a failed open. The file closes when the
// function returns, so callers may read the path as soon as they have the result.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(content) == content.size();
}

QByteArray table(const char *usdRate, const char *jpyRate)
{
    return QByteArray("<?xml version='1.0'?><Cube><Cube time='2026-12-18'><Cube currency='USD' rate='") + usdRate
        + "'/><Cube currency='JPY' rate='" + jpyRate + "'/></Cube></Cube>";
}

// Starts every thread's work at the same moment, so that they overlap.
class StartingLine
{
public:
    // The count must equal the number of threads that call wait(). With fewer callers it stays
    // above zero and they spin without end.
    explicit StartingLine(int threads)
        : m_waiting(threads)
    {
    }
    void wait()
    {
        // Each arrival takes itself off the count, then spins; the last one brings it to zero and
        // so releases the others. The count is not set again, so an object serves for one start.
        --m_waiting;
        while (m_waiting.load() > 0)
            std::this_thread::yield();
    }

private:
    std::atomic<int> m_waiting;
};

// A conversion by name, and everything the caller sees of its result.
struct Sample {
    // The number and the two names are the input; the members from fromId on are the answers
    // expected of the workers.
    double number;
    QString from;
    QString to;
    UnitId fromId;
    QString words;
    QString symbol;
};

// Runs on the main thread before the workers start, so the expected texts are the library's own
// single-threaded answers. The workers must render with the same arguments, (0, 'f', 3) and (8,
// 'e', 2), or the strings would differ without any race.
Sample sample(double number, const QString &from, const QString &to)
{
    const Converter converter;
    const Value result = Value(number, from).convertTo(to);
    return {number, from, to, converter.unit(from).id(), result.toString(0, 'f', 3), result.toSymbolString(8, 'e', 2)};
}

// Handles copied on one thread and dropped on another.
struct Handles {
    std::vector<Unit> units;
    std::vector<UnitCategory> categories;
    std::vector<Converter> converters;
    std::vector<Value> values;
};

// Carries batches from producers to consumers. Each producer pushes its batches and then calls
// producerDone() once; each consumer pops until it gets false. The queue has no upper bound, so a
// producer waits only for the lock.
class HandoffQueue
{
public:
    void push(Handles &&handles)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(handles));
        // One new batch can serve only one consumer, so waking one is enough.
        m_ready.notify_one();
    }
    void producerDone()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        --m_producers;
        // Wakes all of them: after the last producer, every waiting consumer has to see the zero
        // and leave. Waking just one would leave the others asleep and the joins hanging.
        m_ready.notify_all();
    }
    // False once every producer is done and nothing is left.
    bool pop(Handles &handles)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The condition is tested under the lock before sleeping and after each wake-up, so
        // neither a notification sent earlier nor a spurious wake-up does harm.
        m_ready.wait(lock, [this] { return !m_queue.empty() || m_producers == 0; });
        // The queue decides, not the producer count: batches left over when the last producer
        // finishes are still handed out.
        if (m_queue.empty())
            return false;
        handles = std::move(m_queue.front());
        m_queue.pop_front();
        return true;
    }
    explicit HandoffQueue(int producers)
        : m_producers(producers)
    {
    }

private:
    // Guards both the queue and the producer count, which the waiting condition reads together.
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<Handles> m_queue;
    int m_producers;
};

// A relaxed load is enough, since the counts are read only before the threads start and after they
// are joined.
int referenceCount(const Unit &unit)
{
    return UnitPrivate::get(unit)->ref.loadRelaxed();
}

int referenceCount(const UnitCategory &category)
{
    return UnitCategoryPrivate::get(category)->ref.loadRelaxed();
}

} // namespace

class TestConcurrency : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void workWhileRatesChange();
    void handlesCrossThreads();

private:
    QTemporaryDir m_dataHome;
};

void TestConcurrency::initTestCase()
{
    QVERIFY(m_dataHome.isValid());
    // Set before the tests run, so that the cache file lies in the temporary directory and not in
    // the user's own data.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
}

// Conversions, lookups and renderings on several threads while another thread
// applies rate tables again and again. Every other category answers as it does
// on one thread; each currency result is that of the old or of the new table.
void TestConcurrency::workWhileRatesChange()
{
    const QString first = m_dataHome.filePath(QStringLiteral("first.xml"));
    const QString second = m_dataHome.filePath(QStringLiteral("second.xml"));
    QVERIFY(writeFile(first, table("1.25", "100")));
    QVERIFY(writeFile(second, table("2", "200")));
    // The cache holds the same rates as the first table, so whichever source a worker meets, a
    // euro is worth 1.25 or 2 dollars.
    QVERIFY(writeFile(cacheFilePath(), table("1.25", "100")));

    const Converter converter;
    const UnitCategory currency = converter.category(CurrencyCategory);
    auto *record = static_cast<CurrencyCategoryPrivate *>(UnitCategoryPrivate::get(currency));

    // None of these depends on a rate in the tables: the mark converts to the euro by a fixed
    // factor. Their results must therefore stay the same while the tables change.
    const std::vector<Sample> samples = {
        sample(5, QStringLiteral("km"), QStringLiteral("mi")),
        sample(-40, QStringLiteral("°C"), QStringLiteral("°F")),
        sample(12, QStringLiteral("Beaufort"), QStringLiteral("m/s")),
        sample(1, QStringLiteral("KiB"), QStringLiteral("kB")),
        sample(3, QStringLiteral("DEM"), QStringLiteral("€")),
        sample(2.5, QStringLiteral("hp"), QStringLiteral("dBW")),
    };
    // An empty expected text would match an equally empty result in the workers and hide a failed
    // conversion.
    for (const Sample &s : samples)
        QVERIFY2(!s.words.isEmpty(), qPrintable(s.from));
    // Ten euros at 1.25 and at 2 dollars. Any other number would come from a rate in neither
    // table.
    const QStringList dollars = {QStringLiteral("12.500 United States dollars"),
                                 QStringLiteral("20.000 United States dollars")};
    const QStringList yen = {QStringLiteral("1.00e+03 JPY"), QStringLiteral("2.00e+03 JPY")};
    // The workers' first currency conversions race to read the cache file, too.
    record->tableLoaded = false;

    constexpr int workers = 4;
    constexpr int rounds = 500;
    // One more than the workers, for the thread that applies the tables.
    StartingLine start(workers + 1);
    // The threads only count what differs; the main thread compares the total with zero after the
    // joins.
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < workers; ++i) {
        threads.emplace_back([&] {
            start.wait();
            for (int round = 0; round < rounds; ++round) {
                // A new Converter in each round, so that creating and dropping one overlaps with
                // the other threads too.
                const Converter local;
                for (const Sample &s : samples) {
                    const Value result = Value(s.number, s.from).convertTo(s.to);
                    mismatches += result.toString(0, 'f', 3) != s.words;
                    mismatches += result.toSymbolString(8, 'e', 2) != s.symbol;
                    mismatches += local.unit(s.from).id() != s.fromId;
                    mismatches += local.categoryForUnit(s.to) != result.unit().category();
                }
                const Value euros(QVariant(QStringLiteral("10")), QStringLiteral("EUR"));
                // The target is given by sign, by identifier and as a unit passed to the category
                // itself. Each result is checked alone, because the table may change between two
                // conversions of one round.
                mismatches += !dollars.contains(euros.convertTo(QStringLiteral("$")).toString(0, 'f', 3));
                mismatches += !yen.contains(euros.convertTo(Jpy).toSymbolString(0, 'e', 2));
                mismatches += !dollars.contains(
                    currency.convert(euros, currency.unit(QStringLiteral("USD"))).toString(0, 'f', 3));
                mismatches += local.category(QStringLiteral("Currency")) != currency;
            }
        });
    }
    threads.emplace_back([&] {
        start.wait();
        // Even turns read the second table and odd ones the first, so each reading after the first
        // changes the rates.
        for (int i = 0; i < 2 * rounds; ++i)
            record->tableLoaded.store(record->readConversionTable(i % 2 ? first : second));
    });
    // The threads use this function's locals by reference, so they must end before it returns.
    for (std::thread &thread : threads)
        thread.join();

    QCOMPARE(mismatches.load(), 0);
    QVERIFY(record->tableLoaded);
}

// Unit, UnitCategory, Converter and Value handles copied on some threads and
// dropped on others; values rounded while their originals are shared. Every
// reference taken is given back, and no shared value changes.
void TestConcurrency::handlesCrossThreads()
{
    const Converter converter;
    const QList<UnitCategory> categories = converter.categories();
    std::vector<Unit> units;
    std::vector<Value> values;
    for (const UnitCategory &category : categories) {
        for (const Unit &unit : category.units()) {
            units.push_back(unit);
            values.emplace_back(1.23456, unit);
        }
    }
    // Counted once both vectors are complete. They live until the final check, so what they hold
    // is part of both counts.
    std::vector<int> unitReferences;
    for (const Unit &unit : units)
        unitReferences.push_back(referenceCount(unit));
    std::vector<int> categoryReferences;
    for (const UnitCategory &category : categories)
        categoryReferences.push_back(referenceCount(category));

    constexpr int producers = 3;
    constexpr int consumers = 3;
    constexpr int batches = 40;
    HandoffQueue queue(producers);
    StartingLine start(producers + consumers);
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p) {
        // The producer's number is copied, as the loop variable changes while the thread runs.
        threads.emplace_back([&, p] {
            start.wait();
            for (int batch = 0; batch < batches; ++batch) {
                Handles handles;
                // Every seventh unit, starting one further in each batch: producer 0 takes 0, 7,
                // 14 and then 1, 8, 15. Seven batches cover all units, and different producers
                // copy the same ones.
                for (std::size_t i = (p + batch) % 7; i < units.size(); i += 7) {
                    handles.units.push_back(units[i]);
                    Value copy = values[i];
                    copy.round(2); // detaches from the value the other threads share
                    mismatches += copy.number() != 1.23;
                    handles.values.push_back(copy);
                    handles.values.push_back(values[i]);
                    handles.values.emplace_back(2.0, units[i]); // a record of its own, freed elsewhere
                }
                for (const UnitCategory &category : categories)
                    handles.categories.push_back(category);
                Converter moved;
                // Copies the shared converter, then moves it over a default one, so both kinds of
                // assignment and the record given up are part of the count.
                moved = Converter(converter);
                handles.converters.push_back(std::move(moved));
                queue.push(std::move(handles));
            }
            queue.producerDone();
        });
    }
    for (int c = 0; c < consumers; ++c) {
        threads.emplace_back([&] {
            start.wait();
            Handles handles;
            while (queue.pop(handles)) {
                // Converting a valid value to its own unit must keep that unit; invalid results
                // are not counted.
                for (const Value &value : handles.values)
                    mismatches += value.convertTo(value.unit()).unit() != value.unit() && value.isValid();
                for (const UnitCategory &category : handles.categories)
                    mismatches += handles.converters.front().category(category.id()) != category;
                // Drops the batch here, on the consumer's thread. Otherwise the next pop() would
                // replace it while holding the queue's lock.
                handles = Handles();
            }
        });
    }
    // Consumers leave only when the queue is empty and the producers are done, so after the joins
    // no batch holds a reference any more.
    for (std::thread &thread : threads)
        thread.join();

    QCOMPARE(mismatches.load(), 0);
    for (std::size_t i = 0; i < units.size(); ++i)
        QVERIFY2(referenceCount(units[i]) == unitReferences[i], qPrintable(units[i].symbol()));
    for (qsizetype i = 0; i < categories.size(); ++i)
        QCOMPARE(referenceCount(categories[i]), categoryReferences[i]);
    // The producers rounded copies to 1.23; the originals those copies shared must still have all
    // their digits.
    for (const Value &value : values)
        QCOMPARE(value.number(), 1.23456);
}

QTEST_GUILESS_MAIN(TestConcurrency)
#include "tst_concurrency.moc"
