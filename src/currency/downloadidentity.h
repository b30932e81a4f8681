// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_DOWNLOADIDENTITY_H
#define ORVANE_DOWNLOADIDENTITY_H

#include <QString>

namespace Orvane
{

// The SHA-256 of the download module as the build linked it, in lower-case
// hexadecimal; written by the build (src/downloaddigest.cmake) after linking
// the module and before the library.
extern const char builtDownloadModuleDigest[];

// The download module is larger in a sanitizer build; a file this large is none.
constexpr qint64 maximumDownloadModuleSize = 64 * 1024 * 1024;

// A sealed anonymous file holding a copy of the file at path, when that file
// is the download module built with this library: a regular file of at most
// maximumDownloadModuleSize bytes, read once with ordinary reads that never
// wait, whose digest is the built one. -1 otherwise: a module cut short,
// damaged, of another build or another program with the same entry point is
// never handed to the loader. The loader is given the copy, so that the bytes
// it maps are the bytes checked, whatever is put at the path meanwhile.
int checkedDownloadModule(const QString &path);

} // namespace Orvane

#endif
