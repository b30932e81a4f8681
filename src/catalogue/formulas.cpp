// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "formulas.h"

#include "definitions.h"

#include <cmath>

namespace Orvane::formulas
{

const Formula celsius = {
    "celsius",
    [](double value, double) { return value + 273.15; },
    [](double value, double) { return value - 273.15; },
    FormulaShape::Offset,
};

const Formula fahrenheit = {
    "fahrenheit",
    [](double value, double) { return ((value + 459.67) * 5) / 9; },
    [](double value, double) { return ((value * 9) / 5) - 459.67; },
    FormulaShape::Offset,
};

// Delisle counts downwards from the boiling point of water.
const Formula delisle = {
    "delisle",
    [](double value, double) { return ((value + value) / -3) + 373.15; },
    [](double value, double) { return ((373.15 - value) * 3) * 0.5; },
    FormulaShape::Offset,
};

const Formula newton = {
    "newton",
    [](double value, double) { return ((value * 100) / 33) + 273.15; },
    [](double value, double) { return ((value - 273.15) * 33) / 100; },
    FormulaShape::Offset,
};

const Formula reaumur = {
    "reaumur",
    [](double value, double) { return ((value * 5) * 0.25) + 273.15; },
    [](double value, double) { return ((value - 273.15) * 4) / 5; },
    FormulaShape::Offset,
};

const Formula romer = {
    "romer",
    [](double value, double) { return (((value - 7.5) * 40) / 21) + 273.15; },
    [](double value, double) { return (((value - 273.15) * 21) / 40) + 7.5; },
    FormulaShape::Offset,
};

namespace
{

constexpr double fullTurn = 6.283185307179586; // the double nearest 2π

constexpr double planckTimesLight = definitions::planck * definitions::speedOfLight;

} // namespace

// In two rounded steps (divide first). A single multiplication by 360/2π
// differs in the last bit for many inputs and would no longer map π radians
// to exactly 180 degrees.
const Formula radians = {
    "radians",
    [](double value, double) { return (value / fullTurn) * 360; },
    [](double value, double) { return (value / 360) * fullTurn; },
    FormulaShape::Scale,
};

// exp2 of a whole exponent is the exact power of two.
const Formula powerOfTwo = {
    "powerOfTwo",
    [](double value, double exponent) { return std::exp2(exponent) * value; },
    [](double value, double exponent) { return value / std::exp2(exponent); },
    FormulaShape::Scale,
};

// E = h·c ÷ λ.
const Formula photonWavelength = {
    "photonWavelength",
    [](double value, double) { return planckTimesLight / (value * 1e-9); },
    [](double value, double) { return (planckTimesLight / value) / 1e-9; },
    FormulaShape::Curve,
};

const Formula reciprocal = {
    "reciprocal",
    [](double value, double factor) { return factor / value; },
    [](double value, double factor) { return factor / value; },
    FormulaShape::Curve,
};

const Formula perEuro = {
    "perEuro",
    [](double value, double rate) { return value / rate; },
    [](double value, double rate) { return value * rate; },
    FormulaShape::Scale,
};

// Natural logarithm over ln 10 rather than log10: results are kept bit for
// bit (1 W is 29.999999999999996 dBm, not 30).
const Formula decibel = {
    "decibel",
    [](double value, double reference) { return std::pow(10.0, value / 10.0) * reference; },
    [](double value, double reference) { return (std::log(value / reference) * 10.0) / 2.302585092994046; },
    FormulaShape::Curve,
};

// v = 0.836 B^(3/2) m/s. The scale value is not rounded to a whole force; a
// negative value gives not-a-number.
const Formula beaufort = {
    "beaufort",
    [](double value, double) { return std::pow(value, 1.5) * 0.836; },
    [](double value, double) { return std::pow(value / 0.836, 2.0 / 3.0); },
    FormulaShape::Curve,
};

} // namespace Orvane::formulas
