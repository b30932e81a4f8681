// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "everydayreading.h"

#include "core/converter_p.h"
#include "core/unitcategory_p.h"

#include <algorithm>
#include <initializer_list>

namespace Orvane
{

namespace
{

// A category whose names are read in it rather than in the others listed
// when a name is known to several and no target chooses.
struct Preference {
    CategoryId category;
    std::initializer_list<CategoryId> over;
};

// Each line names the shared names it decides; a name shared by categories
// that no line orders has no everyday sense.
const Preference preferences[] = {
    // N, kN, newton: the force, not Mass's weight of a newton or the degree Newton.
    {ForceCategory, {MassCategory, TemperatureCategory}},
    // ms, minute, second: times, not "ms" for meters per second or arc minutes and seconds.
    {TimeCategory, {SpeedCategory, AngleCategory}},
    // ", nm: the inch and nanometer, not the arc second or the photon wavelength.
    {LengthCategory, {AngleCategory, EnergyCategory}},
    // g, pound: the gram and pound, not standard gravity or the pound sterling.
    {MassCategory, {AccelerationCategory, CurrencyCategory}},
    // squaremicrometers: the area, as "square micrometers" is, not the permeability.
    {AreaCategory, {PermeabilityCategory}},
};

bool isPreferred(CategoryId category, CategoryId over)
{
    for (const Preference &preference : preferences) {
        if (preference.category != category)
            continue;
        for (const CategoryId other : preference.over) {
            if (other == over)
                return true;
        }
    }
    return false;
}

} // namespace

Readings exactReadings(const ConverterPrivate &registry, const QStringList &names)
{
    Readings readings;
    for (const UnitCategory &category : registry.categories) {
        const UnitCategoryPrivate *record = UnitCategoryPrivate::get(category);
        const bool all = std::all_of(names.begin(), names.end(), [record](const QString &name) {
            const Unit *unit = record->find(name);
            return unit && unit->isValid();
        });
        if (all)
            readings.append(category.id());
    }
    return readings;
}

CategoryId everydayReading(const Readings &readings)
{
    for (const CategoryId candidate : readings) {
        const bool beforeAll = std::all_of(readings.begin(), readings.end(), [candidate](CategoryId other) {
            return other == candidate || isPreferred(candidate, other);
        });
        if (beforeAll)
            return candidate;
    }
    return InvalidCategory;
}

} // namespace Orvane
