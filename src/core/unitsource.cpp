#include "unitsource.h"

#include <QByteArray>

namespace Orvane
{

namespace
{

QByteArray raw(const char *text)
{
    return text ? QByteArray::fromRawData(text, qstrlen(text)) : QByteArray();
}

} // namespace

TranslatableMessage MessageText::message() const
{
    const QByteArray domain = QByteArray::fromRawData(translationDomain, sizeof translationDomain - 1);
    if (plural)
        return pluralMessage(domain, raw(context), raw(text), raw(plural));
    return messageWithContext(domain, raw(context), raw(text));
}

QString MessageText::rendered() const
{
    return message().render();
}

QString CategorySource::renderedMatchString(const StoredUnit &unit, const QString &description) const
{
    const QString rendered = message(unit.synonyms).rendered();
    if (!unit.fixedNames)
        return rendered;
    return rendered + QString::fromUtf8(text(unit.fixedNames)) + QLatin1Char(';') + description;
}

} // namespace Orvane
