// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>

#include "core/unit_p.h"

#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace Orvane;

// Runs in a process of its own, so that the threads race to build the registry.
class TestRegistryThreads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void concurrentConvertersBuildOneRegistry();
};

void TestRegistryThreads::concurrentConvertersBuildOneRegistry()
{
    constexpr int threadCount = 8;
    std::atomic<int> ready{0};
    std::vector<const UnitPrivate *> seen(threadCount, nullptr);
    std::vector<qsizetype> categoryCounts(threadCount, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            // The busy wait holds each thread until all eight are running, so that none finishes
            // its first Converter before the others start.
            ++ready;
            while (ready.load() < threadCount) {
            }
            const Converter converter;
            // Each thread writes only its own element, and the vectors are read after the joins,
            // so no lock is needed.
            categoryCounts[i] = converter.categories().size();
            seen[i] = UnitPrivate::get(converter.unit(Kilometer));
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    QVERIFY(seen.front() != nullptr);
    for (int i = 0; i < threadCount; ++i) {
        QCOMPARE(seen[i], seen.front()); // one record: the registry was built once
        QCOMPARE(categoryCounts[i], Converter().categories().size());
    }
}

QTEST_GUILESS_MAIN(TestRegistryThreads)
#include "tst_registrythreads.moc"
