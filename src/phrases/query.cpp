// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/query.h>

#include <QDebug>
#include <QMetaEnum>

#include "amountreader.h"
#include "everydayreading.h"
#include "expressionreader.h"
#include "phrasenames.h"
#include "phraseparser.h"
#include "phrasepieces.h"
#include "query_p.h"
#include "questions.h"
#include "resulttext.h"
#include "unitexpression.h"
#include "visibletext.h"

#include "core/converter_p.h"
#include "core/translationdomain.h"
#include "core/unitcategory_p.h"
#include "currency/currencycategory.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Orvane
{

namespace
{

QString categoryName(const Unit &unit)
{
    const UnitPrivate *u = UnitPrivate::get(unit);
    return u && u->category ? u->category->name : QString();
}

// One name of the phrase with what it may stand for.
struct PhraseName {
    QStringView text;
    PhraseNames::Meanings meanings;

    const Unit *in(CategoryId category, bool withFallback) const
    {
        for (const Unit &unit : meanings.units) {
            if (unit.categoryId() == category)
                return &unit;
        }
        if (withFallback) {
            for (const Unit &unit : meanings.fallback) {
                if (unit.categoryId() == category)
                    return &unit;
            }
        }
        return nullptr;
    }
    const Unit &lowest() const
    {
        static const Unit null;
        return !meanings.units.isEmpty() ? meanings.units.first()
                                         : !meanings.fallback.isEmpty() ? meanings.fallback.first() : null;
    }
};

// The lowest category in which every name of [first, end) has a meaning, or InvalidCategory.
CategoryId commonCategory(const ConverterPrivate &registry, const QVarLengthArray<PhraseName, 4> &names,
                          qsizetype first, qsizetype end)
{
    for (const bool withFallback : {false, true}) {
        for (const UnitCategory &category : registry.categories) {
            bool all = true;
            for (qsizetype i = first; i < end && all; ++i)
                all = names[i].in(category.id(), withFallback) != nullptr;
            if (all)
                return category.id();
        }
    }
    return InvalidCategory;
}

UnitCategory categoryWithId(const ConverterPrivate &registry, CategoryId id)
{
    for (const UnitCategory &category : registry.categories) {
        if (category.id() == id)
            return category;
    }
    return UnitCategory();
}

// Typed text in a message: on one line, and nothing in it that a terminal obeys.
QString shown(QStringView text)
{
    return visibleText(text);
}

bool isMark(QStringView name)
{
    return name == u"'" || name == u"\"" || name == u"\u2032" || name == u"\u2033";
}

} // namespace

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
    const QString plain = withPlainDigits(text, locale);
    const PhrasePieces pieces = splitPhrase(plain);
    if (pieces.isEmpty()) {
        setError(Query::EmptyText, QueryMessage::EmptyText, 0, int(text.size()), {});
        return;
    }
    const Converter converter;
    const AmountReader amounts(plain, pieces, locale);
    const PhraseNames names(*ConverterPrivate::get(converter));
    PhraseParser parser(plain, pieces, amounts, names);
    ParsedPhrase phrase;
    std::optional<ExpressionReader> expression;
    const UnitWords words(names.registry());
    const bool parsed = parser.tryParse(&phrase);
    if (!parsed) {
        // An expression before the diagnosis of the phrase, which costs more.
        expression.emplace(plain, text, pieces, amounts, names, words);
        if (expression->hasBadPower())
            return takeExpressionError(expression->read(false));
        if (expression->isQuantity() && (expression->hasOperators() || expression->hasConnector())) {
            const ExpressionReader::Result result = expression->read(false);
            if (result.error == Query::NoError) {
                takeExpression(result);
                return;
            }
        }
        phrase = parser.diagnose();
    }
    readPhrase(parser, phrase, pieces, names, plain);
    // A phrase that read as catalogue units keeps its reason ("2 g/m" has
    // no default unit, a rate may be missing, "5 ft to ft ft" repeats a
    // unit) unless its units are of categories that do not go together:
    // "1 kW h" is energy.
    if (error == Query::NoError || (parsed && error != Query::DifferentCategories))
        return;
    if (!expression)
        expression.emplace(plain, text, pieces, amounts, names, words);
    readExpression(*expression);
}

void QueryPrivate::readPhrase(PhraseParser &parser, const ParsedPhrase &phrase, const PhrasePieces &pieces,
                              const PhraseNames &names, QStringView plain)
{
    if (phrase.error == Query::NoError && phrase.parts.isEmpty()) // a diagnosis that found no fault
        return setError(Query::UnexpectedText, QueryMessage::UnexpectedText, 0, int(text.size()), {shown(text)});
    if (phrase.error == Query::NoError) {
        resolve(phrase, pieces, names, plain);
        ParsedPhrase lenient;
        if (error == Query::DifferentCategories && !phrase.lenient && parser.parseLeniently(&lenient)) {
            // Exact names that do not go together may be parts of one that is
            // matched leniently; if that does not resolve either, the first
            // reason stands.
            const Query::Error exactError = error;
            const QueryMessage exactMessage = message;
            const QStringList exactArguments = messageArguments;
            const int exactPosition = errorPosition;
            const int exactLength = errorLength;
            resolve(lenient, pieces, names, plain);
            if (error != Query::NoError) {
                setError(exactError, exactMessage, exactPosition, exactLength, exactArguments);
                suggestions.clear();
            }
        }
        return;
    }

    const int start = pieces[phrase.errorSpan.first].start;
    const int length = pieces[phrase.errorSpan.end - 1].end() - start;
    const QString atFault = text.mid(start, length);
    QueryMessage message = QueryMessage::NoNumber;
    switch (phrase.error) {
    case Query::NoUnit:
        message = QueryMessage::NoUnit;
        break;
    case Query::UnknownUnit:
        message = QueryMessage::UnknownUnit;
        break;
    case Query::UnknownTarget:
        message = QueryMessage::UnknownTarget;
        break;
    case Query::MissingTarget:
        message = QueryMessage::MissingTarget;
        break;
    case Query::UnexpectedText:
        message = QueryMessage::UnexpectedText;
        break;
    default:
        break;
    }
    setError(phrase.error, message, start, length, {shown(atFault)});
    if (phrase.error == Query::UnknownUnit || phrase.error == Query::UnknownTarget)
        suggestions = names.suggestions(atFault);
}

void QueryPrivate::readExpression(ExpressionReader &reader)
{
    // Only what does not read as a phrase of catalogue units: every such
    // phrase keeps its meaning. Units written one after another multiply,
    // but after a target that needed no connector they are the text that
    // follows it: "5 km mi m".
    if (!reader.isQuantity() || (error == Query::UnexpectedText && !reader.hasOperators() && !reader.hasConnector()))
        return;
    ExpressionReader::Result result = reader.read(false);
    const auto unknownName = [](Query::Error error) {
        return error == Query::UnknownUnit || error == Query::UnknownTarget;
    };
    if (unknownName(result.error)) {
        // Leniently matched names read further, or not at all.
        const ExpressionReader::Result lenient = reader.read(true);
        if (!unknownName(lenient.error))
            result = lenient;
    }
    // Units side by side multiply only into a quantity of a category (the
    // reader's rule): "5 km kg" stays the refusal of its target, with the
    // product written out as a hint.
    if (!reader.hasOperators() && error == Query::DifferentCategories && result.error == Query::DifferentCategories) {
        suggestions = result.suggestions;
        return;
    }
    if (result.error != Query::NoError) {
        // The phrase's own reason stands unless the text is an expression,
        // or the expression got further than the names; an amount in a
        // target says what is wrong with it better than the phrase can.
        if (result.message == QueryMessage::AmountInTarget)
            return takeExpressionError(result);
        const bool further = !unknownName(result.error) && result.error != Query::NoUnit
            && result.error != Query::UnexpectedText && result.error != Query::MissingTarget
            && result.error != Query::InvalidExpression && result.error != Query::NoNumber;
        const bool phraseFailedAtNames = unknownName(error) || error == Query::UnexpectedText || error == Query::NoUnit;
        if (reader.hasOperators() || (further && phraseFailedAtNames))
            takeExpressionError(result);
        return;
    }
    takeExpression(result);
}

void QueryPrivate::takeExpressionError(const ExpressionReader::Result &result)
{
    severalAmounts = true;
    setError(result.error, result.message, result.position, result.length, result.arguments);
    suggestions = result.suggestions;
    if (result.unrated) // the currency whose rate is missing
        value = Value(1, *result.unrated);
}

void QueryPrivate::takeExpression(const ExpressionReader::Result &result)
{
    severalAmounts = true; // as far as a day's rates are concerned: its sums took today's
    suggestions.clear();
    value = Value();
    targets.clear();
    this->result = Value();
    // No silent nonsense here either: a result beyond the double range, a
    // temperature below absolute zero.
    if (std::isinf(result.number))
        return setError(Query::OutOfRange, QueryMessage::AmountOutOfRange, 0, int(text.size()), {shown(text)});
    if (result.unit && result.unit->categoryId() == TemperatureCategory && !result.temperatureInterval) {
        const Unit &kelvin = ConverterPrivate::get(Converter())->unitWithId(Kelvin);
        if (Value(result.number, *result.unit).convertTo(kelvin).number() < -1e-9)
            return setError(Query::BelowAbsoluteZero, QueryMessage::BelowAbsoluteZero, 0, int(text.size()),
                            {shown(text), Value(0, kelvin).convertTo(*result.unit).toSymbolString(0, 'g', 6)});
    }
    usesRateTable = result.usesRateTable;
    if (result.unit) {
        this->result = Value(result.number, *result.unit);
        value = this->result;
        if (result.targetGiven) {
            targets.append(*result.unit);
            for (const Unit *unit : result.mixed)
                targets.append(*unit);
        }
    } else {
        this->result = Value();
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

void QueryPrivate::setError(Query::Error error, QueryMessage message, int position, int length,
                            const QStringList &arguments)
{
    this->error = error;
    this->message = message;
    errorPosition = position;
    errorLength = length;
    messageArguments = arguments;
}

void QueryPrivate::resolve(const ParsedPhrase &phrase, const PhrasePieces &pieces, const PhraseNames &names,
                           QStringView plain)
{
    // Names are looked up as parsed; messages quote them as typed.
    const auto spanText = [&](const PieceSpan &span) {
        const int start = pieces[span.first].start;
        return plain.mid(start, pieces[span.end - 1].end() - start);
    };
    const auto typed = [&](QStringView parsed) {
        return shown(QStringView(text).mid(parsed.data() - plain.data(), parsed.size()));
    };
    const auto spanError = [&](Query::Error error, QueryMessage message, const PieceSpan &span,
                               const QStringList &arguments) {
        const int start = pieces[span.first].start;
        setError(error, message, start, pieces[span.end - 1].end() - start, arguments);
    };
    for (const ParsedPhrase::Part &part : phrase.parts) {
        if (std::isnan(part.number))
            return spanError(Query::NotANumber, QueryMessage::NoNumber, part.amount,
                             {typed(spanText(part.amount))});
        const bool typedAmount = part.amount.first < part.amount.end; // not so for "km to mi"
        if (typedAmount && AmountReader::isBeyondRange(spanText(part.amount), part.number))
            return spanError(Query::OutOfRange, QueryMessage::AmountOutOfRange, part.amount,
                             {typed(spanText(part.amount))});
    }

    const qsizetype partCount = phrase.parts.size();
    severalAmounts = partCount > 1;
    QVarLengthArray<PhraseName, 4> phraseNames;
    // Clock notation without a unit counts hours ("1:30:15"); messages quote its amount.
    const auto impliedHours = [&](qsizetype i) {
        return i < partCount && phrase.parts[i].name.first == phrase.parts[i].name.end;
    };
    for (qsizetype i = 0; i < partCount; ++i)
        phraseNames.append({spanText(impliedHours(i) ? phrase.parts[i].amount : phrase.parts[i].name), {}});
    const ConverterPrivate &registry = names.registry();
    for (const PieceSpan &target : phrase.targets)
        phraseNames.append({spanText(target), {}});

    // Primes between feet and inches: 5'10".
    bool feetAndInches = partCount > 1;
    for (qsizetype i = 0; i < partCount && feetAndInches; ++i)
        feetAndInches = isMark(phraseNames[i].text);

    // Usually every name is known exactly, and in one category: no other
    // needs asking. Pointers into the registry and the meanings below, which
    // outlive them: copies of Unit handles would cost reference counts.
    QVarLengthArray<const Unit *, 4> units;
    CategoryId category = InvalidCategory;
    for (qsizetype i = 0; i < phraseNames.size() && !feetAndInches; ++i) {
        const Unit &unit = impliedHours(i) ? registry.unitWithId(Hour) : names.lowest(phraseNames[i].text);
        if ((i < partCount && phrase.parts[i].currencySign) || !unit.isValid()
            || (category != InvalidCategory && unit.categoryId() != category)) {
            units.clear();
            break;
        }
        category = unit.categoryId();
        units.append(&unit);
    }

    if (units.isEmpty()) {
        for (qsizetype i = 0; i < phraseNames.size(); ++i) {
            PhraseName &name = phraseNames[i];
            if (impliedHours(i))
                name.meanings.units.append(registry.unitWithId(Hour));
            else if (i < partCount && phrase.parts[i].currencySign)
                name.meanings.units.append(names.currencyBefore(name.text));
            else if (i < partCount && feetAndInches)
                name.meanings.units.append(names.feetOrInches(name.text));
            else
                name.meanings = names.meanings(name.text);
        }
        category = commonCategory(registry, phraseNames, 0, phraseNames.size());
        if (category == InvalidCategory) {
            const CategoryId quantity = commonCategory(registry, phraseNames, 0, partCount);
            if (quantity == InvalidCategory) {
                qsizetype odd = 1;
                while (odd < partCount && commonCategory(registry, phraseNames, 0, odd + 1) != InvalidCategory)
                    ++odd;
                const PhraseName &first = phraseNames[0];
                return spanError(Query::DifferentCategories, QueryMessage::PartsOfDifferentCategories,
                                 phrase.parts[odd].name,
                                 {typed(phraseNames[odd].text), categoryName(phraseNames[odd].lowest()),
                                  typed(first.text), categoryName(first.lowest())});
            }
            qsizetype odd = partCount;
            while (odd + 1 < phraseNames.size() && phraseNames[odd].in(quantity, true))
                ++odd;
            const UnitCategory quantityCategory = categoryWithId(registry, quantity);
            return spanError(Query::DifferentCategories, QueryMessage::TargetOfAnotherCategory,
                             phrase.targets[odd - partCount],
                             {typed(phraseNames[0].text), quantityCategory.name(), typed(phraseNames[odd].text),
                              categoryName(phraseNames[odd].lowest())});
        }
        for (const PhraseName &name : phraseNames)
            units.append(name.in(category, true));
    }

    // Without a target, a quantity whose names several categories know is
    // read in its everyday sense (everydayreading.cpp), where it has one.
    QStringList otherReadings;
    const auto signOrClock = [](const ParsedPhrase::Part &part) {
        return part.currencySign || part.name.first == part.name.end;
    };
    if (phrase.targets.isEmpty() && !feetAndInches
        && std::none_of(phrase.parts.begin(), phrase.parts.end(), signOrClock)) {
        QStringList partNames;
        for (qsizetype i = 0; i < partCount; ++i)
            partNames.append(phraseNames[i].text.toString());
        const Readings readings = exactReadings(registry, partNames);
        if (readings.size() > 1) {
            const CategoryId everyday = everydayReading(readings);
            if (everyday == InvalidCategory) {
                for (qsizetype i = 0; i < std::min<qsizetype>(readings.size(), 5); ++i) {
                    const UnitCategory other = categoryWithId(registry, readings.at(i));
                    const Unit *unit = UnitCategoryPrivate::get(other)->find(partNames.first());
                    suggestions.append(readingSuggestion(unit->description(), other.name()));
                }
                return spanError(Query::AmbiguousUnit, QueryMessage::AmbiguousName, phrase.parts[0].name,
                                 {typed(phraseNames[0].text)});
            }
            if (everyday != category) {
                category = everyday;
                const UnitCategoryPrivate *record = UnitCategoryPrivate::get(categoryWithId(registry, everyday));
                for (qsizetype i = 0; i < partCount; ++i)
                    units[i] = record->find(partNames.at(i));
            }
            for (const CategoryId reading : readings) {
                if (reading != category)
                    otherReadings.append(categoryWithId(registry, reading).name());
            }
        }
    }

    // Clock fields after hours are minutes and seconds, after minutes seconds.
    for (qsizetype i = 0; i < partCount; ++i) {
        const ParsedPhrase::Part &part = phrase.parts[i];
        const UnitId unit = units[i]->id();
        if (part.clockFields && unit != Hour && (part.clockFields == 3 || unit != Minute))
            return spanError(Query::NoNumber, QueryMessage::NoNumber, part.amount, {typed(spanText(part.amount))});
    }

    // The parts add up in the last one's unit; after a negative first part
    // the others count negative too (-5 ft 10 in is -70 in), and after a
    // positive one a signed part is a difference (2 m -35 cm is 1.65 m).
    const Unit &last = *units[partCount - 1];
    const bool negative = std::signbit(phrase.parts[0].number);
    const auto counted = [&](qsizetype i) {
        const double number = phrase.parts[i].number;
        return negative ? -std::fabs(number) : number;
    };
    double sum = counted(partCount - 1);
    for (qsizetype i = 0; i + 1 < partCount; ++i)
        sum += Value(counted(i), *units[i]).convertTo(last).number();
    const PieceSpan quantitySpan{phrase.parts[0].name.first < phrase.parts[0].amount.first ? phrase.parts[0].name.first
                                                                                          : phrase.parts[0].amount.first,
                                 phrase.parts[partCount - 1].currencySign ? phrase.parts[partCount - 1].amount.end
                                                                          : phrase.parts[partCount - 1].name.end};
    // Not-a-number comes of a currency without a rate, which the result tells.
    if (std::isinf(sum))
        return spanError(Query::OutOfRange, QueryMessage::AmountOutOfRange, quantitySpan,
                         {typed(spanText(quantitySpan))});
    if (category == TemperatureCategory) {
        // A nanokelvin below zero is a rounding error at absolute zero.
        const Unit &kelvin = registry.unitWithId(Kelvin);
        if (Value(sum, last).convertTo(kelvin).number() < -1e-9)
            return spanError(Query::BelowAbsoluteZero, QueryMessage::BelowAbsoluteZero, quantitySpan,
                             {typed(spanText(quantitySpan)),
                              Value(0, kelvin).convertTo(last).toSymbolString(0, 'g', 6)});
    }
    // A unit a mixed target already has, by whatever name, would only show a zero.
    for (qsizetype i = partCount; i < units.size(); ++i) {
        for (qsizetype j = partCount; j < i; ++j) {
            if (*units[j] == *units[i]) {
                const PieceSpan &repeated = phrase.targets[i - partCount];
                return spanError(Query::UnexpectedText, QueryMessage::UnexpectedText, repeated,
                                 {typed(spanText(repeated))});
            }
        }
    }
    value = Value(sum, last);
    for (qsizetype i = partCount; i < units.size(); ++i)
        targets.append(*units[i]);

    const Unit target = targets.isEmpty() ? categoryWithId(registry, category).defaultUnit() : targets.first();
    if (target.isNull())
        return spanError(Query::NoDefaultUnit, QueryMessage::NoDefaultUnit, quantitySpan,
                         {categoryWithId(registry, category).name()});
    result = value.convertTo(target);
    if (!result.isValid()) {
        result = Value();
        for (qsizetype i = 0; i < units.size(); ++i) {
            if (CurrencyCategoryPrivate::lacksRate(*units[i]))
                return spanError(Query::NoExchangeRate, QueryMessage::NoExchangeRate,
                                 i < partCount ? phrase.parts[i].name : phrase.targets[i - partCount],
                                 {units[i]->symbol()});
        }
        return spanError(Query::NoResult, QueryMessage::NoResult, quantitySpan,
                         {typed(spanText(quantitySpan)), target.symbol()});
    }
    if (std::isinf(result.number())) {
        result = Value();
        return spanError(Query::OutOfRange, QueryMessage::ResultOutOfRange, quantitySpan,
                         {typed(spanText(quantitySpan)), target.symbol()});
    }
    error = Query::NoError;
    errorPosition = -1;
    errorLength = 0;
    usesRateTable = category == CurrencyCategory && std::any_of(units.begin(), units.end(), [&target](const Unit *unit) {
        return CurrencyCategoryPrivate::usesRateTable(*unit, target);
    });
    // Say which other categories know the names.
    if (!otherReadings.isEmpty())
        suggestions.swap(otherReadings);
}

Query::Query()
    : d(new QueryPrivate(QString(), QLocale::c()))
{
}

Query::Query(const QString &text, const QLocale &locale)
    : d(new QueryPrivate(text, locale))
{
}

Query::Query(const Query &other) = default;
Query::Query(Query &&other) noexcept = default;
Query::~Query() = default;
Query &Query::operator=(const Query &other) = default;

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

QString Query::resultString(int precision, bool symbols) const
{
    if (!isValid())
        return QString();
    if (d->composed)
        return composedText(d->composedNumber, d->composedUnit, precision);
    return splitAmountText(d->result, d->targets, precision, symbols);
}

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

int Query::errorPosition() const
{
    return d->errorPosition;
}

int Query::errorLength() const
{
    return d->errorLength;
}

QStringList Query::suggestions() const
{
    return d->suggestions;
}

QString Query::suggestionString() const
{
    return isValid() ? QString() : suggestionLine(d->suggestions);
}

#ifndef QT_NO_DEBUG_STREAM
QDebug operator<<(QDebug debug, const Query &query)
{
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
