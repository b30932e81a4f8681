// Starts a currency download from ORVANE_RATES_URL and returns from main
// while it is still in flight, as soon as its standard input closes.
// Arguments: the directory and name of the certificate to trust.

#include <orvane/converter.h>
#include <orvane/updatejob.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

#include "downloadfixture.h"

using namespace Orvane;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    const TestCertificate certificate = TestCertificate::load(arguments.at(1), arguments.at(2));
    if (certificate.isNull())
        return 2;
    trustInThisProcess(certificate.certificate);
    setInterfaceFlagsSource(ethernetUp);

    UpdateJob *job = Converter().category(CurrencyCategory).syncConversionTable(std::chrono::hours(24));
    if (!job)
        return 3;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    QObject::connect(job, &UpdateJob::finished, &app, [] { QCoreApplication::exit(4); });
    QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(5); });
    return app.exec();
}
