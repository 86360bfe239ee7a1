// The answer equation of a differentiation question.

#include "generators/common/functions/DerivativeAnswers.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/relations/MEquation.h"
#include "expression_values.h"

#include <gtest/gtest.h>

namespace derivative_answers_test {

namespace {

// First argument 0 replaces the whole list, here 5 and "old", with one equation. A nonzero
// primeNotation, 1 or 7 alike, writes the prime form inside an evaluation node; 0 writes the
// Leibniz form.
TEST(AddDerivativeAnswer, PrimeOrLeibnizReplacingTheOldAnswer)
{
    struct Case
    {
        int primeNotation;
        const char* name;
        const char* variable;
        int leftNodeType;
        const char* text; // f'(x) and df/dx in the function-call syntax
    };
    // In the y and t case the right side is still 6x + 1, so the derivative is not rewritten in
    // the named variable.
    const Case cases[] = {
        {1, "f", "x", MExpression::EvaluationNode,
         "eval [ lagrange(1, f, x) ] at [[ x ]] = 6x + 1"},
        {0, "f", "x", MExpression::LeibnizDerivative, "leibniz(1, f, x) = 6x + 1"},
        {0, "y", "t", MExpression::LeibnizDerivative, "leibniz(1, y, t) = 6x + 1"},
        {7, "g", "x", MExpression::EvaluationNode,
         "eval [ lagrange(1, g, x) ] at [[ x ]] = 6x + 1"},
    };
    for (const Case& c : cases) {
        MMathList answer;
        answer.add(MMathObject(MExpression("5")));
        answer.add(MMathObject("old"));
        // The name and variable appear only on the left side; the final MExpression(0) argument
        // does not change these texts.
        ASSERT_TRUE(addDerivativeAnswer(0, c.primeNotation, CString(c.name),
                                        MExpression(c.variable), MExpression("6x+1"),
                                        MExpression(0), &answer));
        // Exactly one item must remain, so the earlier contents are dropped rather than appended
        // to.
        ASSERT_EQ(answer.getCount(), 1) << c.text;
        const MEquation* equation = answer.getEquation();
        ASSERT_NE(equation, nullptr) << c.text;
        EXPECT_EQ(equation->lhs().nodeType(), c.leftNodeType) << c.text;
        EXPECT_TRUE(equation->rhs().isEquivalent(MExpression("6x+1"))) << c.text;
        EXPECT_STREQ(answer.plainText().constData(), c.text);
    }
}

TEST(AddDerivativeAnswer, OtherCodesLeaveTheAnswer)
{
    MMathList answer;
    answer.add(MMathObject(MExpression("5")));
    // A first argument of 2 returns false and leaves the list as it was, with its single
    // expression.
    EXPECT_FALSE(addDerivativeAnswer(2, 1, CString("f"), MExpression("x"), MExpression("2x"),
                                     MExpression(0), &answer));
    ASSERT_EQ(answer.getCount(), 1);
    ASSERT_NE(answer.getExpression(), nullptr);
    // A null list is refused with false, with nothing to write into.
    EXPECT_FALSE(addDerivativeAnswer(0, 1, CString("f"), MExpression("x"), MExpression("2x"),
                                     MExpression(0), nullptr));
}

} // namespace

} // namespace derivative_answers_test
