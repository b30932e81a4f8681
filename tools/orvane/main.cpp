// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// orvane: converts a quantity phrase between units from the command line.

#include "completion.h"
#include "inputlines.h"
#include "listing.h"
#include "options.h"
#include "phraselines.h"
#include "quantity.h"
#include "standardoutput.h"
#include "toolmessages.h"
#include "update.h"

#include <orvane/translator.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <utility>

namespace
{

enum ExitCode { Success = 0, UpdateFailed = 1, OutputFailed = 1, UserUnitsRefused = 1, UsageError = 2 };

// One line whatever the arguments quoted in the message hold: scripts read
// an error as the last line of stderr.
int fail(const QString &message)
{
    QTextStream(stderr) << "orvane: " << oneLine(message) << '\n';
    return UsageError;
}

// Arguments that start with a minus but are parts of the phrase, which the
// option parser would take for options: amounts ("-40", "-1.5e3", "-inf",
// "-5km") and the connector "->". Options start with a letter or "-".
bool isPhraseWithMinus(const QString &argument)
{
    if (argument.size() < 2 || argument.at(0) != QLatin1Char('-'))
        return false;
    const QStringView rest = QStringView(argument).mid(1);
    return (!rest.front().isLetter() && rest.front() != QLatin1Char('-'))
        || rest.startsWith(QLatin1String("inf"), Qt::CaseInsensitive)
        || rest.startsWith(QLatin1String("nan"), Qt::CaseInsensitive);
}

// The arguments for the option parser, without those that start with a
// minus but belong to the phrase, which are put back among its positional
// arguments where they stood. One pass: an option's value is never an
// amount ("--precision -3").
class PhraseWithMinus
{
public:
    PhraseWithMinus(const QStringList &arguments, const QStringList &optionsWithValues)
    {
        m_forParser.reserve(arguments.size());
        m_forParser.append(arguments.value(0));
        int positional = 0;
        bool onlyPositional = false;
        for (qsizetype i = 1; i < arguments.size(); ++i) {
            const QString &argument = arguments.at(i);
            if (onlyPositional || !argument.startsWith(QLatin1Char('-')) || argument.size() == 1) {
                m_forParser.append(argument);
                ++positional;
            } else if (argument == QLatin1String("--")) {
                m_forParser.append(argument);
                onlyPositional = true;
            } else if (isPhraseWithMinus(argument)) {
                m_amounts.append({positional++, argument});
            } else {
                m_forParser.append(argument);
                if (optionsWithValues.contains(argument) && i + 1 < arguments.size())
                    m_forParser.append(arguments.at(++i));
            }
        }
    }

    const QStringList &forParser() const { return m_forParser; }

    QStringList positional(const QStringList &parsed) const
    {
        QStringList all;
        all.reserve(parsed.size() + m_amounts.size());
        qsizetype next = 0;
        for (const auto &amount : m_amounts) {
            while (all.size() < amount.first && next < parsed.size())
                all.append(parsed.at(next++));
            all.append(amount.second);
        }
        while (next < parsed.size())
            all.append(parsed.at(next++));
        return all;
    }

private:
    QStringList m_forParser;
    QList<std::pair<int, QString>> m_amounts;
};

// @p code, unless what was written to @p out did not reach the output.
int written(QTextStream &out, int code)
{
    return outputWritten(out) ? code : OutputFailed;
}

} // namespace

int main(int argc, char *argv[])
{
    holdClosedStandardInputAndError();
    holdClosedStandardOutput();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));
    // Made before the tool's texts are looked up in the library's domain, so
    // that a conversion looks none of the descriptions up.
    QCommandLineParser parser;
    ToolOptions options(false);
    options.addTo(parser);
    Orvane::Translator translator;
    QCoreApplication::installTranslator(&translator);

    const PhraseWithMinus amounts(QCoreApplication::arguments(), ToolOptions::withValues());
    if (!parser.parse(amounts.forParser()))
        return fail(parser.errorText());
    QTextStream out(stdout);
    // Written here rather than by the parser, which exits without telling
    // whether the text reached the output.
    if (parser.isSet(QStringLiteral("help"))) {
        QCommandLineParser described;
        ToolOptions(true).addTo(described);
        out << described.helpText();
        return written(out, Success);
    }
    if (parser.isSet(QStringLiteral("version"))) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n';
        return written(out, Success);
    }

    const QStringList positional = amounts.positional(parser.positionalArguments());

    if (parser.isSet(options.complete)) {
        printCompletions(out, parser.value(options.complete), positional.join(QLatin1Char(' ')), options.words());
        return written(out, Success);
    }

    if (parser.isSet(options.update)) {
        if (!positional.isEmpty())
            return fail(toolText(ToolMessage::UpdateTakesNoPhrase));
        bool maxAgeOk = false;
        const qint64 maxAge = parser.value(options.maxAge).toLongLong(&maxAgeOk);
        if (!maxAgeOk || maxAge < 0)
            return fail(toolText(ToolMessage::BadMaxAge).arg(parser.value(options.maxAge)));
        QTextStream err(stderr);
        const bool updated = parser.isSet(options.history) ? updateHistory(std::chrono::seconds(maxAge), out, err)
                                                           : updateRates(std::chrono::seconds(maxAge), out, err);
        return written(out, updated ? Success : UpdateFailed);
    }
    if (parser.isSet(options.maxAge))
        return fail(toolText(ToolMessage::MaxAgeWithoutUpdate));
    if (parser.isSet(options.history))
        return fail(toolText(ToolMessage::HistoryWithoutUpdate));

    if (parser.isSet(options.checkUnits))
        return listRefusedUserUnits(out) ? Success : UserUnitsRefused;

    if (parser.isSet(options.list)) {
        if (positional.isEmpty()) {
            listCategories(out);
            return written(out, Success);
        }
        const QString name = positional.join(QLatin1Char(' '));
        if (!listCategory(out, name))
            return fail(toolText(ToolMessage::NoSuchCategory).arg(name));
        return written(out, Success);
    }

    bool precisionOk = false;
    const int precision = parser.value(options.precision).toInt(&precisionOk);
    if (!precisionOk || precision < 1 || precision > 17)
        return fail(toolText(ToolMessage::BadPrecision).arg(parser.value(options.precision)));

    const AnswerStyle style{precision, parser.isSet(options.symbol), parser.isSet(options.terse)};
    {
        QTextStream err(stderr);
        reportRefusedUserUnits(err);
    }
    if (positional.isEmpty())
        return convertLines(style);

    // As if the phrase ended in the day.
    const bool onDate = parser.isSet(options.date);
    const Conversion conversion = convertPhrase(
        positional.join(QLatin1Char(' ')) + (onDate ? QStringLiteral(" on ") + parser.value(options.date) : QString()));
    if (onDate && !conversion.query.date().isValid())
        return fail(toolText(ToolMessage::BadDate).arg(parser.value(options.date)));
    if (!conversion.error.isEmpty())
        return fail(conversion.error);
    out << answerText(conversion.query, style) << '\n';
    if (!outputWritten(out))
        return OutputFailed;
    QTextStream err(stderr);
    reportOldRates(conversion.query, err);
    return Success;
}
