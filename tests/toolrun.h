// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TESTS_TOOLRUN_H
#define ORVANE_TESTS_TOOLRUN_H

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The orvane tool (ORVANE_TOOL, defined per test) run to its end, with
// @p input as its standard input.
struct ToolRun {
    bool exitedNormally = false;
    int exitCode = -1;
    QString out;
    QString err;
};

inline ToolRun runTool(const QStringList &arguments,
                       const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                       const QByteArray &input = QByteArray())
{
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(ORVANE_TOOL), arguments);
    tool.write(input);
    tool.closeWriteChannel();
    ToolRun run;
    run.exitedNormally = tool.waitForFinished() && tool.exitStatus() == QProcess::NormalExit;
    run.exitCode = tool.exitCode();
    run.out = QString::fromUtf8(tool.readAllStandardOutput());
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

// How the tool reports every failure: one line on stderr that names it.
inline bool isOneErrorLine(const QString &err)
{
    return err.startsWith(QStringLiteral("orvane: ")) && err.endsWith(QLatin1Char('\n'))
        && err.count(QLatin1Char('\n')) == 1;
}

#endif
