// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

ApplicationWindow {
    id: window
    width: 440
    height: 250
    visible: true
    title: qsTr("Converter")

    // Reads the amount as the user's locale writes numbers; NaN when it is no number.
    function amountOf(text) {
        try {
            return Number.fromLocaleString(Qt.locale(), text)
        } catch (error) {
            return NaN
        }
    }

    readonly property bool currency: category.currentValue === Orvane.CurrencyCategory

    // Follows the amount, the units and the currency rates.
    Conversion {
        id: conversion
        amount: window.amountOf(amount.text)
        from: fromUnit.currentValue
        to: toUnit.currentValue
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 12

            Label {
                text: qsTr("Category")
            }
            ComboBox {
                id: category
                objectName: "category"
                Layout.fillWidth: true
                model: CategoryModel {}
                textRole: "display"
                valueRole: "identifier"
            }

            Label {
                text: qsTr("Amount")
            }
            TextField {
                id: amount
                objectName: "amount"
                Layout.fillWidth: true
                text: "1"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                focus: true
            }

            Label {
                text: qsTr("From")
            }
            ComboBox {
                id: fromUnit
                objectName: "fromUnit"
                Layout.fillWidth: true
                model: units
                textRole: "display"
                valueRole: "identifier"
            }

            Label {
                text: qsTr("To")
            }
            ComboBox {
                id: toUnit
                objectName: "toUnit"
                Layout.fillWidth: true
                model: units
                textRole: "display"
                valueRole: "identifier"
            }

            Item {
                implicitWidth: 1
            }
            CheckBox {
                id: allUnits
                text: qsTr("All units")
            }
        }

        Label {
            objectName: "result"
            Layout.fillWidth: true
            font.pixelSize: 22
            wrapMode: Text.Wrap
            text: conversion.valid ? conversion.text : qsTr("—")
        }

        RowLayout {
            Layout.fillWidth: true
            visible: window.currency
            Button {
                objectName: "updateRates"
                text: Orvane.updatingRates ? qsTr("Updating…") : qsTr("Update rates")
                enabled: !Orvane.updatingRates
                onClicked: ratesLabel.note = Orvane.updateRates() ? "" : qsTr("No download possible now.")
            }
            Label {
                id: ratesLabel
                objectName: "rates"
                property string note
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: note !== "" ? note
                    : Orvane.ratesDate.getTime()
                      ? qsTr("Rates of %1").arg(Orvane.ratesDate.toLocaleDateString(Qt.locale(), Locale.ShortFormat))
                      : qsTr("No rates downloaded yet.")
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }

    UnitModel {
        id: units
        categoryId: category.currentValue
        mostCommonOnly: !allUnits.checked
        // A new list of units: convert from its first to its second.
        onModelReset: {
            fromUnit.currentIndex = 0
            toUnit.currentIndex = Math.min(1, rowCount() - 1)
        }
    }
}
