// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "historymessages.h"

#include "core/unitsource.h"

namespace Orvane
{

namespace
{

// Builds the messages for a refused rate history: historyMessage() pairs one reason with its
// English text under a shared translation context, and historyMessages() gathers them for the
// template. The placeholders %1 and %2 stay unfilled here.
constexpr char refusalContext[] = "why an update of the rate history failed";

} // namespace

TranslatableMessage historyMessage(HistoryMessage which)
{
    switch (which) {
    case HistoryMessage::NoHistoryDocument:
        return MessageText{refusalContext, "the downloaded document is no rate history, kept the stored one"}.message();
    case HistoryMessage::OlderHistory:
        return MessageText{refusalContext,
                           "the downloaded rate history ends on %1, before the stored one of %2, kept the stored one"}
            .message();
    case HistoryMessage::FewerCurrencies:
        // Two forms of one text, singular then plural, chosen by the number for %1: 1 currency,
        // but 12 currencies.
        return MessageText{refusalContext,
                           "the downloaded rate history has %1 currency, fewer than the %2 of the stored one, kept "
                           "the stored one",
                           "the downloaded rate history has %1 currencies, fewer than the %2 of the stored one, "
                           "kept the stored one"}
            .message();
    case HistoryMessage::NotReplaced:
        return MessageText{refusalContext, "cannot replace the rate history %1"}.message();
    }
    // Reached only by a value that is none of the enumerators.
    return TranslatableMessage();
}

QList<TranslatableMessage> historyMessages()
{
    QList<TranslatableMessage> messages;
    // Listed by hand: a new enumerator must be added here too, or its text is absent from the
    // list.
    for (const HistoryMessage which : {HistoryMessage::NoHistoryDocument, HistoryMessage::OlderHistory,
                                       HistoryMessage::FewerCurrencies, HistoryMessage::NotReplaced})
        messages.append(historyMessage(which));
    return messages;
}

} // namespace Orvane
