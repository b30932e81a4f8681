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
    std::call_once(m_made, [this] {
        for (const Unit &unit : m_category->units) {
            for (const QStringView name : qTokenize(UnitPrivate::get(unit)->matchString, u';', Qt::SkipEmptyParts))
                m_map.insert(name.toString(), unit);
        }
        m_isMade = true;
    });
    return m_map;
}

void MatchMap::add(const Unit &unit) const
{
    if (!m_isMade)
        return;
    for (const QStringView name : qTokenize(UnitPrivate::get(unit)->matchString, u';', Qt::SkipEmptyParts))
        m_map.insert(name.toString(), unit);
}

} // namespace Orvane
