// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
import QtQuick
import QtTest
import Orvane

TestCase {
    name: "Convert"

    function test_byNames_data() {
        return [
            { tag: "words and symbol", number: 5, from: "km", to: "mi", valid: true, unitId: Orvane.Mile,
              unitSymbol: "mi", text: "3.10686 miles", symbolText: "3.10686 mi" },
            { tag: "whole number in words", number: 1609.344, from: "m", to: "mi", valid: true, unitId: Orvane.Mile,
              unitSymbol: "mi", text: "1 mile", symbolText: "1 mi" },
            { tag: "prints whole", number: 12, from: "in", to: "ft", valid: true, unitId: Orvane.Foot,
              unitSymbol: "ft", text: "1 foot", symbolText: "1 ft" },
            { tag: "whole, more digits than shown", number: 1, from: "TiB", to: "B", valid: true, unitId: Orvane.Byte,
              unitSymbol: "B", text: "1.09951e+12 bytes", symbolText: "1.09951e+12 B" },
            { tag: "names as typed", number: 2, from: "kilograms", to: "lb", valid: true, unitId: Orvane.Pound,
              unitSymbol: "lb", text: "4.40925 pounds", symbolText: "4.40925 lb" },
            { tag: "to the default unit", number: 0.5, from: "km", to: "", valid: true, unitId: Orvane.Meter,
              unitSymbol: "m", text: "500 meters", symbolText: "500 m" },
            { tag: "unknown unit", number: 5, from: "zorkmid", to: "mi", valid: false, unitId: Orvane.InvalidUnit,
              unitSymbol: "", text: "", symbolText: "", error: Query.UnknownUnit,
              errorString: "unknown unit \"zorkmid\"" },
            { tag: "unknown target", number: 5, from: "km", to: "zorkmid", valid: false, unitId: Orvane.InvalidUnit,
              unitSymbol: "", text: "", symbolText: "", error: Query.UnknownTarget,
              errorString: "unknown target unit \"zorkmid\"" },
            { tag: "across categories", number: 5, from: "m", to: "kg", valid: false, unitId: Orvane.InvalidUnit,
              unitSymbol: "", text: "", symbolText: "", error: Query.DifferentCategories,
              errorString: "cannot convert \"m\" (Length) to \"kg\" (Mass)" },
            { tag: "angle to temperature", number: 20, from: "grad", to: "Fahrenheit", valid: false,
              unitId: Orvane.InvalidUnit, unitSymbol: "", text: "", symbolText: "", error: Query.DifferentCategories,
              errorString: "cannot convert \"grad\" (Angle) to \"Fahrenheit\" (Temperature)" },
            { tag: "no unit", number: 5, from: "", to: "mi", valid: false, unitId: Orvane.InvalidUnit,
              unitSymbol: "", text: "", symbolText: "", error: Query.NoUnit, errorString: "\"5\" has no unit" },
            { tag: "not a number", number: NaN, from: "km", to: "mi", valid: false, unitId: Orvane.InvalidUnit,
              unitSymbol: "", text: "", symbolText: "", error: Query.NotANumber,
              errorString: "\"nan\" is not a number" },
            // No rate table this process reads rates the rouble.
            { tag: "no exchange rate", number: 20, from: "EUR", to: "RUB", valid: false, unitId: Orvane.Rub,
              unitSymbol: "RUB", text: "", symbolText: "", error: Query.NoExchangeRate,
              errorString: "no exchange rate for RUB yet" },
        ]
    }

    function test_byNames(data) {
        const result = Orvane.convert(data.number, data.from, data.to)
        compare(result.valid, data.valid)
        compare(result.unitId, data.unitId)
        compare(result.unitSymbol, data.unitSymbol)
        compare(result.text, data.text)
        compare(result.symbolText, data.symbolText)
        compare(result.error, data.valid ? Query.NoError : data.error)
        compare(result.errorString, data.valid ? "" : data.errorString)
    }

    function test_byIdentifiers() {
        const result = Orvane.convert(100, Orvane.DegreeCelsius, Orvane.DegreeFahrenheit)
        verify(result.valid)
        compare(result.number, 212)
        compare(result.unitSymbol, "°F")
        compare(String(result), result.text)
        verify(!Orvane.convert(1, Orvane.Kilometer, Orvane.Gram).valid)
        verify(!Orvane.convert(1, Orvane.InvalidUnit, Orvane.Meter).valid)
    }

    function test_query_data() {
        return [
            { tag: "phrase", text: "5 km to mi", valid: true, number: 3.10686, unitId: Orvane.Mile, unitSymbol: "mi",
              words: "3.10686 miles", symbols: "3.10686 mi", error: "" },
            { tag: "parts that add up", text: "5 ft 10 in to cm", valid: true, number: 177.8, unitId: Orvane.Centimeter,
              unitSymbol: "cm", words: "177.8 centimeters", symbols: "177.8 cm", error: "" },
            { tag: "several target units", text: "1.5 h to h min", valid: true, number: 1.5, unitId: Orvane.Hour,
              unitSymbol: "h", words: "1 hour 30 minutes", symbols: "1 h 30 min", error: "" },
            { tag: "no target", text: "2 min", valid: true, number: 120, unitId: Orvane.Second, unitSymbol: "s",
              words: "120 seconds", symbols: "120 s", error: "" },
            { tag: "everyday sense", text: "10 N", valid: true, number: 10, unitId: Orvane.Newton, unitSymbol: "N",
              words: "10 newtons", symbols: "10 N", error: "" },
            { tag: "below absolute zero", text: "-300 °C to K", valid: false, number: 0, unitId: Orvane.InvalidUnit,
              unitSymbol: "", words: "", symbols: "", error: "\"-300 °C\" is below absolute zero, -273.15 °C" },
            { tag: "beyond the double range", text: "1e308 ly to mm", valid: false, number: 0,
              unitId: Orvane.InvalidUnit, unitSymbol: "", words: "", symbols: "",
              error: "\"1e308 ly\" in mm is outside the range of numbers" },
            { tag: "unknown unit", text: "5 kilomter to mi", valid: false, number: 0, unitId: Orvane.InvalidUnit,
              unitSymbol: "", words: "", symbols: "", error: "unknown unit \"kilomter\"" },
            { tag: "across categories", text: "5 km to kg", valid: false, number: 0, unitId: Orvane.InvalidUnit,
              unitSymbol: "", words: "", symbols: "", error: "cannot convert \"km\" (Length) to \"kg\" (Mass)" },
            { tag: "missing target", text: "5 km to", valid: false, number: 0, unitId: Orvane.InvalidUnit,
              unitSymbol: "", words: "", symbols: "", error: "no unit follows \"to\"" },
            { tag: "no exchange rate", text: "20 RUB in EUR", valid: false, number: 0, unitId: Orvane.InvalidUnit,
              unitSymbol: "", words: "", symbols: "", error: "no exchange rate for RUB yet" },
            { tag: "control characters", text: "5 \u001b]0;x\u0007 m", valid: false, number: 0,
              unitId: Orvane.InvalidUnit, unitSymbol: "", words: "", symbols: "",
              error: "unknown unit \"\\x1B]0;x\\x07\"" },
        ]
    }

    function test_query(data) {
        const result = Orvane.query(data.text)
        compare(result.valid, data.valid)
        fuzzyCompare(result.number, data.number, 5e-6)
        compare(result.unitId, data.unitId)
        compare(result.unitSymbol, data.unitSymbol)
        compare(result.text, data.words)
        compare(result.symbolText, data.symbols)
        compare(result.errorString, data.error)
        compare(result.error === Query.NoExchangeRate, data.tag === "no exchange rate")
    }

    function test_defaultToUnit() {
        compare(Orvane.convert(2, "min").text, "120 seconds")
    }

    function test_identifiersAreTheLibrarys() {
        compare(Orvane.LengthCategory, 0)
        compare(Orvane.CurrencyCategory, 8)
        compare(Orvane.Kilometer, 2007)
        compare(Orvane.Usd, 8017)
    }

    // ORVANE_NO_DOWNLOAD is set for this test: no download may start.
    function test_updateRatesRefused() {
        compare(Orvane.updateRates(), false)
        compare(Orvane.updatingRates, false)
        compare(Orvane.ratesError, CurrencyRates.DownloadsForbidden)
        compare(Orvane.ratesNetworkError, 0)
        compare(Orvane.ratesErrorString, "ORVANE_NO_DOWNLOAD is set, which forbids downloads")
    }
}
