// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Fails when the registry built from the image differs in anything from the
// one the catalogue builders make: rows, texts, list orders and what every
// typed name finds. Run by the build, so that an image and a catalogue that
// disagree never make a library.
//   orvane-image-check
#include "catalogue/catalogue.h"
#include "core/converter_p.h"
#include "core/unitcategory_p.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstring>
#include <memory>

using namespace Orvane;

namespace
{

// Counted rather than acted on at once, so that one run can report many differences.
int failures = 0;

void check(bool same, const QString &what)
{
    if (!same) {
        std::fprintf(stderr, "orvane-image-check: %s differs\n", qPrintable(what));
        ++failures;
    }
}

// Null matches only null: a missing text and an empty one count as different. The null tests come
// first because strcmp must not be given a null pointer.
bool sameText(const char *a, const char *b)
{
    return (!a && !b) || (a && b && std::strcmp(a, b) == 0);
}

// The texts of two stored rows, each in its category's tables.
class RowTexts
{
public:
    RowTexts(const CategorySource &a, const CategorySource &b)
        : m_a(a)
        , m_b(b)
    {
    }

    // Argument order matters: the first reference is looked up in the first source and the second
    // in the other. The references themselves are not compared, since equal texts may sit at
    // different places in the two tables.
    bool same(TextRef a, TextRef b) const { return sameText(m_a.text(a), m_b.text(b)); }
    bool same(const StoredMessage &a, const StoredMessage &b) const
    {
        return same(a.context, b.context) && same(a.text, b.text) && same(a.plural, b.plural);
    }

private:
    // References, not copies, so both sources must outlive this object.
    const CategorySource &m_a;
    const CategorySource &m_b;
};

// The bits of a factor: the image must hold the very double the builder made.
quint64 bitsOf(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

bool sameRow(const RowTexts &texts, const StoredUnit &a, const StoredUnit &b)
{
    return a.id == b.id && a.registration == b.registration && bitsOf(a.factor) == bitsOf(b.factor)
        && a.formula == b.formula && texts.same(a.symbol, b.symbol) && texts.same(a.description, b.description)
        && texts.same(a.synonyms, b.synonyms) && texts.same(a.fixedNames, b.fixedNames)
        && texts.same(a.valueSymbol, b.valueSymbol) && texts.same(a.real, b.real) && texts.same(a.integer, b.integer);
}

QList<UnitId> ids(const QList<Unit> &units)
{
    QList<UnitId> result;
    for (const Unit &unit : units)
        result.append(unit.id());
    return result;
}

// Turns a failed lookup into an identifier, so that two misses agree and a miss against a hit does
// not.
UnitId found(const Unit *unit)
{
    return unit ? unit->id() : InvalidUnit;
}

} // namespace

int main()
{
    // Without setlocale the process has the C locale: both registries hold
    // the source texts, the image's with the image's index of them.
    QList<UnitCategory> built;
    for (const CategoryBuilder build : categoryBuilders())
        built.append(build());
    const ConverterPrivate catalogue(built, nullptr);
    // The pointer takes ownership of the registry made from the image.
    const std::unique_ptr<const ConverterPrivate> image(ConverterPrivate::fromImage());

    check(image->categories.size() == catalogue.categories.size(), QStringLiteral("the number of categories"));
    check(image->units.size() == catalogue.units.size(), QStringLiteral("the number of units"));
    // The loops below index both registries by the catalogue's sizes, so with unequal sizes they
    // could run past the end of the image's lists.
    if (failures)
        return 1;
    // Categories are paired by position, so two that swapped places are reported even if their
    // contents agree.
    for (qsizetype i = 0; i < catalogue.categories.size(); ++i) {
        const UnitCategoryPrivate *a = UnitCategoryPrivate::get(image->categories.at(i));
        const UnitCategoryPrivate *b = UnitCategoryPrivate::get(catalogue.categories.at(i));
        const QString category = QStringLiteral("category %1").arg(b->id);
        const RowTexts texts(*a->source, *b->source);
        // Compares the texts as loaded and, through the sources, as stored.
        check(a->id == b->id && a->name == b->name && a->description == b->description
                  && texts.same(a->source->name, b->source->name)
                  && texts.same(a->source->description, b->source->description)
                  && a->source->createRecord == b->source->createRecord
                  && texts.same(a->source->dimension, b->source->dimension),
              category);
        check(ids(a->units) == ids(b->units) && ids(a->mostCommonUnits) == ids(b->mostCommonUnits)
                  && a->defaultUnit.id() == b->defaultUnit.id(),
              category + QStringLiteral(": its lists of units"));
        for (const QString &name : b->matchMap.map().keys()) {
            // Looked up twice: within the category, then across the registry, where a name shared
            // by several categories must lead to the same unit in both.
            check(found(a->find(name)) == found(b->find(name)), category + QStringLiteral(": the name ") + name);
            check(image->unitNamed(name).id() == catalogue.unitNamed(name).id(), QStringLiteral("the name ") + name);
        }
    }
    for (qsizetype i = 0; i < catalogue.units.size(); ++i) {
        const UnitPrivate *a = UnitPrivate::get(image->units.at(i));
        const UnitPrivate *b = UnitPrivate::get(catalogue.units.at(i));
        // Each unit brings its own category's sources, because its text references mean nothing in
        // another category's tables.
        check(sameRow(RowTexts(*a->category->source, *b->category->source), a->source, b->source)
                  && a->symbol == b->symbol && a->description == b->description
                  && a->matchString == b->matchString,
              QStringLiteral("unit %1").arg(b->unitId));
    }
    // The count itself is not returned: an exit status commonly keeps only eight bits, and 256
    // failures would then read as success.
    return failures ? 1 : 0;
}
