#include "cataloguerow.h"

#include <QStringBuilder>

namespace Orvane
{

namespace
{

constexpr char descriptionContext[] = "unit description in lists";
constexpr char synonymsContext[] = "unit synonyms for matching user input";
constexpr char realContext[] = "amount in units (real)";
constexpr char integerContext[] = "amount in units (integer)";

QByteArray amount(const char *form)
{
    return QByteArrayLiteral("%1 ") % form;
}

} // namespace

QByteArray literal(const char *text)
{
    return QByteArray::fromRawData(text, qstrlen(text));
}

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

UnitRow &UnitRow::description(const char *text)
{
    m_description = text;
    return *this;
}

UnitRow &UnitRow::synonyms(const char *text)
{
    m_synonyms = text;
    return *this;
}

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

UnitRow &UnitRow::valueSymbolContext(const char *context)
{
    m_valueSymbolContext = context;
    return *this;
}

UnitRow &UnitRow::formula(const Formula *formula)
{
    m_formula = formula;
    return *this;
}

const char *BuiltRows::kept(const QByteArray &text)
{
    if (text.isNull())
        return nullptr;
    texts.append(text);
    return texts.constLast().constData();
}

QStringView BuiltRows::kept(const QString &text)
{
    sourceTexts.append(text);
    return sourceTexts.constLast();
}

MessageText BuiltRows::message(const QByteArray &context, const QByteArray &text, const QByteArray &plural)
{
    return {kept(context), kept(text), kept(plural)};
}

void BuiltRows::tablesChanged()
{
    category.texts = tables.texts();
    category.sourceTexts = tables.sourceTexts();
}

std::shared_ptr<BuiltRows> startCategory(CategoryId id, const MessageText &name, const MessageText &description,
                                         decltype(CategorySource::createRecord) createRecord)
{
    auto rows = std::make_shared<BuiltRows>();
    rows->category.id = id;
    rows->category.name = rows->tables.message(name);
    rows->category.description = rows->tables.message(description);
    rows->tablesChanged();
    rows->category.createRecord = createRecord;
    rows->record = createRecord(id, name.rendered(), description.rendered());
    rows->record->source = &rows->category;
    rows->record->ownedRows = rows;
    return rows;
}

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
    rows.tablesChanged();
    rows.units.push_back(stored);
    const Unit unit = rows.record->addUnit(rows.units.back(), false);
    if (ownValueSymbol)
        row.valueSymbol.message();
    row.real.message();
    row.integer.message();
    return unit;
}

CatalogueBuilder::CatalogueBuilder(CategoryId id, const char *name, const char *description,
                                   const char *valueSymbolContext, const char *symbolContext,
                                   const char *categoryContext)
    : m_rows(startCategory(id, {categoryContext, name}, {categoryContext, description}, &UnitCategoryPrivate::create))
    , m_category(m_rows->record)
    , m_handle(m_category)
    , m_symbolContext(symbolContext)
    , m_valueSymbol(m_rows->message(literal(valueSymbolContext), literal("%1 %2")))
{
    m_valueSymbol.message(); // listed in the template before the rows
}

Unit CatalogueBuilder::add(const UnitRow &row)
{
    BuiltRows &rows = *m_rows;
    const bool ownValueSymbol = !row.m_valueSymbolContext.isNull();
    UnitSource source{};
    source.id = row.m_id;
    source.registration = row.m_registration;
    source.factor = row.m_factor;
    source.formula = row.m_formula;
    source.symbol = rows.message(row.m_symbolContext.isNull() ? m_symbolContext : row.m_symbolContext, row.m_symbol);
    source.description = rows.message(row.m_descriptionContext, row.m_description);
    source.synonyms = rows.message(row.m_synonymsContext, row.m_synonyms);
    source.valueSymbol = ownValueSymbol ? rows.message(row.m_valueSymbolContext, literal("%1 %2")) : m_valueSymbol;
    source.real = rows.message(row.m_realContext, row.m_real);
    source.integer = rows.message(row.m_integerContext, row.m_integerSingular, row.m_integerPlural);
    return addRow(rows, source, ownValueSymbol);
}

} // namespace Orvane
