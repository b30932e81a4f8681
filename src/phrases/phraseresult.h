// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_PHRASERESULT_H
#define ORVANE_PHRASERESULT_H

#include <orvane/query.h>
#include <orvane/unit.h>

#include "querymessages.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Orvane
{

// What the reading of a phrase gives: its result, or why there is none,
// with the characters at fault. Units are the registry's own.
struct PhraseResult {
    Query::Error error = Query::NoError;
    QueryMessage message = QueryMessage::EmptyText;
    QStringList arguments;
    int position = 0;
    int length = 0;
    // Names the user may have meant, or the other readings of a result.
    QStringList suggestions;
    const Unit *unrated = nullptr; // for NoExchangeRate: the currency without a rate

    // The number in the catalogue unit, or in unitText.
    double number = 0;
    const Unit *unit = nullptr;
    QList<const Unit *> mixed; // the units after the first of a mixed target
    QString unitText;          // the target as typed, or the base units
    bool targetGiven = false;
    bool usesRateTable = false;       // a currency of a floating rate went into the number
    bool temperatureInterval = false; // a difference of temperatures, which may be negative
    // The quantity as typed, where its units are catalogue units: "5 km" of
    // "5 km to mi"; else the result is the quantity.
    double quantityNumber = 0;
    const Unit *quantityUnit = nullptr;
    int quantityStart = 0; // its characters, for a message about it
    int quantityEnd = 0;
    // Amounts were added or computed with, at today's rates for currencies.
    bool severalAmounts = false;

    void fail(Query::Error why, QueryMessage text, int at, int count, const QStringList &texts)
    {
        error = why;
        message = text;
        position = at;
        length = count;
        arguments = texts;
    }
};

} // namespace Orvane

#endif
