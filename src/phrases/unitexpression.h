// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_UNITEXPRESSION_H
#define ORVANE_UNITEXPRESSION_H

#include <orvane/unit.h>

#include "dimension.h"

#include <QStringView>
#include <QVarLengthArray>

namespace Orvane
{

class ConverterPrivate;
class Vocabulary;

// A prefix of the SI, or a binary one.
struct Prefix {
    QStringView symbol;
    QStringView name;
    double factor;
    bool binary;
};

// What one unit of an expression stands for.
struct UnitMeasure {
    enum Kind : quint8 {
        Factor,      // base units per unit
        Temperature, // a scale: its factor is that of an interval
        Formula,     // converts only alone (mpg, dBm, Beaufort)
    };
    Kind kind = Factor;
    double factor = 1;
    Dimension dimension;
    const Unit *unit = nullptr; // the catalogue's unit, when it is one
};

// Reads the words of unit expressions through the registry's vocabulary in
// the current language, in its order (Vocabulary::Reading): a catalogue
// name, then a unit for typing only (kWh), a prefixed unit (kohm, Mbit,
// GWh), two of those written together where their product is a quantity of
// the catalogue (Nm, kVA), and leniently matched names last.
class UnitWords
{
public:
    explicit UnitWords(const ConverterPrivate &registry);

    const Dimensions &dimensions() const;

    UnitMeasure measure(const Unit &unit) const;
    // The meanings of an exact catalogue name, best first: units by a
    // factor before scales and formulas, and of those a category's own
    // units (N of Force, not the weight N of Mass) before the others.
    using Meanings = QVarLengthArray<UnitMeasure, 4>;
    Meanings exact(QStringView name) const;
    // A catalogue name: exact, or written without a space (@p oneWord) as
    // the catalogue prints it, "W/m·K" of a symbol that is typed only as
    // "W/mK".
    Meanings named(QStringView name, bool oneWord) const;
    // A word that is no exact name: false when nothing reads it.
    bool word(QStringView word, bool lenient, UnitMeasure *measure) const;
    // A name that only lenient matching reads, of one unit: "degree celsius".
    bool leniently(QStringView name, UnitMeasure *measure) const;

private:
    const Vocabulary &m_vocabulary;
};

} // namespace Orvane

#endif
