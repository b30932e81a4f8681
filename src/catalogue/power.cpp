// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"
#include "formulas.h"

namespace Orvane
{


// Builds the power category from two kinds of rows that share one builder. The watt, its prefixed
// forms and the horsepower are linear, with a factor that is the unit's size in watts. The decibel
// rows are logarithmic: their factor is the reference power in watts, and the attached formula
// does the conversion.
UnitCategory makePowerCategory()
{
    using namespace definitions;
    CatalogueBuilder b(PowerCategory, "Power", "Power", "%1 value, %2 unit symbol (power)", "power unit symbol");
    // The watt in base units, a joule per second.
    b.dimension("kg m2 s-3");

    b.add({Yottawatt, "YW", 1e24, Plain, "yottawatt", "yottawatts"});
    b.add({Zettawatt, "ZW", 1e21, Plain, "zettawatt", "zettawatts"});
    b.add({Exawatt, "EW", 1e18, Plain, "exawatt", "exawatts"});
    b.add({Petawatt, "PW", 1e15, Plain, "petawatt", "petawatts"});
    b.add({Terawatt, "TW", 1e12, Plain, "terawatt", "terawatts"});
    b.add({Gigawatt, "GW", 1e9, Plain, "gigawatt", "gigawatts"});
    // Only the case of the first letter separates this symbol from "mW", which is 1e9 times
    // smaller.
    b.add({Megawatt, "MW", 1000000, Plain, "megawatt", "megawatts"});
    b.add({Kilowatt, "kW", 1000, Common, "kilowatt", "kilowatts"});
    b.add({Hectowatt, "hW", 100, Plain, "hectowatt", "hectowatts"});
    b.add({Decawatt, "daW", 10, Plain, "decawatt", "decawatts"});
    b.add({Watt, "W", 1, Default, "watt", "watts"});
    b.add({Deciwatt, "dW", 0.1, Plain, "deciwatt", "deciwatts"});
    b.add({Centiwatt, "cW", 0.01, Plain, "centiwatt", "centiwatts"});
    b.add({Milliwatt, "mW", 0.001, Plain, "milliwatt", "milliwatts"});
    // The explicit list adds "uW" for keyboards without the micro sign.
    b.add(UnitRow{Microwatt, "µW", 1e-6, Plain, "microwatt", "microwatts"}
              .synonyms("microwatt;microwatts;µW;uW"));
    b.add({Nanowatt, "nW", 1e-9, Plain, "nanowatt", "nanowatts"});
    b.add({Picowatt, "pW", 1e-12, Plain, "picowatt", "picowatts"});
    b.add({Femtowatt, "fW", 1e-15, Plain, "femtowatt", "femtowatts"});
    b.add({Attowatt, "aW", 1e-18, Plain, "attowatt", "attowatts"});
    b.add({Zeptowatt, "zW", 1e-21, Plain, "zeptowatt", "zeptowatts"});
    b.add({Yoctowatt, "yW", 1e-24, Plain, "yoctowatt", "yoctowatts"});
    // The metric horsepower by convention, 75 kgf·m/s; not the mechanical one of 745.7 W.
    b.add({Horsepower, "hp", 75 * standardGravity, Common, "horsepower", "horsepowers"});

    // The decibel units are typed only by their symbol forms, never by name.
    b.add(UnitRow{DecibelKilowatt, "dBk", 1000, Plain, "decibel kilowatt", "decibel kilowatts"}
              .synonyms("dBk;dBkW;dB(kW)").formula(&formulas::decibel));
    // Has the same factor as the watt, so only the formula tells the two apart: 0 dBW is 1 W, and
    // 20 dBW is 100 W rather than 20 W.
    b.add(UnitRow{DecibelWatt, "dBW", 1, Plain, "decibel watt", "decibel watts"}
              .synonyms("dBW;dB(W)").formula(&formulas::decibel));
    // The reference is one milliwatt, so 30 dBm is 0.001 × 10^(30/10) = 1 W, the same power as 0
    // dBW. Negative levels are ordinary values below the reference: -10 dBm is 0.1 mW.
    b.add(UnitRow{DecibelMilliwatt, "dBm", 0.001, Common, "decibel milliwatt", "decibel milliwatts"}
            .synonyms("dBm;dBmW;dB(mW)").formula(&formulas::decibel));
    // The ASCII form comes first; the symbol itself is the second synonym.
    b.add(UnitRow{DecibelMicrowatt, "dBµW", 1e-6, Plain, "decibel microwatt", "decibel microwatts"}
            .synonyms("dBuW;dBµW;dB(uW);dB(µW)").formula(&formulas::decibel));

    return b.category();
}

} // namespace Orvane
