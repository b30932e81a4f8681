// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "eurodays.h"

namespace Orvane
{

// Maps a currency to the first day it converts at its fixed euro rate, one group of cases for each
// day: Ats to Pte share 1 January 1999, Grd follows in 2001. Any other unit gets a null QDate, so
// callers test isValid() first.
QDate euroDay(UnitId currency)
{
    switch (currency) {
    case Ats:
    case Bef:
    case Dem:
    case Esp:
    case Fim:
    case Frf:
    case Iep:
    case Itl:
    case Luf:
    case Nlg:
    case Pte:
        return QDate(1999, 1, 1);
    case Grd:
        return QDate(2001, 1, 1);
    case Sit:
        return QDate(2007, 1, 1);
    case Cyp:
    case Mtl:
        return QDate(2008, 1, 1);
    case Skk:
        return QDate(2009, 1, 1);
    case Eek:
        return QDate(2011, 1, 1);
    case Lvl:
        return QDate(2014, 1, 1);
    case Ltl:
        return QDate(2015, 1, 1);
    case Hrk:
        return QDate(2023, 1, 1);
    case Bgn:
        return QDate(2026, 1, 1);
    default:
        return QDate();
    }
}

} // namespace Orvane
