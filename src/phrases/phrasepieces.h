// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_PHRASEPIECES_H
#define ORVANE_PHRASEPIECES_H

#include <QLocale>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

namespace Orvane
{

// One piece of a typed quantity phrase, as offsets into its text.
struct PhrasePiece {
    enum Kind : unsigned char {
        Number,    // digits with their separators and exponent, a leading sign or inf/nan; or
                   // whole digits with a vulgar fraction ("1½") or clock fields ("1:30:15")
        Word,      // anything else up to a space, a digit, a mark or a connector sign
        Mark,      // one of ' " ′ ″, which may stand for feet and inches
        Connector, // =, -> or →
    };

    int start;
    int length;
    Kind kind;
    bool spaceBefore; // false when the piece touches the one before it ("5km")

    int end() const { return start + length; }
};

using PhrasePieces = QVarLengthArray<PhrasePiece, 16>;

// The phrase as the splitter and the amounts' reader take it, each character
// at its place: the locale's own digits as ASCII ones ("١٢٣" is 123 under
// Arabic), the direction marks that right-to-left locales write before a
// sign as spaces, and the ordinal sign º as the degree sign. Shares @p text
// when nothing changes.
QString withPlainDigits(const QString &text, const QLocale &locale);

// The value of a vulgar fraction character ("½" is 0.5), or 0 for any other.
double vulgarFraction(QChar c);

// Splits a phrase at spaces, and within the text between spaces where a
// number starts or ends, around marks and around connector signs: "5km->mi"
// is 5, km, ->, mi; "l/100km" is l/, 100, km.
PhrasePieces splitPhrase(QStringView text);

} // namespace Orvane

#endif
