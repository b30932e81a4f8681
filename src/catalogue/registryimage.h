// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_REGISTRYIMAGE_H
#define ORVANE_REGISTRYIMAGE_H

#include "core/nameindex.h"
#include "core/unitsource.h"

#include <QtGlobal>

namespace Orvane
{

// The catalogue's rows as constant data, by ascending category identifier:
// written at build time by orvane-image, which runs the catalogue builders.
extern const CategorySource registryImage[];
extern const qsizetype registryImageSize;
// The index of the registry's names in their source texts.
extern const NameIndex::Data registryImageNames;

} // namespace Orvane

#endif
