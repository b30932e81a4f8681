// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "ratesmessages.h"

#include "core/unitsource.h"
#include "downloadmodule.h"

namespace Orvane
{

namespace
{

constexpr char failureContext[] = "why an update of the currency rates failed";
constexpr char cacheContext[] = "why the cached currency rates could not be read";

constexpr RatesMessage allMessages[] = {
    RatesMessage::NoRateDocument,    RatesMessage::OlderDocument,      RatesMessage::FewerCurrencies,
    RatesMessage::CacheNotReplaced,  RatesMessage::NoCompleteResponse, RatesMessage::NoProgress,
    RatesMessage::NoCompleteHeaders, RatesMessage::BodyTooLarge,       RatesMessage::CacheUnreadable,
};

TranslatableMessage withSeconds(RatesMessage which, qint64 milliseconds)
{
    return ratesMessage(which).substitute(double(milliseconds) / 1000.0);
}

} // namespace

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
    }
    return TranslatableMessage();
}

QString failureText(const DownloadFailure &failure)
{
    switch (failure.abandoned) {
    case DownloadFailure::NotAbandoned:
        break;
    case DownloadFailure::TotalTime:
        return withSeconds(RatesMessage::NoCompleteResponse, failure.bound).render();
    case DownloadFailure::Stall:
        return withSeconds(RatesMessage::NoProgress, failure.bound).render();
    case DownloadFailure::HeaderTime:
        return withSeconds(RatesMessage::NoCompleteHeaders, failure.bound).render();
    case DownloadFailure::BodySize:
        return ratesMessage(RatesMessage::BodyTooLarge).substitute(int(failure.bound)).render();
    }
    return failure.networkError;
}

QList<TranslatableMessage> ratesMessages()
{
    QList<TranslatableMessage> messages;
    for (const RatesMessage which : allMessages)
        messages.append(ratesMessage(which));
    return messages;
}

} // namespace Orvane
