// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Rendering with arbitrary numbers, field widths, formats, precisions and fill
// characters, in words and with the symbol.
//
// Input, one field a line: number, unit (typed name or identifier), field
// width, format, precision, fill character.

#include <orvane/converter.h>
#include <orvane/unit.h>
#include <orvane/value.h>

#include "fuzzinput.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

using namespace Orvane;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    prepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Converter converter;

    const QList<QByteArray> fields = inputFields(data, size, 6);
    const double number = fields.at(0).toDouble();
    bool isIdentifier = false;
    const int unitId = fields.at(1).toInt(&isIdentifier);
    const Unit unit = isIdentifier ? converter.unit(UnitId(unitId)) : converter.unit(QString::fromUtf8(fields.at(1)));
    const int fieldWidth = fields.at(2).toInt();
    const char format = fields.at(3).isEmpty() ? 'g' : fields.at(3).front();
    const int precision = fields.at(4).toInt();
    const QString fillText = QString::fromUtf8(fields.at(5));
    const QChar fill = fillText.isEmpty() ? QChar(u' ') : fillText.front();

    unit.toString(number, fieldWidth, format, precision, fill);
    unit.toSymbolString(number, fieldWidth, format, precision, fill);
    const Value value(number, unit);
    value.toString(fieldWidth, format, precision, fill);
    value.toSymbolString(fieldWidth, format, precision, fill);
    return 0;
}
