// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Values constructed from arbitrary text and variants, converted to arbitrary
// targets and rounded to arbitrary precisions; and the whole input read as a
// QDataStream of values, units and categories.
//
// Input, one field a line: number, unit, target unit, decimals.

#include <orvane/converter.h>
#include <orvane/unit.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include "fuzzinput.h"

#include <QByteArray>
#include <QChar>
#include <QDataStream>
#include <QIODevice>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cmath>

using namespace Orvane;

namespace
{

bool sameDouble(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// A conversion gives a null value or one in the source's category.
void checkConverted(const Value &source, const Value &converted)
{
    if (converted.isNull())
        return;
    if (!source.isValid() || converted.unit().category() != source.unit().category())
        qFatal("converted %s to %s", qPrintable(source.unit().symbol()), qPrintable(converted.unit().symbol()));
}

void exercise(const Converter &converter, const Value &value, const QString &target, int targetId,
              unsigned int decimals)
{
    checkConverted(value, value.convertTo(target));
    checkConverted(value, value.convertTo(UnitId(targetId)));
    checkConverted(value, value.convertTo(converter.unit(target)));
    checkConverted(value, converter.convert(value, target));

    // Rounding a copy detaches it: the original keeps its number.
    const double before = value.number();
    Value copy = value;
    copy.round(decimals);
    if (!sameDouble(value.number(), before))
        qFatal("rounding a copy changed the original");
    if (value.isValid() && std::isfinite(before) && !std::isfinite(copy.number()))
        qFatal("rounding %.17g to %u decimals gave %g", before, decimals, copy.number());
    if ((value == value) != (value.isNull() || !std::isnan(before)))
        qFatal("a value compares unequal to itself");
}

template<typename Handle>
QByteArray streamed(const Handle &handle)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << handle;
    return bytes;
}

// A handle read from a stream is null unless the stream is still fine, and
// is written as the same bytes after a second trip.
template<typename Handle>
void checkRead(QDataStream &stream)
{
    Handle handle;
    stream >> handle;
    if (stream.status() != QDataStream::Ok) {
        if (!handle.isNull())
            qFatal("a failed stream gave a handle");
        return;
    }
    const QByteArray bytes = streamed(handle);
    Handle again;
    QDataStream in(bytes);
    in >> again;
    if (in.status() != QDataStream::Ok || streamed(again) != bytes)
        qFatal("a handle read from a stream does not read back the same");
}

void readStream(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    while (!stream.atEnd() && stream.status() == QDataStream::Ok) {
        checkRead<Unit>(stream);
        checkRead<UnitCategory>(stream);
        checkRead<Value>(stream);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    prepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Converter converter;

    const QList<QByteArray> fields = inputFields(data, size, 4);
    const QByteArray &numberText = fields.at(0);
    const QString unitName = QString::fromUtf8(fields.at(1));
    const QString target = QString::fromUtf8(fields.at(2));
    const int targetId = fields.at(2).toInt();
    const unsigned int decimals = fields.at(3).toUInt();

    // The number field as variants of several types, convertible to a
    // number or not.
    const QVariant variants[] = {
        QVariant(QString::fromUtf8(numberText)),
        QVariant(rawUtf16(numberText)),
        QVariant(numberText),
        QVariant(numberText.toDouble()),
        QVariant(numberText.toLongLong()),
        QVariant(numberText.toULongLong()),
        QVariant(!numberText.isEmpty()),
        QVariant(QChar(char16_t(numberText.isEmpty() ? 0 : uchar(numberText.front())))),
        QVariant(QStringList{QString::fromUtf8(numberText)}),
        QVariant(QDateTime::fromString(QString::fromUtf8(numberText), Qt::ISODate)),
        QVariant(),
    };
    for (const QVariant &number : variants)
        exercise(converter, Value(number, unitName), target, targetId, decimals);

    const double number = numberText.toDouble();
    exercise(converter, Value(number, unitName), target, targetId, decimals);
    exercise(converter, Value(number, UnitId(fields.at(1).toInt())), target, targetId, decimals);
    exercise(converter, Value(number, converter.unit(unitName)), target, targetId, decimals);

    readStream(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
