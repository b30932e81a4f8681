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
#include "unittexts.h"

#include <limits>

using namespace Orvane;

namespace
{

// Pins down the energy category: the units it lists and their order, the typed names that reach
// them, the results of conversions and the texts of amounts. A slot with a _data partner runs once
// for each row that partner builds, so the tables hold the cases and the slot holds only the
// check. Names, conversions and texts go through shared row helpers, while the photon wavelength
// gets a slot of its own because it converts by a reciprocal formula instead of a scale factor.
// The class keeps no state, so the slots do not depend on one another.
constexpr double infinity = std::numeric_limits<double>::infinity();
// NaN is unequal to itself under ==, so a plain == could not check the rows that expect it.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Qt Test finds the tests through the meta-object, which is why they must be private slots. Since
// the class is declared in a .cpp file, its moc output has to be included at the end.
class TestEnergy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registration();
    void typedNames_data();
    void typedNames();
    void conversions_data();
    void conversions();
    void photonWavelength_data();
    void photonWavelength();
    void texts_data();
    void texts();
};

// Lists compare element by element, so a unit added, dropped or moved in the category fails here
// until the expected list follows.
void TestEnergy::registration()
{
    const UnitCategory energy = Converter().category(EnergyCategory);
    QCOMPARE(energy.id(), EnergyCategory);
    QCOMPARE(energy.name(), QStringLiteral("Energy"));
    QCOMPARE(energy.description(), QStringLiteral("Energy"));
    const QList<UnitId> expected = {Yottajoule, Zettajoule, Exajoule, Petajoule, Terajoule, Gigajoule,
                                    Megajoule, Kilojoule, Hectojoule, Decajoule, Joule, Decijoule,
                                    Centijoule, Millijoule, Microjoule, Nanojoule, Picojoule, Femtojoule,
                                    Attojoule, Zeptojoule, Yoctojoule, GuidelineDailyAmount, Electronvolt,
                                    JoulePerMole, KilojoulePerMole, Rydberg, Kilocalorie, BTU, Erg,
                                    PhotonNanometer};
    QCOMPARE(unitIds(energy.units()), expected);
    // The extra parentheses keep the commas of the braced list from being read as separators of
    // macro arguments.
    QCOMPARE(unitIds(energy.mostCommonUnits()),
             (QList<UnitId>{Kilojoule, Joule, GuidelineDailyAmount, Kilocalorie, BTU, Erg}));
    QCOMPARE(energy.defaultUnit().id(), Joule);
}

// Matching depends on case and on the exact spelling. Rows that expect InvalidUnit matter as much
// as the others: they fail as soon as a new synonym or a looser lookup starts to accept the name.
void TestEnergy::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: no energy unit is typed so

    QTest::newRow("nm") << QStringLiteral("nm") << int(PhotonNanometer);
    QTest::newRow("photon wavelength") << QStringLiteral("photon wavelength") << int(PhotonNanometer);
    // The plain word does not reach the photon unit, although texts_data expects "1 nanometer" as
    // the text of one such unit.
    QTest::newRow("nanometer") << QStringLiteral("nanometer") << int(InvalidUnit);
    // Each name serves as row tag and as input. QStringLiteral takes only a literal, so the loop
    // variable goes through fromUtf8.
    for (const char *name : {"joule per mole", "joulepermole", "joulemol", "jmol", "j/mol"})
        QTest::newRow(name) << QString::fromUtf8(name) << int(JoulePerMole);
    // Only the lower case "j/mol" above is taken as input; "J/mol" is the symbol the unit is
    // displayed with.
    QTest::newRow("J/mol") << QStringLiteral("J/mol") << int(InvalidUnit);
    QTest::newRow("joules per mole") << QStringLiteral("joules per mole") << int(InvalidUnit);
    for (const char *name : {"kilojoule per mole", "kilojoulepermole", "kilojoulemol", "kjmol", "kj/mol"})
        QTest::newRow(name) << QString::fromUtf8(name) << int(KilojoulePerMole);
    QTest::newRow("kJ/mol") << QStringLiteral("kJ/mol") << int(InvalidUnit);
    for (const char *name : {"Btu", "BTU", "Btus", "BTUs"})
        QTest::newRow(name) << QString::fromUtf8(name) << int(BTU);
    QTest::newRow("btu") << QStringLiteral("btu") << int(InvalidUnit);
    for (const char *name : {"Erg", "erg", "Ergs", "ergs"})
        QTest::newRow(name) << QString::fromUtf8(name) << int(Erg);
    QTest::newRow("GDA") << QStringLiteral("GDA") << int(GuidelineDailyAmount);
    QTest::newRow("guideline daily amount") << QStringLiteral("guideline daily amount") << int(GuidelineDailyAmount);
    // The ASCII letter u and the micro sign U+00B5 both stand for the prefix, so the two rows must
    // give the same unit.
    QTest::newRow("uJ") << QStringLiteral("uJ") << int(Microjoule);
    QTest::newRow("micro sign") << QStringLiteral("\u00b5J") << int(Microjoule);
    QTest::newRow("eV") << QStringLiteral("eV") << int(Electronvolt);
    QTest::newRow("Ry") << QStringLiteral("Ry") << int(Rydberg);
    QTest::newRow("kcal") << QStringLiteral("kcal") << int(Kilocalorie);
    // Case alone separates this row from the next: mJ is 1e-3 J and MJ is 1e6 J, so a lookup that
    // ignored case could be wrong by a factor of 1e9.
    QTest::newRow("mJ") << QStringLiteral("mJ") << int(Millijoule);
    QTest::newRow("MJ") << QStringLiteral("MJ") << int(Megajoule);
    QTest::newRow("j") << QStringLiteral("j") << int(InvalidUnit);
}

// Only the category is passed on; the helper has to take the typed name and the expected id from
// the current row of Qt Test.
void TestEnergy::typedNames()
{
    compareTypedNameRow(Converter().category(EnergyCategory));
}

void TestEnergy::conversions_data()
{
    // Qt Test needs the columns before the first row, so this call must stay on top. The rows then
    // give number, source unit, target unit and expected number, in that order.
    addConversionColumns();

    QTest::newRow("GDA to kcal") << 1.0 << int(GuidelineDailyAmount) << int(Kilocalorie) << 2000.0;
    QTest::newRow("kJ to J") << 1.0 << int(Kilojoule) << int(Joule) << 1000.0;
    // The International Table Btu.
    QTest::newRow("BTU to J") << 1.0 << int(BTU) << int(Joule) << 1055.05585262;
    // Written as a division by the size of the erg in joules, 1e-7, which follows the path through
    // the default unit; the result is about 1e7.
    QTest::newRow("J to erg") << 1.0 << int(Joule) << int(Erg) << 1 / 1e-7;
    // Per particle: divided by the Avogadro constant.
    QTest::newRow("J/mol to J") << 1.0 << int(JoulePerMole) << int(Joule) << 1 / 6.02214076e23;
    QTest::newRow("kJ/mol to J/mol") << 1.0 << int(KilojoulePerMole) << int(JoulePerMole) << 1000.0;
    // h·c·R∞ of CODATA 2018 over the elementary charge.
    QTest::newRow("Ry to eV") << 1.0 << int(Rydberg) << int(Electronvolt)
                              << (6.62607015e-34 * 299792458 * 10973731.568160) / 1.602176634e-19;
    // Through the photon formula, with the exact h·c of the SI, in one direction or both.
    QTest::newRow("500 nm to J") << 500.0 << int(PhotonNanometer) << int(Joule) << 3.9728917142978567e-19;
    // The joules of the row above divided by the elementary charge: 3.97289e-19 / 1.602176634e-19
    // is about 2.47968.
    QTest::newRow("500 nm to eV") << 500.0 << int(PhotonNanometer) << int(Electronvolt) << 2.4796839686640051;
    // The way back does not land on 500 exactly, since each step rounds. The expected number keeps
    // that last digit on purpose.
    QTest::newRow("eV back to nm") << 2.4796839686640051 << int(Electronvolt) << int(PhotonNanometer)
                                   << 500.00000000000006;
    // A check on the rows above: 1239.84 / 500 gives the 2.47968 eV of a 500 nm photon.
    QTest::newRow("1 eV to nm") << 1.0 << int(Electronvolt) << int(PhotonNanometer) << 1239.8419843320025;
    // Converting a unit to itself still goes to joules and back, which is why the result is not
    // the number put in. A shortcut for equal units would change this row.
    QTest::newRow("nm to nm") << 500.0 << int(PhotonNanometer) << int(PhotonNanometer) << 500.00000000000006;
}

void TestEnergy::conversions()
{
    compareConversionRow();
}

// Calls the two formulas of the unit directly, without a conversion between units around them.
// Energy is h·c over the wavelength and wavelength is h·c over the energy, so both directions have
// the same edge cases: zero gives infinity, infinity gives zero, and the sign is kept.
void TestEnergy::photonWavelength_data()
{
    QTest::addColumn<bool>("toJoules");
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("expected");

    QTest::newRow("500 nm") << true << 500.0 << 3.9728917142978567e-19;
    QTest::newRow("negative wavelength") << true << -500.0 << -3.9728917142978567e-19;
    QTest::newRow("zero wavelength") << true << 0.0 << infinity;
    // Under IEEE division the sign of a zero divisor decides the sign of the infinity, so -0.0
    // must not be normalized to 0.0 on the way.
    QTest::newRow("negative zero wavelength") << true << -0.0 << -infinity;
    QTest::newRow("infinite wavelength") << true << infinity << 0.0;
    QTest::newRow("NaN wavelength") << true << notANumber << notANumber;
    QTest::newRow("energy") << false << 3.9728917142978567e-19 << 500.00000000000006;
    // Dividing by the energy before the nanometer shows in the last bit.
    QTest::newRow("3e-19 J") << false << 3e-19 << 662.14861904964278;
    QTest::newRow("negative energy") << false << -3.9728917142978567e-19 << -500.00000000000006;
    QTest::newRow("zero energy") << false << 0.0 << infinity;
    QTest::newRow("infinite energy") << false << infinity << 0.0;
    QTest::newRow("NaN energy") << false << notANumber << notANumber;
}

void TestEnergy::photonWavelength()
{
    QFETCH(bool, toJoules);
    QFETCH(double, number);
    QFETCH(double, expected);
    const Unit photon = Converter().category(EnergyCategory).unit(PhotonNanometer);
    // QCOMPARE on doubles is fuzzy in Qt and would accept 500 for 500.00000000000006, hiding the
    // rounding these rows record.
    QCOMPARE_EXACT(toJoules ? photon.toDefault(number) : photon.fromDefault(number), expected);
}

// Each row gives the unit, its symbol, its description and then the texts for 1, 2 and 2.5. The
// last three are separate because singular, whole and fractional amounts can each have a wording
// of their own.
void TestEnergy::texts_data()
{
    addUnitTextColumns();

    QTest::newRow("kilojoule") << int(Kilojoule) << QStringLiteral("kJ") << QStringLiteral("kilojoules")
                               << QStringLiteral("1 kilojoule") << QStringLiteral("2 kilojoules")
                               << QStringLiteral("2.5 kilojoules");
    // The wording stays the same for all three amounts; no plural is formed.
    QTest::newRow("GDA") << int(GuidelineDailyAmount) << QStringLiteral("GDA")
                         << QStringLiteral("guideline daily amount") << QStringLiteral("1 guideline daily amount")
                         << QStringLiteral("2 guideline daily amount") << QStringLiteral("2.5 guideline daily amount");
    QTest::newRow("joule per mole") << int(JoulePerMole) << QStringLiteral("J/mol") << QStringLiteral("joule per mole")
                                    << QStringLiteral("1 joule per mole") << QStringLiteral("2 joules per mole")
                                    << QStringLiteral("2.5 joules per mole");
    QTest::newRow("kilojoule per mole") << int(KilojoulePerMole) << QStringLiteral("kJ/mol")
                                        << QStringLiteral("kilojoule per mole")
                                        << QStringLiteral("1 kilojoule per mole")
                                        << QStringLiteral("2 kilojoules per mole")
                                        << QStringLiteral("2.5 kilojoules per mole");
    QTest::newRow("BTU") << int(BTU) << QStringLiteral("BTU") << QStringLiteral("British Thermal Unit")
                         << QStringLiteral("1 BTU") << QStringLiteral("2 BTU") << QStringLiteral("2.5 BTU");
    // Whole and fractional amounts differ here: 2 gives "2 erg" but 2.5 gives "2.5 ergs", so one
    // column cannot be derived from the other.
    QTest::newRow("erg") << int(Erg) << QStringLiteral("Erg") << QStringLiteral("ergs") << QStringLiteral("1 erg")
                         << QStringLiteral("2 erg") << QStringLiteral("2.5 ergs");
    // Only the description mentions the photon; amounts read as plain nanometers.
    QTest::newRow("photon") << int(PhotonNanometer) << QStringLiteral("nm")
                            << QStringLiteral("photon wavelength in nanometers") << QStringLiteral("1 nanometer")
                            << QStringLiteral("2 nanometers") << QStringLiteral("2.5 nanometers");
}

void TestEnergy::texts()
{
    compareUnitTextRow(Converter().category(EnergyCategory));
}

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestEnergy)
#include "tst_energy.moc"
