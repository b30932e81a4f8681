// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QTest>
#include <QtNumeric>

#include "conversiontable.h"
#include "exactcompare.h"
#include "typednametable.h"
#include "unitids.h"


using namespace Orvane;

namespace
{

// Checks the angle category: its registration, the names it accepts, its conversions and its
// rendered text. Radians get a test of their own, radiansFormula(), because their factor involves
// pi and the order of the arithmetic shows in the last bit. The other conversions run between
// pairs of units through the shared table helpers. This constant is pi to double precision, and
// the rows use it both as input and as expected value.
constexpr double pi = 3.141592653589793;

UnitCategory angle()
{
    return Converter().category(AngleCategory);
}

} // namespace

class TestAngle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registration();
    void typedNames_data();
    void typedNames();
    void conversions_data();
    void conversions();
    void radiansFormula_data();
    void radiansFormula();
    void rendering();
};

void TestAngle::registration()
{
    const UnitCategory category = angle();
    QCOMPARE(category.name(), QStringLiteral("Angle"));
    QCOMPARE(category.description(), QStringLiteral("Angle"));

    const QList<UnitId> ids = unitIds(category.units());
    QCOMPARE(ids, (QList<UnitId>{Degree, Radian, Gradian, ArcMinute, ArcSecond}));

    const QList<UnitId> common = unitIds(category.mostCommonUnits());
    // Gradian is registered above but left out of the common units, so the two lists must be kept
    // apart when a unit is added.
    QCOMPARE(common, (QList<UnitId>{Degree, Radian, ArcMinute, ArcSecond}));
    QCOMPARE(category.defaultUnit().id(), Degree);
}

void TestAngle::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitId"); // InvalidUnit: no angle unit is typed so

    QTest::newRow("deg") << QStringLiteral("deg") << int(Degree);
    QTest::newRow("degree sign") << QStringLiteral("\u00b0") << int(Degree);
    QTest::newRow("degrees") << QStringLiteral("degrees") << int(Degree);
    QTest::newRow("rad") << QStringLiteral("rad") << int(Radian);
    QTest::newRow("radians") << QStringLiteral("radians") << int(Radian);
    QTest::newRow("grade") << QStringLiteral("grade") << int(Gradian);
    QTest::newRow("gon") << QStringLiteral("gon") << int(Gradian);
    QTest::newRow("minute of arc") << QStringLiteral("minute of arc") << int(ArcMinute);
    QTest::newRow("MOA") << QStringLiteral("MOA") << int(ArcMinute);
    QTest::newRow("arcminute") << QStringLiteral("arcminute") << int(ArcMinute);
    // Within this category a bare minute or second means the arc unit. The lookup is made on
    // angle(), so units of time do not come into it.
    QTest::newRow("minute") << QStringLiteral("minute") << int(ArcMinute);
    QTest::newRow("apostrophe") << QStringLiteral("'") << int(ArcMinute);
    QTest::newRow("second of arc") << QStringLiteral("second of arc") << int(ArcSecond);
    QTest::newRow("arcsecond") << QStringLiteral("arcsecond") << int(ArcSecond);
    QTest::newRow("second") << QStringLiteral("second") << int(ArcSecond);
    QTest::newRow("quotation mark") << QStringLiteral("\"") << int(ArcSecond);
    // The arc units' own names are not synonyms.
    QTest::newRow("arc minute") << QStringLiteral("arc minute") << int(InvalidUnit);
    QTest::newRow("arc minutes") << QStringLiteral("arc minutes") << int(InvalidUnit);
    QTest::newRow("arc second") << QStringLiteral("arc second") << int(InvalidUnit);
    QTest::newRow("arc seconds") << QStringLiteral("arc seconds") << int(InvalidUnit);
    // MOA is accepted above in capitals only, and rad only in lower case, so these rows would fail
    // if matching began to ignore case.
    QTest::newRow("moa") << QStringLiteral("moa") << int(InvalidUnit);
    QTest::newRow("Rad") << QStringLiteral("Rad") << int(InvalidUnit);
    // Two apostrophes look like the quotation mark of arc seconds but are a different string, and
    // must not be read as one.
    QTest::newRow("two apostrophes") << QStringLiteral("''") << int(InvalidUnit);
}

void TestAngle::typedNames()
{
    compareTypedNameRow(angle());
}

void TestAngle::conversions_data()
{
    addConversionColumns();

    QTest::newRow("pi radians") << pi << int(Radian) << int(Degree) << 180.0;
    QTest::newRow("180 degrees") << 180.0 << int(Degree) << int(Radian) << pi;
    QTest::newRow("90 degrees") << 90.0 << int(Degree) << int(Radian) << 1.5707963267948966;
    QTest::newRow("one radian") << 1.0 << int(Radian) << int(Degree) << 57.29577951308232;
    // Dividing first differs in the last bit from a precomputed ratio here.
    QTest::newRow("7 radians") << 7.0 << int(Radian) << int(Degree) << 401.0704565915763;
    QTest::newRow("1000 degrees") << 1000.0 << int(Degree) << int(Radian) << 17.453292519943293;
    // Angles are not reduced to a single turn: 720 degrees stay 4 pi radians instead of becoming
    // 0.
    QTest::newRow("two turns") << 720.0 << int(Degree) << int(Radian) << 4 * pi;
    QTest::newRow("negative") << -90.0 << int(Degree) << int(Radian) << -pi / 2;
    // A full turn is 400 gradians or 360 degrees, so one gradian is 360 / 400 = 0.9 degrees.
    QTest::newRow("gradian") << 1.0 << int(Gradian) << int(Degree) << 0.9;
    QTest::newRow("arc minutes") << 60.0 << int(ArcMinute) << int(Degree) << 1.0;
    QTest::newRow("arc seconds") << 3600.0 << int(ArcSecond) << int(Degree) << 1.0;
    QTest::newRow("degree in arc minutes") << 1.0 << int(Degree) << int(ArcMinute) << 60.0;
    // This goes through the default unit: pi radians are 180 degrees, and 180 / 0.9 is 200
    // gradians.
    QTest::newRow("radian to gradian") << pi << int(Radian) << int(Gradian) << 200.0;
}

void TestAngle::conversions()
{
    compareConversionRow();
}

// Both expected columns start from the same number and are not a round trip. For 3, toDefault is 3
// / pi * 180, about 171.89 degrees, and fromDefault is 3 / 180 * pi, about 0.052 radians.
void TestAngle::radiansFormula_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("toDefault");   // radians to degrees
    QTest::addColumn<double>("fromDefault"); // degrees to radians

    QTest::newRow("zero") << 0.0 << 0.0 << 0.0;
    // The two zeros are equal under ==, so the sign is lost unless the comparison looks at more
    // than equality. The NaN row below has the opposite problem, as NaN is not equal even to
    // itself.
    QTest::newRow("negative zero") << -0.0 << -0.0 << -0.0;
    QTest::newRow("infinity") << qInf() << qInf() << qInf();
    QTest::newRow("negative infinity") << -qInf() << -qInf() << -qInf();
    QTest::newRow("NaN") << qQNaN() << qQNaN() << qQNaN();
    QTest::newRow("3") << 3.0 << 171.88733853924697 << 0.05235987755982988;
}

void TestAngle::radiansFormula()
{
    QFETCH(double, number);
    QFETCH(double, toDefault);
    QFETCH(double, fromDefault);
    const Unit radian = angle().unit(Radian);
    QCOMPARE_EXACT(radian.toDefault(number), toDefault);
    QCOMPARE_EXACT(radian.fromDefault(number), fromDefault);
}

void TestAngle::rendering()
{
    QCOMPARE(angle().unit(Degree).symbol(), QStringLiteral("\u00b0"));
    QCOMPARE(angle().unit(ArcMinute).symbol(), QStringLiteral("'"));
    QCOMPARE(angle().unit(ArcSecond).symbol(), QStringLiteral("\""));
    // A unit's description is its plural name, with no number in front.
    QCOMPARE(angle().unit(ArcSecond).description(), QStringLiteral("arc seconds"));
    QCOMPARE(Value(1, ArcMinute).toString(), QStringLiteral("1 arc minute"));
    QCOMPARE(Value(2, Radian).toString(), QStringLiteral("2 radians"));
    // The symbol is set off by a space, even for the degree sign.
    QCOMPARE(Value(45, Degree).toSymbolString(), QStringLiteral("45 \u00b0"));
}

QTEST_GUILESS_MAIN(TestAngle)
#include "tst_angle.moc"
