// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "downloadmodule.h"

// The one symbol the download module exports.
extern "C" __attribute__((visibility("default"))) QNetworkReply *
orvane_start_download(Orvane::CurrencyCategoryPrivate *category, const Orvane::DownloadHost &host)
{
    return Orvane::startDownload(category, host);
}
