// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "inputlines.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace
{

// Cuts what a descriptor delivers into lines of limited length. next() takes bytes from the unread
// range of one reused buffer, m_start up to m_end, and calls fill() for another read when that
// range is empty, so a line may span several reads. Once a read has ended or failed, m_atEnd stops
// further ones. A separate function fills closed standard descriptors at startup.
constexpr qsizetype bufferSize = 64 * 1024;

void holdClosed(int fd, int flags)
{
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
        return;
    const int null = open("/dev/null", flags);
    // open() returns the lowest free number, which may be fd itself; closing it then would free
    // that number again.
    if (null >= 0 && null != fd) {
        dup2(null, fd);
        close(null);
    }
}

} // namespace

void holdClosedStandardInputAndError()
{
    // Open for writing only, /dev/null fails every read as a closed
    // descriptor does.
    holdClosed(STDIN_FILENO, O_WRONLY);
    holdClosed(STDERR_FILENO, O_WRONLY);
}

InputLines::InputLines(int fd, qsizetype maxBytes, std::function<void()> beforeWaiting)
    : m_fd(fd)
    , m_maxBytes(maxBytes)
    , m_beforeWaiting(std::move(beforeWaiting))
    , m_buffer(bufferSize, Qt::Uninitialized)
{
}

bool InputLines::fill()
{
    if (m_atEnd)
        return false;
    pollfd ready{m_fd, POLLIN, 0};
    // With a timeout of 0, poll() returns at once, and a result of 0 means that the read below
    // would block.
    if (poll(&ready, 1, 0) == 0 && m_beforeWaiting)
        m_beforeWaiting();
    for (;;) {
        const ssize_t got = ::read(m_fd, m_buffer.data(), size_t(m_buffer.size()));
        if (got > 0) {
            m_start = 0;
            m_end = got;
            return true;
        }
        if (got < 0 && errno == EINTR)
            continue;
        m_atEnd = true; // the end, or an input that cannot be read (a directory)
        if (got < 0)
            m_readError = errno;
        return false;
    }
}

bool InputLines::next(QByteArray *line)
{
    line->clear();
    bool any = false;
    for (;;) {
        if (m_start == m_end && !fill()) {
            // A last line without a newline still counts as a line.
            if (!any)
                return false;
            break;
        }
        any = true;
        const char *begin = m_buffer.constData() + m_start;
        const auto *newline = static_cast<const char *>(memchr(begin, '\n', size_t(m_end - m_start)));
        const qsizetype length = newline ? newline - begin : m_end - m_start;
        // With maxBytes 5 and 3 bytes kept, a piece of 10 adds 2, yet m_start moves past all 10.
        const qsizetype kept = qMin(length, m_maxBytes - line->size());
        line->append(begin, kept);
        m_start += length;
        if (newline) {
            ++m_start;
            break;
        }
    }
    if (line->endsWith('\r'))
        line->chop(1);
    return true;
}
