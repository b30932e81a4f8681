// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QTest>

#include "conversiontable.h"
#include "exactcompare.h"
#include "registrationtable.h"
#include "typednametable.h"
#include "unitids.h"

using namespace Orvane;

namespace
{

// Checks the voltage, current and resistance categories of the converter: which units they
// register, which typed texts they accept, how values convert and how units render. Each check is
// a pair of slots, one filling a table of rows and the other run by Qt Test once per row, so a new
// case is normally just a new row. The registration tables get their expected ids from idRange,
// which counts through the integer values from first to last, both included. It therefore holds
// only while a category's ids are numbered without gaps, and it gives an empty list if first is
// greater than last.
QList<UnitId> idRange(UnitId first, UnitId last)
{
    QList<UnitId> result;
    for (int id = first; id <= last; ++id)
        result.append(UnitId(id));
    return result;
}

} // namespace

// Qt Test finds the tests through the private slots: it calls the slot ending in _data first, then
// runs its namesake once for each row added. A data slot whose name does not match its test leaves
// that test without rows.
class TestElectrical : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registration_data();
    void registration();
    void typedNames_data();
    void typedNames();
    void conversions_data();
    void conversions();
    void rendering_data();
    void rendering();
};

// The voltage range runs on to Statvolt, while the current and resistance ranges stop at their
// yocto unit. A unit added to one of these categories outside its range has to be added to the
// expected list too.
void TestElectrical::registration_data()
{
    addRegistrationColumns();

    // Registration follows numeric order in all three: the prefixes from yotta
    // to yocto with the plain unit between deca and deci.
    QTest::newRow("voltage") << int(VoltageCategory) << QStringLiteral("Voltage") << idRange(Yottavolt, Statvolt)
                             << QList<UnitId>{Gigavolt, Megavolt, Kilovolt, Volt} << int(Volt);
    QTest::newRow("current") << int(ElectricalCurrentCategory) << QStringLiteral("ElectricalCurrent")
                             << idRange(Yottaampere, Yoctoampere)
                             << QList<UnitId>{Gigaampere, Megaampere, Kiloampere, Ampere} << int(Ampere);
    QTest::newRow("resistance") << int(ResistanceCategory) << QStringLiteral("Resistance")
                                << idRange(Yottaohm, Yoctoohm) << QList<UnitId>{Gigaohm, Megaohm, Kiloohm, Ohm}
                                << int(Ohm);
}

void TestElectrical::registration()
{
    compareRegistrationRow();
    // A failed check inside the helper returns from the helper alone, so without this test the
    // slot would carry on after a failure and report follow-up errors for the same row.
    if (QTest::currentTestFailed())
        return;
    QFETCH(int, category);
    QFETCH(QString, name);
    // Looking the category up by name and by id must give equal results, even though each lookup
    // uses its own temporary converter.
    QCOMPARE(Converter().category(name), Converter().category(CategoryId(category)));
}

// Rows come in accepted and refused forms, the refused ones expecting InvalidUnit. Case matters
// throughout: MV is megavolt and mV millivolt, nine powers of ten apart, so matching that ignored
// case would give wrong values rather than an error.
void TestElectrical::typedNames_data()
{
    // The ids are stored as int, and Qt Test requires the streamed type to match the column's
    // type, hence the int() around each enum value in the rows.
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: the category knows no such text

    QTest::newRow("V") << int(VoltageCategory) << QStringLiteral("V") << int(Volt);
    QTest::newRow("volts") << int(VoltageCategory) << QStringLiteral("volts") << int(Volt);
    QTest::newRow("MV") << int(VoltageCategory) << QStringLiteral("MV") << int(Megavolt);
    QTest::newRow("mV") << int(VoltageCategory) << QStringLiteral("mV") << int(Millivolt);
    QTest::newRow("daV") << int(VoltageCategory) << QStringLiteral("daV") << int(Decavolt);
    QTest::newRow("stV") << int(VoltageCategory) << QStringLiteral("stV") << int(Statvolt);
    // The accepted micro prefix is the micro sign U+00B5 or a plain u. The Greek letter mu,
    // U+03BC, looks the same but is refused two rows below, so the escapes keep the two apart in
    // the source.
    QTest::newRow("µV") << int(VoltageCategory) << QStringLiteral("\u00b5V") << int(Microvolt);
    QTest::newRow("uV") << int(VoltageCategory) << QStringLiteral("uV") << int(Microvolt);
    QTest::newRow("greek mu V") << int(VoltageCategory) << QStringLiteral("\u03bcV") << int(InvalidUnit);
    QTest::newRow("Volt") << int(VoltageCategory) << QStringLiteral("Volt") << int(InvalidUnit);
    QTest::newRow("v") << int(VoltageCategory) << QStringLiteral("v") << int(InvalidUnit);

    // Each spelling serves as both row title and typed text. All five, short and long, singular
    // and plural, must lead to the same id.
    for (const char *spelling : {"amp", "amps", "ampere", "amperes", "A"})
        QTest::newRow(spelling) << int(ElectricalCurrentCategory) << QString::fromLatin1(spelling) << int(Ampere);
    QTest::newRow("milliamp") << int(ElectricalCurrentCategory) << QStringLiteral("milliamp") << int(Milliampere);
    QTest::newRow("milliamperes") << int(ElectricalCurrentCategory) << QStringLiteral("milliamperes")
                                  << int(Milliampere);
    QTest::newRow("mA") << int(ElectricalCurrentCategory) << QStringLiteral("mA") << int(Milliampere);
    QTest::newRow("microamps") << int(ElectricalCurrentCategory) << QStringLiteral("microamps") << int(Microampere);
    QTest::newRow("µA") << int(ElectricalCurrentCategory) << QStringLiteral("\u00b5A") << int(Microampere);
    QTest::newRow("uA") << int(ElectricalCurrentCategory) << QStringLiteral("uA") << int(Microampere);
    QTest::newRow("nanoamp") << int(ElectricalCurrentCategory) << QStringLiteral("nanoamp") << int(Nanoampere);
    QTest::newRow("nA") << int(ElectricalCurrentCategory) << QStringLiteral("nA") << int(Nanoampere);
    QTest::newRow("picoamps") << int(ElectricalCurrentCategory) << QStringLiteral("picoamps") << int(Picoampere);
    QTest::newRow("pA") << int(ElectricalCurrentCategory) << QStringLiteral("pA") << int(Picoampere);
    QTest::newRow("PA") << int(ElectricalCurrentCategory) << QStringLiteral("PA") << int(Petaampere);
    QTest::newRow("kiloampere") << int(ElectricalCurrentCategory) << QStringLiteral("kiloampere") << int(Kiloampere);
    // The short "amp" form is accepted with milli, micro, nano and pico in the rows above, but not
    // with kilo or femto, although "kiloampere" in full is known.
    QTest::newRow("kiloamp") << int(ElectricalCurrentCategory) << QStringLiteral("kiloamp") << int(InvalidUnit);
    QTest::newRow("femtoamp") << int(ElectricalCurrentCategory) << QStringLiteral("femtoamp") << int(InvalidUnit);
    QTest::newRow("Amp") << int(ElectricalCurrentCategory) << QStringLiteral("Amp") << int(InvalidUnit);

    QTest::newRow("Ω") << int(ResistanceCategory) << QStringLiteral("\u03a9") << int(Ohm);
    QTest::newRow("ohms") << int(ResistanceCategory) << QStringLiteral("ohms") << int(Ohm);
    // The ohm symbol is matched as the Greek capital omega, U+03A9; the separate ohm sign U+2126
    // looks alike and must stay unknown.
    QTest::newRow("ohm sign") << int(ResistanceCategory) << QStringLiteral("\u2126") << int(InvalidUnit);
    QTest::newRow("kΩ") << int(ResistanceCategory) << QStringLiteral("k\u03a9") << int(Kiloohm);
    QTest::newRow("kiloohm") << int(ResistanceCategory) << QStringLiteral("kiloohm") << int(Kiloohm);
    // The prefix keeps its final vowel, so "kiloohm" is known and the contracted "kilohm" is not.
    // Mixing a prefix symbol with the unit's name, as in "kohm", is refused as well.
    QTest::newRow("kilohm") << int(ResistanceCategory) << QStringLiteral("kilohm") << int(InvalidUnit);
    QTest::newRow("MΩ") << int(ResistanceCategory) << QStringLiteral("M\u03a9") << int(Megaohm);
    QTest::newRow("mΩ") << int(ResistanceCategory) << QStringLiteral("m\u03a9") << int(Milliohm);
    QTest::newRow("µΩ") << int(ResistanceCategory) << QStringLiteral("\u00b5\u03a9") << int(Microohm);
    QTest::newRow("uΩ") << int(ResistanceCategory) << QStringLiteral("u\u03a9") << int(Microohm);
    QTest::newRow("yoctoohms") << int(ResistanceCategory) << QStringLiteral("yoctoohms") << int(Yoctoohm);
    QTest::newRow("kohm") << int(ResistanceCategory) << QStringLiteral("kohm") << int(InvalidUnit);
}

// The category alone is handed to the helper; the typed text and the expected id are not fetched
// here.
void TestElectrical::typedNames()
{
    QFETCH(int, category);
    compareTypedNameRow(Converter().category(CategoryId(category)));
}

// Each row gives a value, its unit, the target unit and the expected number. Some expected numbers
// are written as the calculation through the plain unit: 250 microamperes become 250.0 * 1e-6
// amperes, then divided by 0.001 give 0.25 milliamperes. Spelled out like this, they carry the
// floating-point rounding of those steps, which a rounded literal might not.
void TestElectrical::conversions_data()
{
    addConversionColumns();

    QTest::newRow("statvolt to volt") << 1.0 << int(Statvolt) << int(Volt) << 299.792458;
    QTest::newRow("volt to statvolt") << 299.792458 << int(Volt) << int(Statvolt) << 1.0;
    QTest::newRow("kilovolt to volt") << 3.5 << int(Kilovolt) << int(Volt) << 3500.0;
    QTest::newRow("yottavolt to volt") << 1.0 << int(Yottavolt) << int(Volt) << 1e24;
    QTest::newRow("microampere to milliampere") << 250.0 << int(Microampere) << int(Milliampere)
                                                << (250.0 * 1e-6) / 0.001;
    QTest::newRow("ampere to yoctoampere") << 1.0 << int(Ampere) << int(Yoctoampere) << 1.0 / 1e-24;
    QTest::newRow("megaohm to kiloohm") << 4.7 << int(Megaohm) << int(Kiloohm) << (4.7 * 1000000) / 1000;
    // A negative value must pass through with its sign: -2 ohms divided by 0.01 give -200
    // centiohms.
    QTest::newRow("ohm to centiohm") << -2.0 << int(Ohm) << int(Centiohm) << -2.0 / 0.01;
}

void TestElectrical::conversions()
{
    compareConversionRow();
}

// The column "one" holds the singular text for 1, while "real" holds the text for 1.5, which takes
// the plural: "1 volt" but "1.5 volts". The description is the plural name without a number.
void TestElectrical::rendering_data()
{
    QTest::addColumn<int>("unitId");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("real");

    QTest::newRow("volt") << int(Volt) << QStringLiteral("V") << QStringLiteral("volts") << QStringLiteral("1 volt")
                          << QStringLiteral("1.5 volts");
    QTest::newRow("microvolt") << int(Microvolt) << QStringLiteral("\u00b5V") << QStringLiteral("microvolts")
                               << QStringLiteral("1 microvolt") << QStringLiteral("1.5 microvolts");
    QTest::newRow("statvolt") << int(Statvolt) << QStringLiteral("stV") << QStringLiteral("statvolts")
                              << QStringLiteral("1 statvolt") << QStringLiteral("1.5 statvolts");
    QTest::newRow("ampere") << int(Ampere) << QStringLiteral("A") << QStringLiteral("amperes")
                            << QStringLiteral("1 ampere") << QStringLiteral("1.5 amperes");
    QTest::newRow("microampere") << int(Microampere) << QStringLiteral("\u00b5A") << QStringLiteral("microamperes")
                                 << QStringLiteral("1 microampere") << QStringLiteral("1.5 microamperes");
    QTest::newRow("ohm") << int(Ohm) << QStringLiteral("\u03a9") << QStringLiteral("ohms") << QStringLiteral("1 ohm")
                         << QStringLiteral("1.5 ohms");
    QTest::newRow("microohm") << int(Microohm) << QStringLiteral("\u00b5\u03a9") << QStringLiteral("microohms")
                              << QStringLiteral("1 microohm") << QStringLiteral("1.5 microohms");
    QTest::newRow("decaohm") << int(Decaohm) << QStringLiteral("da\u03a9") << QStringLiteral("decaohms")
                             << QStringLiteral("1 decaohm") << QStringLiteral("1.5 decaohms");
}

void TestElectrical::rendering()
{
    QFETCH(int, unitId);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(QString, one);
    QFETCH(QString, real);

    // The temporary converter is gone after this statement, so the checks below also need the unit
    // to remain usable without it.
    const Unit unit = Converter().unit(UnitId(unitId));
    QCOMPARE(unit.symbol(), symbol);
    QCOMPARE(unit.description(), description);
    QCOMPARE(unit.toString(1), one);
    QCOMPARE(unit.toString(1.5), real);
    // The symbol form has no plural; number and symbol are joined by a space, as in "5 V".
    QCOMPARE(unit.toSymbolString(5), QStringLiteral("5 ") + symbol);
}

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestElectrical)
#include "tst_electrical.moc"
