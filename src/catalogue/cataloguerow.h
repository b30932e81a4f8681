#ifndef ORVANE_CATALOGUEROW_H
#define ORVANE_CATALOGUEROW_H

#include <orvane/unit.h>
#include <orvane/unitcategory.h>

#include "core/translatablemessage.h"
#include "core/unit_p.h"
#include "core/unitcategory_p.h"

#include <QByteArray>
#include <QString>

#include <utility>

namespace Orvane
{

enum Registration { Plain, Common, Default };

// Registers unit in category with addUnit, addCommonUnit or addDefaultUnit.
void registerUnit(UnitCategoryPrivate *category, const Unit &unit, Registration registration);

// One row of a catalogue table. The strings follow the default rule (symbol;
// description = plural; synonyms = singular;plural;symbol; amounts "%1 "
// followed by the forms) unless a named exception replaces one of them. The
// constructor's texts are string literals and are referred to, not copied;
// the exceptions copy theirs.
class UnitRow
{
public:
    UnitRow(UnitId id, const char *symbol, double factor, Registration registration, const char *singular,
            const char *plural);

    UnitRow &description(const char *text);
    UnitRow &synonyms(const char *text);
    UnitRow &real(const char *text);
    UnitRow &integerSingular(const char *text);
    UnitRow &integerPlural(const char *text);
    UnitRow &symbolContext(const char *context);
    UnitRow &descriptionContext(const char *context);
    UnitRow &synonymsContext(const char *context);
    UnitRow &realContext(const char *context);
    UnitRow &integerContext(const char *context);
    UnitRow &valueSymbolContext(const char *context);
    // Names that read the same in every language (a currency's code, sign
    // and territory), separated by ";": typed, they find the unit as its
    // rendered synonyms do, and so does its rendered description.
    UnitRow &alsoMatch(const QString &names);

private:
    friend class CatalogueBuilder;

    UnitId m_id;
    double m_factor;
    Registration m_registration;
    QByteArray m_symbol;
    QByteArray m_description;
    QByteArray m_synonyms;
    QByteArray m_real;
    QByteArray m_integerSingular;
    QByteArray m_integerPlural;
    QByteArray m_symbolContext;
    QByteArray m_descriptionContext;
    QByteArray m_synonymsContext;
    QByteArray m_realContext;
    QByteArray m_integerContext;
    QByteArray m_valueSymbolContext;
    QString m_alsoMatch;
};

// Rows of the square and cubic metric units: the synonyms are the singular,
// the plural, the symbol and its ASCII forms, "km/-2;km^2;km2" for the
// square kilometer "km²".
UnitRow squareRow(UnitId id, const char *symbol, double factor, Registration registration, const char *singular,
                  const char *plural);
UnitRow cubicRow(UnitId id, const char *symbol, double factor, Registration registration, const char *singular,
                 const char *plural);

// Builds one category from its table rows, in registration order.
class CatalogueBuilder
{
public:
    // A category with the plain record; name and description without context.
    CatalogueBuilder(CategoryId id, const char *name, const char *description, const char *valueSymbolContext,
                     const char *symbolContext);
    // A category whose record is a subclass, constructed by the caller. Without
    // a symbol context the symbols are not translated.
    CatalogueBuilder(UnitCategoryPrivate *record, const char *valueSymbolContext, const char *symbolContext);

    // Creates the row's unit record (Record, constructed with the nine
    // catalogue values followed by any extra arguments), registers it and
    // returns its handle.
    template<typename Record = UnitPrivate, typename... Extra>
    Unit add(const UnitRow &row, Extra &&...extra)
    {
        const Texts t = texts(row);
        const Unit unit(new Record(m_category->id, row.m_id, t.symbol, t.description, t.synonyms,
                                   t.valueSymbol, t.real, row.m_factor, t.integer,
                                   std::forward<Extra>(extra)...));
        registerUnit(m_category, unit, row.m_registration);
        return unit;
    }

    UnitCategory category() const { return m_handle; }

private:
    struct Texts {
        QString symbol;
        QString description;
        QString synonyms;
        TranslatableMessage valueSymbol;
        TranslatableMessage real;
        TranslatableMessage integer;
    };

    Texts texts(const UnitRow &row) const;

    UnitCategoryPrivate *m_category;
    UnitCategory m_handle;
    QByteArray m_symbolContext;
    TranslatableMessage m_valueSymbol;
};

// Renders a category-name or description message at once.
QString renderedCategoryText(const char *text);

} // namespace Orvane

#endif
