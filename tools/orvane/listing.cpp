// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "listing.h"

#include "toolmessages.h"

#include <orvane/converter.h>

#include <QMap>
#include <QMetaEnum>
#include <QStringList>

using namespace Orvane;

namespace
{

// The texts that find each unit: a text two units list belongs to the later one.
QMap<UnitId, QStringList> typedNames(const UnitCategory &category)
{
    // Each text is looked up again and filed under the unit that the lookup returns, so it is
    // listed where typing it leads.
    QMap<UnitId, QStringList> names;
    for (const QString &text : category.allUnits())
        names[category.unit(text).id()].append(text);
    return names;
}

// Compared without case, spaces and hyphens: "fuel efficiency" is FuelEfficiency.
QString looseKey(const QString &text)
{
    // Folding gives both "Fuel-Efficiency" and "fuel efficiency" the key "fuelefficiency". The key
    // serves for comparison and is not meant to be shown.
    QString result;
    for (const QChar c : text) {
        if (!c.isSpace() && c != QLatin1Char('-'))
            result.append(c.toCaseFolded());
    }
    return result;
}

} // namespace

QString categoryIdentifier(const UnitCategory &category)
{
    // An id without a key in the enum gives an empty string here, which passes through unchanged.
    QString key = QString::fromLatin1(QMetaEnum::fromType<CategoryId>().valueToKey(category.id()));
    if (key.endsWith(QLatin1String("Category")))
        key.chop(8);
    return key;
}

UnitCategory categoryNamed(const QString &name)
{
    const Converter converter;
    // The exact lookup comes first, so that a loose match with another category cannot take its
    // place.
    const UnitCategory exact = converter.category(name);
    if (!exact.isNull())
        return exact;
    const QString loose = looseKey(name);
    // The first match in the converter's order is returned. "electrical-current category" becomes
    // "electricalcurrentcategory", which the last of the three comparisons finds through the
    // identifier "ElectricalCurrent".
    for (const UnitCategory &category : converter.categories()) {
        const QString identifier = looseKey(categoryIdentifier(category));
        if (looseKey(category.name()) == loose || identifier == loose
            || identifier + QLatin1String("category") == loose)
            return category;
    }
    return UnitCategory();
}

bool listRefusedUserUnits(QTextStream &out)
{
    const Converter converter;
    const QString file = converter.userUnitsFile();
    const QList<Converter::UserUnitError> errors = converter.userUnitErrors();
    for (const Converter::UserUnitError &error : errors) {
        // An error without a line number concerns the file as a whole, so its message has no place
        // for one.
        if (error.line > 0)
            out << toolText(ToolMessage::RefusedUserLine).arg(file, QString::number(error.line), error.reason);
        else
            out << toolText(ToolMessage::RefusedUserFile).arg(file, error.reason);
        out << '\n';
    }
    return errors.isEmpty();
}

void reportRefusedUserUnits(QTextStream &err)
{
    const Converter converter;
    const QList<Converter::UserUnitError> errors = converter.userUnitErrors();
    if (errors.isEmpty())
        return;
    const QString file = converter.userUnitsFile();
    // A single error about the whole file is given with its reason. Anything else is reduced to a
    // count, which keeps the report to one line however many lines were refused.
    err << "orvane: "
        << (errors.size() == 1 && errors.first().line == 0
                ? toolText(ToolMessage::RefusedUserFile).arg(file, errors.first().reason)
                : toolText(ToolPluralMessage::UnreadUserLines, errors.size()).arg(QString::number(errors.size()), file))
        << Qt::endl;
}

void listCategories(QTextStream &out)
{
    for (const UnitCategory &category : Converter().categories()) {
        const QString identifier = categoryIdentifier(category);
        // The names "Fuel Efficiency" and "FuelEfficiency" have the same key, so the name stands
        // alone. A translated name usually has another key and gets the identifier beside it,
        // which can be typed in any language.
        const QString name = looseKey(identifier) == looseKey(category.name())
            ? category.name()
            : toolText(ToolMessage::NameAndIdentifier).arg(category.name(), identifier);
        // The count is used twice below: as a number it selects the plural form, and as text it
        // fills the placeholder.
        const qsizetype count = category.units().size();
        if (category.defaultUnit().isNull())
            out << toolText(ToolPluralMessage::CategoryLineWithoutDefault, count).arg(name, QString::number(count));
        else
            out << toolText(ToolPluralMessage::CategoryLine, count)
                       .arg(name, QString::number(count), category.defaultUnit().symbol());
        out << '\n';
    }
}

bool listCategory(QTextStream &out, const QString &categoryName)
{
    const UnitCategory category = categoryNamed(categoryName);
    // Nothing has been written yet, so the caller can report an unknown name without a partial
    // listing before it.
    if (category.isNull())
        return false;
    const QMap<UnitId, QStringList> names = typedNames(category);
    // The widths need a pass of their own, because the first row must already be padded for the
    // longest entry. With the symbols "m" and "km" the width is 2, and "m" gets one space.
    int symbolWidth = 0;
    int descriptionWidth = 0;
    for (const Unit &unit : category.units()) {
        symbolWidth = qMax(symbolWidth, int(unit.symbol().size()));
        descriptionWidth = qMax(descriptionWidth, int(unit.description().size()));
    }
    // "Length: Length" says the name twice; a description that adds nothing is left out.
    const QString description = category.description();
    if (description.isEmpty() || looseKey(description) == looseKey(category.name()))
        out << category.name() << '\n';
    else
        out << toolText(ToolMessage::CategoryHeading).arg(category.name(), description) << '\n';
    const QString yours = toolText(ToolMessage::UserUnitMark);
    for (const Unit &unit : category.units()) {
        out << "  " << unit.symbol().leftJustified(symbolWidth) << "  "
            << unit.description().leftJustified(descriptionWidth) << "  "
            << names.value(unit.id()).join(QStringLiteral(", "));
        // Ids from FirstUserUnit upwards belong to units the user defined.
        if (unit.id() >= FirstUserUnit)
            out << "  " << yours;
        out << '\n';
    }
    return true;
}
