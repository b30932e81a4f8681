#include "listing.h"

#include <orvane/converter.h>

#include <QMap>
#include <QStringList>

using namespace Orvane;

namespace
{

// The texts that find each unit: a text two units list belongs to the later one.
QMap<UnitId, QStringList> typedNames(const UnitCategory &category)
{
    QMap<UnitId, QStringList> names;
    for (const QString &text : category.allUnits())
        names[category.unit(text).id()].append(text);
    return names;
}

QString withoutSpaces(const QString &text)
{
    QString result;
    for (const QChar c : text) {
        if (!c.isSpace())
            result.append(c);
    }
    return result;
}

// The category named exactly so, or else the one whose name differs only in
// case and spaces ("length", "ElectricalCurrent").
UnitCategory categoryNamed(const QString &name)
{
    const Converter converter;
    const UnitCategory exact = converter.category(name);
    if (!exact.isNull())
        return exact;
    const QString loose = withoutSpaces(name);
    for (const UnitCategory &category : converter.categories()) {
        if (withoutSpaces(category.name()).compare(loose, Qt::CaseInsensitive) == 0)
            return category;
    }
    return UnitCategory();
}

} // namespace

void listCategories(QTextStream &out)
{
    for (const UnitCategory &category : Converter().categories()) {
        out << category.name() << " (" << category.units().size() << " units";
        if (!category.defaultUnit().isNull())
            out << ", default " << category.defaultUnit().symbol();
        out << ")\n";
    }
}

bool listCategory(QTextStream &out, const QString &categoryName)
{
    const UnitCategory category = categoryNamed(categoryName);
    if (category.isNull())
        return false;
    const QMap<UnitId, QStringList> names = typedNames(category);
    int symbolWidth = 0;
    int descriptionWidth = 0;
    for (const Unit &unit : category.units()) {
        symbolWidth = qMax(symbolWidth, int(unit.symbol().size()));
        descriptionWidth = qMax(descriptionWidth, int(unit.description().size()));
    }
    out << category.name() << ": " << category.description() << '\n';
    for (const Unit &unit : category.units()) {
        out << "  " << unit.symbol().leftJustified(symbolWidth) << "  "
            << unit.description().leftJustified(descriptionWidth) << "  "
            << names.value(unit.id()).join(QStringLiteral(", ")) << '\n';
    }
    return true;
}
