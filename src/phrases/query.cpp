// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/query.h>

#include <QDebug>
#include <QMetaEnum>

#include "phrasegrammar.h"
#include "phrasenames.h"
#include "phrasetokens.h"
#include "query_p.h"
#include "questions.h"
#include "resulttext.h"
#include "unitexpression.h"
#include "visibletext.h"

#include "core/converter_p.h"
#include "core/translationdomain.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Orvane
{

QueryPrivate::QueryPrivate(const QString &text, const QLocale &locale)
    : text(text)
{
    // Whether the translation domain has a catalogue is asked once for
    // every text that the query looks up.
    const BindingCheckedOnce bindingChecked;
    if (const std::optional<PhraseDay> day = phraseDay(text, locale)) {
        readOnDay(*day, locale);
        return;
    }
    const std::optional<QuestionPhrase> question =
        text.size() <= Query::maximumLength ? questionPhrase(text) : std::nullopt;
    if (!question) {
        read(locale);
        return;
    }
    // A question first: what matches a question reads as nothing else, and
    // costs one reading. One that does not read keeps its reason, unless the
    // text reads as a phrase; no name ends in a question mark.
    QueryPrivate asked;
    asked.text = question->phrase;
    asked.read(locale);
    if (asked.error != Query::NoError && !QStringView(text).trimmed().endsWith(u'?')) {
        read(locale);
        if (error == Query::NoError)
            return;
    }
    takeQuestion(asked, *question);
}

void QueryPrivate::takeQuestion(const QueryPrivate &asked, const QuestionPhrase &question)
{
    value = asked.value;
    result = asked.result;
    targets = asked.targets;
    error = asked.error;
    message = asked.message;
    messageArguments = asked.messageArguments;
    suggestions = asked.suggestions;
    usesRateTable = asked.usesRateTable;
    composed = asked.composed;
    composedNumber = asked.composedNumber;
    composedUnit = asked.composedUnit;
    if (error == Query::NoError) {
        errorPosition = -1;
        errorLength = 0;
        return;
    }
    // The target comes first in "how many feet in a mile": a span of both is all between them.
    const int start = question.textPosition(asked.errorPosition);
    const int end = question.textPosition(asked.errorPosition + std::max(1, asked.errorLength) - 1) + 1;
    errorPosition = std::min(start, end - 1);
    errorLength = std::max(start + 1, end) - errorPosition;
}

void QueryPrivate::read(const QLocale &locale)
{
    if (text.size() > Query::maximumLength) {
        setError(Query::TextTooLong, QueryMessage::TextTooLong, 0, int(text.size()), {});
        return;
    }
    const Converter converter;
    const PhraseNames names(*ConverterPrivate::get(converter));
    const PhraseTokens tokens(text, locale, names);
    if (tokens.list.isEmpty()) {
        setError(Query::EmptyText, QueryMessage::EmptyText, 0, int(text.size()), {});
        return;
    }
    const UnitWords words(names.registry());
    PhraseGrammar reader(tokens, names, words);
    PhraseResult result = reader.read(false);
    // Lenient matches come last: where the exact names make no phrase, or
    // names of categories that do not go together ("°C to degrees
    // Celsius"), the lenient reading stands if it gets further.
    const auto unknownName = [](Query::Error error) {
        return error == Query::UnknownUnit || error == Query::UnknownTarget;
    };
    if (unknownName(result.error) || result.error == Query::DifferentCategories) {
        PhraseResult lenient = reader.read(true);
        if (lenient.error == Query::NoError || (unknownName(result.error) && !unknownName(lenient.error)))
            result = std::move(lenient);
    }
    reader.suggestFor(&result);
    take(result);
}

void QueryPrivate::take(const PhraseResult &result)
{
    severalAmounts = result.severalAmounts;
    suggestions = result.suggestions;
    if (result.error != Query::NoError) {
        setError(result.error, result.message, result.position, result.length, result.arguments);
        // What was read before the fault: the quantity and its target, or
        // the currency whose rate is missing.
        if (result.quantityUnit) {
            value = Value(result.quantityNumber, *result.quantityUnit);
            if (result.targetGiven && result.unit)
                takeTargets(result);
        } else if (result.unrated) {
            value = Value(1, *result.unrated);
        }
        return;
    }
    // No silent nonsense here either: a result beyond the double range, a
    // temperature below absolute zero.
    if (std::isinf(result.number))
        return setError(Query::OutOfRange, QueryMessage::AmountOutOfRange, 0, int(text.size()), {visibleText(text)});
    // The temperature as typed where it is a plain quantity, else the result.
    const Unit *scale = result.quantityUnit ? result.quantityUnit : result.unit;
    if (scale && scale->categoryId() == TemperatureCategory && !result.temperatureInterval) {
        const Unit &kelvin = ConverterPrivate::get(Converter())->unitWithId(Kelvin);
        const double number = result.quantityUnit ? result.quantityNumber : result.number;
        // A nanokelvin below zero is a rounding error at absolute zero.
        if (Value(number, *scale).convertTo(kelvin).number() < -1e-9) {
            const int start = result.quantityUnit ? result.quantityStart : 0;
            const int length = result.quantityUnit ? result.quantityEnd - start : int(text.size());
            return setError(Query::BelowAbsoluteZero, QueryMessage::BelowAbsoluteZero, start, length,
                            {visibleText(QStringView(text).mid(start, length)),
                             Value(0, kelvin).convertTo(*scale).toSymbolString(0, 'g', 6)});
        }
    }
    usesRateTable = result.usesRateTable;
    if (result.unit) {
        this->result = Value(result.number, *result.unit);
        value = result.quantityUnit ? Value(result.quantityNumber, *result.quantityUnit) : this->result;
        if (result.targetGiven)
            takeTargets(result);
    } else {
        composed = true;
        composedNumber = result.number;
        composedUnit = result.unitText;
    }
    error = Query::NoError;
    message = QueryMessage::EmptyText;
    messageArguments.clear();
    errorPosition = -1;
    errorLength = 0;
}

void QueryPrivate::takeTargets(const PhraseResult &result)
{
    targets.append(*result.unit);
    for (const Unit *unit : result.mixed)
        targets.append(*unit);
}

// Replaces only the five fields that describe the error. Value, targets and suggestions keep what
// they had, so a caller that switches from one reading to another must clear those itself.
void QueryPrivate::setError(Query::Error error, QueryMessage message, int position, int length,
                            const QStringList &arguments)
{
    this->error = error;
    this->message = message;
    errorPosition = position;
    errorLength = length;
    messageArguments = arguments;
}

// Reads an empty text like any other, so a default query is not valid and has the error EmptyText.
Query::Query()
    : d(new QueryPrivate(QString(), QLocale::c()))
{
}

Query::Query(const QString &text, const QLocale &locale)
    : d(new QueryPrivate(text, locale))
{
}

// Defaulted here, after query_p.h, so that the code which copies or drops the record sees the full
// QueryPrivate.
Query::Query(const Query &other) = default;
Query::Query(Query &&other) noexcept = default;
Query::~Query() = default;
Query &Query::operator=(const Query &other) = default;

// Trades records, so the other query is left with the one this query had before.
Query &Query::operator=(Query &&other) noexcept
{
    swap(other);
    return *this;
}

bool Query::isValid() const
{
    return d->error == NoError;
}

QString Query::text() const
{
    return d->text;
}

// May hold a quantity although the query is not valid, for instance when a conversion has no
// result. An expression that lacks a currency's rate leaves 1 of that currency here.
Value Query::value() const
{
    return d->value;
}

QList<Unit> Query::targetUnits() const
{
    return d->targets;
}

Value Query::result() const
{
    return d->result;
}

// A composed unit is only a text, so the choice between symbols and names has no effect on it.
QString Query::resultString(int precision, bool symbols) const
{
    if (!isValid())
        return QString();
    if (d->composed)
        return composedText(d->composedNumber, d->composedUnit, precision);
    return splitAmountText(d->result, d->targets, precision, symbols);
}

// For several targets this is the whole amount in the first one, not its share: "70 in to ft in"
// gives about 5.83. It belongs with resultUnit(), which names that same unit.
double Query::resultNumber() const
{
    if (!isValid())
        return qQNaN();
    return d->composed ? d->composedNumber : d->result.number();
}

QString Query::resultUnit() const
{
    if (!isValid())
        return QString();
    return d->composed ? d->composedUnit : d->result.unit().symbol();
}

bool Query::usesRateTable() const
{
    return d->usesRateTable;
}

QDate Query::date() const
{
    return d->day;
}

QDate Query::ratesDate() const
{
    return d->ratesDay;
}

Query::Error Query::error() const
{
    return d->error;
}

QString Query::errorString() const
{
    if (isValid())
        return QString();
    TranslatableMessage message = d->dayMessage ? dayMessage(*d->dayMessage) : queryMessage(d->message);
    if (!d->dayMessage && d->message == QueryMessage::TextTooLong)
        message = message.substitute(Query::maximumLength);
    for (const QString &argument : d->messageArguments)
        message = message.substitute(argument);
    return message.render();
}

// An offset into text() as typed, or -1 when the query is valid.
int Query::errorPosition() const
{
    return d->errorPosition;
}

int Query::errorLength() const
{
    return d->errorLength;
}

// Not only for errors: a valid query may list here the other categories that know its names.
QStringList Query::suggestions() const
{
    return d->suggestions;
}

// Empty for a valid query even if suggestions() is not, since those entries are category names and
// not corrections.
QString Query::suggestionString() const
{
    return isValid() ? QString() : suggestionLine(d->suggestions);
}

#ifndef QT_NO_DEBUG_STREAM
QDebug operator<<(QDebug debug, const Query &query)
{
    // Puts back the stream's spacing and quoting at the end. The typed text is written before
    // noquote() and so keeps its quotes, while the result or error name has none.
    const QDebugStateSaver saver(debug);
    debug.nospace() << "Orvane::Query(" << query.text() << ", ";
    if (query.isValid())
        debug.noquote() << query.resultString(6, true);
    else
        debug.noquote() << QMetaEnum::fromType<Query::Error>().valueToKey(query.error());
    return debug << ')';
}
#endif

} // namespace Orvane
