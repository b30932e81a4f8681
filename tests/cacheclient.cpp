// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Another process of the application APP, sharing its cache file.
//   cacheclient APP read COUNT
//       COUNT times, a new currency category reads the cache file and
//       converts 10 EUR to USD; prints each result, and each message of the
//       library above debug, on a line of its own.
//   cacheclient APP replace CERTDIR NAME
//       downloads from ORVANE_RATES_URL again and again, each download
//       replacing the cache file, until standard input closes; trusts the
//       certificate NAME kept in CERTDIR.

#include <orvane/converter.h>
#include <orvane/updatejob.h>
#include <orvane/value.h>

#include "catalogue/catalogue.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "downloadfixture.h"

using namespace Orvane;

namespace
{

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

void printLibraryMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && context.category && std::strcmp(context.category, "tessel.orvane") == 0)
        out() << "message: " << message << '\n';
}

int read(int count)
{
    qInstallMessageHandler(printLibraryMessages);
    for (int i = 0; i < count; ++i) {
        const UnitCategory currency = makeCurrencyCategory();
        out() << currency.convert(Value(10, currency.unit(Eur)), Usd).number() << '\n';
    }
    out().flush();
    return 0;
}

// Each download starts when the one before has ended.
void replaceAgain(const UnitCategory &currency)
{
    // A negative age: even a cache written this second is too old.
    UpdateJob *job = currency.syncConversionTable(std::chrono::seconds(-1));
    if (!job) {
        QCoreApplication::exit(3);
        return;
    }
    QObject::connect(job, &UpdateJob::finished, QCoreApplication::instance(),
                     [currency] { replaceAgain(currency); }, Qt::QueuedConnection);
}

int replace(QCoreApplication &app, const QString &directory, const QString &name)
{
    const TestCertificate certificate = TestCertificate::load(directory, name);
    if (certificate.isNull())
        return 2;
    trustInThisProcess(certificate.certificate);
    setInterfaceFlagsSource(ethernetUp);
    QLoggingCategory::setFilterRules(QStringLiteral("tessel.orvane.info=false"));

    replaceAgain(Converter().category(CurrencyCategory));
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(5); });
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() >= 2)
        QCoreApplication::setApplicationName(arguments.at(1));
    if (arguments.size() == 4 && arguments.at(2) == QLatin1String("read"))
        return read(arguments.at(3).toInt());
    if (arguments.size() == 5 && arguments.at(2) == QLatin1String("replace"))
        return replace(app, arguments.at(3), arguments.at(4));
    std::fputs("usage: cacheclient APP read COUNT | APP replace CERTDIR NAME\n", stderr);
    return 2;
}
