// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "conversionfailure.h"

#include <orvane/converter.h>
#include <orvane/currency.h>
#include <orvane/translator.h>
#include <orvane/unitcategory.h>

#include <QLocale>

#include <climits>
#include <cmath>

namespace Orvane
{

namespace
{

// The phrase messages' own texts under their context, so that they share
// their translations: a unit typed apart from its amount fails for the same
// reasons as in a phrase.
constexpr char phraseErrorContext[] = "error in a typed quantity phrase";

// Falls back to the source text when there is no translation. The placeholders are still in the
// returned text; the caller fills them with arg().
QString phraseText(const char *text)
{
    const QString translated = Translator().translate(phraseErrorContext, text);
    return translated.isNull() ? QString::fromUtf8(text) : translated;
}

// Looks in all categories, so a target from the wrong one is still found and can be reported as
// such. Anything neither name nor identifier gives a null unit.
Unit unitOf(const QVariant &unit)
{
    if (isUnitName(unit))
        return Converter().unit(unit.toString());
    if (isUnitIdentifier(unit))
        return Converter().unit(UnitId(unit.toInt()));
    return Unit();
}

// A unit as it was given: its name as typed, or its identifier's number.
QString given(const QVariant &unit)
{
    return isUnitName(unit) ? unit.toString() : QString::number(unit.toInt());
}

} // namespace

bool isUnitName(const QVariant &unit)
{
    return unit.metaType() == QMetaType::fromType<QString>();
}

bool isUnitIdentifier(const QVariant &unit)
{
    bool number = false;
    const double value = unit.toDouble(&number);
    // The name test comes first because a string such as "5" also converts to a double. 3.0
    // passes, 3.5 fails the trunc comparison, and 3e9 or infinity fails the range.
    return !isUnitName(unit) && number && std::trunc(value) == value && std::fabs(value) <= INT_MAX;
}

// Finds the reason by repeating the lookups in order: amount, source unit, target unit,
// categories, exchange rates. The first check that fails decides the code, and later ones rely on
// earlier ones having passed.
ConversionFailure conversionFailure(double amount, const QVariant &from, const QVariant &to)
{
    const QString amountText = QLocale().toString(amount, 'g', 6);
    if (std::isnan(amount))
        return {Query::NotANumber, phraseText("\"%1\" is not a number").arg(amountText)};
    const Unit source = unitOf(from);
    if (source.isNull()) {
        // A unit that was given but not found is unknown; an empty name or unset value means that
        // there was no unit at all.
        if ((isUnitName(from) && !from.toString().isEmpty()) || isUnitIdentifier(from))
            return {Query::UnknownUnit, phraseText("unknown unit \"%1\"").arg(given(from))};
        return {Query::NoUnit, phraseText("\"%1\" has no unit").arg(amountText)};
    }
    const UnitCategory category = source.category();
    // Remembers whether the target was asked for or is the default, which also decides between the
    // two errors for a null target.
    const bool named = isUnitIdentifier(to) || (isUnitName(to) && !to.toString().isEmpty());
    const Unit target = named ? unitOf(to) : category.defaultUnit();
    if (target.isNull()) {
        if (named)
            return {Query::UnknownTarget, phraseText("unknown target unit \"%1\"").arg(given(to))};
        return {Query::NoDefaultUnit,
                phraseText("%1 has no default unit; name the unit to convert to").arg(category.name())};
    }
    if (target.categoryId() != source.categoryId())
        return {Query::DifferentCategories,
                phraseText("cannot convert \"%1\" (%2) to \"%3\" (%4)")
                    .arg(given(from), category.name(), named ? given(to) : target.symbol(), target.category().name())};
    // Either side can lack a rate; when both do, the source is the one named.
    for (const Unit &unit : {source, target}) {
        if (unit.categoryId() == CurrencyCategory && !Currency::hasRate(unit.id()))
            return {Query::NoExchangeRate, phraseText("no exchange rate for %1 yet").arg(unit.symbol())};
    }
    // Reached when no check above explains the failure, so the message names only the amount and
    // the target.
    return {Query::NoResult,
            phraseText("\"%1\" in %2 is not a number")
                .arg(amountText + QLatin1Char(' ') + given(from), target.symbol())};
}

} // namespace Orvane
