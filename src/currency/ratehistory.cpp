// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/ratehistory.h>

#include <orvane/converter.h>

#include "core/logging.h"
#include "core/unit_p.h"
#include "currencycategory.h"
#include "dollarpeg.h"
#include "eurodays.h"
#include "historyfile.h"
#include "historytable.h"

#include <QtNumeric>

#include <memory>
#include <mutex>

namespace Orvane
{

class RateHistoryPrivate
{
public:
    // The table in use, read from the file on first use and again until a
    // read finds one.
    std::shared_ptr<const HistoryTable> table() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_table) {
            HistoryTable read = readHistoryFile();
            if (!read.isNull())
                m_table = std::make_shared<const HistoryTable>(std::move(read));
        }
        return m_table;
    }

    void replace(HistoryTable table)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_table = std::make_shared<const HistoryTable>(std::move(table));
    }

private:
    mutable std::mutex m_mutex;
    mutable std::shared_ptr<const HistoryTable> m_table;
};

namespace
{

bool isCurrency(const Unit &unit)
{
    return unit.isValid() && unit.category().id() == CurrencyCategory;
}

// Units per euro on the day of that index, asked for day.
double rateOn(const HistoryTable &table, int index, const Unit &unit, QDate day)
{
    if (unit.id() == Eur)
        return 1;
    const double fixed = UnitPrivate::get(unit)->source.factor;
    if (const QDate replaced = euroDay(unit.id()); replaced.isValid())
        return day >= replaced ? fixed : table.rate(index, unit.symbol());
    if (isDollarPegged(unit))
        return fixed * table.rate(index, QStringLiteral("USD"));
    return CurrencyCategoryPrivate::hasFloatingRate(unit) ? table.rate(index, unit.symbol()) : fixed;
}

} // namespace

RateHistory::RateHistory()
    : d(std::make_unique<RateHistoryPrivate>())
{
}

RateHistory::~RateHistory() = default;

RateHistory *RateHistory::instance()
{
    // Never deleted, as CurrencyRates.
    static RateHistory *const history = new RateHistory;
    return history;
}

Value RateHistory::convert(const Value &value, const Unit &target, QDate day, QDate *usedDay) const
{
    if (usedDay)
        *usedDay = QDate();
    if (!isCurrency(value.unit()) || !isCurrency(target))
        return Value();
    const std::shared_ptr<const HistoryTable> table = d->table();
    const int index = table ? table->dayAtOrBefore(day) : -1;
    if (index < 0)
        return Value(qQNaN(), target);
    if (usedDay)
        *usedDay = table->day(index);
    const Unit from = value.unit();
    if (inDollarZone(from) && inDollarZone(target))
        return Value((value.number() / unitsPerDollar(from)) * unitsPerDollar(target), target);
    // Divided by the rate of the currency converted from, as the euro rule does.
    return Value((value.number() / rateOn(*table, index, from, day)) * rateOn(*table, index, target, day), target);
}

double RateHistory::rate(UnitId currency, QDate day, QDate *usedDay) const
{
    if (usedDay)
        *usedDay = QDate();
    const Unit unit = Converter().unit(currency);
    const std::shared_ptr<const HistoryTable> table = d->table();
    const int index = table && isCurrency(unit) ? table->dayAtOrBefore(day) : -1;
    if (index < 0)
        return qQNaN();
    if (usedDay)
        *usedDay = table->day(index);
    return rateOn(*table, index, unit, day);
}

QDate RateHistory::firstDay() const
{
    const std::shared_ptr<const HistoryTable> table = d->table();
    return table ? table->firstDay() : QDate();
}

QDate RateHistory::lastDay() const
{
    const std::shared_ptr<const HistoryTable> table = d->table();
    return table ? table->lastDay() : QDate();
}

} // namespace Orvane
