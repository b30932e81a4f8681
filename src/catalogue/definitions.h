// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_DEFINITIONS_H
#define ORVANE_DEFINITIONS_H

// The exact bases that the catalogue's units are defined by, in SI units
// (meter, kilogram, second, joule, pascal, kelvin), each written as its
// definition reads. A row made from them is written from them (the mile as
// 5280 feet), so that one base feeds every unit made from it.
namespace Orvane::definitions
{

constexpr double pi = 3.141592653589793; // the double nearest π

// Decimal multiples that rows in other units than the SI ones divide by.
constexpr double gram = 1e-3;
constexpr double liter = 1e-3;
constexpr double kilometer = 1000;
constexpr double hour = 3600;
constexpr double day = 86400;

// The international yard and pound of 1959.
constexpr double inch = 0.0254;
constexpr double foot = 0.3048;
constexpr double yard = 0.9144;
constexpr double mile = 5280 * foot;
constexpr double nauticalMile = 1852;
constexpr double squareInch = inch * inch;
constexpr double squareFoot = foot * foot;
constexpr double squareYard = yard * yard;
constexpr double cubicInch = inch * inch * inch;
constexpr double cubicFoot = 1728 * cubicInch;
constexpr double cubicYard = yard * yard * yard;
constexpr double pound = 0.45359237;
constexpr double ounce = pound / 16;
constexpr double grain = pound / 7000;

// The US liquid gallon is 231 cubic inches; the imperial gallon 4.54609 liters.
constexpr double gallonUS = 231 * cubicInch;
constexpr double fluidOunceUS = gallonUS / 128;
constexpr double gallonImperial = 0.00454609;

constexpr double standardGravity = 9.80665; // m/s²
constexpr double poundForce = pound * standardGravity;
constexpr double atmosphere = 101325; // Pa
// The conventional density of mercury of the manometer units, kg/m³.
constexpr double mercuryDensity = 13595.1;

// The degree Fahrenheit, and the Rankine, as a temperature difference in kelvins.
constexpr double fahrenheitDegree = 5.0 / 9;
// The International Table calorie, and the Btu as 1 cal/(g·°C) for a pound
// and a degree Fahrenheit.
constexpr double calorieIT = 4.1868;
constexpr double btuIT = calorieIT * (pound / gram) * fahrenheitDegree;

// The defining constants of the SI (2019), and the Rydberg constant as CODATA
// 2018 measured it, in 1/m.
constexpr double speedOfLight = 299792458;
constexpr double planck = 6.62607015e-34;
constexpr double elementaryCharge = 1.602176634e-19;
constexpr double avogadro = 6.02214076e23;
constexpr double rydbergConstant = 10973731.568160;

// Astronomy (IAU 2012 and 2015): the light-year is a Julian year's path of light.
constexpr double astronomicalUnit = 149597870700;
constexpr double julianYear = 365.25 * day;

} // namespace Orvane::definitions

#endif
