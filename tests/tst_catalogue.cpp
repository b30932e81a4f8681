// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitcategory.h>

#include "core/unit_p.h"

#include <QSet>
#include <QTest>

using namespace Orvane;

// Rules every category of the built-in catalogue keeps.
class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unitsAreValidAndBelongToTheirCategory();
    void identifiersAreUnique();
    void identifierLookupAgreesWithUnits();
    void everySynonymFindsItsUnit();
    void commonAndDefaultUnitsAreRegistered();
};

void TestCatalogue::unitsAreValidAndBelongToTheirCategory()
{
    for (const UnitCategory &category : Converter().categories()) {
        QVERIFY2(!category.name().isEmpty(), qPrintable(QString::number(category.id())));
        // An empty category would let the loop below pass without checking anything.
        QVERIFY(!category.units().isEmpty());
        for (const Unit &unit : category.units()) {
            QVERIFY2(unit.isValid(), qPrintable(QString::number(unit.id())));
            QVERIFY(!unit.description().isEmpty());
            QCOMPARE(unit.categoryId(), category.id());
            QCOMPARE(unit.category(), category);
        }
    }
}

void TestCatalogue::identifiersAreUnique()
{
    // One set spans all categories, so an identifier used twice fails whether or not the two units
    // share a category.
    QSet<int> seen;
    for (const UnitCategory &category : Converter().categories()) {
        for (const Unit &unit : category.units()) {
            QVERIFY2(!seen.contains(unit.id()), qPrintable(QString::number(unit.id())));
            seen.insert(unit.id());
        }
    }
}

void TestCatalogue::identifierLookupAgreesWithUnits()
{
    const Converter converter;
    for (const UnitCategory &category : converter.categories()) {
        for (const Unit &unit : category.units()) {
            // Compares the private objects, so the lookup has to return the very unit that the
            // category lists, not just an equal one.
            QCOMPARE(UnitPrivate::get(category.unit(unit.id())), UnitPrivate::get(unit));
            // The converter is not told the category, so this can hold only while no two
            // categories share an identifier.
            QCOMPARE(UnitPrivate::get(converter.unit(unit.id())), UnitPrivate::get(unit));
        }
    }
}

void TestCatalogue::everySynonymFindsItsUnit()
{
    for (const UnitCategory &category : Converter().categories()) {
        const QList<Unit> units = category.units();
        for (qsizetype i = 0; i < units.size(); ++i) {
            const QStringList synonyms = UnitPrivate::get(units.at(i))->matchString.split(QLatin1Char(';'),
                                                                                        Qt::SkipEmptyParts);
            // Without synonyms the loop below would check nothing.
            QVERIFY2(!synonyms.isEmpty(), qPrintable(units.at(i).symbol()));
            for (const QString &synonym : synonyms) {
                // The owner is the last unit that lists the text.
                qsizetype owner = i;
                // There is no break, so the last match wins. When units 0 and 2 both list a text,
                // the pass for unit 0 moves the owner to 2 and the pass for unit 2 keeps it; both
                // expect the lookup to find unit 2.
                for (qsizetype later = i + 1; later < units.size(); ++later) {
                    // Whole entries are compared, so a synonym that is only part of a longer one
                    // does not count.
                    if (UnitPrivate::get(units.at(later))->matchString.split(QLatin1Char(';')).contains(synonym))
                        owner = later;
                }
                QVERIFY2(UnitPrivate::get(category.unit(synonym)) == UnitPrivate::get(units.at(owner)),
                         qPrintable(category.name() + QStringLiteral(": ") + synonym));
            }
        }
    }
}

void TestCatalogue::commonAndDefaultUnitsAreRegistered()
{
    for (const UnitCategory &category : Converter().categories()) {
        const QList<Unit> units = category.units();
        for (const Unit &unit : category.mostCommonUnits())
            QVERIFY(units.contains(unit));
        // A category may have no default unit; one that has must also list it among its common
        // units, so an empty common list fails here.
        if (!category.defaultUnit().isNull())
            QVERIFY(category.mostCommonUnits().contains(category.defaultUnit()));
    }
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
