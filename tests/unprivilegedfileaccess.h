// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TESTS_UNPRIVILEGEDFILEACCESS_H
#define ORVANE_TESTS_UNPRIVILEGEDFILEACCESS_H

#include <sys/fsuid.h>
#include <unistd.h>

// Root reads and writes anywhere: for the calling thread, which runs the
// conversions and the download handler, file access goes by the permissions
// of nobody instead.
class UnprivilegedFileAccess
{
public:
    UnprivilegedFileAccess()
        : m_root(geteuid() == 0)
    {
        if (m_root) {
            setfsgid(65534);
            setfsuid(65534);
        }
    }
    ~UnprivilegedFileAccess()
    {
        if (m_root) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    UnprivilegedFileAccess(const UnprivilegedFileAccess &) = delete;
    UnprivilegedFileAccess &operator=(const UnprivilegedFileAccess &) = delete;

private:
    bool m_root;
};

#endif
