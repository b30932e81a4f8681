// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_EVERYDAYREADING_H
#define ORVANE_EVERYDAYREADING_H

#include <orvane/unit.h>

#include <QStringList>
#include <QVarLengthArray>

namespace Orvane
{

class ConverterPrivate;

// The categories that the names of a phrase are all known in.
using Readings = QVarLengthArray<CategoryId, 4>;

// The categories in which each of @p names is a name exactly, lowest first.
Readings exactReadings(const ConverterPrivate &registry, const QStringList &names);

// Of the categories in which a quantity without a target can be read, the
// one of its everyday sense: the one that the table of preferences
// (everydayreading.cpp) puts before every other of @p readings.
// InvalidCategory when none is, and the phrase is ambiguous.
CategoryId everydayReading(const Readings &readings);

} // namespace Orvane

#endif
