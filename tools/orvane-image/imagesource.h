// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_IMAGESOURCE_H
#define ORVANE_IMAGESOURCE_H

#include "core/nameindex.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The C++ source text of the constant data the image writers emit.
namespace ImageSource
{

QByteArray number(quint64 n);
// A C string literal of UTF-8 text, nulls included.
QByteArray cString(QByteArrayView text);
// A UTF-16 literal.
QByteArray utf16String(const QString &text);
// A table of UTF-16 text as an array, a line of literals for every few units.
QByteArray utf16Array(const QByteArray &name, QStringView text);
// A table of a name index: its entries, then its slotPositions, as arrays
// named after name.
QByteArray nameTable(const QByteArray &name, const Orvane::NameIndex::TableData &table);
// The TableData of the arrays nameTable() wrote.
QByteArray tableData(const QByteArray &name, const Orvane::NameIndex::TableData &table);

} // namespace ImageSource

#endif
