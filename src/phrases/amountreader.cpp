// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "amountreader.h"

#include <QString>
#include <QVarLengthArray>

#include <cmath>
#include <limits>

namespace Orvane
{

namespace
{

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool allDigits(QStringView text)
{
    for (const QChar c : text) {
        if (!isDigit(c))
            return false;
    }
    return !text.isEmpty();
}

bool isNoBreakSpace(QChar c)
{
    return c == u'\u00a0' || c == u'\u202f';
}

// The one character of a locale's separator, or a null character for none
// or a space that the phrase splitter takes for the end of a number.
QChar separatorChar(const QString &separator)
{
    if (separator.size() != 1 || (separator.at(0).isSpace() && !isNoBreakSpace(separator.at(0))))
        return QChar();
    return separator.at(0);
}

// Either no-break space stands for a locale's: "1 234" is typed with the
// one at hand.
bool isSeparator(QChar c, QChar separator)
{
    return c == separator || (isNoBreakSpace(c) && isNoBreakSpace(separator));
}

// Converts digits, point and exponent in the C form; an exponent beyond the
// double range gives an infinity or zero, as the number it writes is.
bool cNumber(const QVarLengthArray<char16_t, 64> &digits, double *value)
{
    bool ok = false;
    *value = QStringView(digits.constData(), digits.size()).toDouble(&ok);
    return ok || std::isinf(*value) || *value == 0;
}

// @p text in the form with decimal point @p point and group separator
// @p group (none when null): a last group of three digits before the point,
// the groups before it of @p groupSize digits, the first of one to
// @p groupSize that is not a lone zero ("1,234,567"; "12,34,567" in India);
// a fraction after the point (also without digits before it), an exponent.
// Writes the C form into @p digits.
bool matchesForm(QStringView text, QChar point, QChar group, int groupSize, QVarLengthArray<char16_t, 64> *digits)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    qsizetype firstGroup = 0;
    while (i < size && isDigit(text.at(i))) {
        digits->append(text.at(i).unicode());
        ++i;
        ++firstGroup;
    }
    if (firstGroup == 0 && !(i + 1 < size && text.at(i) == point && isDigit(text.at(i + 1))))
        return false; // digits, or a point and digits: ".5"
    if (!group.isNull() && i < size && isSeparator(text.at(i), group)) {
        if (firstGroup == 0 || firstGroup > groupSize || (firstGroup == 1 && text.at(0) == u'0'))
            return false;
        while (i < size && isSeparator(text.at(i), group)) {
            ++i;
            qsizetype length = 0;
            while (i < size && isDigit(text.at(i))) {
                digits->append(text.at(i++).unicode());
                ++length;
            }
            const bool last = i >= size || !isSeparator(text.at(i), group);
            if (length != (last ? 3 : groupSize))
                return false;
        }
    }
    if (i < size && text.at(i) == point) {
        digits->append(u'.');
        ++i;
        if (i >= size || !isDigit(text.at(i)))
            return false;
        while (i < size && isDigit(text.at(i)))
            digits->append(text.at(i++).unicode());
    }
    if (i < size && (text.at(i) == u'e' || text.at(i) == u'E')) {
        digits->append(u'e');
        ++i;
        if (i < size && (text.at(i) == u'-' || text.at(i) == u'+' || text.at(i) == u'\u2212'))
            digits->append(text.at(i++) == u'+' ? u'+' : u'-');
        if (i >= size || !isDigit(text.at(i)))
            return false;
        while (i < size && isDigit(text.at(i)))
            digits->append(text.at(i++).unicode());
    }
    return i == size;
}

// The size of the groups before the last three digits as the locale writes
// a number: 3, or 2 where it writes "12,34,567".
int secondaryGroupSize(const QLocale &locale, QChar group)
{
    const QString written = locale.toString(1234567);
    const qsizetype last = written.lastIndexOf(group);
    const qsizetype before = last > 0 ? written.lastIndexOf(group, last - 1) : -1;
    return before >= 0 && last - before - 1 == 2 ? 2 : 3;
}

// "nan", "inf" and "infinity" in any case; only what starts with a letter is compared.
bool readWord(QStringView number, double sign, double *value)
{
    if (number.isEmpty() || !number.front().isLetter())
        return false;
    if (number.compare(u"nan", Qt::CaseInsensitive) == 0) {
        *value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (number.compare(u"inf", Qt::CaseInsensitive) == 0 || number.compare(u"infinity", Qt::CaseInsensitive) == 0) {
        *value = sign * std::numeric_limits<double>::infinity();
        return true;
    }
    return false;
}

} // namespace

AmountReader::AmountReader(QStringView text, const PhrasePieces &pieces, const QLocale &locale)
    : m_text(text)
    , m_pieces(pieces)
    , m_locale(locale)
{
}

bool AmountReader::readNumber(QStringView number, double *value) const
{
    double sign = 1;
    if (!number.isEmpty() && (number.front() == u'-' || number.front() == u'\u2212' || number.front() == u'+')) {
        sign = number.front() == u'+' ? 1 : -1;
        number = number.mid(1);
    }
    if (readWord(number, sign, value))
        return true;
    if (!number.isEmpty() && vulgarFraction(number.back()) > 0) {
        // "½", "1½": whole digits only, which the splitter made sure of.
        double whole = 0;
        for (const QChar c : number.chopped(1))
            whole = whole * 10 + (c.unicode() - u'0');
        *value = sign * (whole + vulgarFraction(number.back()));
        return number.size() <= 16;
    }
    QVarLengthArray<char16_t, 64> digits;
    bool read = false;
    if (allDigits(number) && number.size() <= 15) { // exact in a double, and the same in every form
        double whole = 0;
        for (const QChar c : number)
            whole = whole * 10 + (c.unicode() - u'0');
        *value = whole;
        read = true;
    } else if (allDigits(number)) {
        digits.append(number.utf16(), number.size());
        read = cNumber(digits, value);
    } else {
        const QChar point = separatorChar(m_locale.decimalPoint());
        const QChar group = m_locale.numberOptions().testFlag(QLocale::RejectGroupSeparator)
            ? QChar()
            : separatorChar(m_locale.groupSeparator());
        if (!point.isNull() && matchesForm(number, point, group, 3, &digits))
            read = cNumber(digits, value);
        digits.clear();
        if (!read && !point.isNull() && !group.isNull()) {
            // Only a number with groups asks how the locale groups them.
            const int groupSize = secondaryGroupSize(m_locale, group);
            if (groupSize != 3 && matchesForm(number, point, group, groupSize, &digits))
                read = cNumber(digits, value);
            digits.clear();
        }
        if (!read && point != u'.' && matchesForm(number, u'.', QChar(), 3, &digits))
            read = cNumber(digits, value); // the C form, which the locale's did not claim
    }
    *value *= sign;
    return read;
}

bool AmountReader::isWhole(int piece, bool signAllowed) const
{
    if (piece >= m_pieces.size() || m_pieces[piece].kind != PhrasePiece::Number)
        return false;
    QStringView number = m_text.mid(m_pieces[piece].start, m_pieces[piece].length);
    if (signAllowed && !number.isEmpty() && !isDigit(number.front()))
        number = number.mid(1);
    return allDigits(number);
}

// A whole number, "/" and an unsigned number, touching each other, from
// @p piece on: "1/2", and "1/44.5" as people write a rate, one part in 44.5.
bool AmountReader::isFraction(int piece, bool signAllowed) const
{
    return isWhole(piece, signAllowed) && piece + 2 < m_pieces.size() && !m_pieces[piece + 1].spaceBefore
        && !m_pieces[piece + 2].spaceBefore && m_text.mid(m_pieces[piece + 1].start, m_pieces[piece + 1].length) == u"/"
        && isDenominator(piece + 2);
}

bool AmountReader::isDenominator(int piece) const
{
    if (m_pieces[piece].kind != PhrasePiece::Number)
        return false;
    const QStringView number = m_text.mid(m_pieces[piece].start, m_pieces[piece].length);
    double value = 0;
    return !number.isEmpty() && isDigit(number.front()) && readNumber(number, &value);
}

double AmountReader::pieceNumber(int piece) const
{
    double number = 0;
    readNumber(m_text.mid(m_pieces[piece].start, m_pieces[piece].length), &number);
    return number;
}

bool AmountReader::isBeyondRange(QStringView amount, double number)
{
    // An infinity is no amount, typed as "inf" or as "1e999" alike.
    if (std::isinf(number))
        return true;
    if (number != 0)
        return false;
    // The digits before an exponent or a fraction's bar: "0/5" is zero.
    for (const QChar c : amount) {
        if (c == u'e' || c == u'E' || c == u'/')
            break;
        if (isDigit(c) && c != u'0')
            return true;
    }
    return false;
}

AmountReader::Amount AmountReader::read(int first) const
{
    Amount amount;
    const PhrasePiece &piece = m_pieces[first];
    amount.endPiece = first + 1;
    const QStringView text = m_text.mid(piece.start, piece.length);
    if (const qsizetype colon = text.indexOf(u':'); colon > 0) {
        // Fields of two digits after the first, as the splitter took them; below 60.
        const bool negative = text.front() == u'-' || text.front() == u'\u2212';
        amount.ok = readNumber(text.left(colon), &amount.number);
        double magnitude = std::fabs(amount.number);
        double unit = 1;
        for (qsizetype at = colon; at < text.size() && amount.ok; at += 3) {
            const int field = (text.at(at + 1).unicode() - u'0') * 10 + (text.at(at + 2).unicode() - u'0');
            unit /= 60;
            magnitude += field * unit;
            amount.ok = field < 60;
            ++amount.clockFields;
        }
        ++amount.clockFields;
        amount.number = negative ? -magnitude : magnitude;
        return amount;
    }
    amount.ok = readNumber(m_text.mid(piece.start, piece.length), &amount.number);
    if (!amount.ok || !isWhole(first, true))
        return amount;

    int numerator = -1;
    double whole = 0;
    if (isFraction(first, true)) {
        numerator = first; // "1/2"
    } else if (first + 1 < m_pieces.size() && m_pieces[first + 1].spaceBefore && isFraction(first + 1, false)) {
        numerator = first + 1; // "1 1/2"
        whole = std::fabs(amount.number);
    } else if (first + 1 < m_pieces.size() && m_pieces[first + 1].spaceBefore && m_pieces[first + 1].length == 1
               && vulgarFraction(m_text.at(m_pieces[first + 1].start)) > 0) {
        // "1 ½"
        const double magnitude = std::fabs(amount.number) + vulgarFraction(m_text.at(m_pieces[first + 1].start));
        amount.number = std::signbit(amount.number) ? -magnitude : magnitude;
        amount.endPiece = first + 2;
        return amount;
    } else {
        return amount;
    }
    const double bottom = pieceNumber(numerator + 2);
    amount.endPiece = numerator + 3;
    if (bottom == 0) {
        amount.ok = false;
        return amount;
    }
    const double magnitude = whole + std::fabs(pieceNumber(numerator)) / bottom;
    amount.number = std::signbit(amount.number) ? -magnitude : magnitude;
    return amount;
}

} // namespace Orvane
