// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_QML_CONVERSIONFAILURE_H
#define ORVANE_QML_CONVERSIONFAILURE_H

#include <orvane/query.h>

#include <QString>
#include <QVariant>

namespace Orvane
{

// Why an amount in a unit gives no result in another, as a phrase would say
// it: Query's code, and the text of that code's phrase message in the
// current language.
struct ConversionFailure {
    Query::Error error = Query::NoError;
    QString text;
};

// Whether a conversion reads @p unit as a unit's name as typed, or as its
// identifier: an enum value, an int or a whole double in the range of an
// int, so that converting it to one is defined.
bool isUnitName(const QVariant &unit);
bool isUnitIdentifier(const QVariant &unit);

// For amount in from, to to, as Conversion takes them: a unit's name as
// typed or its identifier, to empty or unset for the default unit. Only
// for a conversion that gave no result.
ConversionFailure conversionFailure(double amount, const QVariant &from, const QVariant &to);

} // namespace Orvane

#endif
