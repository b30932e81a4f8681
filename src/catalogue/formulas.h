// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_FORMULAS_H
#define ORVANE_FORMULAS_H

#include "core/unitsource.h"
// perDollar, beside the dollar's rate in use that it reads.
#include "currency/dollarpeg.h"

namespace Orvane::formulas
{

// The units that map to their category's default unit by more than a factor.
// Each formula keeps its operation order, since the rounding of every step
// shows in the results.

// Temperature scales, to and from kelvin; their factor is not read.
extern const Formula celsius;
extern const Formula fahrenheit;
extern const Formula delisle;
extern const Formula newton;
extern const Formula reaumur;
extern const Formula romer;
// Radians against degrees.
extern const Formula radians;
// The factor holds an exponent e: one unit is 2^e bits.
extern const Formula powerOfTwo;
// A photon's wavelength in nanometers against its energy in joules.
extern const Formula photonWavelength;
// Distance per volume against volume per distance: factor / x both ways.
extern const Formula reciprocal;
// A currency at a rate fixed in units per euro, the factor: amounts are
// divided by it, never multiplied by its inverse.
extern const Formula perEuro;
// A power level in decibels relative to the factor, in watts.
extern const Formula decibel;
// The Beaufort wind force scale.
extern const Formula beaufort;

} // namespace Orvane::formulas

#endif
