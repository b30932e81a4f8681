// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "querymessages.h"

#include "typingunits.h"

#include "core/unitsource.h"

namespace Orvane
{

namespace
{

// Builds the translatable texts for typed quantity phrases: the errors, the suggestions after an
// error, and the word lists that phrases are matched against. Each text is paired with a context
// that tells translators where it is used, and becomes a message whose numbered placeholders are
// filled on substitution. A word list is one message with its entries separated by ";"; it is
// rendered, split and merged with its English source, so that the words of both languages are
// accepted. queryMessages() gathers all of these messages.
constexpr char errorContext[] = "error in a typed quantity phrase";
constexpr char suggestionContext[] = "names suggested after an error in a typed quantity phrase";
constexpr char connectorsContext[] =
    "words that may stand between a quantity and the unit to convert it to, separated by \";\"";
// The arrow U+2192 takes three bytes in UTF-8, so connectorWords() has to decode the list with
// fromUtf8(); read as Latin-1 it would turn into three other characters.
constexpr char connectorTexts[] = "to;in;into;as;=;->;\u2192";

TranslatableMessage connectorsMessage()
{
    return MessageText{connectorsContext, connectorTexts}.message();
}

constexpr char questionsContext[] =
    "questions that ask for a conversion, separated by \";\": %1 stands for the quantity (\"5 km\", \"a mile\"), "
    "%2 for the unit to convert it to; words are matched in any case";
// The matcher in questions.cpp drops a pattern unless it holds %1 exactly once and %2 at most
// once, with no two placeholders side by side. "how many feet are there in 2 miles" fits the first
// pattern with %2 as "feet" and %1 as "2 miles". In a pattern without %2 the target stays inside
// %1: "what is 5 km in miles" gives "5 km in miles".
constexpr char questionTexts[] = "how many %2 are there in %1;how many %2 are in %1;how many %2 in %1;"
                                 "how much %2 is %1;what is %1;what's %1;what are %1;how much is %1";
constexpr char articlesContext[] =
    R"(words that stand for "one" before a unit in a question ("how many feet in a mile"), separated by ";")";
// An article is dropped only when another word follows it in the quantity: "a mile" becomes
// "mile", while a lone "a" stays as typed.
constexpr char articleTexts[] = "a;an;one";

TranslatableMessage questionsMessage()
{
    return MessageText{questionsContext, questionTexts}.message();
}

TranslatableMessage articlesMessage()
{
    return MessageText{articlesContext, articleTexts}.message();
}

// Adds the entries of a ";"-separated list that @p list lacks.
void addEntries(QStringList *list, const QString &texts)
{
    for (const QString &word : texts.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = word.trimmed();
        // The first spelling wins and the order of arrival is kept. With "nach;in" in the list,
        // adding "to;in;into" gives nach, in, to, into. The trimmed text is tested again for
        // emptiness because SkipEmptyParts keeps an entry made of spaces.
        if (!trimmed.isEmpty() && !list->contains(trimmed, Qt::CaseInsensitive))
            list->append(trimmed);
    }
}

// queryMessages() walks these values from Quoted to Reading, so a new one belongs between the two,
// or the bound of that loop has to move with it.
enum class SuggestionMessage { Quoted, Either, Line, Reading };

TranslatableMessage suggestionMessage(SuggestionMessage which)
{
    const char *text = "";
    switch (which) {
    case SuggestionMessage::Quoted:
        text = "\"%1\"";
        break;
    case SuggestionMessage::Either:
        text = "%1 or %2";
        break;
    case SuggestionMessage::Line:
        text = "did you mean %1?";
        break;
    case SuggestionMessage::Reading:
        text = "%1 (%2)";
        break;
    }
    return MessageText{suggestionContext, text}.message();
}

} // namespace

TranslatableMessage queryMessage(QueryMessage which)
{
    // Stays empty for a value without a case below. The switch has no default, so compilers that
    // check switches over enums can point out a missing case.
    const char *text = "";
    switch (which) {
    case QueryMessage::EmptyText:
        text = "nothing to convert";
        break;
    case QueryMessage::TextTooLong:
        // Returns on its own because it carries a singular and a plural form, chosen by the number
        // put in for %1; the shared return at the end passes only one form.
        return MessageText{errorContext, "the text is longer than %1 character",
                           "the text is longer than %1 characters"}
            .message();
    case QueryMessage::NoNumber:
        text = "\"%1\" is not a number";
        break;
    case QueryMessage::NoUnit:
        text = "\"%1\" has no unit";
        break;
    case QueryMessage::UnknownUnit:
        text = "unknown unit \"%1\"";
        break;
    case QueryMessage::UnknownTarget:
        text = "unknown target unit \"%1\"";
        break;
    case QueryMessage::MissingTarget:
        text = "no unit follows \"%1\"";
        break;
    case QueryMessage::UnexpectedText:
        text = "unexpected \"%1\" after the target";
        break;
    case QueryMessage::PartsOfDifferentCategories:
        // The numbers let a translation reorder the four parts, but callers have to substitute in
        // this order: a text, its category, the other text, its category.
        text = R"(cannot add "%1" (%2) to "%3" (%4))";
        break;
    case QueryMessage::TargetOfAnotherCategory:
        text = R"(cannot convert "%1" (%2) to "%3" (%4))";
        break;
    case QueryMessage::NoDefaultUnit:
        text = "%1 has no default unit; name the unit to convert to";
        break;
    case QueryMessage::NoResult:
        text = "\"%1\" in %2 is not a number";
        break;
    case QueryMessage::UnexpectedInExpression:
        text = "unexpected \"%1\" in the expression";
        break;
    case QueryMessage::UnclosedParenthesis:
        text = "\"%1\" is not closed";
        break;
    case QueryMessage::NestedTooDeeply:
        text = "the expression nests too deeply at \"%1\"";
        break;
    case QueryMessage::PowerTooLarge:
        text = "the power of \"%1\" is too large";
        break;
    case QueryMessage::FormulaInExpression:
        text = "\"%1\" converts only on its own, not inside an expression";
        break;
    case QueryMessage::AmountOutOfRange:
        text = "\"%1\" is outside the range of numbers";
        break;
    case QueryMessage::ResultOutOfRange:
        text = "\"%1\" in %2 is outside the range of numbers";
        break;
    case QueryMessage::BelowAbsoluteZero:
        text = "\"%1\" is below absolute zero, %2";
        break;
    case QueryMessage::AmbiguousName:
        text = "\"%1\" is a unit of several categories; name the unit to convert to";
        break;
    case QueryMessage::PowerNotWhole:
        text = "the power of \"%1\" is not a whole number; powers are whole numbers";
        break;
    case QueryMessage::AmountInTarget:
        text = "the target \"%1\" holds an amount; name only the units to convert to";
        break;
    case QueryMessage::NoExchangeRate:
        text = "no exchange rate for %1 yet";
        break;
    }
    return MessageText{errorContext, text}.message();
}

QString suggestionLine(const QStringList &names)
{
    if (names.isEmpty())
        return QString();
    const TranslatableMessage quoted = suggestionMessage(SuggestionMessage::Quoted);
    const TranslatableMessage either = suggestionMessage(SuggestionMessage::Either);
    // The list grows from the left, each round wrapping what is there as %1 of the "or" message.
    // Names a, b and c give "a", then "a" or "b", then "a" or "b" or "c". One name skips the loop
    // and is only quoted.
    QString list = quoted.substitute(names.first()).render();
    for (qsizetype i = 1; i < names.size(); ++i)
        list = either.substitute(list).substitute(quoted.substitute(names.at(i)).render()).render();
    return suggestionMessage(SuggestionMessage::Line).substitute(list).render();
}

QString readingSuggestion(const QString &unit, const QString &category)
{
    return suggestionMessage(SuggestionMessage::Reading).substitute(unit).substitute(category).render();
}

QList<TranslatableMessage> queryMessages()
{
    QList<TranslatableMessage> messages;
    // The enumerators have no explicit values, so they count up from 0 without gaps and each step
    // of the cast is a valid message. A value added after NoExchangeRate would be left out of the
    // template until this bound changes.
    for (int which = int(QueryMessage::EmptyText); which <= int(QueryMessage::NoExchangeRate); ++which)
        messages.append(queryMessage(QueryMessage(which)));
    for (int which = int(SuggestionMessage::Quoted); which <= int(SuggestionMessage::Reading); ++which)
        messages.append(suggestionMessage(SuggestionMessage(which)));
    messages.append(connectorsMessage());
    messages.append(questionsMessage());
    messages.append(articlesMessage());
    messages.append(typingUnitMessages());
    return messages;
}

QStringList questionPatterns()
{
    QStringList list;
    // The translated entries go in first, so they come before the English ones. Where the message
    // has no translation, the second call finds each entry present and adds nothing.
    addEntries(&list, questionsMessage().render());
    addEntries(&list, QString::fromUtf8(questionTexts));
    return list;
}

QStringList unitArticles()
{
    QStringList list;
    addEntries(&list, articlesMessage().render());
    addEntries(&list, QString::fromUtf8(articleTexts));
    return list;
}

QStringList connectorWords()
{
    QStringList list;
    // Rendered anew on each call, so the result follows the language at that moment; a caller that
    // keeps the list keeps that language too.
    addEntries(&list, connectorsMessage().render());
    addEntries(&list, QString::fromUtf8(connectorTexts));
    return list;
}

} // namespace Orvane
