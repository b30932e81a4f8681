# SPDX-License-Identifier: LGPL-2.1-or-later
# SPDX-FileCopyrightText: 2026 The Orvane developers
# cmake -DMODULE=FILE -DOUTPUT=FILE -P downloaddigest.cmake
# Writes OUTPUT, the source that records the SHA-256 of the download module
# as linked, which the library compares with the file before it loads it.
file(SHA256 "${MODULE}" digest)
file(WRITE "${OUTPUT}" "// Written by the build from the download module as linked; never edited.
#include \"currency/downloadidentity.h\"

namespace Orvane
{

const char builtDownloadModuleDigest[] = \"${digest}\";

} // namespace Orvane
")
