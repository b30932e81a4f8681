// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_HISTORYMESSAGES_H
#define ORVANE_HISTORYMESSAGES_H

#include "core/translatablemessage.h"

#include <QList>

namespace Orvane
{

// Why a downloaded rate history was refused, as errorString() tells the
// user, in the library's translation domain; a failed download says why in
// the rate update's own messages (ratesmessages.h).
enum class HistoryMessage {
    NoHistoryDocument,
    OlderHistory,    // the downloaded last day, the stored last day
    FewerCurrencies, // the downloaded count, selecting the plural, the stored count
    NotReplaced,     // the file's path
};

TranslatableMessage historyMessage(HistoryMessage which);

// Every message above, created once each, for the translation template.
QList<TranslatableMessage> historyMessages();

} // namespace Orvane

#endif
