#include "quantity.h"

#include <orvane/query.h>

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

} // namespace

Quantity::Quantity(const Value &value)
    : m_value(value)
    // A whole number takes the plural-aware message: "1 mile", "2 miles".
    , m_text(value.toString(0, 'g', isWholeInt(value.number()) ? 0 : significantDigits))
    , m_symbolText(value.toSymbolString(0, 'g', significantDigits))
{
}

Quantity::Quantity(const Query &query)
    : m_value(query.result())
    , m_text(query.resultString(significantDigits))
    , m_symbolText(query.resultString(significantDigits, true))
    , m_errorString(query.errorString())
{
}

} // namespace Orvane
