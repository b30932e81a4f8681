// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "value_p.h"

namespace Orvane
{

// Most values live for one conversion. A thread keeps the records of a few
// dropped values, with their unit and registry handles, for its next values:
// reusing one costs no allocation, and no reference counting either while the
// unit stays the same, which a loop of conversions mostly does.

namespace
{

constexpr int maxSpareRecords = 16;

// Constant-initialized and trivially destructible, so that it stays usable
// while the thread's other thread_local objects are destroyed.
struct SpareRecords {
    ValuePrivate *records[maxSpareRecords];
    int count;
    bool kept;         // records may be kept: the owner below will free them
    bool threadEnding; // the owner has run: records are deleted at once
};

thread_local SpareRecords spares = {};

struct SpareRecordsOwner {
    ~SpareRecordsOwner()
    {
        spares.kept = false;
        spares.threadEnding = true;
        while (spares.count > 0)
            delete spares.records[--spares.count];
    }
};

// Registers the deletion of the thread's spares at its exit, which for the
// main thread comes before the registry itself is released.
void keepSpares()
{
    if (spares.kept || spares.threadEnding)
        return;
    static thread_local SpareRecordsOwner owner;
    (void)owner;
    spares.kept = true;
}

Q_DECL_COLD_FUNCTION ValuePrivate *newRecord(double number)
{
    keepSpares();
    return new ValuePrivate(number);
}

// A record dropped on a thread that keeps none yet, or has enough.
Q_DECL_COLD_FUNCTION void keepOrDelete(ValuePrivate *d)
{
    keepSpares();
    if (spares.kept && spares.count < maxSpareRecords)
        spares.records[spares.count++] = d;
    else
        delete d;
}

} // namespace

ValuePrivate *ValuePrivate::create(double number)
{
    SpareRecords &s = spares;
    ValuePrivate *d;
    if (s.count > 0) {
        d = s.records[--s.count];
        d->number = number;
    } else {
        d = newRecord(number);
    }
    d->ref.storeRelaxed(1);
    return d;
}

ValuePrivate *ValuePrivate::create(double number, const Unit &unit)
{
    ValuePrivate *d = create(number);
    if (UnitPrivate::get(d->unit) != UnitPrivate::get(unit))
        d->unit = unit;
    return d;
}

void ValuePrivate::release(ValuePrivate *d)
{
    // A count of 1 is the caller's own reference: no other handle is left to
    // copy the record and raise it, so it needs no atomic decrement.
    if (d->ref.loadAcquire() != 1 && d->ref.deref())
        return;
    SpareRecords &s = spares;
    if (s.kept && s.count < maxSpareRecords)
        s.records[s.count++] = d;
    else
        keepOrDelete(d);
}

} // namespace Orvane
