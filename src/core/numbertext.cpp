// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "numbertext.h"

#include <QByteArray>

#include <cstdlib>

namespace Orvane
{

namespace
{

const char *numericLocaleName()
{
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char *name = std::getenv(variable);
        if (name && *name)
            return name;
    }
    return "C";
}

// Qt 6.4 leaves the first groups of a locale that groups only from five
// digits on unseparated: "1234 567" in Polish. A leading run of more than
// three digits before a separator is split as the later groups are.
QString withLeadingGroups(QString text, const QLocale &locale)
{
    const QString group = locale.groupSeparator();
    if (group.isEmpty())
        return text;
    const qsizetype separator = text.indexOf(group);
    if (separator < 0)
        return text;
    qsizetype start = separator;
    while (start > 0 && text.at(start - 1).isDigit())
        --start;
    for (qsizetype at = separator - 3; at > start; at -= 3)
        text.insert(at, group);
    return text;
}

} // namespace

QLocale numberLocale()
{
    const QLocale current;
    if (current != QLocale::system())
        return current;
    // Read each time, as gettext reads LANGUAGE: a program that sets its
    // environment sees its numbers follow.
    thread_local QByteArray name;
    thread_local QLocale locale = QLocale::c();
    const char *now = numericLocaleName();
    if (name != now) {
        name = now;
        const QLocale named(QString::fromLocal8Bit(name));
        locale = named.language() == QLocale::C ? QLocale::c() : named;
    }
    return locale;
}

QString numberText(double number, char format, int precision)
{
    const QLocale locale = numberLocale();
    return withLeadingGroups(locale.toString(number, format, precision), locale);
}

QString numberText(qint64 number)
{
    const QLocale locale = numberLocale();
    return withLeadingGroups(locale.toString(number), locale);
}

} // namespace Orvane
