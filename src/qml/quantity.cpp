// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "quantity.h"

#include "conversionfailure.h"

#include <QByteArray>

#include <cmath>
#include <limits>

namespace Orvane
{

namespace
{

constexpr int significantDigits = 6;

bool isWholeInt(double number)
{
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
        && double(int(number)) == number;
}

// As Query::resultString writes an amount: whole, up to 2^53, only where no
// digit beyond the six shown is lost.
bool showsWhole(double number)
{
    return std::isfinite(number) && std::fabs(number) <= 9007199254740992.0 && std::trunc(number) == number
        && QByteArray::number(number, 'g', significantDigits).toDouble() == number;
}

} // namespace

Quantity::Quantity(const Value &value)
    : m_value(value)
    // A whole number of the int range takes the plural-aware message: "1 mile", "2 miles".
    , m_text(showsWhole(value.number()) ? value.toString(0, isWholeInt(value.number()) ? 'g' : 'f', 0)
                                        : value.toString(0, 'g', significantDigits))
    , m_symbolText(showsWhole(value.number()) ? value.toSymbolString(0, 'f', 0)
                                              : value.toSymbolString(0, 'g', significantDigits))
{
}

Quantity::Quantity(const Value &result, double amount, const QVariant &from, const QVariant &to)
    : Quantity(result)
{
    if (result.isValid())
        return;
    const ConversionFailure failure = conversionFailure(amount, from, to);
    m_error = failure.error;
    m_errorString = failure.text;
}

Quantity::Quantity(const Query &query)
    : m_value(query.result())
    , m_text(query.resultString(significantDigits))
    , m_symbolText(query.resultString(significantDigits, true))
    , m_errorString(query.errorString())
    , m_error(query.error())
{
}

} // namespace Orvane
