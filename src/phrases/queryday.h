// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_QUERYDAY_H
#define ORVANE_QUERYDAY_H

#include "core/translatablemessage.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace Orvane
{

// A phrase that ends in the day of the rates to convert at: "100 USD to EUR
// on 2020-03-16", "... am 16.03.2020". The connector is "on" or "at", or one
// of the user's language; the day is written in ISO form, or in the short
// form of the locale with the year in full.
struct PhraseDay {
    QString phrase; // the text before the connector
    QDate day;
    int position = 0; // of the connector and the day, in the text
    int length = 0;
};

// The day a phrase ends in; none when it ends in no day.
std::optional<PhraseDay> phraseDay(const QString &text, const QLocale &locale);

// The day written as a phrase or --date gives it; invalid when it is none.
QDate readDay(const QString &text, const QLocale &locale);

// Why a phrase on a day does not convert.
enum class DayMessage {
    NotCurrencies, // the day as typed
    NoHistory,     // the day
    OutOfHistory,  // the first day, the last day, the day
    NoRateThatDay, // the currency, the day of the rates
};

TranslatableMessage dayMessage(DayMessage which);

// Every message above and the connectors, for the translation template.
QList<TranslatableMessage> dayMessages();

} // namespace Orvane

#endif
