// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_CURRENCYCATEGORY_H
#define ORVANE_CURRENCYCATEGORY_H

#include "core/unitcategory_p.h"
#include "downloadmodule.h"
#include "ratecache.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <mutex>
#include <optional>

namespace Orvane
{

// The currency category: its factors come from the cached rate document,
// read before the first conversion and again until a read succeeds, and
// replaced by a download on request.
class CurrencyCategoryPrivate : public UnitCategoryPrivate
{
public:
    CurrencyCategoryPrivate(const QString &name, const QString &description);
    ~CurrencyCategoryPrivate() override;

    // Whether @p unit is a currency whose rate the rate table sets, not one
    // of a fixed rate: its catalogue row holds none.
    static bool hasFloatingRate(const Unit &unit);
    // Whether a conversion of @p unit through the euro takes a rate of the
    // table: its own, or the dollar's for a currency pegged to the dollar.
    static bool followsRateTable(const Unit &unit);
    // Whether converting between the two takes a rate of the table: not
    // between the dollar and the currencies pegged to it.
    static bool usesRateTable(const Unit &from, const Unit &to);

    // Whether @p unit is a currency without a rate to the euro in the rates
    // in use: its row holds none and no table read has given it one (for a
    // currency pegged to the dollar, none to the dollar).
    static bool lacksRate(const Unit &unit);

    // The record of the currency category, as CategorySource::createRecord.
    static UnitCategoryPrivate *create(CategoryId id, const QString &name, const QString &description);

    Value convert(const Value &value, const Unit &toUnit) override;
    bool hasOnlineConversionTable() const override;
    UpdateJob *syncConversionTable(std::chrono::seconds maxAge) override;

    // What a file must hold to be applied: a document read whole, within the
    // size of any rate document, and for the watch at least one rate, as a
    // file still being written may be well-formed and empty.
    enum class TableRule { WholeDocument, WithRates };

    // Applies the rates of the document at path to the currencies it names,
    // all of them or, when the file cannot be read or does not meet the rule,
    // none; true when it applied them. After such a read, the currencies that
    // an earlier table rated and this one does not are back at their
    // catalogue factors.
    bool readConversionTable(const QString &path, TableRule rule = TableRule::WholeDocument);

    // The file whose rates were applied last, as it was when it was read.
    FileIdentity tableFile();

    // Why the cache file could not be read, in the current language, when
    // the last read failed so; empty otherwise.
    QString tableError();

    // Puts a downloaded document in place of the cache file and applies it,
    // unless it is no rate document, older than the cached one (unless that
    // is dated in the future) or rates fewer than half its currencies; why it
    // was refused, or no error.
    UpdateOutcome acceptDocument(const QByteArray &document);

    // Reads the cache file unless a read has succeeded, or the file is the
    // one that failed last, as a conversion does.
    void loadConversionTable();

    // The day of the rates in use; invalid until a read applied one.
    QDate conversionTableDate() const { return QDate::fromJulianDay(m_tableDay.load(std::memory_order_relaxed)); }

    // The result of the latest read. Atomic because conversions on several
    // threads may each load the table; reading it twice is harmless.
    std::atomic<bool> tableLoaded{false};

    // The download in flight, a QNetworkReply shared by every job until it
    // ends; set by the download code, and cleared by its owner too when it
    // deletes an unfinished reply at exit.
    QPointer<QObject> pendingReply;
    // Dropped with the category, so that a reply ending later never reaches it.
    QMetaObject::Connection downloadHandler;

private:
    // As a Julian day, so that any thread may read it while another reads a table.
    std::atomic<qint64> m_tableDay{QDate().toJulianDay()};
    // The currencies the tables read so far have rated, the file read last
    // and the one refused since, if any.
    std::mutex m_ratedMutex;
    QList<Unit> m_rated;
    FileIdentity m_read;
    std::optional<FileIdentity> m_refused;
    QString m_refusedPath;
    int m_refusedError = 0; // an errno value when the refused file could not be read
};

} // namespace Orvane

#endif
