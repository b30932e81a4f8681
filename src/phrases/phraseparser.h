// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_PHRASEPARSER_H
#define ORVANE_PHRASEPARSER_H

#include <orvane/query.h>

#include "amountreader.h"
#include "phrasenames.h"
#include "phrasepieces.h"

#include <QStringView>
#include <QVarLengthArray>

namespace Orvane
{

// Pieces [first, end) of a phrase.
struct PieceSpan {
    int first = 0;
    int end = 0;
};

// A phrase taken apart: the parts of the quantity and the target's names,
// or why it cannot be, with the pieces at fault.
struct ParsedPhrase {
    struct Part {
        double number;
        PieceSpan amount;
        PieceSpan name;
        bool currencySign; // the name is a sign before the amount
        int clockFields = 0; // see AmountReader::Amount; name is empty for hours implied
    };

    QVarLengthArray<Part, 2> parts;
    QVarLengthArray<PieceSpan, 2> targets;
    Query::Error error = Query::NoError;
    PieceSpan errorSpan;
    bool lenient = false; // the names needed lenient matching
};

// Finds the structure of a phrase: amounts, the names after them, an
// optional connector and the target. Where names could end at several
// pieces, the longest that lets the rest of the phrase parse wins. After a
// complete quantity the words that follow are the target, one unit or a
// mixed one, and "in" or another connector word there connects: it is the
// inch only where it completes a mixed amount ("5 ft 10 in").
class PhraseParser
{
public:
    PhraseParser(QStringView text, const PhrasePieces &pieces, const AmountReader &amounts, const PhraseNames &names);

    // With exact names where they make a phrase, else leniently matched ones.
    ParsedPhrase parse();
    // As parse(), but false instead of a diagnosis when the names make no
    // phrase; diagnose() then says why.
    bool tryParse(ParsedPhrase *phrase);
    ParsedPhrase diagnose();
    // With leniently matched names only, for when the phrase parse() gave
    // does not resolve: "°C to degrees Celsius" is not a target of degrees
    // and Celsius. False when there is none.
    bool parseLeniently(ParsedPhrase *phrase);

private:
    QStringView spanText(int first, int end) const;
    bool isName(int first, int end) const;
    bool startsName(int piece) const;
    bool isConnectorPiece(int piece) const;
    bool startsPart(int piece) const;
    // The end of the longest name span from @p first that may hold a name.
    int nameLimit(int first) const;
    int runEnd(int piece) const;
    int unknownEnd(int first, int end) const;
    bool pass(bool lenient, ParsedPhrase *phrase);

    bool parts(int first, ParsedPhrase *phrase);
    bool tail(int first, ParsedPhrase *phrase);
    // One target unit or a mixed target, to the end of the phrase; @p bare
    // when no connector stands before it, which bounds how far it may run.
    bool targets(int first, bool bare, ParsedPhrase *phrase);
    bool tooFarForTargets(int first) const;

    void diagnoseParts(int first, ParsedPhrase *phrase);
    void diagnoseTail(int first, ParsedPhrase *phrase);
    void diagnoseTargets(int first, ParsedPhrase *phrase);
    void fail(Query::Error error, int first, int end, ParsedPhrase *phrase);

    QStringView m_text;
    const PhrasePieces &m_pieces;
    const AmountReader &m_amounts;
    const PhraseNames &m_names;
    const int m_count;
    bool m_lenient = false;
    // Positions known not to parse, per rule, for the pass under way: each
    // is tried once, which bounds the work by pieces times name length.
    enum Failed : quint8 { FailedParts = 1, FailedTail = 2, FailedTargets = 4, FailedBareTargets = 8 };
    QVarLengthArray<quint8, 32> m_failed;
};

} // namespace Orvane

#endif
