#include "downloadmodule.h"

// The one symbol the download module exports.
extern "C" __attribute__((visibility("default"))) QNetworkReply *
orvane_start_download(Orvane::CurrencyCategoryPrivate *category, const Orvane::DownloadHost &host)
{
    return Orvane::startDownload(category, host);
}
