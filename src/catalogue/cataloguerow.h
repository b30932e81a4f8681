// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_CATALOGUEROW_H
#define ORVANE_CATALOGUEROW_H

#include <orvane/unit.h>
#include <orvane/unitcategory.h>

#include "core/translatablemessage.h"
#include "core/unit_p.h"
#include "core/unitcategory_p.h"
#include "core/unitsource.h"
#include "texttables.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <deque>
#include <memory>

namespace Orvane
{

// A string literal of the catalogue, referred to rather than copied: some 500
// rows each pass a dozen of them into messages that the units keep.
QByteArray literal(const char *text);

// The rows of a category built at run time, and the tables of their texts.
// A category's own rows are its units' sources; category.units is left empty.
struct BuiltRows {
    CategorySource category{};
    UnitCategoryPrivate *record = nullptr; // which owns the rows
    std::deque<StoredUnit> units; // never moved once added
    TextTables tables;
    // Texts that builders make for a row, until the row is stored.
    QList<QByteArray> texts;
    QList<QString> sourceTexts;

    // Keeps text for as long as the rows exist.
    const char *kept(const QByteArray &text);
    QStringView kept(const QString &text);
    MessageText message(const QByteArray &context, const QByteArray &text, const QByteArray &plural = QByteArray());
    // Points category at the tables as they are now.
    void tablesChanged();
};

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
    UnitRow &formula(const Formula *formula);
    // Names that read the same in every language (a currency's code, sign
    // and territory), separated by ";": typed, they find the unit as its
    // rendered synonyms do, and so does its rendered description.
    UnitRow &alsoMatch(const QString &names);

private:
    friend class CatalogueBuilder;

    UnitId m_id;
    double m_factor;
    Registration m_registration;
    const Formula *m_formula = nullptr;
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

// Builds one category from its table rows, in registration order: the rows
// of its source, and its record with units rendered in the current language.
// Without a symbol context the symbols are not translated.
class CatalogueBuilder
{
public:
    // categoryContext: the context of name and description, null for none.
    CatalogueBuilder(CategoryId id, const char *name, const char *description, const char *valueSymbolContext,
                     const char *symbolContext, const char *categoryContext = nullptr);
    // A category whose record is a subclass, made by createRecord; name and
    // description without context.
    CatalogueBuilder(decltype(CategorySource::createRecord) createRecord, CategoryId id, const char *name,
                     const char *description, const char *valueSymbolContext, const char *symbolContext);

    Unit add(const UnitRow &row);
    // The default unit in base units ("kg m2 s-2"; see CategorySource).
    void dimension(const char *text);

    UnitCategory category() const { return m_handle; }

private:
    CatalogueBuilder(std::shared_ptr<BuiltRows> rows, const char *valueSymbolContext, const char *symbolContext);

    std::shared_ptr<BuiltRows> m_rows;
    UnitCategoryPrivate *m_category;
    UnitCategory m_handle;
    QByteArray m_symbolContext;
    MessageText m_valueSymbol;
};

} // namespace Orvane

#endif
