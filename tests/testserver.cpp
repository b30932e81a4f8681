// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "testserver.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

// Runs an HTTPS server in the test's own event loop, with the certificate it needs and a builder
// for its replies. make() has openssl write the two files and reads them back through load(). For
// a new connection accept() hooks up the socket, read() gathers bytes in m_received until the
// request's headers are complete, and answer() writes the prepared bytes, at once or after
// release(). url() needs listen() first, because the port is unknown until then.
TestCertificate TestCertificate::make(const QString &directory, const QString &name, const QString &address)
{
    const QString certificatePath = QDir(directory).filePath(name + QStringLiteral(".crt"));
    const QString keyPath = QDir(directory).filePath(name + QStringLiteral(".key"));
    QProcess openssl;
    // -nodes leaves the key unencrypted, so load() needs no passphrase, and the ec key type has to
    // match the QSsl::Ec there. The address also goes into subjectAltName as an IP entry, which is
    // where TLS clients look for it.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=") + address, QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:") + address, QStringLiteral("-keyout"), keyPath,
                   QStringLiteral("-out"), certificatePath});
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return TestCertificate();
    return load(directory, name);
}

TestCertificate TestCertificate::load(const QString &directory, const QString &name)
{
    TestCertificate result;
    QFile certificateFile(QDir(directory).filePath(name + QStringLiteral(".crt")));
    QFile keyFile(QDir(directory).filePath(name + QStringLiteral(".key")));
    if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return result;
    result.certificate = QSslCertificate(certificateFile.readAll(), QSsl::Pem);
    result.key = QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
    return result;
}

QTemporaryDir &lastingTemporaryDir()
{
    static QTemporaryDir directory;
    return directory;
}

void trustInThisProcess(const QSslCertificate &certificate)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

QByteArray httpResponse(int status, const QByteArray &reason, const QByteArray &body, const QByteArray &headers)
{
    // The headers go in as they are, so each must end in \r\n. Status 200, reason OK and body abc
    // with no headers give "HTTP/1.1 200 OK", "Content-Length: 3", "Connection: close", a blank
    // line and abc.
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n" + headers;
    if (!headers.contains("Content-Length"))
        response += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return response + "Connection: close\r\n\r\n" + body;
}

TestServer::TestServer(const TestCertificate &certificate)
{
    QSslConfiguration configuration;
    configuration.setLocalCertificate(certificate.certificate);
    configuration.setPrivateKey(certificate.key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(configuration);
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &TestServer::accept);
}

// m_received and m_held are declared after m_server and so destroyed before it. A disconnected
// signal from a closing socket would otherwise run the lambda from accept() on destroyed members.
TestServer::~TestServer()
{
    // The sockets close with the server, after the bookkeeping is gone.
    for (QSslSocket *socket : m_server.findChildren<QSslSocket *>())
        socket->disconnect(this);
}

bool TestServer::listen()
{
    // Without a port argument the system picks a free one, so servers can run side by side.
    return m_server.listen(QHostAddress::LocalHost);
}

QString TestServer::url(const QByteArray &path) const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_server.serverPort()) + QString::fromLatin1(path);
}

void TestServer::release()
{
    m_holding = false;
    // The list is emptied before answering, because a socket that disconnects removes itself from
    // m_held, which must not change under the loop.
    const QList<QSslSocket *> held = std::exchange(m_held, {});
    for (QSslSocket *socket : held)
        answer(socket);
}

void TestServer::accept()
{
    while (m_server.hasPendingConnections()) {
        auto *socket = static_cast<QSslSocket *>(m_server.nextPendingConnection());
        connect(socket, &QIODevice::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QAbstractSocket::disconnected, this, [this, socket] {
            m_received.remove(socket);
            m_held.removeAll(socket);
            socket->deleteLater();
        });
        // Bytes that arrived before readyRead was connected raise no new signal, so they are
        // fetched here.
        read(socket);
    }
}

void TestServer::read(QSslSocket *socket)
{
    QByteArray &received = m_received[socket];
    received += socket->readAll();
    if (!received.contains("\r\n\r\n"))
        return;
    // Clearing comes before answer(), since a disconnect there removes the hash entry that
    // received refers to. It also lets the next request on a kept connection start empty.
    received.clear();
    ++m_requests;
    if (m_holding)
        m_held.append(socket);
    else
        answer(socket);
    Q_EMIT requestReceived();
}

void TestServer::answer(QSslSocket *socket)
{
    // m_requests already counts this request: with two responses, requests 1, 2 and 3 get indexes
    // 0, 1 and 1.
    socket->write(m_responses.isEmpty() ? m_response
                                        : m_responses.at(std::min<qsizetype>(m_requests, m_responses.size()) - 1));
    if (m_keepingConnections)
        return;
    if (m_endlessChunk.isEmpty()) {
        socket->disconnectFromHost();
        return;
    }
    // One chunk waits at a time, encrypted or not, so the stream follows the
    // client's reading. It stops short of exhausting the memory of a client
    // that keeps all.
    const QByteArray chunk = m_endlessChunk;
    // The budget is shared through a pointer because connect() stores its own copy of the lambda,
    // and the direct call below must draw on the same 64 MiB.
    const auto more = [socket, chunk, left = std::make_shared<qint64>(qint64(64) * 1024 * 1024)] {
        if (*left > 0 && socket->bytesToWrite() + socket->encryptedBytesToWrite() < chunk.size()) {
            socket->write(chunk);
            *left -= chunk.size();
        }
    };
    if (m_endlessInterval > 0) {
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, more);
        timer->start(m_endlessInterval);
        return;
    }
    connect(socket, &QSslSocket::encryptedBytesWritten, socket, more);
    more();
}
