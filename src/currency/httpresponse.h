// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_HTTPRESPONSE_H
#define ORVANE_HTTPRESPONSE_H

#include <QByteArray>
#include <QString>

namespace Orvane
{

// Reads an HTTP/1.1 response to a GET as its bytes arrive, holding no more
// than its bounds: the status line and header lines of the interim and final
// responses and of the trailer are at most headerBound bytes together, a
// chunk-size line at most chunkLineBound, and the body at most maxBody bytes.
// The body of a response that is not 2xx is not read. Framing that two
// readers could take differently is refused, never guessed at.
class HttpResponseReader
{
public:
    enum Failure { NoFailure, HeaderSize, BodySize, Malformed };
    static constexpr qsizetype chunkLineBound = 4096;

    HttpResponseReader(qint64 maxBody, qint64 headerBound);

    // Takes the next bytes of the connection; those after the end of the
    // response are ignored.
    void feed(const char *data, qsizetype size);
    // The connection has ended: the end of a body that runs until then.
    void endOfConnection();

    bool headersComplete() const { return m_headersComplete; }
    bool isComplete() const { return m_state == Complete; }
    Failure failure() const { return m_failure; }
    // Why it failed, in English, with the bound broken.
    QString failureReason() const { return m_failureReason; }
    qint64 failureBound() const { return m_failureBound; }

    // Of the final response, once its headers are complete.
    int statusCode() const { return m_status; }
    QByteArray reasonPhrase() const { return m_reason; }
    // Empty when there is none.
    QByteArray location() const { return m_location; }
    // The length the headers announce, or -1.
    qint64 contentLength() const { return m_contentLength; }
    const QByteArray &body() const { return m_body; }

private:
    enum State {
        StatusLine,
        HeaderLines,
        Trailers,
        LengthBody,
        ChunkSize,
        ChunkData,
        ChunkEnd,
        BodyUntilClose,
        Complete,
        Failed
    };

    qsizetype readLine(const char *data, qsizetype size);
    void takeLine(const QByteArray &line);
    void takeStatusLine(const QByteArray &line);
    void takeHeaderLine(const QByteArray &line);
    void takeChunkSize(const QByteArray &line);
    void endHeaders();
    qsizetype takeBody(const char *data, qsizetype size, qint64 bound);
    void fail(Failure failure, const QString &reason, qint64 bound = 0);
    void malformed(const char *what);

    qint64 m_maxBody;
    qint64 m_headerBound;
    State m_state = StatusLine;
    Failure m_failure = NoFailure;
    QString m_failureReason;
    qint64 m_failureBound = 0;
    QByteArray m_line;        // the line being read, up to its bound
    qint64 m_headerBytes = 0; // of the complete lines of the header sections
    bool m_interim = false;
    bool m_http10 = false;
    bool m_headersComplete = false;
    int m_status = 0;
    QByteArray m_reason;
    QByteArray m_location;
    bool m_hasContentLength = false;
    bool m_hasTransferEncoding = false;
    bool m_hasContentEncoding = false;
    bool m_hasLocation = false;
    QByteArray m_contentLengthField;
    QByteArray m_transferEncoding; // the fields' values joined by commas
    QByteArray m_contentEncoding;
    qint64 m_contentLength = -1;
    qint64 m_remaining = 0; // of the body or of the chunk
    QByteArray m_body;
};

} // namespace Orvane

#endif
