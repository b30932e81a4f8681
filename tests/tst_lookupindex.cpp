// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitcategory.h>

#include "core/unit_p.h"
#include "core/unitcategory_p.h"

#include <QSet>
#include <QTest>

#include "categorycount.h"

using namespace Orvane;

// The registry answers names and identifiers from an index built once. For
// every name and identifier it must give the very record that searching the
// categories' own maps in ascending identifier gives, and each category must
// still answer with its own map's unit for names that another category holds
// first.
class TestLookupIndex : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void names_data();
    void names();
    void identifiers();

private:
    Converter m_converter;
};

namespace
{

const UnitPrivate *firstInCategories(const Converter &converter, const QString &name)
{
    for (const UnitCategory &category : converter.categories()) {
        const Unit unit = UnitCategoryPrivate::get(category)->matchMap.value(name);
        if (unit.isValid())
            return UnitPrivate::get(unit);
    }
    return nullptr;
}

} // namespace

void TestLookupIndex::initTestCase()
{
    QCOMPARE(m_converter.categories().size(), categoryCount);
}

void TestLookupIndex::names_data()
{
    QTest::addColumn<QString>("name");

    // Every name of the catalogue, and texts that differ from one only by
    // case, by a trailing blank or by being cut short.
    QSet<QString> names;
    for (const UnitCategory &category : m_converter.categories()) {
        for (const QString &name : category.allUnits())
            names << name << name.toUpper() << name + QLatin1Char(' ') << name.chopped(1);
    }
    names << QString() << QStringLiteral("zorkmid");
    for (const QString &name : std::as_const(names))
        QTest::newRow(name.toUtf8().constData()) << name;
}

void TestLookupIndex::names()
{
    QFETCH(QString, name);

    QCOMPARE(UnitPrivate::get(m_converter.unit(name)), firstInCategories(m_converter, name));
    for (const UnitCategory &category : m_converter.categories()) {
        const QMap<QString, Unit> &matchMap = UnitCategoryPrivate::get(category)->matchMap;
        QCOMPARE(UnitPrivate::get(category.unit(name)), UnitPrivate::get(matchMap.value(name)));
        QCOMPARE(category.hasUnit(name), matchMap.contains(name));
    }
}

void TestLookupIndex::identifiers()
{
    for (const UnitCategory &category : m_converter.categories()) {
        for (const Unit &unit : category.units()) {
            QCOMPARE(UnitPrivate::get(m_converter.unit(unit.id())), UnitPrivate::get(unit));
            QCOMPARE(UnitPrivate::get(category.unit(unit.id())), UnitPrivate::get(unit));
        }
    }
    QVERIFY(m_converter.unit(InvalidUnit).isNull());
    QVERIFY(m_converter.unit(UnitId(1)).isNull());
}

QTEST_GUILESS_MAIN(TestLookupIndex)
#include "tst_lookupindex.moc"
