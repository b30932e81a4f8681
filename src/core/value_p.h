// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_VALUE_P_H
#define ORVANE_VALUE_P_H

#include <orvane/converter.h>
#include <orvane/unit.h>

#include "unit_p.h"

#include <QSharedData>

#include <cmath>

namespace Orvane
{

// The record behind a Value. Its converter keeps the registry alive for as
// long as the value exists.
class ValuePrivate : public QSharedData
{
public:
    explicit ValuePrivate(double number, const Unit &unit = Unit())
        : number(number)
        , unit(unit)
    {
    }
    // Detaching shares the unit and takes a fresh handle on the registry.
    ValuePrivate(const ValuePrivate &other)
        : QSharedData()
        , number(other.number)
        , unit(other.unit)
    {
    }
    ValuePrivate &operator=(const ValuePrivate &) = delete;
    virtual ~ValuePrivate() = default;

    // A record for a new value, holding @p number and @p unit and one
    // reference: one of the calling thread's spare records when it has one.
    static ValuePrivate *create(double number, const Unit &unit);
    // As above, but the unit is left as the reused record had it: the caller
    // sets it, which costs nothing when it is the same unit.
    static ValuePrivate *create(double number);
    // Drops one reference on @p d; the last one makes it a spare record of
    // the calling thread, or deletes it when the thread has enough of them.
    static void release(ValuePrivate *d);

    static const ValuePrivate *get(const Value &value) { return value.d.constData(); }

    // What Value::isValid() tests of a record.
    bool isValid() const
    {
        const UnitPrivate *u = UnitPrivate::get(unit);
        return u && u->isValid() && !std::isnan(number);
    }

    // The unit of @p value without taking a reference on it; a null unit for a null value.
    static const Unit &unitOf(const Value &value)
    {
        static const Unit null;
        const ValuePrivate *d = value.d.constData();
        return d ? d->unit : null;
    }

    double number;
    Unit unit;
    Converter converter;
};

} // namespace Orvane

#endif
