// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// The rate history's two readers on arbitrary bytes: as the bank's history
// document and as the compact form of the file. Whatever they accept has
// ascending days, rates in range or none, and reads back the same from its
// compact form.

#include "currency/historytable.h"
#include "currency/ratetable.h"
#include "fuzzinput.h"

#include <QString>

#include <cmath>
#include <cstring>

using namespace Orvane;

namespace
{

const char *const codes[] = {"USD", "JPY", "GBP", "CYP", "HRK", "RUB", "EUR", "AED", "XYZ"};

void check(const HistoryTable &table)
{
    if (table.isNull())
        return;
    const HistoryTable again = HistoryTable::fromCompact(table.compact());
    if (again.dayCount() != table.dayCount() || again.currencyCount() != table.currencyCount())
        qFatal("the compact form reads back otherwise");
    for (int i = 0; i < table.dayCount(); ++i) {
        if (i > 0 && table.day(i) <= table.day(i - 1))
            qFatal("days out of order");
        if (table.dayAtOrBefore(table.day(i)) != i)
            qFatal("the search misses a day of the table");
        for (const char *code : codes) {
            const double rate = table.rate(i, QString::fromLatin1(code));
            if (!std::isnan(rate) && !(rate >= minimumRate && rate <= maximumRate))
                qFatal("%s has the rate %g", code, rate);
            const double read = again.rate(i, QString::fromLatin1(code));
            if (std::memcmp(&rate, &read, sizeof rate) != 0)
                qFatal("%s reads back otherwise", code);
        }
    }
    if (table.dayAtOrBefore(table.firstDay().addDays(-1)) != -1
        || table.dayAtOrBefore(table.lastDay().addDays(1)) != -1)
        qFatal("a day outside the table is found");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    prepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    check(HistoryTable::fromDocument(bytes));
    check(HistoryTable::fromCompact(bytes));
    return 0;
}
