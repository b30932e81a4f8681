// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <malloc.h>

using namespace Orvane;

namespace
{

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool sanitizedHeap = true;
#else
constexpr bool sanitizedHeap = false;
#endif

// Bytes the process holds from malloc, in all arenas and in mapped blocks.
size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Converts, looks up and renders every unit of every category once: several
// thousand operations, the currencies included, whose cache file is missing
// and so is tried again at each conversion.
void everyUnitOnce(const Converter &converter)
{
    for (const UnitCategory &category : converter.categories()) {
        const Unit defaultUnit = category.defaultUnit();
        for (const Unit &unit : category.units()) {
            const QString symbol = unit.symbol();
            Value value(1.5, unit);
            value.convertTo(defaultUnit).toString();
            value.convertTo(symbol).toSymbolString(6, 'f', 2);
            value.convertTo(unit.id()).toString(0, 'e', 3);
            Value(QVariant(QStringLiteral("2")), symbol).toString();
            value.round(1).toSymbolString();
            converter.unit(symbol);
            converter.unit(unit.id());
            converter.categoryForUnit(symbol);
            converter.category(category.name());
            category.allUnits();
        }
    }
}

} // namespace

class TestHeapGrowth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void repeatedWorkLeavesHeapAsItWas();
};

// A leak or a cache that grows with use shows as heap growth between two
// measurements taken after the same work; a single allocation kept per unit
// and round would add hundreds of kilobytes.
void TestHeapGrowth::repeatedWorkLeavesHeapAsItWas()
{
    if (sanitizedHeap)
        QSKIP("the sanitizer's allocator bypasses malloc's statistics; LeakSanitizer checks this build");

    QTemporaryDir dataHome;
    QVERIFY(dataHome.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));

    const Converter converter;
    // The first rounds fill what is built once: the registry is there, but
    // the locale, gettext and Qt's own caches fill on first use.
    for (int round = 0; round < 3; ++round)
        everyUnitOnce(converter);
    const size_t before = heapInUse();
    constexpr int rounds = 20;
    for (int round = 0; round < rounds; ++round)
        everyUnitOnce(converter);
    const size_t after = heapInUse();

    const qint64 growth = qint64(after) - qint64(before);
    QVERIFY2(growth <= 4096, qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(growth)));
}

QTEST_GUILESS_MAIN(TestHeapGrowth)
#include "tst_heapgrowth.moc"
