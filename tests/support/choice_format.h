#pragma once

// Whether a multiple-choice question gives its answer away by the look of
// its numbers: the right answer is the only shown choice whose numbers are
// written in its format (how many decimals each shows, or exact: whole,
// fraction, root; numberFormat in generators/common/ChoiceFormat.h), as
// 24.1° among 30°, 19° and 28°, or 17 ft among 15.7 ft, 13.9 ft and
// 19.8 ft. The share of such questions per topic is what the topic tests and
// the conformance test bound (kMostAloneShare).

#include "Common/containers/MMathList.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "generators/common/ChoiceFormat.h"
#include "object/CPtrList.h"

#include <QtGlobal>

#include <string>
#include <vector>

// Above this share of its multiple-choice questions a topic fails.
constexpr double kMostAloneShare = 0.15;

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

// A share of questions, counted as they are made. Only multiple-choice
// questions count: a free-response one shows no choices to compare.
struct FormatShare
{
    // The class name of the set that made the questions, for the report.
    std::string topic;
    int questions = 0;
    int alone = 0;

    void count(const MQuestion& question)
    {
        const auto* q = dynamic_cast<const MExpQuestion*>(&question);
        if (!q || q->answerFormat() != MQuestion::kMultipleChoice)
            return;
        ++questions;
        if (answerIsOnlyChoiceOfItsFormat(*q))
            ++alone;
    }
    double share() const { return questions > 0 ? double(alone) / questions : 0.0; }
    bool withinBound() const { return share() <= kMostAloneShare; }
};

// The share among questions that `set` made, wherever the caller keeps them.
inline FormatShare formatShareOf(const MGenerator& set,
                                 const std::vector<const MQuestion*>& questions)
{
    FormatShare share;
    share.topic = set.className().toQString().toStdString();
    for (const MQuestion* q : questions)
        if (q)
            share.count(*q);
    return share;
}

// The share among the questions the set holds.
inline FormatShare formatShareOf(const MGenerator& set)
{
    std::vector<const MQuestion*> held;
    const CObList& list = set.questions();
    for (POSITION pos = list.GetHeadPosition(); pos;)
        held.push_back(dynamic_cast<const MQuestion*>(list.GetNextObject(pos)));
    return formatShareOf(set, held);
}
