// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Measures what memory a download reaches at the documented time bounds
// while a server on 127.0.0.1 streams response headers without end, as fast
// as the download takes them. Prints how long the download lasted, the
// header bytes it was sent, and the peak of the heap in use and of the
// resident size. Not part of the suite: docs/rates.md says what it shows.

#include <orvane/converter.h>
#include <orvane/updatejob.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

#include <malloc.h>
#include <sys/resource.h>

#include "downloadfixture.h"

using namespace Orvane;

namespace
{

double mebibytes(qint64 bytes)
{
    return double(bytes) / (1024 * 1024);
}

qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir directory;
    if (!directory.isValid())
        return 2;
    qputenv("XDG_DATA_HOME", QFile::encodeName(directory.filePath(QStringLiteral("data"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(directory.filePath(QStringLiteral("cache"))));
    const TestCertificate certificate = TestCertificate::make(directory.path(), QStringLiteral("server"));
    if (certificate.isNull())
        return 2;
    trustInThisProcess(certificate.certificate);
    setInterfaceFlagsSource(ethernetUp);

    QSslServer server;
    QSslConfiguration configuration;
    configuration.setLocalCertificate(certificate.certificate);
    configuration.setPrivateKey(certificate.key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server.setSslConfiguration(configuration);
    if (!server.listen(QHostAddress::LocalHost))
        return 2;
    qint64 sent = 0;
    const QByteArray line = "X-Filler: " + QByteArray(1000, 'a') + "\r\n";
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [&] {
        auto *socket = static_cast<QSslSocket *>(server.nextPendingConnection());
        const auto more = [socket, &line, &sent] {
            const int batch = 64;
            // One batch waits at a time, so the stream follows the client's reading.
            if (socket->bytesToWrite() + socket->encryptedBytesToWrite() < batch * line.size()) {
                socket->write(line.repeated(batch));
                sent += batch * line.size();
            }
        };
        // The stream starts once the request is in.
        QObject::connect(socket, &QIODevice::readyRead, socket, [socket, more] {
            if (socket->readAll().contains("\r\n\r\n")) {
                socket->write("HTTP/1.1 200 OK\r\n");
                QObject::connect(socket, &QSslSocket::encryptedBytesWritten, socket, more);
                more();
            }
        });
    });
    qputenv("ORVANE_RATES_URL",
            QStringLiteral("https://127.0.0.1:%1/stats/eurofxref/eurofxref-daily.xml").arg(server.serverPort()).toUtf8());

    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    const long residentBefore = usage.ru_maxrss;
    const qint64 heapBefore = heapInUse();
    qint64 heapPeak = heapBefore;
    // At every pass of this thread's event loop.
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, &app, [&] { heapPeak = std::max(heapPeak, heapInUse()); });
    sampler.start(0);
    QElapsedTimer clock;
    clock.start();
    UpdateJob *job = Converter().category(CurrencyCategory).syncConversionTable(std::chrono::hours(24));
    if (!job)
        return 3;
    QObject::connect(job, &UpdateJob::finished, &app, &QCoreApplication::quit);
    app.exec();

    getrusage(RUSAGE_SELF, &usage);
    QTextStream(stdout) << "download ended after " << double(clock.elapsed()) / 1000 << " s, sent " << mebibytes(sent)
                        << " MiB of headers; heap in use: " << mebibytes(heapBefore) << " MiB before, peak "
                        << mebibytes(heapPeak) << " MiB; resident peak " << double(residentBefore) / 1024
                        << " MiB before, " << double(usage.ru_maxrss) / 1024 << " MiB after\n";
    return 0;
}
