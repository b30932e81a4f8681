// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_CATALOGUE_H
#define ORVANE_CATALOGUE_H

#include <orvane/unitcategory.h>

#include "core/categorybuilders.h"

namespace Orvane
{

// Declares the functions that build one category each and hand it back as a UnitCategory. The list
// in catalogue.cpp names them, so a new category needs a declaration here and an entry there. The
// order of the declarations has no effect; that of the list is the one callers get.
UnitCategory makeLengthCategory();
UnitCategory makeAreaCategory();
UnitCategory makeVolumeCategory();
UnitCategory makeTemperatureCategory();
UnitCategory makeSpeedCategory();
UnitCategory makeMassCategory();
UnitCategory makePressureCategory();
UnitCategory makeEnergyCategory();
// Its record is made by CurrencyCategoryPrivate::create, not by the default, and currencies
// without a fixed rate start as not a number.
UnitCategory makeCurrencyCategory();
UnitCategory makePowerCategory();
UnitCategory makeTimeCategory();
UnitCategory makeFuelEfficiencyCategory();
UnitCategory makeDensityCategory();
UnitCategory makeWeightPerAreaCategory();
UnitCategory makeAccelerationCategory();
UnitCategory makeForceCategory();
UnitCategory makeAngleCategory();
UnitCategory makeFrequencyCategory();
UnitCategory makeThermalConductivityCategory();
UnitCategory makeThermalFluxDensityCategory();
UnitCategory makeThermalGenerationCategory();
UnitCategory makeVoltageCategory();
UnitCategory makeElectricalCurrentCategory();
UnitCategory makeResistanceCategory();
UnitCategory makePermeabilityCategory();
UnitCategory makeBinaryDataCategory();

} // namespace Orvane

#endif
