// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue/registryimage.h"

namespace Orvane
{

// orvane-image writes the image, so it cannot contain it: its registry is
// made by the catalogue builders, and Converter() finds no category here.
const CategorySource registryImage[] = {{}};
const qsizetype registryImageSize = 0;
const NameIndex::Data registryImageNames = {};

} // namespace Orvane
