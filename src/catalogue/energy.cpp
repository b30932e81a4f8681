// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"
#include "formulas.h"

namespace Orvane
{


UnitCategory makeEnergyCategory()
{
    using namespace definitions;
    CatalogueBuilder b(EnergyCategory, "Energy", "Energy", "%1 value, %2 unit symbol (energy)", "energy unit symbol");
    b.dimension("kg m2 s-2");

    b.add({Yottajoule, "YJ", 1e24, Plain, "yottajoule", "yottajoules"});
    b.add({Zettajoule, "ZJ", 1e21, Plain, "zettajoule", "zettajoules"});
    b.add({Exajoule, "EJ", 1e18, Plain, "exajoule", "exajoules"});
    b.add({Petajoule, "PJ", 1e15, Plain, "petajoule", "petajoules"});
    b.add({Terajoule, "TJ", 1e12, Plain, "terajoule", "terajoules"});
    b.add({Gigajoule, "GJ", 1e9, Plain, "gigajoule", "gigajoules"});
    b.add({Megajoule, "MJ", 1000000, Plain, "megajoule", "megajoules"});
    b.add({Kilojoule, "kJ", 1000, Common, "kilojoule", "kilojoules"});
    b.add({Hectojoule, "hJ", 100, Plain, "hectojoule", "hectojoules"});
    b.add({Decajoule, "daJ", 10, Plain, "decajoule", "decajoules"});
    b.add({Joule, "J", 1, Default, "joule", "joules"});
    b.add({Decijoule, "dJ", 0.1, Plain, "decijoule", "decijoules"});
    b.add({Centijoule, "cJ", 0.01, Plain, "centijoule", "centijoules"});
    b.add({Millijoule, "mJ", 0.001, Plain, "millijoule", "millijoules"});
    b.add(UnitRow{Microjoule, "µJ", 1e-6, Plain, "microjoule", "microjoules"}
              .synonyms("microjoule;microjoules;µJ;uJ"));
    b.add({Nanojoule, "nJ", 1e-9, Plain, "nanojoule", "nanojoules"});
    b.add({Picojoule, "pJ", 1e-12, Plain, "picojoule", "picojoules"});
    b.add({Femtojoule, "fJ", 1e-15, Plain, "femtojoule", "femtojoules"});
    b.add({Attojoule, "aJ", 1e-18, Plain, "attojoule", "attojoules"});
    b.add({Zeptojoule, "zJ", 1e-21, Plain, "zeptojoule", "zeptojoules"});
    b.add({Yoctojoule, "yJ", 1e-24, Plain, "yoctojoule", "yoctojoules"});

    // From here on registered out of numeric order.
    // By convention 2000 kilocalories; one form for singular and plural.
    b.add({GuidelineDailyAmount, "GDA", 2000 * 1000 * calorieIT, Common, "guideline daily amount",
           "guideline daily amount"});
    b.add({Electronvolt, "eV", elementaryCharge, Plain, "electronvolt", "electronvolts"});
    // Per particle. The synonyms leave out the symbol and use a lower-case
    // "j/mol" instead.
    b.add(UnitRow{JoulePerMole, "J/mol", 1 / avogadro, Plain, "joule per mole", "joules per mole"}
              .description("joule per mole")
              .synonyms("joule per mole;joulepermole;joulemol;jmol;j/mol"));
    // Likewise; "kilojoule per mole" is listed twice.
    b.add(UnitRow{KilojoulePerMole, "kJ/mol", 1000 / avogadro, Plain, "kilojoule per mole",
                  "kilojoules per mole"}
              .description("kilojoule per mole")
              .synonyms("kilojoule per mole;kilojoulepermole;kilojoule per mole;kilojoulemol;kjmol;kj/mol"));
    b.add({Rydberg, "Ry", planck * speedOfLight * rydbergConstant, Plain, "rydberg", "rydbergs"});
    b.add({Kilocalorie, "kcal", 1000 * calorieIT, Common, "kilocalorie", "kilocalories"});
    // One form for singular and plural; the synonyms leave out the name.
    b.add(UnitRow{BTU, "BTU", btuIT, Common, "BTU", "BTU"}
              .description("British Thermal Unit")
              .synonyms("Btu;BTU;Btus;BTUs"));
    // "erg" for both integer forms, but "ergs" in the list and the real amount.
    b.add(UnitRow{Erg, "Erg", 1e-7, Common, "erg", "erg"}
              .description("ergs")
              .synonyms("Erg;erg;Ergs;ergs")
              .real("%1 ergs"));
    // "nm" resolves to the Length nanometer first in lookups across categories.
    b.add(UnitRow{PhotonNanometer, "nm", 1, Plain, "nanometer", "nanometers"}
              .description("photon wavelength in nanometers")
              .synonyms("nm;photon wavelength;photon wavelength in nanometers")
              .formula(&formulas::photonWavelength));

    return b.category();
}

} // namespace Orvane
