// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "phraseparser.h"

#include "querymessages.h"

#include <algorithm>

namespace Orvane
{

namespace
{

// No name of the catalogue takes more pieces ("liters per 100 kilometers" takes four).
constexpr int maximumNamePieces = 12;
// A mixed target without a connector takes no more: six units ("h min s
// ms") of at most four pieces ("liters per 100 kilometers").
constexpr int bareTargetNamePieces = 4;
constexpr int maximumBareTargetPieces = 6 * bareTargetNamePieces;

} // namespace

// Keeps references to the pieces, the reader and the names, and a view of the text, so all four
// must outlive the parser.
PhraseParser::PhraseParser(QStringView text, const PhrasePieces &pieces, const AmountReader &amounts,
                           const PhraseNames &names)
    : m_text(text)
    , m_pieces(pieces)
    , m_amounts(amounts)
    , m_names(names)
    , m_count(int(pieces.size()))
{
}

// Runs from the start of the first piece to the end of the last, with the spaces between them as
// typed. The span must hold at least one piece.
QStringView PhraseParser::spanText(int first, int end) const
{
    const int start = m_pieces[first].start;
    return m_text.mid(start, m_pieces[end - 1].end() - start);
}

bool PhraseParser::isName(int first, int end) const
{
    // A connector is a name only exactly: "5 km in" is inches, but "to" is
    // no lenient "To" (the French terabyte).
    const bool lenient = m_lenient && !(end == first + 1 && isConnectorPiece(first));
    return m_names.isName(spanText(first, end), lenient);
}

bool PhraseParser::startsName(int piece) const
{
    return piece < m_count && (m_pieces[piece].kind == PhrasePiece::Word || m_pieces[piece].kind == PhrasePiece::Mark);
}

bool PhraseParser::isConnectorPiece(int piece) const
{
    const PhrasePiece &p = m_pieces[piece];
    return p.kind == PhrasePiece::Connector || (p.kind == PhrasePiece::Word && isConnector(spanText(piece, piece + 1)));
}

// A number, or a currency sign written tight against one: "$5" starts a part, "$ 5" does not.
bool PhraseParser::startsPart(int piece) const
{
    if (piece >= m_count)
        return false;
    if (m_pieces[piece].kind == PhrasePiece::Number)
        return true;
    return m_pieces[piece].kind == PhrasePiece::Word && piece + 1 < m_count
        && m_pieces[piece + 1].kind == PhrasePiece::Number && !m_pieces[piece + 1].spaceBefore
        && !m_names.currencyBefore(spanText(piece, piece + 1)).isNull();
}

// Stops at connector signs such as "=", but not at connector words, since "in" may itself be a
// name. Gives first itself when no name can start there.
int PhraseParser::nameLimit(int first) const
{
    int end = first;
    while (end < m_count && end - first < maximumNamePieces && m_pieces[end].kind != PhrasePiece::Connector)
        ++end;
    return end;
}

int PhraseParser::runEnd(int piece) const
{
    int end = piece + 1;
    while (end < m_count && !m_pieces[end].spaceBefore)
        ++end;
    return end;
}

ParsedPhrase PhraseParser::parse()
{
    ParsedPhrase phrase;
    return tryParse(&phrase) ? phrase : diagnose();
}

bool PhraseParser::tryParse(ParsedPhrase *phrase)
{
    if (m_count == 0) {
        *phrase = ParsedPhrase();
        phrase->error = Query::EmptyText;
        return true;
    }
    // Exact names first; lenient matching only when they do not make a phrase.
    return pass(false, phrase) || pass(true, phrase);
}

ParsedPhrase PhraseParser::diagnose()
{
    ParsedPhrase phrase;
    diagnoseParts(0, &phrase);
    return phrase;
}

bool PhraseParser::parseLeniently(ParsedPhrase *phrase)
{
    // parts() reads piece 0 unchecked, so an empty phrase has to stop here.
    return m_count > 0 && pass(true, phrase);
}

bool PhraseParser::pass(bool lenient, ParsedPhrase *phrase)
{
    m_lenient = lenient;
    // A failure noted with exact names may succeed with lenient ones, so the marks start from zero
    // in each pass.
    m_failed.resize(m_count + 1);
    std::fill(m_failed.begin(), m_failed.end(), quint8(0));
    *phrase = ParsedPhrase();
    phrase->lenient = lenient;
    return parts(0, phrase);
}

bool PhraseParser::parts(int first, ParsedPhrase *phrase)
{
    if (m_failed[first] & FailedParts)
        return false;
    if (first < m_count && m_pieces[first].kind == PhrasePiece::Word && startsPart(first)) {
        const AmountReader::Amount amount = m_amounts.read(first + 1);
        if (amount.ok) {
            phrase->parts.append({amount.number, {first + 1, amount.endPiece}, {first, first + 1}, true});
            if (tail(amount.endPiece, phrase))
                return true;
            phrase->parts.removeLast();
        }
    } else if (first == 0 && m_pieces[0].kind == PhrasePiece::Word) {
        // A unit without an amount is one of it, before a connector and a target: "km to mi".
        for (int end = nameLimit(0); end > 0; --end) {
            if (end + 1 >= m_count || !isConnectorPiece(end) || !isName(0, end))
                continue;
            phrase->parts.append({1, {0, 0}, {0, end}, false});
            if (targets(end + 1, false, phrase))
                return true;
            phrase->parts.removeLast();
        }
    } else if (first < m_count && m_pieces[first].kind == PhrasePiece::Number) {
        const AmountReader::Amount amount = m_amounts.read(first);
        const int name = amount.endPiece;
        if (amount.ok && startsName(name)) {
            for (int end = nameLimit(name); end > name; --end) {
                if (!isName(name, end))
                    continue;
                phrase->parts.append({amount.number, {first, name}, {name, end}, false, amount.clockFields});
                if (tail(end, phrase))
                    return true;
                phrase->parts.removeLast();
            }
        }
        if (amount.ok && amount.clockFields == 3) { // "1:30:15" names its hours
            phrase->parts.append({amount.number, {first, name}, {name, name}, false, 3});
            if (tail(name, phrase))
                return true;
            phrase->parts.removeLast();
        }
    }
    m_failed[first] |= FailedParts;
    return false;
}

bool PhraseParser::tail(int first, ParsedPhrase *phrase)
{
    if (first == m_count)
        return true;
    if (m_failed[first] & FailedTail)
        return false;
    if (startsPart(first) && parts(first, phrase))
        return true;
    // After a complete quantity a connector word connects, and what follows
    // it, or follows the quantity without one, is the target.
    const bool connector = isConnectorPiece(first);
    if (targets(connector ? first + 1 : first, !connector, phrase))
        return true;
    m_failed[first] |= FailedTail;
    return false;
}

bool PhraseParser::targets(int first, bool bare, ParsedPhrase *phrase)
{
    const quint8 failed = bare ? FailedBareTargets : FailedTargets;
    if (!startsName(first) || (m_failed[first] & failed) || (bare && tooFarForTargets(first)))
        return false;
    const int limit = bare ? std::min(nameLimit(first), first + bareTargetNamePieces) : nameLimit(first);
    for (int end = limit; end > first; --end) {
        if (!isName(first, end))
            continue;
        phrase->targets.append({first, end});
        if (end == m_count || targets(end, bare, phrase))
            return true;
        phrase->targets.removeLast();
    }
    m_failed[first] |= failed;
    return false;
}

bool PhraseParser::tooFarForTargets(int first) const
{
    return m_count - first > maximumBareTargetPieces;
}

int PhraseParser::unknownEnd(int first, int end) const
{
    // Nothing after the unknown text parses: of "eur usd", blame "eur" when
    // it alone looks like a name.
    const int run = runEnd(first);
    if (end == m_count && run < end && !m_names.suggestions(spanText(first, run)).isEmpty())
        return run;
    return end;
}

void PhraseParser::fail(Query::Error error, int first, int end, ParsedPhrase *phrase)
{
    phrase->parts.clear();
    phrase->targets.clear();
    phrase->error = error;
    // Covers at least one piece, even where the caller's end equals first.
    phrase->errorSpan = {first, std::max(end, first + 1)};
}

// The diagnoses follow the longest names, as the parse tried them first,
// to the first place where nothing fits; they run in the lenient pass's
// state, so that every position they ask about is answered from it.
void PhraseParser::diagnoseParts(int first, ParsedPhrase *phrase)
{
    int amountFirst = first;
    if (m_pieces[first].kind == PhrasePiece::Word && startsPart(first)) {
        amountFirst = first + 1;
    } else if (m_pieces[first].kind != PhrasePiece::Number) {
        for (int end = first == 0 ? nameLimit(0) : 0; end > 0; --end) {
            if (end < m_count && isConnectorPiece(end) && isName(0, end))
                return diagnoseTail(end, phrase); // "km to furlong"
        }
        return fail(Query::NoNumber, first, runEnd(first), phrase);
    }

    const AmountReader::Amount amount = m_amounts.read(amountFirst);
    if (!amount.ok)
        return fail(Query::NoNumber, amountFirst, amount.endPiece, phrase);
    if (amountFirst != first)
        return diagnoseTail(amount.endPiece, phrase);
    const int name = amount.endPiece;
    if (!startsName(name))
        return fail(Query::NoUnit, first, name, phrase);
    for (int end = nameLimit(name); end > name; --end) {
        if (isName(name, end))
            return diagnoseTail(end, phrase);
    }
    // A connector is no unknown unit: the amount before it lacks its unit ("1 h 30 en minutes").
    if (isConnectorPiece(name))
        return fail(Query::NoUnit, first, name, phrase);
    // Unknown: up to where the rest would parse, so that "5 furlong m" blames "furlong".
    ParsedPhrase rest;
    int end = name + 1;
    while (end < m_count && !tail(end, &rest))
        ++end;
    fail(Query::UnknownUnit, name, unknownEnd(name, end), phrase);
}

void PhraseParser::diagnoseTail(int first, ParsedPhrase *phrase)
{
    if (first >= m_count)
        return;
    if (startsPart(first))
        return diagnoseParts(first, phrase);
    if (isConnectorPiece(first)) {
        if (first + 1 == m_count)
            return fail(Query::MissingTarget, first, first + 1, phrase);
        return diagnoseTargets(first + 1, phrase);
    }
    if (tooFarForTargets(first))
        return fail(Query::UnexpectedText, first, m_count, phrase);
    diagnoseTargets(first, phrase);
}

void PhraseParser::diagnoseTargets(int first, ParsedPhrase *phrase)
{
    if (!startsName(first))
        return fail(Query::UnexpectedText, first, m_count, phrase);
    int longest = 0;
    for (int end = nameLimit(first); end > first && longest == 0; --end) {
        if (isName(first, end))
            longest = end;
    }
    if (longest == 0) {
        int end = first + 1;
        ParsedPhrase rest;
        while (end < m_count && !targets(end, false, &rest))
            ++end;
        return fail(Query::UnknownTarget, first, unknownEnd(first, end), phrase);
    }
    if (longest == m_count)
        return; // cannot happen: the parse would have taken it
    diagnoseTargets(longest, phrase);
}

} // namespace Orvane
