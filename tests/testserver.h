// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TESTS_TESTSERVER_H
#define ORVANE_TESTS_TESTSERVER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QString>
#include <QTemporaryDir>

// A self-signed certificate for an address (127.0.0.1, where the servers
// listen) and its key, kept in directory as name.crt and name.key; null when
// they could not be made or read.
struct TestCertificate {
    // Makes them with the openssl command.
    static TestCertificate make(const QString &directory, const QString &name,
                                const QString &address = QStringLiteral("127.0.0.1"));
    static TestCertificate load(const QString &directory, const QString &name);
    bool isNull() const { return certificate.isNull() || key.isNull(); }

    QSslCertificate certificate;
    QSslKey key;
};

// A temporary directory that outlives the application object, for what a
// download leaves at exit.
QTemporaryDir &lastingTemporaryDir();

// Makes every later connection of this process, and of no other, accept
// certificate.
void trustInThisProcess(const QSslCertificate &certificate);

// An HTTP response with a status line, a Content-Length unless left out, and
// the connection closed after it.
QByteArray httpResponse(int status, const QByteArray &reason, const QByteArray &body,
                        const QByteArray &headers = QByteArray());

// An HTTPS server on 127.0.0.1. It answers each request with the prepared
// bytes and closes the connection, or holds the requests until released.
class TestServer : public QObject
{
    Q_OBJECT
public:
    explicit TestServer(const TestCertificate &certificate);
    ~TestServer() override;

    bool listen();
    // The address of path on this server.
    QString url(const QByteArray &path = "/stats/eurofxref/eurofxref-daily.xml") const;
    void setResponse(const QByteArray &response) { m_response = response; }
    // The n-th request gets the n-th response, and the later ones the last.
    void setResponses(const QList<QByteArray> &responses) { m_responses = responses; }
    // After the prepared bytes, repeats chunk for as long as the client reads,
    // up to 64 MiB, and never closes the connection; with an interval, one
    // chunk each time it passes.
    void setEndlessBody(const QByteArray &chunk, int intervalMs = 0)
    {
        m_endlessChunk = chunk;
        m_endlessInterval = intervalMs;
    }
    // Leaves the connection open after each answer, for the client's next
    // request on it; for responses prepared without "Connection: close".
    void keepConnections() { m_keepingConnections = true; }
    void hold() { m_holding = true; }
    // Answers the held requests, and the later ones at once.
    void release();
    int requests() const { return m_requests; }

Q_SIGNALS:
    void requestReceived();

private:
    void accept();
    void read(QSslSocket *socket);
    void answer(QSslSocket *socket);

    QSslServer m_server;
    QByteArray m_response;
    QList<QByteArray> m_responses;
    QByteArray m_endlessChunk;
    int m_endlessInterval = 0;
    bool m_keepingConnections = false;
    bool m_holding = false;
    int m_requests = 0;
    QHash<QSslSocket *, QByteArray> m_received;
    QList<QSslSocket *> m_held;
};

#endif
