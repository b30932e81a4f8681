#ifndef ORVANE_DOWNLOADMODULE_H
#define ORVANE_DOWNLOADMODULE_H

#include <QByteArray>
#include <QString>

namespace Orvane
{

class CurrencyCategoryPrivate;
class UpdateJob;

// The download code is a module of its own, which links the network library:
// it is loaded on the first update that needs a request, so that a process
// that never downloads maps none of it.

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

// Starts the category's download, or joins the one in flight; null when none
// can start (the reason logged).
using StartDownload = UpdateJob *(*)(CurrencyCategoryPrivate *category, const DownloadHost &host);

// The download code linked into the program, or else loaded from the module
// beside the library on the first call; null when the module cannot be
// loaded (the reason logged).
StartDownload downloadEntry();

// What the download code defines.
UpdateJob *startDownload(CurrencyCategoryPrivate *category, const DownloadHost &host);

// The module's entry point, as dlsym finds it.
inline constexpr char downloadEntryName[] = "orvane_start_download";

} // namespace Orvane

#endif
