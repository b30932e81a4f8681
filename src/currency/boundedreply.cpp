// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "boundedreply.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace Orvane
{

namespace
{

// As Qt's HTTP reply maps a status that is not 2xx.
QNetworkReply::NetworkError statusError(int status)
{
    switch (status) {
    case 400:
    case 418:
        return QNetworkReply::ProtocolInvalidOperationError;
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 405:
        return QNetworkReply::ContentOperationNotPermittedError;
    case 407:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409:
        return QNetworkReply::ContentConflictError;
    case 410:
        return QNetworkReply::ContentGoneError;
    case 500:
        return QNetworkReply::InternalServerError;
    case 501:
        return QNetworkReply::OperationNotImplementedError;
    case 503:
        return QNetworkReply::ServiceUnavailableError;
    default:
        // The order of these tests matters: 502 gives UnknownServerError, 429 gives
        // UnknownContentError, and what is left below 400, such as 304 or a redirect without a
        // Location, is a ProtocolFailure.
        if (status > 500)
            return QNetworkReply::UnknownServerError;
        if (status >= 400)
            return QNetworkReply::UnknownContentError;
        return QNetworkReply::ProtocolFailure;
    }
}

// Codes without a counterpart become UnknownNetworkError; socketFailed still passes the socket's
// own text along with the code.
QNetworkReply::NetworkError socketError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError:
        return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError:
        return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError:
        return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError:
        return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::ProxyConnectionRefusedError:
        return QNetworkReply::ProxyConnectionRefusedError;
    case QAbstractSocket::ProxyConnectionClosedError:
        return QNetworkReply::ProxyConnectionClosedError;
    case QAbstractSocket::ProxyNotFoundError:
        return QNetworkReply::ProxyNotFoundError;
    case QAbstractSocket::ProxyConnectionTimeoutError:
        return QNetworkReply::ProxyTimeoutError;
    case QAbstractSocket::ProxyAuthenticationRequiredError:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

// 300 and 304 are left out on purpose of following: respond ends them through statusError.
bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// A server's text as a message may quote it: printable ASCII only.
QString printable(const QByteArray &text)
{
    QByteArray shown = text;
    // Works whether char is signed or not: the byte 0xE9 is either negative or 233, and one of the
    // two tests catches it. Line breaks become '?' too, so the text stays on one line.
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c < 0x20 || c > 0x7e; }, '?');
    return QString::fromLatin1(shown);
}

// The request line's target: the path and query as sent, never a fragment.
QByteArray requestTarget(const QUrl &url)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    // A request line needs a path: an address with no path and the query x=1 gives /?x=1.
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    return target;
}

QByteArray hostField(const QUrl &url)
{
    // QUrl returns an IPv6 host without its brackets, and the Host field needs them to tell the
    // address's colons from the one before the port.
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    // The port is -1 when the address names none. Both that and 443 are the https default and are
    // left out, while 8443 is appended as :8443.
    if (url.port() != -1 && url.port() != 443)
        host += ':' + QByteArray::number(url.port());
    return host;
}

// As Qt's HTTP reply picks one for an https address: the first of the
// application's or the system's proxies for it that can carry TLS through.
bool tunnelProxy(const QUrl &url, QNetworkProxy *chosen)
{
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
    for (const QNetworkProxy &proxy : proxies) {
        if (proxy.type() == QNetworkProxy::NoProxy || proxy.type() == QNetworkProxy::HttpProxy
            || proxy.type() == QNetworkProxy::Socks5Proxy) {
            *chosen = proxy;
            return true;
        }
    }
    // An empty list means no proxy is needed and leaves the caller's value in chosen; a list with
    // only unsuitable proxies is a failure.
    return proxies.isEmpty();
}

} // namespace

BoundedReply::BoundedReply(const QUrl &url, qint64 maxBody, QObject *parent)
    : QNetworkReply(parent)
    , m_maxBody(maxBody)
    , m_reader(maxBody, maxHeaderBytes)
{
    setRequest(QNetworkRequest(url));
    setUrl(url);
    setOpenMode(QIODevice::ReadOnly);
    // Once the caller has connected to its signals.
    auto *start = new QTimer(this);
    start->setSingleShot(true);
    // The address is captured by value, since the constructor's reference may be gone when the
    // timer fires. The timer is a child of the reply, so deleting the reply first cancels the
    // start.
    connect(start, &QTimer::timeout, this, [this, url] { get(url); });
    start->start(0);
}

BoundedReply::~BoundedReply() = default;

// Ends the reply within the call: errorOccurred and finished are emitted before it returns. Before
// the timer has fired it also prevents the start, as get then finds m_done set; after the end it
// does nothing.
void BoundedReply::abort()
{
    finish(OperationCanceledError, QCoreApplication::translate("QNetworkReply", "Operation canceled"));
}

qint64 BoundedReply::bytesAvailable() const
{
    // The base class counts what QIODevice has buffered, which readData already added to m_read,
    // so no byte counts twice. With 100 bytes arrived, 60 moved to that buffer and 10 of them
    // taken by the caller, this is 50 + 100 - 60 = 90.
    return QNetworkReply::bytesAvailable() + m_reader.body().size() - m_read;
}

void BoundedReply::abandon(const QString &reason, DownloadFailure::Abandoned why, qint64 bound)
{
    if (m_done)
        return;
    // Stored before abort, whose signals run the caller's slots at once: these may already ask for
    // the reason.
    m_abandoned = why;
    m_abandonReason = reason;
    m_abandonBound = bound;
    abort();
}

qint64 BoundedReply::readData(char *data, qint64 maxSize)
{
    // The body stays whole in the reader and m_read is only a position in it. With nothing new to
    // read the count is 0, not -1, since more may still arrive.
    const qint64 count = std::min(maxSize, qint64(m_reader.body().size()) - m_read);
    std::memcpy(data, m_reader.body().constData() + m_read, size_t(count));
    m_read += count;
    return count;
}

void BoundedReply::get(const QUrl &url)
{
    // Aborted before the start, or by a slot of redirected just before the next request.
    if (m_done)
        return;
    // sendRequest builds the request from url(), and redirect resolves a relative target against
    // it, so it must name the current hop.
    setUrl(url);
    // A fresh reader for each hop: the bounds apply to each response, not to their sum.
    m_reader = HttpResponseReader(m_maxBody, maxHeaderBytes);
    m_sslErrors.clear();
    if (m_socket) {
        // Disconnected first, because abort can emit disconnected, which would run peerClosed for
        // the old connection. The deletion is deferred because a redirect gets here from within
        // this socket's own readyRead.
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    QNetworkProxy proxy(QNetworkProxy::NoProxy);
    if (!tunnelProxy(url, &proxy)) {
        finish(ProxyNotFoundError, QCoreApplication::translate("QNetworkAccessManager", "No suitable proxy found"));
        return;
    }
    // With the default configuration: the system's certificates, the peer
    // verified against the host name.
    m_socket = new QSslSocket(this);
    m_socket->setProxy(proxy);
    // The request waits for encrypted, so nothing of it is sent before the handshake has
    // succeeded.
    connect(m_socket, &QSslSocket::encrypted, this, [this] {
        Q_EMIT encrypted();
        sendRequest();
    });
    // Kept only for the message in socketFailed. Nothing here ignores the errors, so the handshake
    // still fails on them.
    connect(m_socket, &QSslSocket::sslErrors, this, [this](const QList<QSslError> &errors) { m_sslErrors = errors; });
    connect(m_socket, &QIODevice::readyRead, this, &BoundedReply::readResponse);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &BoundedReply::socketFailed);
    connect(m_socket, &QAbstractSocket::disconnected, this, &BoundedReply::peerClosed);
    Q_EMIT socketStartedConnecting();
    m_socket->connectToHostEncrypted(url.host(), quint16(url.port(443)));
}

void BoundedReply::sendRequest()
{
    // Identity asks for an uncompressed body, so that the bytes counted against the bound are
    // those of the document. The connection is not reused: each hop opens its own.
    m_socket->write("GET " + requestTarget(url()) + " HTTP/1.1\r\nHost: " + hostField(url())
                    + "\r\nUser-Agent: Orvane/6\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n");
    Q_EMIT requestSent();
}

void BoundedReply::readResponse()
{
    const QPointer<QSslSocket> socket = m_socket;
    char buffer[16 * 1024];
    // consume may finish the reply or follow a redirect, which replaces m_socket. The loop then
    // stops, so that the rest of the old response is not fed to the new reader.
    while (!m_done && socket && socket == m_socket && socket->bytesAvailable() > 0) {
        const qint64 count = socket->read(buffer, sizeof buffer);
        if (count <= 0)
            return;
        consume(buffer, qsizetype(count));
    }
}

void BoundedReply::consume(const char *data, qsizetype size)
{
    // Noted before feeding, to tell what this piece added: metaDataChanged is emitted only by the
    // piece that completes the headers, readyRead only by one that lengthens the body.
    const bool hadHeaders = m_reader.headersComplete();
    const qsizetype bodyBefore = m_reader.body().size();
    m_reader.feed(data, size);
    // Exceeding a bound is an abandonment, which ends as OperationCanceledError with its reason
    // kept aside; a malformed response ends as ProtocolFailure.
    switch (m_reader.failure()) {
    case HttpResponseReader::NoFailure:
        break;
    case HttpResponseReader::HeaderSize:
        abandon(m_reader.failureReason(), DownloadFailure::HeaderSize, m_reader.failureBound());
        return;
    case HttpResponseReader::BodySize:
        abandon(m_reader.failureReason(), DownloadFailure::BodySize, m_reader.failureBound());
        return;
    case HttpResponseReader::Malformed:
        finish(ProtocolFailure, m_reader.failureReason());
        return;
    }
    if (!hadHeaders && m_reader.headersComplete()) {
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_reader.statusCode());
        setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, m_reader.reasonPhrase());
        Q_EMIT metaDataChanged();
    }
    if (m_reader.body().size() > bodyBefore) {
        Q_EMIT readyRead();
        Q_EMIT downloadProgress(m_reader.body().size(), m_reader.contentLength());
    }
    // Last, so that the headers and the final bytes are announced before finished.
    if (m_reader.isComplete())
        respond();
}

void BoundedReply::respond()
{
    const int status = m_reader.statusCode();
    if (status >= 200 && status <= 299) {
        finish(NoError, QString());
    } else if (isRedirect(status) && !m_reader.location().isEmpty()) {
        redirect();
    } else {
        // The contexts are Qt's own, so its translations of these messages apply.
        finish(statusError(status),
               QCoreApplication::translate("QNetworkReply", "Error transferring %1 - server replied: %2")
                   .arg(url().toString(), printable(m_reader.reasonPhrase())));
    }
}

// Only to another https address, as Qt's NoLessSafeRedirectPolicy, and only
// so many times.
void BoundedReply::redirect()
{
    // The target may be relative: /daily.xml keeps the current scheme, host and port.
    const QUrl target = url().resolved(QUrl::fromEncoded(m_reader.location(), QUrl::StrictMode));
    if (!target.isValid() || target.host().isEmpty()) {
        finish(ProtocolFailure, QStringLiteral("malformed HTTP response: a redirect to no address"));
    } else if (target.scheme() != QLatin1String("https")) {
        // Counted before comparing: with a limit of 20, the 20th redirect is followed and the 21st
        // ends the reply. This also stops a server that redirects to itself.
        finish(InsecureRedirectError, QCoreApplication::translate("QHttp", "Insecure redirect"));
    } else if (++m_redirects > maxRedirects) {
        finish(TooManyRedirectsError, QCoreApplication::translate("QHttp", "Too many redirects"));
    } else {
        Q_EMIT redirected(target);
        get(target);
    }
}

void BoundedReply::socketFailed()
{
    const QAbstractSocket::SocketError error = m_socket->error();
    // A close by the server is not yet an error, as the request asked for one; peerClosed decides
    // whether the response was whole.
    if (error == QAbstractSocket::RemoteHostClosedError) {
        peerClosed();
        return;
    }
    QString text = m_socket->errorString();
    if (error == QAbstractSocket::SslHandshakeFailedError && !m_sslErrors.isEmpty()) {
        QStringList errors;
        for (const QSslError &sslError : std::as_const(m_sslErrors))
            errors.append(sslError.errorString());
        text = QCoreApplication::translate("QHttp", "SSL handshake failed: %1").arg(errors.join(QStringLiteral(", ")));
    }
    finish(socketError(error), text);
}

// What is still buffered is read first: the end of a body that runs until the close.
void BoundedReply::peerClosed()
{
    readResponse();
    if (m_done)
        return;
    // Tells the reader that no more will come, so a response still incomplete after this was cut
    // short and must not pass as a success.
    m_reader.endOfConnection();
    if (m_reader.isComplete())
        respond();
    else
        finish(RemoteHostClosedError,
               QStringLiteral("the server closed the connection before the end of the response"));
}

// Every ending goes through here, and the first one wins: m_done is set before anything that can
// call back into the reply, so finished is emitted once.
void BoundedReply::finish(NetworkError code, const QString &text)
{
    if (m_done)
        return;
    m_done = true;
    if (m_socket) {
        // Without this, abort could run peerClosed in the middle of finishing.
        m_socket->disconnect(this);
        m_socket->abort();
    }
    if (code != NoError)
        setError(code, text);
    // The error and the finished state are set before either signal, so that slots see the final
    // state; finished comes last.
    setFinished(true);
    if (code != NoError)
        Q_EMIT errorOccurred(code);
    Q_EMIT finished();
}

} // namespace Orvane
