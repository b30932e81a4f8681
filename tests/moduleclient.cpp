// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// An application of the shared library that changes its working directory
// to its one argument, if given, before its first update, then converts.
// Prints "job" or "no job", the conversion, and each download module file
// mapped into the process, as the process's map names it.

#include <orvane/converter.h>
#include <orvane/value.h>

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTextStream>

#include <unistd.h>

using namespace Orvane;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 2 || (argc == 2 && ::chdir(argv[1]) != 0))
        return 2;
    QTextStream out(stdout);
    const UnitCategory currency = Converter().category(CurrencyCategory);
    out << (currency.syncConversionTable(std::chrono::seconds(0)) ? "job" : "no job") << '\n';
    out << Value(5, QStringLiteral("km")).convertTo(QStringLiteral("mi")).toString(0, 'g', 6) << ' '
        << Value(10, Eur).convertTo(Dem).number() << '\n';
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return 3;
    QSet<QByteArray> modules;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/orvane6-download.so") || line.contains("/memfd:orvane6-download.so"))
            modules.insert(line.mid(line.indexOf('/')));
    }
    for (const QByteArray &module : std::as_const(modules))
        out << module << '\n';
    return 0;
}
