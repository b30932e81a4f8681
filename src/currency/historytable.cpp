// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "historytable.h"

#include <orvane/converter.h>
#include <orvane/unitcategory.h>

#include "currencycategory.h"
#include "eurodays.h"
#include "ratetable.h"

#include <QList>
#include <QMap>
#include <QXmlStreamReader>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

#include <unistd.h>

namespace Orvane
{

namespace
{

// Turns the bank's XML into the compact table and looks rates up in it. fromDocument() writes the
// compact bytes and hands them to fromCompact(), so that a freshly parsed table and a stored one
// pass the same check in readIndex(). open() reads only the index and leaves the rates in the
// file. A lookup then takes a row from dayAtOrBefore() and passes it to rate() with a currency
// code. Input that fails a check gives a null table, never a partial one.
constexpr char magic[] = "ORVHIST1";
constexpr qsizetype magicSize = 8;
// The magic without its terminating NUL, then two 4-byte counts: 16 bytes.
constexpr qsizetype headerSize = magicSize + 8;
constexpr qsizetype codeSize = 4;
// Far more than the bank has ever listed, or the days since 1999 for a century.
constexpr qint64 maxCurrencies = 256;
constexpr qint64 maxDays = 40000;

// Needs four readable bytes at the address, which need not be aligned.
quint32 word(const char *at)
{
    return qFromLittleEndian<quint32>(at);
}

void appendWord(QByteArray *to, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    to->append(bytes, 4);
}

// Whether the bank's history may give the currency of that code a rate: one
// whose rate floats, or one the euro replaced, before its euro day.
bool historyCurrency(const UnitCategory &currencies, const QString &code)
{
    // Exactly three capitals, so that the code fits its 4-byte field with a NUL to spare.
    if (code.size() != 3 || !std::all_of(code.cbegin(), code.cend(), [](QChar c) { return c >= u'A' && c <= u'Z'; }))
        return false;
    const Unit unit = currencies.unit(code);
    // The symbol must equal the code, so a unit found under another spelling does not count.
    return unit.symbol() == code && (CurrencyCategoryPrivate::hasFloatingRate(unit) || euroDay(unit.id()).isValid());
}

} // namespace

HistoryTable HistoryTable::fromDocument(const QByteArray &document)
{
    if (document.size() > maxHistoryDocumentSize)
        return HistoryTable();
    const UnitCategory currencies = Converter().category(CurrencyCategory);
    // The days in the order read, each with its rates by column.
    QMap<qint64, QList<std::pair<int, double>>> days;
    QList<QString> codes;
    QHash<QString, int> columns;
    // Points at the rates of the day being read, null before the first one. Later insertions into
    // the map do not move its entries.
    QList<std::pair<int, double>> *day = nullptr;
    bool faulty = false;
    QXmlStreamReader reader(document);
    while (!faulty && !reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("Cube"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.hasAttribute(QLatin1String("time"))) {
            const QDate date = QDate::fromString(attributes.value(QLatin1String("time")).toString(), Qt::ISODate);
            const qint64 julian = date.toJulianDay();
            // One bad day refuses the whole document. The count is tested before insertion, so
            // exactly maxDays days still pass.
            faulty = !date.isValid() || days.contains(julian) || days.size() >= maxDays;
            day = faulty ? nullptr : &days[julian];
            continue;
        }
        const QString code = attributes.value(QLatin1String("currency")).toString();
        if (!day || !historyCurrency(currencies, code))
            continue;
        const double rate = attributes.value(QLatin1String("rate")).toDouble();
        // Written as a negation so that not a number fails too. Such a rate is skipped, without
        // refusing the document.
        if (!(rate >= minimumRate && rate <= maximumRate))
            continue;
        // A column is created only once a rate was accepted, so no currency is without a rate
        // throughout. Columns follow the order of first appearance.
        auto column = columns.constFind(code);
        if (column == columns.constEnd()) {
            column = columns.insert(code, int(codes.size()));
            codes.append(code);
        }
        const int index = *column;
        faulty = std::any_of(day->cbegin(), day->cend(), [index](const auto &r) { return r.first == index; });
        day->append({index, rate});
    }
    // A known code implies at least one day. A day without any accepted rate stays, as a row of
    // not a number.
    if (faulty || reader.hasError() || codes.isEmpty())
        return HistoryTable();

    QByteArray compact(magic, magicSize);
    appendWord(&compact, quint32(days.size()));
    appendWord(&compact, quint32(codes.size()));
    for (const QString &code : std::as_const(codes))
        compact.append(code.toLatin1().leftJustified(codeSize, '\0'));
    // The map iterates in ascending key order, which readIndex() demands, whatever order the
    // document had.
    for (auto it = days.cbegin(); it != days.cend(); ++it)
        appendWord(&compact, quint32(qint32(it.key())));
    QList<double> row(codes.size());
    // Rows follow the same order as the days written above; rate() relies on that to compute its
    // offset.
    for (const auto &rates : std::as_const(days)) {
        std::fill(row.begin(), row.end(), std::numeric_limits<double>::quiet_NaN());
        for (const auto &[column, rate] : rates)
            row[column] = rate;
        for (double rate : std::as_const(row)) {
            char bytes[8];
            qToLittleEndian(rate, bytes);
            compact.append(bytes, 8);
        }
    }
    return fromCompact(compact);
}

namespace
{

// Bytes before the first rate. For 2 days and 3 currencies: 16 + 3 * 4 + 2 * 4 = 36, and the rates
// add 2 * 3 * 8 = 48, for a file of 84 bytes.
qint64 indexSize(qint64 days, qint64 currencies)
{
    return headerSize + currencies * codeSize + days * 4;
}

} // namespace

bool HistoryTable::readIndex(const QByteArray &start, qint64 size)
{
    // The size test comes first, since the magic and both counts are read from these bytes.
    if (start.size() < headerSize || size > maxHistoryFileSize || std::memcmp(start.constData(), magic, magicSize) != 0)
        return false;
    const qint64 days = word(start.constData() + magicSize);
    const qint64 currencies = word(start.constData() + magicSize + 4);
    // The size must match exactly, so a truncated or padded file is refused, and later reads of
    // the rates need no check against the layout.
    if (days < 1 || days > maxDays || currencies < 1 || currencies > maxCurrencies
        || size != indexSize(days, currencies) + days * currencies * 8 || start.size() < indexSize(days, currencies))
        return false;
    m_index = start.left(indexSize(days, currencies));
    // Set before the loop over the days, because day() checks its index against m_days.
    m_days = int(days);
    m_currencies = int(currencies);
    for (int i = 0; i < currencies; ++i) {
        // A code that fills all 4 bytes has no NUL, hence the bounded length.
        const char *code = m_index.constData() + headerSize + i * codeSize;
        m_columns.insert(QString::fromLatin1(code, qstrnlen(code, codeSize)), i);
    }
    // Days strictly ascending, for the binary search.
    for (int i = 1; i < days; ++i) {
        if (day(i) <= day(i - 1)) {
            m_days = 0;
            return false;
        }
    }
    return true;
}

HistoryTable HistoryTable::fromCompact(const QByteArray &compact)
{
    HistoryTable table;
    if (!table.readIndex(compact, compact.size()))
        return HistoryTable();
    // What follows the index is exactly the rates, as readIndex() compared the total size.
    table.m_rates = compact.mid(table.m_index.size());
    return table;
}

HistoryTable HistoryTable::open(std::unique_ptr<QFile> file)
{
    HistoryTable table;
    if (!file)
        return table;
    const qint64 size = file->size();
    QByteArray start = file->read(headerSize);
    if (start.size() == headerSize) {
        const qint64 days = word(start.constData() + magicSize);
        const qint64 currencies = word(start.constData() + magicSize + 4);
        // Counts from the file are bounded before they decide how much to read. When they are too
        // large the read is skipped, and readIndex() refuses them.
        if (days <= maxDays && currencies <= maxCurrencies)
            start += file->read(indexSize(days, currencies) - headerSize);
    }
    if (!table.readIndex(start, size))
        return HistoryTable();
    // Copies of the table share this one open file.
    table.m_file = std::move(file);
    return table;
}

QDate HistoryTable::day(int index) const
{
    // Also serves firstDay() and lastDay() of a null table, which ask for index 0 and -1.
    if (index < 0 || index >= m_days)
        return QDate();
    return QDate::fromJulianDay(qint32(word(m_index.constData() + headerSize + m_currencies * codeSize + index * 4)));
}

int HistoryTable::dayAtOrBefore(QDate day) const
{
    if (isNull() || !day.isValid() || day < firstDay() || day > lastDay())
        return -1;
    // The first day after it, then one back.
    int low = 0;
    // With days 7 and 10 and a search for 9: middle 1 holds 10, so high becomes 1; middle 0 holds
    // 7, so low becomes 1; the result is index 0. The range check above keeps low at 1 or more.
    int high = m_days;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (this->day(middle) <= day)
            low = middle + 1;
        else
            high = middle;
    }
    return low - 1;
}

double HistoryTable::rate(int dayIndex, const QString &code) const
{
    const auto column = m_columns.constFind(code);
    if (dayIndex < 0 || dayIndex >= m_days || column == m_columns.constEnd())
        return std::numeric_limits<double>::quiet_NaN();
    // Row by row: day 2, column 1 of 3 currencies lies at (2 * 3 + 1) * 8 = 56 bytes into the
    // rates.
    const qint64 at = (qint64(dayIndex) * m_currencies + *column) * 8;
    char bytes[8];
    if (m_file) {
        // Without the file's position, which other threads' lookups share; a
        // file cut short since it was opened gives no rate.
        if (::pread(m_file->handle(), bytes, sizeof bytes, m_index.size() + at) != qint64(sizeof bytes))
            return std::numeric_limits<double>::quiet_NaN();
    } else {
        std::memcpy(bytes, m_rates.constData() + at, sizeof bytes);
    }
    const double rate = qFromLittleEndian<double>(bytes);
    // The file is outside input: a rate out of range is none.
    return rate >= minimumRate && rate <= maximumRate ? rate : std::numeric_limits<double>::quiet_NaN();
}

} // namespace Orvane
