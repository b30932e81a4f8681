// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "userunitsmessages.h"

#include "core/unitsource.h"

namespace Orvane
{

namespace
{

// Gives the wording of each reason for refusing a definition or a whole file, under one
// translation context. userUnitsMessage() picks the text for a reason and leaves %1, where there
// is one, to be substituted by the caller. userUnitsMessages() runs it over a list of the reasons,
// so a new reason has to be added to the enumeration, the switch and that list.
constexpr char reasonContext[] = "why a line of the user's unit definitions was not read";

// Nothing ties this list to the enumeration: a reason left out here could still be reported, but
// would be absent from userUnitsMessages().
constexpr UserUnitsMessage allMessages[] = {
    UserUnitsMessage::NotParsed,        UserUnitsMessage::NoCategory,   UserUnitsMessage::FormulaUnit,
    UserUnitsMessage::TemperatureScale, UserUnitsMessage::NameTaken,    UserUnitsMessage::RefersToItself,
    UserUnitsMessage::NotAFile,         UserUnitsMessage::FileTooLarge, UserUnitsMessage::LineTooLong,
    UserUnitsMessage::TooManyLines,     UserUnitsMessage::MixedRates,
};

} // namespace

TranslatableMessage userUnitsMessage(UserUnitsMessage which)
{
    // Without a default label, a compiler that warns of unhandled enumerators points out a reason
    // that has no text.
    switch (which) {
    case UserUnitsMessage::NotParsed:
        return MessageText{reasonContext, "not a definition of the form \"symbol, names = quantity\": %1"}.message();
    case UserUnitsMessage::NoCategory:
        return MessageText{reasonContext, "no category has the dimension of %1"}.message();
    case UserUnitsMessage::FormulaUnit:
        return MessageText{reasonContext, "%1 names a unit that converts by a formula"}.message();
    case UserUnitsMessage::TemperatureScale:
        // Has no %1, so it is rendered without a substitution.
        return MessageText{reasonContext, "a temperature scale cannot be defined"}.message();
    case UserUnitsMessage::NameTaken:
        return MessageText{reasonContext, "the name %1 is already a unit's"}.message();
    case UserUnitsMessage::RefersToItself:
        return MessageText{reasonContext, "the definition of %1 refers to itself"}.message();
    case UserUnitsMessage::NotAFile:
        return MessageText{reasonContext, "%1 is not a regular file and is not read"}.message();
    case UserUnitsMessage::FileTooLarge:
        // Singular and plural forms; the substituted limit is the number that selects between
        // them.
        return MessageText{reasonContext, "the file is larger than %1 byte and is not read",
                           "the file is larger than %1 bytes and is not read"}
            .message();
    case UserUnitsMessage::LineTooLong:
        return MessageText{reasonContext, "the file has a line longer than %1 character and is not read",
                           "the file has a line longer than %1 characters and is not read"}
            .message();
    case UserUnitsMessage::TooManyLines:
        return MessageText{reasonContext, "the file has more than %1 definition and is not read",
                           "the file has more than %1 definitions and is not read"}
            .message();
    case UserUnitsMessage::MixedRates:
        return MessageText{reasonContext, "%1 is not an amount of one floating currency"}.message();
    }
    // Reached only with a value that is none of the enumerators.
    return TranslatableMessage();
}

QList<TranslatableMessage> userUnitsMessages()
{
    QList<TranslatableMessage> messages;
    for (const UserUnitsMessage which : allMessages)
        messages.append(userUnitsMessage(which));
    return messages;
}

} // namespace Orvane
