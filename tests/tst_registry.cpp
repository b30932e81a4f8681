// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include "catalogue/cataloguerow.h"
#include "core/unitcategory_p.h"

#include <QTest>

#include "categorycount.h"
#include "exactcompare.h"
#include "unitids.h"

using namespace Orvane;

// Categories, the converter's search across them, and registration, against
// the built-in registry and against a small category built here.
class TestRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categoriesAscend();
    void categoryLookups_data();
    void categoryLookups();
    void nullCategoryIsNeutral();
    void categoryEquality();
    void allUnitsListsEachTextOnce();
    void convertWithinCategory_data();
    void convertWithinCategory();
    void convertRefusesOtherCategories();
    void onlineTable();
    void laterRegistrationOwnsASharedSynonym();
    void registrationKinds();
    void valuesHoldUnitsOutsideTheRegistryOnly();
};

// Pins the order of the list as well as its ends. Strictly rising ids also rule out a category
// registered twice, and other tests use the order: the last entry holds the highest id.
void TestRegistry::categoriesAscend()
{
    const QList<UnitCategory> categories = Converter().categories();
    QVERIFY(!categories.isEmpty());
    for (qsizetype i = 0; i < categories.size(); ++i) {
        QVERIFY(!categories.at(i).isNull());
        // The first entry has no predecessor, so the comparison starts at index 1.
        if (i > 0)
            QVERIFY(categories.at(i - 1).id() < categories.at(i).id());
    }
    QCOMPARE(categories.size(), categoryCount);
    QCOMPARE(categories.first().id(), LengthCategory);
    QCOMPARE(categories.last().id(), BinaryDataCategory);
}

// The lookups run while the table is built, and each row stores the category handle that came
// back. The test function then only inspects the handles. Expected ids travel as int, with
// InvalidCategory standing for a lookup that must fail.
void TestRegistry::categoryLookups_data()
{
    QTest::addColumn<UnitCategory>("category");
    QTest::addColumn<int>("expected");

    const Converter c;
    QTest::newRow("by id") << c.category(LengthCategory) << int(LengthCategory);
    QTest::newRow("invalid id") << c.category(InvalidCategory) << int(InvalidCategory);
    // The count taken as an id lies just past the highest registered one, so it must find nothing.
    QTest::newRow("id past the end") << c.category(CategoryId(categoryCount)) << int(InvalidCategory);
    QTest::newRow("by name") << c.category(QStringLiteral("Length")) << int(LengthCategory);
    QTest::newRow("name is case-sensitive") << c.category(QStringLiteral("length")) << int(InvalidCategory);
    QTest::newRow("empty name") << c.category(QString()) << int(InvalidCategory);
    // A unit's text leads to the category that owns it: "mi" gives Length, while a text no
    // category lists gives the null category.
    QTest::newRow("for unit") << c.categoryForUnit(QStringLiteral("mi")) << int(LengthCategory);
    QTest::newRow("for unknown unit") << c.categoryForUnit(QStringLiteral("furlong")) << int(InvalidCategory);
    QTest::newRow("for empty unit") << c.categoryForUnit(QString()) << int(InvalidCategory);
}

void TestRegistry::categoryLookups()
{
    QFETCH(UnitCategory, category);
    QFETCH(int, expected);
    QCOMPARE(int(category.id()), expected);
    // Being null and having the invalid id must go together. A Length row needs a valid handle, a
    // failed lookup a null one.
    QCOMPARE(category.isNull(), expected == InvalidCategory);
    // Failed lookups add nothing to the registry.
    QVERIFY(Converter().category(CategoryId(categoryCount)).isNull());
    // The list ascends, so bounding its last id bounds them all. The data function has already
    // made the failing lookups of all rows by now, so an entry added by one of them would show
    // here.
    QVERIFY(Converter().categories().last().id() < categoryCount);
}

// A default-constructed category must answer each query with an empty or null result instead of
// needing a check by the caller first.
void TestRegistry::nullCategoryIsNeutral()
{
    const UnitCategory category;
    QVERIFY(category.isNull());
    QCOMPARE(category.id(), InvalidCategory);
    QVERIFY(category.name().isEmpty());
    QVERIFY(category.description().isEmpty());
    QVERIFY(category.defaultUnit().isNull());
    QVERIFY(category.units().isEmpty());
    QVERIFY(category.mostCommonUnits().isEmpty());
    QVERIFY(category.allUnits().isEmpty());
    QVERIFY(!category.hasUnit(QStringLiteral("m")));
    QVERIFY(category.unit(QStringLiteral("m")).isNull());
    QVERIFY(category.unit(Meter).isNull());
    // The value itself is valid, 1 m, so a null result here comes from the category and not from
    // the input. The three calls cover a target given by text, by id and by unit.
    QVERIFY(category.convert(Value(1, Meter), QStringLiteral("km")).isNull());
    QVERIFY(category.convert(Value(1, Meter), Kilometer).isNull());
    QVERIFY(category.convert(Value(1, Meter), Converter().unit(Kilometer)).isNull());
    QVERIFY(!category.hasOnlineConversionTable());
    QCOMPARE(category.syncConversionTable(std::chrono::seconds(0)), nullptr);
}

// Handles reached by id, by a unit's text and through a unit must compare equal. The null category
// is put on either side of the operator, and two null ones are equal.
void TestRegistry::categoryEquality()
{
    const Converter c;
    QVERIFY(c.category(LengthCategory) == c.categoryForUnit(QStringLiteral("km")));
    QVERIFY(c.category(LengthCategory) == c.unit(Meter).category());
    QVERIFY(c.category(LengthCategory) != UnitCategory());
    QVERIFY(UnitCategory() != c.category(LengthCategory));
    QVERIFY(UnitCategory() == UnitCategory());
}

void TestRegistry::allUnitsListsEachTextOnce()
{
    for (const UnitCategory &category : Converter().categories()) {
        const QStringList texts = category.allUnits();
        QVERIFY(!texts.isEmpty());
        for (qsizetype i = 1; i < texts.size(); ++i)
            QVERIFY2(texts.at(i - 1) < texts.at(i), qPrintable(texts.at(i))); // sorted by code unit, no repeats
        QVERIFY(!category.hasUnit(QString()));
        // Each listed text must also resolve in the category that lists it, so the list and the
        // lookup cannot drift apart.
        for (const QString &text : texts)
            QVERIFY(category.unit(text).isValid());
    }
}

// Each row converts while the table is built and stores the result. A refused conversion is
// expected as a null value with unit id -1 and number 0.
void TestRegistry::convertWithinCategory_data()
{
    QTest::addColumn<Value>("result");
    QTest::addColumn<bool>("isNull");
    QTest::addColumn<int>("unitId");
    QTest::addColumn<double>("number");

    const Converter c;
    const UnitCategory length = c.category(LengthCategory);
    const Value km(2, Kilometer);
    // An empty target text means the category's default unit: 2 km become 2000 m.
    QTest::newRow("category, to the default") << length.convert(km, QString()) << false << int(Meter) << 2000.0;
    QTest::newRow("category, by name") << length.convert(km, QStringLiteral("mm")) << false << int(Millimeter) << 2e6;
    // A target text is looked up within this category alone, so the symbol of a mass unit gives a
    // null value.
    QTest::newRow("category, unknown name") << length.convert(km, QStringLiteral("kg")) << true << -1 << 0.0;
    QTest::newRow("category, by id") << length.convert(km, Meter) << false << int(Meter) << 2000.0;
    QTest::newRow("category, id of nothing") << length.convert(km, UnitId(77)) << true << -1 << 0.0;
    QTest::newRow("category, null value by name") << length.convert(Value(), QStringLiteral("m")) << true << -1 << 0.0;
    QTest::newRow("category, null value by id") << length.convert(Value(), Meter) << true << -1 << 0.0;
    QTest::newRow("category, null value by unit") << length.convert(Value(), c.unit(Meter)) << true << -1 << 0.0;
    QTest::newRow("category, null target") << length.convert(km, Unit()) << true << -1 << 0.0;
    QTest::newRow("converter, by name") << c.convert(km, QStringLiteral("m")) << false << int(Meter) << 2000.0;
    // Without a target the converter falls back to the default unit of the value's own category.
    QTest::newRow("converter, default") << c.convert(km) << false << int(Meter) << 2000.0;
    QTest::newRow("converter, by id") << c.convert(km, Meter) << false << int(Meter) << 2000.0;
    QTest::newRow("converter, by unit") << c.convert(km, c.unit(Meter)) << false << int(Meter) << 2000.0;
    QTest::newRow("converter, null value by name") << c.convert(Value(), QStringLiteral("m")) << true << -1 << 0.0;
    QTest::newRow("converter, null value by id") << c.convert(Value(), Meter) << true << -1 << 0.0;
    QTest::newRow("converter, null value by unit") << c.convert(Value(), c.unit(Meter)) << true << -1 << 0.0;
    // No unit goes by "?", so the value has a number but nothing to convert from, and the result
    // is null.
    QTest::newRow("converter, invalid value") << c.convert(Value(1, QStringLiteral("?")), Meter) << true << -1 << 0.0;
}

void TestRegistry::convertWithinCategory()
{
    QFETCH(Value, result);
    QFETCH(bool, isNull);
    QFETCH(int, unitId);
    QFETCH(double, number);
    // Unit and number are compared for null results too, so a refused conversion may not leak the
    // unit or number of its input.
    QCOMPARE(result.isNull(), isNull);
    QCOMPARE(int(result.unit().id()), unitId);
    // Plain QCOMPARE takes doubles as equal when they are merely close.
    QCOMPARE_EXACT(result.number(), number);
}

void TestRegistry::convertRefusesOtherCategories()
{
    // A unit of a category that is not the value's own, built here so that the
    // test does not depend on which other categories the registry holds.
    CatalogueBuilder b(MassCategory, "Fixture", "Fixture", "%1 value, %2 unit symbol (fixture)", "fixture symbol");
    const Unit kilogram = b.add({Kilogram, "kg", 1000, Default, "kilogram", "kilograms"});

    const Converter c;
    const Value km(2, Kilometer);
    // The same pair is refused on each route: through the converter, the value, the value's
    // category and the target's category. None may fall back to dividing the factors, 1000 by
    // 1000, which would give a plausible 2 kg.
    QVERIFY(c.convert(km, kilogram).isNull());
    QVERIFY(km.convertTo(kilogram).isNull());
    QVERIFY(c.category(LengthCategory).convert(km, kilogram).isNull());
    QVERIFY(b.category().convert(km, kilogram).isNull());
    QVERIFY(c.convert(km, Kilogram).isNull()); // by id: Length has no such unit
}

void TestRegistry::onlineTable()
{
    for (const UnitCategory &category : Converter().categories()) {
        QCOMPARE(category.hasOnlineConversionTable(), category.id() == CurrencyCategory);
        // The currency category is left out of this call; the others must answer with a null
        // pointer.
        if (category.id() != CurrencyCategory)
            QCOMPARE(category.syncConversionTable(std::chrono::seconds(0)), nullptr);
    }
}

void TestRegistry::laterRegistrationOwnsASharedSynonym()
{
    CatalogueBuilder b(LengthCategory, "Fixture", "Fixture", "%1 value, %2 unit symbol (fixture)", "fixture symbol");
    // The synonym string is split at semicolons, here into "shared", "a", an empty part and "a "
    // with its blank. The empty part is dropped, which leaves three keys.
    const Unit first = b.add(UnitRow{Meter, "a", 1, Default, "first", "firsts"}.synonyms("shared;a;;a "));
    const Unit second = b.add(UnitRow{Kilometer, "b", 1000, Plain, "second", "seconds"}.synonyms("shared;b"));
    const UnitCategory category = b.category();

    // Both units list "shared", and the one added last takes it over. Losing a text does not
    // remove the first unit: both stay in units(), and the text is listed once.
    QCOMPARE(category.unit(QStringLiteral("shared")).id(), Kilometer);
    QCOMPARE(category.units().size(), 2);
    QCOMPARE(category.allUnits(), (QStringList{QStringLiteral("a"), QStringLiteral("a "), QStringLiteral("b"),
                                               QStringLiteral("shared")}));
    QVERIFY(!category.hasUnit(QString())); // empty parts are dropped, blanks are kept
    QCOMPARE(first.category(), category);
    QCOMPARE(second.category(), category);
}

void TestRegistry::registrationKinds()
{
    CatalogueBuilder b(LengthCategory, "Fixture", "Fixture", "%1 value, %2 unit symbol (fixture)", "fixture symbol");
    b.add({Meter, "m", 1, Plain, "meter", "meters"});
    b.add({Kilometer, "km", 1000, Default, "kilometer", "kilometers"});
    b.add({Mile, "mi", 1609.344, Common, "mile", "miles"});
    b.add({Foot, "ft", 0.3048, Default, "foot", "feet"}); // a later default replaces the earlier one
    // Taken after the last add(), so the checks see all four units.
    const UnitCategory category = b.category();

    QCOMPARE(category.units().size(), 4);
    const QList<UnitId> common = unitIds(category.mostCommonUnits());
    // The plain meter is left out. The kilometer stays among the common units although the foot
    // has replaced it as the default, and the order is that of registration.
    QCOMPARE(common, (QList<UnitId>{Kilometer, Mile, Foot}));
    QCOMPARE(category.defaultUnit().id(), Foot);
    // The symbol itself is not a key; only the synonyms are.
    CatalogueBuilder other(LengthCategory, "Fixture", "Fixture", "%1 %2", "fixture symbol");
    other.add(UnitRow{Meter, "m", 1, Default, "meter", "meters"}.synonyms("meter"));
    QVERIFY(!other.category().hasUnit(QStringLiteral("m")));
}

// A value on a registry unit takes no reference on it, since the registry
// keeps every unit alive; one on a unit of a category built on its own holds
// the unit for as long as the value exists.
void TestRegistry::valuesHoldUnitsOutsideTheRegistryOnly()
{
    const Converter converter;
    const Unit km = converter.unit(Kilometer);
    const Unit mi = converter.unit(Mile);
    // The counts are read while the two handles are held, and later counts are compared with these
    // and not with a fixed number, since the registry's own references are included.
    const int kmReferences = UnitPrivate::get(km)->ref.loadRelaxed();
    const int miReferences = UnitPrivate::get(mi)->ref.loadRelaxed();
    {
        QList<Value> values;
        // Even i converts miles to kilometers, odd i kilometers to miles. The value at index 1 is
        // therefore in miles and the one at index 2 in kilometers. All stay in the list, so a
        // reference taken per value would show in the counts below.
        for (int i = 0; i < 40; ++i) // alternating units: reused records change unit
            values.append(Value(i, i % 2 ? km : mi).convertTo(i % 2 ? mi : km));
        // Values made from an id or a text find their unit in the registry and must not add a
        // reference either.
        values.append(Value(1, Kilometer));
        values.append(Value(1, QStringLiteral("mi")));
        QCOMPARE(UnitPrivate::get(km)->ref.loadRelaxed(), kmReferences);
        QCOMPARE(UnitPrivate::get(mi)->ref.loadRelaxed(), miReferences);
        QCOMPARE(values.at(1).unit(), mi);
        QCOMPARE(values.at(2).unit(), km);
        Value rounded = values.at(1);
        rounded.round(0); // detaches: the copy points at the same registry handle
        QCOMPARE(rounded.unit(), mi);
    }

    Value outlives;
    {
        // The builder and the handle end with this block, and the value declared outside it is
        // then what keeps the unit alive.
        CatalogueBuilder b(LengthCategory, "Fixture", "Fixture", "%1 value, %2 unit symbol (fixture)",
                           "fixture symbol");
        const Unit own = b.add(UnitRow{Meter, "own", 1, Default, "own", "owns"});
        outlives = Value(2, own);
        // Rounding the copy detaches it from the value it shares data with, and the detached one
        // must still reach the unit.
        Value copy = outlives;
        copy.round(0);
        QCOMPARE(copy.unit().symbol(), QStringLiteral("own"));
    }
    // Reads the unit after the builder, its category handle and the copy are gone. Without a
    // reference held by the value this would touch a destroyed record.
    QCOMPARE(outlives.unit().symbol(), QStringLiteral("own"));
    QCOMPARE(outlives.unit().id(), Meter);
}

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
