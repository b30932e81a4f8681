// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "options.h"

#include "toolmessages.h"

namespace
{

// Builds the command-line options and hands them to a parser, with or without their explanatory
// texts. The constructor gets those texts through small helpers, which skip the catalogue lookup
// when described is false. addTo() registers the options and stores the help and version options
// that the parser creates. words() reads these back, so it lacks their names until addTo() has
// run.
QString description(bool described, ToolMessage which)
{
    return described ? toolText(which) : QString();
}

// An option takes a value only where it has a value name, shown or not.
QString valueName(bool described, ToolMessage which)
{
    return described ? toolText(which) : QStringLiteral("VALUE");
}

// Works on its own copy and returns it, so that a member can be made hidden within the initializer
// list.
QCommandLineOption hidden(QCommandLineOption option)
{
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

} // namespace

// Defaults are texts, as if typed: without --precision its value is "6", while isSet() still says
// false. main() relies on that to refuse --max-age without an update.
ToolOptions::ToolOptions(bool described)
    : described(described)
    , symbol(QStringLiteral("symbol"), description(described, ToolMessage::SymbolOption))
    , terse(QStringList{QStringLiteral("t"), QStringLiteral("terse")}, description(described, ToolMessage::TerseOption))
    , precision(QStringLiteral("precision"), description(described, ToolMessage::PrecisionOption),
                valueName(described, ToolMessage::PrecisionValue), QStringLiteral("6"))
    , list(QStringLiteral("list"), description(described, ToolMessage::ListOption))
    , update(QStringLiteral("update-rates"), description(described, ToolMessage::UpdateOption))
    , maxAge(QStringLiteral("max-age"), description(described, ToolMessage::MaxAgeOption),
             valueName(described, ToolMessage::MaxAgeValue), QStringLiteral("86400"))
    , history(QStringLiteral("history"), description(described, ToolMessage::HistoryOption))
    , date(QStringLiteral("date"), description(described, ToolMessage::DateOption),
           valueName(described, ToolMessage::DateValue))
    , checkUnits(QStringLiteral("check-units"), description(described, ToolMessage::CheckUnitsOption))
    , complete(hidden(QCommandLineOption(QStringLiteral("complete"), QString(), QStringLiteral("KIND"))))
{
}

void ToolOptions::addTo(QCommandLineParser &parser)
{
    parser.setApplicationDescription(description(described, ToolMessage::Description));
    added = {parser.addHelpOption(), parser.addVersionOption()};
    parser.addOptions({symbol, terse, precision, list, update, maxAge, history, date, checkUnits, complete});
    parser.addPositionalArgument(description(described, ToolMessage::QuantityArgument),
                                 description(described, ToolMessage::QuantityDescription));
    parser.addPositionalArgument(description(described, ToolMessage::TargetArgument),
                                 description(described, ToolMessage::TargetDescription),
                                 description(described, ToolMessage::TargetSyntax));
}

QStringList ToolOptions::words() const
{
    QStringList words;
    // The internal option complete is left out, so it is not offered. A name of one letter gets
    // one dash: "t" and "terse" become "-t" and "--terse".
    for (const QCommandLineOption &option :
         added + QList<QCommandLineOption>{symbol, terse, precision, list, update, maxAge, history, date, checkUnits}) {
        for (const QString &name : option.names())
            words.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    }
    words.append(QStringLiteral("--help-all")); // added with the help option
    return words;
}

QStringList ToolOptions::withValues()
{
    // Keep in step with the options given a value name in the constructor. main() passes the
    // argument after one of these to the parser untouched; without its entry, the "-3" in
    // "--precision -3" would be taken for an amount in the phrase.
    return {QStringLiteral("--precision"), QStringLiteral("--max-age"), QStringLiteral("--date"),
            QStringLiteral("--complete")};
}
