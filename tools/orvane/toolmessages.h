// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TOOL_TOOLMESSAGES_H
#define ORVANE_TOOL_TOOLMESSAGES_H

#include <QList>
#include <QString>

// Every text the tool prints of its own, in the library's translation domain
// (through Orvane::Translator), so that it speaks the language of the units.
enum class ToolMessage {
    // --help
    Description,
    SymbolOption,
    TerseOption,
    PrecisionOption,
    PrecisionValue,
    ListOption,
    UpdateOption,
    MaxAgeOption,
    MaxAgeValue,
    QuantityArgument,
    QuantityDescription,
    TargetArgument,
    TargetDescription,
    TargetSyntax,
    // errors
    PhraseHint,
    WithSuggestion,
    UpdateTakesNoPhrase,
    BadMaxAge,
    MaxAgeWithoutUpdate,
    NoSuchCategory,
    BadPrecision,
    NoRateYet,
    RatesByUpdate,
    RatesForbidden,
    NoRateInTable,
    NoDownload,
    DownloadFailed,
    FailedLine,
    UnreadableInput,
    UnwritableOutput,
    // --list
    NameAndIdentifier,
    CategoryHeading,
    UserUnitMark,
    // the user's units
    CheckUnitsOption,
    RefusedUserLine,
    RefusedUserFile,
    // --update-rates
    RatesOf,
    RatesOfUnknownDay,
    RatesRecent,
    RatesDownloaded,
    FutureRates,
    // --update-rates --history
    HistoryOption,
    HistoryWithoutUpdate,
    HistoryRecent,
    HistoryDownloaded,
    // conversions at the rates of a past day
    DateOption,
    DateValue,
    BadDate,
    NoHistory,
    RatesOfDay,
    // standard input
    Prompt,
};

// Texts with a count, in the plural form the language gives it.
enum class ToolPluralMessage {
    CategoryLine,
    CategoryLineWithoutDefault,
    RatedCurrencies,
    UnreadUserLines,
    StaleRates,
};

QString toolText(ToolMessage which);
QString toolText(ToolPluralMessage which, qint64 count);

// What the translation template lists of the tool: its own texts, then the
// texts of QCommandLineParser that its help and option errors show.
struct ToolMessageText {
    const char *context;
    const char *text;
    const char *plural; // null unless the text takes a count
};
QList<ToolMessageText> toolMessageTexts();

#endif
