// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "resulttext.h"

#include "core/numbertext.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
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

// Written whole only where no digit beyond the precision is lost:
// 3000000000, but not the 16 digits of 5878625373183608.
bool showsWhole(double number, int precision)
{
    return isExactlyWhole(number) && QByteArray::number(number, 'g', std::clamp(precision, 1, 17)).toDouble() == number;
}

// A whole amount: in the int range the singular or plural words, "1 meter",
// "2 meters"; beyond it all digits.
QString wholeAmountText(const Value &value, bool symbols)
{
    if (symbols)
        return value.toSymbolString(0, 'f', 0);
    return value.toString(0, isWholeInt(value.number()) ? 'g' : 'f', 0);
}

} // namespace

QString amountText(const Value &value, int precision, bool symbols)
{
    if (showsWhole(value.number(), precision))
        return wholeAmountText(value, symbols);
    return symbols ? value.toSymbolString(0, 'g', precision) : value.toString(0, 'g', precision);
}

QString composedText(double number, const QString &unit, int precision)
{
    const bool whole = showsWhole(number, precision);
    const QString amount = numberText(number, whole ? 'f' : 'g', whole ? 0 : precision);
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
        // A quantity a rounding error short of a whole one counts as whole;
        // the error is relative, so a large whole one stays as it is.
        const double whole = std::floor(magnitude + 1e-12 * std::max(1.0, magnitude));
        // Every digit of a part but the last counts, up to 2^53.
        const Value part(signed_(whole, false), units[i]);
        parts.append(isExactlyWhole(whole) ? wholeAmountText(part, symbols) : amountText(part, precision, symbols));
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
