// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_PHRASEGRAMMAR_H
#define ORVANE_PHRASEGRAMMAR_H

#include <orvane/query.h>
#include <orvane/unit.h>

#include "dimension.h"
#include "phrasenames.h"
#include "phraseresult.h"
#include "phrasetokens.h"
#include "plainquantity.h"
#include "querymessages.h"
#include "unitexpression.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

namespace Orvane
{

// A phrase read as arithmetic on quantities with unit expressions:
// "2 kW * 3 h to kWh", "7.8 g/cm3 to lb/ft3", "5 km + 300 m".
class PhraseGrammar
{
public:
    using Result = PhraseResult;

    // Parentheses and unary signs nest no deeper.
    static constexpr int maximumDepth = 32;

    PhraseGrammar(const PhraseTokens &tokens, const PhraseNames &names, const UnitWords &words);

    // Whether the phrase holds a connector, a sign or a word that may be one.
    bool hasConnector() const { return m_phrase.connector; }
    // Whether it holds an amount and a unit, or a unit and a connector ("kWh
    // to J" is one kWh): nothing else is a quantity.
    bool isQuantity() const { return m_phrase.name && (m_phrase.amount || m_phrase.connector); }
    Result read(bool lenient);
    // The names the user may have meant by the unknown one of @p error.
    void suggestFor(Result *error) const;

private:
    using Token = PhraseToken;
    struct Operand;

    // The quantity and its target, each way the phrase may split.
    Result readSplits();
    // Whether tokens from @p first make one name that runs past @p split.
    bool nameRunsOn(int first, int split) const;
    // Whether a quantity and a target come before the end: the text after
    // them is unexpected (the error kept).
    bool trailingText();
    // The end of the unknown text that starts at token @p first.
    int unknownEnd(int first) const;
    bool parseExpression(int first, int end, Operand *operand);
    bool sum(Operand *operand);
    bool term(Operand *operand);
    bool unary(Operand *operand);
    bool power(Operand *operand);
    bool primary(Operand *operand);
    bool quantity(Operand *operand);
    bool currencyBefore(Operand *operand);
    bool feetAndInches(Operand *operand);
    // An hour, for clock notation that names none.
    Operand hours() const;
    // The quantity of @p amount of the units that @p operand holds.
    void applyAmount(double amount, bool temperature, const Unit *scale, Operand *operand) const;
    // Whether the units are one name of the vocabulary, for a plain quantity.
    bool units(Operand *operand, bool *temperature, const Unit **scale, bool *oneName = nullptr);
    bool atom(UnitMeasure *measure);
    bool readAtom(UnitMeasure *measure, int last);
    // Whether tokens [first, end) are the vocabulary's names, one unit or
    // several, as a plain quantity's target; their spans in @p targets.
    bool plainTargets(int first, int end, QVarLengthArray<TextSpan, 2> *targets) const;
    bool isPlainName(int first, int end) const;
    TextSpan span(int first, int end) const;
    // A plain quantity's reading in the categories of its names.
    bool resolvePlain(const Operand &quantity, const QVarLengthArray<TextSpan, 2> &targets, Result *result);
    bool exponent(int *power);
    Result converted(const Operand &quantity, Result result) const;
    // Whether the tokens from @p first on are words of units, apart from a
    // quantity's unit before them: a target without a connector.
    bool startsTarget(int first) const;
    // The names of tokens [first, end) written as a product: "km*kg".
    QString productText(int first, int end) const;
    // Whether tokens [first, end) are written without a space between them.
    bool touching(int first, int end) const;
    // Whether tokens [first, end) are one parenthesis and what it holds.
    bool encloses(int first, int end) const;
    bool convert(const Operand &quantity, int first, int end, Result *result);
    bool convertByDimension(const Operand &quantity, int first, int end, Result *result);
    // Tokens [first, end) as catalogue units of the quantity's kind, one
    // after another ("ft in"); false when they are not, with an error where
    // one repeats.
    bool mixedTarget(const Operand &quantity, int first, int end, Result *result);
    void finish(const Operand &quantity, Result *result);

    bool fail(Query::Error error, QueryMessage message, int first, int end, const QStringList &arguments = {});
    // The operand takes part in arithmetic: false where it holds a formula.
    bool leavePlain(Operand *operand);
    // Keeps @p error unless an earlier one is kept; false.
    bool takeError(const Result &error);
    void failNotANumber(const Operand &quantity, const QStringList &arguments);
    QString typedText(int first, int end) const;
    QStringView plainText(int first, int end) const;
    QStringView plainAt(int start, int end) const;

    const PhraseTokens &m_phrase;
    const QStringView m_plain;
    const QStringView m_typed;
    const QVarLengthArray<Token, 32> &m_tokens;
    const PhraseNames &m_names;
    const UnitWords &m_words;

    // The pass under way.
    bool m_lenient = false;
    bool m_target = false;
    int m_pos = 0;
    int m_end = 0;
    int m_depth = 0;
    bool m_unsignedNext = false;
    const Unit *m_unrated = nullptr;
    bool m_floatingRate = false; // in the split under way
    bool m_plainTarget = false;  // the split's target is names of the vocabulary
    Result m_error;
    // What atom() read at each token, with the last token its name could reach.
    struct AtomRead {
        int last = -1;
        bool target = false;
        int end = 0;
        UnitMeasure measure;
    };
    QVarLengthArray<AtomRead, 32> m_atoms;
    // Tokens whose word reads as no unit, twice their index plus one when leniently.
    QVarLengthArray<int, 4> m_unknownWords;
};

} // namespace Orvane

#endif
