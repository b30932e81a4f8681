// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "toolrun.h"

#include <QTest>

#include <cmath>

// The orvane tool given unit expressions and arithmetic, as users type them.
class TestToolExpressions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs each slot once per row that the slot of the same name plus _data adds, so a new
    // case is a new row and the bodies hold the shared checks.
    void values_data();
    void values();
    void texts_data();
    void texts();
    void failures_data();
    void failures();
};

// Rows with " to " test the value in a named target; rows without it pin the unit the tool picks
// itself, since a different unit would change the bare number.
void TestToolExpressions::values_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<double>("number"); // exact, from the units' definitions

    // Expected values are computed from these factors rather than typed rounded, as values()
    // allows a relative error of just 1e-9. With them 50 N m is 50 / 1.3558 = 36.878 lbf ft, and
    // 5300 m is 3.2933 mi.
    const double foot = 0.3048;
    const double mile = 5280 * foot;
    const double poundForce = 0.45359237 * 9.80665;
    const double poundPerCubicFoot = 0.45359237 / (foot * foot * foot);
    QTest::newRow("kWh") << "1 kWh to J" << 3.6e6;
    QTest::newRow("kW h") << "1 kW h to J" << 3.6e6;
    QTest::newRow("torque") << "50 N m to lbf ft" << 50 / (poundForce * foot);
    QTest::newRow("density") << "7.8 g/cm3 to kg/m3" << 7800.0;
    QTest::newRow("density in pounds") << "7.8 g/cm3 to lb/ft3" << 7800 / poundPerCubicFoot;
    QTest::newRow("sum to a target") << "5 km + 300 m to mi" << 5300 / mile;
    QTest::newRow("quotient of quantities") << "10 km / 45 min to km/h" << 10 / 0.75;
    QTest::newRow("per area") << "1000 W/m^2 to W/cm^2" << 0.1;
    // The divisor carries its own number: 15000 Wh over 100 km is 150 Wh/km.
    QTest::newRow("per 100 km") << "15 kWh/100km to Wh/km" << 150.0;
    QTest::newRow("flow") << "100 ml/min to l/h" << 6.0;
    QTest::newRow("charge") << "3000 mAh to Ah" << 3.0;
    // Bits become bytes: 1e9 bit/s / 8 is 125e6 byte/s.
    QTest::newRow("data rate") << "1 Gbps to MB/s" << 125.0;
    QTest::newRow("base units") << "1 J to kg m^2/s^2" << 1.0;
    QTest::newRow("number times quantity") << "2*3 ft to m" << 6 * foot;
    QTest::newRow("product of quantities") << "2 kW * 3 h to kWh" << 6.0;
    QTest::newRow("difference") << "2 m - 35 cm to cm" << 165.0;
    // Two temperatures subtract to an interval, so the zero offset of the scale cancels: 293.15 K
    // - 288.15 K is 5 K, not the 278.15 K of a reading of 5 °C.
    QTest::newRow("temperatures to an interval") << "20 °C - 15 °C to K" << 5.0;
    // An interval scales by 9/5 without the offset of 32: 5 * 1.8 is 9, where a reading of 5 °C
    // would give 41.
    QTest::newRow("interval in Fahrenheit") << "(20 °C - 15 °C) to °F" << 9.0;
    QTest::newRow("temperature plus interval") << "5 °C + 10 K" << 15.0;
    // A negative interval is valid, although a reading of -10 K would lie below absolute zero.
    QTest::newRow("negative temperature difference") << "10 °C - 20 °C to K" << -10.0;
    QTest::newRow("negative difference in kelvins") << "1 K - 2 K" << -1.0;
    // A sign on a later part subtracts it, with or without a space after the sign: 2 - 0.35 is
    // 1.65, in the first part's unit as there is no target.
    QTest::newRow("signed later part") << "2 m -35 cm" << 1.65;
    QTest::newRow("signed later part of a time") << "1 h -30 min to min" << 30.0;
    QTest::newRow("to one catalogue unit") << "1 kg m/s^2 to N" << 1.0;
    // Without a category the result is in ampere seconds: 3 A * 3600 s is 10800.
    QTest::newRow("no category") << "3000 mAh" << 10800.0;
    QTest::newRow("category of the dimension") << "1 kWh" << 3.6e6;
    QTest::newRow("sum in the first unit") << "5 km + 300 m" << 5.3;
    // The two adjacent parts form one operand before the sum: 70 in + 2 in is 72 in.
    QTest::newRow("mixed quantity in a sum") << "5 ft 10 in + 2 in to in" << 72.0;
    QTest::newRow("interval in a quotient") << "1 W/(m·°C) to W/(m·K)" << 1.0;
    // Superscript and caret exponents mix: 1 * 2 / 4 is 0.5, and m² * m⁻¹ / s⁻¹ leaves m s.
    QTest::newRow("powers") << "1 m² * 2 m^-1 / 4 s⁻¹ to m s" << 0.5;
    QTest::newRow("parentheses and unary minus") << "-(2 m + 3 m) * 2 to m" << -10.0;
    QTest::newRow("prefix on a name") << "1 kohm to ohm" << 1000.0;
    QTest::newRow("prefix on a name, in words") << "1 kiloohm to ohm" << 1000.0;
    QTest::newRow("prefix on a bit") << "8 Mbit to MB" << 1.0;
    QTest::newRow("prefix on a unit for typing") << "1 GWh to MWh" << 1000.0;
    QTest::newRow("two names together") << "5 Nm to J" << 5.0;
    QTest::newRow("calorie") << "1 cal to J" << 4.1868;
    // The angle stays a dimension of its own, so the product can still be converted to degrees.
    QTest::newRow("plane angle is no number") << "3.6 °/s * 100 s to °" << 360.0;
}

void TestToolExpressions::values()
{
    QFETCH(QString, phrase);
    QFETCH(double, number);

    const ToolRun tool = runTool({QStringLiteral("--precision"), QStringLiteral("12"), QStringLiteral("-t"), phrase});
    QVERIFY(tool.exitedNormally);
    QVERIFY2(tool.exitCode == 0, qPrintable(tool.err));
    bool ok = false;
    const double printed = tool.out.trimmed().toDouble(&ok);
    QVERIFY2(ok, qPrintable(tool.out));
    // The tolerance scales with the expected size, and fabs() on the right keeps it positive for
    // negative rows. A row expecting 0 would have to match exactly.
    QVERIFY2(std::fabs(printed - number) <= 1e-9 * std::fabs(number), qPrintable(tool.out));
}

void TestToolExpressions::texts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");

    // A composed target comes back as it was typed, whereas a single unit is named in words, as in
    // the "N" row below.
    QTest::newRow("composed target as typed") << QStringList{"2 kW * 3 h to kWh"} << "6 kWh\n";
    QTest::newRow("composed target, symbols") << QStringList{"--symbol", "2 kW * 3 h to kWh"} << "6 kWh\n";
    QTest::newRow("one catalogue unit, in words") << QStringList{"1 kg m/s^2 to N"} << "1 newton\n";
    QTest::newRow("no category: the default units") << QStringList{"3000 mAh"} << "10800 A·s\n";
    QTest::newRow("category default unit") << QStringList{"1 kWh"} << "3600000 joules\n";
    QTest::newRow("first term's unit") << QStringList{"5 km + 300 m"} << "5.3 kilometers\n";
    QTest::newRow("temperature in the first term's scale") << QStringList{"5 °C + 10 K"} << "15 degrees Celsius\n";
    // Meters over kilometers cancel to a plain number, so nothing follows it.
    QTest::newRow("pure number") << QStringList{"1 m / 1 km"} << "0.001\n";
    QTest::newRow("words as arguments") << QStringList{"10", "km", "/", "45", "min", "to", "km/h"}
                                        << "13.3333 kilometers per hour\n";
}

void TestToolExpressions::texts()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);

    const ToolRun tool = runTool(arguments);
    QVERIFY(tool.exitedNormally);
    QVERIFY2(tool.exitCode == 0, qPrintable(tool.err));
    // The whole of stdout is compared, line end included, so the wording and the default six
    // digits are both pinned.
    QCOMPARE(tool.out, output);
}

void TestToolExpressions::failures_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("error"); // a part of the one line

    QTest::newRow("energy to power") << "1 kWh to W"
                                     << R"(cannot convert "1 kWh" (Energy) to "W" (Power))";
    QTest::newRow("length plus mass") << "5 km + 3 kg"
                                      << R"(cannot add "3 kg" (Mass) to "5 km" (Length))";
    QTest::newRow("formula unit in a product") << "3 mpg * 2 h"
                                               << "\"mpg\" converts only on its own";
    // The parentheses are left open as well, so this also pins that the depth is reported rather
    // than the missing ")".
    QTest::newRow("200 open parentheses") << QString(200, u'(') + "1 m"
                                          << "nests too deeply";
    // Units side by side multiply, so this asks for the 400th power of the meter without writing
    // an exponent.
    QTest::newRow("product of 400 units") << "1 " + QStringList(400, QStringLiteral("m")).join(u' ') + " to m"
                                          << "too large";
    QTest::newRow("power beyond the bound") << "2 m^99"
                                            << "the power of \"99\" is too large";
    QTest::newRow("unclosed parenthesis") << "5 km * (3"
                                          << "\"(\" is not closed";
    QTest::newRow("operator without operand") << "5 km +"
                                              << "unexpected \"+\" in the expression";
    QTest::newRow("unknown part") << "5 km + 3 furlongz"
                                  << "unknown unit \"furlongz\"";
    QTest::newRow("unknown part of the target") << "2 kW * 3 h to kWz"
                                                << "unknown target unit \"kWz\"";
    // Adjacent names can be read as a product, as in "5 Nm", but "mB" must not become meter times
    // byte.
    QTest::newRow("no meter byte") << "5 mB * 2"
                                   << "unknown unit \"mB\"";
    // 0 / 0 has no numeric value, so the tool has to report an error instead of printing one.
    QTest::newRow("pure number that is none") << "0 km / 0 km"
                                              << "\"0 km / 0 km\" is not a number";
}

void TestToolExpressions::failures()
{
    QFETCH(QString, phrase);
    QFETCH(QString, error);

    const ToolRun tool = runTool({phrase});
    QVERIFY(tool.exitedNormally);
    // A rejected phrase ends with code 2, an empty stdout and a single error line, so a script
    // reading stdout gets no partial result.
    QCOMPARE(tool.exitCode, 2);
    QVERIFY(tool.out.isEmpty());
    QVERIFY2(isOneErrorLine(tool.err) && tool.err.contains(error), qPrintable(tool.err));
}

// The tests just start a process and read its output, so an application object without a GUI is
// enough and no display is needed.
QTEST_GUILESS_MAIN(TestToolExpressions)
#include "tst_toolexpressions.moc"
