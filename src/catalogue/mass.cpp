// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"

namespace Orvane
{

UnitCategory makeMassCategory()
{
    using namespace definitions;
    CatalogueBuilder b(MassCategory, "Mass", "Mass", "%1 value, %2 unit symbol (mass)", "mass unit symbol");
    b.dimension("kg");

    // Factors are in grams; the kilogram is the default unit nonetheless.
    b.add({Yottagram, "Yg", 1e24, Plain, "yottagram", "yottagrams"});
    b.add({Zettagram, "Zg", 1e21, Plain, "zettagram", "zettagrams"});
    b.add({Exagram, "Eg", 1e18, Plain, "exagram", "exagrams"});
    b.add({Petagram, "Pg", 1e15, Plain, "petagram", "petagrams"});
    b.add({Teragram, "Tg", 1e12, Plain, "teragram", "teragrams"});
    b.add({Gigagram, "Gg", 1e9, Plain, "gigagram", "gigagrams"});
    b.add({Megagram, "Mg", 1000000, Plain, "megagram", "megagrams"});
    b.add({Kilogram, "kg", 1000, Default, "kilogram", "kilograms"});
    b.add({Hectogram, "hg", 100, Plain, "hectogram", "hectograms"});
    b.add({Decagram, "dag", 10, Plain, "decagram", "decagrams"});
    // "g" is also the acceleration of gravity; Mass comes first in lookups.
    b.add({Gram, "g", 1, Common, "gram", "grams"});
    b.add({Decigram, "dg", 0.1, Plain, "decigram", "decigrams"});
    b.add({Centigram, "cg", 0.01, Plain, "centigram", "centigrams"});
    b.add({Milligram, "mg", 0.001, Common, "milligram", "milligrams"});
    b.add(UnitRow{Microgram, "µg", 1e-6, Plain, "microgram", "micrograms"}
              .synonyms("microgram;micrograms;µg;ug"));
    b.add({Nanogram, "ng", 1e-9, Plain, "nanogram", "nanograms"});
    b.add({Picogram, "pg", 1e-12, Plain, "picogram", "picograms"});
    b.add({Femtogram, "fg", 1e-15, Plain, "femtogram", "femtograms"});
    b.add({Attogram, "ag", 1e-18, Plain, "attogram", "attograms"});
    b.add({Zeptogram, "zg", 1e-21, Plain, "zeptogram", "zeptograms"});
    b.add({Yoctogram, "yg", 1e-24, Plain, "yoctogram", "yoctograms"});
    // "ton" is the tonne by convention, neither the short nor the long ton.
    b.add(UnitRow{Ton, "t", 1000000, Common, "ton", "tons"}.synonyms("ton;tons;t;tonne;tonnes"));
    b.add(UnitRow{Carat, "CD", 0.2, Plain, "carat", "carats"}.synonyms("carat;carats;CD;ct"));
    b.add(UnitRow{Pound, "lb", pound / gram, Common, "pound", "pounds"}.synonyms("pound;pounds;lb;lbs"));
    b.add({Ounce, "oz", ounce / gram, Common, "ounce", "ounces"});
    b.add({TroyOunce, "t oz", 480 * grain / gram, Plain, "troy ounce", "troy ounces"});
    // Weighs 1 N under standard gravity. "newton", "newtons", "kN" and "kilonewton" resolve
    // here before Force; "N" resolves to the degree Newton of Temperature.
    b.add({MassNewton, "N", 1 / standardGravity / gram, Plain, "newton", "newtons"});
    // The plural is "kilonewton" too, in every text of the row.
    b.add({MassKilonewton, "kN", 1000 * (1 / standardGravity / gram), Plain, "kilonewton", "kilonewton"});
    // One form for singular and plural; the synonyms leave out the repetition.
    b.add(UnitRow{Stone, "st", 14 * pound / gram, Plain, "stone", "stone"}.synonyms("stone;st"));

    return b.category();
}

} // namespace Orvane
