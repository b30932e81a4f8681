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

class ValuePrivate;

namespace Detail
{

constexpr int maxSpareRecords = 16;

// The records of a thread's dropped values, kept for its next values (see
// valuerecords.cpp). Plain data, constant-initialized and trivially
// destructible: it stays usable while the thread's other thread_local
// objects are destroyed.
struct SpareRecords {
    ValuePrivate *records[maxSpareRecords];
    int count;
    bool kept;         // records may be kept: their owner will free them
    bool threadEnding; // the owner has run: records are deleted at once
};

// Initial-exec: every value created and dropped reaches it, and this model
// finds it at a fixed offset from the thread pointer, with no call. A
// library loaded by dlopen (through the QML plugin) takes the few bytes
// from the static TLS that the dynamic loader keeps spare for that.
extern __thread SpareRecords spareRecords __attribute__((tls_model("initial-exec")));

// The rare paths of ValuePrivate::create and release, out of line.
ValuePrivate *newRecord(double number);
void keepOrDelete(ValuePrivate *d);

} // namespace Detail

// The record behind a Value. Its converter keeps the registry alive for as
// long as the value exists.
class ValuePrivate : public QSharedData
{
public:
    explicit ValuePrivate(double number)
        : number(number)
    {
    }
    // Detaching shares the unit and takes a fresh handle on the registry.
    ValuePrivate(const ValuePrivate &other)
        : QSharedData()
        , number(other.number)
        , m_unit(other.m_unit == &other.m_ownUnit ? &m_ownUnit : other.m_unit)
        , m_ownUnit(other.m_ownUnit)
    {
    }
    ValuePrivate &operator=(const ValuePrivate &) = delete;
    virtual ~ValuePrivate() = default;

    // A record for a new value, holding @p number and @p unit and one
    // reference: one of the calling thread's spare records when it has one.
    static ValuePrivate *create(double number, const Unit &unit)
    {
        ValuePrivate *d = create(number);
        if (UnitPrivate::get(*d->m_unit) != UnitPrivate::get(unit))
            d->setUnit(unit);
        return d;
    }
    // As above, but the unit is left as the reused record had it: the caller
    // sets it, which costs nothing when it is the same unit.
    static ValuePrivate *create(double number)
    {
        Detail::SpareRecords &s = Detail::spareRecords;
        if (Q_UNLIKELY(s.count == 0))
            return Detail::newRecord(number);
        ValuePrivate *d = s.records[--s.count];
        d->number = number;
        d->ref.storeRelaxed(1);
        return d;
    }
    // Drops one reference on @p d; the last one makes it a spare record of
    // the calling thread, or deletes it when the thread has enough of them.
    static void release(ValuePrivate *d)
    {
        // A count of 1 is the caller's own reference: no other handle is left
        // to copy the record and raise it, so it needs no atomic decrement.
        if (d->ref.loadAcquire() != 1 && d->ref.deref())
            return;
        Detail::SpareRecords &s = Detail::spareRecords;
        if (Q_LIKELY(s.kept && s.count < Detail::maxSpareRecords))
            s.records[s.count++] = d;
        else
            Detail::keepOrDelete(d);
    }

    static const ValuePrivate *get(const Value &value) { return value.d.constData(); }

    // What Value::isValid() tests of a record.
    bool isValid() const
    {
        const UnitPrivate *u = UnitPrivate::get(*m_unit);
        return u && u->isValid() && !std::isnan(number);
    }

    // The unit of @p value without taking a reference on it; a null unit for a null value.
    static const Unit &unitOf(const Value &value)
    {
        static const Unit null;
        const ValuePrivate *d = value.d.constData();
        return d ? d->unit() : null;
    }

    const Unit &unit() const { return *m_unit; }
    // A unit of the registry is held through the registry's own handle,
    // without a reference on it: the record keeps the registry, and so the
    // unit, alive. Any other unit is held by a handle of the record's own.
    void setUnit(const Unit &unit)
    {
        const UnitPrivate *u = UnitPrivate::get(unit);
        if (u && u->registryHandle) {
            m_unit = u->registryHandle;
            if (Q_UNLIKELY(!m_ownUnit.isNull()))
                m_ownUnit = Unit();
        } else {
            m_ownUnit = unit;
            m_unit = &m_ownUnit;
        }
    }

    double number;
    Converter converter;

private:
    const Unit *m_unit = &m_ownUnit;
    Unit m_ownUnit;
};

} // namespace Orvane

#endif
