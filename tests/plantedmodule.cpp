// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Another program's module with the download module's entry point, as a
// planted or mismatched file would be: it says so when it is loaded and when
// it is called.

#include <cstdio>

namespace
{

__attribute__((constructor)) void announceLoad()
{
    std::fputs("planted module loaded\n", stderr);
}

} // namespace

extern "C" __attribute__((visibility("default"))) void *orvane_start_download(void *, const void *)
{
    std::fputs("planted module called\n", stderr);
    return nullptr;
}
