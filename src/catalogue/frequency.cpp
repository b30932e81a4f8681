// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"

namespace Orvane
{

// Builds the frequency category: one builder receives the names and dimension, then a row per
// unit, and hands back the finished category. Each factor is the unit's size in hertz, so a
// conversion between two rows passes through hertz. The last row turns a count per minute into one
// per second with 1/60, so 3000 RPM is 50 Hz.
UnitCategory makeFrequencyCategory()
{
    // The value+symbol context has no closing parenthesis; translators know it so.
    CatalogueBuilder b(FrequencyCategory, "Frequency", "Frequency", "%1 value, %2 unit symbol (frequency",
                       "frequency unit symbol");
    // The dimension is written as a base unit followed by its exponent: per second.
    b.dimension("s-1");

    // The plurals add "s" to the singular throughout ("hertzs").
    b.add({Yottahertz, "YHz", 1e24, Plain, "yottahertz", "yottahertzs"});
    b.add({Zettahertz, "ZHz", 1e21, Plain, "zettahertz", "zettahertzs"});
    b.add({Exahertz, "EHz", 1e18, Plain, "exahertz", "exahertzs"});
    b.add({Petahertz, "PHz", 1e15, Plain, "petahertz", "petahertzs"});
    b.add({Terahertz, "THz", 1e12, Plain, "terahertz", "terahertzs"});
    b.add({Gigahertz, "GHz", 1e9, Common, "gigahertz", "gigahertzs"});
    b.add({Megahertz, "MHz", 1000000, Common, "megahertz", "megahertzs"});
    b.add({Kilohertz, "kHz", 1000, Common, "kilohertz", "kilohertzs"});
    b.add({Hectohertz, "hHz", 100, Plain, "hectohertz", "hectohertzs"});
    // The two-letter prefix keeps this symbol apart from "dHz", a unit 100 times smaller.
    b.add({Decahertz, "daHz", 10, Plain, "decahertz", "decahertzs"});
    b.add({Hertz, "Hz", 1, Default, "hertz", "hertzs"});
    b.add({Decihertz, "dHz", 0.1, Plain, "decihertz", "decihertzs"});
    b.add({Centihertz, "cHz", 0.01, Plain, "centihertz", "centihertzs"});
    // Differs from "MHz" only in the case of its first letter, yet the two are a factor of 1e9
    // apart.
    b.add({Millihertz, "mHz", 0.001, Plain, "millihertz", "millihertzs"});
    // The list is spelled out to add "uHz", which can be typed without the micro sign.
    b.add(UnitRow{Microhertz, "µHz", 1e-6, Plain, "microhertz", "microhertzs"}
              .synonyms("microhertz;microhertzs;µHz;uHz"));
    b.add({Nanohertz, "nHz", 1e-9, Plain, "nanohertz", "nanohertzs"});
    b.add({Picohertz, "pHz", 1e-12, Plain, "picohertz", "picohertzs"});
    b.add({Femtohertz, "fHz", 1e-15, Plain, "femtohertz", "femtohertzs"});
    b.add({Attohertz, "aHz", 1e-18, Plain, "attohertz", "attohertzs"});
    b.add({Zeptohertz, "zHz", 1e-21, Plain, "zeptohertz", "zeptohertzs"});
    b.add({Yoctohertz, "yHz", 1e-24, Plain, "yoctohertz", "yoctohertzs"});
    // The plural comes first among the synonyms.
    b.add(UnitRow{RevolutionPerMinute, "RPM", 0.016666666666666666, Common, "revolution per minute",
                  "revolutions per minute"}
              .synonyms("revolutions per minute;revolution per minute;RPM"));

    return b.category();
}

} // namespace Orvane
