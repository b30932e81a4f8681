// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "unitexpression.h"

#include "lenientnames.h"
#include "typingunits.h"
#include "userlanguagenames.h"

#include "core/converter_p.h"
#include "core/typedname.h"
#include "core/unitcategory_p.h"
#include "currency/currencycategory.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orvane
{

namespace
{

// Binary prefixes before the SI ones, and longer before shorter, so that
// "Mi" is mebi and "da" deca.
constexpr Prefix prefixes[] = {
    {u"Ki", u"kibi", 1024.0, true},
    {u"Mi", u"mebi", 1048576.0, true},
    {u"Gi", u"gibi", 1073741824.0, true},
    {u"Ti", u"tebi", 1099511627776.0, true},
    {u"Pi", u"pebi", 1125899906842624.0, true},
    {u"Ei", u"exbi", 1152921504606846976.0, true},
    {u"Zi", u"zebi", 1180591620717411303424.0, true},
    {u"Yi", u"yobi", 1208925819614629174706176.0, true},
    {u"Y", u"yotta", 1e24, false},
    {u"Z", u"zetta", 1e21, false},
    {u"E", u"exa", 1e18, false},
    {u"P", u"peta", 1e15, false},
    {u"T", u"tera", 1e12, false},
    {u"G", u"giga", 1e9, false},
    {u"M", u"mega", 1e6, false},
    {u"k", u"kilo", 1e3, false},
    {u"h", u"hecto", 1e2, false},
    {u"da", u"deca", 1e1, false},
    {u"da", u"deka", 1e1, false},
    {u"d", u"deci", 1e-1, false},
    {u"c", u"centi", 1e-2, false},
    {u"m", u"milli", 1e-3, false},
    {u"µ", u"micro", 1e-6, false},
    {u"μ", u"micro", 1e-6, false},
    {u"u", u"micro", 1e-6, false},
    {u"n", u"nano", 1e-9, false},
    {u"p", u"pico", 1e-12, false},
    {u"f", u"femto", 1e-15, false},
    {u"a", u"atto", 1e-18, false},
    {u"z", u"zepto", 1e-21, false},
    {u"y", u"yocto", 1e-24, false},
};

// No composed or prefixed word is longer.
constexpr qsizetype longestWord = 24;

bool sameFactor(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::fabs(b);
}

// The hashes of the names that several categories know, sorted: every other
// name has one meaning, the one NameIndex::first gives.
std::vector<size_t> sharedNames(const ConverterPrivate &registry)
{
    // From the units' match strings: the categories' maps of names are made
    // only when something asks for them.
    std::vector<size_t> hashes;
    for (const Unit &unit : registry.units) {
        const UnitPrivate *u = UnitPrivate::get(unit);
        for (const QStringView name : QStringView(u->matchString).tokenize(u';', Qt::SkipEmptyParts)) {
            const TypedName typed(name);
            const Unit *first = registry.names.first(typed);
            if (first && UnitPrivate::get(*first)->category != u->category)
                hashes.push_back(typed.hash());
        }
    }
    std::sort(hashes.begin(), hashes.end());
    hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
    return hashes;
}

bool isShared(const ConverterPrivate &registry, const TypedName &name)
{
    static const std::vector<size_t> hashes = sharedNames(registry);
    return std::binary_search(hashes.cbegin(), hashes.cend(), name.hash());
}

int rank(const UnitMeasure &measure)
{
    const UnitPrivate *u = UnitPrivate::get(*measure.unit);
    const QString &own = u->category->defaultUnit.symbol();
    const bool ownUnit = !own.isEmpty() && u->symbol.endsWith(own);
    return int(measure.kind) * 2 + (ownUnit ? 0 : 1);
}

} // namespace

UnitWords::UnitWords(const ConverterPrivate &registry)
    : m_registry(registry)
    , m_dimensions(Dimensions::instance(registry))
{
}

UnitMeasure UnitWords::measure(const Unit &unit) const
{
    UnitMeasure m;
    m.unit = &unit;
    UnitPrivate *u = UnitPrivate::get(unit);
    const Dimensions::Category &category = m_dimensions.category(u->category);
    const Formula *formula = u->unitFormula();
    if (!category.known || (formula && formula->shape == FormulaShape::Curve)) {
        m.kind = UnitMeasure::Formula;
        return m;
    }
    if (u->category->id == CurrencyCategory)
        static_cast<CurrencyCategoryPrivate *>(u->category)->loadConversionTable();
    m.dimension = category.dimension;
    if (category.dimension == Dimension::base(Dimension::Temperature)) {
        m.kind = UnitMeasure::Temperature;
        m.factor = (u->toDefault(1) - u->toDefault(0)) * category.scale;
    } else {
        m.factor = u->toDefault(1) * category.scale;
    }
    return m;
}

UnitWords::Meanings UnitWords::exact(QStringView name) const
{
    Meanings meanings;
    const TypedName typed(name);
    const Unit *first = m_registry.names.first(typed);
    if (!first)
        return meanings;
    // A word of the user's language wins over another unit's English name,
    // as in a phrase: Polish "mil" is the mile.
    if (const Unit *own = userLanguageUnit(m_registry, name, *first)) {
        meanings.append(measure(*own));
        return meanings;
    }
    if (!isShared(m_registry, typed)) {
        meanings.append(measure(*first));
        return meanings;
    }
    for (const UnitCategory &category : m_registry.categories) {
        const Unit *unit = m_registry.names.inCategory(typed, UnitCategoryPrivate::get(category));
        if (unit && unit->isValid())
            meanings.append(measure(*unit));
    }
    std::stable_sort(meanings.begin(), meanings.end(),
                     [](const UnitMeasure &a, const UnitMeasure &b) { return rank(a) < rank(b); });
    return meanings;
}

UnitWords::Meanings UnitWords::named(QStringView name, bool oneWord) const
{
    Meanings meanings = exact(name);
    if (!meanings.isEmpty() || !oneWord || name.size() < 2)
        return meanings;
    for (const Unit &unit : LenientNames::instance(m_registry).units(lenientKey(name))) {
        const UnitCategoryPrivate *category = UnitPrivate::get(unit)->category;
        if (const Unit *own = category ? category->unitWithId(unit.id()) : nullptr)
            meanings.append(measure(*own));
    }
    return meanings;
}

bool UnitWords::typed(QStringView word, UnitMeasure *measure) const
{
    const TypingUnit *unit = typingUnit(word);
    if (!unit)
        return false;
    UnitMeasure m;
    m.factor = unit->count;
    for (const char *name : {unit->times, unit->alsoTimes, unit->per}) {
        if (!name)
            continue;
        const Meanings meanings = exact(QString::fromUtf8(name));
        if (meanings.isEmpty() || meanings.first().kind != UnitMeasure::Factor)
            return false;
        const int sign = name == unit->per ? -1 : 1;
        m.factor = sign > 0 ? m.factor * meanings.first().factor : m.factor / meanings.first().factor;
        m.dimension.multiply(meanings.first().dimension, sign);
    }
    *measure = m;
    return true;
}

const Unit *UnitWords::prefixedUnit(const Unit &unit, const Prefix &prefix) const
{
    // A catalogue unit takes the prefixes its category puts on it: "kohm"
    // and "kiloohm" are the kiloohm, "mB" is nothing.
    const UnitPrivate *u = UnitPrivate::get(unit);
    const QString name = prefix.symbol.toString() + u->symbol;
    const Unit *found = m_registry.names.inCategory(TypedName(name), u->category);
    if (!found || !found->isValid())
        return nullptr;
    const UnitMeasure plain = measure(unit);
    const UnitMeasure prefixed = measure(*found);
    if (prefixed.kind != UnitMeasure::Factor || !sameFactor(prefixed.factor, plain.factor * prefix.factor))
        return nullptr;
    return found;
}

bool UnitWords::prefixed(QStringView word, UnitMeasure *measure) const
{
    for (const Prefix *prefix = std::begin(prefixes); prefix != std::end(prefixes); ++prefix) {
        for (const QStringView form : {prefix->name, prefix->symbol}) {
            if (word.size() <= form.size() || !word.startsWith(form))
                continue;
            const QStringView rest = word.mid(form.size());
            const Meanings meanings = exact(rest);
            if (!meanings.isEmpty()) {
                if (meanings.first().kind != UnitMeasure::Factor)
                    continue;
                if (const Unit *unit = prefixedUnit(*meanings.first().unit, *prefix)) {
                    *measure = this->measure(*unit);
                    return true;
                }
                continue;
            }
            // The units for typing take the SI prefixes: GWh, µAh.
            UnitMeasure m;
            const TypingUnit *unit = typingUnit(rest);
            if (prefix->binary || !unit || !unit->takesPrefixes || !typed(rest, &m))
                continue;
            m.factor *= prefix->factor;
            *measure = m;
            return true;
        }
    }
    return false;
}

bool UnitWords::single(QStringView word, UnitMeasure *measure) const
{
    const Meanings meanings = exact(word);
    if (!meanings.isEmpty()) {
        *measure = meanings.first();
        return true;
    }
    return typed(word, measure) || (word.size() <= longestWord && prefixed(word, measure));
}

bool UnitWords::word(QStringView word, bool lenient, UnitMeasure *measure) const
{
    if (single(word, measure))
        return true;
    // Two units written together: the longest first part that reads.
    for (qsizetype split = std::min(word.size(), longestWord) - 1; split > 0 && word.size() <= longestWord; --split) {
        UnitMeasure first;
        UnitMeasure second;
        if (!single(word.left(split), &first) || !single(word.mid(split), &second))
            continue;
        if (first.kind == UnitMeasure::Formula || second.kind == UnitMeasure::Formula) {
            *measure = first.kind == UnitMeasure::Formula ? first : second;
            return true;
        }
        // Only a product that is a quantity of the catalogue: "mB" is no meter byte.
        first.factor *= second.factor;
        if (!first.dimension.multiply(second.dimension) || !m_dimensions.categoryOf(first.dimension))
            continue;
        first.kind = UnitMeasure::Factor;
        first.unit = nullptr;
        *measure = first;
        return true;
    }
    return lenient && leniently(word, measure);
}

bool UnitWords::leniently(QStringView name, UnitMeasure *measure) const
{
    const QList<Unit> units = LenientNames::instance(m_registry).matches(lenientKey(name));
    if (units.size() != 1)
        return false;
    const UnitCategoryPrivate *category = UnitPrivate::get(units.first())->category;
    const Unit *unit = category ? category->unitWithId(units.first().id()) : nullptr;
    if (!unit)
        return false;
    *measure = this->measure(*unit);
    return true;
}

} // namespace Orvane
