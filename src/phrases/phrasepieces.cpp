// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "phrasepieces.h"

#include <algorithm>

namespace Orvane
{

namespace
{

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isSign(QChar c)
{
    return c == u'-' || c == u'+' || c == u'\u2212';
}

// Decimal points and group separators of the locales' number forms, the
// no-break spaces among them; which of them the amount means is for the
// amount's reader to say.
bool isNumberSeparator(QChar c)
{
    return c == u'.' || c == u',' || c == u'\u2019' || c == u'\u00a0' || c == u'\u202f' || c == u'\u066b'
        || c == u'\u066c';
}

// The Arabic letter mark and the left-to-right and right-to-left marks.
bool isDirectionMark(QChar c)
{
    return c == u'\u061c' || c == u'\u200e' || c == u'\u200f';
}

bool isMark(QChar c)
{
    return c == u'\'' || c == u'"' || c == u'\u2032' || c == u'\u2033';
}

// The length of the connector sign at @p i, or 0.
qsizetype connectorLength(QStringView text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c == u'=' || c == u'\u2192')
        return 1;
    if (c == u'-' && i + 1 < text.size() && text.at(i + 1) == u'>')
        return 2;
    return 0;
}

bool digitAt(QStringView text, qsizetype i)
{
    return i < text.size() && isDigit(text.at(i));
}

// inf, infinity and nan, in any case, not followed by a letter.
qsizetype specialNumberLength(QStringView text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c != u'i' && c != u'I' && c != u'n' && c != u'N')
        return 0;
    for (const QStringView word : {u"infinity", u"inf", u"nan"}) {
        const QStringView candidate = text.mid(i, word.size());
        if (candidate.compare(word, Qt::CaseInsensitive) == 0
            && (i + word.size() >= text.size() || !text.at(i + word.size()).isLetter()))
            return word.size();
    }
    return 0;
}

// The length of the number starting at @p i, or 0. A sign or a leading
// decimal point (".5", ",5") belongs to a number only at the start of a run
// of text.
qsizetype numberLength(QStringView text, qsizetype i, bool runStart)
{
    qsizetype p = i;
    if (runStart && isSign(text.at(p)))
        ++p;
    if (runStart && p < text.size()) {
        if (const qsizetype special = specialNumberLength(text, p))
            return p + special - i;
    }
    if (runStart && p + 1 < text.size() && (text.at(p) == u'.' || text.at(p) == u',') && isDigit(text.at(p + 1)))
        ++p;
    if (runStart && p < text.size() && vulgarFraction(text.at(p)) > 0)
        return p + 1 - i; // "½"
    if (!digitAt(text, p))
        return 0;
    const qsizetype digits = p;
    while (digitAt(text, p))
        ++p;
    const bool wholeDigits = digits == i + (isSign(text.at(i)) ? 1 : 0);
    if (p < text.size() && vulgarFraction(text.at(p)) > 0 && wholeDigits)
        return p + 1 - i; // "1½"
    // Clock notation: "1:30", "1:30:15", fields after the first of two digits.
    const auto clockField = [&](qsizetype at) {
        return at < text.size() && text.at(at) == u':' && digitAt(text, at + 1) && digitAt(text, at + 2)
            && !digitAt(text, at + 3);
    };
    if (wholeDigits && clockField(p)) {
        p += 3;
        if (clockField(p))
            p += 3;
        return p - i;
    }
    while (p < text.size()) {
        if (isDigit(text.at(p))) {
            ++p;
        } else if (isNumberSeparator(text.at(p)) && digitAt(text, p + 1)) {
            p += 2;
        } else {
            break;
        }
    }
    // An exponent only with its digits: "5eV" is five electronvolts.
    if (p < text.size() && (text.at(p) == u'e' || text.at(p) == u'E')) {
        qsizetype q = p + 1;
        if (q < text.size() && isSign(text.at(q)))
            ++q;
        if (digitAt(text, q)) {
            while (digitAt(text, q))
                ++q;
            p = q;
        }
    }
    return p - i;
}

} // namespace

double vulgarFraction(QChar c)
{
    // ¼ ½ ¾, then ⅐ ⅑ ⅒ ⅓ ⅔ ⅕ ⅖ ⅗ ⅘ ⅙ ⅚ ⅛ ⅜ ⅝ ⅞.
    static constexpr double latin1[] = {1.0 / 4, 1.0 / 2, 3.0 / 4};
    static constexpr double numberForms[] = {1.0 / 7, 1.0 / 9, 1.0 / 10, 1.0 / 3, 2.0 / 3, 1.0 / 5, 2.0 / 5, 3.0 / 5,
                                             4.0 / 5, 1.0 / 6, 5.0 / 6, 1.0 / 8, 3.0 / 8, 5.0 / 8, 7.0 / 8};
    const char16_t u = c.unicode();
    if (u >= 0x00bc && u <= 0x00be)
        return latin1[u - 0x00bc];
    if (u >= 0x2150 && u <= 0x215e)
        return numberForms[u - 0x2150];
    return 0;
}

QString withPlainDigits(const QString &text, const QLocale &locale)
{
    // Most phrases hold neither, and their locale is not asked.
    const auto special = [](QChar c) {
        return isDirectionMark(c) || c == u'\u00ba' || (c.unicode() > 0x7f && c.isDigit());
    };
    if (std::none_of(text.cbegin(), text.cend(), special))
        return text;
    const QString zero = locale.zeroDigit();
    const char16_t nativeZero = zero.size() == 1 && zero.at(0) != u'0' ? zero.at(0).unicode() : u'0';
    QString plain = text;
    for (QChar &c : plain) {
        if (isDirectionMark(c))
            c = u' ';
        else if (c == u'\u00ba') // the ordinal sign typed for a degree: "20 ºC"
            c = u'\u00b0';
        else if (c.unicode() >= nativeZero && c.unicode() <= nativeZero + 9)
            c = QChar(u'0' + (c.unicode() - nativeZero));
    }
    return plain;
}

PhrasePieces splitPhrase(QStringView text)
{
    PhrasePieces pieces;
    bool spaceBefore = true;
    bool runStart = true;
    qsizetype wordStart = -1;
    const auto endWord = [&](qsizetype at) {
        if (wordStart < 0)
            return;
        pieces.append({int(wordStart), int(at - wordStart), PhrasePiece::Word, spaceBefore});
        spaceBefore = false;
        wordStart = -1;
    };
    const auto add = [&](qsizetype at, qsizetype length, PhrasePiece::Kind kind) {
        pieces.append({int(at), int(length), kind, spaceBefore});
        spaceBefore = false;
        runStart = kind != PhrasePiece::Number; // a sign after a connector or mark starts a number
    };

    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            endWord(i);
            spaceBefore = true;
            runStart = true;
            ++i;
            continue;
        }
        if (const qsizetype length = connectorLength(text, i)) {
            endWord(i);
            add(i, length, PhrasePiece::Connector);
            i += length;
            continue;
        }
        if (isMark(c)) {
            endWord(i);
            add(i, 1, PhrasePiece::Mark);
            ++i;
            continue;
        }
        if (c == u'(') {
            // Opening parentheses are a piece of their own, after which a
            // number may start as after a space: "(½ mi)", "((-5 km))".
            endWord(i);
            qsizetype end = i + 1;
            while (end < text.size() && text.at(end) == u'(')
                ++end;
            add(i, end - i, PhrasePiece::Word);
            runStart = true;
            i = end;
            continue;
        }
        if (const qsizetype length = numberLength(text, i, runStart && wordStart < 0)) {
            endWord(i);
            add(i, length, PhrasePiece::Number);
            i += length;
            continue;
        }
        if (wordStart < 0)
            wordStart = i;
        runStart = false;
        ++i;
    }
    endWord(i);
    return pieces;
}

} // namespace Orvane
