// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"

namespace Orvane
{

// Fills a builder with the dimension and one row per unit, then returns the finished category.
// Each factor is the size of the unit in volts, with the default unit at 1, so 5 kV are 5 * 1000 =
// 5000 V.
UnitCategory makeVoltageCategory()
{
    // The value+symbol context has no closing parenthesis; translators know it so.
    CatalogueBuilder b(VoltageCategory, "Voltage", "Voltage", "%1 value, %2 unit symbol (voltage",
                       "voltage unit symbol");
    // The volt in base units: a watt, kg m2 s-3, per ampere.
    b.dimension("kg m2 s-3 A-1");

    // The volt with every SI prefix, yotta down to yocto, then the statvolt.
    b.add({Yottavolt, "YV", 1e24, Plain, "yottavolt", "yottavolts"});
    b.add({Zettavolt, "ZV", 1e21, Plain, "zettavolt", "zettavolts"});
    b.add({Exavolt, "EV", 1e18, Plain, "exavolt", "exavolts"});
    b.add({Petavolt, "PV", 1e15, Plain, "petavolt", "petavolts"});
    b.add({Teravolt, "TV", 1e12, Plain, "teravolt", "teravolts"});
    b.add({Gigavolt, "GV", 1e9, Common, "gigavolt", "gigavolts"});
    // Some symbols differ by case alone: MV and mV are a factor of 1e9 apart, PV and pV 1e27.
    b.add({Megavolt, "MV", 1000000, Common, "megavolt", "megavolts"});
    b.add({Kilovolt, "kV", 1000, Common, "kilovolt", "kilovolts"});
    b.add({Hectovolt, "hV", 100, Plain, "hectovolt", "hectovolts"});
    b.add({Decavolt, "daV", 10, Plain, "decavolt", "decavolts"});
    b.add({Volt, "V", 1, Default, "volt", "volts"});
    b.add({Decivolt, "dV", 0.1, Plain, "decivolt", "decivolts"});
    b.add({Centivolt, "cV", 0.01, Plain, "centivolt", "centivolts"});
    b.add({Millivolt, "mV", 0.001, Plain, "millivolt", "millivolts"});
    // The written-out list takes in uV, an ASCII spelling of the symbol.
    b.add(UnitRow{Microvolt, "µV", 1e-6, Plain, "microvolt", "microvolts"}.synonyms("microvolt;microvolts;µV;uV"));
    b.add({Nanovolt, "nV", 1e-9, Plain, "nanovolt", "nanovolts"});
    b.add({Picovolt, "pV", 1e-12, Plain, "picovolt", "picovolts"});
    b.add({Femtovolt, "fV", 1e-15, Plain, "femtovolt", "femtovolts"});
    b.add({Attovolt, "aV", 1e-18, Plain, "attovolt", "attovolts"});
    b.add({Zeptovolt, "zV", 1e-21, Plain, "zeptovolt", "zeptovolts"});
    b.add({Yoctovolt, "yV", 1e-24, Plain, "yoctovolt", "yoctovolts"});
    // The speed of light in meters per second, divided by 1e6.
    b.add({Statvolt, "stV", 299.792458, Plain, "statvolt", "statvolts"});

    return b.category();
}

} // namespace Orvane
