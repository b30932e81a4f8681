// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_QUESTIONS_H
#define ORVANE_QUESTIONS_H

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <optional>

namespace Orvane
{

// A question that asks for a conversion, as the phrase it asks:
// "how many feet in a mile" is "mile -> feet", "what is 5 km in miles?" is
// "5 km in miles". The phrase is made of stretches of the question's text,
// so that a position in it maps back to one in the question.
struct QuestionPhrase {
    struct Stretch {
        int phraseStart;
        int textStart;
        int length;
    };

    QString phrase;
    QVarLengthArray<Stretch, 2> stretches;

    // The position in the question of a position in the phrase.
    int textPosition(int phrasePosition) const;
};

// The phrase that @p text asks for, by the question patterns of the user's
// language and of English (see questionPatterns()), or none when it asks
// nothing.
std::optional<QuestionPhrase> questionPhrase(QStringView text);

} // namespace Orvane

#endif
