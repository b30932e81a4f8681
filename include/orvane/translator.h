// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TRANSLATOR_H
#define ORVANE_TRANSLATOR_H

#include <orvane/orvane_export.h>

#include <QTranslator>

namespace Orvane
{

/**
 * Looks the texts of a program built on the library up in the library's own
 * gettext domain, so that they follow the same catalogues and language as the
 * unit names. Installed with QCoreApplication::installTranslator, it serves
 * QCoreApplication::translate() and tr(): the context is gettext's msgctxt
 * ("context|disambiguation" with a disambiguation), the source text its msgid.
 * Qt's own texts (QCommandLineParser's) are translated where the domain holds
 * them under Qt's context.
 */
class ORVANE_EXPORT Translator : public QTranslator
{
public:
    /** A translator to install; it holds nothing of its own. */
    explicit Translator(QObject *parent = nullptr);
    /** Removes itself from the application, as every QTranslator does. */
    ~Translator() override;

    /** The translation, or a null QString where the domain has none. With @p n >= 0
     *  the translation's plural form for @p n. */
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    /** Never empty: whether the domain has a catalogue is decided at each lookup. */
    bool isEmpty() const override;

    /** The text for a count of @p n: the translation's form for @p n, or without
     *  one @p singular for 1 and @p plural otherwise, as gettext's ngettext. */
    static QString translatePlural(const char *context, const char *singular, const char *plural, qint64 n);
};

} // namespace Orvane

#endif
