// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_BOUNDEDREPLY_H
#define ORVANE_BOUNDEDREPLY_H

#include "downloadmodule.h"
#include "httpresponse.h"

#include <QList>
#include <QNetworkReply>
#include <QPointer>
#include <QSslError>
#include <QUrl>

class QSslSocket;

namespace Orvane
{

// One GET over TLS, its connection closed after the response, whose headers
// and body are read within byte bounds as they arrive (HttpResponseReader):
// Qt's own HTTP reply keeps response headers without limit. Redirects are
// followed from https to https only. It belongs to the thread that made it,
// like its socket, and starts once that thread's event loop runs.
class BoundedReply : public QNetworkReply
{
    Q_OBJECT
public:
    static constexpr qint64 maxHeaderBytes = 64 * 1024;
    static constexpr int maxRedirects = 20;

    // Of url, an https address; a body of at most maxBody bytes.
    BoundedReply(const QUrl &url, qint64 maxBody, QObject *parent);
    ~BoundedReply() override;

    void abort() override;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

    // Gives the download up at a bound: its end tells why, in English for
    // the log and as the library words it.
    void abandon(const QString &reason, DownloadFailure::Abandoned why, qint64 bound);
    DownloadFailure::Abandoned abandoned() const { return m_abandoned; }
    QString abandonReason() const { return m_abandonReason; }
    qint64 abandonBound() const { return m_abandonBound; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    void get(const QUrl &url);
    void sendRequest();
    void readResponse();
    void consume(const char *data, qsizetype size);
    void respond();
    void redirect();
    void socketFailed();
    void peerClosed();
    void finish(NetworkError code, const QString &text);

    const qint64 m_maxBody;
    HttpResponseReader m_reader;
    QPointer<QSslSocket> m_socket;
    QList<QSslError> m_sslErrors;
    int m_redirects = 0;
    qint64 m_read = 0; // of the body, by readData
    bool m_done = false;
    DownloadFailure::Abandoned m_abandoned = DownloadFailure::NotAbandoned;
    QString m_abandonReason;
    qint64 m_abandonBound = 0;
};

} // namespace Orvane

#endif
