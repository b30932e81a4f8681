// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Starts a currency download from ORVANE_RATES_URL and returns from main
// while it is still in flight, as soon as its standard input closes.
// Arguments: the directory and name of the certificate to trust, and
// "thread" to download in a thread of its own, which main stops first.

#include <orvane/converter.h>
#include <orvane/updatejob.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <memory>

#include <unistd.h>

#include "downloadfixture.h"

using namespace Orvane;

namespace
{

bool startDownload()
{
    UpdateJob *job = Converter().category(CurrencyCategory).syncConversionTable(std::chrono::hours(24));
    if (job)
        QObject::connect(job, &UpdateJob::finished, QCoreApplication::instance(), [] { QCoreApplication::exit(4); });
    return job;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 && !(arguments.size() == 4 && arguments.at(3) == QLatin1String("thread")))
        return 2;
    const TestCertificate certificate = TestCertificate::load(arguments.at(1), arguments.at(2));
    if (certificate.isNull())
        return 2;
    trustInThisProcess(certificate.certificate);
    setInterfaceFlagsSource(ethernetUp);

    std::unique_ptr<QThread> thread;
    if (arguments.size() == 4) {
        thread.reset(QThread::create([] {
            if (!startDownload())
                QCoreApplication::exit(3);
            QEventLoop().exec();
        }));
        thread->start();
    } else if (!startDownload()) {
        return 3;
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(5); });
    const int status = app.exec();
    if (thread) {
        thread->quit();
        thread->wait();
    }
    return status;
}
