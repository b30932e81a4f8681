// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_RATESMESSAGES_H
#define ORVANE_RATESMESSAGES_H

#include "core/translatablemessage.h"
#include "downloadmodule.h"

#include <QList>
#include <QString>

namespace Orvane
{

// Why an update of the rates failed, as errorString() tells the user, in the
// library's translation domain. The source texts are the log's lines, which
// stay in English.
enum class RatesMessage {
    NoRateDocument,
    OlderDocument,      // the downloaded day, the cached day
    FewerCurrencies,    // the downloaded count, selecting the plural, the cached count
    CacheNotReplaced,   // the cache's path
    NoCompleteResponse, // seconds
    NoProgress,         // seconds
    NoCompleteHeaders,  // seconds
    BodyTooLarge,       // bytes, selecting the plural
    HeadersTooLarge,    // bytes, selecting the plural
    DownloadsForbidden,
    NoNetwork,
    AddressRefused,   // the address
    NoDownloadModule, // the module's path
    NoDownloadStarted,
    CacheUnreadable, // the cache's path, the system's reason
};

TranslatableMessage ratesMessage(RatesMessage which);

// The failure the download module reported, its text in the current
// language: the network's own (Qt translates it) or the bound the module
// gave up at.
UpdateOutcome failureOutcome(const DownloadFailure &failure);

// Why the module started no download, likewise.
UpdateOutcome refusalOutcome(const DownloadRefusal &refusal);

// Every message above, created once each: what the translation template
// lists of rate updates.
QList<TranslatableMessage> ratesMessages();

} // namespace Orvane

#endif
