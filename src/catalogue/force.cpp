// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"

namespace Orvane
{

UnitCategory makeForceCategory()
{
    // The value+symbol context has no closing parenthesis; translators know it so.
    using namespace definitions;
    CatalogueBuilder b(ForceCategory, "Force", "Force", "%1 value, %2 unit symbol (force", "force unit symbol");
    // Exponents follow their symbols directly: this is kg·m/s², the newton in base units.
    b.dimension("kg m s-2");

    b.add({Yottanewton, "YN", 1e24, Plain, "yottanewton", "yottanewtons"});
    b.add({Zettanewton, "ZN", 1e21, Plain, "zettanewton", "zettanewtons"});
    b.add({Exanewton, "EN", 1e18, Plain, "exanewton", "exanewtons"});
    b.add({Petanewton, "PN", 1e15, Plain, "petanewton", "petanewtons"});
    b.add({Teranewton, "TN", 1e12, Plain, "teranewton", "teranewtons"});
    b.add({Giganewton, "GN", 1e9, Plain, "giganewton", "giganewtons"});
    b.add({Meganewton, "MN", 1000000, Plain, "meganewton", "meganewtons"});
    // "kN", "kilonewton" and the newton's names are Mass units first in lookups
    // across categories, and "N" is a Temperature unit first.
    b.add({Kilonewton, "kN", 1000, Common, "kilonewton", "kilonewtons"});
    b.add({Hectonewton, "hN", 100, Plain, "hectonewton", "hectonewtons"});
    b.add({Decanewton, "daN", 10, Plain, "decanewton", "decanewtons"});
    b.add({Newton, "N", 1, Default, "newton", "newtons"});
    b.add({Decinewton, "dN", 0.1, Plain, "decinewton", "decinewtons"});
    b.add({Centinewton, "cN", 0.01, Plain, "centinewton", "centinewtons"});
    b.add({Millinewton, "mN", 0.001, Plain, "millinewton", "millinewtons"});
    b.add(UnitRow{Micronewton, "µN", 1e-6, Plain, "micronewton", "micronewtons"}
              .synonyms("micronewton;micronewtons;µN;uN"));
    b.add({Nanonewton, "nN", 1e-9, Plain, "nanonewton", "nanonewtons"});
    b.add({Piconewton, "pN", 1e-12, Plain, "piconewton", "piconewtons"});
    b.add({Femtonewton, "fN", 1e-15, Plain, "femtonewton", "femtonewtons"});
    b.add({Attonewton, "aN", 1e-18, Plain, "attonewton", "attonewtons"});
    b.add({Zeptonewton, "zN", 1e-21, Plain, "zeptonewton", "zeptonewtons"});
    b.add({Yoctonewton, "yN", 1e-24, Plain, "yoctonewton", "yoctonewtons"});
    // One gram accelerated by 1 cm/s²: 1e-3 kg times 1e-2 m/s² gives 1e-5 N.
    b.add({Dyne, "dyn", 1e-5, Plain, "dyne", "dynes"});
    // The weight of one kilogram under standard gravity, 9.80665 N.
    b.add(UnitRow{Kilopond, "kp", standardGravity, Plain, "kilopond", "kiloponds"}
              .synonyms("kilogram-force;kilopond;kiloponds;kp"));
    // The pound-force has no separate plural: one text serves both integer forms.
    b.add(UnitRow{PoundForce, "lbf", poundForce, Plain, "pound-force", "pound-force"}.synonyms("pound-force;lbf"));
    // One pound accelerated by 1 ft/s², about 0.138255 N. Gravity plays no part in it, so a
    // pound-force is about 32.174 poundals.
    b.add({Poundal, "pdl", pound * foot, Plain, "poundal", "poundals"});

    return b.category();
}

} // namespace Orvane
