// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_UNIT_H
#define ORVANE_UNIT_H

#include <orvane/orvane_export.h>

#include <QChar>
#include <QExplicitlySharedDataPointer>
#include <QHashFunctions>
#include <QMetaType>
#include <QString>
#include <QtCore/qobjectdefs.h>

QT_BEGIN_NAMESPACE
class QDataStream;
class QDebug;
QT_END_NAMESPACE

#include <atomic>

/**
 * @namespace Orvane
 * Everything of the library: the registry (Converter, UnitCategory, Unit),
 * values and quantity phrases (Value, Query), the currency rates (Currency,
 * CurrencyRates, UpdateJob), the list models (CategoryModel, UnitModel), and
 * the free functions that make the handles Qt value types: swap(), qHash(),
 * and the QDebug and QDataStream operators. The identifier enums CategoryId
 * and UnitId are known to the meta-object system (Q_ENUM_NS), so they print
 * and are stored by name.
 *
 * @code
 * #include <orvane/value.h>
 *
 * const Orvane::Value miles = Orvane::Value(5, QStringLiteral("km")).convertTo(QStringLiteral("mi"));
 * qInfo() << miles << miles.toString(0, 'g', 6); // Orvane::Value(3.10686 mi) "3.10686 miles"
 * @endcode
 */
namespace Orvane
{
Q_NAMESPACE_EXPORT(ORVANE_EXPORT)

/** Identifies one category of the catalogue. The values are stable public numbers. */
enum CategoryId : int {
    InvalidCategory = -1,
    LengthCategory = 0,
    AreaCategory = 1,
    VolumeCategory = 2,
    TemperatureCategory = 3,
    SpeedCategory = 4,
    MassCategory = 5,
    PressureCategory = 6,
    EnergyCategory = 7,
    CurrencyCategory = 8,
    PowerCategory = 9,
    TimeCategory = 10,
    FuelEfficiencyCategory = 11,
    DensityCategory = 12,
    WeightPerAreaCategory = 13,
    AccelerationCategory = 14,
    AngleCategory = 15,
    FrequencyCategory = 16,
    ForceCategory = 17,
    ThermalConductivityCategory = 18,
    ThermalFluxDensityCategory = 19,
    ThermalGenerationCategory = 20,
    VoltageCategory = 21,
    ElectricalCurrentCategory = 22,
    ResistanceCategory = 23,
    PermeabilityCategory = 24,
    BinaryDataCategory = 25,
};
Q_ENUM_NS(CategoryId)

/**
 * Identifies one unit of the catalogue. The values are stable public numbers;
 * each category owns a block of them.
 */
enum UnitId : int {
    InvalidUnit = -1,
    // Area
    SquareYottameter = 1000,
    SquareZettameter = 1001,
    SquareExameter = 1002,
    SquarePetameter = 1003,
    SquareTerameter = 1004,
    SquareGigameter = 1005,
    SquareMegameter = 1006,
    SquareKilometer = 1007,
    SquareHectometer = 1008,
    SquareDecameter = 1009,
    SquareMeter = 1010,
    SquareDecimeter = 1011,
    SquareCentimeter = 1012,
    SquareMillimeter = 1013,
    SquareMicrometer = 1014,
    SquareNanometer = 1015,
    SquarePicometer = 1016,
    SquareFemtometer = 1017,
    SquareAttometer = 1018,
    SquareZeptometer = 1019,
    SquareYoctometer = 1020,
    Acre = 1021,
    SquareFoot = 1022,
    SquareInch = 1023,
    SquareMile = 1024,

    // Length
    Yottameter = 2000,
    Zettameter = 2001,
    Exameter = 2002,
    Petameter = 2003,
    Terameter = 2004,
    Gigameter = 2005,
    Megameter = 2006,
    Kilometer = 2007,
    Hectometer = 2008,
    Decameter = 2009,
    Meter = 2010,
    Decimeter = 2011,
    Centimeter = 2012,
    Millimeter = 2013,
    Micrometer = 2014,
    Nanometer = 2015,
    Picometer = 2016,
    Femtometer = 2017,
    Attometer = 2018,
    Zeptometer = 2019,
    Yoctometer = 2020,
    Inch = 2021,
    Foot = 2022,
    Yard = 2023,
    Mile = 2024,
    NauticalMile = 2025,
    LightYear = 2026,
    Parsec = 2027,
    AstronomicalUnit = 2028,
    ThousandthOfAnInch = 2029,
    Angstrom = 2030,

    // Volume
    CubicYottameter = 3000,
    CubicZettameter = 3001,
    CubicExameter = 3002,
    CubicPetameter = 3003,
    CubicTerameter = 3004,
    CubicGigameter = 3005,
    CubicMegameter = 3006,
    CubicKilometer = 3007,
    CubicHectometer = 3008,
    CubicDecameter = 3009,
    CubicMeter = 3010,
    CubicDecimeter = 3011,
    CubicCentimeter = 3012,
    CubicMillimeter = 3013,
    CubicMicrometer = 3014,
    CubicNanometer = 3015,
    CubicPicometer = 3016,
    CubicFemtometer = 3017,
    CubicAttometer = 3018,
    CubicZeptometer = 3019,
    CubicYoctometer = 3020,
    Yottaliter = 3021,
    Zettaliter = 3022,
    Exaliter = 3023,
    Petaliter = 3024,
    Teraliter = 3025,
    Gigaliter = 3026,
    Megaliter = 3027,
    Kiloliter = 3028,
    Hectoliter = 3029,
    Decaliter = 3030,
    Liter = 3031,
    Deciliter = 3032,
    Centiliter = 3033,
    Milliliter = 3034,
    Microliter = 3035,
    Nanoliter = 3036,
    Picoliter = 3037,
    Femtoliter = 3038,
    Attoliter = 3039,
    Zeptoliter = 3040,
    Yoctoliter = 3041,
    CubicFoot = 3042,
    CubicInch = 3043,
    CubicMile = 3044,
    FluidOunce = 3045,
    Cup = 3046,
    Teaspoon = 3047,
    Tablespoon = 3048,
    GallonUSLiquid = 3049,
    PintImperial = 3050,
    OilBarrel = 3051,
    GallonImperial = 3052,
    PintUSLiquid = 3053,

    // Mass
    Yottagram = 4000,
    Zettagram = 4001,
    Exagram = 4002,
    Petagram = 4003,
    Teragram = 4004,
    Gigagram = 4005,
    Megagram = 4006,
    Kilogram = 4007,
    Hectogram = 4008,
    Decagram = 4009,
    Gram = 4010,
    Decigram = 4011,
    Centigram = 4012,
    Milligram = 4013,
    Microgram = 4014,
    Nanogram = 4015,
    Picogram = 4016,
    Femtogram = 4017,
    Attogram = 4018,
    Zeptogram = 4019,
    Yoctogram = 4020,
    Ton = 4021,
    Carat = 4022,
    Pound = 4023,
    Ounce = 4024,
    TroyOunce = 4025,
    MassNewton = 4026,
    MassKilonewton = 4027,
    Stone = 4028,

    // Pressure
    Yottapascal = 5000,
    Zettapascal = 5001,
    Exapascal = 5002,
    Petapascal = 5003,
    Terapascal = 5004,
    Gigapascal = 5005,
    Megapascal = 5006,
    Kilopascal = 5007,
    Hectopascal = 5008,
    Decapascal = 5009,
    Pascal = 5010,
    Decipascal = 5011,
    Centipascal = 5012,
    Millipascal = 5013,
    Micropascal = 5014,
    Nanopascal = 5015,
    Picopascal = 5016,
    Femtopascal = 5017,
    Attopascal = 5018,
    Zeptopascal = 5019,
    Yoctopascal = 5020,
    Bar = 5021,
    Millibar = 5022,
    Decibar = 5023,
    Torr = 5024,
    TechnicalAtmosphere = 5025,
    Atmosphere = 5026,
    PoundForcePerSquareInch = 5027,
    InchesOfMercury = 5028,
    MillimetersOfMercury = 5029,

    // Temperature
    Kelvin = 6000,
    DegreeCelsius = 6001,
    DegreeFahrenheit = 6002,
    Rankine = 6003,
    DegreeDelisle = 6004,
    DegreeNewton = 6005,
    DegreeReaumur = 6006,
    DegreeRomer = 6007,

    // Energy
    Yottajoule = 7000,
    Zettajoule = 7001,
    Exajoule = 7002,
    Petajoule = 7003,
    Terajoule = 7004,
    Gigajoule = 7005,
    Megajoule = 7006,
    Kilojoule = 7007,
    Hectojoule = 7008,
    Decajoule = 7009,
    Joule = 7010,
    Decijoule = 7011,
    Centijoule = 7012,
    Millijoule = 7013,
    Microjoule = 7014,
    Nanojoule = 7015,
    Picojoule = 7016,
    Femtojoule = 7017,
    Attojoule = 7018,
    Zeptojoule = 7019,
    Yoctojoule = 7020,
    GuidelineDailyAmount = 7021,
    Electronvolt = 7022,
    Rydberg = 7023,
    Kilocalorie = 7024,
    PhotonNanometer = 7025,
    KilojoulePerMole = 7026,
    JoulePerMole = 7027,
    BTU = 7028,
    Erg = 7029,

    // Currency
    Eur = 8000,
    Ats = 8001,
    Bef = 8002,
    Nlg = 8003,
    Fim = 8004,
    Frf = 8005,
    Dem = 8006,
    Iep = 8007,
    Itl = 8008,
    Luf = 8009,
    Pte = 8010,
    Esp = 8011,
    Grd = 8012,
    Sit = 8013,
    Cyp = 8014,
    Mtl = 8015,
    Skk = 8016,
    Usd = 8017,
    Jpy = 8018,
    Bgn = 8019,
    Czk = 8020,
    Dkk = 8021,
    Eek = 8022,
    Gbp = 8023,
    Huf = 8024,
    Ltl = 8025,
    Lvl = 8026,
    Pln = 8027,
    Ron = 8028,
    Sek = 8029,
    Chf = 8030,
    Nok = 8031,
    Hrk = 8032,
    Rub = 8033,
    Try = 8034,
    Aud = 8035,
    Brl = 8036,
    Cad = 8037,
    Cny = 8038,
    Hkd = 8039,
    Idr = 8040,
    Inr = 8041,
    Krw = 8042,
    Mxn = 8043,
    Myr = 8044,
    Nzd = 8045,
    Php = 8046,
    Sgd = 8047,
    Thb = 8048,
    Zar = 8049,
    Ils = 8050,
    Isk = 8051,
    Xof = 8052,
    Xaf = 8053,
    Xpf = 8054,
    Kmf = 8055,
    Cve = 8056,
    Bam = 8057,
    Stn = 8058,
    Aed = 8059,
    Sar = 8060,
    Qar = 8061,
    Omr = 8062,
    Bhd = 8063,
    Jod = 8064,
    Bsd = 8065,
    Pab = 8066,
    Bbd = 8067,
    Bzd = 8068,
    Xcd = 8069,
    Awg = 8070,
    Djf = 8071,

    // Speed
    MeterPerSecond = 9000,
    KilometerPerHour = 9001,
    MilePerHour = 9002,
    FootPerSecond = 9003,
    InchPerSecond = 9004,
    Knot = 9005,
    Mach = 9006,
    SpeedOfLight = 9007,
    OnTheBeaufortScale = 9008,

    // Power
    Yottawatt = 10000,
    Zettawatt = 10001,
    Exawatt = 10002,
    Petawatt = 10003,
    Terawatt = 10004,
    Gigawatt = 10005,
    Megawatt = 10006,
    Kilowatt = 10007,
    Hectowatt = 10008,
    Decawatt = 10009,
    Watt = 10010,
    Deciwatt = 10011,
    Centiwatt = 10012,
    Milliwatt = 10013,
    Microwatt = 10014,
    Nanowatt = 10015,
    Picowatt = 10016,
    Femtowatt = 10017,
    Attowatt = 10018,
    Zeptowatt = 10019,
    Yoctowatt = 10020,
    Horsepower = 10021,
    DecibelKilowatt = 10022,
    DecibelWatt = 10023,
    DecibelMilliwatt = 10024,
    DecibelMicrowatt = 10025,

    // Time
    Yottasecond = 11000,
    Zettasecond = 11001,
    Exasecond = 11002,
    Petasecond = 11003,
    Terasecond = 11004,
    Gigasecond = 11005,
    Megasecond = 11006,
    Kilosecond = 11007,
    Hectosecond = 11008,
    Decasecond = 11009,
    Second = 11010,
    Decisecond = 11011,
    Centisecond = 11012,
    Millisecond = 11013,
    Microsecond = 11014,
    Nanosecond = 11015,
    Picosecond = 11016,
    Femtosecond = 11017,
    Attosecond = 11018,
    Zeptosecond = 11019,
    Yoctosecond = 11020,
    Minute = 11021,
    Hour = 11022,
    Day = 11023,
    Week = 11024,
    JulianYear = 11025,
    LeapYear = 11026,
    Year = 11027,

    // Fuel efficiency
    LitersPer100Kilometers = 12000,
    MilePerUSGallon = 12001,
    MilePerImperialGallon = 12002,
    KilometerPerLiter = 12003,

    // Density and weight per area
    KilogramPerCubicMeter = 13010,
    KilogramPerLiter = 13021,
    GramPerLiter = 13022,
    GramPerMilliliter = 13023,
    OuncePerCubicInch = 13024,
    OuncePerCubicFoot = 13025,
    PoundPerCubicInch = 13027,
    PoundPerCubicFoot = 13028,
    PoundPerCubicYard = 13029,
    GramsPerSquareMeter = 13030,
    OuncesPerSquareYard = 13031,

    // Acceleration
    MeterPerSecondSquared = 14000,
    FootPerSecondSquared = 14001,
    StandardGravity = 14002,

    // Force
    Yottanewton = 15000,
    Zettanewton = 15001,
    Exanewton = 15002,
    Petanewton = 15003,
    Teranewton = 15004,
    Giganewton = 15005,
    Meganewton = 15006,
    Kilonewton = 15007,
    Hectonewton = 15008,
    Decanewton = 15009,
    Newton = 15010,
    Decinewton = 15011,
    Centinewton = 15012,
    Millinewton = 15013,
    Micronewton = 15014,
    Nanonewton = 15015,
    Piconewton = 15016,
    Femtonewton = 15017,
    Attonewton = 15018,
    Zeptonewton = 15019,
    Yoctonewton = 15020,
    Dyne = 15021,
    Kilopond = 15022,
    PoundForce = 15023,
    Poundal = 15024,

    // Angle
    Degree = 16000,
    Radian = 16001,
    Gradian = 16002,
    ArcMinute = 16003,
    ArcSecond = 16004,

    // Frequency
    Yottahertz = 17000,
    Zettahertz = 17001,
    Exahertz = 17002,
    Petahertz = 17003,
    Terahertz = 17004,
    Gigahertz = 17005,
    Megahertz = 17006,
    Kilohertz = 17007,
    Hectohertz = 17008,
    Decahertz = 17009,
    Hertz = 17010,
    Decihertz = 17011,
    Centihertz = 17012,
    Millihertz = 17013,
    Microhertz = 17014,
    Nanohertz = 17015,
    Picohertz = 17016,
    Femtohertz = 17017,
    Attohertz = 17018,
    Zeptohertz = 17019,
    Yoctohertz = 17020,
    RevolutionPerMinute = 17021,

    // Thermal conductivity
    WattPerMeterKelvin = 18000,
    BtuPerFootHourDegreeFahrenheit = 18001,
    BtuPerSquareFootHourDegreeFahrenheitPerInch = 18002,

    // Thermal flux density
    WattPerSquareMeter = 19000,
    BtuPerHourPerSquareFoot = 19001,

    // Thermal generation
    WattPerCubicMeter = 20000,
    BtuPerHourPerCubicFoot = 20001,

    // Voltage
    Yottavolt = 30000,
    Zettavolt = 30001,
    Exavolt = 30002,
    Petavolt = 30003,
    Teravolt = 30004,
    Gigavolt = 30005,
    Megavolt = 30006,
    Kilovolt = 30007,
    Hectovolt = 30008,
    Decavolt = 30009,
    Volt = 30010,
    Decivolt = 30011,
    Centivolt = 30012,
    Millivolt = 30013,
    Microvolt = 30014,
    Nanovolt = 30015,
    Picovolt = 30016,
    Femtovolt = 30017,
    Attovolt = 30018,
    Zeptovolt = 30019,
    Yoctovolt = 30020,
    Statvolt = 30021,

    // Electrical current
    Yottaampere = 31000,
    Zettaampere = 31001,
    Exaampere = 31002,
    Petaampere = 31003,
    Teraampere = 31004,
    Gigaampere = 31005,
    Megaampere = 31006,
    Kiloampere = 31007,
    Hectoampere = 31008,
    Decaampere = 31009,
    Ampere = 31010,
    Deciampere = 31011,
    Centiampere = 31012,
    Milliampere = 31013,
    Microampere = 31014,
    Nanoampere = 31015,
    Picoampere = 31016,
    Femtoampere = 31017,
    Attoampere = 31018,
    Zeptoampere = 31019,
    Yoctoampere = 31020,

    // Electrical resistance
    Yottaohm = 32000,
    Zettaohm = 32001,
    Exaohm = 32002,
    Petaohm = 32003,
    Teraohm = 32004,
    Gigaohm = 32005,
    Megaohm = 32006,
    Kiloohm = 32007,
    Hectoohm = 32008,
    Decaohm = 32009,
    Ohm = 32010,
    Deciohm = 32011,
    Centiohm = 32012,
    Milliohm = 32013,
    Microohm = 32014,
    Nanoohm = 32015,
    Picoohm = 32016,
    Femtoohm = 32017,
    Attoohm = 32018,
    Zeptoohm = 32019,
    Yoctoohm = 32020,

    // Permeability
    Darcy = 33000,
    MilliDarcy = 33001,
    MicrometerSquared = 33002,

    // Binary data
    Yobibyte = 34000,
    Yobibit = 34001,
    Yottabyte = 34002,
    Yottabit = 34003,
    Zebibyte = 34004,
    Zebibit = 34005,
    Zettabyte = 34006,
    Zettabit = 34007,
    Exbibyte = 34008,
    Exbibit = 34009,
    Exabyte = 34010,
    Exabit = 34011,
    Pebibyte = 34012,
    Pebibit = 34013,
    Petabyte = 34014,
    Petabit = 34015,
    Tebibyte = 34016,
    Tebibit = 34017,
    Terabyte = 34018,
    Terabit = 34019,
    Gibibyte = 34020,
    Gibibit = 34021,
    Gigabyte = 34022,
    Gigabit = 34023,
    Mebibyte = 34024,
    Mebibit = 34025,
    Megabyte = 34026,
    Megabit = 34027,
    Kibibyte = 34028,
    Kibibit = 34029,
    Kilobyte = 34030,
    Kilobit = 34031,
    Byte = 34032,
    Bit = 34033,
};
Q_ENUM_NS(UnitId)

/**
 * The first identifier of the units of the user's definitions file, above
 * every identifier of the catalogue. The unit of line @e n of the file has
 * FirstUserUnit + @e n - 1, stable while the file keeps its lines; a file has
 * at most 1 MiB, so every such identifier is below FirstUserUnit + 1048576.
 */
inline constexpr UnitId FirstUserUnit = UnitId(1000000);

class UnitCategory;
class UnitPrivate;

/// @cond internal
namespace Detail
{
// The start of every unit's record: what a conversion by the plain factor
// reads, so that Unit::toDefault and fromDefault do it inline. Not API; the
// library alone writes it.
struct UnitRecordHead : public QSharedData {
    std::atomic<double> factor;
    const void *formula; // null when the factor alone maps the unit
};
} // namespace Detail
/// @endcond

/**
 * A handle on one unit of the catalogue.
 *
 * Units are obtained from Converter, UnitCategory or Value; copies share one
 * record that lives as long as the registry. A default-constructed Unit is
 * null: every query on it returns a neutral result (-1, 0.0, an empty string,
 * a null category). Handles may be copied and used on any thread.
 *
 * @code
 * const Orvane::Unit mile = Orvane::Converter().unit(Orvane::Mile);
 * qInfo() << mile.toString(3);        // "3 miles"
 * qInfo() << mile.toSymbolString(3);  // "3 mi"
 * const double meters = mile.toDefault(3);
 * @endcode
 */
class ORVANE_EXPORT Unit
{
    Q_GADGET
    /** The unit's identifier, as id(). */
    Q_PROPERTY(Orvane::UnitId id READ id CONSTANT)
    /** The unit's symbol, as symbol(). */
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    /** The unit's name as shown in lists, as description(). */
    Q_PROPERTY(QString description READ description CONSTANT)
    /** The identifier of the unit's category, as categoryId(). */
    Q_PROPERTY(Orvane::CategoryId categoryId READ categoryId CONSTANT)

public:
    /** Constructs a null unit. */
    Unit();
    /** Shares @p other's record. */
    Unit(const Unit &other);
    /** Takes @p other's record, leaving @p other null. */
    Unit(Unit &&other) noexcept;
    /** Takes a reference on @p d; used by the catalogue to wrap new records. */
    explicit Unit(UnitPrivate *d);
    /** Releases the handle's reference on its record. */
    ~Unit();
    /** Shares @p other's record. */
    Unit &operator=(const Unit &other);
    /** Exchanges the records of the two handles. */
    Unit &operator=(Unit &&other) noexcept;
    /** Exchanges the records of the two handles. */
    void swap(Unit &other) noexcept { d.swap(other.d); }

    /** True if the handle has no record. */
    bool isNull() const;
    /** True if the handle has a record with a non-empty symbol. */
    bool isValid() const;

    /** The unit's identifier, or InvalidUnit for a null unit. */
    UnitId id() const;
    /** The identifier of the unit's category, or InvalidCategory for a null unit. */
    CategoryId categoryId() const;
    /** The category that holds the unit, or a null category for a null unit. */
    UnitCategory category() const;

    /** The unit's symbol in the language of the registry build ("km"); empty for a null unit. */
    QString symbol() const;
    /** The unit's name as shown in lists ("kilometers"); empty for a null unit. */
    QString description() const;

    /** Maps @p value in this unit to the category's base unit; 0.0 for a null unit. */
    double toDefault(double value) const
    {
        const Detail::UnitRecordHead *h = head();
        return h && !h->formula ? value * h->factor.load(std::memory_order_relaxed) : formulaToDefault(value);
    }
    /** Maps @p value in the category's base unit to this unit; 0.0 for a null unit. */
    double fromDefault(double value) const
    {
        const Detail::UnitRecordHead *h = head();
        return h && !h->formula ? value / h->factor.load(std::memory_order_relaxed) : formulaFromDefault(value);
    }

    /**
     * The amount in words in the current language ("5 kilometers").
     *
     * A whole number within the 32-bit range with @p precision 0 or less uses
     * the plural-aware integer message and ignores the other arguments. Any
     * other number is formatted as QLocale::toString(value, format, precision)
     * in the locale numbers are written in (the default QLocale when the
     * application set one, otherwise the numeric locale of the environment:
     * LC_ALL, LC_NUMERIC, LANG) and padded to @p fieldWidth with @p fillChar;
     * where that prints a whole number of the 32-bit range, the integer
     * message takes it, so the plural follows the number as printed at every
     * precision (1 and 0.99999999999999978 in six significant digits:
     * "1 kilometer").
     * Field widths and precisions count at most 4096 in magnitude (a negative
     * precision keeps its meaning): more would add only fill or zeros, and
     * would cost gigabytes. Empty for a null unit.
     */
    QString toString(double value, int fieldWidth = 0, char format = 'g', int precision = -1,
                     const QChar &fillChar = QLatin1Char(' ')) const;
    /**
     * The amount with the unit symbol in the current language ("5 km"), the
     * number formatted as for toString's real form. Empty for a null unit.
     */
    QString toSymbolString(double value, int fieldWidth = 0, char format = 'g', int precision = -1,
                           const QChar &fillChar = QLatin1Char(' ')) const;

    /** Null units are equal; otherwise equal when identifier and symbol are equal. */
    bool operator==(const Unit &other) const;
    /** The negation of operator==(). */
    bool operator!=(const Unit &other) const;

private:
    friend class UnitPrivate;
    // The record's first base, at its start (see unit.cpp).
    const Detail::UnitRecordHead *head() const { return reinterpret_cast<const Detail::UnitRecordHead *>(d.data()); }
    // The conversions of a null unit and of a unit with a formula.
    double formulaToDefault(double value) const;
    double formulaFromDefault(double value) const;

    QExplicitlySharedDataPointer<UnitPrivate> d;
};

/** Exchanges the records of @p a and @p b. */
inline void swap(Unit &a, Unit &b) noexcept
{
    a.swap(b);
}

/** Consistent with Unit::operator==(): equal units have equal identifiers. */
inline size_t qHash(const Unit &unit, size_t seed = 0) noexcept
{
    return ::qHash(int(unit.id()), seed);
}

#ifndef QT_NO_DEBUG_STREAM
/** Writes Orvane::Unit(Kilometer, "km"), or Orvane::Unit() for a null unit. */
ORVANE_EXPORT QDebug operator<<(QDebug debug, const Unit &unit);
#endif

#ifndef QT_NO_DATASTREAM
/** Writes the unit's identifier as a qint32: -1 for a null unit. */
ORVANE_EXPORT QDataStream &operator<<(QDataStream &stream, const Unit &unit);
/**
 * Reads a unit written by operator<<(): the catalogue's unit with that
 * identifier. A null unit for -1; for an identifier no category has, or when
 * the stream fails, a null unit and a stream status other than Ok
 * (QDataStream::ReadCorruptData for an unknown identifier).
 */
ORVANE_EXPORT QDataStream &operator>>(QDataStream &stream, Unit &unit);
#endif

} // namespace Orvane

Q_DECLARE_TYPEINFO(Orvane::Unit, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Orvane::Unit)

#endif
