// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "queryday.h"

#include <orvane/converter.h>
#include <orvane/ratehistory.h>

#include "core/unitsource.h"
#include "query_p.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Orvane
{

namespace
{

// Converts a phrase that ends in a connector and a day at the rates of that day. The QueryPrivate
// constructor asks phraseDay first; if it finds a day, readOnDay reads the text before it as an
// ordinary phrase and takes the result from the rate history instead. Where the day is the
// obstacle, a DayMessage and its arguments are kept, and Query::errorString puts them into the
// text in order, so arguments must follow the numbering of %1, %2 and %3.
constexpr char errorContext[] = "error in a typed quantity phrase";
constexpr char connectorsContext[] =
    "words that may stand before the day whose currency rates a phrase converts at (\"100 USD to EUR on "
    "2020-03-16\"), separated by \";\"";
constexpr char connectorTexts[] = "on;at";

TranslatableMessage connectorsMessage()
{
    return MessageText{connectorsContext, connectorTexts}.message();
}

bool isDayConnector(QStringView word)
{
    // The untranslated words are added to the translated ones, so "on" and "at" work in each
    // language. Empty entries of a translation, as a trailing ";" leaves, are dropped because they
    // would equal an empty word.
    const QStringList connectors = connectorsMessage().render().split(QLatin1Char(';'), Qt::SkipEmptyParts)
        + QString::fromLatin1(connectorTexts).split(QLatin1Char(';'));
    return std::any_of(connectors.cbegin(), connectors.cend(), [word](const QString &connector) {
        return word.compare(connector.trimmed(), Qt::CaseInsensitive) == 0;
    });
}

// The start of the word that ends at end, after the spaces before end.
int wordStart(const QString &text, int end)
{
    int start = end;
    while (start > 0 && !text.at(start - 1).isSpace())
        --start;
    return start;
}

int skipSpacesBack(const QString &text, int end)
{
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return end;
}

} // namespace

QDate readDay(const QString &text, const QLocale &locale)
{
    // The ISO form is tried before the locale's. A text of that form with an impossible day, such
    // as 2020-02-30, gives an invalid date and is not tried again in the locale's format.
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d$"));
    if (iso.match(text).hasMatch())
        return QDate::fromString(text, Qt::ISODate);
    // Two-digit years would be of the 1900s.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A format that already has "yyyy" must be left alone, as each "yy" in it would be doubled.
    // "dd.MM.yy" becomes "dd.MM.yyyy".
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format.contains(QLatin1String("yyyy")) ? locale.toDate(text, format) : QDate();
}

std::optional<PhraseDay> phraseDay(const QString &text, const QLocale &locale)
{
    // A text this long goes on to read(), which reports it as too long.
    if (text.size() > Query::maximumLength)
        return std::nullopt;
    const int dayEnd = skipSpacesBack(text, int(text.size()));
    const int dayStart = wordStart(text, dayEnd);
    // Every form of a day has digits: most phrases end without one, and
    // need no connector looked up.
    const QStringView last = QStringView(text).mid(dayStart, dayEnd - dayStart);
    if (std::none_of(last.begin(), last.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    const int connectorEnd = skipSpacesBack(text, dayStart);
    const int connectorStart = wordStart(text, connectorEnd);
    // A text that is only a day has no word before it: dayStart, connectorStart and connectorEnd
    // are then all 0.
    if (connectorStart == connectorEnd || connectorEnd == dayStart
        || !isDayConnector(QStringView(text).mid(connectorStart, connectorEnd - connectorStart)))
        return std::nullopt;
    const QDate day = readDay(text.mid(dayStart, dayEnd - dayStart), locale);
    if (!day.isValid())
        return std::nullopt;
    // For "100 USD to EUR on 2020-03-16" the connector starts at 15 and the day ends at 28, so the
    // span is 15 with length 13. The phrase is a prefix of the text, so positions in it hold for
    // the whole text too.
    return PhraseDay{text.left(connectorStart), day, connectorStart, dayEnd - connectorStart};
}

TranslatableMessage dayMessage(DayMessage which)
{
    switch (which) {
    case DayMessage::NotCurrencies:
        return MessageText{errorContext,
                           "only an amount of one currency converts at the rates of a day, as \"%1\" asks"}
            .message();
    case DayMessage::NoHistory:
        return MessageText{errorContext, "no rate history is stored for the rates of %1"}.message();
    case DayMessage::OutOfHistory:
        return MessageText{errorContext, "the rate history covers %1 to %2, not %3"}.message();
    case DayMessage::NoRateThatDay:
        return MessageText{errorContext, "the rate history has no rate for %1 on %2"}.message();
    }
    return TranslatableMessage();
}

QList<TranslatableMessage> dayMessages()
{
    // Nothing derives this list from the enum: a new DayMessage needs an entry here as well as a
    // case above.
    return {connectorsMessage(), dayMessage(DayMessage::NotCurrencies), dayMessage(DayMessage::NoHistory),
            dayMessage(DayMessage::OutOfHistory), dayMessage(DayMessage::NoRateThatDay)};
}

// The phrase before the day, read as any phrase, then converted at the rates
// of the day.
void QueryPrivate::readOnDay(const PhraseDay &phraseDay, const QLocale &locale)
{
    QueryPrivate asked;
    asked.text = phraseDay.phrase;
    asked.read(locale);
    value = asked.value;
    targets = asked.targets;
    suggestions = asked.suggestions;
    day = phraseDay.day;
    // Whether today's rates would convert it does not matter.
    if (asked.error != Query::NoError && asked.error != Query::NoResult && asked.error != Query::NoExchangeRate) {
        error = asked.error;
        message = asked.message;
        messageArguments = asked.messageArguments;
        errorPosition = asked.errorPosition;
        errorLength = asked.errorLength;
        return;
    }
    // The error span covers the connector and the day, not the phrase before them.
    const auto fail = [this, &phraseDay](Query::Error why, DayMessage text, const QStringList &arguments) {
        error = why;
        this->dayMessage = text;
        messageArguments = arguments;
        errorPosition = phraseDay.position;
        errorLength = phraseDay.length;
        result = Value();
    };
    const QString dayText = phraseDay.day.toString(Qt::ISODate);
    // Without a target the amount goes to the default unit of its own category; the check below
    // then rejects categories other than currency.
    const Unit target = targets.isEmpty() ? value.unit().category().defaultUnit() : targets.first();
    // Parts were added at today's rates: the day's would give another sum.
    if (asked.composed || asked.severalAmounts || value.unit().categoryId() != CurrencyCategory
        || target.categoryId() != CurrencyCategory || targets.size() > 1)
        return fail(Query::DayWithoutCurrencies, DayMessage::NotCurrencies,
                    {text.mid(phraseDay.position, phraseDay.length).trimmed()});

    const RateHistory *history = RateHistory::instance();
    QDate used;
    const Value converted = history->convert(value, target, phraseDay.day, &used);
    // The order of the checks picks the message: no history at all, then a day that gave no rates
    // day, then a missing rate of one currency.
    if (!history->firstDay().isValid())
        return fail(Query::NoRateHistory, DayMessage::NoHistory, {dayText});
    if (!used.isValid())
        return fail(Query::DayOutOfHistory, DayMessage::OutOfHistory,
                    {history->firstDay().toString(Qt::ISODate), history->lastDay().toString(Qt::ISODate), dayText});
    if (!std::isfinite(converted.number())) {
        // If the source has a rate, the target is the one without; if both lack one, the source is
        // named.
        const bool fromRated = std::isfinite(history->rate(value.unit().id(), phraseDay.day));
        return fail(Query::NoRateOnDay, DayMessage::NoRateThatDay,
                    {(fromRated ? target : value.unit()).symbol(), used.toString(Qt::ISODate)});
    }
    result = converted;
    ratesDay = used;
    usesRateTable = false;
    // The error has to be cleared here, since a new record starts as EmptyText and would count as
    // invalid.
    error = Query::NoError;
    errorPosition = -1;
    errorLength = 0;
}

} // namespace Orvane
