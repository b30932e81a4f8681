// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "standardoutput.h"

#include "quantity.h"
#include "toolmessages.h"

#include <QFileDevice>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace
{

// File-local and set at most once, by holdClosedStandardOutput; outputFailed then answers true
// whatever the stream's own status.
bool closedAtStart = false;

} // namespace

void holdClosedStandardOutput()
{
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF)
        return;
    closedAtStart = true;
    const int null = open("/dev/null", O_WRONLY);
    // open takes the lowest free descriptor: normally 1 itself, which must stay open. With
    // standard input closed too it is 0, which is copied to 1 and then closed.
    if (null >= 0 && null != STDOUT_FILENO) {
        dup2(null, STDOUT_FILENO);
        close(null);
    }
}

bool outputFailed(const QTextStream &out)
{
    return closedAtStart || out.status() != QTextStream::Ok;
}

bool outputWritten(QTextStream &out)
{
    out.flush();
    if (!outputFailed(out))
        return true;
    const auto *file = qobject_cast<const QFileDevice *>(out.device());
    // Writes to /dev/null succeed, so the device would have no error to name.
    const QString reason = closedAtStart || !file ? QString::fromLocal8Bit(strerror(EBADF)) : file->errorString();
    QTextStream(stderr) << "orvane: " << oneLine(toolText(ToolMessage::UnwritableOutput).arg(reason)) << '\n';
    return false;
}
