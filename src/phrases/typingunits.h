// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TYPINGUNITS_H
#define ORVANE_TYPINGUNITS_H

#include "core/translatablemessage.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Orvane
{

// Everyday units the catalogue lacks, defined from its units for typing in
// phrases only: they have no UnitId and are never a result's unit.
struct TypingUnit {
    const char *symbol;
    const char *names; // English singular and plural, ";"-separated, translatable
    // The definition as it reads: count × times × alsoTimes ÷ per, by
    // catalogue names; null for a name that is not there.
    double count;
    const char *times;
    const char *alsoTimes;
    const char *per;
    bool takesPrefixes;
};

const QList<TypingUnit> &typingUnits();
// Every unit by its symbol and by each of its names in English and the
// current language.
QHash<QString, const TypingUnit *> typingUnitNames();
// The names' messages, for the translation template.
QList<TranslatableMessage> typingUnitMessages();

} // namespace Orvane

#endif
