// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue/renderedimage.h"

namespace Orvane
{

// The programs that write images render the registry through gettext.
const RenderedImage *const renderedImages[] = {nullptr};
const qsizetype renderedImageCount = 0;

} // namespace Orvane
