// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_AMOUNTREADER_H
#define ORVANE_AMOUNTREADER_H

#include "phrasepieces.h"

#include <QLocale>
#include <QStringView>

namespace Orvane
{

// Reads the amounts of a phrase as one locale writes numbers.
class AmountReader
{
public:
    struct Amount {
        bool ok = false;
        double number = 0;
        int endPiece = 0; // the first piece after the amount
        // 2 or 3 for clock notation, in units of the first field: "1:30"
        // is 1.5 of hours or minutes, "1:30:15" hours, minutes and seconds.
        int clockFields = 0;
    };

    AmountReader(QStringView text, const PhrasePieces &pieces, const QLocale &locale);

    // The amount starting with the number piece @p first: a number, a
    // fraction ("1/2", "½"), a whole number and a fraction ("1 1/2", "1½",
    // "1 ½") or clock notation ("1:30"). Not ok
    // when the number does not parse in the locale's form or the C locale's,
    // or divides by zero; endPiece is then past the number that failed.
    Amount read(int first) const;

    // Whether the typed @p amount read as @p number is beyond the range of a
    // double: an infinity ("inf", "1e309"), or zero from digits that are not
    // all zeros ("1e-400").
    static bool isBeyondRange(QStringView amount, double number);

private:
    bool readNumber(QStringView number, double *value) const;
    bool isWhole(int piece, bool signAllowed) const;
    bool isFraction(int piece, bool signAllowed) const;
    bool isDenominator(int piece) const;
    double pieceNumber(int piece) const;

    QStringView m_text;
    const PhrasePieces &m_pieces;
    const QLocale &m_locale;
};

} // namespace Orvane

#endif
