// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "quantity.h"

#include "toolmessages.h"

#include <orvane/currency.h>
#include <orvane/unitcategory.h>

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Orvane;

namespace
{

// A currency converts only once a rate table has named it, or the cache that
// holds one can be read.
QString unratedCurrency(const Query &query)
{
    if (const QString unreadable = Currency::conversionTableError(); !unreadable.isEmpty())
        return unreadable;
    QList<Unit> units = query.targetUnits();
    units.prepend(query.value().unit());
    const auto unrated = std::find_if(units.cbegin(), units.cend(), [](const Unit &unit) {
        return unit.categoryId() == CurrencyCategory && !Currency::hasRate(unit.id());
    });
    // An earlier part of several ("5 USD 3 GBP") is named by the query alone.
    if (unrated == units.cend())
        return query.errorString();
    if (!Currency::lastConversionTableUpdate().isValid()) {
        const QString how = toolText(qEnvironmentVariableIsSet("ORVANE_NO_DOWNLOAD") ? ToolMessage::RatesForbidden
                                                                                      : ToolMessage::RatesByUpdate);
        return toolText(ToolMessage::WithSuggestion).arg(toolText(ToolMessage::NoRateYet).arg(unrated->symbol()), how);
    }
    return toolText(ToolMessage::NoRateInTable).arg(unrated->symbol());
}

} // namespace

Conversion convertPhrase(const QString &phrase)
{
    const Query query(phrase);
    switch (query.error()) {
    case Query::NoError:
        return {query, QString()};
    case Query::EmptyText:
    case Query::NoUnit:
    case Query::UnexpectedText:
        return {query, toolText(ToolMessage::PhraseHint).arg(query.errorString())};
    case Query::UnknownUnit:
    case Query::UnknownTarget:
    case Query::AmbiguousUnit:
    case Query::DifferentCategories: // units side by side, and their product written out
        if (query.suggestions().isEmpty())
            break;
        return {query, toolText(ToolMessage::WithSuggestion).arg(query.errorString(), query.suggestionString())};
    case Query::NoExchangeRate:
        return {query, unratedCurrency(query)};
    case Query::NoRateHistory:
        return {query, toolText(ToolMessage::NoHistory)};
    default:
        break;
    }
    return {query, query.errorString()};
}

QString terseResult(const Query &query, int precision)
{
    // Scripts read this, so it is written the same in every locale; whole,
    // as resultString writes it, only where no digit beyond the precision is lost.
    const double number = query.resultNumber();
    const QLocale locale = QLocale::c();
    // Up to 2^53 a double holds every whole number exactly. At precision 6, 1500000 reads back
    // unchanged from "1.5e+06" and is written "1500000"; 1234567 reads back as 1234570, so it
    // stays "1.23457e+06". Infinity and NaN fail the first test and take the other form.
    const bool whole = std::isfinite(number) && std::fabs(number) <= 9007199254740992.0 && std::trunc(number) == number
        && locale.toString(number, 'g', precision).toDouble() == number;
    return whole ? locale.toString(number, 'f', 0) : locale.toString(number, 'g', precision);
}

QString answerText(const Query &query, const AnswerStyle &style)
{
    // Terse output ignores the symbol setting.
    return style.terse ? terseResult(query, style.precision) : query.resultString(style.precision, style.symbol);
}

QString oneLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        const bool control = c.category() == QChar::Other_Control;
        const bool bidi = code == 0x061c || code == 0x200e || code == 0x200f || (code >= 0x202a && code <= 0x202e)
            || (code >= 0x2066 && code <= 0x2069);
        // Line breaks are control characters as well, so they must be tested first or they would
        // show as "\x0A". A "\r\n" pair gives two spaces.
        if (code == u'\r' || code == u'\n')
            line += QLatin1Char(' ');
        else if (control || bidi)
            line += (control ? QStringLiteral("\\x") : QStringLiteral("\\u"))
                + QString::number(code, 16).toUpper().rightJustified(control ? 2 : 4, u'0');
        else
            line += c;
    }
    return line;
}
