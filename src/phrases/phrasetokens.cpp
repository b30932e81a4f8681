// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "phrasetokens.h"

#include "amountreader.h"
#include "phrasenames.h"
#include "phrasepieces.h"
#include "querymessages.h"
#include "visibletext.h"

#include <algorithm>
#include <cmath>

namespace Orvane
{

namespace
{

// Turns a phrase into a flat list of tokens, each with its offsets in the text. The constructor
// does the work: the phrase is split into pieces, a number piece becomes an amount, a power or a
// unit's exponent depending on the tokens before it, and a word piece is cut further at operator
// characters. Flags for what the phrase holds are raised as tokens are added. A power that does
// not read as an int ends the run early with the error set, so the error has to be looked at
// before the list.
int superscriptDigit(QChar c)
{
    switch (c.unicode()) {
    case 0x2070:
        return 0;
    case 0x00b9:
        return 1;
    case 0x00b2:
        return 2;
    case 0x00b3:
        return 3;
    default:
        // The superscripts of 1, 2 and 3 lie apart from the block at 0x2070, where the digit is
        // the offset: 0x2074 gives 4. What lies between 0x2070 and 0x2074 gives -1.
        return c.unicode() >= 0x2074 && c.unicode() <= 0x2079 ? c.unicode() - 0x2070 : -1;
    }
}

// The superscript minus counts too, so that it ends the name in "s⁻¹" and starts the exponent.
bool isSuperscript(QChar c)
{
    return c == u'\u207b' || superscriptDigit(c) >= 0;
}

// These characters end a name inside a word. One added here without a case in the constructor's
// switch would be read as multiplication.
bool isOperator(QChar c)
{
    switch (c.unicode()) {
    case '*':
    case '/':
    case '^':
    case '(':
    case ')':
    case '+':
    case '-':
    case 0x00b7: // ·
    case 0x00d7: // ×
    case 0x22c5: // ⋅
    case 0x2212: // −
        return true;
    default:
        return isSuperscript(c);
    }
}

bool startsWithSign(QStringView text)
{
    return !text.isEmpty() && (text.front() == u'-' || text.front() == u'+' || text.front() == u'\u2212');
}

} // namespace

PhraseTokens::PhraseTokens(const QString &text, const QLocale &locale, const PhraseNames &names)
    : plain(withPlainDigits(text, locale))
    , typed(text)
{
    // Pieces at spaces, digits, marks and connector signs first; then each
    // piece as the tokens it holds.
    const PhrasePieces pieces = splitPhrase(plain);
    const AmountReader amounts(plain, pieces, locale);

    const auto add = [&](PhraseToken::Kind kind, int start, int end) {
        list.append({kind, start, end, 0, 0, false, false});
        // Superscripts and parentheses count as operators too, so "cm3" raises the flag as "km/h"
        // does.
        if (kind != PhraseToken::Number && kind != PhraseToken::Name && kind != PhraseToken::Connector)
            operators = true;
        connector = connector || kind == PhraseToken::Connector;
        amount = amount || kind == PhraseToken::Number;
        name = name || kind == PhraseToken::Name;
    };
    for (int i = 0; i < pieces.size(); ++i) {
        const PhrasePiece &piece = pieces[i];
        const QStringView text = QStringView(plain).mid(piece.start, piece.length);
        switch (piece.kind) {
        case PhrasePiece::Connector:
            add(PhraseToken::Connector, piece.start, piece.end());
            continue;
        case PhrasePiece::Mark:
            add(PhraseToken::Name, piece.start, piece.end());
            continue;
        case PhrasePiece::Number: {
            const qsizetype count = list.size();
            // The exponent's sign is a token of its own in "m^-2", but part of the number piece in
            // "m^ -2", where the space lets a number start with its sign. So the power sign is
            // looked for both one and two tokens back.
            const bool afterPower = (count > 0 && list[count - 1].kind == PhraseToken::Power)
                || (count > 1 && list[count - 2].kind == PhraseToken::Power
                    && (list[count - 1].kind == PhraseToken::Minus || list[count - 1].kind == PhraseToken::Plus));
            if (afterPower) {
                bool ok = false;
                const int power = text.toInt(&ok);
                // The message quotes the power with its sign: "-2147483648".
                const int start = list[count - 1].kind == PhraseToken::Power ? piece.start : list[count - 1].start;
                // The conversion fails for "1.5" as well as for digits beyond an int; digits alone
                // mean the latter.
                const bool whole = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
                if (!ok) {
                    if (whole)
                        setError(Query::ExpressionTooComplex, QueryMessage::PowerTooLarge, start, piece.end());
                    else
                        setError(Query::InvalidExpression, QueryMessage::PowerNotWhole, start, piece.end());
                    return;
                }
                // After a separate minus the number stays positive: "m^-2" ends in Power, Minus
                // and 2.
                add(PhraseToken::Number, piece.start, piece.end());
                list.last().number = power;
                list.last().exponent = true;
                continue;
            }
            // A digit that touches a unit is its power: "cm3", "m/s2"; not
            // one after a currency sign: "€5".
            const bool digit = text.size() == 1 && text.front() >= u'1' && text.front() <= u'9';
            const bool touchesName =
                count > 0 && list[count - 1].kind == PhraseToken::Name && list[count - 1].end == piece.start;
            // In "1ft5in" the 5 touches ft, but the word right after it makes it an amount and not
            // a power.
            const bool nameFollows =
                i + 1 < pieces.size() && !pieces[i + 1].spaceBefore && pieces[i + 1].kind == PhrasePiece::Word;
            const QStringView name = touchesName
                ? QStringView(plain).mid(list[count - 1].start, piece.start - list[count - 1].start)
                : QStringView();
            if (digit && touchesName && !nameFollows && names.currencyBefore(name).isNull()) {
                add(PhraseToken::Superscript, piece.start, piece.end());
                list.last().number = text.front().unicode() - u'0';
                continue;
            }
            const AmountReader::Amount amount = amounts.read(i);
            // An amount may run over several pieces, as "1 1/2" does, and endPiece is one past its
            // last. The maximum keeps at least this piece in the token, and keeps the loop from
            // stepping back below.
            const int end = pieces[std::max(i, amount.endPiece - 1)].end();
            add(PhraseToken::Number, piece.start, end);
            // Unreadable: an error where an amount is read, not in a target.
            list.last().number = amount.ok ? amount.number : qQNaN();
            list.last().unreadable = !amount.ok;
            list.last().clockFields = amount.clockFields;
            // Kept apart from the value, since "+5" and "5" give the same number.
            list.last().sign = startsWithSign(text) ? (text.front() == u'+' ? 1 : -1) : 0;
            i = std::max(i, amount.endPiece - 1);
            continue;
        }
        case PhrasePiece::Word:
            break;
        }
        if (text == u"per") {
            add(PhraseToken::Divide, piece.start, piece.end());
            continue;
        }
        // Such a word may be a unit or a connector. It goes in as a marked name and raises both
        // flags, which leaves the choice to whoever reads the tokens.
        if (names.isConnector(text)) {
            add(PhraseToken::Name, piece.start, piece.end());
            list.last().connectorWord = true;
            connector = true;
            continue;
        }
        int p = 0;
        while (p < text.size()) {
            const int at = piece.start + p;
            const QChar c = text.at(p);
            if (!isOperator(c)) {
                int q = p;
                while (q < text.size() && !isOperator(text.at(q)))
                    ++q;
                add(PhraseToken::Name, at, piece.start + q);
                p = q;
            } else if (isSuperscript(c)) {
                int q = p;
                int sign = 1;
                if (text.at(q) == u'\u207b') {
                    sign = -1;
                    ++q;
                }
                int power = 0;
                const int digits = q;
                // At most three digits are taken, which keeps the power below 1000; a fourth
                // starts another superscript token.
                while (q < text.size() && superscriptDigit(text.at(q)) >= 0 && q - digits < 3)
                    power = power * 10 + superscriptDigit(text.at(q++));
                if (q == digits) { // a lone ⁻
                    add(PhraseToken::Minus, at, at + 1);
                    p = q;
                    continue;
                }
                add(PhraseToken::Superscript, at, piece.start + q);
                // "s⁻¹" has sign -1 and power 1, which gives -1.
                list.last().number = sign * power;
                p = q;
            } else if (c == u'*' && p + 1 < text.size() && text.at(p + 1) == u'*') {
                // Two asterisks are one power sign, so they are tested before the single one,
                // which multiplies.
                add(PhraseToken::Power, at, at + 2);
                p += 2;
            } else {
                PhraseToken::Kind kind = PhraseToken::Times;
                switch (c.unicode()) {
                case '/':
                    kind = PhraseToken::Divide;
                    break;
                case '^':
                    kind = PhraseToken::Power;
                    break;
                case '(':
                    kind = PhraseToken::Open;
                    break;
                case ')':
                    kind = PhraseToken::Close;
                    break;
                case '+':
                    kind = PhraseToken::Plus;
                    break;
                case '-':
                case 0x2212:
                    kind = PhraseToken::Minus;
                    break;
                default:
                    break;
                }
                add(kind, at, at + 1);
                ++p;
            }
        }
    }
}

// The offsets were found in the plain text but also hold for the typed one, as withPlainDigits
// replaces characters one for one.
void PhraseTokens::setError(Query::Error why, QueryMessage message, int start, int end)
{
    error.fail(why, message, start, end - start, {visibleText(QStringView(typed).mid(start, end - start))});
}

} // namespace Orvane
