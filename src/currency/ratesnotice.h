// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_RATESNOTICE_H
#define ORVANE_RATESNOTICE_H

#include "downloadmodule.h"

namespace Orvane
{

// Where the currency category tells CurrencyRates what happened to the rates,
// from whichever thread it happened on. Nothing is done before the first
// CurrencyRates::instance(), which takes the state as it then is.
namespace RatesNotice
{

// A download has started, or one in flight was joined.
void downloadStarted();

// A download has ended: replaced the rates, or failed or was refused for
// the outcome's reason.
void downloadEnded(bool replaced, const UpdateOutcome &outcome);

// No download could start, for the outcome's reason.
void updateRefused(const UpdateOutcome &outcome);

// A read of the cache has made its rates the ones in use for the first time.
void cacheRead();

} // namespace RatesNotice

} // namespace Orvane

#endif
