#include "quantity.h"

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
{
}

QString Quantity::text() const
{
    // A whole number takes the plural-aware message: "1 mile", "2 miles".
    return m_value.toString(0, 'g', isWholeInt(m_value.number()) ? 0 : significantDigits);
}

QString Quantity::symbolText() const
{
    return m_value.toSymbolString(0, 'g', significantDigits);
}

} // namespace Orvane
