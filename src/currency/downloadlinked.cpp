// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "downloadmodule.h"

namespace Orvane
{

namespace
{

StartDownload linkedEntry = &startDownload;

} // namespace

// The internal library links the download code in.
StartDownload downloadEntry()
{
    return linkedEntry;
}

void setLinkedDownloadEntry(StartDownload entry)
{
    linkedEntry = entry ? entry : &startDownload;
}

// Never loaded, so never missing.
QString downloadModulePath()
{
    return QString();
}

} // namespace Orvane
