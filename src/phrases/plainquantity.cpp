// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "plainquantity.h"

#include "amountreader.h"
#include "everydayreading.h"
#include "phrasenames.h"
#include "visibletext.h"

#include "core/converter_p.h"
#include "core/unitcategory_p.h"
#include "currency/currencycategory.h"

#include <algorithm>
#include <cmath>

namespace Orvane
{

namespace
{

// Works out a quantity already taken apart into amounts, unit names and targets. Amounts are
// checked first, then a category is sought in which all the names have a meaning, by a quick
// lookup or by a full search. The parts are added up in the last part's unit, and the sum is
// converted to the first target or to the category's default unit. The list of names and the list
// of units run in parallel, parts first and targets after them, so an index below the part count
// is a part. A failing step returns at once with the characters at fault.
QString categoryName(const Unit &unit)
{
    const UnitPrivate *u = UnitPrivate::get(unit);
    return u && u->category ? u->category->name : QString();
}

// The registry's own handle of a unit: results outlive the lookups.
const Unit *registryUnit(const Unit &unit)
{
    const UnitPrivate *u = UnitPrivate::get(unit);
    // A unit without a record or a category gives null.
    return u && u->category ? u->category->unitWithId(unit.id()) : nullptr;
}

// One name of the phrase with what it may stand for.
struct PhraseName {
    QStringView text;
    PhraseNames::Meanings meanings;

    // Exact meanings go before fallback ones, even when both are allowed. The pointer leads into
    // this object's own meanings, so it holds only while they stay unchanged.
    const Unit *in(CategoryId category, bool withFallback) const
    {
        for (const Unit &unit : meanings.units) {
            if (unit.categoryId() == category)
                return &unit;
        }
        if (withFallback) {
            for (const Unit &unit : meanings.fallback) {
                if (unit.categoryId() == category)
                    return &unit;
            }
        }
        return nullptr;
    }
    // The first exact meaning, else the first fallback, else a null unit, which is static so that
    // a reference to it can be returned. Messages take the category to show from it.
    const Unit &lowest() const
    {
        static const Unit null;
        return !meanings.units.isEmpty()   ? meanings.units.first()
            : !meanings.fallback.isEmpty() ? meanings.fallback.first()
                                           : null;
    }
};

using PhraseNameList = QVarLengthArray<PhraseName, 4>;

// The lowest category in which every name of [first, end) has a meaning, or InvalidCategory.
CategoryId commonCategory(const ConverterPrivate &registry, const PhraseNameList &names, qsizetype first, qsizetype end)
{
    // The categories are gone through once with exact meanings only and again with fallbacks. A
    // category that all the names know exactly thus wins over an earlier one that needs a
    // fallback.
    for (const bool withFallback : {false, true}) {
        for (const UnitCategory &category : registry.categories) {
            // An empty range rules nothing out and would give the first category, so callers pass
            // at least one name.
            bool all = true;
            for (qsizetype i = first; i < end && all; ++i)
                all = names[i].in(category.id(), withFallback) != nullptr;
            if (all)
                return category.id();
        }
    }
    return InvalidCategory;
}

// The registry's category of the identifier, by reference: a copy of the
// handle costs a reference count.
const UnitCategory &categoryWithId(const ConverterPrivate &registry, CategoryId id)
{
    // Static, since a reference is returned; callers can tell it by isNull().
    static const UnitCategory none;
    for (const UnitCategory &category : registry.categories) {
        if (category.id() == id)
            return category;
    }
    return none;
}

// The whole name has to be one mark; a longer name that holds one does not count.
bool isMark(QStringView name)
{
    return name == u"'" || name == u"\"" || name == u"\u2032" || name == u"\u2033";
}

// A number of one unit in another of its category.
double converted(double number, const Unit &from, const Unit &to)
{
    // The starting unit's category does the conversion, so both units have to belong to it.
    // Without a category the result is not a number, which a sum carries on to the check near the
    // end.
    UnitCategoryPrivate *category = UnitPrivate::get(from)->category;
    return category ? category->convertedNumber(number, from, to) : qQNaN();
}

} // namespace

// Needs at least one part, as the first and last are read without a check. Targets may be empty.
PhraseResult resolvePlainQuantity(const PlainQuantity &quantity, const PhraseText &text, const PhraseNames &names)
{
    PhraseResult result;
    const auto spanText = [&](const TextSpan &span) { return text.plain.mid(span.start, span.end - span.start); };
    // Names are looked up as read; messages quote them as typed.
    const auto typed = [&](QStringView read) {
        // The offset comes from the distance between the two data pointers, so the argument has to
        // be a view into the plain text itself; a view of a copy would give a meaningless
        // position.
        return visibleText(text.typed.mid(read.data() - text.plain.data(), read.size()));
    };
    // Fills the shared result and returns it, so fields set before the failure, such as
    // suggestions or the quantity, go out with the error.
    const auto spanError = [&](Query::Error error, QueryMessage message, const TextSpan &span,
                               const QStringList &arguments) {
        result.fail(error, message, span.start, span.end - span.start, arguments);
        return result;
    };
    const auto &parts = quantity.parts;
    for (const PlainQuantity::Part &part : parts) {
        // Stopped here because not-a-number after the conversion is taken for a missing exchange
        // rate.
        if (std::isnan(part.number))
            return spanError(Query::NotANumber, QueryMessage::NoNumber, part.amount, {typed(spanText(part.amount))});
        const bool typedAmount = part.amount.start < part.amount.end; // not so for "km to mi"
        if (typedAmount && AmountReader::isBeyondRange(spanText(part.amount), part.number))
            return spanError(Query::OutOfRange, QueryMessage::AmountOutOfRange, part.amount,
                             {typed(spanText(part.amount))});
    }

    const qsizetype partCount = parts.size();
    PhraseNameList phraseNames;
    // Clock notation without a unit counts hours ("1:30:15"); messages quote its amount.
    const auto impliedHours = [&](qsizetype i) { return i < partCount && parts[i].name.start == parts[i].name.end; };
    // Parts go in first and targets after them; later code finds a target's span by subtracting
    // the part count from the index.
    for (qsizetype i = 0; i < partCount; ++i)
        phraseNames.append({spanText(impliedHours(i) ? parts[i].amount : parts[i].name), {}});
    const ConverterPrivate &registry = names.registry();
    for (const TextSpan &target : quantity.targets)
        phraseNames.append({spanText(target), {}});

    // Primes between feet and inches: 5'10".
    bool feetAndInches = partCount > 1;
    // Every part needs a mark for this. A single part such as 5' is left to the ordinary lookup of
    // names.
    for (qsizetype i = 0; i < partCount && feetAndInches; ++i)
        feetAndInches = isMark(phraseNames[i].text);

    // Usually every name is known exactly, and in one category: no other
    // needs asking. Pointers into the registry and the meanings below, which
    // outlive them: copies of Unit handles would cost reference counts.
    QVarLengthArray<const Unit *, 4> units;
    CategoryId category = InvalidCategory;
    // The quick way takes one meaning for each name and stops at the first that is unknown,
    // follows another category or belongs to a currency sign. "5 km to mi" gets through with two
    // units of length.
    for (qsizetype i = 0; i < phraseNames.size() && !feetAndInches; ++i) {
        const Unit &unit = impliedHours(i) ? registry.unitWithId(Hour) : names.lowest(phraseNames[i].text);
        if ((i < partCount && parts[i].currencySign) || !unit.isValid()
            || (category != InvalidCategory && unit.categoryId() != category)
            || (category == InvalidCategory && categoryWithId(registry, unit.categoryId()).isNull())) {
            // An empty list is the signal for the full search below, so a half-filled one must not
            // stay.
            units.clear();
            break;
        }
        category = unit.categoryId();
        units.append(&unit);
    }

    if (units.isEmpty()) {
        // Hours, currency signs and feet or inches marks are settled by their form and get one
        // meaning. Other names bring all of theirs, for the search to choose from.
        for (qsizetype i = 0; i < phraseNames.size(); ++i) {
            PhraseName &name = phraseNames[i];
            if (impliedHours(i))
                name.meanings.units.append(registry.unitWithId(Hour));
            else if (i < partCount && parts[i].currencySign)
                name.meanings.units.append(names.currencyBefore(name.text));
            else if (i < partCount && feetAndInches)
                name.meanings.units.append(names.feetOrInches(name.text));
            else
                name.meanings = names.meanings(name.text);
        }
        category = commonCategory(registry, phraseNames, 0, phraseNames.size());
        if (category == InvalidCategory) {
            // Tells whose fault it is: if the parts share a category without the targets, a target
            // is wrong, else one of the parts.
            const CategoryId quantityCategory = commonCategory(registry, phraseNames, 0, partCount);
            if (quantityCategory == InvalidCategory) {
                qsizetype odd = 1;
                // Lengthens the run of parts from the start while it still has a common category.
                // For "5 km 3 kg" the first two have none, so odd stays 1 and kg is quoted.
                while (odd < partCount && commonCategory(registry, phraseNames, 0, odd + 1) != InvalidCategory)
                    ++odd;
                const PhraseName &first = phraseNames[0];
                return spanError(Query::DifferentCategories, QueryMessage::PartsOfDifferentCategories, parts[odd].name,
                                 {typed(phraseNames[odd].text), categoryName(phraseNames[odd].lowest()),
                                  typed(first.text), categoryName(first.lowest())});
            }
            qsizetype odd = partCount;
            // Stops at the first target without a meaning in the quantity's category. One must
            // lack it, or the search over all names would have succeeded, so the last needs no
            // test: for "5 km to m and kg", m passes and kg is quoted.
            while (odd + 1 < phraseNames.size() && phraseNames[odd].in(quantityCategory, true))
                ++odd;
            return spanError(Query::DifferentCategories, QueryMessage::TargetOfAnotherCategory,
                             quantity.targets[odd - partCount],
                             {typed(phraseNames[0].text), categoryWithId(registry, quantityCategory).name(),
                              typed(phraseNames[odd].text), categoryName(phraseNames[odd].lowest())});
        }
        // None of these is null, since the category was chosen for having a meaning of every name.
        // The units point into phraseNames, which must not change from here on.
        for (const PhraseName &name : phraseNames)
            units.append(name.in(category, true));
    }

    // Without a target, a quantity whose names several categories know is
    // read in its everyday sense (everydayreading.cpp), where it has one.
    QStringList otherReadings;
    const auto signOrClock = [](const PlainQuantity::Part &part) {
        return part.currencySign || part.name.start == part.name.end;
    };
    // A currency sign, a clock amount or feet and inches marks already settle the reading, and so
    // does a target.
    if (quantity.targets.isEmpty() && !feetAndInches && std::none_of(parts.begin(), parts.end(), signOrClock)) {
        QStringList partNames;
        for (qsizetype i = 0; i < partCount; ++i)
            partNames.append(phraseNames[i].text.toString());
        const Readings readings = exactReadings(registry, partNames);
        if (readings.size() > 1) {
            const CategoryId everyday = everydayReading(readings);
            if (everyday == InvalidCategory) {
                // At most five readings are suggested, each described by the first part's unit in
                // that category.
                for (qsizetype i = 0; i < std::min<qsizetype>(readings.size(), 5); ++i) {
                    const UnitCategory &other = categoryWithId(registry, readings.at(i));
                    const Unit *unit = UnitCategoryPrivate::get(other)->find(partNames.first());
                    result.suggestions.append(readingSuggestion(unit->description(), other.name()));
                }
                return spanError(Query::AmbiguousUnit, QueryMessage::AmbiguousName, parts[0].name,
                                 {typed(phraseNames[0].text)});
            }
            // Category and units have to change together, as the conversions below go by the units
            // and the default unit by the category.
            if (everyday != category) {
                category = everyday;
                const UnitCategoryPrivate *record = UnitCategoryPrivate::get(categoryWithId(registry, everyday));
                for (qsizetype i = 0; i < partCount; ++i)
                    units[i] = record->find(partNames.at(i));
            }
            // Held back until the end, so that a later error does not carry these readings as its
            // suggestions.
            for (const CategoryId reading : readings) {
                if (reading != category)
                    otherReadings.append(categoryWithId(registry, reading).name());
            }
        }
    }

    // The parts add up in the last one's unit; after a negative first part
    // the others count negative too (-5 ft 10 in is -70 in), and after a
    // positive one a signed part is a difference (2 m -35 cm is 1.65 m).
    const Unit &last = *units[partCount - 1];
    // The sign bit also tells -0 from 0, so "-0 ft 10 in" can count as negative, which a
    // comparison with zero would miss.
    const bool negative = std::signbit(parts[0].number);
    const auto counted = [&](qsizetype i) {
        const double number = parts[i].number;
        // Taking the absolute value first keeps a second minus from turning the part positive: "-5
        // ft -10 in" is -70 in as well.
        return negative ? -std::fabs(number) : number;
    };
    // Starts with the last part, which needs no conversion. For "2 h 30 min" the sum is 30, then
    // 120 is added, which gives 150 min.
    double sum = counted(partCount - 1);
    for (qsizetype i = 0; i + 1 < partCount; ++i)
        sum += converted(counted(i), *units[i], last);
    const PlainQuantity::Part &firstPart = parts[0];
    const PlainQuantity::Part &lastPart = parts[partCount - 1];
    // The span starts at the name only where a name stands before its amount, as in "€5". It ends
    // with the last amount where the name is a sign or is empty, else with the last name.
    const TextSpan quantitySpan{firstPart.name.start < firstPart.amount.start
                                        && firstPart.name.start < firstPart.name.end
                                    ? firstPart.name.start
                                    : firstPart.amount.start,
                                lastPart.currencySign || lastPart.name.start == lastPart.name.end ? lastPart.amount.end
                                                                                                  : lastPart.name.end};
    // Not-a-number comes of a currency without a rate, which the result tells.
    if (std::isinf(sum))
        return spanError(Query::OutOfRange, QueryMessage::AmountOutOfRange, quantitySpan,
                         {typed(spanText(quantitySpan))});
    // A unit a mixed target already has, by whatever name, would only show a zero.
    for (qsizetype i = partCount; i < units.size(); ++i) {
        // Only targets are compared with each other, so "5 km to km" passes. Of two equal ones the
        // later is quoted.
        for (qsizetype j = partCount; j < i; ++j) {
            if (*units[j] == *units[i]) {
                const TextSpan &repeated = quantity.targets[i - partCount];
                return spanError(Query::UnexpectedText, QueryMessage::UnexpectedText, repeated,
                                 {typed(spanText(repeated))});
            }
        }
    }
    // Set before the target is looked at, so the errors below still tell the quantity.
    result.quantityNumber = sum;
    result.quantityUnit = registryUnit(last);
    result.quantityStart = quantitySpan.start;
    result.quantityEnd = quantitySpan.end;
    // The first target goes into the result's unit, so the mixed ones start one further on.
    for (qsizetype i = partCount + 1; i < units.size(); ++i)
        result.mixed.append(registryUnit(*units[i]));
    result.targetGiven = !quantity.targets.isEmpty();

    const UnitCategory &quantityCategory = categoryWithId(registry, category);
    // Without a target there is no unit at index partCount, and the category's default stands in;
    // that may be null.
    const Unit &target =
        quantity.targets.isEmpty() ? UnitCategoryPrivate::get(quantityCategory)->defaultUnit : *units[partCount];
    if (target.isNull())
        return spanError(Query::NoDefaultUnit, QueryMessage::NoDefaultUnit, quantitySpan, {quantityCategory.name()});
    result.unit = registryUnit(target);
    const double number = converted(sum, last, target);
    // The amounts were checked above, so the units are searched for a currency without a rate,
    // parts before targets. The first one found is named in the error.
    if (std::isnan(number)) {
        for (qsizetype i = 0; i < units.size(); ++i) {
            if (CurrencyCategoryPrivate::lacksRate(*units[i])) {
                result.unrated = registryUnit(*units[i]);
                return spanError(Query::NoExchangeRate, QueryMessage::NoExchangeRate,
                                 i < partCount ? parts[i].name : quantity.targets[i - partCount], {units[i]->symbol()});
            }
        }
        return spanError(Query::NoResult, QueryMessage::NoResult, quantitySpan,
                         {typed(spanText(quantitySpan)), target.symbol()});
    }
    // The sum was finite, so it is the conversion that overflowed, hence another message than for
    // the amount.
    if (std::isinf(number))
        return spanError(Query::OutOfRange, QueryMessage::ResultOutOfRange, quantitySpan,
                         {typed(spanText(quantitySpan)), target.symbol()});
    result.number = number;
    // All the units are asked against the target, not only the last part's, since each part was
    // converted on the way to the sum.
    result.usesRateTable = category == CurrencyCategory
        && std::any_of(units.begin(), units.end(),
                       [&target](const Unit *unit) { return CurrencyCategoryPrivate::usesRateTable(*unit, target); });
    // Say which other categories know the names.
    result.suggestions = otherReadings;
    return result;
}

} // namespace Orvane
