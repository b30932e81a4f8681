// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Stores the history document at the path given as the rate history of the
// application named, as a download in it does, under the data location of
// the environment: the benchmarks' way to put a generated history in place
// without a server.

#include "currency/historytable.h"
#include "currency/ratehistoryfile.h"

#include <QCoreApplication>
#include <QFile>

using namespace Orvane;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[2]));
    QFile document(QString::fromLocal8Bit(argv[1]));
    if (!document.open(QIODevice::ReadOnly))
        return 1;
    const HistoryTable table = HistoryTable::fromDocument(document.readAll());
    return !table.isNull() && replaceHistoryFile(table) ? 0 : 1;
}
