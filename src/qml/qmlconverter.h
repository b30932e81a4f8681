// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_QML_QMLCONVERTER_H
#define ORVANE_QML_QMLCONVERTER_H

#include "quantity.h"

#include <orvane/currencyrates.h>
#include <orvane/unit.h>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

namespace Orvane
{

// The singleton Orvane of the QML module: conversions, the identifiers of
// the Orvane namespace (Orvane.Kilometer, Orvane.LengthCategory), and the
// currency rates' update.
class QmlConverter : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Orvane)
    QML_SINGLETON
    QML_EXTENDED_NAMESPACE(Orvane)
    // The rates are those of Orvane::CurrencyRates, which every update in the
    // process changes, from C++ or QML, and another process's replacement of
    // the cache file.
    // True while a download of the rates runs.
    Q_PROPERTY(bool updatingRates READ isUpdatingRates NOTIFY updatingRatesChanged)
    // When the rates in the cache were last written; invalid before the first download.
    Q_PROPERTY(QDateTime ratesUpdated READ ratesUpdated NOTIFY ratesChanged)
    // The day of the rates in use, as their table gives it, at its start in
    // local time; invalid without a table. Not a QDate: QML makes that a Date
    // at midnight UTC, which west of UTC shows the day before.
    Q_PROPERTY(QDateTime ratesDate READ ratesDate NOTIFY ratesChanged)
    // Why the last update failed, was refused or could not start; empty
    // while one runs and after one that succeeded.
    Q_PROPERTY(QString ratesErrorString READ ratesErrorString NOTIFY ratesErrorStringChanged)
    // Its code (CurrencyRates.OlderThanCache), and Qt's error beside CurrencyRates.NetworkError.
    Q_PROPERTY(Orvane::CurrencyRates::Error ratesError READ ratesError NOTIFY ratesErrorStringChanged)
    Q_PROPERTY(int ratesNetworkError READ ratesNetworkError NOTIFY ratesErrorStringChanged)

public:
    explicit QmlConverter(QObject *parent = nullptr);

    // number in the unit typed as from, converted to the unit typed as to
    // (the category's default unit when empty); invalid when not possible.
    Q_INVOKABLE Orvane::Quantity convert(double number, const QString &from, const QString &to = QString()) const;
    // The same by identifiers, as the models' identifier role gives them.
    Q_INVOKABLE Orvane::Quantity convert(double number, Orvane::UnitId from, Orvane::UnitId to) const;
    // A phrase as typed ("5 km to mi", "5 ft 10 in to cm"), its amounts read
    // as the default locale writes numbers; invalid with an errorString when
    // it does not parse or convert.
    Q_INVOKABLE Orvane::Quantity query(const QString &text) const;

    // Starts downloading the currency rates whatever the cache's age; false
    // when no download could start (ratesError says why).
    Q_INVOKABLE bool updateRates();

    bool isUpdatingRates() const;
    QDateTime ratesUpdated() const;
    QDateTime ratesDate() const;
    QString ratesErrorString() const;
    CurrencyRates::Error ratesError() const;
    int ratesNetworkError() const;

Q_SIGNALS:
    void updatingRatesChanged();
    // The rates in use have changed.
    void ratesChanged();
    void ratesErrorStringChanged();
};

} // namespace Orvane

#endif
