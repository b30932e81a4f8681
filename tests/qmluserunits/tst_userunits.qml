// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
import QtQuick
import QtQuick.Controls
import QtTest
import Orvane

// The units of tests/data/user-units, which ORVANE_UNITS names for this run.
TestCase {
    name: "UserUnits"

    ComboBox {
        id: unitBox
        model: UnitModel {
            id: units
            categoryId: Orvane.LengthCategory
        }
        textRole: "display"
        valueRole: "identifier"
    }

    function test_convert_data() {
        return [
            { tag: "by names", result: Orvane.convert(3, "smoots", "m"), text: "5.1054 meters" },
            { tag: "to the user's unit", result: Orvane.convert(226.8, "g", "stick"), text: "2 sticks of butter" },
            { tag: "money", result: Orvane.convert(89, "hryvnias", "EUR"), text: "2 euros" },
            { tag: "phrase", result: Orvane.query("3 smoots + 1 m to ft"), text: "20.0308 feet" },
            { tag: "composed", result: Orvane.query("1 furlong per fortnight to m/s"), text: "0.00016631 meters per second" },
            { tag: "a built-in name keeps its meaning", result: Orvane.query("1 mile to km"), text: "1.60934 kilometers" },
        ]
    }

    function test_convert(data) {
        verify(data.result.valid)
        compare(data.result.text, data.text)
    }

    function test_listedAfterTheCatalogue() {
        unitBox.currentIndex = unitBox.count - 1
        compare(unitBox.currentText, "smoot")
        compare(unitBox.currentValue, Orvane.convert(1, "m", "smoot").unitId)
        verify(unitBox.currentValue >= 1000000)
    }
}
