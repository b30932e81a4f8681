// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"

namespace Orvane
{

UnitCategory makePressureCategory()
{
    using namespace definitions;
    CatalogueBuilder b(PressureCategory, "Pressure", "Pressure", "%1 value, %2 unit symbol (pressure)",
                       "pressure unit symbol");
    b.dimension("kg m-1 s-2");

    b.add({Yottapascal, "YPa", 1e24, Plain, "yottapascal", "yottapascals"});
    b.add({Zettapascal, "ZPa", 1e21, Plain, "zettapascal", "zettapascals"});
    b.add({Exapascal, "EPa", 1e18, Plain, "exapascal", "exapascals"});
    b.add({Petapascal, "PPa", 1e15, Plain, "petapascal", "petapascals"});
    b.add({Terapascal, "TPa", 1e12, Plain, "terapascal", "terapascals"});
    b.add({Gigapascal, "GPa", 1e9, Plain, "gigapascal", "gigapascals"});
    b.add({Megapascal, "MPa", 1000000, Common, "megapascal", "megapascals"});
    b.add({Kilopascal, "kPa", 1000, Plain, "kilopascal", "kilopascals"});
    b.add({Hectopascal, "hPa", 100, Common, "hectopascal", "hectopascals"});
    b.add({Decapascal, "daPa", 10, Plain, "decapascal", "decapascals"});
    b.add({Pascal, "Pa", 1, Default, "pascal", "pascals"});
    b.add({Decipascal, "dPa", 0.1, Plain, "decipascal", "decipascals"});
    b.add({Centipascal, "cPa", 0.01, Plain, "centipascal", "centipascals"});
    b.add({Millipascal, "mPa", 0.001, Plain, "millipascal", "millipascals"});
    b.add(UnitRow{Micropascal, "µPa", 1e-6, Plain, "micropascal", "micropascals"}
              .synonyms("micropascal;micropascals;µPa;uPa"));
    b.add({Nanopascal, "nPa", 1e-9, Plain, "nanopascal", "nanopascals"});
    b.add({Picopascal, "pPa", 1e-12, Plain, "picopascal", "picopascals"});
    b.add({Femtopascal, "fPa", 1e-15, Plain, "femtopascal", "femtopascals"});
    b.add({Attopascal, "aPa", 1e-18, Plain, "attopascal", "attopascals"});
    b.add({Zeptopascal, "zPa", 1e-21, Plain, "zeptopascal", "zeptopascals"});
    b.add({Yoctopascal, "yPa", 1e-24, Plain, "yoctopascal", "yoctopascals"});
    // Symbol and singular are one text: the synonyms read "bar;bars;bar".
    b.add({Bar, "bar", 100000, Common, "bar", "bars"});
    b.add(UnitRow{Millibar, "mbar", 100, Plain, "millibar", "millibars"}.synonyms("millibar;millibars;mbar;mb"));
    b.add({Decibar, "dbar", 10000, Plain, "decibar", "decibars"});
    // Typed and listed only with a capital T; the amounts read "torr".
    b.add(UnitRow{Torr, "Torr", atmosphere / 760, Plain, "torr", "torr"}.description("Torr").synonyms("Torr"));
    // One kilogram-force per square centimeter.
    b.add({TechnicalAtmosphere, "at", standardGravity * 10000, Plain, "technical atmosphere", "technical atmospheres"});
    b.add({Atmosphere, "atm", atmosphere, Common, "atmosphere", "atmospheres"});
    // The singular serves both integer forms; only the real amount and the
    // second synonym use "inches".
    b.add(UnitRow{PoundForcePerSquareInch, "psi", poundForce / squareInch, Common, "pound-force per square inch",
                  "pound-force per square inch"}
              .synonyms("pound-force per square inch;pound-force per square inches;psi")
              .real("%1 pound-force per square inches"));
    // The plural serves both integer forms; the last synonym is in followed
    // by a double quote, the inch mark.
    b.add(UnitRow{InchesOfMercury, "inHg", mercuryDensity * standardGravity * inch, Common, "inches of mercury",
                  "inches of mercury"}
              .synonyms("inch of mercury;inches of mercury;inHg;in\""));
    // The plural serves both integer forms.
    b.add(UnitRow{MillimetersOfMercury, "mmHg", mercuryDensity * standardGravity * 0.001, Plain,
                  "millimeters of mercury", "millimeters of mercury"}
              .synonyms("millimeter of mercury;millimeters of mercury;mmHg"));

    return b.category();
}

} // namespace Orvane
