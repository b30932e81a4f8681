// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/translator.h>

#include "translationdomain.h"
#include "unitsource.h"

namespace Orvane
{

namespace
{

// Serves Qt's translation calls from the gettext catalogues: context and disambiguation merge into
// one message context, and a lookup without a translation yields a null string or, in the static
// plural method, the source text.
QByteArray gettextContext(const char *context, const char *disambiguation)
{
    QByteArray result(context ? context : "");
    // Context "Menu" with disambiguation "verb" gives "Menu|verb"; a null or empty disambiguation
    // adds no separator.
    if (disambiguation && *disambiguation)
        result += '|' + QByteArray(disambiguation);
    return result;
}

QByteArray domain()
{
    // Wraps the array without copying; the subtracted byte is its terminating NUL.
    return QByteArray::fromRawData(translationDomain, sizeof translationDomain - 1);
}

} // namespace

Translator::Translator(QObject *parent)
    : QTranslator(parent)
{
}

Translator::~Translator() = default;

QString Translator::translate(const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    if (!sourceText)
        return QString();
    const QByteArray messageContext = gettextContext(context, disambiguation);
    const QByteArray text = QByteArray::fromRawData(sourceText, qstrlen(sourceText));
    // Qt passes -1 when there is no count, so 0 already selects a plural form.
    if (n >= 0)
        return Orvane::translatePlural(domain(), messageContext, text, text, n);
    return Orvane::translate(domain(), messageContext, text);
}

bool Translator::isEmpty() const
{
    // The base class reports empty while no file is loaded into it, and
    // QCoreApplication::installTranslator() returns false for an empty translator.
    return false;
}

QString Translator::translatePlural(const char *context, const char *singular, const char *plural, qint64 n)
{
    const QString translated =
        Orvane::translatePlural(domain(), QByteArray(context), QByteArray(singular), QByteArray(plural), n);
    if (!translated.isNull())
        return translated;
    return QString::fromUtf8(n == 1 ? singular : plural);
}

} // namespace Orvane
