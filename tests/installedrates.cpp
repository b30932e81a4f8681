// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Built by package.sh against the installed, moved tree only: prints
// "watching" once CurrencyRates follows the cache, then one line for each
// ratesChanged(), "DAY USD-FOR-10-EUR", and exits after the second, or with
// 1 after 20 s.
#include <orvane/currencyrates.h>
#include <orvane/value.h>

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("installedrates"));
    QTextStream out(stdout);
    int changes = 0;
    Orvane::CurrencyRates *rates = Orvane::CurrencyRates::instance();
    QObject::connect(rates, &Orvane::CurrencyRates::ratesChanged, &app, [&] {
        const double usd = Orvane::Value(10, Orvane::Eur).convertTo(Orvane::Usd).number();
        out << rates->date().toString(Qt::ISODate) << ' ' << usd << Qt::endl;
        if (++changes == 2)
            QCoreApplication::quit();
    });
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(1); });
    out << "watching" << Qt::endl;
    return app.exec();
}
