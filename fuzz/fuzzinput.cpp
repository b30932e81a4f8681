// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "fuzzinput.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace
{

// Prepares the process for a fuzz run and cuts raw input into the fields and strings that targets
// use; the input helpers keep no state, so equal bytes give equal results.
void printFatalOnly(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

void prepareFuzzing()
{
    // Static because the destructor deletes the directory, which must outlast this call while
    // XDG_DATA_HOME names it.
    static QTemporaryDir dataHome;
    if (!dataHome.isValid())
        qFatal("no temporary directory for the data location");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    qInstallMessageHandler(printFatalOnly);
}

QList<QByteArray> inputFields(const uint8_t *data, size_t size, int count)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<QByteArray> fields;
    qsizetype from = 0;
    // With count 3, "a\nb" yields "a" here, "b" below, then one empty field as padding.
    while (fields.size() < count - 1) {
        const qsizetype end = input.indexOf('\n', from);
        if (end < 0)
            break;
        fields.append(input.mid(from, end - from));
        from = end + 1;
    }
    fields.append(input.mid(from));
    while (fields.size() < count)
        fields.append(QByteArray());
    return fields;
}

QString rawUtf16(const QByteArray &bytes)
{
    // Halving drops an odd last byte: 5 bytes give 2 code units, and the copy reads 4.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    std::memcpy(text.data(), bytes.constData(), size_t(text.size()) * sizeof(QChar));
    return text;
}
