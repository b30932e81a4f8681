// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TOOL_INPUTLINES_H
#define ORVANE_TOOL_INPUTLINES_H

#include <QByteArray>

#include <functional>

// Puts a descriptor on which every read fails with EBADF in the place of a
// closed standard input, and /dev/null in that of a closed standard error:
// left free, the next file the process opens (the event loop's eventfd, a
// file being written) would take their numbers, to be read as the input or
// written with the messages. Called first thing in main().
void holdClosedStandardInputAndError();

// Reads a file descriptor line by line, keeping at most maxBytes of a line:
// the rest up to its end is read and dropped, so no line costs more memory.
// Before a read that would wait for input, calls beforeWaiting (to flush the
// answers so far: a program on the other end of a pipe may wait for them).
class InputLines
{
public:
    InputLines(int fd, qsizetype maxBytes, std::function<void()> beforeWaiting);

    // The next line without its "\n" (and "\r" before it), cut to maxBytes;
    // false at the end of the input or on a read error.
    bool next(QByteArray *line);
    // The errno of the read that failed, or 0 when the input simply ended.
    int readError() const { return m_readError; }

private:
    bool fill();

    int m_fd;
    qsizetype m_maxBytes;
    std::function<void()> m_beforeWaiting;
    QByteArray m_buffer;
    qsizetype m_start = 0;
    qsizetype m_end = 0;
    bool m_atEnd = false;
    int m_readError = 0;
};

#endif
