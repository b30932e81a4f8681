// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_QML_CONVERSION_H
#define ORVANE_QML_CONVERSION_H

#include "quantity.h"

#include <orvane/unit.h>

#include <QDate>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration>

namespace Orvane
{

// The QML element Conversion: a conversion that follows its inputs and the
// currency rates.
//   Conversion { amount: 5; from: "km"; to: "mi" }
//   Conversion { phrase: "5 km to mi" }
// The result properties are those of quantity: for a phrase as
// Orvane.query() gives them, otherwise as Orvane.convert() does.
class Conversion : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The number to convert, in from.
    Q_PROPERTY(double amount READ amount WRITE setAmount NOTIFY amountChanged)
    // The unit to convert from: a name as typed ("km") or an identifier (Orvane.Kilometer).
    Q_PROPERTY(QVariant from READ from WRITE setFrom NOTIFY fromChanged)
    // The unit to convert to, likewise; the category's default unit when empty or unset.
    Q_PROPERTY(QVariant to READ to WRITE setTo NOTIFY toChanged)
    // A quantity phrase ("5 ft 10 in to cm"); when not empty it is converted
    // instead of amount, from and to.
    Q_PROPERTY(QString phrase READ phrase WRITE setPhrase NOTIFY phraseChanged)
    // The day whose currency rates convert, from RateHistory; today's rates
    // when invalid or unset. A phrase is converted as if it ended in "on"
    // and the day.
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(bool valid READ isValid NOTIFY resultChanged)
    Q_PROPERTY(double number READ number NOTIFY resultChanged)
    Q_PROPERTY(Orvane::UnitId unitId READ unitId NOTIFY resultChanged)
    Q_PROPERTY(QString unitSymbol READ unitSymbol NOTIFY resultChanged)
    Q_PROPERTY(QString text READ text NOTIFY resultChanged)
    Q_PROPERTY(QString symbolText READ symbolText NOTIFY resultChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY resultChanged)
    Q_PROPERTY(Orvane::Query::Error error READ error NOTIFY resultChanged)
    // The whole result as one quantity.
    Q_PROPERTY(Orvane::Quantity result READ result NOTIFY resultChanged)

public:
    explicit Conversion(QObject *parent = nullptr);

    double amount() const { return m_amount; }
    void setAmount(double amount);
    QVariant from() const { return m_from; }
    void setFrom(const QVariant &from);
    QVariant to() const { return m_to; }
    void setTo(const QVariant &to);
    QString phrase() const { return m_phrase; }
    void setPhrase(const QString &phrase);
    QDate date() const { return m_date; }
    void setDate(const QDate &date);

    bool isValid() const { return m_result.isValid(); }
    double number() const { return m_result.number(); }
    UnitId unitId() const { return m_result.unitId(); }
    QString unitSymbol() const { return m_result.unitSymbol(); }
    QString text() const { return m_result.text(); }
    QString symbolText() const { return m_result.symbolText(); }
    QString errorString() const { return m_result.errorString(); }
    Query::Error error() const { return m_result.error(); }
    Quantity result() const { return m_result; }

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void amountChanged();
    void fromChanged();
    void toChanged();
    void phraseChanged();
    void dateChanged();
    void resultChanged();

private:
    void evaluate();

    double m_amount = 0;
    QVariant m_from;
    QVariant m_to;
    QString m_phrase;
    QDate m_date;
    Quantity m_result;
    bool m_complete = true; // false while QML sets the first values
};

} // namespace Orvane

#endif
