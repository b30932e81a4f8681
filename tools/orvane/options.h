// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TOOL_OPTIONS_H
#define ORVANE_TOOL_OPTIONS_H

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

// The tool's options and arguments. Their descriptions are looked up in the
// catalogue only for the parser that shows --help: a conversion needs none.
struct ToolOptions {
    explicit ToolOptions(bool described);

    // Adds the help and version options, these and the arguments.
    void addTo(QCommandLineParser &parser);
    // Every option as typed ("-t", "--terse"), for the completion.
    QStringList words() const;
    // The values of options that take one, which are never amounts.
    static QStringList withValues();

    const bool described;
    QCommandLineOption symbol;
    QCommandLineOption terse;
    QCommandLineOption precision;
    QCommandLineOption list;
    QCommandLineOption update;
    QCommandLineOption maxAge;
    QCommandLineOption history;
    QCommandLineOption date;
    QCommandLineOption checkUnits;
    QCommandLineOption complete;     // internal: what the bash completion asks for
    QList<QCommandLineOption> added; // help and version, as the parser made them
};

#endif
