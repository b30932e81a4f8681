// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"

namespace Orvane
{

// Unlike most categories, Area's name and description carry a context.
constexpr char categoryContext[] = "Unit Category: two dimensional size of a surface";

// Factors are in square meters, so a metric row carries its length prefix squared: kilometer 1000
// gives 1000 * 1000 = 1000000. squareRow makes the synonyms from the names and the symbol; a
// chained synonyms() call replaces that whole list, so the rows using it spell out again the
// generated forms they keep.
UnitCategory makeAreaCategory()
{
    using namespace definitions;
    // The sixth argument goes to both the name and the description as their message context. Left
    // out, it would be null, and both would be messages without a context.
    CatalogueBuilder b(AreaCategory, "Area", "Area", "%1 value, %2 unit symbol (area)", "area unit symbol",
                       categoryContext);
    // This has to agree with the Default row below, the square meter with factor 1, since the
    // other factors are relative to it.
    b.dimension("m2");

    // squareRow cuts the two-byte "²" off the symbol, so this row answers to "Ym/-2", "Ym^2" and
    // "Ym2" as well as to its names and "Ym²".
    b.add(squareRow(SquareYottameter, "Ym²", 1e48, Plain, "square yottameter", "square yottameters"));
    b.add(squareRow(SquareZettameter, "Zm²", 1e42, Plain, "square zettameter", "square zettameters"));
    b.add(squareRow(SquareExameter, "Em²", 1e36, Plain, "square exameter", "square exameters"));
    b.add(squareRow(SquarePetameter, "Pm²", 1e30, Plain, "square petameter", "square petameters"));
    b.add(squareRow(SquareTerameter, "Tm²", 1e24, Plain, "square terameter", "square terameters"));
    b.add(squareRow(SquareGigameter, "Gm²", 1e18, Plain, "square gigameter", "square gigameters"));
    // Case alone tells this symbol from the square millimeter's: "Mm²" is 1e12 and "mm²" is 1e-6.
    // The same holds for Ym² and ym², Zm² and zm², Pm² and pm².
    b.add(squareRow(SquareMegameter, "Mm²", 1e12, Plain, "square megameter", "square megameters"));
    // The common ones also answer to "sq km" and the like.
    b.add(squareRow(SquareKilometer, "km²", 1000000, Common, "square kilometer", "square kilometers")
              .synonyms("square kilometer;square kilometers;sq km;km²;km/-2;km^2;km2"));
    // There is no hectare unit of its own: the square hectometer answers to it.
    b.add(squareRow(SquareHectometer, "hm²", 10000, Common, "square hectometer", "square hectometers")
              .synonyms("square hectometer;square hectometers;hm²;hm/-2;hm^2;hm2;hectare;hectares"));
    // Ten meters squared, hence 100 and not 10.
    b.add(squareRow(SquareDecameter, "dam²", 100, Plain, "square decameter", "square decameters"));
    b.add(squareRow(SquareMeter, "m²", 1, Default, "square meter", "square meters")
              .synonyms("square meter;square meters;sq m;m²;m/-2;m^2;m2"));
    // A tenth squared: 0.1 * 0.1 = 0.01.
    b.add(squareRow(SquareDecimeter, "dm²", 0.01, Plain, "square decimeter", "square decimeters"));
    b.add(squareRow(SquareCentimeter, "cm²", 0.0001, Plain, "square centimeter", "square centimeters")
              .synonyms("square centimeter;square centimeters;sq cm;cm²;cm/-2;cm^2;cm2"));
    b.add(squareRow(SquareMillimeter, "mm²", 1e-6, Plain, "square millimeter", "square millimeters")
              .synonyms("square millimeter;square millimeters;sq mm;mm²;mm/-2;mm^2;mm2"));
    // Only the symbol itself has an ASCII "um" form; "um2" and the like are not listed.
    b.add(squareRow(SquareMicrometer, "µm²", 1e-12, Plain, "square micrometer", "square micrometers")
              .synonyms(
                  "square micrometer;square micrometers;squaremicrometer;squaremicrometers;µm²;um²;µm/-2;µm^2;µm2"));
    // The list generated by squareRow stands from here to the yoctometer, so these rows have no
    // "sq nm" form.
    b.add(squareRow(SquareNanometer, "nm²", 1e-18, Plain, "square nanometer", "square nanometers"));
    b.add(squareRow(SquarePicometer, "pm²", 1e-24, Plain, "square picometer", "square picometers"));
    b.add(squareRow(SquareFemtometer, "fm²", 1e-30, Plain, "square femtometer", "square femtometers"));
    b.add(squareRow(SquareAttometer, "am²", 1e-36, Plain, "square attometer", "square attometers"));
    b.add(squareRow(SquareZeptometer, "zm²", 1e-42, Plain, "square zeptometer", "square zeptometers"));
    b.add(squareRow(SquareYoctometer, "ym²", 1e-48, Plain, "square yoctometer", "square yoctometers"));
    // The symbol is the singular, and the synonyms do not repeat it.
    b.add(UnitRow{Acre, "acre", 43560 * squareFoot, Common, "acre", "acres"}.synonyms("acre;acres"));
    // The acre above is 43560 times this same constant, so a change to squareFoot moves both rows
    // together. The row is a plain UnitRow, not a squareRow, and its list holds neither "ft^2" nor
    // "ft2".
    b.add(UnitRow{SquareFoot, "ft²", squareFoot, Common, "square foot", "square feet"}
              .synonyms("square foot;square feet;ft²;square ft;sq foot;sq ft;sq feet;feet²"));
    // "square inch" is listed twice.
    b.add(UnitRow{SquareInch, "in²", 0.00064516, Plain, "square inch", "square inches"}
              .synonyms("square inch;square inches;in²;square inch;square in;sq inches;sq inch;sq in;inch²"));
    // The product is in square meters only as long as mile is a length in meters.
    b.add(UnitRow{SquareMile, "mi²", mile * mile, Common, "square mile", "square miles"}
              .synonyms("square mile;square miles;mi²;square mi;sq miles;sq mile;sq mi;mile²"));

    return b.category();
}

} // namespace Orvane
