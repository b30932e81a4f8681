// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Typed-name and identifier lookups on arbitrary text: the registry answers
// consistently, whichever way it is asked.

#include <orvane/converter.h>
#include <orvane/unit.h>
#include <orvane/unitcategory.h>

#include "fuzzinput.h"

#include <QByteArray>
#include <QList>
#include <QString>

using namespace Orvane;

namespace
{

// Compares three routes from one name: the converter's unit, its category for that unit, and a
// scan of the categories in order. A mismatch ends the run through qFatal.
void lookUpName(const Converter &converter, const QList<UnitCategory> &categories, const QString &name)
{
    const Unit unit = converter.unit(name);
    const UnitCategory owner = converter.categoryForUnit(name);

    UnitCategory first;
    for (const UnitCategory &category : categories) {
        const bool known = category.hasUnit(name);
        if (known == category.unit(name).isNull())
            qFatal("hasUnit and unit disagree in %s", qPrintable(category.name()));
        // Later categories may know the name too; only the first one counts.
        if (known && first.isNull())
            first = category;
    }
    if (owner != first)
        qFatal("categoryForUnit is not the first category that has the name");
    // Every registered unit is valid, so the unit found and the category found agree.
    if (unit.isNull() != owner.isNull() || (!unit.isNull() && (unit.category() != owner || !unit.isValid())))
        qFatal("unit and categoryForUnit disagree");

    // An unknown name may give null, but a category found must carry exactly the name asked for.
    const UnitCategory named = converter.category(name);
    if (!named.isNull() && named.name() != name)
        qFatal("category by name returned %s", qPrintable(named.name()));
}

void lookUpNumber(const Converter &converter, int number)
{
    // A null unit is accepted for any number; a unit found must carry that identifier and be
    // reachable by it through its own category.
    const Unit unit = converter.unit(UnitId(number));
    if (!unit.isNull() && (unit.id() != number || unit.category().unit(UnitId(number)) != unit))
        qFatal("identifier %d found unit %d", number, int(unit.id()));
    const UnitCategory category = converter.category(CategoryId(number));
    // Fails unless identifiers 0 to 25 give a category and all others give null: a category found
    // for 26 makes both sides false, hence equal, and is fatal.
    if (category.isNull() == (number >= 0 && number <= 25) || (!category.isNull() && category.id() != number))
        qFatal("category %d", number);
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
    static const QList<UnitCategory> categories = converter.categories();

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // As UTF-8, the way typed names arrive, and as raw UTF-16.
    lookUpName(converter, categories, QString::fromUtf8(bytes));
    lookUpName(converter, categories, rawUtf16(bytes));
    // Bytes that are no decimal integer give 0, so they look up identifier 0.
    lookUpNumber(converter, bytes.toInt());
    return 0;
}
