#ifndef ORVANE_CATALOGUEIDENTITY_H
#define ORVANE_CATALOGUEIDENTITY_H

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace Orvane
{

// What tells one compiled catalogue from another: its size and a hash of
// its bytes. The build records it for each shipped catalogue it renders
// the registry under.
struct CatalogueIdentity {
    qint64 size;
    quint64 hash;

    bool operator==(const CatalogueIdentity &other) const { return size == other.size && hash == other.hash; }
};

// The identity of the regular file at path, or nothing for anything else
// (a missing file, a directory, a FIFO, which is never waited on) and a file
// larger than any catalogue. expectedSizes, when given, are the only sizes
// worth hashing: another size gives nothing without reading the file.
std::optional<CatalogueIdentity> catalogueIdentity(const QString &path, const QList<qint64> &expectedSizes = {});

} // namespace Orvane

#endif
