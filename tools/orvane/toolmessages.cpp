// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "toolmessages.h"

#include <orvane/translator.h>

#include <QCoreApplication>

namespace
{

// A context is half of the key a translation is found by, the English text the other half.
// Rewording a context here detaches the existing translations of its texts, which then show in
// English.
constexpr char helpContext[] = "orvane tool: its --help";
constexpr char errorContext[] = "orvane tool: an error, after \"orvane: \"";
constexpr char listContext[] = "orvane tool: --list";
constexpr char userUnitsContext[] = "orvane tool: the lines of the user's unit definitions that were not read";
constexpr char ratesContext[] = "orvane tool: --update-rates and the age of the currency rates";
constexpr char inputContext[] = "orvane tool: phrases read from standard input";

// Gives the untranslated key, which toolText looks up and toolMessageTexts lists, so that the two
// cannot differ. The switch has no default: a compiler that warns of unhandled enumerators then
// points at a message without a text.
ToolMessageText messageText(ToolMessage which)
{
    switch (which) {
    case ToolMessage::Description:
        // The adjacent literals join into one string, and that whole string is the key; moving the
        // break between them changes nothing, but a lost space at the break would.
        return {helpContext,
                "Converts a quantity between units of measure. Without a quantity among the arguments, "
                "converts each line of standard input.",
                nullptr};
    case ToolMessage::SymbolOption:
        return {helpContext, "Show the result with the unit symbol.", nullptr};
    case ToolMessage::TerseOption:
        return {helpContext, "Print only the number, in the first target unit.", nullptr};
    case ToolMessage::PrecisionOption:
        return {helpContext, "Significant digits of the result (default 6).", nullptr};
    case ToolMessage::PrecisionValue:
        return {helpContext, "N", nullptr};
    case ToolMessage::ListOption:
        return {helpContext, "List the categories, or with a category name its units.", nullptr};
    case ToolMessage::UpdateOption:
        return {helpContext, "Download the currency rates unless the cached ones are recent.", nullptr};
    case ToolMessage::MaxAgeOption:
        return {helpContext,
                "With --update-rates: the age in seconds up to which cached rates count as recent "
                "(default 86400).",
                nullptr};
    case ToolMessage::MaxAgeValue:
        return {helpContext, "SECONDS", nullptr};
    case ToolMessage::QuantityArgument:
        return {helpContext, "quantity", nullptr};
    case ToolMessage::QuantityDescription:
        return {helpContext, "The amount and its unit as typed: 5 km, -1.5 mile, 5'10\", 1 h 30 min.", nullptr};
    case ToolMessage::TargetArgument:
        return {helpContext, "target", nullptr};
    case ToolMessage::TargetDescription:
        return {helpContext,
                "The unit to convert to, after \"to\", \"in\" or nothing; several for a mixed result "
                "(to ft in); the category's default unit if left out.",
                nullptr};
    case ToolMessage::TargetSyntax:
        return {helpContext, "[[to] target...]", nullptr};
    case ToolMessage::PhraseHint:
        // convertPhrase puts the query's own error in place of %1, for input that is empty, has no
        // unit or has text left over.
        return {errorContext, "%1; expected an amount, a unit and optionally a target unit; see orvane --help",
                nullptr};
    case ToolMessage::WithSuggestion:
        // Joins an error to its remedy. convertPhrase fills it with the query's error and its
        // suggestions, unratedCurrency with NoRateYet and one of the two texts on how to get
        // rates. Both values go in by a single call of arg, so a "%2" typed by the user and quoted
        // in the first is not taken for a place marker.
        return {errorContext, "%1; %2", nullptr};
    case ToolMessage::UpdateTakesNoPhrase:
        return {errorContext, "--update-rates takes no amount or unit", nullptr};
    case ToolMessage::BadMaxAge:
        return {errorContext, "the maximum age must be a whole number of seconds, not \"%1\"", nullptr};
    case ToolMessage::MaxAgeWithoutUpdate:
        return {errorContext, "--max-age goes with --update-rates", nullptr};
    case ToolMessage::NoSuchCategory:
        return {errorContext, "no category is called \"%1\"; orvane --list shows them", nullptr};
    case ToolMessage::BadPrecision:
        return {errorContext, "the precision must be a whole number from 1 to 17, not \"%1\"", nullptr};
    case ToolMessage::NoRateYet:
        // The %1 is the currency's symbol, filled in before the sentence itself becomes the %1 of
        // WithSuggestion.
        return {errorContext, "no exchange rate for %1 yet: no currency rate table has been downloaded", nullptr};
    // After NoRateYet: how to get rates.
    case ToolMessage::RatesByUpdate:
        // No capital and no full stop, as it ends a sentence: "no exchange rate for X yet: no
        // currency rate table has been downloaded; orvane --update-rates downloads one".
        return {errorContext, "orvane --update-rates downloads one", nullptr};
    case ToolMessage::RatesForbidden:
        return {errorContext, "ORVANE_NO_DOWNLOAD is set, which forbids downloads", nullptr};
    case ToolMessage::NoRateInTable:
        return {errorContext, "the currency rate table has no exchange rate for %1", nullptr};
    case ToolMessage::NoDownload:
        return {errorContext, "no download: %1", nullptr};
    case ToolMessage::DownloadFailed:
        return {errorContext, "download failed: %1", nullptr};
    case ToolMessage::FailedLine:
        return {errorContext, "line %1: %2", nullptr};
    case ToolMessage::UnreadableInput:
        return {errorContext, "cannot read the standard input: %1", nullptr};
    case ToolMessage::UnwritableOutput:
        return {errorContext, "cannot write the standard output: %1", nullptr};
    case ToolMessage::NameAndIdentifier:
        return {listContext, "%1 [%2]", nullptr};
    case ToolMessage::CategoryHeading:
        return {listContext, "%1: %2", nullptr};
    case ToolMessage::UserUnitMark:
        return {listContext, "(yours)", nullptr};
    case ToolMessage::CheckUnitsOption:
        return {helpContext, "List the lines of your unit definitions that are not read.", nullptr};
    case ToolMessage::RefusedUserLine:
        return {userUnitsContext, "%1:%2: %3", nullptr};
    case ToolMessage::RefusedUserFile:
        return {userUnitsContext, "%1: %2", nullptr};
    case ToolMessage::RatesOf:
        // Capitalised because it opens the sentences of RatesRecent and RatesDownloaded;
        // RatesOfDay, which follows "orvane: ", is not.
        return {ratesContext, "Rates of %1", nullptr};
    case ToolMessage::RatesOfUnknownDay:
        return {ratesContext, "Rates of an unknown day", nullptr};
    case ToolMessage::RatesRecent:
        // Built from three parts: the text of RatesOf or RatesOfUnknownDay, the local time of the
        // download, and the RatedCurrencies clause, which is why that clause has no full stop of
        // its own.
        return {ratesContext, "%1 are recent enough, downloaded %2; %3.", nullptr};
    case ToolMessage::RatesDownloaded:
        return {ratesContext, "%1 downloaded %2; %3.", nullptr};
    case ToolMessage::FutureRates:
        // The option --max-age 0 belongs in the advice: without it, a cache downloaded within the
        // default 86400 seconds counts as recent and stays in place.
        return {ratesContext, "the currency rates are dated %1, in the future; orvane --update-rates --max-age 0 "
                              "replaces them",
                nullptr};
    case ToolMessage::HistoryOption:
        return {helpContext,
                "With --update-rates: download the bank's history of the rates, for conversions at the rates of a "
                "past day.",
                nullptr};
    case ToolMessage::HistoryWithoutUpdate:
        return {errorContext, "--history goes with --update-rates", nullptr};
    case ToolMessage::HistoryRecent:
        return {ratesContext, "Rate history of %1 to %2 is recent enough.", nullptr};
    case ToolMessage::HistoryDownloaded:
        return {ratesContext, "Rate history of %1 to %2 downloaded.", nullptr};
    case ToolMessage::DateOption:
        return {helpContext,
                "Convert currencies at the rates of this day, from the history that --update-rates --history "
                "downloads: YYYY-MM-DD, or the short date of the locale.",
                nullptr};
    case ToolMessage::DateValue:
        return {helpContext, "DAY", nullptr};
    case ToolMessage::BadDate:
        return {errorContext, "\"%1\" is no day; write it as YYYY-MM-DD", nullptr};
    case ToolMessage::NoHistory:
        return {errorContext, "no rate history is stored; orvane --update-rates --history downloads it", nullptr};
    case ToolMessage::RatesOfDay:
        return {ratesContext, "rates of %1", nullptr};
    case ToolMessage::Prompt:
        // The space at the end separates the prompt from what is typed, so a translation has to
        // keep it.
        return {inputContext, "quantity> ", nullptr};
    }
    // Reached only by a value that is no enumerator; empty strings instead of null pointers keep
    // the result usable as text.
    return {"", "", nullptr};
}

// The first text is the singular and the second the plural, both with the same place markers,
// since the caller fills them without knowing which form was chosen.
ToolMessageText messageText(ToolPluralMessage which)
{
    switch (which) {
    case ToolPluralMessage::CategoryLine:
        return {listContext, "%1 (%2 unit, default %3)", "%1 (%2 units, default %3)"};
    case ToolPluralMessage::CategoryLineWithoutDefault:
        return {listContext, "%1 (%2 unit)", "%1 (%2 units)"};
    case ToolPluralMessage::RatedCurrencies:
        // The form follows the count of rated currencies, not the total: 1 of 72 "has a rate", 66
        // of 72 "have a rate".
        return {ratesContext, "%1 of %2 currencies has a rate", "%1 of %2 currencies have a rate"};
    case ToolPluralMessage::UnreadUserLines:
        return {userUnitsContext, "%1 line of %2 was not read; orvane --check-units lists it",
                "%1 lines of %2 were not read; orvane --check-units lists them"};
    case ToolPluralMessage::StaleRates:
        // The count is the age, though it stands second as %2. reportOldRates asks for this text
        // only above 5 days, so the smallest age it shows is 6.
        return {ratesContext, "the currency rates are of %1, %2 day ago; orvane --update-rates downloads new ones",
                "the currency rates are of %1, %2 days ago; orvane --update-rates downloads new ones"};
    }
    return {"", "", nullptr};
}

// What QCommandLineParser (Qt 6) shows of its own, through tr().
constexpr char qtContext[] = "QCommandLineParser";
// These have to match Qt's source strings to the letter, as tr() looks them up by that text; an
// altered one would be translated but never found. Their place markers are filled by the parser,
// not by this tool.
constexpr const char *qtTexts[] = {
    "Displays help on commandline options.",
    "Displays help including Qt specific options.",
    "Displays version information.",
    "Unknown option '%1'.",
    "Unknown options: %1.",
    "Missing value after '%1'.",
    "Unexpected value after '%1'.",
    "Usage: %1",
    "[options]",
    "Options:",
    "Arguments:",
};

} // namespace

// The place markers are still in the result, and the caller fills them with arg. Where no
// translation is installed for the text, translate returns the English source.
QString toolText(ToolMessage which)
{
    const ToolMessageText text = messageText(which);
    return QCoreApplication::translate(text.context, text.text);
}

// The count selects the plural form; the callers still pass the number to arg themselves, as
// ratedCurrencies and reportOldRates do, because its marker may be %1 or %2.
QString toolText(ToolPluralMessage which, qint64 count)
{
    const ToolMessageText text = messageText(which);
    return Orvane::Translator::translatePlural(text.context, text.text, text.plural, count);
}

QList<ToolMessageText> toolMessageTexts()
{
    QList<ToolMessageText> texts;
    // Walks the enumerators by number, so they must stay consecutive, with Description first and
    // Prompt last. A message added after Prompt would work in toolText but be absent from this
    // list.
    for (int which = int(ToolMessage::Description); which <= int(ToolMessage::Prompt); ++which)
        texts.append(messageText(ToolMessage(which)));
    // The same holds here for CategoryLine and StaleRates as the ends of the range; the cast picks
    // the overload of messageText that gives plurals.
    for (int which = int(ToolPluralMessage::CategoryLine); which <= int(ToolPluralMessage::StaleRates); ++which)
        texts.append(messageText(ToolPluralMessage(which)));
    for (const char *text : qtTexts)
        texts.append({qtContext, text, nullptr});
    return texts;
}
