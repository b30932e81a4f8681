// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_NUMBERTEXT_H
#define ORVANE_NUMBERTEXT_H

#include <QLocale>
#include <QString>

namespace Orvane
{

// The locale numbers are written in: the application's default locale when
// it set one, otherwise the numeric locale of the environment (LC_ALL,
// LC_NUMERIC, LANG). Qt's system locale takes its language from LANGUAGE and
// only its separators from LC_NUMERIC, so under LANG=C.UTF-8 LANGUAGE=de it
// writes 5000 as "5,000"; the C locale writes "5000".
QLocale numberLocale();

// @p number as numberLocale() writes it, every digit group separated.
QString numberText(double number, char format = 'g', int precision = -1);
QString numberText(qint64 number);

} // namespace Orvane

#endif
