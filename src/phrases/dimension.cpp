// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "dimension.h"

#include "vocabulary.h"

#include "core/converter_p.h"
#include "core/unitcategory_p.h"

#include <QByteArray>

#include <algorithm>

namespace Orvane
{

namespace
{

// The bases as the catalogue writes them.
constexpr const char *baseKeys[Dimension::BaseCount] = {"m", "kg", "s", "A", "K", "bit", "money", "deg"};

// Goes through the decimal digits of the power, so -12 becomes "⁻¹²".
QString superscript(int power)
{
    static constexpr char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text;
    for (const char c : QByteArray::number(power))
        text += c == '-' ? QChar(u'⁻') : QChar(digits[c - '0']);
    return text;
}

} // namespace

// The member's initializer sets the other exponents to zero, so only the chosen base counts.
Dimension Dimension::base(Base base)
{
    Dimension d;
    d.m_exponents[base] = 1;
    return d;
}

bool Dimension::isNumber() const
{
    return std::all_of(m_exponents.cbegin(), m_exponents.cend(), [](qint8 e) { return e == 0; });
}

// With sign -1 this divides: m over s gives exponents 1 and -1. After false, the bases before the
// failing one are already changed, so the caller must drop the object.
bool Dimension::multiply(const Dimension &other, int sign)
{
    for (int i = 0; i < BaseCount; ++i) {
        const int e = m_exponents[i] + sign * other.m_exponents[i];
        if (e > maximumExponent || e < -maximumExponent)
            return false;
        m_exponents[i] = qint8(e);
    }
    return true;
}

bool Dimension::raise(int power)
{
    // Checked before multiplying, so that a huge power cannot overflow the int product below. It
    // also refuses a power of 25 for a plain number, whose exponents would stay zero.
    if (power > maximumExponent || power < -maximumExponent)
        return false;
    for (qint8 &e : m_exponents) {
        // Worked out as int, since 24 * 24 = 576 does not fit a qint8.
        const int raised = e * power;
        if (raised > maximumExponent || raised < -maximumExponent)
            return false;
        e = qint8(raised);
    }
    return true;
}

// Multiplies the words into one dimension: "kg m2 s-2" gives mass 1, length 2, time -2. Both
// outputs are reset first and may be half filled on false, so they count only when it returns
// true.
bool Dimension::read(const char *text, double *scale, Dimension *dimension)
{
    *scale = 1;
    *dimension = Dimension();
    if (!text || !*text)
        return false;
    const QList<QByteArray> words = QByteArray(text).split(' ');
    for (qsizetype w = 0; w < words.size(); ++w) {
        const QByteArray &word = words.at(w);
        // Only the first word may be a scale. "1" alone is therefore a dimensionless text that
        // reads, while a number further on has an empty key and fails.
        if (w == 0 && !word.isEmpty() && (word.at(0) == '.' || (word.at(0) >= '0' && word.at(0) <= '9'))) {
            bool ok = false;
            *scale = word.toDouble(&ok);
            if (!ok)
                return false;
            continue;
        }
        // Walks back over digits and minus signs: "s-2" splits into the key "s" and the power -2.
        qsizetype split = word.size();
        while (split > 0 && (word.at(split - 1) == '-' || (word.at(split - 1) >= '0' && word.at(split - 1) <= '9')))
            --split;
        const QByteArray key = word.left(split);
        bool ok = true;
        const int power = split == word.size() ? 1 : word.mid(split).toInt(&ok);
        int base = 0;
        while (base < BaseCount && key != baseKeys[base])
            ++base;
        // An empty word, as two spaces in a row leave, matches no key and ends here too.
        if (!ok || base == BaseCount || power == 0)
            return false;
        Dimension factor = Dimension::base(Base(base));
        if (!factor.raise(power) || !dimension->multiply(factor))
            return false;
    }
    return true;
}

const Dimensions &Dimensions::instance(const ConverterPrivate &registry)
{
    return Vocabulary::of(registry).dimensions();
}

// The categories must all be in the list before the second loop, which looks up the base symbols
// through categoryOf().
Dimensions::Dimensions(const ConverterPrivate &registry)
{
    for (const UnitCategory &category : registry.categories) {
        const UnitCategoryPrivate *record = UnitCategoryPrivate::get(category);
        Category entry;
        entry.record = record;
        double scale = 0;
        // Without a default unit, the text is that of the unit of factor 1.
        const UnitPrivate *defaultUnit = UnitPrivate::get(record->defaultUnit);
        if (record->source
            && Dimension::read(record->source->text(record->source->dimension), &scale, &entry.dimension)) {
            // Turns the scale per default unit into one per unit of factor 1. For "kg", where the
            // factors count grams and toDefault(1) is 1000, it is 1 / 1000 = 0.001.
            entry.scale = defaultUnit ? scale / defaultUnit->toDefault(1) : scale;
            entry.known = true;
        }
        m_categories.append(entry);
    }
    for (int base = 0; base < Dimension::BaseCount; ++base) {
        const Category *category = categoryOf(Dimension::base(Dimension::Base(base)));
        m_baseSymbols[base] = category ? category->record->defaultUnit.symbol() : QString::fromLatin1(baseKeys[base]);
    }
}

const Dimensions::Category &Dimensions::category(const UnitCategoryPrivate *record) const
{
    for (const Category &category : m_categories) {
        if (category.record == record)
            return category;
    }
    // Static, so that the returned reference outlives the call.
    static const Category none;
    return none;
}

const Dimensions::Category *Dimensions::categoryOf(const Dimension &dimension) const
{
    for (const Category &category : m_categories) {
        // An entry that was not read may still have zero exponents and would otherwise pass for a
        // plain number.
        if (category.known && category.dimension == dimension)
            return &category;
    }
    return nullptr;
}

// Empty for a plain number, which PhraseGrammar::finish() relies on to tell that there is no unit
// to name.
QString Dimensions::baseText(const Dimension &dimension) const
{
    // As units are written: "A·s", "kg·m²·s⁻²".
    static constexpr Dimension::Base order[] = {Dimension::Money,  Dimension::Information, Dimension::Mass,
                                                Dimension::Length, Dimension::Current,     Dimension::Temperature,
                                                Dimension::Angle,  Dimension::Time};
    QString text;
    for (const Dimension::Base base : order) {
        const int power = dimension.exponent(base);
        if (power == 0)
            continue;
        if (!text.isEmpty())
            text += u'·';
        text += m_baseSymbols[base];
        if (power != 1)
            text += superscript(power);
    }
    return text;
}

// Where categories share a dimension, as torque and energy do, the first in registry order gives
// the name.
QString Dimensions::name(const Dimension &dimension) const
{
    if (const Category *category = categoryOf(dimension))
        return category->record->name;
    return baseText(dimension);
}

} // namespace Orvane
