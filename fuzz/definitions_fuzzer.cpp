// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// The reader of the user's definitions on arbitrary bytes: the file, read
// into a registry of its own, and each line's quantity read by the phrase
// grammar against the process's registry, whose caches the grammar keeps.

#include <orvane/converter.h>

#include "core/converter_p.h"
#include "fuzzinput.h"
#include "phrases/quantityreading.h"
#include "userunits/definitionline.h"

#include <QFile>
#include <QStringTokenizer>
#include <QTemporaryDir>

#include <cmath>

using namespace Orvane;

namespace
{

struct Fixture {
    Fixture()
        : path(directory.filePath(QStringLiteral("units")))
    {
        if (!directory.isValid())
            qFatal("no temporary directory");
        qputenv("ORVANE_UNITS", QFile::encodeName(path));
    }

    QTemporaryDir directory;
    const QString path;
    const Converter process; // read no file: it was not there yet
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    prepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Fixture fixture;

    QFile file(fixture.path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        qFatal("cannot write %s", qPrintable(fixture.path));
    file.close();

    const QExplicitlySharedDataPointer<ConverterPrivate> registry(ConverterPrivate::fromImage());
    addUserUnits(*registry);
    if (!registry->complete)
        qFatal("the registry was left incomplete");
    // Every unit it took is found by its symbol and identifier, and renders.
    for (const Unit &unit : std::as_const(registry->userUnits)) {
        if (registry->unitNamed(unit.symbol()) != unit || registry->unitWithId(unit.id()) != unit)
            qFatal("a user's unit is not found by its symbol or identifier");
        unit.toString(2.5);
        unit.toSymbolString(1);
    }

    const ConverterPrivate &process = *ConverterPrivate::get(fixture.process);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    int lines = 0;
    for (const QStringView line : qTokenize(text, u'\n')) {
        if (++lines > 64)
            break;
        const DefinitionLine definition = readDefinitionLine(line);
        if (definition.kind != DefinitionLine::Definition)
            continue;
        const QuantityReading reading = readQuantity(process, definition.quantity);
        if (reading.outcome == QuantityReading::Read && !reading.category)
            qFatal("a quantity read into no category");
        if (reading.outcome == QuantityReading::Unrated && !reading.unrated)
            qFatal("an unrated quantity names no currency");
    }
    return 0;
}
