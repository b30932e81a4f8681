#include "catalogue.h"
#include "cataloguerow.h"

namespace Orvane
{

// Unlike most categories, Area's name and description carry a context.
constexpr char categoryContext[] = "Unit Category: two dimensional size of a surface";

UnitCategory makeAreaCategory()
{
    CatalogueBuilder b(AreaCategory, "Area", "Area", "%1 value, %2 unit symbol (area)", "area unit symbol",
                       categoryContext);

    b.add(UnitRow{SquareYottameter, "Ym²", 1e48, Plain, "square yottameter", "square yottameters"}
              .synonyms("square yottameter;square yottameters;Ym²;Ym/-2;Ym^2;Ym2"));
    b.add(UnitRow{SquareZettameter, "Zm²", 1e42, Plain, "square zettameter", "square zettameters"}
              .synonyms("square zettameter;square zettameters;Zm²;Zm/-2;Zm^2;Zm2"));
    b.add(UnitRow{SquareExameter, "Em²", 1e36, Plain, "square exameter", "square exameters"}
              .synonyms("square exameter;square exameters;Em²;Em/-2;Em^2;Em2"));
    b.add(UnitRow{SquarePetameter, "Pm²", 1e30, Plain, "square petameter", "square petameters"}
              .synonyms("square petameter;square petameters;Pm²;Pm/-2;Pm^2;Pm2"));
    b.add(UnitRow{SquareTerameter, "Tm²", 1e24, Plain, "square terameter", "square terameters"}
              .synonyms("square terameter;square terameters;Tm²;Tm/-2;Tm^2;Tm2"));
    b.add(UnitRow{SquareGigameter, "Gm²", 1e18, Plain, "square gigameter", "square gigameters"}
              .synonyms("square gigameter;square gigameters;Gm²;Gm/-2;Gm^2;Gm2"));
    b.add(UnitRow{SquareMegameter, "Mm²", 1e12, Plain, "square megameter", "square megameters"}
              .synonyms("square megameter;square megameters;Mm²;Mm/-2;Mm^2;Mm2"));
    b.add(UnitRow{SquareKilometer, "km²", 1000000, Common, "square kilometer", "square kilometers"}
              .synonyms("square kilometer;square kilometers;sq km;km²;km/-2;km^2;km2"));
    // There is no hectare unit of its own: the square hectometer answers to it.
    b.add(UnitRow{SquareHectometer, "hm²", 10000, Common, "square hectometer", "square hectometers"}
              .synonyms("square hectometer;square hectometers;hm²;hm/-2;hm^2;hm2;hectare;hectares"));
    b.add(UnitRow{SquareDecameter, "dam²", 100, Plain, "square decameter", "square decameters"}
              .synonyms("square decameter;square decameters;dam²;dam/-2;dam^2;dam2"));
    b.add(UnitRow{SquareMeter, "m²", 1, Default, "square meter", "square meters"}
              .synonyms("square meter;square meters;sq m;m²;m/-2;m^2;m2"));
    b.add(UnitRow{SquareDecimeter, "dm²", 0.01, Plain, "square decimeter", "square decimeters"}
              .synonyms("square decimeter;square decimeters;dm²;dm/-2;dm^2;dm2"));
    b.add(UnitRow{SquareCentimeter, "cm²", 0.0001, Plain, "square centimeter", "square centimeters"}
              .synonyms("square centimeter;square centimeters;sq cm;cm²;cm/-2;cm^2;cm2"));
    b.add(UnitRow{SquareMillimeter, "mm²", 1e-6, Plain, "square millimeter", "square millimeters"}
              .synonyms("square millimeter;square millimeters;sq mm;mm²;mm/-2;mm^2;mm2"));
    // Only the symbol itself has an ASCII "um" form; "um2" and the like are not listed.
    b.add(UnitRow{SquareMicrometer, "µm²", 1e-12, Plain, "square micrometer", "square micrometers"}
              .synonyms("square micrometer;square micrometers;µm²;um²;µm/-2;µm^2;µm2"));
    b.add(UnitRow{SquareNanometer, "nm²", 1e-18, Plain, "square nanometer", "square nanometers"}
              .synonyms("square nanometer;square nanometers;nm²;nm/-2;nm^2;nm2"));
    b.add(UnitRow{SquarePicometer, "pm²", 1e-24, Plain, "square picometer", "square picometers"}
              .synonyms("square picometer;square picometers;pm²;pm/-2;pm^2;pm2"));
    b.add(UnitRow{SquareFemtometer, "fm²", 1e-30, Plain, "square femtometer", "square femtometers"}
              .synonyms("square femtometer;square femtometers;fm²;fm/-2;fm^2;fm2"));
    b.add(UnitRow{SquareAttometer, "am²", 1e-36, Plain, "square attometer", "square attometers"}
              .synonyms("square attometer;square attometers;am²;am/-2;am^2;am2"));
    b.add(UnitRow{SquareZeptometer, "zm²", 1e-42, Plain, "square zeptometer", "square zeptometers"}
              .synonyms("square zeptometer;square zeptometers;zm²;zm/-2;zm^2;zm2"));
    b.add(UnitRow{SquareYoctometer, "ym²", 1e-48, Plain, "square yoctometer", "square yoctometers"}
              .synonyms("square yoctometer;square yoctometers;ym²;ym/-2;ym^2;ym2"));
    // The symbol is the singular, and the synonyms do not repeat it.
    b.add(UnitRow{Acre, "acre", 4046.86, Common, "acre", "acres"}.synonyms("acre;acres"));
    b.add(UnitRow{SquareFoot, "ft²", 0.092903, Common, "square foot", "square feet"}
              .synonyms("square foot;square feet;ft²;square ft;sq foot;sq ft;sq feet;feet²"));
    // "square inch" is listed twice.
    b.add(UnitRow{SquareInch, "in²", 0.00064516, Plain, "square inch", "square inches"}
              .synonyms("square inch;square inches;in²;square inch;square in;sq inches;sq inch;sq in;inch²"));
    b.add(UnitRow{SquareMile, "mi²", 2589990, Common, "square mile", "square miles"}
              .synonyms("square mile;square miles;mi²;square mi;sq miles;sq mile;sq mi;mile²"));

    return b.category();
}

} // namespace Orvane
