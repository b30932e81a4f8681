// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_HISTORYTABLE_H
#define ORVANE_HISTORYTABLE_H

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QHash>
#include <QString>

#include <memory>

namespace Orvane
{

// The bank's history of rates, one day per working day since 1999: about
// 8 MB of XML and growing. A body this large is no history document.
constexpr qint64 maxHistoryDocumentSize = 64 * 1024 * 1024;

// A compact form of a history file this large is none: the bank's whole
// history takes about 2 MB.
constexpr qint64 maxHistoryFileSize = 16 * 1024 * 1024;

// The rates of a history as a table of days by currencies, in the compact
// form it is stored in beside the daily cache:
//   "ORVHIST1", days and currencies as 32-bit counts,
//   each currency's ISO code in 4 bytes,
//   each day as a 32-bit Julian day, strictly ascending,
//   for each day each currency's rate in units per euro, a 64-bit double,
//   not a number where the bank gave none,
// every number little-endian. A table opened from the file holds its days
// and reads each rate from the file when asked, so that a process pays for
// the days it looks up, not for the whole history; a lookup is a binary
// search of the days. Opening checks the layout and the days, each lookup
// the rate it reads.
class HistoryTable
{
public:
    HistoryTable() = default;

    // The table of the bank's history document, held in memory: null unless
    // it is read to its end without an XML error, a day given twice or a
    // currency given twice in a day, and rates some currency on some day.
    // Only the catalogue's currencies whose rate the bank may publish are
    // kept.
    static HistoryTable fromDocument(const QByteArray &document);

    // The table of a compact form held in memory; null when that is not one.
    static HistoryTable fromCompact(const QByteArray &compact);

    // The table of the compact form in file, which it keeps open to read the
    // rates from; null when that is not one.
    static HistoryTable open(std::unique_ptr<QFile> file);

    bool isNull() const { return m_days == 0; }
    // The compact form of a table held in memory.
    QByteArray compact() const { return m_index + m_rates; }

    int dayCount() const { return m_days; }
    int currencyCount() const { return m_currencies; }
    QDate firstDay() const { return day(0); }
    QDate lastDay() const { return day(m_days - 1); }
    QDate day(int index) const;

    // The index of the last day of the table not after day: -1 when day is
    // before the first or after the last, or invalid.
    int dayAtOrBefore(QDate day) const;

    // The rate of the currency of that code on the day of that index, in
    // units per euro; not a number where there is none.
    double rate(int dayIndex, const QString &code) const;

private:
    // Takes the counts, codes and days from the start of a compact form of
    // size bytes in all; false when they are not those of one.
    bool readIndex(const QByteArray &start, qint64 size);

    QByteArray m_index;            // the compact form up to the rates
    QByteArray m_rates;            // the rates, of a table held in memory
    std::shared_ptr<QFile> m_file; // the rates, of a table opened from its file
    int m_days = 0;
    int m_currencies = 0;
    QHash<QString, int> m_columns;
};

} // namespace Orvane

#endif
