// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TOOL_HISTORYFILE_H
#define ORVANE_TOOL_HISTORYFILE_H

#include <QString>
#include <QStringList>

// The phrases typed on a terminal, kept between sessions in the user's state
// directory: $XDG_STATE_HOME/orvane/history, by default
// ~/.local/state/orvane/history; one phrase a line, the latest last.
class HistoryFile
{
public:
    // At most this many phrases are kept.
    static constexpr int maximumEntries = 1000;

    // The file in the state directory; empty where neither XDG_STATE_HOME
    // (an absolute path) nor HOME names one.
    static QString defaultPath();

    explicit HistoryFile(QString path);

    // The phrases kept, the latest last: nothing where the file is missing or
    // is not a regular file (a link, a directory or a FIFO is never read),
    // at most maximumEntries of at most maximumEntryBytes each.
    QStringList load() const;
    // Replaces the file with the given phrases, the latest maximumEntries of
    // them: written beside it and renamed over it, so a link there is
    // replaced, never written through, and a reader sees the old file or the
    // new one. False, leaving the old file, where that fails.
    bool save(const QStringList &entries) const;

private:
    QString m_path;
};

#endif
