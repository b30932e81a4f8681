// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "terminalsession.h"

#include "completion.h"
#include "lineeditor.h"
#include "standardoutput.h"
#include "toolmessages.h"
#include "update.h"

#include <orvane/unitcategory.h>

#include <QTextStream>

#include <cstring>

using namespace Orvane;

int converseOnTerminal(const AnswerStyle &style)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    // TAB hands the typed prefix to completionWords, with "units" as the kind of words wanted and
    // no further arguments.
    LineEditor editor(toolText(ToolMessage::Prompt), HistoryFile(HistoryFile::defaultPath()),
                      [](const QString &prefix) { return completionWords(QStringLiteral("units"), prefix, {}); });
    // Set after the first answer in a category with online rates, even if reportOldRates had
    // nothing to tell, so a session looks at the age of the rates once.
    bool ratesReported = false;
    QString line;
    for (;;) {
        // False both at the end of input and on a read error; readError tells them apart after the
        // loop.
        if (!editor.next(&line)) {
            err << '\n'; // after the prompt that Ctrl-D answered
            break;
        }
        const QString phrase = line.trimmed();
        if (phrase.isEmpty())
            continue;
        // Compared exactly, so "Quit" goes on to be converted as a phrase.
        if (phrase == QLatin1String("quit") || phrase == QLatin1String("exit"))
            return 0;
        // Before the conversion, so that a phrase that fails can be recalled and corrected.
        editor.remember(phrase);
        // Cut where a longer line would cost more than its error.
        const Conversion conversion = convertPhrase(phrase.left(Query::maximumLength + 1));
        if (!conversion.error.isEmpty()) {
            err << "orvane: " << oneLine(conversion.error) << '\n';
            // The stream buffers, and the message must show before the next prompt.
            err.flush();
            continue;
        }
        out << answerText(conversion.query, style) << '\n';
        if (!outputWritten(out))
            return 1;
        if (!ratesReported && conversion.query.result().unit().category().hasOnlineConversionTable()) {
            reportOldRates(conversion.query, err);
            err.flush();
            ratesReported = true;
        }
    }
    if (editor.readError() != 0) {
        err << "orvane: "
            << oneLine(toolText(ToolMessage::UnreadableInput).arg(QString::fromLocal8Bit(strerror(editor.readError()))))
            << '\n';
        return 1;
    }
    return 0;
}
