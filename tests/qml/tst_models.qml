// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
import QtQuick
import QtQuick.Controls
import QtTest
import Orvane

TestCase {
    name: "Models"
    when: windowShown

    ComboBox {
        id: categoryBox
        model: CategoryModel {
            id: categories
        }
        textRole: "display"
        valueRole: "identifier"
    }

    ComboBox {
        id: unitBox
        model: UnitModel {
            id: units
            categoryId: categoryBox.currentValue
            mostCommonOnly: commonOnly.checked
        }
        textRole: "display"
        valueRole: "identifier"
    }

    CheckBox {
        id: commonOnly
    }

    // As docs/qml.md binds it: evaluated again once the new rows are there.
    ComboBox {
        id: boundBox
        model: UnitModel {
            id: boundUnits
            categoryId: categoryBox.currentValue
            mostCommonOnly: commonOnly.checked
        }
        textRole: "display"
        valueRole: "identifier"
        currentIndex: boundUnits.rowOf(Orvane.Kilometer)
    }

    function init() {
        commonOnly.checked = false
        categoryBox.currentIndex = categories.rowOf(Orvane.LengthCategory)
    }

    function test_categoryMenu() {
        compare(categoryBox.count, categoryCount)
        compare(categoryBox.currentText, "Length")
        compare(categoryBox.currentValue, Orvane.LengthCategory)
        categoryBox.currentIndex = categories.rowOf(Orvane.FuelEfficiencyCategory)
        compare(categoryBox.currentText, "Fuel Efficiency")
    }

    function test_unitMenuFollowsTheCategory() {
        compare(units.categoryId, Orvane.LengthCategory)
        verify(unitBox.indexOfValue(Orvane.Parsec) >= 0)
        verify(unitBox.indexOfValue(Orvane.Gram) < 0)
        const all = unitBox.count

        commonOnly.checked = true
        verify(unitBox.count < all)
        verify(unitBox.indexOfValue(Orvane.Mile) >= 0)
        verify(unitBox.indexOfValue(Orvane.Parsec) < 0)

        categoryBox.currentIndex = categories.rowOf(Orvane.MassCategory)
        compare(units.categoryId, Orvane.MassCategory)
        verify(unitBox.indexOfValue(Orvane.Gram) >= 0)
        verify(unitBox.indexOfValue(Orvane.Mile) < 0)
    }

    function test_boundIndexAcrossResets() {
        compare(boundBox.currentValue, Orvane.Kilometer)
        const allRow = boundBox.currentIndex
        commonOnly.checked = true
        verify(boundBox.currentIndex !== allRow)
        compare(boundBox.currentValue, Orvane.Kilometer)
        compare(boundBox.currentText, "kilometers")
        categoryBox.currentIndex = categories.rowOf(Orvane.MassCategory)
        compare(boundBox.currentIndex, -1)
        categoryBox.currentIndex = categories.rowOf(Orvane.LengthCategory)
        compare(boundBox.currentValue, Orvane.Kilometer)
    }

    // What a menu of the common units needs, from one model: the rows' units.
    function test_rowsAsUnitsAndCategories() {
        commonOnly.checked = true
        const common = []
        for (let row = 0; row < units.rowCount(); ++row)
            common.push(units.unit(row).symbol)
        verify(common.indexOf("mi") >= 0)
        verify(common.indexOf("pc") < 0)
        compare(units.unit(units.rowCount()).id, Orvane.InvalidUnit)
        const length = categories.category(categories.rowOf(Orvane.LengthCategory))
        compare(length.name, "Length")
        compare(length.defaultUnit.id, Orvane.Meter)
    }

    function test_categoryRoles() {
        categoryBox.valueRole = "defaultUnitId"
        compare(categoryBox.currentValue, Orvane.Meter)
        categoryBox.valueRole = "identifier"
    }

    function test_unitRoles() {
        unitBox.currentIndex = unitBox.indexOfValue(Orvane.Kilometer)
        compare(unitBox.currentText, "kilometers")
        compare(unitBox.currentValue, Orvane.Kilometer)
        unitBox.valueRole = "symbol"
        compare(unitBox.currentValue, "km")
        unitBox.valueRole = "mostCommon"
        compare(unitBox.currentValue, true)
        unitBox.valueRole = "isDefaultUnit"
        compare(unitBox.currentValue, false)
        unitBox.currentIndex = units.rowOf(Orvane.Meter)
        compare(unitBox.currentValue, true)
        unitBox.valueRole = "identifier"
    }
}
