#include "quantity.h"

#include <orvane/converter.h>
#include <orvane/currency.h>

#include <QLocale>
#include <QStringList>

#include <cmath>

using namespace Orvane;

namespace
{

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Names of every category that differ from the text only in case, for a hint.
QStringList caseInsensitiveMatches(const Converter &converter, const QString &text)
{
    QStringList matches;
    for (const UnitCategory &category : converter.categories()) {
        for (const QString &name : category.allUnits()) {
            if (name.compare(text, Qt::CaseInsensitive) == 0 && !matches.contains(name))
                matches.append(name);
        }
    }
    return matches;
}

QString unknownUnit(const Converter &converter, const QString &text)
{
    QString error = QStringLiteral("unknown unit %1").arg(quoted(text));
    const QStringList matches = caseInsensitiveMatches(converter, text);
    if (!matches.isEmpty()) {
        QStringList quotedMatches;
        for (const QString &match : matches)
            quotedMatches.append(quoted(match));
        error += QStringLiteral(" (units are case-sensitive; did you mean %1?)")
                     .arg(quotedMatches.join(QStringLiteral(" or ")));
    }
    return error;
}

} // namespace

bool parseNumber(const QString &text, double *number)
{
    bool ok = false;
    *number = QLocale::c().toDouble(text, &ok);
    if (!ok)
        *number = QLocale::system().toDouble(text, &ok);
    return ok;
}

Conversion convertQuantity(double number, const QString &fromText, const QString &toText)
{
    const Converter converter;
    const Unit from = converter.unit(fromText);
    if (!from.isValid())
        return {Value(), unknownUnit(converter, fromText)};

    const UnitCategory category = from.category();
    if (!toText.isEmpty() && !category.hasUnit(toText)) {
        const UnitCategory other = converter.categoryForUnit(toText);
        if (other.isNull())
            return {Value(), unknownUnit(converter, toText)};
        return {Value(), QStringLiteral("cannot convert %1 (%2) to %3 (%4)")
                             .arg(quoted(fromText), category.name(), quoted(toText), other.name())};
    }
    if (toText.isEmpty() && category.defaultUnit().isNull())
        return {Value(), QStringLiteral("%1 has no default unit; name the unit to convert to")
                             .arg(category.name())};

    const Value result = Value(number, from).convertTo(toText);
    // A currency converts only once a rate table has named it.
    if (category.hasOnlineConversionTable() && !result.isNull() && std::isnan(result.number())) {
        const Unit unrated = std::isnan(from.toDefault(1.0)) ? from : result.unit();
        if (!Currency::lastConversionTableUpdate().isValid())
            return {Value(), QStringLiteral("no exchange rate for %1 yet: no currency rate table has been downloaded")
                                 .arg(unrated.symbol())};
        return {Value(), QStringLiteral("the currency rate table has no exchange rate for %1").arg(unrated.symbol())};
    }
    if (result.isNull() || std::isnan(result.number()))
        return {Value(), QStringLiteral("%1 cannot be converted to %2")
                             .arg(quoted(fromText), quoted(toText.isEmpty() ? category.defaultUnit().symbol() : toText))};
    return {result, QString()};
}
