// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "cataloguerow.h"

#include <QStringBuilder>

#include <utility>

namespace Orvane
{

namespace
{

// Turns the rows of the catalogue tables into stored rows and registered units. A UnitRow gathers
// one unit's texts, CatalogueBuilder::add() makes a UnitSource of it whose pointers lead into
// texts kept by BuiltRows, and addRow() copies that into the text tables and registers the unit
// with the category's record. The record shares ownership of the BuiltRows, so the rows outlive
// the builder. Whatever adds to the tables has to call tablesChanged() before the category's
// source is read again.
constexpr char descriptionContext[] = "unit description in lists";
constexpr char synonymsContext[] = "unit synonyms for matching user input";
constexpr char realContext[] = "amount in units (real)";
constexpr char integerContext[] = "amount in units (integer)";

// Puts the placeholder for the number before a form: "acres" becomes "%1 acres".
QByteArray amount(const char *form)
{
    return QByteArrayLiteral("%1 ") % form;
}

} // namespace

// The result points at text itself, so text has to outlive it and its copies. A string literal
// does; a temporary buffer would not.
QByteArray literal(const char *text)
{
    return QByteArray::fromRawData(text, qstrlen(text));
}

// The symbol and symbol and value-symbol contexts differ from the rest: both contexts stay null,
// which add() reads as "use the category's". Members are initialised in the order of their
// declaration, so m_real has to stay declared before m_integerPlural, which copies it. The
// Orvane:: prefix picks the constants above over the setters of the same names.
UnitRow::UnitRow(UnitId id, const char *symbol, double factor, Registration registration, const char *singular,
                 const char *plural)
    : m_id(id)
    , m_factor(factor)
    , m_registration(registration)
    , m_symbol(literal(symbol))
    , m_description(literal(plural))
    , m_synonyms(literal(singular) % ';' % plural % ';' % symbol)
    , m_real(amount(plural))
    , m_integerSingular(amount(singular))
    , m_integerPlural(m_real) // the same text: shared, not built twice
    , m_descriptionContext(literal(Orvane::descriptionContext))
    , m_synonymsContext(literal(Orvane::synonymsContext))
    , m_realContext(literal(Orvane::realContext))
    , m_integerContext(literal(Orvane::integerContext))
{
}

// Only the description changes; the synonyms and amounts made from the plural stay as they are.
// The assignment copies text, so a temporary may be passed here and to the setters below.
UnitRow &UnitRow::description(const char *text)
{
    m_description = text;
    return *this;
}

// Replaces the whole list, so names and a symbol that should still match have to be in text.
UnitRow &UnitRow::synonyms(const char *text)
{
    m_synonyms = text;
    return *this;
}

// The plural integer amount keeps its own text: the litas sets "%1 litas" here and still has "%1
// litai" for integers. The text must bring its own "%1".
UnitRow &UnitRow::real(const char *text)
{
    m_real = text;
    return *this;
}

UnitRow &UnitRow::integerSingular(const char *text)
{
    m_integerSingular = text;
    return *this;
}

UnitRow &UnitRow::integerPlural(const char *text)
{
    m_integerPlural = text;
    return *this;
}

// Takes precedence over the category's symbol context, and makes this one symbol translatable
// where the category has none.
UnitRow &UnitRow::symbolContext(const char *context)
{
    m_symbolContext = context;
    return *this;
}

UnitRow &UnitRow::descriptionContext(const char *context)
{
    m_descriptionContext = context;
    return *this;
}

UnitRow &UnitRow::synonymsContext(const char *context)
{
    m_synonymsContext = context;
    return *this;
}

UnitRow &UnitRow::realContext(const char *context)
{
    m_realContext = context;
    return *this;
}

UnitRow &UnitRow::integerContext(const char *context)
{
    m_integerContext = context;
    return *this;
}

// Any context that is not null gives the row a value-and-symbol message of its own.
UnitRow &UnitRow::valueSymbolContext(const char *context)
{
    m_valueSymbolContext = context;
    return *this;
}

// Only the pointer is kept, and it is passed on to the stored unit, so the formula has to outlive
// the category. It also decides how the factor is read, as with the exponents of binary data.
UnitRow &UnitRow::formula(const Formula *formula)
{
    m_formula = formula;
    return *this;
}

// Pass the names without a leading ";", which add() puts in front.
UnitRow &UnitRow::alsoMatch(const QString &names)
{
    m_alsoMatch = names;
    return *this;
}

namespace
{

// The symbol has to end in a two-byte superscript, as whatever its last two bytes are is cut off.
UnitRow powerRow(char power, UnitId id, const char *symbol, double factor, Registration registration,
                 const char *singular, const char *plural)
{
    // The symbol ends in "²" or "³", two bytes in UTF-8.
    const QByteArray base = QByteArray(symbol).chopped(2);
    UnitRow row(id, symbol, factor, registration, singular, plural);
    // The innermost QByteArray makes the first % a string concatenation, which two built-in
    // operands could not be. For "km²" the tail is "km²;km/-2;km^2;km2".
    row.synonyms(QByteArray(QByteArray(singular) % ';' % plural % ';' % symbol % ';' % base % "/-" % power % ';'
                            % base % '^' % power % ';' % base % power)
                     .constData());
    return row;
}

} // namespace

UnitRow squareRow(UnitId id, const char *symbol, double factor, Registration registration, const char *singular,
                  const char *plural)
{
    return powerRow('2', id, symbol, factor, registration, singular, plural);
}

// With '3' a symbol such as "dm³" yields "dm/-3;dm^3;dm3".
UnitRow cubicRow(UnitId id, const char *symbol, double factor, Registration registration, const char *singular,
                 const char *plural)
{
    return powerRow('3', id, symbol, factor, registration, singular, plural);
}

// The pointer stays good while the list grows: growth moves the QByteArray objects, not the
// characters they refer to. A null array yields a null pointer, which marks an absent context or
// plural.
const char *BuiltRows::kept(const QByteArray &text)
{
    if (text.isNull())
        return nullptr;
    texts.append(text);
    return texts.constLast().constData();
}

// The view refers to the characters of the string in the list, so the caller's own string may go
// away.
QStringView BuiltRows::kept(const QString &text)
{
    sourceTexts.append(text);
    return sourceTexts.constLast();
}

// Without a plural argument the third pointer is null, as for all messages but the integer
// amounts.
MessageText BuiltRows::message(const QByteArray &context, const QByteArray &text, const QByteArray &plural)
{
    return {kept(context), kept(text), kept(plural)};
}

void BuiltRows::tablesChanged()
{
    category.texts = tables.texts();
    category.sourceTexts = tables.sourceTexts();
}

namespace
{

// Starts the rows of a category and makes its record, which owns them; name
// and description rendered in the current language.
std::shared_ptr<BuiltRows> startCategory(CategoryId id, const MessageText &name, const MessageText &description,
                                         decltype(CategorySource::createRecord) createRecord)
{
    auto rows = std::make_shared<BuiltRows>();
    rows->category.id = id;
    rows->category.name = rows->tables.message(name);
    rows->category.description = rows->tables.message(description);
    // The category's source must be current before the record is pointed at it below.
    rows->tablesChanged();
    rows->category.createRecord = createRecord;
    rows->record = createRecord(id, name.rendered(), description.rendered());
    rows->record->source = &rows->category;
    // This shared pointer keeps the rows, and with them the source set above, alive after the
    // builder is gone. The rows refer back by a plain pointer, so no ownership cycle arises.
    rows->record->ownedRows = rows;
    return rows;
}

// Adds a row and registers its unit. Its messages are created here, in the
// order of the row, so that the translation template lists them with it;
// ownValueSymbol says whether the row's value-and-symbol message is its
// own rather than the category's.
Unit addRow(BuiltRows &rows, const UnitSource &row, bool ownValueSymbol)
{
    TextTables &tables = rows.tables;
    StoredUnit stored{};
    stored.id = row.id;
    stored.registration = row.registration;
    stored.factor = row.factor;
    stored.formula = row.formula;
    stored.symbol = tables.message(row.symbol);
    stored.description = tables.message(row.description);
    stored.synonyms = tables.message(row.synonyms);
    stored.fixedNames = tables.text(row.fixedNames);
    stored.valueSymbol = tables.message(row.valueSymbol);
    stored.real = tables.message(row.real);
    stored.integer = tables.message(row.integer);
    stored.symbolText = tables.sourceText(row.symbolText);
    // Has to come before addUnit(), because the new row's texts were just added to the tables.
    rows.tablesChanged();
    // A deque leaves its existing elements in place on push_back, so references to earlier units
    // stay valid.
    rows.units.push_back(stored);
    const Unit unit = rows.record->addUnit(rows.units.back(), false);
    // An untranslated symbol went into symbolText instead and has no message to create.
    if (row.symbol.text)
        row.symbol.message();
    row.description.message();
    row.synonyms.message();
    if (ownValueSymbol)
        row.valueSymbol.message();
    row.real.message();
    row.integer.message();
    return unit;
}

} // namespace

CatalogueBuilder::CatalogueBuilder(CategoryId id, const char *name, const char *description,
                                   const char *valueSymbolContext, const char *symbolContext,
                                   const char *categoryContext)
    : CatalogueBuilder(startCategory(id, {categoryContext, name}, {categoryContext, description},
                                     &UnitCategoryPrivate::create),
                       valueSymbolContext, symbolContext)
{
}

CatalogueBuilder::CatalogueBuilder(decltype(CategorySource::createRecord) createRecord, CategoryId id,
                                   const char *name, const char *description, const char *valueSymbolContext,
                                   const char *symbolContext)
    : CatalogueBuilder(startCategory(id, {nullptr, name}, {nullptr, description}, createRecord), valueSymbolContext,
                       symbolContext)
{
}

// Both public constructors end here. The members depend on each other in declaration order: rows
// has been moved from, so the record is read through m_rows, and the handle is made from that
// record.
CatalogueBuilder::CatalogueBuilder(std::shared_ptr<BuiltRows> rows, const char *valueSymbolContext,
                                   const char *symbolContext)
    : m_rows(std::move(rows))
    , m_category(m_rows->record)
    , m_handle(m_category)
    , m_symbolContext(symbolContext)
    , m_valueSymbol(m_rows->message(literal(valueSymbolContext), literal("%1 %2")))
{
    m_valueSymbol.message(); // listed in the template before the rows
}

void CatalogueBuilder::dimension(const char *text)
{
    // The text goes into the same tables as the units' texts, hence the tablesChanged() after it.
    m_rows->category.dimension = m_rows->tables.text(text);
    m_rows->tablesChanged();
}

// Settles what the row left open, then hands over to addRow(). Units are registered in the order
// of the calls.
Unit CatalogueBuilder::add(const UnitRow &row)
{
    BuiltRows &rows = *m_rows;
    const bool ownValueSymbol = !row.m_valueSymbolContext.isNull();
    // The row's own context wins over the category's; if both are null, the symbol is kept as
    // plain text, as with the currency codes.
    const QByteArray &symbolContext = row.m_symbolContext.isNull() ? m_symbolContext : row.m_symbolContext;
    UnitSource source{};
    source.id = row.m_id;
    source.registration = row.m_registration;
    source.factor = row.m_factor;
    source.formula = row.m_formula;
    if (symbolContext.isNull())
        source.symbolText = rows.kept(QString::fromUtf8(row.m_symbol));
    else
        source.symbol = rows.message(symbolContext, row.m_symbol);
    source.description = rows.message(row.m_descriptionContext, row.m_description);
    source.synonyms = rows.message(row.m_synonymsContext, row.m_synonyms);
    // The euro's names "EUR;€" are stored as ";EUR;€". Rows that never called alsoMatch() leave
    // fixedNames unset.
    if (!row.m_alsoMatch.isNull())
        source.fixedNames = rows.kept(QByteArray(';' + row.m_alsoMatch.toUtf8()));
    source.valueSymbol = ownValueSymbol ? rows.message(row.m_valueSymbolContext, literal("%1 %2")) : m_valueSymbol;
    source.real = rows.message(row.m_realContext, row.m_real);
    // The one message with two forms: for the square foot "%1 square foot" and "%1 square feet".
    source.integer = rows.message(row.m_integerContext, row.m_integerSingular, row.m_integerPlural);
    return addRow(rows, source, ownValueSymbol);
}

} // namespace Orvane
