#ifndef ORVANE_DOWNLOADMODULE_H
#define ORVANE_DOWNLOADMODULE_H

#include <QByteArray>
#include <QString>

class QNetworkReply;

namespace Orvane
{

class CurrencyCategoryPrivate;

// The download code is a module of its own, which links the network library:
// it is loaded on the first update that needs a request, so that a process
// that never downloads maps none of it. It links nothing of the library, so
// that the build records its identity in the library (downloadidentity.h).

// What the module calls back into the library for.
struct DownloadHost {
    // A downloaded body: checked, then made the cache and read; why it was
    // refused, or empty.
    QString (*downloaded)(CurrencyCategoryPrivate *category, const QByteArray &document);
    // A download that failed, and why.
    void (*failed)(CurrencyCategoryPrivate *category, const QString &failure);
};

// The reply's property that holds why its download failed or was refused
// once it has finished, empty when its rates are in use: what its jobs say.
inline constexpr char downloadFailureProperty[] = "orvaneFailure";

// Starts the category's download, or joins the one in flight, and returns
// its reply, which the library watches with a job; null when none can start
// (the reason logged).
using StartDownload = QNetworkReply *(*)(CurrencyCategoryPrivate *category, const DownloadHost &host);

// The download code linked into the program, or else loaded from the module
// beside the library on the first call; null when the module cannot be
// loaded or is not the one built with the library (the reason logged).
StartDownload downloadEntry();

// What the download code defines.
QNetworkReply *startDownload(CurrencyCategoryPrivate *category, const DownloadHost &host);

// The module's entry point, as dlsym finds it.
inline constexpr char downloadEntryName[] = "orvane_start_download";

} // namespace Orvane

#endif
