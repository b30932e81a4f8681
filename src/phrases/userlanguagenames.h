// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_USERLANGUAGENAMES_H
#define ORVANE_USERLANGUAGENAMES_H

#include <orvane/unit.h>

#include <QStringView>

namespace Orvane
{

class ConverterPrivate;

// In phrases, a word of the user's language wins over the English name of
// another unit that it reads as: under Polish "mil", the genitive plural of
// "mila", is the mile, though Converter::unit() finds the English mil (the
// thousandth of an inch) by it. @p found is the unit Converter::unit()
// finds by @p name; the result is the unit of the user's language, or null
// where the name is no such word.
const Unit *userLanguageUnit(const ConverterPrivate &registry, QStringView name, const Unit &found);

// Whether @p name is one of the unit's English names other than its symbol,
// under a catalogue of another language: suggestions offer them only where
// no name of the user's language is near.
bool isEnglishName(const Unit &unit, QStringView name);

} // namespace Orvane

#endif
