// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "ratesmessages.h"

#include <orvane/currencyrates.h>

#include "core/unitsource.h"

namespace Orvane
{

namespace
{

// Turns the ways a download or a cache read can fail into translatable messages, and failed or
// refused downloads into UpdateOutcome values that carry an error code beside the finished text.
// ratesMessage is the one place where the texts stand, with their placeholders still open.
// failureOutcome and refusalOutcome choose a message from it, substitute the bound or address and
// render it, while ratesMessages returns the same texts unfilled. Nothing here keeps state, so the
// functions can be called in any order.
constexpr char failureContext[] = "why an update of the currency rates failed";
// Used for CacheUnreadable alone, which tells of a failed read and not of a failed update.
constexpr char cacheContext[] = "why the cached currency rates could not be read";

// Kept in step by hand with the cases of ratesMessage: a message left out here still renders, but
// is missing from the list ratesMessages returns.
constexpr RatesMessage allMessages[] = {
    RatesMessage::NoRateDocument,     RatesMessage::OlderDocument,      RatesMessage::FewerCurrencies,
    RatesMessage::CacheNotReplaced,   RatesMessage::NoCompleteResponse, RatesMessage::NoProgress,
    RatesMessage::NoCompleteHeaders,  RatesMessage::BodyTooLarge,       RatesMessage::CacheUnreadable,
    RatesMessage::DownloadsForbidden, RatesMessage::NoNetwork,          RatesMessage::AddressRefused,
    RatesMessage::NoDownloadModule,   RatesMessage::NoDownloadStarted,  RatesMessage::HeadersTooLarge,
};

UpdateOutcome timedOut(RatesMessage which, qint64 milliseconds)
{
    // Divided as a double to keep fractions of a second: a bound of 2500 ms is told as 2.5 s,
    // where integer division would give 2.
    return {CurrencyRates::TimedOut, 0, ratesMessage(which).substitute(double(milliseconds) / 1000.0).render()};
}

} // namespace

// The caller must substitute the placeholders before it renders, %1 first and then %2, as a text
// like OlderDocument means something else with its values swapped.
TranslatableMessage ratesMessage(RatesMessage which)
{
    switch (which) {
    case RatesMessage::NoRateDocument:
        return MessageText{failureContext, "currency conversion fetch could not parse obtained XML, update aborted"}
            .message();
    case RatesMessage::OlderDocument:
        return MessageText{failureContext,
                           "currency conversion table of %1 is older than the cached one of %2, kept the cache"}
            .message();
    case RatesMessage::FewerCurrencies:
        // Singular and plural form of one message; both need the same placeholders in the same
        // roles, since callers substitute without knowing which form is used.
        return MessageText{failureContext,
                           "currency conversion table with rates of %1 currency has fewer than half the %2 of the "
                           "cached one, kept the cache",
                           "currency conversion table with rates of %1 currencies has fewer than half the %2 of "
                           "the cached one, kept the cache"}
            .message();
    case RatesMessage::CacheNotReplaced:
        return MessageText{failureContext, "cannot replace the currency cache %1"}.message();
    case RatesMessage::NoCompleteResponse:
        return MessageText{failureContext, "no complete response within %1 s"}.message();
    case RatesMessage::NoProgress:
        return MessageText{failureContext, "no progress for %1 s"}.message();
    case RatesMessage::NoCompleteHeaders:
        return MessageText{failureContext, "no complete response headers within %1 s of the request"}.message();
    case RatesMessage::CacheUnreadable:
        return MessageText{cacheContext, "cannot read the rate cache %1: %2"}.message();
    case RatesMessage::BodyTooLarge:
        return MessageText{failureContext, "the response body exceeds %1 byte", "the response body exceeds %1 bytes"}
            .message();
    case RatesMessage::HeadersTooLarge:
        return MessageText{failureContext, "the response headers exceed %1 byte",
                           "the response headers exceed %1 bytes"}
            .message();
    case RatesMessage::DownloadsForbidden:
        return MessageText{failureContext, "ORVANE_NO_DOWNLOAD is set, which forbids downloads"}.message();
    case RatesMessage::NoNetwork:
        return MessageText{failureContext, "currency conversion table update has no network connection, abort update"}
            .message();
    case RatesMessage::AddressRefused:
        return MessageText{failureContext, "currency conversion table address refused, only https is accepted: %1"}
            .message();
    case RatesMessage::NoDownloadModule:
        return MessageText{failureContext,
                           "currency conversion table update needs the download module: %1 is missing, damaged or "
                           "of another build"}
            .message();
    case RatesMessage::NoDownloadStarted:
        return MessageText{failureContext,
                           "currency conversion table update failed: the download module started no download"}
            .message();
    }
    // Reached only by a value without a case above. The switch has no default label, so that
    // compilers can warn of an enumerator that was forgotten.
    return TranslatableMessage();
}

UpdateOutcome failureOutcome(const DownloadFailure &failure)
{
    // The unit of bound depends on the case: milliseconds for the three time limits, which
    // timedOut converts, and bytes for the two size limits, which go into the text as they are.
    switch (failure.abandoned) {
    case DownloadFailure::NotAbandoned:
        break;
    case DownloadFailure::TotalTime:
        return timedOut(RatesMessage::NoCompleteResponse, failure.bound);
    case DownloadFailure::Stall:
        return timedOut(RatesMessage::NoProgress, failure.bound);
    case DownloadFailure::HeaderTime:
        return timedOut(RatesMessage::NoCompleteHeaders, failure.bound);
    case DownloadFailure::BodySize:
        return {CurrencyRates::TooLarge, 0,
                ratesMessage(RatesMessage::BodyTooLarge).substitute(int(failure.bound)).render()};
    case DownloadFailure::HeaderSize:
        return {CurrencyRates::TooLarge, 0,
                ratesMessage(RatesMessage::HeadersTooLarge).substitute(int(failure.bound)).render()};
    }
    // Only a download that was not abandoned gets here, so the reply's own error code and text
    // tell the reason and are passed on unchanged.
    return {CurrencyRates::NetworkError, failure.replyError, failure.networkError};
}

UpdateOutcome refusalOutcome(const DownloadRefusal &refusal)
{
    if (refusal.reason == DownloadRefusal::AddressRefused)
        return {CurrencyRates::AddressRefused, 0,
                ratesMessage(RatesMessage::AddressRefused).substitute(refusal.address).render()};
    // Every reason other than a refused address is told as a missing network connection, with the
    // reply's error code kept beside the text.
    return {CurrencyRates::NetworkError, refusal.replyError, ratesMessage(RatesMessage::NoNetwork).render()};
}

QList<TranslatableMessage> ratesMessages()
{
    QList<TranslatableMessage> messages;
    for (const RatesMessage which : allMessages)
        messages.append(ratesMessage(which));
    return messages;
}

} // namespace Orvane
