#include "catalogue/renderedimage.h"

namespace Orvane
{

// The programs that write images render the registry through gettext.
const RenderedImage *const renderedImages[] = {nullptr};
const qsizetype renderedImageCount = 0;

} // namespace Orvane
