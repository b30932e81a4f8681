#include "resulttext.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <limits>

namespace Orvane
{

namespace
{

bool isWholeInt(double number)
{
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
        && double(int(number)) == number;
}

// Beyond 2^53 a double is whole whatever it stands for.
bool isExactlyWhole(double number)
{
    return std::isfinite(number) && std::fabs(number) <= 9007199254740992.0 && std::trunc(number) == number;
}

} // namespace

QString amountText(const Value &value, int precision, bool symbols)
{
    const double number = value.number();
    const bool longWhole = isExactlyWhole(number) && !isWholeInt(number);
    const char format = longWhole ? 'f' : 'g';
    if (longWhole)
        precision = 0;
    if (symbols)
        return value.toSymbolString(0, format, precision);
    // a whole amount takes the singular or plural words: "1 meter", "2 meters"
    return value.toString(0, format, isWholeInt(number) ? 0 : precision);
}

QString composedText(double number, const QString &unit, int precision)
{
    const bool whole = isExactlyWhole(number);
    const QString amount = QLocale().toString(number, whole ? 'f' : 'g', whole ? 0 : precision);
    return unit.isEmpty() ? amount : amount + QLatin1Char(' ') + unit;
}

QString splitAmountText(const Value &value, const QList<Unit> &units, int precision, bool symbols)
{
    const double number = value.number();
    if (units.size() < 2 || !std::isfinite(number))
        return amountText(value, precision, symbols);

    const bool negative = std::signbit(number);
    bool signShown = false;
    const auto signed_ = [&](double magnitude, bool last) {
        if (!negative || signShown || (magnitude == 0 && !last))
            return magnitude;
        signShown = true;
        return -magnitude;
    };
    QStringList parts;
    double magnitude = std::fabs(number);
    for (qsizetype i = 0; i + 1 < units.size(); ++i) {
        // A quantity a rounding error short of a whole one counts as whole.
        const double whole = std::floor(magnitude + 1e-9 * std::max(1.0, magnitude));
        parts.append(amountText(Value(signed_(whole, false), units[i]), precision, symbols));
        const double rest = std::max(0.0, magnitude - whole);
        magnitude = Value(rest, units[i]).convertTo(units[i + 1]).number();
        const double step = Value(1.0, units[i]).convertTo(units[i + 1]).number();
        if (magnitude < 1e-9 * step)
            magnitude = 0;
    }
    parts.append(amountText(Value(signed_(magnitude, true), units.last()), precision, symbols));
    return parts.join(QLatin1Char(' '));
}

} // namespace Orvane
