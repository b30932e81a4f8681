// Starts a currency download from a server of its own that never answers,
// and returns from main while the download is in flight. Arguments: the
// directory and name of the test certificate.

#include <orvane/converter.h>
#include <orvane/updatejob.h>

#include "currency/download.h"

#include <QCoreApplication>
#include <QTimer>

#include "testserver.h"

using namespace Orvane;

namespace
{

QList<QNetworkInterface::InterfaceFlags> ethernetUp()
{
    return {QNetworkInterface::IsUp | QNetworkInterface::IsRunning};
}

} // namespace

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

    TestServer server(certificate);
    if (!server.listen())
        return 2;
    server.hold();
    qputenv("ORVANE_RATES_URL", server.url().toUtf8());

    UpdateJob *job = Converter().category(CurrencyCategory).syncConversionTable(std::chrono::hours(24));
    if (!job)
        return 3;
    QObject::connect(&server, &TestServer::requestReceived, &app, &QCoreApplication::quit);
    QObject::connect(job, &UpdateJob::finished, &app, [] { QCoreApplication::exit(4); });
    QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(5); });
    return app.exec();
}
