// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_USERUNITSMESSAGES_H
#define ORVANE_USERUNITSMESSAGES_H

#include "core/translatablemessage.h"

#include <QList>

namespace Orvane
{

// Why a line of the user's definitions, or the whole file, was not read, in
// the library's translation domain.
enum class UserUnitsMessage {
    NotParsed,        // the line
    NoCategory,       // the quantity
    FormulaUnit,      // the quantity
    TemperatureScale, //
    NameTaken,        // the name
    RefersToItself,   // the name
    NotAFile,         // the path
    FileTooLarge,     // bytes, selecting the plural
    LineTooLong,      // characters, selecting the plural
    TooManyLines,     // definitions, selecting the plural
    MixedRates,       // the quantity
};

TranslatableMessage userUnitsMessage(UserUnitsMessage which);

// Every message above, created once each: what the translation template
// lists of the user's definitions.
QList<TranslatableMessage> userUnitsMessages();

} // namespace Orvane

#endif
