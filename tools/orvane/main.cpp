// orvane: converts a quantity phrase between units from the command line.

#include "completion.h"
#include "listing.h"
#include "phraselines.h"
#include "quantity.h"
#include "toolmessages.h"
#include "update.h"

#include <orvane/translator.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <utility>

namespace
{

enum ExitCode { Success = 0, UpdateFailed = 1, UsageError = 2 };

// One line whatever the arguments quoted in the message hold: scripts read
// an error as the last line of stderr.
int fail(const QString &message)
{
    QTextStream(stderr) << "orvane: " << oneLine(message) << '\n';
    return UsageError;
}

// The options as typed ("-t", "--terse"), for the completion.
QStringList optionWords(const QList<QCommandLineOption> &options)
{
    QStringList words;
    for (const QCommandLineOption &option : options) {
        for (const QString &name : option.names())
            words.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    }
    return words;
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));
    // Qt's system C locale groups digits ("5,000"); in the C locale a script expects "5000".
    if (QLocale().language() == QLocale::C)
        QLocale::setDefault(QLocale::c());
    // The tool's texts, and those of the option parser, in the library's domain.
    Orvane::Translator translator;
    QCoreApplication::installTranslator(&translator);

    QCommandLineParser parser;
    parser.setApplicationDescription(toolText(ToolMessage::Description));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption symbolOption(QStringLiteral("symbol"), toolText(ToolMessage::SymbolOption));
    const QCommandLineOption terseOption(QStringList{QStringLiteral("t"), QStringLiteral("terse")},
                                         toolText(ToolMessage::TerseOption));
    const QCommandLineOption precisionOption(QStringLiteral("precision"), toolText(ToolMessage::PrecisionOption),
                                             toolText(ToolMessage::PrecisionValue), QStringLiteral("6"));
    const QCommandLineOption listOption(QStringLiteral("list"), toolText(ToolMessage::ListOption));
    parser.addOption(symbolOption);
    parser.addOption(terseOption);
    parser.addOption(precisionOption);
    const QCommandLineOption updateOption(QStringLiteral("update-rates"), toolText(ToolMessage::UpdateOption));
    const QCommandLineOption maxAgeOption(QStringLiteral("max-age"), toolText(ToolMessage::MaxAgeOption),
                                          toolText(ToolMessage::MaxAgeValue), QStringLiteral("86400"));
    parser.addOption(listOption);
    parser.addOption(updateOption);
    parser.addOption(maxAgeOption);
    // Internal: what the bash completion asks for.
    QCommandLineOption completeOption(QStringLiteral("complete"), QString(), QStringLiteral("KIND"));
    completeOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(completeOption);
    parser.addPositionalArgument(toolText(ToolMessage::QuantityArgument), toolText(ToolMessage::QuantityDescription));
    parser.addPositionalArgument(toolText(ToolMessage::TargetArgument), toolText(ToolMessage::TargetDescription),
                                 toolText(ToolMessage::TargetSyntax));

    const PhraseWithMinus amounts(QCoreApplication::arguments(),
                                  {QStringLiteral("--precision"), QStringLiteral("--max-age"),
                                   QStringLiteral("--complete")});
    if (!parser.parse(amounts.forParser()))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(Success);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    QTextStream out(stdout);
    const QStringList positional = amounts.positional(parser.positionalArguments());

    if (parser.isSet(completeOption)) {
        QStringList options = optionWords({helpOption, versionOption, symbolOption, terseOption, precisionOption,
                                           listOption, updateOption, maxAgeOption});
        options.append(QStringLiteral("--help-all")); // added with the help option
        printCompletions(out, parser.value(completeOption), positional.join(QLatin1Char(' ')), options);
        return Success;
    }

    if (parser.isSet(updateOption)) {
        if (!positional.isEmpty())
            return fail(toolText(ToolMessage::UpdateTakesNoPhrase));
        bool maxAgeOk = false;
        const qint64 maxAge = parser.value(maxAgeOption).toLongLong(&maxAgeOk);
        if (!maxAgeOk || maxAge < 0)
            return fail(toolText(ToolMessage::BadMaxAge).arg(parser.value(maxAgeOption)));
        QTextStream err(stderr);
        return updateRates(std::chrono::seconds(maxAge), out, err) ? Success : UpdateFailed;
    }
    if (parser.isSet(maxAgeOption))
        return fail(toolText(ToolMessage::MaxAgeWithoutUpdate));

    if (parser.isSet(listOption)) {
        if (positional.isEmpty()) {
            listCategories(out);
            return Success;
        }
        const QString name = positional.join(QLatin1Char(' '));
        if (!listCategory(out, name))
            return fail(toolText(ToolMessage::NoSuchCategory).arg(name));
        return Success;
    }

    bool precisionOk = false;
    const int precision = parser.value(precisionOption).toInt(&precisionOk);
    if (!precisionOk || precision < 1 || precision > 17)
        return fail(toolText(ToolMessage::BadPrecision).arg(parser.value(precisionOption)));

    const AnswerStyle style{precision, parser.isSet(symbolOption), parser.isSet(terseOption)};
    if (positional.isEmpty())
        return convertLines(style);

    const Conversion conversion = convertPhrase(positional.join(QLatin1Char(' ')));
    if (!conversion.error.isEmpty())
        return fail(conversion.error);
    out << answerText(conversion.query, style) << '\n';
    QTextStream err(stderr);
    reportOldRates(conversion.query.result(), err);
    return Success;
}
