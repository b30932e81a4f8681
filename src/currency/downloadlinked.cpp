#include "downloadmodule.h"

namespace Orvane
{

// The internal library links the download code in.
StartDownload downloadEntry()
{
    return &startDownload;
}

} // namespace Orvane
