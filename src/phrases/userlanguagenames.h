// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_USERLANGUAGENAMES_H
#define ORVANE_USERLANGUAGENAMES_H

#include <orvane/unit.h>

#include <QHash>
#include <QString>
#include <QStringView>

namespace Orvane
{

class ConverterPrivate;

// In phrases, a word of the user's language wins over the English name of
// another unit that it reads as: under Polish "mil", the genitive plural of
// "mila", is the mile, though Converter::unit() finds the English mil (the
// thousandth of an inch) by it (see Vocabulary::userLanguageUnit).

// Every name that a unit has in the user's language only, rendered and
// printed in the current language, to the unit; a word that two units have
// is neither's. Empty without a catalogue.
using UserLanguageWords = QHash<QString, const Unit *>;
UserLanguageWords userLanguageWords(const ConverterPrivate &registry);

// Whether @p name is one of the unit's English names other than its symbol as shown.
bool isSourceName(const Unit &unit, QStringView name);
// The same under a catalogue of another language: suggestions offer them
// only where no name of the user's language is near.
bool isEnglishName(const Unit &unit, QStringView name);

} // namespace Orvane

#endif
