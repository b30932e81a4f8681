// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unit.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QDataStream>

#include <cmath>

#ifndef QT_NO_DATASTREAM

namespace Orvane
{

// Handles travel as their stable identifiers; -1 stands for a null one. A
// stream is outside input: an identifier the registry does not know reads as
// a null handle and marks the stream corrupt, and nothing is made of what a
// failed stream gave.

namespace
{

constexpr qint32 nullIdentifier = -1;
// A unit of the user's definitions travels as this, then its symbol: its
// identifier follows its line, which the file may move.
constexpr qint32 userUnitByName = -2;
// No name of a definitions file is longer than its line.
constexpr qsizetype longestUserName = 1024;

void markCorrupt(QDataStream &stream)
{
    if (stream.status() == QDataStream::Ok)
        stream.setStatus(QDataStream::ReadCorruptData);
}

// The unit with identifier id, null for the null identifier; false when the
// stream failed or no category has it.
bool readUnit(QDataStream &stream, Unit *unit)
{
    qint32 id = nullIdentifier;
    stream >> id;
    *unit = Unit();
    if (stream.status() != QDataStream::Ok)
        return false;
    if (id == nullIdentifier)
        return true;
    if (id == userUnitByName) {
        QString symbol;
        stream >> symbol;
        if (stream.status() != QDataStream::Ok)
            return false;
        if (symbol.size() <= longestUserName)
            *unit = Converter().unit(symbol);
    } else {
        *unit = Converter().unit(UnitId(id));
    }
    if (unit->isNull()) {
        markCorrupt(stream);
        return false;
    }
    return true;
}

} // namespace

QDataStream &operator<<(QDataStream &stream, const Unit &unit)
{
    if (unit.id() >= FirstUserUnit)
        return stream << userUnitByName << unit.symbol();
    return stream << qint32(unit.isNull() ? nullIdentifier : unit.id());
}

QDataStream &operator>>(QDataStream &stream, Unit &unit)
{
    readUnit(stream, &unit);
    return stream;
}

QDataStream &operator<<(QDataStream &stream, const UnitCategory &category)
{
    return stream << qint32(category.isNull() ? nullIdentifier : category.id());
}

QDataStream &operator>>(QDataStream &stream, UnitCategory &category)
{
    qint32 id = nullIdentifier;
    stream >> id;
    category = UnitCategory();
    if (stream.status() != QDataStream::Ok || id == nullIdentifier)
        return stream;
    category = Converter().category(CategoryId(id));
    if (category.isNull())
        markCorrupt(stream);
    return stream;
}

QDataStream &operator<<(QDataStream &stream, const Value &value)
{
    return stream << value.unit() << value.number();
}

QDataStream &operator>>(QDataStream &stream, Value &value)
{
    Unit unit;
    double number = 0;
    const bool known = readUnit(stream, &unit);
    stream >> number;
    // Not a number is no quantity: such a pair is what no valid value writes.
    if (known && !unit.isNull() && stream.status() == QDataStream::Ok && std::isnan(number))
        markCorrupt(stream);
    value = known && !unit.isNull() && stream.status() == QDataStream::Ok ? Value(number, unit) : Value();
    return stream;
}

} // namespace Orvane

#endif
