// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Converts a quantity typed on the command line and lists the units of its
// category:  orvane-example 5 km mi
#include <orvane/converter.h>
#include <orvane/value.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv); // sets the locale that translations follow
    QTextStream out(stdout);
    QTextStream err(stderr);

    const QStringList arguments = app.arguments();
    if (arguments.size() != 4) {
        err << "usage: orvane-example NUMBER UNIT TO_UNIT\n";
        return 2;
    }
    bool isNumber = false;
    const double number = arguments.at(1).toDouble(&isNumber);
    const Orvane::Value value(number, arguments.at(2));
    const Orvane::Value converted = value.convertTo(arguments.at(3));
    if (!isNumber || !converted.isValid()) {
        err << "cannot convert " << arguments.at(1) << ' ' << arguments.at(2) << " to " << arguments.at(3) << '\n';
        return 1;
    }
    out << value.toString() << " = " << converted.toString(0, 'g', 6) << '\n';

    const Orvane::UnitCategory category = converted.unit().category();
    out << category.name() << ":\n";
    for (const Orvane::Unit &unit : category.units())
        out << "  " << unit.symbol() << '\t' << unit.description() << '\n';
    return 0;
}
