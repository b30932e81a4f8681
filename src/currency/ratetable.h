// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_RATETABLE_H
#define ORVANE_RATETABLE_H

#include <orvane/unit.h>

#include <QDate>
#include <QMap>
#include <QString>

#include <functional>

class QIODevice;

namespace Orvane
{

// The daily document is under 2 KB: a body or a cache file this large is no
// rate document.
constexpr qint64 maxRateDocumentSize = 1024 * 1024;

// The rates accepted, in units of a currency per euro. Every rate the bank
// has published lies well inside; outside, the reciprocal or the products of
// a conversion lose their meaning or overflow.
constexpr double minimumRate = 1e-6;
constexpr double maximumRate = 1e9;

// Logged when a document, downloaded or cached, is no rate document.
constexpr char rateParseFailure[] = "currency conversion fetch could not parse obtained XML, update aborted";

// What a read of a rate document found. The rates of a document are those
// of its newest day, whatever the order of its days.
struct RateReading {
    bool wellFormed = false; // read to its end without an XML error or a currency given twice in a day
    int rates = 0;           // usable rates on that day of known currencies without a fixed rate
    QDate date;              // that day; invalid when the document dates none

    bool isRateDocument() const { return wellFormed && rates > 0; }
};

// Reads the rate document on device and, when it is one read whole, passes
// each usable rate of its newest day, of a currency that currencies names and
// whose rate is not fixed, to apply when given; a document cut short or
// damaged anywhere passes none.
RateReading readRateDocument(QIODevice *device, const QMap<QString, Unit> &currencies,
                             const std::function<void(const Unit &, double)> &apply = {});

// The same for a document held in memory.
RateReading readRateDocument(const QByteArray &document, const QMap<QString, Unit> &currencies,
                             const std::function<void(const Unit &, double)> &apply = {});

} // namespace Orvane

#endif
