// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "conversion.h"

#include "conversionfailure.h"

#include <orvane/converter.h>
#include <orvane/currencyrates.h>
#include <orvane/query.h>
#include <orvane/ratehistory.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <cmath>

namespace Orvane
{

namespace
{

// Keeps one conversion result in step with its inputs and the currency rates. Each setter ignores
// an unchanged value; otherwise it stores the new one, emits its own signal and calls evaluate(),
// which both rate signals also reach. evaluate() builds a Quantity from the phrase or from amount,
// from and to, and announces it only if it differs from the last. Between classBegin() and
// componentComplete() it does nothing.
Value source(double amount, const QVariant &from)
{
    if (isUnitName(from))
        return Value(amount, from.toString());
    if (isUnitIdentifier(from))
        return Value(amount, UnitId(from.toInt()));
    // An unset from, or one of another type, ends here; the Quantity constructor then works out
    // the error from the original inputs.
    return Value();
}

// At the rates of the day, from the history.
Value convertedOn(const Value &value, const QVariant &to, QDate day)
{
    const UnitCategory category = value.unit().category();
    Unit target;
    // An identifier is looked up among all units, a name through the source unit's category only.
    if (isUnitIdentifier(to))
        target = Converter().unit(UnitId(to.toInt()));
    else if (!isUnitName(to) || to.toString().isEmpty())
        target = category.defaultUnit();
    else
        target = category.unit(to.toString());
    return RateHistory::instance()->convert(value, target, day);
}

Value converted(const Value &value, const QVariant &to)
{
    if (isUnitIdentifier(to))
        return value.convertTo(UnitId(to.toInt()));
    // Also the default unit for an unset or empty target.
    return value.convertTo(isUnitName(to) ? to.toString() : QString());
}

} // namespace

Conversion::Conversion(QObject *parent)
    : QObject(parent)
{
    // New rates change every currency result.
    connect(CurrencyRates::instance(), &CurrencyRates::ratesChanged, this, &Conversion::evaluate);
    connect(RateHistory::instance(), &RateHistory::changed, this, &Conversion::evaluate);
}

void Conversion::setAmount(double amount)
{
    // Not-a-number is one value here, whatever its bits.
    if (amount == m_amount || (std::isnan(amount) && std::isnan(m_amount)))
        return;
    // Stored before the signal, so a handler reads the new amount, but result is still the
    // previous one until evaluate() has run.
    m_amount = amount;
    Q_EMIT amountChanged();
    evaluate();
}

void Conversion::setFrom(const QVariant &from)
{
    if (from == m_from)
        return;
    m_from = from;
    Q_EMIT fromChanged();
    evaluate();
}

void Conversion::setTo(const QVariant &to)
{
    if (to == m_to)
        return;
    m_to = to;
    Q_EMIT toChanged();
    evaluate();
}

void Conversion::setPhrase(const QString &phrase)
{
    if (phrase == m_phrase)
        return;
    m_phrase = phrase;
    Q_EMIT phraseChanged();
    evaluate();
}

void Conversion::setDate(const QDate &date)
{
    if (date == m_date)
        return;
    m_date = date;
    Q_EMIT dateChanged();
    evaluate();
}

void Conversion::classBegin()
{
    // The flag starts out true, so an object that never gets classBegin() evaluates on every
    // change.
    m_complete = false;
}

void Conversion::componentComplete()
{
    m_complete = true;
    evaluate();
}

void Conversion::evaluate()
{
    if (!m_complete)
        return;
    Quantity result;
    // A phrase wins over the other inputs. With a valid date, "5 EUR to USD" is queried as "5 EUR
    // to USD on " and the day as yyyy-MM-dd.
    if (!m_phrase.isEmpty())
        result = Quantity(
            Query(m_date.isValid() ? m_phrase + QStringLiteral(" on ") + m_date.toString(Qt::ISODate) : m_phrase));
    else if (m_date.isValid())
        result = Quantity(convertedOn(source(m_amount, m_from), m_to, m_date), m_amount, m_from, m_to);
    else
        result = Quantity(converted(source(m_amount, m_from), m_to), m_amount, m_from, m_to);
    if (result == m_result)
        return;
    m_result = result;
    Q_EMIT resultChanged();
}

} // namespace Orvane
