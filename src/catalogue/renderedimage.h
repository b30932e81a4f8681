// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_RENDEREDIMAGE_H
#define ORVANE_RENDEREDIMAGE_H

#include "core/catalogueidentity.h"
#include "core/nameindex.h"
#include "core/unitsource.h"

#include <QtGlobal>

namespace Orvane
{

// The registry's texts as one shipped catalogue renders them, written at
// build time by orvane-rendered-image, which renders the registry image
// through gettext under that catalogue: what the library takes instead of
// rendering when gettext would read exactly that catalogue file.

struct RenderedUnit {
    StoredText symbol;
    StoredText description;
    StoredText matchString;
};

struct RenderedCategory {
    StoredText name;
    StoredText description;
    const RenderedUnit *units; // as the registry image's rows
};

struct RenderedImage {
    const char *language;
    CatalogueIdentity catalogue;
    const RenderedCategory *categories; // as the registry image's, registryImageSize of them
    const char16_t *texts;
    NameIndex::Data names; // of the rendered match strings
};

extern const RenderedImage *const renderedImages[];
extern const qsizetype renderedImageCount;

} // namespace Orvane

#endif
