// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QTest>

#include "conversiontable.h"
#include "exactcompare.h"
#include "typednametable.h"
#include "unitids.h"

using namespace Orvane;

// Pins down the volume category of the converter: which units it holds and in what order, which
// typed texts find them, what they convert to and how amounts are written. Qt Test runs each
// private slot as a test, except that a slot ending in _data first fills a table and its partner
// then runs once per row. The row checks themselves sit in helpers taken from the shared headers,
// which fetch the current row by column name. No state is kept between the tests; each asks the
// library afresh.
class TestVolume : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registration();
    void typedNames_data();
    void typedNames();
    void conversions_data();
    void conversions();
    void rendering();
};

// Units are reduced to their identifiers by unitIds, which keeps their order, so a unit that is
// moved fails here just like one that is missing or added.
void TestVolume::registration()
{
    const UnitCategory volume = Converter().category(VolumeCategory);
    QCOMPARE(volume.name(), QStringLiteral("Volume"));
    QCOMPARE(volume.description(), QStringLiteral("Volume"));
    // The order runs from yotta to yocto for the cubic meters, then again for the liters, and ends
    // with the customary units.
    const QList<UnitId> expected = {
        CubicYottameter, CubicZettameter, CubicExameter,   CubicPetameter,  CubicTerameter,  CubicGigameter,
        CubicMegameter,  CubicKilometer,  CubicHectometer, CubicDecameter,  CubicMeter,      CubicDecimeter,
        CubicCentimeter, CubicMillimeter, CubicMicrometer, CubicNanometer,  CubicPicometer,  CubicFemtometer,
        CubicAttometer,  CubicZeptometer, CubicYoctometer, Yottaliter,      Zettaliter,      Exaliter,
        Petaliter,       Teraliter,       Gigaliter,       Megaliter,       Kiloliter,       Hectoliter,
        Decaliter,       Liter,           Deciliter,       Centiliter,      Milliliter,      Microliter,
        Nanoliter,       Picoliter,       Femtoliter,      Attoliter,       Zeptoliter,      Yoctoliter,
        CubicFoot,       CubicInch,       CubicMile,       FluidOunce,      Cup,             Teaspoon,
        Tablespoon,      GallonUSLiquid,  GallonImperial,  PintImperial,    PintUSLiquid,    OilBarrel};
    QCOMPARE(unitIds(volume.units()), expected);
    // The list mixes systems: the gallon is the US one, the pint the imperial one. The parentheses
    // around it keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(unitIds(volume.mostCommonUnits()),
             (QList<UnitId>{CubicMeter, Kiloliter, Liter, Milliliter, FluidOunce, Cup, Teaspoon, Tablespoon,
                            GallonUSLiquid, PintImperial}));
    // Both have factor 1; the kiloliter is the default.
    QCOMPARE(volume.defaultUnit().id(), Kiloliter);
}

void TestVolume::typedNames_data()
{
    // Column names and types must match the QFETCH calls in typedNames and compareTypedNameRow,
    // which is why the identifiers are stored as int.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: no volume unit is typed so

    QTest::newRow("l") << QStringLiteral("l") << int(Liter);
    // Case matters: a capital L finds nothing, while a capital M alone turns the milliliter into
    // the megaliter two rows below.
    QTest::newRow("L") << QStringLiteral("L") << int(InvalidUnit);
    QTest::newRow("ml") << QStringLiteral("ml") << int(Milliliter);
    QTest::newRow("mL") << QStringLiteral("mL") << int(InvalidUnit);
    QTest::newRow("Ml") << QStringLiteral("Ml") << int(Megaliter);
    QTest::newRow("µl") << QStringLiteral("µl") << int(Microliter);
    QTest::newRow("ul") << QStringLiteral("ul") << int(Microliter);
    QTest::newRow("dal") << QStringLiteral("dal") << int(Decaliter);
    // Alone, "fl" is the femtoliter; only together with the ounce does it mean fluid.
    QTest::newRow("fl") << QStringLiteral("fl") << int(Femtoliter);
    for (const char *name : {"fl oz", "fl. oz.", "oz. fl.", "oz.fl.", "fl.oz.", "fluid ounce", "fluid ounces"})
        QTest::newRow(name) << QString::fromUtf8(name) << int(FluidOunce);
    // Dropping just the final dot of "fl.oz." leaves a text that finds nothing.
    QTest::newRow("fl.oz") << QStringLiteral("fl.oz") << int(InvalidUnit);
    // A gallon without a qualifier is the US one, whereas a bare pint, further down, is the
    // imperial one and the US pint needs its prefix.
    for (const char *name : {"gal", "gallon", "gallons", "gallon (U.S. liquid)", "gallons (U.S. liquid)"})
        QTest::newRow(name) << QString::fromUtf8(name) << int(GallonUSLiquid);
    for (const char *name : {"imp gal", "imp gallon", "imp gallons", "imperial gal", "imperial gallon",
                             "imperial gallons", "gallon (imperial)"})
        QTest::newRow(name) << QString::fromUtf8(name) << int(GallonImperial);
    for (const char *name : {"pt", "pint", "pints", "p", "pint (imperial)"})
        QTest::newRow(name) << QString::fromUtf8(name) << int(PintImperial);
    for (const char *name : {"US pt", "US pint", "US pints", "US p", "pints (U.S. liquid)"})
        QTest::newRow(name) << QString::fromUtf8(name) << int(PintUSLiquid);
    QTest::newRow("cp") << QStringLiteral("cp") << int(Cup);
    QTest::newRow("cups") << QStringLiteral("cups") << int(Cup);
    QTest::newRow("tsps") << QStringLiteral("tsps") << int(Teaspoon);
    QTest::newRow("tbsps") << QStringLiteral("tbsps") << int(Tablespoon);
    QTest::newRow("Tbsp") << QStringLiteral("Tbsp") << int(InvalidUnit);
    QTest::newRow("bbl") << QStringLiteral("bbl") << int(OilBarrel);
    QTest::newRow("oil barrels") << QStringLiteral("oil barrels") << int(OilBarrel);
    QTest::newRow("cu ft") << QStringLiteral("cu ft") << int(CubicFoot);
    QTest::newRow("cubic ft") << QStringLiteral("cubic ft") << int(CubicFoot);
    QTest::newRow("feet³") << QStringLiteral("feet³") << int(CubicFoot);
    QTest::newRow("cu in") << QStringLiteral("cu in") << int(CubicInch);
    QTest::newRow("mile³") << QStringLiteral("mile³") << int(CubicMile);
    // The texts double as row names, and fromUtf8 is needed because one holds a superscript three.
    for (const char *name : {"m3", "m^3", "m/-3", "m³", "cubic meter", "cubic meters"})
        QTest::newRow(name) << QString::fromUtf8(name) << int(CubicMeter);
    QTest::newRow("m²") << QStringLiteral("m²") << int(InvalidUnit);
    QTest::newRow("cm3") << QStringLiteral("cm3") << int(CubicCentimeter);
    QTest::newRow("km^3") << QStringLiteral("km^3") << int(CubicKilometer);
    QTest::newRow("um³") << QStringLiteral("um³") << int(CubicMicrometer);
    QTest::newRow("µm3") << QStringLiteral("µm3") << int(CubicMicrometer);
    // The plain u is accepted with the superscript three but not with the digit, although "µm3" is
    // found.
    QTest::newRow("um3") << QStringLiteral("um3") << int(InvalidUnit);
    QTest::newRow("ym/-3") << QStringLiteral("ym/-3") << int(CubicYoctometer);
}

// The helper checks the category alone; the lookup after it goes through the whole converter, so a
// text that another category also claimed would show up here. Rows with InvalidUnit skip that
// step, since they only say that no volume unit has the text.
void TestVolume::typedNames()
{
    compareTypedNameRow(Converter().category(VolumeCategory));
    QFETCH(QString, typed);
    QFETCH(int, unitId);
    if (unitId != InvalidUnit)
        QCOMPARE(int(Converter().unit(typed).id()), unitId);
}

void TestVolume::conversions_data()
{
    addConversionColumns();

    QTest::newRow("m³ to kl") << 1.0 << int(CubicMeter) << int(Kiloliter) << 1.0;
    QTest::newRow("m³ to l") << 1.0 << int(CubicMeter) << int(Liter) << 1000.0;
    // A cubic nanometer is 1e-27 m³, and a yoctoliter is 1e-24 of 1e-3 m³, which is the same; the
    // next row goes the other way.
    QTest::newRow("nm³ to yl") << 1.0 << int(CubicNanometer) << int(Yoctoliter) << 1.0;
    QTest::newRow("yl to nm³") << 1.0 << int(Yoctoliter) << int(CubicNanometer) << 1.0;
    QTest::newRow("dm³ to l") << 1.0 << int(CubicDecimeter) << int(Liter) << 1.0;
    // The prefix is cubed along with the meter: 1e24 becomes 1e72, and 1e-24 becomes 1e-72 in the
    // next row.
    QTest::newRow("yotta") << 1.0 << int(CubicYottameter) << int(CubicMeter) << 1e72;
    QTest::newRow("yocto") << 1.0 << int(CubicYoctometer) << int(CubicMeter) << 1e-72;
    // From the inch of 0.0254 m and the mile of 5280 feet of 0.3048 m; the US
    // gallon is 231 cubic inches, of 128 fluid ounces, and the cup 8 of those.
    QTest::newRow("cubic foot") << 1.0 << int(CubicFoot) << int(CubicMeter) << 1728 * (0.0254 * 0.0254 * 0.0254);
    QTest::newRow("cubic inch") << 1.0 << int(CubicInch) << int(CubicMeter) << 0.0254 * 0.0254 * 0.0254;
    QTest::newRow("cubic mile") << 1.0 << int(CubicMile) << int(CubicMeter)
                                << (5280 * 0.3048) * (5280 * 0.3048) * (5280 * 0.3048);
    QTest::newRow("fluid ounce") << 1.0 << int(FluidOunce) << int(CubicMeter)
                                 << 231 * (0.0254 * 0.0254 * 0.0254) / 128;
    QTest::newRow("cup") << 1.0 << int(Cup) << int(CubicMeter) << 8 * (231 * (0.0254 * 0.0254 * 0.0254) / 128);
    // Teaspoon and tablespoon are the metric 5 ml and 15 ml, not fractions of the fluid ounce as
    // the cup is a multiple of it.
    QTest::newRow("teaspoon") << 1.0 << int(Teaspoon) << int(CubicMeter) << 5e-6;
    QTest::newRow("tablespoon") << 1.0 << int(Tablespoon) << int(CubicMeter) << 1.5e-5;
    QTest::newRow("US gallon") << 1.0 << int(GallonUSLiquid) << int(CubicMeter) << 231 * (0.0254 * 0.0254 * 0.0254);
    QTest::newRow("imperial gallon") << 1.0 << int(GallonImperial) << int(CubicMeter) << 0.00454609;
    QTest::newRow("imperial pint") << 1.0 << int(PintImperial) << int(CubicMeter) << 0.00454609 / 8;
    // An eighth of the US gallon, 28.875 cubic inches or about 0.473 l, against about 0.568 l for
    // the imperial pint.
    QTest::newRow("US pint") << 1.0 << int(PintUSLiquid) << int(CubicMeter) << 231 * (0.0254 * 0.0254 * 0.0254) / 8;
    // 42 US gallons make 9702 cubic inches, about 0.159 m³.
    QTest::newRow("oil barrel") << 1.0 << int(OilBarrel) << int(CubicMeter) << 42 * (231 * (0.0254 * 0.0254 * 0.0254));
    QTest::newRow("imperial gallon to pints") << 1.0 << int(GallonImperial) << int(PintImperial) << 8.0;
    // About 7.48 gallons. The 1728.0 must stay a floating-point literal, as 1728 / 231 in integers
    // would give 7.
    QTest::newRow("cubic foot to US gallons") << 1.0 << int(CubicFoot) << int(GallonUSLiquid) << 1728.0 / 231;
    QTest::newRow("cubic foot to cubic inches") << 1.0 << int(CubicFoot) << int(CubicInch) << 1728.0;
    QTest::newRow("US gallon to fluid ounces") << 1.0 << int(GallonUSLiquid) << int(FluidOunce) << 128.0;
}

void TestVolume::conversions()
{
    compareConversionRow();
}

void TestVolume::rendering()
{
    QCOMPARE(Value(1, Teaspoon).unit().description(), QStringLiteral("teaspoon"));
    QCOMPARE(Value(1, Tablespoon).unit().description(), QStringLiteral("tablespoon"));
    QCOMPARE(Value(2, Teaspoon).toString(), QStringLiteral("2 teaspoons"));
    QCOMPARE(Value(2, Cup).toSymbolString(), QStringLiteral("2 cp"));
    // The plural falls inside the text, before the parenthesis, so it cannot be made by appending
    // an s; the next row shows it for a fractional amount.
    QCOMPARE(Value(1, GallonUSLiquid).toString(), QStringLiteral("1 gallon (U.S. liquid)"));
    QCOMPARE(Value(2.5, GallonImperial).toString(), QStringLiteral("2.5 gallons (imperial)"));
    QCOMPARE(Value(2, PintUSLiquid).toSymbolString(), QStringLiteral("2 US pt"));
    QCOMPARE(Value(1, FluidOunce).toSymbolString(), QStringLiteral("1 fl.oz."));
    QCOMPARE(Value(3, CubicMicrometer).toSymbolString(), QStringLiteral("3 µm³"));
    // A description belongs to the unit and ignores the amount: this one is plural even for 1,
    // unlike the teaspoon's above.
    QCOMPARE(Value(1, OilBarrel).unit().description(), QStringLiteral("oil barrels"));
}

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc output
// is included because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestVolume)
#include "tst_volume.moc"
