// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
import QtQuick
import QtTest
import Orvane

// The library's handles as a C++ backend hands them over: QML reads their
// properties and cannot change them.
TestCase {
    name: "ValueTypes"

    function test_value() {
        const value = backend.distance()
        compare(value.number, 5)
        verify(value.valid)
        compare(value.unit.symbol, "km")
        compare(value.unit.id, Orvane.Kilometer)
    }

    function test_unit() {
        const unit = backend.unit()
        compare(unit.id, Orvane.Mile)
        compare(unit.symbol, "mi")
        compare(unit.description, "miles")
        compare(unit.categoryId, Orvane.LengthCategory)
    }

    function test_category() {
        const category = backend.category()
        compare(category.id, Orvane.CurrencyCategory)
        compare(category.name, "Currency")
        compare(category.description, "From ECB")
        compare(category.defaultUnit.id, Orvane.Eur)
    }

    function test_readOnly() {
        const unit = backend.unit()
        try {
            unit.symbol = "x"
        } catch (error) {
        }
        compare(unit.symbol, "mi")
    }
}
