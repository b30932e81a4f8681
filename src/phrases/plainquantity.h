// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_PLAINQUANTITY_H
#define ORVANE_PLAINQUANTITY_H

#include "phraseresult.h"

#include <QStringView>
#include <QVarLengthArray>

namespace Orvane
{

class PhraseNames;

// Characters [start, end) of a phrase.
struct TextSpan {
    int start = 0;
    int end = 0;
};

// The simplest expression: amounts of catalogue names, one after another,
// and the names of a target. "5 ft 10 in to cm", "€20", "1:30:15", "km to mi".
struct PlainQuantity {
    struct Part {
        double number = 1;
        TextSpan amount;           // empty for "km to mi"
        TextSpan name;             // empty for the hours of clock notation that names none
        bool currencySign = false; // the name is a sign before the amount
        int clockFields = 0;       // see AmountReader::Amount
    };
    QVarLengthArray<Part, 2> parts;
    QVarLengthArray<TextSpan, 2> targets;
};

// The phrase's texts: @p plain as read, @p typed as the user wrote it, at
// the same positions.
struct PhraseText {
    QStringView plain;
    QStringView typed;
};

// Reads the names of a plain quantity in the one category that all of
// them, the target's included, are names of, and converts. Names that
// several categories know take the lowest that fits them all; without a
// target, the everyday sense of the name.
PhraseResult resolvePlainQuantity(const PlainQuantity &quantity, const PhraseText &text, const PhraseNames &names);

} // namespace Orvane

#endif
