#include "catalogue.h"
#include "cataloguerow.h"

namespace Orvane
{

namespace
{

// The offset scales map to and from kelvin by formula; the factor they are
// built with is not read. Each formula keeps its operation order, since the
// rounding of every step shows in the results.

class CelsiusUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double value) const override { return value + 273.15; }
    double fromDefault(double value) const override { return value - 273.15; }
};

class FahrenheitUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double value) const override { return ((value + 459.67) * 5) / 9; }
    double fromDefault(double value) const override { return ((value * 9) / 5) - 459.67; }
};

// Delisle counts downwards from the boiling point of water.
class DelisleUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double value) const override { return ((value + value) / -3) + 373.15; }
    double fromDefault(double value) const override { return ((373.15 - value) * 3) * 0.5; }
};

class NewtonUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double value) const override { return ((value * 100) / 33) + 273.15; }
    double fromDefault(double value) const override { return ((value - 273.15) * 33) / 100; }
};

class ReaumurUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double value) const override { return ((value * 5) * 0.25) + 273.15; }
    double fromDefault(double value) const override { return ((value - 273.15) * 4) / 5; }
};

class RomerUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double value) const override { return (((value - 7.5) * 40) / 21) + 273.15; }
    double fromDefault(double value) const override { return (((value - 273.15) * 21) / 40) + 7.5; }
};

} // namespace

UnitCategory makeTemperatureCategory()
{
    CatalogueBuilder b(TemperatureCategory, "Temperature", "Temperature", "%1 value, %2 unit symbol (temperature)",
                       "temperature unit symbol");

    b.add({Kelvin, "K", 1, Default, "kelvin", "kelvins"});
    // The offset scales are typed by scale name and symbol only, never as "degrees Celsius".
    b.add<CelsiusUnitPrivate>(UnitRow{DegreeCelsius, "°C", 1, Common, "degree Celsius", "degrees Celsius"}
                                  .description("Celsius")
                                  .synonyms("Celsius;°C;C"));
    b.add<FahrenheitUnitPrivate>(UnitRow{DegreeFahrenheit, "°F", 1, Common, "degree Fahrenheit", "degrees Fahrenheit"}
                                     .description("Fahrenheit")
                                     .synonyms("Fahrenheit;°F;F"));
    // The factor is the rounded 0.555556, not 5/9; one form serves singular and plural.
    b.add(UnitRow{Rankine, "R", 0.555556, Plain, "Rankine", "Rankine"}.synonyms("Rankine;°R;R;Ra"));
    b.add<DelisleUnitPrivate>(UnitRow{DegreeDelisle, "°De", 1, Plain, "degree Delisle", "degrees Delisle"}
                                  .description("Delisle")
                                  .synonyms("Delisle;°De;De"));
    // Mass and Force list "N" too; lookups try Temperature first, so "N" is this unit.
    b.add<NewtonUnitPrivate>(UnitRow{DegreeNewton, "°N", 1, Plain, "degree Newton", "degrees Newton"}
                                 .description("Newton")
                                 .synonyms("Newton;°N;N"));
    b.add<ReaumurUnitPrivate>(UnitRow{DegreeReaumur, "°Ré", 1, Plain, "degree Réaumur", "degrees Réaumur"}
                                  .description("Réaumur")
                                  .synonyms("Réaumur;°Ré;Ré;Reaumur;°Re;Re"));
    b.add<RomerUnitPrivate>(UnitRow{DegreeRomer, "°Rø", 1, Plain, "degree Rømer", "degrees Rømer"}
                                .description("Rømer")
                                .synonyms("Rømer;°Rø;Rø;Romer;°Ro;Ro"));

    return b.category();
}

} // namespace Orvane
