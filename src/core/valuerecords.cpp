// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "value_p.h"

// Most values live for one conversion. A thread keeps the records of a few
// dropped values, with their unit and registry handles, for its next values:
// reusing one costs no allocation, and no reference counting either while the
// unit stays the same, which a loop of conversions mostly does.

namespace Orvane::Detail
{

__thread SpareRecords spareRecords __attribute__((tls_model("initial-exec"))) = {};

namespace
{

struct SpareRecordsOwner {
    ~SpareRecordsOwner()
    {
        spareRecords.kept = false;
        spareRecords.threadEnding = true;
        while (spareRecords.count > 0)
            delete spareRecords.records[--spareRecords.count];
    }
};

// Registers the deletion of the thread's spares at its exit, which for the
// main thread comes before the registry itself is released.
void keepSpares()
{
    if (spareRecords.kept || spareRecords.threadEnding)
        return;
    static thread_local SpareRecordsOwner owner;
    (void)owner;
    spareRecords.kept = true;
}

} // namespace

Q_DECL_COLD_FUNCTION ValuePrivate *newRecord(double number)
{
    keepSpares();
    ValuePrivate *d = new ValuePrivate(number);
    d->ref.storeRelaxed(1);
    return d;
}

// A record dropped on a thread that keeps none yet, or has enough.
Q_DECL_COLD_FUNCTION void keepOrDelete(ValuePrivate *d)
{
    keepSpares();
    if (spareRecords.kept && spareRecords.count < maxSpareRecords)
        spareRecords.records[spareRecords.count++] = d;
    else
        delete d;
}

} // namespace Orvane::Detail
