// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "unitsource.h"

#include "translationdomain.h"

#include <QByteArray>

#include <cstring>

namespace Orvane
{

namespace
{

// Turns the texts of catalogue rows into strings in the current language, falling back to the
// source text where no different translation exists. The helpers wrap C strings without copying
// them, so the texts must outlive the arrays.
QByteArray raw(const char *text)
{
    return text ? QByteArray::fromRawData(text, qstrlen(text)) : QByteArray();
}

QByteArray domain()
{
    // sizeof counts the closing null byte, so 8 bytes give a length of 7.
    return QByteArray::fromRawData(translationDomain, sizeof translationDomain - 1);
}

} // namespace

TranslatableMessage MessageText::message() const
{
    // Qualified because the local variable already hides the function in its own initializer.
    const QByteArray domain = Orvane::domain();
    if (plural)
        return pluralMessage(domain, raw(context), raw(text), raw(plural));
    return messageWithContext(domain, raw(context), raw(text));
}

QString MessageText::rendered() const
{
    return message().render();
}

QString CategorySource::rendered(const StoredMessage &m, const StoredText &sourceText) const
{
    const char *const source = text(m.text);
    if (!source || !*source) // an empty msgid would look up the catalogue header
        return QString();
    const char *shown = translation(domain(), raw(text(m.context)), raw(source));
    if (!shown || std::strcmp(shown, source) == 0) {
        if (sourceText.size != 0) {
            const QStringView kept = this->sourceText(sourceText);
            return QString::fromRawData(kept.data(), kept.size());
        }
        shown = source;
    }
    return QString::fromUtf8(shown);
}

QString CategorySource::renderedMatchString(const StoredUnit &unit, const QString &description) const
{
    // Without fixed names, the match string is the synonyms alone.
    if (!unit.fixedNames)
        return rendered(unit.synonyms, unit.matchText);
    // matchText covers the whole match string, so it cannot stand in for the synonyms alone.
    // Synonyms "dollars", fixed names ";USD;$" and description "US dollar" give "dollars;USD;$;US
    // dollar".
    return rendered(unit.synonyms, {}) + QString::fromUtf8(text(unit.fixedNames)) + QLatin1Char(';') + description;
}

} // namespace Orvane
