// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TOOL_LINEEDITOR_H
#define ORVANE_TOOL_LINEEDITOR_H

#include "historyfile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>

struct editline;
struct historyW;

// Lines typed on a terminal, with line editing, the history of earlier
// sessions (up arrow) and TAB completion, through libedit: it reads standard
// input and draws on standard error, both terminals.
class LineEditor
{
public:
    // The words that complete a prefix typed, ignoring case.
    using Words = std::function<QStringList(const QString &prefix)>;

    LineEditor(const QString &prompt, HistoryFile history, Words words);
    ~LineEditor();
    LineEditor(const LineEditor &) = delete;
    LineEditor &operator=(const LineEditor &) = delete;

    // The next line without its line end; false at the end of input (Ctrl-D
    // on an empty line) or when it cannot be read (readError() says why).
    bool next(QString *line);
    int readError() const { return m_readError; }
    // Adds a line to the history and writes the history file.
    void remember(const QString &line);

private:
    static unsigned char complete(editline *editor, int key);
    static const wchar_t *prompt(editline *editor);

    std::wstring m_prompt;
    HistoryFile m_historyFile;
    QStringList m_entries;
    Words m_words;
    editline *m_editor = nullptr;
    historyW *m_history = nullptr;
    int m_readError = 0;
};

// What TAB does to the text before the cursor: replace its last
// replacedLength characters (code points) with insertion, or, where that
// would not change it, show the candidates. The completed part is the
// longest end of the text, starting at a word, that some words complete:
// "nautical m" in "5 km to nautical m".
struct Completion {
    int replacedLength = 0;
    QString insertion;
    QStringList candidates;
};
Completion completeText(const QString &beforeCursor, const LineEditor::Words &words);

#endif
