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

namespace
{

// Checks the frequency category: its list of units, the names it accepts, conversions through the
// hertz and the way amounts are displayed. Each caller gets the category by value from a fresh
// Converter, so no slot relies on what another did. Qt Test fills the name and conversion slots
// from the tables in their _data partners, and shared helpers compare each row.
UnitCategory frequency()
{
    return Converter().category(FrequencyCategory);
}

} // namespace

class TestFrequency : public QObject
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

// Both lists are compared in order. The revolution per minute comes after the whole run of hertz
// prefixes, and so it also ends the list of common units.
void TestFrequency::registration()
{
    const UnitCategory category = frequency();
    QCOMPARE(category.name(), QStringLiteral("Frequency"));
    QCOMPARE(category.description(), QStringLiteral("Frequency"));

    const QList<UnitId> ids = unitIds(category.units());
    QCOMPARE(ids, (QList<UnitId>{Yottahertz, Zettahertz, Exahertz, Petahertz, Terahertz, Gigahertz, Megahertz,
                                 Kilohertz, Hectohertz, Decahertz, Hertz, Decihertz, Centihertz, Millihertz,
                                 Microhertz, Nanohertz, Picohertz, Femtohertz, Attohertz, Zeptohertz, Yoctohertz,
                                 RevolutionPerMinute}));

    const QList<UnitId> common = unitIds(category.mostCommonUnits());
    QCOMPARE(common, (QList<UnitId>{Gigahertz, Megahertz, Kilohertz, Hertz, RevolutionPerMinute}));
    QCOMPARE(category.defaultUnit().id(), Hertz);
}

void TestFrequency::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: no frequency unit is typed so

    QTest::newRow("Hz") << QStringLiteral("Hz") << int(Hertz);
    QTest::newRow("hertz") << QStringLiteral("hertz") << int(Hertz);
    // This regular plural is accepted because it is also what rendering expects for 2 Hz.
    QTest::newRow("hertzs") << QStringLiteral("hertzs") << int(Hertz);
    // Milli and mega differ only in the case of the m, a factor of 1e9, so the lookup must not
    // fold case.
    QTest::newRow("mHz") << QStringLiteral("mHz") << int(Millihertz);
    QTest::newRow("MHz") << QStringLiteral("MHz") << int(Megahertz);
    QTest::newRow("daHz") << QStringLiteral("daHz") << int(Decahertz);
    QTest::newRow("kilohertzs") << QStringLiteral("kilohertzs") << int(Kilohertz);
    QTest::newRow("micro sign") << QStringLiteral("\u00b5Hz") << int(Microhertz);
    QTest::newRow("uHz") << QStringLiteral("uHz") << int(Microhertz);
    // The Greek letter U+03BC looks like the micro sign U+00B5 of the row before last but is
    // another character, and no unit name contains it.
    QTest::newRow("greek mu") << QStringLiteral("\u03bcHz") << int(InvalidUnit);
    QTest::newRow("RPM") << QStringLiteral("RPM") << int(RevolutionPerMinute);
    QTest::newRow("plural") << QStringLiteral("revolutions per minute") << int(RevolutionPerMinute);
    QTest::newRow("singular") << QStringLiteral("revolution per minute") << int(RevolutionPerMinute);
    QTest::newRow("hz") << QStringLiteral("hz") << int(InvalidUnit);
    // Only the upper case abbreviation is a name of this unit.
    QTest::newRow("rpm") << QStringLiteral("rpm") << int(InvalidUnit);
    QTest::newRow("KHz") << QStringLiteral("KHz") << int(InvalidUnit);
}

void TestFrequency::typedNames()
{
    compareTypedNameRow(frequency());
}

void TestFrequency::conversions_data()
{
    addConversionColumns();

    // One revolution per minute is 1/60 Hz, so 60 of them make 1 Hz.
    QTest::newRow("RPM to Hz") << 60.0 << int(RevolutionPerMinute) << int(Hertz) << 1.0;
    // The other way round: 1000 Hz times 60 seconds gives 60000 revolutions per minute.
    QTest::newRow("kHz to RPM") << 1.0 << int(Kilohertz) << int(RevolutionPerMinute) << 60000.0;
    // 2.4 GHz becomes 2.4e9 Hz, and over the 1e6 Hz of a megahertz that is 2400.
    QTest::newRow("GHz to MHz") << 2.4 << int(Gigahertz) << int(Megahertz) << 2.4e9 / 1000000;
    // The two prefixes differ by one letter: 10 Hz over 0.1 Hz is 100, so mixing them up would
    // show.
    QTest::newRow("daHz to dHz") << 1.0 << int(Decahertz) << int(Decihertz) << 100.0;
    // Spans the prefixes from end to end. The quotient is about 1e48, but as neither power of ten
    // is exact in binary, it need not equal the literal 1e48.
    QTest::newRow("YHz to yHz") << 1.0 << int(Yottahertz) << int(Yoctohertz) << 1e24 / 1e-24;
}

void TestFrequency::conversions()
{
    compareConversionRow();
}

// Covers the three ways to display a unit: the full text of an amount, the amount with its symbol,
// and the symbol or description of the unit alone.
void TestFrequency::rendering()
{
    QCOMPARE(Value(2, Hertz).toString(), QStringLiteral("2 hertzs"));
    QCOMPARE(Value(1, Kilohertz).toString(), QStringLiteral("1 kilohertz"));
    QCOMPARE(Value(33, RevolutionPerMinute).toSymbolString(), QStringLiteral("33 RPM"));
    QCOMPARE(frequency().unit(RevolutionPerMinute).description(), QStringLiteral("revolutions per minute"));
    QCOMPARE(frequency().unit(Microhertz).symbol(), QStringLiteral("\u00b5Hz"));
}

QTEST_GUILESS_MAIN(TestFrequency)
#include "tst_frequency.moc"
