// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_CATALOGUEIDENTITY_H
#define ORVANE_CATALOGUEIDENTITY_H

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace Orvane
{

// What tells one compiled catalogue from another: its size, its time of
// modification (to the second, which an installation keeps) and a hash of
// its bytes. The build records it for each shipped catalogue it renders the
// registry under.
struct CatalogueIdentity {
    qint64 size;
    qint64 modified; // seconds since the epoch
    quint64 hash;
};

// The identity of the regular file at path, or nothing for anything else
// (a missing file, a directory, a FIFO, which is never waited on, a file
// larger than any catalogue).
std::optional<CatalogueIdentity> catalogueIdentity(const QString &path);

// The position in identities of the one the regular file at path has, or -1:
// the same size and time of modification, or (where an installation changed
// the time) the same size and bytes. Only a file of a listed size is read.
qsizetype matchingCatalogue(const QString &path, const QList<CatalogueIdentity> &identities);

} // namespace Orvane

#endif
