// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_QUERY_P_H
#define ORVANE_QUERY_P_H

#include <orvane/query.h>
#include <orvane/unit.h>
#include <orvane/value.h>

#include "expressionreader.h"
#include "phrasepieces.h"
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

class PhraseNames;
class PhraseParser;
struct QuestionPhrase;
struct ParsedPhrase;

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
    // The phrase as a quantity of catalogue units, parsed or not.
    void readPhrase(PhraseParser &parser, const ParsedPhrase &phrase, const PhrasePieces &pieces,
                    const PhraseNames &names, QStringView plain);
    // The phrase as an expression, where it does not read as catalogue units.
    void readExpression(ExpressionReader &reader);
    void takeExpression(const ExpressionReader::Result &result);
    void takeExpressionError(const ExpressionReader::Result &result);
    // Resolves the names of a parsed phrase and converts; @p plain is the
    // text as parsed (see withPlainDigits).
    void resolve(const ParsedPhrase &phrase, const PhrasePieces &pieces, const PhraseNames &names, QStringView plain);
    void setError(Query::Error error, QueryMessage message, int position, int length,
                  const QStringList &arguments);
    // The phrase before the day, converted at the rates of the day (queryday.cpp).
    void readOnDay(const PhraseDay &day, const QLocale &locale);
};

} // namespace Orvane

#endif
