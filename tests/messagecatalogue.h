// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TESTS_MESSAGECATALOGUE_H
#define ORVANE_TESTS_MESSAGECATALOGUE_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

// Compiles a gettext catalogue for the "orvane6" domain into
// dataDir/locale/<language>/LC_MESSAGES/orvane6.mo, where the library looks
// when dataDir is the XDG data home. entries is the .po text after the header.
inline bool writeMessageCatalogue(const QString &dataDir, const QString &language, const QByteArray &pluralForms,
                                  const QByteArray &entries)
{
    const QString directory = dataDir + QStringLiteral("/locale/") + language + QStringLiteral("/LC_MESSAGES");
    if (!QDir().mkpath(directory))
        return false;
    const QString poPath = directory + QStringLiteral("/orvane6.po");
    QFile po(poPath);
    if (!po.open(QIODevice::WriteOnly))
        return false;
    po.write("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Plural-Forms: ");
    po.write(pluralForms);
    po.write("\\n\"\n\n");
    po.write(entries);
    po.close();
    QProcess msgfmt;
    msgfmt.start(QStringLiteral("msgfmt"),
                 {QStringLiteral("--check"), QStringLiteral("-o"), directory + QStringLiteral("/orvane6.mo"), poPath});
    return msgfmt.waitForFinished() && msgfmt.exitStatus() == QProcess::NormalExit && msgfmt.exitCode() == 0;
}

#endif
