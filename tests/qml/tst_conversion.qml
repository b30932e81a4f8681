// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
import QtQuick
import QtTest
import Orvane

TestCase {
    name: "Conversion"

    Conversion {
        id: byNames
        amount: 5
        from: "km"
        to: "mi"
    }

    Conversion {
        id: byPhrase
        phrase: "5 ft 10 in to cm"
    }

    Conversion {
        id: euros
        amount: 10
        from: Orvane.Eur
        to: Orvane.Usd
    }

    Conversion {
        id: roubles
        amount: 20
        from: Orvane.Eur
        to: Orvane.Rub
    }

    Conversion {
        id: roublePhrase
        phrase: "20 EUR in RUB"
    }

    function init() {
        byNames.amount = 5
        byNames.from = "km"
        byNames.to = "mi"
        byPhrase.phrase = "5 ft 10 in to cm"
    }

    function test_results_data() {
        return [
            { tag: "names", conversion: byNames, valid: true, number: 3.10686, unitId: Orvane.Mile,
              text: "3.10686 miles", symbolText: "3.10686 mi", errorString: "" },
            { tag: "phrase", conversion: byPhrase, valid: true, number: 177.8, unitId: Orvane.Centimeter,
              text: "177.8 centimeters", symbolText: "177.8 cm", errorString: "" },
        ]
    }

    // Every invalid conversion says why, with the code of a phrase's error.
    function test_reasons_data() {
        return [
            { tag: "no exchange rate", conversion: roubles, error: Query.NoExchangeRate,
              errorString: "no exchange rate for RUB yet" },
            { tag: "no exchange rate, phrase", conversion: roublePhrase, error: Query.NoExchangeRate,
              errorString: "no exchange rate for RUB yet" },
            { tag: "valid", conversion: byNames, error: Query.NoError, errorString: "" },
        ]
    }

    function test_reasons(data) {
        compare(data.conversion.valid, data.error === Query.NoError)
        compare(data.conversion.error, data.error)
        compare(data.conversion.errorString, data.errorString)
        compare(data.conversion.result.error, data.error)
    }

    function test_results(data) {
        compare(data.conversion.valid, data.valid)
        fuzzyCompare(data.conversion.number, data.number, 5e-6)
        compare(data.conversion.unitId, data.unitId)
        compare(data.conversion.text, data.text)
        compare(data.conversion.symbolText, data.symbolText)
        compare(data.conversion.errorString, data.errorString)
        compare(data.conversion.result.text, data.text)
    }

    function test_followsItsInputs() {
        const changes = resultSpy.count
        byNames.amount = 2
        compare(byNames.text, "1.24274 miles")
        byNames.to = ""
        compare(byNames.number, 2000)
        compare(byNames.unitId, Orvane.Meter)
        byNames.from = Orvane.Mile
        byNames.to = Orvane.Kilometer
        compare(byNames.text, "3.21869 kilometers")
        byNames.from = "zorkmid"
        verify(!byNames.valid)
        compare(byNames.text, "")
        compare(byNames.errorString, "unknown unit \"zorkmid\"")
        compare(resultSpy.count, changes + 5)
        byNames.from = 1e20 // whole, but no int: no identifier
        verify(!byNames.valid)
        compare(byNames.error, Query.NoUnit)

        byPhrase.phrase = "5 kilomter to mi"
        verify(!byPhrase.valid)
        compare(byPhrase.errorString, "unknown unit \"kilomter\"")
        byPhrase.phrase = "1.5 h to h min"
        compare(byPhrase.text, "1 hour 30 minutes")
    }

    SignalSpy {
        id: resultSpy
        target: byNames
        signalName: "resultChanged"
    }

    // The cache replaced as by another process: the result follows within
    // moments, and so does the singleton's date.
    function test_followsTheRates() {
        verify(ratesCache.replace("2026-12-18", "1.1718"))
        tryVerify(() => Math.abs(euros.number - 11.718) < 1e-9, 5000)
        compare(euros.text, "11.718 United States dollars")
        verify(ratesCache.replace("2026-12-21", "1.25"))
        tryVerify(() => Math.abs(euros.number - 12.5) < 1e-9, 5000)
        compare(Orvane.ratesDate.getDate(), 21)
    }

    Conversion {
        id: pastDay
        amount: 100
        from: "USD"
        to: "EUR"
    }
    Conversion {
        id: pastDayPhrase
        phrase: "100 USD to EUR"
    }

    // At the rates of a day from the stored history; today's without a date.
    function test_date() {
        verify(ratesCache.storeHistory())
        pastDay.date = new Date(2022, 11, 30)
        compare(pastDay.number, 100 / 1.0666)
        pastDayPhrase.date = new Date(2022, 11, 24)
        compare(pastDayPhrase.number, 100 / 1.0622)
        pastDay.date = new Date(2030, 0, 2)
        verify(!pastDay.valid)
        pastDayPhrase.date = new Date(2030, 0, 2)
        compare(pastDayPhrase.errorString, "the rate history covers 2005-01-03 to 2023-01-03, not 2030-01-02")
    }
}
