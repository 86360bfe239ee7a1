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

#include <cmath>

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

} // namespace limit_choices
