// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "httpresponse.h"

#include <algorithm>
#include <cstring>

namespace Orvane
{

namespace
{

// Parses an HTTP/1.x response from pieces of any size, without touching the connection itself.
// feed() hands the bytes to readLine() or takeBody() according to the state; a finished line goes
// through takeLine() to the handler for that state, and endHeaders() decides how the body is
// delimited. Header and body sizes are checked before bytes are stored. The first failure is
// final, and later input is ignored. The caller must report the end of the connection, as a body
// without a stated length completes only then.
bool isTokenCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
        || std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

// A control character other than a tab: a NUL, a lone CR, an escape.
bool hasControlCharacter(const QByteArray &line)
{
    return std::any_of(line.cbegin(), line.cend(), [](char c) {
        // Without the cast, bytes from 0x80 up could be negative and count as control characters.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t') || byte == 0x7f;
    });
}

QByteArray trimmedOfWhitespace(const QByteArray &text)
{
    // Strips spaces and tabs only; text of nothing else becomes empty.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text.at(begin) == ' ' || text.at(begin) == '\t'))
        ++begin;
    while (end > begin && (text.at(end - 1) == ' ' || text.at(end - 1) == '\t'))
        --end;
    return text.mid(begin, end - begin);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Also the signal that ends the digits of a chunk size.
    return -1;
}

} // namespace

HttpResponseReader::HttpResponseReader(qint64 maxBody, qint64 headerBound)
    : m_maxBody(maxBody)
    , m_headerBound(headerBound)
{
}

void HttpResponseReader::feed(const char *data, qsizetype size)
{
    qsizetype at = 0;
    while (at < size) {
        switch (m_state) {
        case Complete:
        case Failed:
            return;
        case LengthBody:
        case ChunkData:
            // In both states m_remaining is above zero, so each pass consumes something and the
            // loop ends.
            at += takeBody(data + at, size - at, m_remaining);
            break;
        case BodyUntilClose:
            // The length is unknown, so everything at hand is body, limited only by m_maxBody.
            at += takeBody(data + at, size - at, size - at);
            break;
        case StatusLine:
        case HeaderLines:
        case Trailers:
        case ChunkSize:
        case ChunkEnd:
            at += readLine(data + at, size - at);
            break;
        }
    }
}

void HttpResponseReader::endOfConnection()
{
    // In any other state the response was cut short, and the unchanged state shows that it is not
    // complete.
    if (m_state == BodyUntilClose)
        m_state = Complete;
}

qsizetype HttpResponseReader::readLine(const char *data, qsizetype size)
{
    const bool inHeaders = m_state == StatusLine || m_state == HeaderLines || m_state == Trailers;
    // The header budget is shared by informational responses, the final headers and the trailers,
    // as m_headerBytes is not reset between them. With a bound of 100, 60 bytes counted and 30
    // waiting in m_line, 10 are left.
    const qint64 room = inHeaders ? m_headerBound - m_headerBytes - m_line.size() : chunkLineBound - m_line.size();
    const auto *end = static_cast<const char *>(std::memchr(data, '\n', size_t(size)));
    const qsizetype taken = end ? end - data + 1 : size;
    // Tested before appending, so a line that never ends cannot grow m_line past its bound.
    if (taken > room) {
        if (inHeaders)
            fail(HeaderSize, QStringLiteral("the response headers exceed %1 bytes").arg(m_headerBound), m_headerBound);
        else
            malformed("a chunk-size line longer than 4096 bytes");
        return size;
    }
    m_line.append(data, taken);
    // An unfinished line waits in m_line for the next feed().
    if (!end)
        return taken;
    if (inHeaders)
        m_headerBytes += m_line.size();
    QByteArray line = std::move(m_line);
    m_line = QByteArray();
    // A bare line feed ends a line as well as CR LF does.
    line.chop(line.endsWith("\r\n") ? 2 : 1);
    takeLine(line);
    return taken;
}

void HttpResponseReader::takeLine(const QByteArray &line)
{
    if (hasControlCharacter(line)) {
        malformed("a control character in a line");
        return;
    }
    switch (m_state) {
    case StatusLine:
        takeStatusLine(line);
        return;
    case HeaderLines:
    case Trailers:
        takeHeaderLine(line);
        return;
    case ChunkSize:
        takeChunkSize(line);
        return;
    case ChunkEnd:
        // Chunk data must be followed by an empty line; anything else means the size did not match
        // the data.
        if (line.isEmpty())
            m_state = ChunkSize;
        else
            malformed("chunk data longer than its size");
        return;
    default:
        return;
    }
}

// HTTP/1.1 200 OK; the reason may be empty, or left out with its space.
void HttpResponseReader::takeStatusLine(const QByteArray &line)
{
    // The length is tested first, so that the fixed positions exist. "HTTP/1.1 200" is the
    // shortest form, 12 characters.
    if (line.size() < 12 || !line.startsWith("HTTP/1.") || (line.at(7) != '0' && line.at(7) != '1') || line.at(8) != ' '
        || !isDigit(line.at(9)) || !isDigit(line.at(10)) || !isDigit(line.at(11))
        || (line.size() > 12 && line.at(12) != ' ')) {
        malformed("no HTTP/1.x status line");
        return;
    }
    const int status = line.mid(9, 3).toInt();
    if (status < 100 || status > 599) {
        malformed("a status outside 100 to 599");
        return;
    }
    m_http10 = line.at(7) == '0';
    m_interim = status < 200;
    // The final response overwrites the status and reason of an informational one.
    m_status = status;
    m_reason = line.mid(13);
    m_state = HeaderLines;
}

void HttpResponseReader::takeHeaderLine(const QByteArray &line)
{
    // An empty line ends the block; the state decides what comes next.
    if (line.isEmpty()) {
        if (m_state == Trailers)
            m_state = Complete;
        else if (m_interim)
            m_state = StatusLine; // an informational response: the real one follows
        else
            endHeaders();
        return;
    }
    if (line.startsWith(' ') || line.startsWith('\t')) {
        malformed("a header line folded onto the next");
        return;
    }
    const qsizetype colon = line.indexOf(':');
    // Covers both a missing colon (-1) and an empty name (0).
    if (colon <= 0) {
        malformed("a header line without a name and a colon");
        return;
    }
    const QByteArray name = line.left(colon).toLower();
    // takeLine() has already refused NUL, which strchr() would otherwise match as the end of its
    // list.
    if (!std::all_of(name.cbegin(), name.cend(), isTokenCharacter)) {
        malformed("a header name that is no token");
        return;
    }
    // These lines must be well formed, but their values are dropped, so they cannot change how the
    // final body is delimited.
    if (m_interim || m_state == Trailers)
        return;
    const QByteArray value = trimmedOfWhitespace(line.mid(colon + 1));
    if (name == "content-length") {
        // A repeated header with the same value is accepted.
        if (m_hasContentLength && m_contentLengthField != value) {
            malformed("two different Content-Length headers");
            return;
        }
        m_hasContentLength = true;
        m_contentLengthField = value;
    } else if (name == "transfer-encoding") {
        // Repeated headers are joined as one list: "gzip" then "chunked" gives "gzip,chunked",
        // which endHeaders() refuses.
        m_transferEncoding += (m_hasTransferEncoding ? "," : "") + value;
        m_hasTransferEncoding = true;
    } else if (name == "content-encoding") {
        m_contentEncoding += (m_hasContentEncoding ? "," : "") + value;
        m_hasContentEncoding = true;
    } else if (name == "location") {
        if (m_hasLocation) {
            malformed("two Location headers");
            return;
        }
        m_hasLocation = true;
        m_location = value;
    }
}

void HttpResponseReader::endHeaders()
{
    const bool chunked = m_hasTransferEncoding;
    if (chunked) {
        if (m_http10) {
            malformed("a transfer coding in an HTTP/1.0 response");
            return;
        }
        // The two could disagree on where the body ends, so neither is preferred.
        if (m_hasContentLength) {
            malformed("both Content-Length and Transfer-Encoding");
            return;
        }
        if (trimmedOfWhitespace(m_transferEncoding).toLower() != "chunked") {
            malformed("a transfer coding other than chunked alone");
            return;
        }
    }
    if (m_hasContentLength) {
        const QByteArray &digits = m_contentLengthField;
        // 18 digits always fit a qint64, and requiring digits alone rules out a sign.
        if (digits.isEmpty() || digits.size() > 18 || !std::all_of(digits.cbegin(), digits.cend(), isDigit)) {
            malformed("a Content-Length that is no number of bytes");
            return;
        }
        m_contentLength = digits.toLongLong();
    }
    m_headersComplete = true;
    // Only a success's body is of use; 204 and 304 have none.
    if (m_status < 200 || m_status > 299 || m_status == 204) {
        m_state = Complete;
        return;
    }
    // Checked after the status, so an encoded error page does not hide the status behind a
    // failure.
    if (m_hasContentEncoding && m_contentEncoding.toLower() != "identity") {
        malformed("a content coding that was not asked for");
        return;
    }
    if (chunked) {
        m_state = ChunkSize;
    } else if (m_contentLength > m_maxBody) {
        // Refused on the announced length, before any of the body is taken.
        fail(BodySize, QStringLiteral("the response body exceeds %1 bytes").arg(m_maxBody), m_maxBody);
    } else if (m_contentLength >= 0) {
        m_remaining = m_contentLength;
        // An empty body completes here, as no further byte need arrive to change the state.
        m_state = m_remaining == 0 ? Complete : LengthBody;
    } else {
        m_state = BodyUntilClose;
    }
}

// A size in hexadecimal, then at most extensions after a semicolon.
void HttpResponseReader::takeChunkSize(const QByteArray &line)
{
    qint64 size = 0;
    qsizetype at = 0;
    // For "1a;x=1" the digits give 1 * 16 + 10 = 26 and the rest is ";x=1", which is ignored.
    for (; at < line.size() && hexValue(line.at(at)) >= 0; ++at) {
        size = size * 16 + hexValue(line.at(at));
        // Checked at each digit, so that no count of digits overflows.
        if (size > m_maxBody - m_body.size()) {
            fail(BodySize, QStringLiteral("the response body exceeds %1 bytes").arg(m_maxBody), m_maxBody);
            return;
        }
    }
    const QByteArray rest = trimmedOfWhitespace(line.mid(at));
    if (at == 0 || !(rest.isEmpty() || rest.startsWith(';'))) {
        malformed("a chunk size that is no hexadecimal number");
        return;
    }
    m_remaining = size;
    // A chunk of size zero is the last one; trailers, or just an empty line, follow.
    m_state = size == 0 ? Trailers : ChunkData;
}

qsizetype HttpResponseReader::takeBody(const char *data, qsizetype size, qint64 bound)
{
    // The piece may run past the body or chunk; only the bytes within the bound are taken, and
    // feed() treats the rest by the new state.
    const qsizetype taken = qsizetype(std::min<qint64>(size, bound));
    if (m_body.size() + taken > m_maxBody) {
        fail(BodySize, QStringLiteral("the response body exceeds %1 bytes").arg(m_maxBody), m_maxBody);
        return size;
    }
    m_body.append(data, taken);
    if (m_state == BodyUntilClose)
        return taken;
    m_remaining -= taken;
    // A finished chunk still owes its line end, while a body of known length is done.
    if (m_remaining == 0)
        m_state = m_state == ChunkData ? ChunkEnd : Complete;
    return taken;
}

void HttpResponseReader::fail(Failure failure, const QString &reason, qint64 bound)
{
    // feed() stops at this state, so the first reason is kept.
    m_state = Failed;
    m_failure = failure;
    m_failureReason = reason;
    m_failureBound = bound;
    m_line = QByteArray();
}

void HttpResponseReader::malformed(const char *what)
{
    fail(Malformed, QStringLiteral("malformed HTTP response: %1").arg(QLatin1String(what)));
}

} // namespace Orvane
