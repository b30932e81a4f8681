// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_QUERY_P_H
#define ORVANE_QUERY_P_H

#include <orvane/query.h>
#include <orvane/unit.h>
#include <orvane/value.h>

#include "queryday.h"
#include "querymessages.h"

#include <QDate>
#include <QList>
#include <QSharedData>
#include <QString>
#include <QStringList>

#include <optional>

namespace Orvane
{

struct PhraseResult;
struct QuestionPhrase;

// The record behind a Query: the phrase, what it resolved to, or why not.
// Filled by the constructor, read-only afterwards.
class QueryPrivate : public QSharedData
{
public:
    QueryPrivate(const QString &text, const QLocale &locale);

    QString text;
    Value value;
    Value result;
    QList<Unit> targets;
    Query::Error error = Query::EmptyText;
    QueryMessage message = QueryMessage::EmptyText;
    QStringList messageArguments;
    int errorPosition = 0;
    int errorLength = 0;
    QStringList suggestions;
    bool usesRateTable = false;
    // A phrase on a day: the day asked, the day whose rates converted it,
    // and why it did not convert, where a day's reason it is.
    QDate day;
    QDate ratesDay;
    std::optional<DayMessage> dayMessage;
    // Amounts were added or computed with: at today's rates, for currencies.
    bool severalAmounts = false;
    // The result of an expression whose unit is no catalogue unit.
    bool composed = false;
    double composedNumber = 0;
    QString composedUnit;

private:
    QueryPrivate() = default;
    // The text as a phrase, not as a question.
    void read(const QLocale &locale);
    // The reading of the phrase that the text asks for as a question.
    void takeQuestion(const QueryPrivate &asked, const QuestionPhrase &question);
    void take(const PhraseResult &result);
    void takeTargets(const PhraseResult &result);
    void setError(Query::Error error, QueryMessage message, int position, int length,
                  const QStringList &arguments);
    // The phrase before the day, converted at the rates of the day (queryday.cpp).
    void readOnDay(const PhraseDay &day, const QLocale &locale);
};

} // namespace Orvane

#endif
