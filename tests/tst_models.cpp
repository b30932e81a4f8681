// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// The category and unit list models: well-formed as Qt's model tester sees
// them through every change, with the rows and roles a menu shows.

#include <orvane/categorymodel.h>
#include <orvane/converter.h>
#include <orvane/unitmodel.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Orvane;

namespace
{

// Reads the identifiers through index and data, the way a view does, so a comparison covers the
// rows and the role together. The result keeps the row order.
QList<int> unitIdsOf(const QAbstractItemModel &model)
{
    QList<int> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.index(row, 0).data(UnitModel::IdentifierRole).toInt());
    return ids;
}

// Gives the same kind of list for the library's own units, so that a model can be compared with
// them in content and order.
QList<int> unitIdsOf(const QList<Unit> &units)
{
    QList<int> ids;
    for (const Unit &unit : units)
        ids.append(int(unit.id()));
    return ids;
}

} // namespace

// Checks the two list models against the Converter they present. The first and third tests keep a
// model tester attached while they compare rows; the role tests take one cell at a time from a
// table; the last fixes the names under which QML reaches the roles. Expected rows come from the
// Converter, so they follow the registry.
class TestModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categoriesInConverterOrder();
    void categoryRoles_data();
    void categoryRoles();
    void unitRowsFollowTheProperties();
    void unitRoles_data();
    void unitRoles();
    void roleNames();
};

void TestModels::categoriesInConverterOrder()
{
    CategoryModel model;
    // Checks the model on creation and again on each signal it sends, and reports a broken rule as
    // a test failure. It is declared after the model and so is destroyed before it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    const QList<UnitCategory> categories = Converter().categories();
    QCOMPARE(model.rowCount(), categories.size());
    for (int row = 0; row < categories.size(); ++row) {
        QCOMPARE(model.category(row), categories.at(row));
        QCOMPARE(model.index(row, 0).data().toString(), categories.at(row).name());
        // rowOf must be the inverse of category(row) for every row.
        QCOMPARE(model.rowOf(categories.at(row).id()), row);
    }
    // Rows just past either end give a null category instead of failing, and an unknown identifier
    // gives row -1.
    QVERIFY(model.category(categories.size()).isNull());
    QVERIFY(model.category(-1).isNull());
    QCOMPARE(model.rowOf(InvalidCategory), -1);
    // A list is flat: asked for the children of a row, the model must answer 0, or a tree view
    // would repeat the list under each entry.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

void TestModels::categoryRoles_data()
{
    QTest::addColumn<int>("categoryId");
    QTest::addColumn<int>("role");
    // A QVariant, so that texts, numbers and the empty answer for an unsupported role fit in one
    // column.
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("display") << int(FuelEfficiencyCategory) << int(Qt::DisplayRole)
                             << QVariant(QStringLiteral("Fuel Efficiency"));
    QTest::newRow("display is the name") << int(CurrencyCategory) << int(Qt::DisplayRole)
                                         << QVariant(QStringLiteral("Currency"));
    QTest::newRow("name") << int(LengthCategory) << int(CategoryModel::NameRole)
                          << QVariant(QStringLiteral("Length"));
    // Currency has a description that differs from its name, so this row and the display row above
    // would catch the two being swapped.
    QTest::newRow("description") << int(CurrencyCategory) << int(CategoryModel::DescriptionRole)
                                 << QVariant(QStringLiteral("From ECB"));
    QTest::newRow("identifier") << int(CurrencyCategory) << int(CategoryModel::IdentifierRole)
                                << QVariant(int(CurrencyCategory));
    QTest::newRow("default unit") << int(LengthCategory) << int(CategoryModel::DefaultUnitIdRole)
                                  << QVariant(int(Meter));
    QTest::newRow("role it lacks") << int(LengthCategory) << int(Qt::DecorationRole) << QVariant();
}

void TestModels::categoryRoles()
{
    QFETCH(int, categoryId);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    const CategoryModel model;
    const QModelIndex index = model.index(model.rowOf(CategoryId(categoryId)), 0);
    // Needed for the row that expects no data: an invalid index also gives an empty QVariant, so a
    // category that was not found would pass there unnoticed.
    QVERIFY(index.isValid());
    QCOMPARE(index.data(role), expected);
}

// Walks one model through a series of property changes. The spies count from the start, so each
// expected count is a running total, and a step put in between changes the later ones.
void TestModels::unitRowsFollowTheProperties()
{
    UnitModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy categoryChanges(&model, &UnitModel::categoryIdChanged);
    QSignalSpy commonChanges(&model, &UnitModel::mostCommonOnlyChanged);
    QCOMPARE(model.categoryId(), InvalidCategory);
    QCOMPARE(model.rowCount(), 0);

    const UnitCategory length = Converter().category(LengthCategory);
    model.setCategoryId(LengthCategory);
    QCOMPARE(unitIdsOf(model), unitIdsOf(length.units()));
    QCOMPARE(model.unit(0), length.units().first());
    QCOMPARE(model.index(1, 0).data(UnitModel::IdentifierRole).value<UnitId>(), length.units().at(1).id());
    QCOMPARE(model.rowOf(Mile), length.units().indexOf(length.unit(Mile)));
    // The gram is a valid unit, but of another category, so it has no row here.
    QCOMPARE(model.rowOf(Gram), -1);
    model.setCategoryId(LengthCategory); // no change, no reset
    // Two calls with the same category make one reset and one change signal.
    QCOMPARE(resets.size(), 1);
    QCOMPARE(categoryChanges.size(), 1);

    QVERIFY(model.setProperty("mostCommonOnly", true));
    QCOMPARE(unitIdsOf(model), unitIdsOf(length.mostCommonUnits()));
    // Makes sure the filter really drops units; the comparison above would also hold if both lists
    // were complete.
    QVERIFY(model.rowCount() < length.units().size());
    QCOMPARE(commonChanges.size(), 1);

    // As QML sets it: through the property, by number.
    QVERIFY(model.setProperty("categoryId", QVariant::fromValue(TimeCategory)));
    QCOMPARE(model.categoryId(), TimeCategory);
    // The filter set earlier stays on when the category changes.
    QCOMPARE(unitIdsOf(model), unitIdsOf(Converter().category(TimeCategory).mostCommonUnits()));

    // An identifier without a category empties the model and still counts as a change.
    model.setCategoryId(CategoryId(99));
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.unit(0).isNull());
    // The four resets are length, the filter, time and the unknown category. The filter does not
    // change the category, hence three category signals.
    QCOMPARE(resets.size(), 4);
    QCOMPARE(categoryChanges.size(), 3);
}

void TestModels::unitRoles_data()
{
    QTest::addColumn<bool>("mostCommonOnly");
    QTest::addColumn<int>("unitId");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("display") << false << int(Kilometer) << int(Qt::DisplayRole)
                             << QVariant(QStringLiteral("kilometers"));
    QTest::newRow("symbol") << false << int(Micrometer) << int(UnitModel::SymbolRole)
                            << QVariant(QStringLiteral("µm"));
    QTest::newRow("identifier") << false << int(Angstrom) << int(UnitModel::IdentifierRole)
                                << QVariant(int(Angstrom));
    QTest::newRow("default unit") << false << int(Meter) << int(UnitModel::DefaultUnitRole) << QVariant(true);
    QTest::newRow("not the default") << false << int(Kilometer) << int(UnitModel::DefaultUnitRole)
                                     << QVariant(false);
    QTest::newRow("most common") << false << int(Mile) << int(UnitModel::MostCommonRole) << QVariant(true);
    QTest::newRow("not most common") << false << int(Parsec) << int(UnitModel::MostCommonRole) << QVariant(false);
    QTest::newRow("common only") << true << int(Foot) << int(UnitModel::MostCommonRole) << QVariant(true);
    QTest::newRow("default among common") << true << int(Meter) << int(UnitModel::DefaultUnitRole)
                                          << QVariant(true);
    QTest::newRow("role it lacks") << false << int(Meter) << int(Qt::ToolTipRole) << QVariant();
}

void TestModels::unitRoles()
{
    QFETCH(bool, mostCommonOnly);
    QFETCH(int, unitId);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    UnitModel model;
    // Here the filter comes before the category, the other way round from the test above, so both
    // orders are covered.
    model.setMostCommonOnly(mostCommonOnly);
    model.setCategoryId(LengthCategory);
    const QModelIndex index = model.index(model.rowOf(UnitId(unitId)), 0);
    // Without this check a unit that the filter had removed would give an empty QVariant and
    // satisfy the row for an unsupported role.
    QVERIFY(index.isValid());
    QCOMPARE(index.data(role), expected);
}

// QML delegates use these names as written, so changing one breaks them without any error in C++.
void TestModels::roleNames()
{
    const QHash<int, QByteArray> units = UnitModel().roleNames();
    QCOMPARE(units.value(Qt::DisplayRole), "display");
    QCOMPARE(units.value(UnitModel::SymbolRole), "symbol");
    QCOMPARE(units.value(UnitModel::IdentifierRole), "identifier");
    QCOMPARE(units.value(UnitModel::IsDefaultUnitRole), "isDefaultUnit");
    QCOMPARE(units.value(UnitModel::MostCommonRole), "mostCommon");
    const QHash<int, QByteArray> categories = CategoryModel().roleNames();
    QCOMPARE(categories.value(Qt::DisplayRole), "display");
    QCOMPARE(categories.value(CategoryModel::NameRole), "name");
    QCOMPARE(categories.value(CategoryModel::IdentifierRole), "identifier");
    QCOMPARE(categories.value(CategoryModel::DefaultUnitIdRole), "defaultUnitId");

    QCOMPARE(categories.value(CategoryModel::DescriptionRole), "description");
}

QTEST_GUILESS_MAIN(TestModels)

#include "tst_models.moc"
