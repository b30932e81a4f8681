// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_PHRASETOKENS_H
#define ORVANE_PHRASETOKENS_H

#include "phraseresult.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

namespace Orvane
{

class PhraseNames;

// One token of a phrase, as offsets into its text.
struct PhraseToken {
    enum Kind : quint8 { Number, Name, Times, Divide, Plus, Minus, Power, Superscript, Open, Close, Connector };
    Kind kind;
    int start;
    int end;
    double number;           // an amount, or a superscript's exponent
    int sign;                // -1 or 1 for an amount written with its sign, else 0
    bool exponent;           // a number after ^
    bool connectorWord;      // a name that may also connect ("in", "to")
    int clockFields = 0;     // of an amount in clock notation
    bool unreadable = false; // digits that read as no number in the locale
};

// The one tokenizer of phrases: numbers as the locale writes them, with
// fractions and clock notation ("1 1/2", "1:30"), marks, names, operators
// and connectors, each at its place in the text.
class PhraseTokens
{
public:
    PhraseTokens(const QString &text, const QLocale &locale, const PhraseNames &names);

    // The text as read: the locale's digits as ASCII ones, at the same
    // positions as the typed text (see withPlainDigits).
    const QString plain;
    const QString typed;
    QVarLengthArray<PhraseToken, 32> list;
    // A power that is no whole number of the bound ("m^1.5"): the phrase's
    // error, whatever it holds besides.
    PhraseResult error;
    bool operators = false; // an operator, a parenthesis or a power
    bool connector = false; // a connector, or a word that may be one
    bool amount = false;
    bool name = false;

private:
    void setError(Query::Error why, QueryMessage message, int start, int end);
};

} // namespace Orvane

#endif
