// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_QML_QUANTITY_H
#define ORVANE_QML_QUANTITY_H

#include <orvane/query.h>
#include <orvane/unit.h>
#include <orvane/value.h>

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration>

namespace Orvane
{

// A conversion's result as QML sees it: read-only properties, its texts in
// six significant digits as the command-line tool shows them.
class Quantity
{
    Q_GADGET
    QML_VALUE_TYPE(quantity)
    Q_PROPERTY(bool valid READ isValid CONSTANT)
    Q_PROPERTY(double number READ number CONSTANT)
    Q_PROPERTY(Orvane::UnitId unitId READ unitId CONSTANT)
    Q_PROPERTY(QString unitSymbol READ unitSymbol CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString symbolText READ symbolText CONSTANT)
    // Why there is no result, in the current language; empty for a valid one.
    Q_PROPERTY(QString errorString READ errorString CONSTANT)
    // Its code (Query.NoExchangeRate), NoError for a valid result.
    Q_PROPERTY(Orvane::Query::Error error READ error CONSTANT)

public:
    Quantity() = default;
    explicit Quantity(const Value &value);
    // The result of amount in from to to, as a Conversion takes them, with the
    // reason when it is not valid.
    Quantity(const Value &result, double amount, const QVariant &from, const QVariant &to);
    // The result of the phrase, in its target units: "5 feet 8.11024 inches".
    explicit Quantity(const Query &query);

    bool isValid() const { return m_value.isValid(); }
    double number() const { return m_value.number(); }
    UnitId unitId() const { return m_value.unit().id(); }
    QString unitSymbol() const { return m_value.unit().symbol(); }
    QString text() const { return m_text; }
    QString symbolText() const { return m_symbolText; }
    QString errorString() const { return m_errorString; }
    Query::Error error() const { return m_error; }
    // What String(quantity) gives in QML.
    Q_INVOKABLE QString toString() const { return m_text; }

    bool operator==(const Quantity &other) const
    {
        return m_value == other.m_value && m_text == other.m_text && m_errorString == other.m_errorString
            && m_error == other.m_error;
    }
    bool operator!=(const Quantity &other) const { return !(*this == other); }

private:
    Value m_value;
    QString m_text;
    QString m_symbolText;
    QString m_errorString;
    Query::Error m_error = Query::NoError;
};

} // namespace Orvane

#endif
