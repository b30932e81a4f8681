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

QString rendered(const QByteArray &context, const QByteArray &text)
{
    return messageWithContext(domain(), context, text).render();
}

} // namespace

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

UnitRow &UnitRow::alsoMatch(const QString &names)
{
    m_alsoMatch = names;
    return *this;
}

namespace
{

UnitRow powerRow(char power, UnitId id, const char *symbol, double factor, Registration registration,
                 const char *singular, const char *plural)
{
    // The symbol ends in "²" or "³", two bytes in UTF-8.
    const QByteArray base = QByteArray(symbol).chopped(2);
    UnitRow row(id, symbol, factor, registration, singular, plural);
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

UnitRow cubicRow(UnitId id, const char *symbol, double factor, Registration registration, const char *singular,
                 const char *plural)
{
    return powerRow('3', id, symbol, factor, registration, singular, plural);
}

CatalogueBuilder::CatalogueBuilder(CategoryId id, const char *name, const char *description,
                                   const char *valueSymbolContext, const char *symbolContext)
    : CatalogueBuilder(new UnitCategoryPrivate(id, renderedCategoryText(name), renderedCategoryText(description)),
                       valueSymbolContext, symbolContext)
{
}

CatalogueBuilder::CatalogueBuilder(UnitCategoryPrivate *record, const char *valueSymbolContext,
                                   const char *symbolContext)
    : m_category(record)
    , m_handle(record)
    , m_symbolContext(symbolContext)
    , m_valueSymbol(messageWithContext(translationDomain, valueSymbolContext, "%1 %2"))
{
}

CatalogueBuilder::Texts CatalogueBuilder::texts(const UnitRow &row) const
{
    Texts t;
    const QByteArray &symbolContext = row.m_symbolContext.isNull() ? m_symbolContext : row.m_symbolContext;
    t.symbol = symbolContext.isNull() ? QString::fromUtf8(row.m_symbol) : rendered(symbolContext, row.m_symbol);
    t.description = rendered(row.m_descriptionContext, row.m_description);
    t.synonyms = rendered(row.m_synonymsContext, row.m_synonyms);
    if (!row.m_alsoMatch.isNull())
        t.synonyms = t.synonyms % QLatin1Char(';') % row.m_alsoMatch % QLatin1Char(';') % t.description;
    t.valueSymbol = row.m_valueSymbolContext.isNull()
        ? m_valueSymbol
        : messageWithContext(domain(), row.m_valueSymbolContext, literal("%1 %2"));
    t.real = messageWithContext(domain(), row.m_realContext, row.m_real);
    t.integer = pluralMessage(domain(), row.m_integerContext, row.m_integerSingular, row.m_integerPlural);
    return t;
}

void registerUnit(UnitCategoryPrivate *category, const Unit &unit, Registration registration)
{
    switch (registration) {
    case Plain:
        category->addUnit(unit);
        break;
    case Common:
        category->addCommonUnit(unit);
        break;
    case Default:
        category->addDefaultUnit(unit);
        break;
    }
}

QString renderedCategoryText(const char *text)
{
    return message(translationDomain, text).render();
}

} // namespace Orvane
