// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "quantityreading.h"

#include "phrasegrammar.h"
#include "phrasenames.h"
#include "phrasetokens.h"
#include "unitexpression.h"

#include "core/converter_p.h"

#include <QLocale>

namespace Orvane
{

// Turns a text into an amount of its category's default unit, or into the reason why it is none.
// The text is split into tokens with C number format, the grammar reads them, and the error and
// unit of its result choose the outcome. A return before an outcome is set hands back the initial
// NotRead.
QuantityReading readQuantity(const ConverterPrivate &registry, QStringView text)
{
    QuantityReading reading;
    if (text.size() > Query::maximumLength)
        return reading;
    const PhraseNames names(registry);
    const PhraseTokens tokens(text.toString(), QLocale::c(), names);
    if (tokens.list.isEmpty())
        return reading;
    const UnitWords words(registry);
    PhraseGrammar expression(tokens, names, words);
    if (!expression.isQuantity() || expression.hasConnector())
        return reading;
    // Exact names only: unlike QueryPrivate::read, no lenient second reading follows when a name
    // is unknown.
    const PhraseResult result = expression.read(false);
    switch (result.error) {
    case Query::NoError:
        break;
    case Query::FormulaInExpression:
        reading.outcome = QuantityReading::Formula;
        return reading;
    case Query::NoExchangeRate:
        reading.outcome = QuantityReading::Unrated;
        reading.unrated = result.unrated;
        return reading;
    // Other errors, an unknown unit for one, keep NotRead and are not told apart.
    default:
        return reading;
    }
    // A formula converts only on its own, and defines nothing.
    if (result.quantityUnit && words.measure(*result.quantityUnit).kind == UnitMeasure::Formula) {
        reading.outcome = QuantityReading::Formula;
        return reading;
    }
    if (!result.unit) {
        reading.outcome = QuantityReading::NoCategory;
        return reading;
    }
    reading.outcome = QuantityReading::Read;
    reading.number = result.number;
    reading.category = UnitPrivate::get(*result.unit)->category;
    return reading;
}

} // namespace Orvane
