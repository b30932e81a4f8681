// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "matchmap.h"

#include "unit_p.h"
#include "unitcategory_p.h"

#include <QStringTokenizer>

namespace Orvane
{

const QMap<QString, Unit> &MatchMap::map() const
{
    const auto addFrom = [this](qsizetype first) {
        const QList<Unit> &units = m_category->units;
        for (qsizetype i = first; i < units.size(); ++i) {
            for (const QStringView name :
                 qTokenize(UnitPrivate::get(units.at(i))->matchString, u';', Qt::SkipEmptyParts))
                m_map.insert(name.toString(), units.at(i));
        }
        m_mapped = units.size();
    };
    std::call_once(m_made, addFrom, 0);
    // A map made while the user's units were read lacks them.
    if (m_hasUserUnits)
        std::call_once(m_userUnitsAdded, [&] { addFrom(m_mapped); });
    return m_map;
}

} // namespace Orvane
