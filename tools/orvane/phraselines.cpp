// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "phraselines.h"

#include "inputlines.h"
#include "standardoutput.h"
#include "terminalsession.h"
#include "toolmessages.h"
#include "update.h"

#include <orvane/unitcategory.h>

#include <QTextStream>

#include <cstring>

#include <unistd.h>

using namespace Orvane;

int convertLines(const AnswerStyle &style)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const bool interactive = isatty(STDIN_FILENO) == 1;
    if (interactive && isatty(STDERR_FILENO) == 1)
        return converseOnTerminal(style);
    // A line cut to this many bytes still has more characters than a phrase
    // may, so the library reports it as too long.
    constexpr qsizetype maxBytes = 3 * qsizetype(Query::maximumLength) + 3;
    InputLines lines(STDIN_FILENO, maxBytes, [&out] { out.flush(); });

    bool anyFailed = false;
    bool ratesReported = false;
    QByteArray line;
    for (qint64 number = 1;; ++number) {
        if (interactive) {
            out.flush();
            err << toolText(ToolMessage::Prompt);
            err.flush();
        }
        if (!lines.next(&line))
            break;
        const Conversion conversion = convertPhrase(QString::fromUtf8(line));
        if (!conversion.error.isEmpty()) {
            out.flush(); // the answers before it come first on a shared terminal
            if (outputFailed(out))
                break;
            err << "orvane: "
                << oneLine(toolText(ToolMessage::FailedLine).arg(QString::number(number), conversion.error)) << '\n';
            err.flush();
            anyFailed = true;
            continue;
        }
        out << answerText(conversion.query, style) << '\n';
        if (outputFailed(out))
            break; // nothing more reaches the output
        if (!ratesReported && conversion.query.result().unit().category().hasOnlineConversionTable()) {
            out.flush();
            reportOldRates(conversion.query, err);
            ratesReported = true;
        }
    }
    if (!outputWritten(out))
        return 1;
    if (interactive)
        err << '\n';
    if (lines.readError() != 0) {
        err << "orvane: "
            << oneLine(toolText(ToolMessage::UnreadableInput).arg(QString::fromLocal8Bit(strerror(lines.readError()))))
            << '\n';
        return 1;
    }
    return anyFailed ? 2 : 0;
}
