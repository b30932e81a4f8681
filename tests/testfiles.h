// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TESTS_TESTFILES_H
#define ORVANE_TESTS_TESTFILES_H

#include <QByteArray>
#include <QFile>
#include <QString>

// The content of the file at path; empty when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A daily rate document as the bank publishes it: 29 rates of 2026-12-18.
inline QByteArray sampleFeed()
{
    return readFile(QStringLiteral(TEST_DATA_DIR "/eurofxref-daily-sample.xml"));
}

#endif
