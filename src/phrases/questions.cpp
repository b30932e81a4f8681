// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "questions.h"

#include "querymessages.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace Orvane
{

namespace
{

struct Word {
    int start;
    int end;
};

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

// Words between spaces; an elided article or preposition ("d'onces",
// "l’heure") is a word of its own, as the patterns write it ("d' %2").
QVarLengthArray<Word, 16> wordsOf(QStringView text)
{
    QVarLengthArray<Word, 16> words;
    int i = 0;
    const int size = int(text.size());
    while (i < size) {
        while (i < size && text.at(i).isSpace())
            ++i;
        const int start = i;
        while (i < size && !text.at(i).isSpace())
            ++i;
        if (i > start + 2 && text.at(start).isLetter() && isApostrophe(text.at(start + 1))
            && text.at(start + 2).isLetter()) {
            words.append({start, start + 2});
            words.append({start + 2, i});
        } else if (i > start) {
            words.append({start, i});
        }
    }
    return words;
}

// In any case, and with either apostrophe.
bool sameWord(QStringView typed, QStringView literal)
{
    if (typed.size() != literal.size())
        return false;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar a = typed.at(i);
        const QChar b = literal.at(i);
        if (a != b && !(isApostrophe(a) && isApostrophe(b)) && a.toCaseFolded() != b.toCaseFolded())
            return false;
    }
    return true;
}

// One pattern as its words; "%1" stands for the quantity, "%2" for the target.
using Pattern = QStringList;

QList<Pattern> patternsOf(const QStringList &texts)
{
    QList<Pattern> patterns;
    for (const QString &text : texts) {
        const Pattern words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Each placeholder once, the quantity's in every pattern, and no two side by side.
        bool valid = words.count(QStringLiteral("%1")) == 1 && words.count(QStringLiteral("%2")) <= 1;
        // matches() ends a placeholder at the word that follows it in the pattern, so two in a row
        // would leave the first without an end.
        for (qsizetype i = 1; i < words.size() && valid; ++i)
            valid = !(words.at(i).startsWith(QLatin1Char('%')) && words.at(i - 1).startsWith(QLatin1Char('%')));
        if (valid && !patterns.contains(words))
            patterns.append(words);
    }
    // More words first: "how many %2 are in %1" before "how many %2 in %1".
    std::stable_sort(patterns.begin(), patterns.end(),
                     [](const Pattern &a, const Pattern &b) { return a.size() > b.size(); });
    return patterns;
}

// The literal words that patterns start with; none when a pattern starts
// with a placeholder, which any word may start.
QStringList patternFirstWords(const QList<Pattern> &patterns)
{
    QStringList words;
    for (const Pattern &pattern : patterns) {
        if (pattern.first().startsWith(QLatin1Char('%')))
            return {};
        if (!words.contains(pattern.first(), Qt::CaseInsensitive))
            words.append(pattern.first());
    }
    return words;
}

// An empty range means that the pattern gave no such part; questionPhrase() tests the target this
// way.
struct Match {
    Word quantity{0, 0};
    Word target{0, 0};
};

// Literal words in any case; a placeholder takes the words up to the next
// literal's first occurrence, or all that are left: one pass per pattern.
bool matches(QStringView text, const QVarLengthArray<Word, 16> &words, const Pattern &pattern, Match *match)
{
    qsizetype w = 0;
    for (qsizetype p = 0; p < pattern.size(); ++p) {
        const QString &part = pattern.at(p);
        const auto wordText = [&](qsizetype i) { return text.mid(words[i].start, words[i].end - words[i].start); };
        if (part == u"%1" || part == u"%2") {
            const qsizetype first = w;
            if (p + 1 == pattern.size()) {
                w = words.size();
            } else {
                while (w < words.size() && !sameWord(wordText(w), pattern.at(p + 1)))
                    ++w;
            }
            if (w == first || (p + 1 < pattern.size() && w == words.size()))
                return false;
            const Word taken{words[first].start, words[w - 1].end};
            (part == u"%1" ? match->quantity : match->target) = taken;
            continue;
        }
        if (w >= words.size() || !sameWord(wordText(w), part))
            return false;
        ++w;
    }
    return w == words.size();
}

} // namespace

int QuestionPhrase::textPosition(int phrasePosition) const
{
    // For "how many feet in a mile" the phrase is "mile -> feet" with the stretches {0, 19, 4} and
    // {8, 9, 4}. Position 2 gives 21, inside "mile"; position 5 lies in the arrow, which has no
    // source, and moves on to 9, the start of "feet".
    for (const Stretch &stretch : stretches) {
        if (phrasePosition < stretch.phraseStart + stretch.length)
            return stretch.textStart + std::max(0, phrasePosition - stretch.phraseStart);
    }
    // A position at or past the end of the phrase gives the end of the last stretch, so the list
    // must not be empty.
    const Stretch &last = stretches.last();
    return last.textStart + last.length;
}

std::optional<QuestionPhrase> questionPhrase(QStringView text)
{
    // Rendered once, in the language of the first use, as the connectors are.
    static const QList<Pattern> patterns = patternsOf(questionPatterns());
    static const QStringList articles = unitArticles();

    QStringView asked = text.trimmed();
    const bool questionMark = asked.endsWith(u'?');
    // Most texts ask nothing: a word that starts no pattern says so at once.
    static const QStringList firstWords = patternFirstWords(patterns);
    if (!questionMark && !firstWords.isEmpty()) {
        const qsizetype space =
            std::find_if(asked.begin(), asked.end(), [](QChar c) { return c.isSpace(); }) - asked.begin();
        if (!firstWords.contains(asked.left(space), Qt::CaseInsensitive))
            return std::nullopt;
    }
    if (questionMark)
        asked = asked.chopped(1).trimmed();
    const int offset = int(asked.data() - text.data());
    const QVarLengthArray<Word, 16> words = wordsOf(asked);
    if (words.isEmpty())
        return std::nullopt;

    Match match;
    bool found = false;
    for (const Pattern &pattern : patterns) {
        match = Match();
        if (matches(asked, words, pattern, &match)) {
            found = true;
            break;
        }
    }
    if (!found) {
        if (!questionMark)
            return std::nullopt;
        match.quantity = {0, int(asked.size())}; // "5 km in miles?"
    }

    // "a mile" is one mile, as "mile" alone is.
    QStringView quantity = asked.mid(match.quantity.start, match.quantity.end - match.quantity.start);
    int quantityStart = match.quantity.start;
    const QVarLengthArray<Word, 16> quantityWords = wordsOf(quantity);
    if (quantityWords.size() > 1) {
        const QStringView first = quantity.left(quantityWords[0].end);
        if (articles.contains(first.toString(), Qt::CaseInsensitive)) {
            quantityStart += quantityWords[1].start;
            quantity = quantity.mid(quantityWords[1].start);
        }
    }

    QuestionPhrase phrase;
    phrase.phrase = quantity.toString();
    phrase.stretches.append({0, offset + quantityStart, int(quantity.size())});
    if (match.target.end > match.target.start) {
        const QStringView target = asked.mid(match.target.start, match.target.end - match.target.start);
        phrase.phrase += QStringLiteral(" -> ");
        phrase.stretches.append({int(phrase.phrase.size()), offset + match.target.start, int(target.size())});
        phrase.phrase += target;
    }
    return phrase;
}

} // namespace Orvane
