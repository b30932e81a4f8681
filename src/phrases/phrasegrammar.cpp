// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "phrasegrammar.h"

#include "everydayreading.h"
#include "visibletext.h"

#include "core/converter_p.h"
#include "core/unitcategory_p.h"
#include "currency/currencycategory.h"

#include <algorithm>
#include <cmath>

namespace Orvane
{

namespace
{

// No catalogue name is longer, in characters and in tokens.
constexpr int longestName = 64;
constexpr int mostNameTokens = 12;
// Of the words that may connect ("in", "to"), so many are tried as the connector.
constexpr int mostConnectors = 8;

// Of a name's meanings, the one of its everyday sense where the table of
// preferences gives one (everydayreading.cpp), else the best.
const UnitMeasure &everydayMeaning(const UnitWords::Meanings &meanings)
{
    if (meanings.size() > 1) {
        Readings readings;
        for (const UnitMeasure &meaning : meanings)
            readings.append(meaning.unit ? meaning.unit->categoryId() : InvalidCategory);
        const CategoryId everyday = everydayReading(readings);
        for (const UnitMeasure &meaning : meanings) {
            if (everyday != InvalidCategory && meaning.unit && meaning.unit->categoryId() == everyday)
                return meaning;
        }
    }
    return meanings.first();
}

} // namespace

// A value of the expression in base units. An absolute temperature is in
// kelvins and keeps what it counts as an interval.
struct PhraseGrammar::Operand {
    double value = 0;
    Dimension dimension;
    bool absolute = false;
    double interval = 0;
    const Unit *scale = nullptr;
    int first = 0; // tokens, for messages
    int end = 0;
    // The unit of a quantity, and of a sum that of its first term, for a
    // result without target.
    int unitFirst = -1;
    int unitEnd = -1;
    bool sum = false;
    // Amounts of the vocabulary's names and nothing else: the plain
    // quantity that the names' categories read.
    bool isPlain = false;
    PlainQuantity plain;
    // A unit that converts only by its formula, tokens [formula, formulaEnd):
    // it stands only in a plain quantity.
    int formula = -1;
    int formulaEnd = -1;

    void toInterval()
    {
        if (absolute) {
            value = interval;
            absolute = false;
        }
    }
    // A difference of temperatures: it may lie below zero.
    bool isTemperatureInterval() const { return !absolute && dimension == Dimension::base(Dimension::Temperature); }
};

PhraseGrammar::PhraseGrammar(const PhraseTokens &tokens, const PhraseNames &names, const UnitWords &words)
    : m_phrase(tokens)
    , m_plain(tokens.plain)
    , m_typed(tokens.typed)
    , m_tokens(tokens.list)
    , m_names(names)
    , m_words(words)
{
}

QString PhraseGrammar::typedText(int first, int end) const
{
    if (first >= end)
        return QString();
    const int start = m_tokens[first].start;
    return visibleText(m_typed.mid(start, m_tokens[end - 1].end - start));
}

QStringView PhraseGrammar::plainAt(int start, int end) const
{
    return m_plain.mid(start, end - start);
}

QStringView PhraseGrammar::plainText(int first, int end) const
{
    const int start = m_tokens[first].start;
    return m_plain.mid(start, m_tokens[end - 1].end - start);
}

bool PhraseGrammar::fail(Query::Error error, QueryMessage message, int first, int end, const QStringList &arguments)
{
    if (m_error.error != Query::NoError)
        return false;
    first = std::min(first, int(m_tokens.size()) - 1);
    end = std::max(end, first + 1);
    end = std::min(end, int(m_tokens.size()));
    m_error.error = error;
    m_error.message = message;
    m_error.position = m_tokens[first].start;
    m_error.length = m_tokens[end - 1].end - m_error.position;
    m_error.arguments = arguments.isEmpty() ? QStringList{typedText(first, end)} : arguments;
    return false;
}

// A result of not-a-number: a currency without a rate went into it, or else
// NoResult with the arguments of its message.
void PhraseGrammar::failNotANumber(const Operand &quantity, const QStringList &arguments)
{
    if (m_unrated)
        fail(Query::NoExchangeRate, QueryMessage::NoExchangeRate, quantity.first, quantity.end, {m_unrated->symbol()});
    else
        fail(Query::NoResult, QueryMessage::NoResult, quantity.first, quantity.end, arguments);
    m_error.unrated = m_unrated;
}

PhraseGrammar::Result PhraseGrammar::read(bool lenient)
{
    if (m_phrase.error.error != Query::NoError)
        return m_phrase.error;
    m_lenient = lenient;
    m_unrated = nullptr;
    const int count = int(m_tokens.size());
    if (count == 0) {
        Result empty;
        empty.fail(Query::EmptyText, QueryMessage::EmptyText, 0, int(m_typed.size()), {});
        return empty;
    }
    // What a phrase must start with: an amount, or a currency sign that
    // touches one, or units before a connector ("km to mi"); amounts alone
    // have no unit.
    const auto noNumber = [this, count] {
        int end = 1;
        while (end < count && m_tokens[end].start == m_tokens[end - 1].end)
            ++end;
        Result none;
        none.fail(Query::NoNumber, QueryMessage::NoNumber, m_tokens[0].start, m_tokens[end - 1].end - m_tokens[0].start,
                  {typedText(0, end)});
        return none;
    };
    const bool clock =
        std::any_of(m_tokens.cbegin(), m_tokens.cend(), [](const Token &token) { return token.clockFields == 3; });
    if (!m_phrase.name && !clock) {
        if (m_tokens[0].kind != Token::Number)
            return noNumber();
        Result none;
        none.fail(Query::NoUnit, QueryMessage::NoUnit, m_tokens[0].start, m_tokens[0].end - m_tokens[0].start,
                  {typedText(0, 1)});
        return none;
    }
    const bool signBefore = count > 1 && m_tokens[1].kind == Token::Number && m_tokens[1].start == m_tokens[0].end
        && !m_names.currencyBefore(plainText(0, 1)).isNull();
    const bool unitsFirst = m_tokens[0].kind == Token::Name && !signBefore && !m_phrase.operators;
    const auto *const connector = std::find_if(m_tokens.cbegin() + 1, m_tokens.cend(), [](const Token &token) {
        return token.kind == Token::Connector || token.connectorWord;
    });
    if (unitsFirst && connector == m_tokens.cend())
        return noNumber();
    m_atoms.clear();
    m_atoms.resize(count);
    Result result = readSplits();
    // Amounts were added or computed with: a day's rates would give another result.
    result.severalAmounts =
        std::count_if(m_tokens.cbegin(), m_tokens.cend(),
                      [](const Token &token) { return token.kind == Token::Number && !token.exponent; })
        > 1;
    // Units before their connector that do not read: "kilomter to mi", "km 5 to mi".
    if (unitsFirst && result.error != Query::NoError && result.position < connector->start)
        return noNumber();
    return result;
}

PhraseGrammar::Result PhraseGrammar::readSplits()
{
    const int count = int(m_tokens.size());
    const auto start = [this] {
        m_error = Result();
        m_floatingRate = false;
    };

    // A connector sign splits the phrase where it stands; a connector word
    // only where the rest reads as a target.
    QVarLengthArray<int, mostConnectors> connectors;
    for (int i = 1; i + 1 < count && connectors.size() < mostConnectors; ++i) {
        if (m_tokens[i].kind == Token::Connector || m_tokens[i].connectorWord)
            connectors.append(i);
    }
    Result firstError;
    Result quantityError; // of the first split at a connector word
    for (const int c : connectors) {
        // No target starts with a connector that a target follows: of
        // "in to mi", "to" connects; of "to in", "in" is the inch.
        if (m_tokens[c + 1].kind == Token::Connector || (m_tokens[c + 1].connectorWord && c + 2 < count))
            continue;
        Operand quantity;
        start();
        if (!parseExpression(0, c, &quantity)) {
            if (m_tokens[c].kind == Token::Connector)
                return m_error;
            if (quantityError.error == Query::NoError)
                quantityError = m_error;
            continue;
        }
        Result result;
        m_error = Result();
        if (convert(quantity, c + 1, count, &result))
            return converted(quantity, result);
        // Names of a target that fit no other way stay its reason: "20 EUR in USD".
        if (m_plainTarget && m_error.error != Query::DifferentCategories)
            return m_error;
        if (m_tokens[c].kind == Token::Connector || firstError.error == Query::NoError)
            firstError = m_error;
        if (m_tokens[c].kind == Token::Connector)
            return firstError;
    }
    // Without a connector, the words after a complete quantity are its
    // target ("1 kWh J", "1 mi ft in"); they multiply only into a quantity
    // of a category when the target is of another ("2 kW h").
    Result mismatch;
    const bool connectorSign =
        std::any_of(m_tokens.cbegin(), m_tokens.cend(), [](const Token &t) { return t.kind == Token::Connector; });
    if (!connectorSign) {
        // No target is longer than the longest name: a bound on the splits.
        for (int c = std::max(2, count - mostNameTokens); c < count; ++c) {
            // A connector word alone is no target: "5 km in" lacks one.
            if (!startsTarget(c) || (c + 1 == count && m_tokens[c].connectorWord))
                continue;
            Operand quantity;
            start();
            if (!parseExpression(0, c, &quantity)) {
                // A fault further before the split than a name reaches is
                // every later split's too.
                if (m_error.position + m_error.length <= m_tokens[std::max(0, c - mostNameTokens)].start)
                    break;
                continue;
            }
            // The longest run of words that is one name is that unit: "1 t oz".
            if (quantity.unitFirst >= 0 && nameRunsOn(quantity.unitFirst, c))
                continue;
            Result result;
            m_error = Result();
            if (convert(quantity, c, count, &result))
                return converted(quantity, result);
            // Names of a target that fit no other way stay its reason: "inf km m".
            if (m_plainTarget && m_error.error != Query::DifferentCategories)
                return m_error;
            if (m_error.error == Query::DifferentCategories && mismatch.error == Query::NoError) {
                mismatch = m_error;
                mismatch.suggestions = {productText(quantity.unitFirst, count)};
            }
        }
    }
    // A connector with nothing after it, unless the word is a unit that
    // completes an amount ("5 ft 10 in").
    if (count > 1) {
        const Token &last = m_tokens[count - 1];
        const bool amountUnit = last.kind != Token::Connector && m_tokens[count - 2].kind == Token::Number;
        if ((last.kind == Token::Connector || last.connectorWord) && !amountUnit) {
            Operand quantity;
            start();
            if (parseExpression(0, count - 1, &quantity)) {
                fail(Query::MissingTarget, QueryMessage::MissingTarget, count - 1, count);
                return m_error;
            }
        }
    }
    Operand quantity;
    start();
    if (parseExpression(0, count, &quantity)) {
        Result result;
        finish(quantity, &result);
        if (mismatch.error != Query::NoError && !result.unit)
            return firstError.error != Query::NoError ? firstError : mismatch;
        if (!quantity.isPlain)
            result.usesRateTable = m_floatingRate;
        result.temperatureInterval = quantity.isTemperatureInterval();
        return result;
    }
    if (firstError.error != Query::NoError)
        return firstError;
    // Units side by side whose product does not read keep the refusal of their target.
    if (mismatch.error != Query::NoError)
        return mismatch;
    // A connector is no unit where a target can follow it: the quantity
    // before it says what is wrong ("1 h 30 en minutes").
    if (quantityError.error != Query::NoError)
        return quantityError;
    const Result whole = m_error;
    return !m_phrase.operators && trailingText() ? m_error : whole;
}

bool PhraseGrammar::trailingText()
{
    // A quantity and the names of its target, then more: "5 km mi 3".
    const int count = int(m_tokens.size());
    int names = count; // the end of the run of names from c on
    for (int c = count - 1; c > 0; --c) {
        if (m_tokens[c].kind != Token::Name) {
            names = c;
            continue;
        }
        if (names == count || names - c > mostNameTokens || m_tokens[c].start == m_tokens[c - 1].end)
            continue;
        Operand quantity;
        m_error = Result();
        QVarLengthArray<TextSpan, 2> targets;
        if (parseExpression(0, c, &quantity) && quantity.unitFirst >= 0 && plainTargets(c, names, &targets)) {
            m_error = Result();
            return fail(Query::UnexpectedText, QueryMessage::UnexpectedText, names, count), true;
        }
    }
    return false;
}

PhraseGrammar::Result PhraseGrammar::converted(const Operand &quantity, Result result) const
{
    result.targetGiven = true;
    if (!quantity.isPlain)
        result.usesRateTable = m_floatingRate;
    result.temperatureInterval = quantity.isTemperatureInterval();
    return result;
}

bool PhraseGrammar::startsTarget(int first) const
{
    // The quantity ends with its unit: a name, a power or a parenthesis.
    const Token &last = m_tokens[first - 1];
    const bool unitEnd = last.kind == Token::Name || last.kind == Token::Superscript || last.kind == Token::Close
        || (last.kind == Token::Number && last.exponent);
    if (!unitEnd || m_tokens[first].kind != Token::Name || m_tokens[first].start == last.end)
        return false;
    // Words of units: names, and operators only within a word ("km/h").
    for (int i = first + 1; i < int(m_tokens.size()); ++i) {
        if (m_tokens[i].kind != Token::Name && m_tokens[i].start != m_tokens[i - 1].end)
            return false;
    }
    return true;
}

QString PhraseGrammar::productText(int first, int end) const
{
    QStringList names;
    for (int i = std::max(first, 0); i < end; ++i) {
        if (m_tokens[i].kind == Token::Name)
            names.append(typedText(i, i + 1));
    }
    return names.join(u'*');
}

bool PhraseGrammar::parseExpression(int first, int end, Operand *operand)
{
    m_pos = first;
    m_end = end;
    m_depth = 0;
    m_target = false;
    m_unsignedNext = false;
    if (!sum(operand))
        return false;
    if (m_pos < m_end)
        return fail(Query::InvalidExpression, QueryMessage::UnexpectedInExpression, m_pos, m_pos + 1);
    return true;
}

bool PhraseGrammar::sum(Operand *operand)
{
    const int first = m_pos;
    if (!term(operand))
        return false;
    const int unitFirst = operand->unitFirst;
    const int unitEnd = operand->unitEnd;
    bool isSum = false;
    while (m_pos < m_end) {
        const Token &token = m_tokens[m_pos];
        int sign = 0;
        if (token.kind == Token::Plus || token.kind == Token::Minus) {
            sign = token.kind == Token::Plus ? 1 : -1;
            ++m_pos;
        } else if (token.kind == Token::Number && token.sign != 0 && !token.exponent) {
            sign = token.sign; // "2 m -35 cm": the sign is the operator
            m_unsignedNext = true;
        } else {
            break;
        }
        Operand right;
        if (!term(&right) || !leavePlain(operand) || !leavePlain(&right))
            return false;
        isSum = true;
        Operand &left = *operand;
        const Dimension temperature = Dimension::base(Dimension::Temperature);
        // Kelvins and Rankine taken from a temperature of another scale are
        // an interval: "20 °C - 5 K" is 15 °C.
        const auto absoluteScale = [](const Unit *scale) {
            return scale && (scale->id() == Kelvin || scale->id() == Rankine);
        };
        const bool lessAnInterval =
            sign < 0 && left.absolute && right.absolute && absoluteScale(right.scale) && !absoluteScale(left.scale);
        if (left.absolute && right.absolute) {
            if (sign > 0 || lessAnInterval) { // a temperature plus or less an interval
                left.value += sign * right.interval;
                left.interval += sign * right.interval;
            } else { // two temperatures subtract to an interval
                left.value -= right.value;
                left.absolute = false;
            }
        } else if (left.absolute && right.dimension == temperature) {
            left.value += sign * right.value;
            left.interval += sign * right.value;
        } else if (right.absolute && left.dimension == temperature) {
            if (sign > 0) {
                left.interval = left.value + right.interval;
                left.value += right.value;
                left.absolute = true;
                left.scale = right.scale;
            } else {
                left.value -= right.interval;
            }
        } else if (left.dimension == right.dimension) {
            left.value += sign * right.value;
        } else {
            const Dimensions &dimensions = m_words.dimensions();
            return fail(Query::DifferentCategories, QueryMessage::PartsOfDifferentCategories, right.first, right.end,
                        {typedText(right.first, right.end), dimensions.name(right.dimension),
                         typedText(first, right.first - 1), dimensions.name(left.dimension)});
        }
    }
    operand->first = first;
    operand->end = m_pos;
    if (isSum) {
        operand->sum = true;
        operand->unitFirst = unitFirst;
        operand->unitEnd = unitEnd;
    }
    return true;
}

bool PhraseGrammar::term(Operand *operand)
{
    const int first = m_pos;
    if (!unary(operand))
        return false;
    while (m_pos < m_end && (m_tokens[m_pos].kind == Token::Times || m_tokens[m_pos].kind == Token::Divide)) {
        const bool divide = m_tokens[m_pos].kind == Token::Divide;
        ++m_pos;
        Operand right;
        if (!unary(&right) || !leavePlain(operand) || !leavePlain(&right))
            return false;
        operand->toInterval();
        right.toInterval();
        operand->value = divide ? operand->value / right.value : operand->value * right.value;
        if (!operand->dimension.multiply(right.dimension, divide ? -1 : 1))
            return fail(Query::ExpressionTooComplex, QueryMessage::PowerTooLarge, first, m_pos);
        operand->unitFirst = -1;
        operand->sum = false;
    }
    operand->first = first;
    operand->end = m_pos;
    return true;
}

bool PhraseGrammar::unary(Operand *operand)
{
    if (m_pos < m_end && (m_tokens[m_pos].kind == Token::Minus || m_tokens[m_pos].kind == Token::Plus)) {
        const bool minus = m_tokens[m_pos].kind == Token::Minus;
        const int first = m_pos++;
        if (++m_depth > maximumDepth)
            return fail(Query::ExpressionTooComplex, QueryMessage::NestedTooDeeply, first, first + 1);
        const bool ok = unary(operand);
        --m_depth;
        if (!ok || !leavePlain(operand))
            return false;
        if (minus) {
            if (operand->absolute) {
                const UnitPrivate *scale = UnitPrivate::get(*operand->scale);
                operand->value = scale->toDefault(-scale->fromDefault(operand->value));
                operand->interval = -operand->interval;
            } else {
                operand->value = -operand->value;
            }
        }
        operand->first = first;
        operand->unitFirst = -1;
        return true;
    }
    return power(operand);
}

bool PhraseGrammar::exponent(int *power)
{
    const Token &token = m_tokens[m_pos];
    int powerFirst = m_pos; // the power with its sign, for the message
    if (token.kind == Token::Superscript) {
        *power = int(token.number);
        ++m_pos;
    } else {
        const int first = m_pos++;
        powerFirst = m_pos;
        int sign = 1;
        if (m_pos < m_end && (m_tokens[m_pos].kind == Token::Minus || m_tokens[m_pos].kind == Token::Plus))
            sign = m_tokens[m_pos++].kind == Token::Minus ? -1 : 1;
        if (m_pos >= m_end || !m_tokens[m_pos].exponent)
            return fail(Query::InvalidExpression, QueryMessage::UnexpectedInExpression, first, m_pos + 1);
        *power = sign * int(m_tokens[m_pos++].number);
    }
    if (std::abs(*power) > Dimension::maximumExponent)
        return fail(Query::ExpressionTooComplex, QueryMessage::PowerTooLarge, powerFirst, m_pos);
    return true;
}

bool PhraseGrammar::power(Operand *operand)
{
    const int first = m_pos;
    if (!primary(operand))
        return false;
    while (m_pos < m_end && (m_tokens[m_pos].kind == Token::Power || m_tokens[m_pos].kind == Token::Superscript)) {
        int power = 0;
        if (!exponent(&power) || !leavePlain(operand))
            return false;
        operand->toInterval();
        if (!operand->dimension.raise(power))
            return fail(Query::ExpressionTooComplex, QueryMessage::PowerTooLarge, first, m_pos);
        operand->value = std::pow(operand->value, power);
        operand->unitFirst = -1;
        operand->sum = false;
    }
    operand->first = first;
    operand->end = m_pos;
    return true;
}

bool PhraseGrammar::primary(Operand *operand)
{
    if (m_pos >= m_end)
        return fail(Query::InvalidExpression, QueryMessage::UnexpectedInExpression, m_end - 1, m_end);
    const Token &token = m_tokens[m_pos];
    switch (token.kind) {
    case Token::Open: {
        const int open = m_pos++;
        if (++m_depth > maximumDepth)
            return fail(Query::ExpressionTooComplex, QueryMessage::NestedTooDeeply, open, open + 1);
        if (!sum(operand) || !leavePlain(operand))
            return false;
        --m_depth;
        if (m_pos >= m_end || m_tokens[m_pos].kind != Token::Close)
            return fail(Query::InvalidExpression, QueryMessage::UnclosedParenthesis, open, open + 1);
        ++m_pos;
        // A number in parentheses is an amount of the units after it: "(1 + 2) m".
        if (m_pos < m_end && m_tokens[m_pos].kind == Token::Name && operand->dimension.isNumber()
            && !operand->absolute) {
            const double amount = operand->value;
            const int unitFirst = m_pos;
            bool temperature = false;
            const Unit *scale = nullptr;
            if (!units(operand, &temperature, &scale) || !leavePlain(operand))
                return false;
            applyAmount(amount, temperature, scale, operand);
            operand->unitFirst = unitFirst;
            operand->unitEnd = m_pos;
        }
        operand->first = open;
        operand->end = m_pos;
        return true;
    }
    case Token::Number:
    case Token::Name:
        if (token.exponent)
            break;
        return quantity(operand);
    default:
        break;
    }
    return fail(Query::InvalidExpression, QueryMessage::UnexpectedInExpression, m_pos, m_pos + 1);
}

// An amount and its units, and the parts that follow as a mixed quantity
// ("5 ft 10 in"); or units alone, as one of them.
bool PhraseGrammar::quantity(Operand *operand)
{
    const int first = m_pos;
    if (currencyBefore(operand) || feetAndInches(operand))
        return true;
    bool partDone = false;
    bool plain = true;
    PlainQuantity parts;
    // After a negative first part the others count negative too: -5 ft 10 in is -70 in.
    bool negative = false;
    while (m_pos < m_end) {
        const Token &token = m_tokens[m_pos];
        double amount = 1;
        const int amountAt = m_pos;
        if (token.kind == Token::Number && !token.exponent) {
            if (partDone && token.sign != 0)
                break; // a signed number after a quantity is a sum's
            if (token.unreadable)
                return fail(Query::NoNumber, QueryMessage::NoNumber, m_pos, m_pos + 1);
            amount = m_unsignedNext ? std::fabs(token.number) : token.number;
            m_unsignedNext = false;
            if (std::isnan(amount))
                return fail(Query::NotANumber, QueryMessage::NoNumber, m_pos, m_pos + 1);
            if (!partDone)
                negative = std::signbit(amount);
            else if (negative)
                amount = -std::fabs(amount);
            ++m_pos;
        } else if (partDone || token.kind != Token::Name) {
            break;
        }
        Operand part;
        const int unitFirst = m_pos;
        bool temperature = false;
        bool oneName = false;
        const Unit *scale = nullptr;
        if (m_pos < m_end && m_tokens[m_pos].kind == Token::Name) {
            if (!units(&part, &temperature, &scale, &oneName))
                return false;
        } else if (partDone) {
            return fail(Query::NoUnit, QueryMessage::NoUnit, amountAt, m_pos);
        } else if (amountAt < unitFirst && m_tokens[amountAt].clockFields == 3) {
            part = hours(); // "1:30:15" names its hours
            oneName = true;
        } else {
            part.value = 1; // a number
        }
        const bool hasUnit = m_pos > unitFirst;
        // Clock notation counts hours, or minutes, alone: "1:30 h".
        if (amountAt < unitFirst && m_tokens[amountAt].clockFields
            && (hasUnit || m_tokens[amountAt].clockFields != 3)) {
            const UnitId unit = m_pos == unitFirst + 1 && scale ? scale->id() : InvalidUnit;
            if (unit != Hour && (m_tokens[amountAt].clockFields == 3 || unit != Minute))
                return fail(Query::NoNumber, QueryMessage::NoNumber, amountAt, amountAt + 1);
        }
        plain = plain && oneName;
        if (plain) {
            PlainQuantity::Part read;
            read.number = amount;
            const int amountEnd = unitFirst;
            read.amount = amountAt < amountEnd ? span(amountAt, amountEnd)
                                               : TextSpan{m_tokens[unitFirst].start, m_tokens[unitFirst].start};
            read.name = hasUnit ? span(unitFirst, m_pos) : TextSpan{read.amount.end, read.amount.end};
            read.clockFields = amountAt < unitFirst ? m_tokens[amountAt].clockFields : 0;
            parts.parts.append(read);
        }
        if (amountAt < unitFirst && part.formula < 0)
            applyAmount(amount, temperature, scale, &part);
        if (partDone && !plain && (!leavePlain(operand) || !leavePlain(&part)))
            return false;
        if (!partDone) {
            *operand = part;
        } else if (operand->dimension == part.dimension) {
            operand->toInterval();
            part.toInterval();
            operand->value += part.value;
        } else if (plain) {
            // Names that several categories know may still share one: "5 lb 3 N".
            Result read = resolvePlainQuantity(parts, {m_plain, m_typed}, m_names);
            if (read.error != Query::NoError)
                return takeError(read);
            const UnitMeasure measure = m_words.measure(*read.quantityUnit);
            *operand = Operand();
            operand->value = read.quantityNumber * measure.factor;
            operand->dimension = measure.dimension;
        } else {
            const Dimensions &dimensions = m_words.dimensions();
            return fail(Query::DifferentCategories, QueryMessage::PartsOfDifferentCategories, amountAt, m_pos,
                        {typedText(amountAt, m_pos), dimensions.name(part.dimension), typedText(first, amountAt),
                         dimensions.name(operand->dimension)});
        }
        operand->unitFirst = hasUnit ? unitFirst : -1;
        operand->unitEnd = hasUnit ? m_pos : -1;
        partDone = true;
        if (!hasUnit)
            break; // a number, or hours: what follows is an operator's
    }
    operand->first = first;
    operand->end = m_pos;
    operand->isPlain = plain;
    if (plain)
        operand->plain = parts;
    return true;
}

void PhraseGrammar::applyAmount(double amount, bool temperature, const Unit *scale, Operand *operand) const
{
    if (!temperature) {
        operand->value *= amount;
        return;
    }
    // A temperature on its scale, which keeps what it counts as an interval.
    const UnitPrivate *u = UnitPrivate::get(*scale);
    operand->absolute = true;
    operand->scale = scale;
    operand->interval = amount * operand->value;
    operand->value = u->toDefault(amount) * m_words.dimensions().category(u->category).scale;
}

PhraseGrammar::Operand PhraseGrammar::hours() const
{
    const UnitMeasure measure = m_words.measure(m_names.registry().unitWithId(Hour));
    Operand hours;
    hours.value = measure.factor;
    hours.dimension = measure.dimension;
    return hours;
}

// Primes between feet and inches, as in a phrase: 5'10".
bool PhraseGrammar::feetAndInches(Operand *operand)
{
    const int at = m_pos;
    if (at + 4 > m_end)
        return false;
    for (int i = at; i < at + 4; i += 2) {
        if (m_tokens[i].kind != Token::Number || m_tokens[i].exponent || m_tokens[i].clockFields
            || m_tokens[i].unreadable || m_tokens[i + 1].kind != Token::Name)
            return false;
    }
    const Unit foot = m_names.feetOrInches(plainText(at + 1, at + 2));
    const Unit inch = m_names.feetOrInches(plainText(at + 3, at + 4));
    if (foot.id() != Foot || inch.id() != Inch)
        return false;
    const double feet = m_unsignedNext ? std::fabs(m_tokens[at].number) : m_tokens[at].number;
    m_unsignedNext = false;
    const double inches = std::fabs(m_tokens[at + 2].number);
    const UnitMeasure footMeasure = m_words.measure(m_names.registry().unitWithId(Foot));
    const UnitMeasure inchMeasure = m_words.measure(m_names.registry().unitWithId(Inch));
    *operand = Operand();
    operand->value = feet * footMeasure.factor + std::copysign(inches, feet) * inchMeasure.factor;
    operand->dimension = footMeasure.dimension;
    operand->first = at;
    operand->end = m_pos = at + 4;
    operand->unitFirst = at + 3;
    operand->unitEnd = at + 4;
    operand->isPlain = true;
    for (int i = at; i < at + 4; i += 2) {
        PlainQuantity::Part part;
        part.number = i == at ? feet : inches;
        part.amount = span(i, i + 1);
        part.name = span(i + 1, i + 2);
        operand->plain.parts.append(part);
    }
    return true;
}

// A currency sign before its amount: "€20", "US$5".
bool PhraseGrammar::currencyBefore(Operand *operand)
{
    const int at = m_pos;
    if (at + 1 >= m_end || m_tokens[at].kind != Token::Name || m_tokens[at + 1].kind != Token::Number
        || m_tokens[at + 1].exponent || m_tokens[at + 1].unreadable || m_tokens[at + 1].start != m_tokens[at].end)
        return false;
    const Unit currency = m_names.currencyBefore(plainText(at, at + 1));
    const UnitCategoryPrivate *category = currency.isNull() ? nullptr : UnitPrivate::get(currency)->category;
    const Unit *unit = category ? category->unitWithId(currency.id()) : nullptr;
    if (!unit)
        return false;
    const UnitMeasure measure = m_words.measure(*unit);
    if (std::isnan(measure.factor) && !m_unrated)
        m_unrated = unit;
    m_floatingRate = m_floatingRate || CurrencyCategoryPrivate::followsRateTable(*unit);
    const double amount = m_unsignedNext ? std::fabs(m_tokens[at + 1].number) : m_tokens[at + 1].number;
    m_unsignedNext = false;
    operand->value = amount * measure.factor;
    operand->dimension = measure.dimension;
    operand->first = at;
    operand->end = m_pos = at + 2;
    operand->unitFirst = at;
    operand->unitEnd = at + 1;
    operand->isPlain = true;
    PlainQuantity::Part part;
    part.number = amount;
    part.amount = span(at + 1, at + 2);
    part.name = span(at, at + 1);
    part.currencySign = true;
    operand->plain.parts.append(part);
    return true;
}

// Units written one after another multiply ("kW h", "N m"), each with its power.
bool PhraseGrammar::units(Operand *operand, bool *temperature, const Unit **scale, bool *oneName)
{
    operand->value = 1;
    const int unitsFirst = m_pos;
    int count = 0;
    bool powered = false;
    bool catalogueUnit = false;
    while (m_pos < m_end && m_tokens[m_pos].kind == Token::Name) {
        const int first = m_pos;
        UnitMeasure measure;
        if (!atom(&measure))
            return false;
        if (measure.kind == UnitMeasure::Formula || operand->formula >= 0) {
            const int at = measure.kind == UnitMeasure::Formula ? first : operand->formula;
            const int end = measure.kind == UnitMeasure::Formula ? m_pos : operand->formulaEnd;
            if (count > 0 || operand->formula >= 0)
                return fail(Query::FormulaInExpression, QueryMessage::FormulaInExpression, at, end);
            operand->formula = at;
            operand->formulaEnd = end;
            ++count;
            *scale = measure.unit;
            catalogueUnit = true;
            continue;
        }
        double factor = measure.factor;
        Dimension dimension = measure.dimension;
        if (std::isnan(factor) && measure.unit && !m_unrated)
            m_unrated = measure.unit;
        m_floatingRate = m_floatingRate || (measure.unit && CurrencyCategoryPrivate::followsRateTable(*measure.unit));
        while (m_pos < m_end && (m_tokens[m_pos].kind == Token::Power || m_tokens[m_pos].kind == Token::Superscript)) {
            int power = 0;
            if (!exponent(&power))
                return false;
            if (!dimension.raise(power))
                return fail(Query::ExpressionTooComplex, QueryMessage::PowerTooLarge, first, m_pos);
            factor = std::pow(factor, power);
            powered = true;
        }
        operand->value *= factor;
        if (!operand->dimension.multiply(dimension))
            return fail(Query::ExpressionTooComplex, QueryMessage::PowerTooLarge, first, m_pos);
        *temperature = ++count == 1 && measure.kind == UnitMeasure::Temperature && measure.unit;
        *scale = measure.unit;
        catalogueUnit = measure.unit != nullptr;
    }
    *temperature = *temperature && count == 1 && !powered;
    if (operand->formula >= 0 && powered)
        return fail(Query::FormulaInExpression, QueryMessage::FormulaInExpression, operand->formula,
                    operand->formulaEnd);
    if (oneName)
        *oneName = count == 1 && !powered && catalogueUnit && isPlainName(unitsFirst, m_pos);
    return true;
}

bool PhraseGrammar::atom(UnitMeasure *measure)
{
    // Each split reads the words before it again: a word read is kept for
    // the pass, as far as the split lets its name run.
    const int first = m_pos;
    const int last = std::min(m_end, first + mostNameTokens);
    AtomRead &kept = m_atoms[first];
    if (kept.last == last && kept.target == m_target) {
        *measure = kept.measure;
        m_pos = kept.end;
        return true;
    }
    if (!readAtom(measure, last))
        return false;
    kept = {last, m_target, m_pos, *measure};
    return true;
}

bool PhraseGrammar::readAtom(UnitMeasure *measure, int last)
{
    const int first = m_pos;
    // The longest catalogue name first: "m/s²", "l/100 km", "t oz".
    for (int end = last; end > first; --end) {
        const QStringView text = plainText(first, end);
        if (text.size() > longestName)
            continue;
        // A power after a name of several tokens is the last one's: "g/m²"
        // is no square of the catalogue's "g/m".
        if (end - first > 1 && end < m_end
            && (m_tokens[end].kind == Token::Superscript || m_tokens[end].kind == Token::Power))
            continue;
        // A name of several words may be one that the catalogue prints: "degrees Celsius".
        const UnitWords::Meanings meanings = m_words.named(text, true);
        if (meanings.isEmpty()) {
            if (m_lenient && end > first + 1 && m_words.leniently(text, measure)) {
                m_pos = end;
                return true;
            }
            continue;
        }
        // A target keeps choosing as it does elsewhere.
        *measure = m_target ? meanings.first() : everydayMeaning(meanings);
        m_pos = end;
        return true;
    }
    const QStringView word = plainText(first, first + 1);
    // Each split of the phrase asks again; a word that reads as nothing is
    // worked out once per pass.
    const bool lenient = m_lenient && !m_tokens[first].connectorWord; // as isPlainName()
    const bool known = !m_unknownWords.contains(first * 2 + int(lenient));
    if (known && m_words.word(word, lenient, measure)) {
        ++m_pos;
        return true;
    }
    if (known)
        m_unknownWords.append(first * 2 + int(lenient));
    if (m_error.error != Query::NoError)
        return false;
    // Its suggestions are worked out for the error the phrase reports (suggestionsFor()).
    fail(m_target ? Query::UnknownTarget : Query::UnknownUnit,
         m_target ? QueryMessage::UnknownTarget : QueryMessage::UnknownUnit, first, unknownEnd(first));
    return false;
}

void PhraseGrammar::suggestFor(Result *error) const
{
    if (error->error == Query::UnknownUnit || error->error == Query::UnknownTarget)
        error->suggestions = m_names.suggestions(m_plain.mid(error->position, error->length));
}

bool PhraseGrammar::nameRunsOn(int first, int split) const
{
    for (int end = std::min(int(m_tokens.size()), first + mostNameTokens); end > split; --end) {
        const QStringView text = plainText(first, end);
        if (text.size() <= longestName && !m_words.named(text, true).isEmpty())
            return true;
    }
    return false;
}

int PhraseGrammar::unknownEnd(int first) const
{
    // The unknown text runs on over what touches it ("\x1b]0;x"), then
    // over words that are no names either ("zq xv"): "5 furlong m" blames
    // "furlong".
    const auto known = [this](int token) {
        UnitMeasure measure;
        const QStringView word = plainText(token, token + 1);
        return m_tokens[token].kind == Token::Name
            && (!m_words.named(word, true).isEmpty() || m_words.word(word, m_lenient, &measure));
    };
    // Up to an amount of a unit, where the rest would read: "\x1b[31m mi".
    int end = first + 1;
    while (end < m_end && m_tokens[end].start == m_tokens[end - 1].end
           && (m_tokens[end].kind == Token::Name || m_tokens[end].kind == Token::Number)
           && !(m_tokens[end].kind == Token::Number && end + 1 < m_end && known(end + 1)))
        ++end;
    while (end < m_end && m_tokens[end].kind == Token::Name && !m_tokens[end].connectorWord && !known(end))
        ++end;
    return end;
}

TextSpan PhraseGrammar::span(int first, int end) const
{
    return {m_tokens[first].start, m_tokens[end - 1].end};
}

bool PhraseGrammar::isPlainName(int first, int end) const
{
    // A connector is a name only exactly: "to" is no lenient "To" (the
    // French terabyte).
    const bool lenient = m_lenient && !(end == first + 1 && m_tokens[first].connectorWord);
    // Also as the catalogue prints it: "bft", "degrees Celsius".
    const QStringView text = plainText(first, end);
    return m_names.isName(text, lenient) || !m_words.named(text, true).isEmpty();
}

bool PhraseGrammar::plainTargets(int first, int end, QVarLengthArray<TextSpan, 2> *targets) const
{
    // The longest run of words that is one name, then the next: "ft in",
    // "nautical mile m".
    for (int stop = std::min(end, first + mostNameTokens); stop > first; --stop) {
        bool names = true;
        for (int i = first; i < stop && names; ++i)
            names = m_tokens[i].kind == Token::Name;
        if (!names && stop < end)
            continue;
        if (plainText(first, stop).size() > longestName || !isPlainName(first, stop))
            continue;
        targets->append(span(first, stop));
        if (stop == end || plainTargets(stop, end, targets))
            return true;
        targets->removeLast();
    }
    return false;
}

bool PhraseGrammar::resolvePlain(const Operand &quantity, const QVarLengthArray<TextSpan, 2> &targets, Result *result)
{
    PlainQuantity phrase = quantity.plain;
    phrase.targets = targets;
    *result = resolvePlainQuantity(phrase, {m_plain, m_typed}, m_names);
    if (result->error != Query::NoError)
        return takeError(*result);
    return true;
}

bool PhraseGrammar::leavePlain(Operand *operand)
{
    operand->isPlain = false;
    if (operand->formula >= 0)
        return fail(Query::FormulaInExpression, QueryMessage::FormulaInExpression, operand->formula,
                    operand->formulaEnd);
    return true;
}

bool PhraseGrammar::takeError(const Result &error)
{
    if (m_error.error == Query::NoError)
        m_error = error;
    return false;
}

bool PhraseGrammar::touching(int first, int end) const
{
    for (int i = first + 1; i < end; ++i) {
        if (m_tokens[i].start != m_tokens[i - 1].end)
            return false;
    }
    return true;
}

bool PhraseGrammar::encloses(int first, int end) const
{
    if (m_tokens[first].kind != Token::Open || m_tokens[end - 1].kind != Token::Close)
        return false;
    int depth = 0;
    for (int i = first; i < end - 1; ++i) {
        depth += m_tokens[i].kind == Token::Open ? 1 : m_tokens[i].kind == Token::Close ? -1 : 0;
        if (depth == 0)
            return false;
    }
    return depth == 1;
}

// The quantity in the target of tokens [first, end).
bool PhraseGrammar::convert(const Operand &quantity, int first, int end, Result *result)
{
    // Parentheses around the whole target say nothing: "((feet))" is feet.
    while (end - first > 2 && encloses(first, end)) {
        ++first;
        --end;
    }
    // A target names units only: "5 °C to 2 °C" asks nothing.
    if (m_tokens[first].kind == Token::Number && !m_tokens[first].exponent)
        return fail(Query::UnexpectedText, QueryMessage::AmountInTarget, first, end);

    // Names of a plain quantity and its target take the category they
    // share; of categories that differ, the dimensions may still agree:
    // "5 Nm to J" is a torque in joules.
    m_plainTarget = false;
    QVarLengthArray<TextSpan, 2> targets;
    if (quantity.isPlain && plainTargets(first, end, &targets)) {
        m_plainTarget = true;
        if (resolvePlain(quantity, targets, result))
            return true;
        if (m_error.error != Query::DifferentCategories)
            return false;
        const Result categories = m_error;
        m_error = Result();
        if (convertByDimension(quantity, first, end, result))
            return true;
        m_error = categories;
        return false;
    }
    return convertByDimension(quantity, first, end, result);
}

bool PhraseGrammar::convertByDimension(const Operand &quantity, int first, int end, Result *result)
{
    if (quantity.formula >= 0)
        return fail(Query::FormulaInExpression, QueryMessage::FormulaInExpression, quantity.formula,
                    quantity.formulaEnd);
    const Dimensions &dimensions = m_words.dimensions();
    const QString quantityText = typedText(quantity.first, quantity.end);
    const QString targetText = typedText(first, end);
    const auto mismatch = [&](const Dimension &target) {
        return fail(Query::DifferentCategories, QueryMessage::TargetOfAnotherCategory, first, end,
                    {quantityText, dimensions.name(quantity.dimension), targetText, dimensions.name(target)});
    };
    const auto done = [&](double number) {
        if (std::isnan(number)) {
            failNotANumber(quantity, {quantityText, targetText});
            return false;
        }
        result->number = number;
        return true;
    };

    // One catalogue unit: today's result, in its words.
    UnitWords::Meanings meanings = m_words.named(plainText(first, end), true);
    if (meanings.isEmpty()) {
        UnitMeasure measure;
        if (end == first + 1 && m_tokens[first].kind == Token::Name
            && m_words.word(plainText(first, end), m_lenient, &measure) && measure.unit)
            meanings.append(measure);
    }
    if (!meanings.isEmpty()) {
        for (const UnitMeasure &meaning : meanings) {
            if (meaning.kind == UnitMeasure::Formula || meaning.dimension != quantity.dimension)
                continue;
            const UnitPrivate *u = UnitPrivate::get(*meaning.unit);
            result->unit = meaning.unit;
            m_floatingRate = m_floatingRate || CurrencyCategoryPrivate::followsRateTable(*meaning.unit);
            if (!m_unrated && CurrencyCategoryPrivate::lacksRate(*meaning.unit))
                m_unrated = meaning.unit;
            if (meaning.kind == UnitMeasure::Temperature && !quantity.absolute)
                return done(quantity.value / meaning.factor); // an interval takes no offset
            return done(u->fromDefault(quantity.value / dimensions.category(u->category).scale));
        }
        if (meanings.first().kind == UnitMeasure::Formula)
            return fail(Query::FormulaInExpression, QueryMessage::FormulaInExpression, first, end);
        return mismatch(meanings.first().dimension);
    }

    if (mixedTarget(quantity, first, end, result)) {
        const UnitPrivate *u = UnitPrivate::get(*result->unit);
        return done(u->fromDefault(quantity.value / dimensions.category(u->category).scale));
    }
    if (m_error.error != Query::NoError)
        return false;

    Operand target;
    m_pos = first;
    m_end = end;
    m_depth = 0;
    m_target = true;
    m_unsignedNext = false;
    const bool read = term(&target);
    m_target = false;
    if (!read)
        return false;
    if (m_pos < m_end)
        return fail(Query::UnexpectedText, QueryMessage::UnexpectedText, m_pos, end);
    target.toInterval();
    if (target.dimension != quantity.dimension)
        return mismatch(target.dimension);
    result->unitText = targetText;
    return done(quantity.value / target.value);
}

bool PhraseGrammar::mixedTarget(const Operand &quantity, int first, int end, Result *result)
{
    if (end - first < 2 || quantity.absolute)
        return false;
    QVarLengthArray<const Unit *, 4> units;
    for (int at = first; at < end;) {
        if (m_tokens[at].kind != Token::Name)
            return false;
        // The longest run of names that is one unit of the quantity's kind.
        const Unit *unit = nullptr;
        int next = at;
        for (int stop = std::min(end, at + mostNameTokens); stop > at && !unit; --stop) {
            for (const UnitMeasure &meaning : m_words.exact(plainText(at, stop))) {
                if (meaning.kind == UnitMeasure::Factor && meaning.dimension == quantity.dimension && meaning.unit) {
                    unit = meaning.unit;
                    next = stop;
                    break;
                }
            }
        }
        if (!unit)
            return false;
        // A unit twice would only show a zero.
        if (std::find_if(units.cbegin(), units.cend(), [unit](const Unit *u) { return *u == *unit; }) != units.cend())
            return fail(Query::UnexpectedText, QueryMessage::UnexpectedText, at, next);
        units.append(unit);
        at = next;
    }
    if (units.isEmpty())
        return false;
    result->unit = units.first();
    for (qsizetype i = 1; i < units.size(); ++i)
        result->mixed.append(units[i]);
    return true;
}

void PhraseGrammar::finish(const Operand &quantity, Result *result)
{
    if (quantity.isPlain) {
        m_error = Result();
        if (!resolvePlain(quantity, {}, result))
            *result = m_error;
        return;
    }
    // A sum goes to its first term's unit.
    if (quantity.sum && quantity.unitFirst >= 0) {
        m_error = Result();
        if (convert(quantity, quantity.unitFirst, quantity.unitEnd, result))
            return;
        *result = m_error;
        return;
    }
    const Dimensions &dimensions = m_words.dimensions();
    double number = quantity.value;
    const Dimensions::Category *category = dimensions.categoryOf(quantity.dimension);
    if (category && category->record->defaultUnit.isValid()) {
        const Unit &unit = category->record->defaultUnit;
        result->unit = &unit;
        number = UnitPrivate::get(unit)->fromDefault(quantity.value / category->scale);
    } else {
        result->unitText = dimensions.baseText(quantity.dimension);
    }
    if (std::isnan(number)) {
        m_error = Result();
        // A pure number has no unit to name.
        const QString unit = result->unit ? result->unit->symbol() : result->unitText;
        if (unit.isEmpty() && !m_unrated)
            fail(Query::NoResult, QueryMessage::NoNumber, quantity.first, quantity.end,
                 {typedText(quantity.first, quantity.end)});
        else
            failNotANumber(quantity, {typedText(quantity.first, quantity.end), unit});
        *result = m_error;
        return;
    }
    result->number = number;
}

} // namespace Orvane
