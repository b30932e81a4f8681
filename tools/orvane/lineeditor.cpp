// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "lineeditor.h"


#include <cerrno>
#include <cstdio>

#include <histedit.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace
{

// Reads edited lines from a terminal through libedit and completes words in them. The constructor
// loads the stored history into libedit and registers static callbacks, which find their way back
// to the object through the EL_CLIENTDATA pointer. On TAB, complete() hands the text before the
// cursor to completeText(), which decides without touching the terminal, and then edits the line
// or prints the candidates. m_entries runs alongside libedit's own history, because saving takes
// the whole list.
int codePoints(const QString &text)
{
    return int(text.toUcs4().size());
}

// Shortens the first word against each of the others: "metre" and "metric" leave "metr". Letters
// are compared with their case, and an empty list gives an empty string.
QString commonStart(const QStringList &words)
{
    QString common = words.value(0);
    for (const QString &word : words) {
        qsizetype same = 0;
        while (same < common.size() && same < word.size() && common.at(same) == word.at(same))
            ++same;
        common.truncate(same);
    }
    // Words can part in the middle of a surrogate pair, and the half left over is no character.
    if (!common.isEmpty() && common.back().isHighSurrogate())
        common.chop(1);
    return common;
}

// Where a word starts: after a space, or after the amount it touches ("5km").
bool startsWord(const QString &text, qsizetype i)
{
    if (i == 0)
        return true;
    // In "5km" the k starts a word, but in "1.5" neither the point nor the 5 does, so an amount is
    // not split.
    const QChar before = text.at(i - 1);
    const QChar at = text.at(i);
    return !at.isSpace() && (before.isSpace() || (before.isDigit() && !at.isDigit() && at != QLatin1Char('.')
                                                  && at != QLatin1Char(',')));
}

// The candidates in columns as wide as the terminal.
void showCandidates(FILE *out, const QStringList &candidates)
{
    int width = 0;
    for (const QString &candidate : candidates)
        width = qMax(width, codePoints(candidate));
    winsize size{};
    const int terminalWidth = ioctl(fileno(out), TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : 80;
    // A longest candidate of 18 gives 80 / 20 = 4 columns, two spaces being the gap. At least 1 is
    // kept for candidates wider than the terminal, as the modulo below would otherwise divide by
    // zero.
    const int columns = qMax(1, terminalWidth / (width + 2));
    QString text = QStringLiteral("\n");
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const bool last = (i + 1) % columns == 0 || i + 1 == candidates.size();
        text += last ? candidates.at(i) + QLatin1Char('\n')
                     : candidates.at(i) + QString(width + 2 - codePoints(candidates.at(i)), QLatin1Char(' '));
    }
    const QByteArray bytes = text.toLocal8Bit();
    fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
    fflush(out);
}

} // namespace

Completion completeText(const QString &beforeCursor, const LineEditor::Words &words)
{
    // Starts are tried from the left, so a name of several words is found before its last word
    // alone.
    for (qsizetype start = 0; start < beforeCursor.size(); ++start) {
        if (!startsWord(beforeCursor, start))
            continue;
        const QString typed = beforeCursor.mid(start);
        const QStringList candidates = words(typed);
        if (candidates.isEmpty())
            continue;
        Completion completion;
        if (candidates.size() == 1) {
            completion.replacedLength = codePoints(typed);
            completion.insertion = candidates.first() + QLatin1Char(' ');
            return completion;
        }
        const QString common = commonStart(candidates);
        // Typed "ME" with "metre" and "metric" becomes "metr", which also corrects the case;
        // typing TAB again at "metr" changes nothing and so shows both. A common start shorter
        // than the typed text is not used, since it would delete letters.
        if (common.size() >= typed.size() && common != typed) {
            completion.replacedLength = codePoints(typed);
            completion.insertion = common;
        } else {
            completion.candidates = candidates;
        }
        return completion;
    }
    return Completion();
}

LineEditor::LineEditor(const QString &prompt, HistoryFile history, Words words)
    : m_prompt(prompt.toStdWString())
    , m_historyFile(std::move(history))
    , m_words(std::move(words))
{
    m_editor = el_init("orvane", stdin, stderr, stderr);
    m_history = history_winit();
    HistEventW event;
    history_w(m_history, &event, H_SETSIZE, HistoryFile::maximumEntries);
    m_entries = m_historyFile.load();
    for (const QString &entry : std::as_const(m_entries))
        history_w(m_history, &event, H_ENTER, entry.toStdWString().c_str());
    // Set before the callbacks are registered, since they fetch it. libedit keeps this address, so
    // the object must stay where it is.
    el_set(m_editor, EL_CLIENTDATA, this);
    el_set(m_editor, EL_EDITOR, "emacs");
    el_set(m_editor, EL_SIGNAL, 1); // the terminal restored on Ctrl-C, redrawn on a resize
    el_wset(m_editor, EL_PROMPT, &LineEditor::prompt);
    el_wset(m_editor, EL_HIST, history_w, m_history);
    // The wide form keeps these static texts; the narrow one copies them and never frees the copies.
    el_wset(m_editor, EL_ADDFN, L"orvane-complete", L"Complete a unit name", &LineEditor::complete);
    el_wset(m_editor, EL_BIND, L"^I", L"orvane-complete", nullptr);
    // Read last, so that the user's bindings can replace the one above.
    el_source(m_editor, nullptr); // the user's ~/.editrc, as every libedit program reads it
}

LineEditor::~LineEditor()
{
    // The editor refers to the history, so it ends first.
    el_end(m_editor);
    history_wend(m_history);
}

bool LineEditor::next(QString *line)
{
    int count = 0;
    // Cleared so that an older error is not reported as the reason; a failure that leaves errno at
    // 0 is given as EIO.
    errno = 0;
    const wchar_t *typed = el_wgets(m_editor, &count);
    if (!typed || count <= 0) {
        m_readError = count < 0 ? (errno ? errno : EIO) : 0;
        return false;
    }
    *line = QString::fromWCharArray(typed, count);
    while (line->endsWith(QLatin1Char('\n')) || line->endsWith(QLatin1Char('\r')))
        line->chop(1);
    return true;
}

void LineEditor::remember(const QString &line)
{
    // Only a repeat of the latest entry is skipped; a line that occurs further back is added
    // again.
    if (!m_entries.isEmpty() && m_entries.last() == line)
        return;
    HistEventW event;
    history_w(m_history, &event, H_ENTER, line.toStdWString().c_str());
    m_entries.append(line);
    // Keeps the list to the same limit that H_SETSIZE gave libedit.
    if (m_entries.size() > HistoryFile::maximumEntries)
        m_entries.removeFirst();
    m_historyFile.save(m_entries);
}

const wchar_t *LineEditor::prompt(editline *editor)
{
    void *self = nullptr;
    el_get(editor, EL_CLIENTDATA, &self);
    return static_cast<LineEditor *>(self)->m_prompt.c_str();
}

unsigned char LineEditor::complete(editline *editor, int)
{
    void *data = nullptr;
    el_get(editor, EL_CLIENTDATA, &data);
    const auto *self = static_cast<LineEditor *>(data);
    const LineInfoW *line = el_wline(editor);
    const QString beforeCursor = QString::fromWCharArray(line->buffer, line->cursor - line->buffer);
    const Completion completion = completeText(beforeCursor, self->m_words);
    if (!completion.candidates.isEmpty()) {
        FILE *out = nullptr;
        el_get(editor, EL_GETFP, 1, &out);
        showCandidates(out ? out : stderr, completion.candidates);
        // The printed list has moved the cursor off the edited line, so prompt and line are drawn
        // anew.
        return CC_REDISPLAY;
    }
    if (completion.insertion.isEmpty())
        return CC_ERROR;
    // Deletes backwards from the cursor, so it must come before the insertion: for "5 kilom", a
    // length of 5 removes "kilom" and leaves "5 ".
    el_wdeletestr(editor, completion.replacedLength);
    return el_winsertstr(editor, completion.insertion.toStdWString().c_str()) == 0 ? CC_REFRESH : CC_ERROR;
}
