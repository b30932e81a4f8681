// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_QUERYMESSAGES_H
#define ORVANE_QUERYMESSAGES_H

#include "core/translatablemessage.h"

#include <QList>
#include <QStringList>
#include <QStringView>

namespace Orvane
{

// The texts a quantity phrase can show, in the library's translation domain.
enum class QueryMessage {
    EmptyText,
    TextTooLong,
    NoNumber,
    NoUnit,
    UnknownUnit,
    UnknownTarget,
    MissingTarget,
    UnexpectedText,
    PartsOfDifferentCategories,
    TargetOfAnotherCategory,
    NoDefaultUnit,
    NoResult,
    UnexpectedInExpression,
    UnclosedParenthesis,
    NestedTooDeeply,
    PowerTooLarge,
    FormulaInExpression,
    AmountOutOfRange,
    ResultOutOfRange,
    BelowAbsoluteZero,
    AmbiguousName,
    PowerNotWhole,
    AmountInTarget,
    NoExchangeRate,
};

// The message; TextTooLong takes the length as a number, the others texts.
TranslatableMessage queryMessage(QueryMessage which);

// "did you mean "kilometer" or "kiloliter"?" in the current language, each
// name quoted as the language quotes; empty for no names.
QString suggestionLine(const QStringList &names);

// One of the readings of an ambiguous name, for its suggestions: "newtons (Force)".
QString readingSuggestion(const QString &unit, const QString &category);

// Every message above, those of suggestionLine() and the connector list, created once each: what the
// translation template lists of phrases.
QList<TranslatableMessage> queryMessages();

// The questions that ask for a conversion, each with "%1" for the
// quantity and optionally "%2" for the target: "how many %2 in %1", in the
// user's language and in English.
QStringList questionPatterns();
// The words that stand for "one" before a unit in such a question: "a", "an".
QStringList unitArticles();

// The words that connect a quantity and its target ("to", "in", "->"): the
// translated connector list in the current language, then the source texts.
QStringList connectorWords();

} // namespace Orvane

#endif
