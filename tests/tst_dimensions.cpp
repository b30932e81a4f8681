// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/query.h>

#include "core/converter_p.h"
#include "phrases/dimension.h"

#include <QTest>

#include <cmath>

using namespace Orvane;

// The dimensions of the catalogue's categories, as their tables write them.
class TestDimensions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data();
    void texts();
    void bounds();
    void categories_data();
    void categories();
    void everyCategoryButFormulasHasOne();
};

// Rows give a dimension text, whether it can be read, and then the scale and the exponents it must
// yield. The numbers after a false are not compared, since texts() returns before it reaches them.
void TestDimensions::texts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("length"); // the exponents of length and time
    QTest::addColumn<int>("time");

    QTest::newRow("energy") << QByteArray("kg m2 s-2") << true << 1.0 << 2 << -2;
    // A leading number is the scale; without one the scale is 1, as in the row above.
    QTest::newRow("scaled") << QByteArray("0.9869233e-12 m2") << true << 0.9869233e-12 << 2 << 0;
    // A base without a power counts as power 1.
    QTest::newRow("a base") << QByteArray("s") << true << 1.0 << 0 << 1;
    QTest::newRow("none") << QByteArray() << false << 1.0 << 0 << 0;
    QTest::newRow("unknown base") << QByteArray("kg ft") << false << 1.0 << 0 << 0;
    QTest::newRow("power zero") << QByteArray("m0") << false << 1.0 << 0 << 0;
    QTest::newRow("power beyond the bound") << QByteArray("m99") << false << 1.0 << 0 << 0;
    // A number is taken as scale in first place alone; after a base it makes the text unreadable.
    QTest::newRow("scale not first") << QByteArray("m 2") << false << 1.0 << 0 << 0;
}

void TestDimensions::texts()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(double, scale);
    QFETCH(int, length);
    QFETCH(int, time);

    double readScale = 0;
    Dimension dimension;
    // constData() of a null array still points to an empty string, so the null pointer has to be
    // passed explicitly for the row without a text.
    QCOMPARE(Dimension::read(text.isNull() ? nullptr : text.constData(), &readScale, &dimension), ok);
    if (!ok)
        return;
    QCOMPARE(readScale, scale);
    QCOMPARE(dimension.exponent(Dimension::Length), length);
    QCOMPARE(dimension.exponent(Dimension::Time), time);
}

void TestDimensions::bounds()
{
    Dimension length = Dimension::base(Dimension::Length);
    // Raising multiplies the exponents: 1 times the maximum lands exactly on the bound, which is
    // still allowed, and one more length then goes beyond it.
    QVERIFY(length.raise(Dimension::maximumExponent));
    QVERIFY(!length.multiply(Dimension::base(Dimension::Length)));
    QCOMPARE(length.exponent(Dimension::Length), Dimension::maximumExponent); // unchanged by the refusal
    Dimension square = Dimension::base(Dimension::Length);
    QVERIFY(square.raise(2));
    // Exponents of 2 raised by 13 would come to 26, which must be refused.
    QVERIFY(!square.raise(13));
    Dimension number;
    QVERIFY(number.isNumber());
    // The -1 divides by the length, giving the negative of the maximum exponent, so the bound has
    // to hold that value too.
    QVERIFY(number.multiply(length, -1) && !number.isNumber());
}

// Each derived category's default unit written from other categories'
// units: a wrong exponent or scale in a table shows here.
void TestDimensions::categories_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<double>("number");

    QTest::newRow("area") << "1 m m to m²" << 1.0;
    QTest::newRow("volume") << "1 m^3 to kl" << 1.0;
    QTest::newRow("speed") << "1 m / 1 s to m/s" << 1.0;
    QTest::newRow("acceleration") << "1 m/s / 1 s to m/s²" << 1.0;
    QTest::newRow("force") << "1 kg m/s^2 to N" << 1.0;
    QTest::newRow("energy") << "1 N * 1 m to J" << 1.0;
    QTest::newRow("power") << "1 J / 1 s to W" << 1.0;
    QTest::newRow("pressure") << "1 N / 1 m^2 to Pa" << 1.0;
    QTest::newRow("density") << "1 kg / 1 m^3 to kg/m³" << 1.0;
    // The target is named because this category has no default unit; 1 kg is 1000 g.
    QTest::newRow("weight per area, without a default unit") << "1 kg / 1 m^2 to g/m²" << 1000.0;
    QTest::newRow("frequency") << "1 / 1 s to Hz" << 1.0;
    QTest::newRow("voltage") << "1 W / 1 A to V" << 1.0;
    QTest::newRow("resistance") << "1 V / 1 A to Ω" << 1.0;
    QTest::newRow("thermal conductivity") << "1 W/(m·K) to W/mK" << 1.0;
    QTest::newRow("thermal flux density") << "1 W / 1 m^2 to W/m²" << 1.0;
    QTest::newRow("thermal generation") << "1 W / 1 m^3 to W/m³" << 1.0;
    // The table's scale of 0.9869233e-12 m² shows up as 0.9869233 µm², as 1 µm² is 1e-12 m².
    QTest::newRow("permeability, a scaled area") << "1 Darcy to µm^2" << 0.9869233;
    QTest::newRow("mass counted in grams") << "1 kg * 1 m to g m" << 1000.0;
    // A target of another meaning of its name: the weight newton of Mass.
    QTest::newRow("weight units are masses") << "1 kg * 2 to N" << 2 * 9.80665;
    // 2 rad times 180/π is 360/π, about 114.59 degrees.
    QTest::newRow("angle") << "1 rad * 2 to °" << 360.0 / M_PI;
    // 1024 bytes of 8 bits make 8192 bits.
    QTest::newRow("binary prefix") << "1 KiB / 1 s to b/s" << 8192.0;
}

void TestDimensions::categories()
{
    QFETCH(QString, phrase);
    QFETCH(double, number);

    // The C locale keeps the reading of numbers independent of the machine's settings.
    const Query query(phrase, QLocale::c());
    QVERIFY2(query.isValid(), qPrintable(query.errorString()));
    // The tolerance is relative, for instance about 0.008 for 8192. It needs a positive expected
    // number, since a negative one would make the bound negative and fail the row whatever the
    // result.
    QVERIFY2(std::fabs(query.resultNumber() - number) <= 1e-6 * number, qPrintable(query.resultString(12)));
}

void TestDimensions::everyCategoryButFormulasHasOne()
{
    const Converter converter;
    const Dimensions &dimensions = Dimensions::instance(*ConverterPrivate::get(converter));
    for (const UnitCategory &category : converter.categories()) {
        const Dimensions::Category &entry = dimensions.category(UnitCategoryPrivate::get(category));
        // Comparing the two truth values checks both directions: fuel efficiency must have no
        // dimension, and the remaining categories must have one.
        QVERIFY2(entry.known == (category.id() != FuelEfficiencyCategory), qPrintable(category.name()));
        if (entry.known)
            QVERIFY(entry.scale > 0);
    }
    // The bases name their default units.
    Dimension charge = Dimension::base(Dimension::Current);
    // Current times time gives exponents of 1 for both, a dimension that no category carries; it
    // can still be written as text from the base units.
    QVERIFY(charge.multiply(Dimension::base(Dimension::Time)));
    QCOMPARE(dimensions.baseText(charge), QStringLiteral("A·s"));
    QVERIFY(!dimensions.categoryOf(charge));
}

QTEST_GUILESS_MAIN(TestDimensions)
#include "tst_dimensions.moc"
