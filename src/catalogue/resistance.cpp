// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"

namespace Orvane
{

UnitCategory makeResistanceCategory()
{
    // The value+symbol context has no closing parenthesis; translators know it so.
    CatalogueBuilder b(ResistanceCategory, "Resistance", "Resistance",
                       "%1 value, %2 unit symbol (electrical resistance", "electrical resistance unit symbol");
    b.dimension("kg m2 s-3 A-2");

    // The ohm with every SI prefix, yotta down to yocto. Ω is the Greek capital
    // omega (U+03A9), not the ohm sign (U+2126); the prefixes keep their vowel
    // ("kiloohm").
    b.add({Yottaohm, "YΩ", 1e24, Plain, "yottaohm", "yottaohms"});
    b.add({Zettaohm, "ZΩ", 1e21, Plain, "zettaohm", "zettaohms"});
    b.add({Exaohm, "EΩ", 1e18, Plain, "exaohm", "exaohms"});
    b.add({Petaohm, "PΩ", 1e15, Plain, "petaohm", "petaohms"});
    b.add({Teraohm, "TΩ", 1e12, Plain, "teraohm", "teraohms"});
    b.add({Gigaohm, "GΩ", 1e9, Common, "gigaohm", "gigaohms"});
    b.add({Megaohm, "MΩ", 1000000, Common, "megaohm", "megaohms"});
    b.add({Kiloohm, "kΩ", 1000, Common, "kiloohm", "kiloohms"});
    b.add({Hectoohm, "hΩ", 100, Plain, "hectoohm", "hectoohms"});
    b.add({Decaohm, "daΩ", 10, Plain, "decaohm", "decaohms"});
    b.add({Ohm, "Ω", 1, Default, "ohm", "ohms"});
    b.add({Deciohm, "dΩ", 0.1, Plain, "deciohm", "deciohms"});
    b.add({Centiohm, "cΩ", 0.01, Plain, "centiohm", "centiohms"});
    b.add({Milliohm, "mΩ", 0.001, Plain, "milliohm", "milliohms"});
    b.add(UnitRow{Microohm, "µΩ", 1e-6, Plain, "microohm", "microohms"}.synonyms("microohm;microohms;µΩ;uΩ"));
    b.add({Nanoohm, "nΩ", 1e-9, Plain, "nanoohm", "nanoohms"});
    b.add({Picoohm, "pΩ", 1e-12, Plain, "picoohm", "picoohms"});
    b.add({Femtoohm, "fΩ", 1e-15, Plain, "femtoohm", "femtoohms"});
    b.add({Attoohm, "aΩ", 1e-18, Plain, "attoohm", "attoohms"});
    b.add({Zeptoohm, "zΩ", 1e-21, Plain, "zeptoohm", "zeptoohms"});
    b.add({Yoctoohm, "yΩ", 1e-24, Plain, "yoctoohm", "yoctoohms"});

    return b.category();
}

} // namespace Orvane
