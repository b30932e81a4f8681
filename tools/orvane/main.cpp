// orvane: converts a quantity between units from the command line.

#include "listing.h"
#include "quantity.h"
#include "update.h"

#include <orvane/value.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <limits>

using Orvane::Value;

namespace
{

enum ExitCode { Success = 0, UpdateFailed = 1, UsageError = 2 };

int fail(const QString &message)
{
    QTextStream(stderr) << "orvane: " << message << '\n';
    return UsageError;
}

// A leading minus would make a negative amount look like an option; such
// arguments are taken out before parsing and stand for the amount.
QStringList takeNegativeNumbers(QStringList *arguments)
{
    QStringList numbers;
    for (auto it = arguments->begin() + 1; it != arguments->end();) {
        double number = 0;
        if (it->startsWith(QLatin1Char('-')) && it->size() > 1 && !it->at(1).isLetter()
            && it->at(1) != QLatin1Char('-') && parseNumber(*it, &number)) {
            numbers.append(*it);
            it = arguments->erase(it);
        } else {
            ++it;
        }
    }
    return numbers;
}

bool isWholeInt(double number)
{
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
        && double(int(number)) == number;
}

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
    const QCommandLineOption precisionOption(QStringLiteral("precision"),
                                             QStringLiteral("Significant digits of the result (default 6)."),
                                             QStringLiteral("N"), QStringLiteral("6"));
    const QCommandLineOption listOption(QStringLiteral("list"),
                                        QStringLiteral("List the categories, or with a category name its units."));
    parser.addOption(symbolOption);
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
    parser.addPositionalArgument(QStringLiteral("amount"), QStringLiteral("The number to convert, such as 5 or -1.5."));
    parser.addPositionalArgument(QStringLiteral("unit"), QStringLiteral("The unit of the amount, as typed: km, mile, °C."));
    parser.addPositionalArgument(QStringLiteral("target"),
                                 QStringLiteral("The unit to convert to; the category's default unit if left out."),
                                 QStringLiteral("[target]"));

    QStringList arguments = QCoreApplication::arguments();
    const QStringList negativeNumbers = takeNegativeNumbers(&arguments);
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(Success);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    QTextStream out(stdout);
    const QStringList positional = negativeNumbers + parser.positionalArguments();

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

    if (positional.size() < 2 || positional.size() > 3)
        return fail(QStringLiteral("expected an amount, a unit and optionally a target unit; see orvane --help"));

    bool precisionOk = false;
    const int precision = parser.value(precisionOption).toInt(&precisionOk);
    if (!precisionOk || precision < 1 || precision > 17)
        return fail(QStringLiteral("the precision must be a whole number from 1 to 17, not \"%1\"")
                        .arg(parser.value(precisionOption)));

    double number = 0;
    if (!parseNumber(positional.at(0), &number))
        return fail(QStringLiteral("\"%1\" is not a number").arg(positional.at(0)));

    const Conversion conversion = convertQuantity(number, positional.at(1), positional.value(2));
    if (!conversion.error.isEmpty())
        return fail(conversion.error);

    const Value &result = conversion.value;
    if (parser.isSet(symbolOption))
        out << result.toSymbolString(0, 'g', precision) << '\n';
    else // a whole amount takes the singular or plural words: "1 meter", "2 meters"
        out << result.toString(0, 'g', isWholeInt(result.number()) ? 0 : precision) << '\n';
    QTextStream err(stderr);
    reportOldRates(result, err);
    return Success;
}
