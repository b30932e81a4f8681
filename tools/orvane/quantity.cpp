#include "quantity.h"

#include <orvane/currency.h>
#include <orvane/unitcategory.h>

#include <QLocale>

#include <cmath>

using namespace Orvane;

namespace
{

// A currency converts only once a rate table has named it.
QString unratedCurrency(const Query &query)
{
    const Unit from = query.value().unit();
    const Unit to = query.targetUnits().isEmpty() ? from.category().defaultUnit() : query.targetUnits().first();
    const Unit unrated = std::isnan(from.toDefault(1.0)) ? from : to;
    if (!Currency::lastConversionTableUpdate().isValid()) {
        const QString how = qEnvironmentVariableIsSet("ORVANE_NO_DOWNLOAD")
            ? QStringLiteral("ORVANE_NO_DOWNLOAD is set, which forbids downloads")
            : QStringLiteral("orvane --update-rates downloads one");
        return QStringLiteral("no exchange rate for %1 yet: no currency rate table has been downloaded; %2")
            .arg(unrated.symbol(), how);
    }
    return QStringLiteral("the currency rate table has no exchange rate for %1").arg(unrated.symbol());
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
        return {query, query.errorString()
                    + QStringLiteral("; expected an amount, a unit and optionally a target unit; see orvane --help")};
    case Query::UnknownUnit:
    case Query::UnknownTarget:
    case Query::AmbiguousUnit:
        if (query.suggestions().isEmpty())
            break;
        return {query, query.errorString() + QStringLiteral("; ") + query.suggestionString()};
    case Query::NoResult:
        if (query.value().unit().category().hasOnlineConversionTable())
            return {query, unratedCurrency(query)};
        break;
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
    const bool whole = std::isfinite(number) && std::fabs(number) <= 9007199254740992.0 && std::trunc(number) == number
        && locale.toString(number, 'g', precision).toDouble() == number;
    return whole ? locale.toString(number, 'f', 0) : locale.toString(number, 'g', precision);
}
