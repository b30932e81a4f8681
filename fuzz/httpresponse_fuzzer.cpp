// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// The download's response reader on arbitrary bytes, fed whole and then in
// pieces: both readings agree, and nothing passes its bounds.

#include "currency/httpresponse.h"
#include "fuzzinput.h"

#include <QtGlobal>

#include <algorithm>

using namespace Orvane;

namespace
{

constexpr qint64 maxBody = 4096;
constexpr qint64 headerBound = 1024;

bool sameReading(const HttpResponseReader &a, const HttpResponseReader &b)
{
    return a.failure() == b.failure() && a.failureReason() == b.failureReason() && a.isComplete() == b.isComplete()
        && a.headersComplete() == b.headersComplete() && a.statusCode() == b.statusCode()
        && a.location() == b.location() && a.body() == b.body();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    prepareFuzzing();
    return 0;
}

// The first byte chooses the size of the pieces; a second reading ends with
// the connection.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype piece = 1 + data[0] % 17;
    const auto *bytes = reinterpret_cast<const char *>(data + 1);
    const qsizetype length = qsizetype(size - 1);

    HttpResponseReader whole(maxBody, headerBound);
    whole.feed(bytes, length);
    HttpResponseReader pieces(maxBody, headerBound);
    for (qsizetype at = 0; at < length; at += piece)
        pieces.feed(bytes + at, std::min(piece, length - at));
    if (!sameReading(whole, pieces))
        qFatal("the reading depends on how the bytes arrive");

    if (whole.body().size() > maxBody)
        qFatal("a body of %lld bytes passed its bound", qint64(whole.body().size()));
    if (whole.isComplete() && whole.failure() != HttpResponseReader::NoFailure)
        qFatal("complete and failed at once");
    if (whole.isComplete() && whole.statusCode() >= 200 && whole.statusCode() <= 299 && whole.contentLength() >= 0
        && whole.statusCode() != 204 && whole.body().size() != whole.contentLength())
        qFatal("a body of %lld bytes for a length of %lld", qint64(whole.body().size()), whole.contentLength());
    if (whole.failure() == HttpResponseReader::NoFailure && !whole.headersComplete() && !whole.body().isEmpty())
        qFatal("a body before the end of the headers");
    whole.endOfConnection();
    return 0;
}
