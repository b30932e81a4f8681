// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "vocabulary.h"

#include "dimension.h"
#include "querymessages.h"

#include "core/converter_p.h"
#include "core/translationdomain.h"
#include "core/typedname.h"
#include "core/unitcategory_p.h"
#include "core/unitsource.h"
#include "currency/currencycategory.h"

#include <QMutex>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <iterator>

namespace Orvane
{

// What phrases render in one language, for every registry: the catalogue
// gettext reads first, or none, names it.
struct Vocabulary::Language {
    explicit Language(const QString &catalogue)
        : catalogue(catalogue)
    {
    }

    bool isConnector(QStringView word) const
    {
        connectorsMade([this] { connectors = connectorWords(); });
        if (word.isEmpty())
            return false;
        // The first letter rules out most words before a comparison that folds case.
        const char32_t first = QChar::toCaseFolded(char32_t(word.front().unicode()));
        return std::any_of(connectors.cbegin(), connectors.cend(), [word, first](const QString &connector) {
            return connector.size() == word.size()
                && QChar::toCaseFolded(char32_t(connector.front().unicode())) == first
                && word.compare(connector, Qt::CaseInsensitive) == 0;
        });
    }

    const TypingUnit *typingUnit(QStringView name) const
    {
        typingMade([this] { typing = typingUnitNames(); });
        return typing.value(name.toString());
    }

    const QString catalogue;
    const MadeOnce connectorsMade;
    mutable QStringList connectors;
    const MadeOnce typingMade;
    mutable QHash<QString, const TypingUnit *> typing;
};

// A registry's vocabularies, one for each language and state of its units,
// and the dimensions of its categories, which no language changes.
class Vocabularies
{
public:
    explicit Vocabularies(const ConverterPrivate &registry)
        : serial(nextSerial.fetch_add(1, std::memory_order_relaxed))
        , dimensions(registry)
        , m_registry(registry)
    {
    }

    const Vocabulary &vocabulary(const Vocabulary::Language &language, bool complete)
    {
        const QMutexLocker locker(&m_mutex);
        for (const std::unique_ptr<const Vocabulary> &vocabulary : m_vocabularies) {
            if (&vocabulary->m_language == &language && vocabulary->m_complete == complete)
                return *vocabulary;
        }
        m_vocabularies.emplace_back(new Vocabulary(m_registry, dimensions, language));
        return *m_vocabularies.back();
    }

    // Tells this from a later one at the same address.
    const quint64 serial;
    const Dimensions dimensions;

private:
    static inline std::atomic<quint64> nextSerial = 1;

    const ConverterPrivate &m_registry;
    QBasicMutex m_mutex;
    std::deque<std::unique_ptr<const Vocabulary>> m_vocabularies;
};

void deleteVocabularies(Vocabularies *vocabularies)
{
    delete vocabularies;
}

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

int rank(const UnitMeasure &measure)
{
    const UnitPrivate *u = UnitPrivate::get(*measure.unit);
    const QString &own = u->category->defaultUnit.symbol();
    const bool ownUnit = !own.isEmpty() && u->symbol.endsWith(own);
    return int(measure.kind) * 2 + (ownUnit ? 0 : 1);
}

// What the calling thread found last: each query asks several times, in
// one language, of one registry. Initial-exec, as the spare value records
// are: the hot path pays no call to find it.
struct Latest {
    quint64 checkedOnce = 0; // the BindingCheckedOnce the language was found under, or 0
    quint64 generation = 0;
    const Vocabulary::Language *language = nullptr;
    const Vocabularies *owner = nullptr;
    quint64 serial = 0;
    const Vocabulary *vocabulary = nullptr;
};

__thread Latest latest __attribute__((tls_model("initial-exec"))) = {};

QByteArray domain()
{
    return QByteArray::fromRawData(translationDomain, sizeof(translationDomain) - 1);
}

Vocabularies &vocabulariesOf(const ConverterPrivate &registry)
{
    Vocabularies *owner = registry.vocabularies.load(std::memory_order_acquire);
    if (owner)
        return *owner;
    auto *made = new Vocabularies(registry);
    if (registry.vocabularies.compare_exchange_strong(owner, made, std::memory_order_acq_rel))
        return *made;
    delete made; // another thread's came first
    return *owner;
}

} // namespace

const Vocabulary::Language &Vocabulary::currentLanguage()
{
    // Under one BindingCheckedOnce (a whole query) the binding is checked
    // once, and so is the language.
    const BindingCheckedOnce *once = BindingCheckedOnce::current();
    const quint64 checkedOnce = once ? once->serial() : 0;
    Latest &last = latest;
    if (last.language && checkedOnce != 0 && last.checkedOnce == checkedOnce)
        return *last.language;
    const QByteArray name = domain();
    hasTranslations(name); // notices a change of language
    const quint64 generation = bindingGeneration();
    last.checkedOnce = checkedOnce;
    if (last.language && last.generation == generation)
        return *last.language;
    // Never destroyed, as the languages are few: a vocabulary stays valid
    // while its registry lives.
    static QBasicMutex mutex;
    static std::deque<Vocabulary::Language> &languages = *new std::deque<Vocabulary::Language>;
    const QString catalogue = catalogueFile(name);
    const QMutexLocker locker(&mutex);
    auto it = std::find_if(languages.begin(), languages.end(), [&catalogue](const Vocabulary::Language &language) {
        return language.catalogue == catalogue;
    });
    const Vocabulary::Language &language = it != languages.end() ? *it : languages.emplace_back(catalogue);
    last.generation = generation;
    last.language = &language;
    return language;
}

const Vocabulary &Vocabulary::of(const ConverterPrivate &registry)
{
    const Language &language = currentLanguage();
    Vocabularies &owner = vocabulariesOf(registry);
    Latest &last = latest;
    if (last.owner == &owner && last.serial == owner.serial && &last.vocabulary->m_language == &language
        && last.vocabulary->m_complete == registry.complete)
        return *last.vocabulary;
    const Vocabulary &vocabulary = owner.vocabulary(language, registry.complete);
    last.owner = &owner;
    last.serial = owner.serial;
    last.vocabulary = &vocabulary;
    return vocabulary;
}

bool Vocabulary::isConnector(QStringView word) const
{
    return m_language.isConnector(word);
}

Vocabulary::Vocabulary(const ConverterPrivate &registry, const Dimensions &dimensions, const Language &language)
    : m_registry(registry)
    , m_dimensions(dimensions)
    , m_language(language)
    , m_complete(registry.complete)
{
}

Vocabulary::Meaning Vocabulary::meaning(QStringView word, Readings readings) const
{
    // Most words of most phrases are exact names, and a phrase of catalogue
    // names asks for no measure: that path stays short.
    Meaning meaning;
    if (readings.testFlag(Exact)) {
        const TypedName typed(word);
        bool own = false;
        if (const Unit *unit = exactUnit(word, typed, &own)) {
            meaning.reading = Exact;
            meaning.unit = unit;
            if (readings.testFlag(Measured))
                meaning.measure = exactMeasure(word, typed, own, *unit);
            return meaning;
        }
    }
    if (readings.testFlag(Measured) && composed(word, readings, &meaning))
        return meaning;
    if (readings.testFlag(Lenient))
        lenient(word, readings.testFlag(Measured), &meaning);
    return meaning;
}

const Unit *Vocabulary::exactUnit(QStringView name, const TypedName &typed, bool *own) const
{
    const Unit *found = m_registry.names.first(typed);
    if (!found)
        return nullptr;
    const Unit *word = userLanguageUnit(name, *found);
    *own = word != nullptr;
    return word ? word : found;
}

UnitMeasure Vocabulary::exactMeasure(QStringView word, const TypedName &typed, bool own, const Unit &unit) const
{
    // A shared name's best meaning in an expression, or the user's word's.
    return own || !isShared(typed) ? measure(unit) : exactMeasures(word).first();
}

bool Vocabulary::composed(QStringView word, Readings readings, Meaning *meaning) const
{
    const auto read = [meaning](Reading reading, bool found) {
        if (found)
            meaning->reading = reading;
        return found;
    };
    if ((readings.testFlag(Typing) && read(Typing, typed(word, &meaning->measure)))
        || (readings.testFlag(Prefixed) && word.size() <= longestWord
            && read(Prefixed, prefixed(word, &meaning->measure)))
        || (readings.testFlag(Together) && read(Together, together(word, &meaning->measure)))) {
        meaning->unit = meaning->measure.unit;
        return true;
    }
    return false;
}

void Vocabulary::lenient(QStringView word, bool measured, Meaning *meaning) const
{
    const QList<Unit> units = lenientNames().matches(lenientKey(word));
    if (units.isEmpty() || (measured && units.size() != 1))
        return;
    const UnitCategoryPrivate *category = UnitPrivate::get(units.first())->category;
    const Unit *unit = category ? category->unitWithId(units.first().id()) : nullptr;
    if (measured) {
        if (!unit)
            return;
        meaning->measure = measure(*unit);
    }
    meaning->reading = Lenient;
    meaning->unit = unit;
}

const Unit *Vocabulary::userLanguageUnit(QStringView name, const Unit &found) const
{
    // Only an English name that is not the unit's symbol as shown: most
    // phrases type symbols ("km") or words of the user's language, and ask
    // nothing more.
    if (m_language.catalogue.isEmpty() || !isSourceName(found, name))
        return nullptr;
    m_userWordsMade([this] { m_userWords = userLanguageWords(m_registry); });
    const Unit *own = m_userWords.value(name.toString());
    return own && *own != found ? own : nullptr;
}

const LenientNames &Vocabulary::lenientNames() const
{
    // Made of every unit, the user's too: while those are read, of none.
    m_lenientMade([this] { m_lenient.reset(m_complete ? new LenientNames(m_registry) : new LenientNames()); });
    return *m_lenient;
}

bool Vocabulary::isShared(const TypedName &name) const
{
    m_sharedMade([this] { m_shared = sharedNames(m_registry); });
    return std::binary_search(m_shared.cbegin(), m_shared.cend(), name.hash());
}

const TypingUnit *Vocabulary::typingUnit(QStringView name) const
{
    return m_language.typingUnit(name);
}

UnitMeasure Vocabulary::measure(const Unit &unit) const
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

Vocabulary::Measures Vocabulary::exactMeasures(QStringView name) const
{
    Measures meanings;
    const TypedName typed(name);
    const Unit *first = m_registry.names.first(typed);
    if (!first)
        return meanings;
    // A word of the user's language wins over another unit's English name,
    // as in a phrase: Polish "mil" is the mile.
    if (const Unit *own = userLanguageUnit(name, *first)) {
        meanings.append(measure(*own));
        return meanings;
    }
    if (!isShared(typed)) {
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

bool Vocabulary::typed(QStringView word, UnitMeasure *measure) const
{
    const TypingUnit *unit = typingUnit(word);
    if (!unit)
        return false;
    UnitMeasure m;
    m.factor = unit->count;
    for (const char *name : {unit->times, unit->alsoTimes, unit->per}) {
        if (!name)
            continue;
        const Measures meanings = exactMeasures(QString::fromUtf8(name));
        if (meanings.isEmpty() || meanings.first().kind != UnitMeasure::Factor)
            return false;
        const int sign = name == unit->per ? -1 : 1;
        m.factor = sign > 0 ? m.factor * meanings.first().factor : m.factor / meanings.first().factor;
        m.dimension.multiply(meanings.first().dimension, sign);
    }
    *measure = m;
    return true;
}

const Unit *Vocabulary::prefixedUnit(const Unit &unit, const Prefix &prefix) const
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

bool Vocabulary::prefixed(QStringView word, UnitMeasure *measure) const
{
    for (const Prefix *prefix = std::begin(prefixes); prefix != std::end(prefixes); ++prefix) {
        for (const QStringView form : {prefix->name, prefix->symbol}) {
            if (word.size() <= form.size() || !word.startsWith(form))
                continue;
            const QStringView rest = word.mid(form.size());
            const Measures meanings = exactMeasures(rest);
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

bool Vocabulary::together(QStringView word, UnitMeasure *measure) const
{
    // The longest first part that reads; each part an exact name, a unit
    // for typing or a prefixed one.
    constexpr Readings part = Readings(Exact) | Typing | Prefixed | Measured;
    for (qsizetype split = std::min(word.size(), longestWord) - 1; split > 0 && word.size() <= longestWord; --split) {
        Meaning first = meaning(word.left(split), part);
        if (first.reading == None)
            continue;
        const Meaning second = meaning(word.mid(split), part);
        if (second.reading == None)
            continue;
        if (first.measure.kind == UnitMeasure::Formula || second.measure.kind == UnitMeasure::Formula) {
            *measure = first.measure.kind == UnitMeasure::Formula ? first.measure : second.measure;
            return true;
        }
        // Only a product that is a quantity of the catalogue: "mB" is no meter byte.
        UnitMeasure product = first.measure;
        product.factor *= second.measure.factor;
        if (!product.dimension.multiply(second.measure.dimension) || !m_dimensions.categoryOf(product.dimension))
            continue;
        product.kind = UnitMeasure::Factor;
        product.unit = nullptr;
        *measure = product;
        return true;
    }
    return false;
}

} // namespace Orvane
