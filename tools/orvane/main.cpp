// orvane: converts a quantity phrase between units from the command line.

#include "listing.h"
#include "quantity.h"
#include "update.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <utility>

namespace
{

enum ExitCode { Success = 0, UpdateFailed = 1, UsageError = 2 };

// One line whatever the arguments quoted in the message hold: scripts read
// an error as the last line of stderr. Control and bidirectional formatting
// characters show as escapes ("\x1B", "\u202E"), so that an argument can
// neither drive the terminal nor reorder the line.
int fail(const QString &message)
{
    QString line;
    line.reserve(message.size());
    for (const QChar c : message) {
        const char16_t code = c.unicode();
        const bool control = c.category() == QChar::Other_Control;
        const bool bidi = code == 0x061c || code == 0x200e || code == 0x200f || (code >= 0x202a && code <= 0x202e)
            || (code >= 0x2066 && code <= 0x2069);
        if (code == u'\r' || code == u'\n')
            line += QLatin1Char(' ');
        else if (control || bidi)
            line += (control ? QStringLiteral("\\x") : QStringLiteral("\\u"))
                + QString::number(code, 16).toUpper().rightJustified(control ? 2 : 4, u'0');
        else
            line += c;
    }
    QTextStream(stderr) << "orvane: " << line << '\n';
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));
    // Qt's system C locale groups digits ("5,000"); in the C locale a script expects "5000".
    if (QLocale().language() == QLocale::C)
        QLocale::setDefault(QLocale::c());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Converts a quantity between units of measure."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption symbolOption(QStringLiteral("symbol"), QStringLiteral("Show the result with the unit symbol."));
    const QCommandLineOption terseOption(QStringList{QStringLiteral("t"), QStringLiteral("terse")},
                                         QStringLiteral("Print only the number, in the first target unit."));
    const QCommandLineOption precisionOption(QStringLiteral("precision"),
                                             QStringLiteral("Significant digits of the result (default 6)."),
                                             QStringLiteral("N"), QStringLiteral("6"));
    const QCommandLineOption listOption(QStringLiteral("list"),
                                        QStringLiteral("List the categories, or with a category name its units."));
    parser.addOption(symbolOption);
    parser.addOption(terseOption);
    parser.addOption(precisionOption);
    const QCommandLineOption updateOption(QStringLiteral("update-rates"),
                                          QStringLiteral("Download the currency rates unless the cached ones are recent."));
    const QCommandLineOption maxAgeOption(QStringLiteral("max-age"),
                                          QStringLiteral("With --update-rates: the age in seconds up to which cached "
                                                         "rates count as recent (default 86400)."),
                                          QStringLiteral("SECONDS"), QStringLiteral("86400"));
    parser.addOption(listOption);
    parser.addOption(updateOption);
    parser.addOption(maxAgeOption);
    parser.addPositionalArgument(QStringLiteral("quantity"),
                                 QStringLiteral("The amount and its unit as typed: 5 km, -1.5 mile, 5'10\", "
                                                "1 h 30 min."));
    parser.addPositionalArgument(QStringLiteral("target"),
                                 QStringLiteral("The unit to convert to, after \"to\", \"in\" or nothing; several "
                                                "for a mixed result (to ft in); the category's default unit if left "
                                                "out."),
                                 QStringLiteral("[[to] target...]"));

    const PhraseWithMinus amounts(QCoreApplication::arguments(),
                                  {QStringLiteral("--precision"), QStringLiteral("--max-age")});
    if (!parser.parse(amounts.forParser()))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(Success);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    QTextStream out(stdout);
    const QStringList positional = amounts.positional(parser.positionalArguments());

    if (parser.isSet(updateOption)) {
        if (!positional.isEmpty())
            return fail(QStringLiteral("--update-rates takes no amount or unit"));
        bool maxAgeOk = false;
        const qint64 maxAge = parser.value(maxAgeOption).toLongLong(&maxAgeOk);
        if (!maxAgeOk || maxAge < 0)
            return fail(QStringLiteral("the maximum age must be a whole number of seconds, not \"%1\"")
                            .arg(parser.value(maxAgeOption)));
        QTextStream err(stderr);
        return updateRates(std::chrono::seconds(maxAge), out, err) ? Success : UpdateFailed;
    }
    if (parser.isSet(maxAgeOption))
        return fail(QStringLiteral("--max-age goes with --update-rates"));

    if (parser.isSet(listOption)) {
        if (positional.isEmpty()) {
            listCategories(out);
            return Success;
        }
        const QString name = positional.join(QLatin1Char(' '));
        if (!listCategory(out, name))
            return fail(QStringLiteral("no category is called \"%1\"; orvane --list shows them").arg(name));
        return Success;
    }

    bool precisionOk = false;
    const int precision = parser.value(precisionOption).toInt(&precisionOk);
    if (!precisionOk || precision < 1 || precision > 17)
        return fail(QStringLiteral("the precision must be a whole number from 1 to 17, not \"%1\"")
                        .arg(parser.value(precisionOption)));

    const Conversion conversion = convertPhrase(positional.join(QLatin1Char(' ')));
    if (!conversion.error.isEmpty())
        return fail(conversion.error);
    if (parser.isSet(terseOption))
        out << terseResult(conversion.query, precision) << '\n';
    else
        out << conversion.query.resultString(precision, parser.isSet(symbolOption)) << '\n';
    QTextStream err(stderr);
    reportOldRates(conversion.query, err);
    return Success;
}
