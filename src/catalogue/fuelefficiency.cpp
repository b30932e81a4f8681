#include "catalogue.h"
#include "cataloguerow.h"

namespace Orvane
{

namespace
{

// Distance per volume is inversely proportional to volume per distance, so
// those units map to and from liters per 100 kilometers by a reciprocal: the
// same expression m / x in both directions.
enum class Proportion { Direct, Inverse };

class FuelUnitPrivate : public UnitPrivate
{
public:
    FuelUnitPrivate(CategoryId categoryId, UnitId unitId, const QString &symbol, const QString &description,
                    const QString &matchString, const TranslatableMessage &symbolString,
                    const TranslatableMessage &realString, double multiplier,
                    const TranslatableMessage &integerString, Proportion proportion)
        : UnitPrivate(categoryId, unitId, symbol, description, matchString, symbolString, realString, multiplier,
                      integerString)
        , reciprocal(proportion == Proportion::Inverse)
    {
    }

    double toDefault(double value) const override
    {
        return reciprocal ? multiplier() / value : multiplier() * value;
    }

    double fromDefault(double value) const override
    {
        return reciprocal ? multiplier() / value : value / multiplier();
    }

    const bool reciprocal;
};

} // namespace

UnitCategory makeFuelEfficiencyCategory()
{
    CatalogueBuilder b(FuelEfficiencyCategory, "Fuel Efficiency", "Fuel Efficiency",
                       "%1 value, %2 unit symbol (fuel efficiency)", "fuelefficiency unit symbol");

    // Both integer forms are the plural; the plural is listed twice among the synonyms.
    b.add<FuelUnitPrivate>(UnitRow{LitersPer100Kilometers, "l/100 km", 1, Default, "liters per 100 kilometers",
                                   "liters per 100 kilometers"}
                               .synonyms("liters per 100 kilometers;liters per 100 kilometers;l/100 km;L/100 km"),
                           Proportion::Direct);
    // 235.215 and 282.481 are the catalogue's rounded constants for the two gallons.
    b.add<FuelUnitPrivate>(UnitRow{MilePerUSGallon, "mpg", 235.215, Common, "mile per US gallon",
                                   "miles per US gallon"},
                           Proportion::Inverse);
    b.add<FuelUnitPrivate>(UnitRow{MilePerImperialGallon, "mpg (imperial)", 282.481, Common,
                                   "mile per imperial gallon", "miles per imperial gallon"}
                               .synonyms("mile per imperial gallon;miles per imperial gallon;mpg (imperial);"
                                         "imp mpg;mpg (imp)"),
                           Proportion::Inverse);
    b.add<FuelUnitPrivate>(UnitRow{KilometerPerLiter, "kmpl", 100, Common, "kilometer per liter",
                                   "kilometers per liter"}
                               .synonyms("kilometer per liter;kilometers per liter;kmpl;km/l"),
                           Proportion::Inverse);

    return b.category();
}

} // namespace Orvane
