// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"

namespace Orvane
{

UnitCategory makeElectricalCurrentCategory()
{
    // The name is one word, as applications look it up; the value+symbol
    // context has no closing parenthesis.
    CatalogueBuilder b(ElectricalCurrentCategory, "ElectricalCurrent", "ElectricalCurrent",
                       "%1 value, %2 unit symbol (electrical current", "electrical current unit symbol");
    b.dimension("A");

    // The ampere with every SI prefix, yotta down to yocto. The colloquial
    // "amp" spellings exist only for the unit itself and milli to pico.
    b.add({Yottaampere, "YA", 1e24, Plain, "yottaampere", "yottaamperes"});
    b.add({Zettaampere, "ZA", 1e21, Plain, "zettaampere", "zettaamperes"});
    b.add({Exaampere, "EA", 1e18, Plain, "exaampere", "exaamperes"});
    // PA and pA differ only in case yet lie 27 powers of ten apart. The same goes for YA and yA,
    // ZA and zA, MA and mA, so the case of a symbol has to be kept.
    b.add({Petaampere, "PA", 1e15, Plain, "petaampere", "petaamperes"});
    b.add({Teraampere, "TA", 1e12, Plain, "teraampere", "teraamperes"});
    b.add({Gigaampere, "GA", 1e9, Common, "gigaampere", "gigaamperes"});
    b.add({Megaampere, "MA", 1000000, Common, "megaampere", "megaamperes"});
    b.add({Kiloampere, "kA", 1000, Common, "kiloampere", "kiloamperes"});
    b.add({Hectoampere, "hA", 100, Plain, "hectoampere", "hectoamperes"});
    b.add({Decaampere, "daA", 10, Plain, "decaampere", "decaamperes"});
    // A bare brace list has no members to call, so a row that sets its own synonyms has to name
    // UnitRow.
    b.add(UnitRow{Ampere, "A", 1, Default, "ampere", "amperes"}.synonyms("amp;amps;ampere;amperes;A"));
    b.add({Deciampere, "dA", 0.1, Plain, "deciampere", "deciamperes"});
    b.add({Centiampere, "cA", 0.01, Plain, "centiampere", "centiamperes"});
    b.add(UnitRow{Milliampere, "mA", 0.001, Plain, "milliampere", "milliamperes"}
              .synonyms("milliamp;milliamps;milliampere;milliamperes;mA"));
    // Beside µA the list holds uA, which can be typed in plain ASCII.
    b.add(UnitRow{Microampere, "µA", 1e-6, Plain, "microampere", "microamperes"}
              .synonyms("microamp;microamps;microampere;microamperes;µA;uA"));
    b.add(UnitRow{Nanoampere, "nA", 1e-9, Plain, "nanoampere", "nanoamperes"}
              .synonyms("nanoamp;nanoamps;nanoampere;nanoamperes;nA"));
    b.add(UnitRow{Picoampere, "pA", 1e-12, Plain, "picoampere", "picoamperes"}
              .synonyms("picoamp;picoamps;picoampere;picoamperes;pA"));
    b.add({Femtoampere, "fA", 1e-15, Plain, "femtoampere", "femtoamperes"});
    b.add({Attoampere, "aA", 1e-18, Plain, "attoampere", "attoamperes"});
    b.add({Zeptoampere, "zA", 1e-21, Plain, "zeptoampere", "zeptoamperes"});
    b.add({Yoctoampere, "yA", 1e-24, Plain, "yoctoampere", "yoctoamperes"});

    return b.category();
}

} // namespace Orvane
