#pragma once

// Whether a multiple-choice question gives its answer away by the look of
// its numbers: the right answer is the only shown choice whose numbers are
// written in its format (how many decimals each shows, or exact: whole,
// fraction, root; numberFormat in generators/common/ChoiceFormat.h), as
// 24.1° among 30°, 19° and 28°, or 17 ft among 15.7 ft, 13.9 ft and
// 19.8 ft. The share of such questions per topic is what the topic tests and
// the conformance test bound.

#include "Common/containers/MMathList.h"
#include "document/MExpQuestion.h"
#include "generators/common/ChoiceFormat.h"

#include <QtGlobal>

#include <vector>

// The shown choices (the first numChoices) of a multiple-choice question; an
// answer that shows no number ("Not a triangle", "Undefined") never counts.
inline bool answerIsOnlyChoiceOfItsFormat(const MExpQuestion& q)
{
    const int shown = qBound(0, q.numChoices(), 5);
    std::vector<MMathList> choices;
    choices.reserve(size_t(shown));
    for (int i = 0; i < shown; ++i)
        choices.push_back(q.choice(i));
    return isOnlyChoiceOfItsFormat(choices.data(), shown, q.answerIndex());
}

// A share of questions, counted as they are made.
struct FormatShare
{
    int questions = 0;
    int alone = 0;

    void count(const MExpQuestion& q)
    {
        ++questions;
        if (answerIsOnlyChoiceOfItsFormat(q))
            ++alone;
    }
    double share() const { return questions > 0 ? double(alone) / questions : 0.0; }
};
