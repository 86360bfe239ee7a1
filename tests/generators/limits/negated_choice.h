#pragma once

// Whether a limit question whose answer is a number that is no whole number
// (2/3, -1/4, the square root of 2 over 2) offers that number with its sign
// lost among the wrong choices: beside infinities and whole numbers alone,
// the answer was the only fraction or root of its choices.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/LimitValues.h"

#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace limit_choices {

// The finite value a choice of one expression shows.
inline bool choiceValue(const MMathList& choice, double& value)
{
    const MExpression* e = choice.getCount() == 1 ? choice.getAt(0)->expression() : nullptr;
    return e && constantValue(*e, value) && std::isfinite(value);
}

// False when the answer is an infinity, words, or a whole number.
inline bool answerIsInexact(const MExpQuestion& q, double& value)
{
    const MMathList& answer = q.choice(q.answerIndex());
    const MExpression* e = answer.getCount() == 1 ? answer.getAt(0)->expression() : nullptr;
    return e && !e->isInteger() && choiceValue(answer, value) && value != 0;
}

inline bool offersNegatedAnswer(const MExpQuestion& q, double value)
{
    for (int i = 0; i < q.numChoices(); ++i) {
        double shown = 0;
        if (i != q.answerIndex() && choiceValue(q.choice(i), shown) &&
            std::fabs(shown + value) < 1e-9)
            return true;
    }
    return false;
}

// Over the seeds, every fraction or root answer of the questions `make`
// gives (seeded before each) is offered with its sign lost. Such answers are
// a few in a hundred: past the seeds asked for, it goes on until a few have
// been seen, so a small seed count still tests them.
template <class Make> void expectNegatedAnswersOffered(Make make)
{
    int inexact = 0;
    const int seeds = propertySeeds(200);
    for (int seed = 1; seed <= seeds || (inexact < 5 && seed <= 5000); ++seed) {
        runtimeSrand(unsigned(seed));
        auto q = make();
        ASSERT_NE(q, nullptr);
        double value = 0;
        if (!answerIsInexact(*q, value))
            continue;
        ++inexact;
        const MMathList& answer = q->choice(q->answerIndex());
        EXPECT_TRUE(offersNegatedAnswer(*q, value))
            << seed << ": " << answer.plainText().toQString().toStdString();
    }
    EXPECT_GT(inexact, 0);
}

} // namespace limit_choices
