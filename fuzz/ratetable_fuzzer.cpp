// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// The rate-table reader on arbitrary bytes, applied to the registry's own
// currency category, followed by conversions and renderings at the rates it set.

#include <orvane/converter.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include "core/unit_p.h"
#include "currency/currencycategory.h"
#include "fuzzinput.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <cmath>

using namespace Orvane;

namespace
{

bool sameDouble(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

struct Fixture {
    Fixture()
        : currency(Converter().category(CurrencyCategory))
        , record(static_cast<CurrencyCategoryPrivate *>(UnitCategoryPrivate::get(currency)))
        , units(currency.units())
        , euro(currency.unit(Eur))
        , path(directory.filePath(QStringLiteral("rates.xml")))
    {
        if (!directory.isValid() || !record || !euro.isValid())
            qFatal("no currency category or no temporary directory");
        for (const Unit &unit : units)
            catalogueFactors.append(UnitPrivate::get(unit)->multiplier());
        // Conversions below use the rates read here, never the cache file.
        record->tableLoaded = true;
    }

    QTemporaryDir directory;
    const UnitCategory currency;
    CurrencyCategoryPrivate *const record;
    const QList<Unit> units;
    const Unit euro;
    const QString path;
    QList<double> catalogueFactors;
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

    // Each input starts from the catalogue's factors, so that a finding
    // reproduces from its input alone.
    for (qsizetype i = 0; i < fixture.units.size(); ++i)
        setUnitMultiplier(fixture.units.at(i), fixture.catalogueFactors.at(i));

    QFile file(fixture.path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        qFatal("cannot write %s", qPrintable(fixture.path));
    file.close();

    fixture.record->readConversionTable(fixture.path);

    // Whatever the document holds, a currency keeps its factor or gets a
    // positive finite one, which converts and renders.
    const Value euros(100, fixture.euro);
    for (qsizetype i = 0; i < fixture.units.size(); ++i) {
        const Unit &unit = fixture.units.at(i);
        const double factor = UnitPrivate::get(unit)->multiplier();
        if (sameDouble(factor, fixture.catalogueFactors.at(i)))
            continue;
        if (!std::isfinite(factor) || factor <= 0)
            qFatal("%s got the factor %g", qPrintable(unit.symbol()), factor);
        const Value converted = euros.convertTo(unit);
        converted.toString(0, 'f', 2);
        converted.toSymbolString();
        converted.convertTo(fixture.euro).toString();
    }
    return 0;
}
