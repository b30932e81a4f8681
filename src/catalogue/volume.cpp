// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"

namespace Orvane
{

// Builds the volume category on a scale where the cubic meter is 1: the dimension first, then rows
// for the cubed meters, the liters and the customary measures. The two metric families overlap, so
// different units can have equal factors, and a factor alone does not identify a unit. The
// customary rows derive their factors from shared constants, except for the spoons, which are
// metric.
UnitCategory makeVolumeCategory()
{
    using namespace definitions;
    CatalogueBuilder b(VolumeCategory, "Volume", "Volume", "%1 value, %2 unit symbol (volume)", "volume unit symbol");
    // Factors are therefore in cubic meters, not liters: a liter is 0.001.
    b.dimension("m3");

    // The prefix applies to the length, so its factor is cubed: yotta is 1e24, and 1e24^3 = 1e72.
    b.add(cubicRow(CubicYottameter, "Ym³", 1e72, Plain, "cubic yottameter", "cubic yottameters"));
    b.add(cubicRow(CubicZettameter, "Zm³", 1e63, Plain, "cubic zettameter", "cubic zettameters"));
    b.add(cubicRow(CubicExameter, "Em³", 1e54, Plain, "cubic exameter", "cubic exameters"));
    b.add(cubicRow(CubicPetameter, "Pm³", 1e45, Plain, "cubic petameter", "cubic petameters"));
    b.add(cubicRow(CubicTerameter, "Tm³", 1e36, Plain, "cubic terameter", "cubic terameters"));
    b.add(cubicRow(CubicGigameter, "Gm³", 1e27, Plain, "cubic gigameter", "cubic gigameters"));
    b.add(cubicRow(CubicMegameter, "Mm³", 1e18, Plain, "cubic megameter", "cubic megameters"));
    // 1000^3 = 1e9; a plain kilo factor of 1000 would be a million times too small.
    b.add(cubicRow(CubicKilometer, "km³", 1e9, Plain, "cubic kilometer", "cubic kilometers"));
    b.add(cubicRow(CubicHectometer, "hm³", 1000000, Plain, "cubic hectometer", "cubic hectometers"));
    b.add(cubicRow(CubicDecameter, "dam³", 1000, Plain, "cubic decameter", "cubic decameters"));
    // Factor 1 like the kiloliter, which is the default; the cubic meter is only common.
    b.add(cubicRow(CubicMeter, "m³", 1, Common, "cubic meter", "cubic meters"));
    // 0.1^3 = 0.001, the same volume as the liter.
    b.add(cubicRow(CubicDecimeter, "dm³", 0.001, Plain, "cubic decimeter", "cubic decimeters"));
    // 0.01^3 = 1e-6, the same volume as the milliliter.
    b.add(cubicRow(CubicCentimeter, "cm³", 1e-6, Plain, "cubic centimeter", "cubic centimeters"));
    // 0.001^3 = 1e-9, the same volume as the microliter.
    b.add(cubicRow(CubicMillimeter, "mm³", 1e-9, Plain, "cubic millimeter", "cubic millimeters"));
    // Only the symbol itself has an ASCII "um" form; "um3" and the like are not listed.
    b.add(cubicRow(CubicMicrometer, "µm³", 1e-18, Plain, "cubic micrometer", "cubic micrometers")
              .synonyms("cubic micrometer;cubic micrometers;µm³;um³;µm/-3;µm^3;µm3"));
    b.add(cubicRow(CubicNanometer, "nm³", 1e-27, Plain, "cubic nanometer", "cubic nanometers"));
    b.add(cubicRow(CubicPicometer, "pm³", 1e-36, Plain, "cubic picometer", "cubic picometers"));
    b.add(cubicRow(CubicFemtometer, "fm³", 1e-45, Plain, "cubic femtometer", "cubic femtometers"));
    b.add(cubicRow(CubicAttometer, "am³", 1e-54, Plain, "cubic attometer", "cubic attometers"));
    b.add(cubicRow(CubicZeptometer, "zm³", 1e-63, Plain, "cubic zeptometer", "cubic zeptometers"));
    b.add(cubicRow(CubicYoctometer, "ym³", 1e-72, Plain, "cubic yoctometer", "cubic yoctometers"));
    // For liters the prefix counts once, on a base of 0.001: 1e24 * 0.001 = 1e21. Neighbouring
    // rows therefore step by 1000 instead of 1e9, except between kilo and milli, where they step
    // by 10.
    b.add({Yottaliter, "Yl", 1e21, Plain, "yottaliter", "yottaliters"});
    b.add({Zettaliter, "Zl", 1e18, Plain, "zettaliter", "zettaliters"});
    b.add({Exaliter, "El", 1e15, Plain, "exaliter", "exaliters"});
    b.add({Petaliter, "Pl", 1e12, Plain, "petaliter", "petaliters"});
    b.add({Teraliter, "Tl", 1e9, Plain, "teraliter", "teraliters"});
    b.add({Gigaliter, "Gl", 1000000, Plain, "gigaliter", "gigaliters"});
    b.add({Megaliter, "Ml", 1000, Plain, "megaliter", "megaliters"});
    // 1000 * 0.001 = 1, the only liter row with that factor.
    b.add({Kiloliter, "kl", 1, Default, "kiloliter", "kiloliters"});
    b.add({Hectoliter, "hl", 0.1, Plain, "hectoliter", "hectoliters"});
    b.add({Decaliter, "dal", 0.01, Plain, "decaliter", "decaliters"});
    b.add({Liter, "l", 0.001, Common, "liter", "liters"});
    b.add({Deciliter, "dl", 0.0001, Plain, "deciliter", "deciliters"});
    b.add({Centiliter, "cl", 1e-5, Plain, "centiliter", "centiliters"});
    b.add({Milliliter, "ml", 1e-6, Common, "milliliter", "milliliters"});
    // The list takes in ul, an ASCII spelling of the symbol.
    b.add(UnitRow{Microliter, "µl", 1e-9, Plain, "microliter", "microliters"}
              .synonyms("microliter;microliters;µl;ul"));
    b.add({Nanoliter, "nl", 1e-12, Plain, "nanoliter", "nanoliters"});
    b.add({Picoliter, "pl", 1e-15, Plain, "picoliter", "picoliters"});
    b.add({Femtoliter, "fl", 1e-18, Plain, "femtoliter", "femtoliters"});
    b.add({Attoliter, "al", 1e-21, Plain, "attoliter", "attoliters"});
    b.add({Zeptoliter, "zl", 1e-24, Plain, "zeptoliter", "zeptoliters"});
    b.add({Yoctoliter, "yl", 1e-27, Plain, "yoctoliter", "yoctoliters"});
    // No form with a plain digit, such as ft3, is in this list, unlike µm3 above.
    b.add(UnitRow{CubicFoot, "ft³", cubicFoot, Plain, "cubic foot", "cubic feet"}
              .synonyms("cubic foot;cubic feet;ft³;cubic ft;cu foot;cu ft;cu feet;feet³"));
    // "cubic inch" is listed twice, and so are "cubic mile" and "fluid ounce" below.
    b.add(UnitRow{CubicInch, "in³", cubicInch, Plain, "cubic inch", "cubic inches"}
              .synonyms("cubic inch;cubic inches;in³;cubic inch;cubic in;cu inches;cu inch;cu in;inch³"));
    // The mile is a length in meters, so it is multiplied out here; at 1609.344 m this gives about
    // 4.168e9.
    b.add(UnitRow{CubicMile, "mi³", mile * mile * mile, Plain, "cubic mile", "cubic miles"}
              .synonyms("cubic mile;cubic miles;mi³;cubic mile;cubic mi;cu miles;cu mile;cu mi;mile³"));
    // This is the US measure, though neither its name nor its symbol says so.
    b.add(UnitRow{FluidOunce, "fl.oz.", fluidOunceUS, Common, "fluid ounce", "fluid ounces"}
              .synonyms("fluid ounce;fluid ounces;fl.oz.;oz.fl.;oz. fl.;fl. oz.;fl oz;fluid ounce"));
    // Eight US fluid ounces, about 236.6 ml. It does not equal 16 of the metric tablespoons below,
    // which make 240 ml.
    b.add({Cup, "cp", 8 * fluidOunceUS, Common, "cup", "cups"});
    // The metric spoons, 5 and 15 ml, by convention; they show their singular in lists.
    b.add(UnitRow{Teaspoon, "tsp", 5e-6, Common, "teaspoon", "teaspoons"}
              .description("teaspoon")
              .synonyms("teaspoon;teaspoons;tsp;tsps"));
    // Three teaspoons: 3 * 5e-6 = 1.5e-5.
    b.add(UnitRow{Tablespoon, "tbsp", 1.5e-5, Common, "tablespoon", "tablespoons"}
              .description("tablespoon")
              .synonyms("tablespoon;tablespoons;tbsp;tbsps"));
    // The bare words "gallon" and "gallons" are listed here and not in the imperial row, so within
    // this category they mean the US gallon, about 3.785 l.
    b.add(UnitRow{GallonUSLiquid, "gal", gallonUS, Common, "gallon (U.S. liquid)", "gallons (U.S. liquid)"}
              .synonyms("gallon (U.S. liquid);gallons (U.S. liquid);gal;gallon;gallons"));
    // Registered out of numeric order: the gallons, then the pints, then the barrel.
    // "pt" is the imperial pint by convention, beside the US gallon, cup and fluid ounce.
    b.add(UnitRow{GallonImperial, "imp gal", gallonImperial, Plain, "gallon (imperial)", "gallons (imperial)"}
              .synonyms("gallon (imperial);gallons (imperial);imp gal;imp gallon;imp gallons;"
                        "imperial gal;imperial gallon;imperial gallons"));
    // An eighth of the imperial gallon, about 0.568 l. The unqualified spellings belong to this
    // row; moving them to the US pint would change what the same typed text means.
    b.add(UnitRow{PintImperial, "pt", gallonImperial / 8, Common, "pint (imperial)", "pints (imperial)"}
              .synonyms("pint (imperial);pints (imperial);pt;pint;pints;p"));
    // An eighth of the US gallon, about 0.473 l, or two of the cups above. Each spelling carries
    // "U.S." or "US" to stay distinct from the imperial pint.
    b.add(UnitRow{PintUSLiquid, "US pt", gallonUS / 8, Plain, "pint (U.S. liquid)", "pints (U.S. liquid)"}
              .synonyms("pint (U.S. liquid);pints (U.S. liquid);US pt;US pint;US pints;US p"));
    // The synonyms begin with the plural.
    b.add(UnitRow{OilBarrel, "bbl", 42 * gallonUS, Plain, "oil barrel", "oil barrels"}
              .synonyms("oil barrels;oil barrel;bbl"));

    return b.category();
}

} // namespace Orvane
