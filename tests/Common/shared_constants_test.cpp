/*
 * Checks that the shared constant numbers, terms and expressions in the constants namespace match
 * values built fresh from their constructors in every property the tests can observe. Two helpers
 * compare a pair of numbers or a pair of expressions, and each test runs every constant through
 * them. The constant e is also checked for its structure and for equivalence with the typed text
 * "e", in both directions.
 */
#include "Common/SharedConstants.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"

#include <gtest/gtest.h>

namespace shared_constants_test {

namespace {

// Kind and imaginary flag are checked on their own as well as through operator==, so a failure
// names the property that differs.
void expectSameNumber(const MNumber& shared, const MNumber& fresh)
{
    EXPECT_EQ(shared.kind(), fresh.kind());
    EXPECT_EQ(shared.isImaginary(), fresh.isImaginary());
    EXPECT_EQ(shared, fresh);
}

// Besides identity and equivalence, the state and every display setting (quotient style, product
// sign, parentheses, angle unit) must match, so a shared expression formats like a freshly built
// one.
void expectSameExpression(const MExpression& shared, const MExpression& fresh)
{
    EXPECT_TRUE(shared.isIdentical(fresh));
    EXPECT_TRUE(shared.isEquivalent(fresh));
    EXPECT_EQ(shared.state(), fresh.state());
    EXPECT_EQ(shared.quotientStyle(), fresh.quotientStyle());
    EXPECT_EQ(shared.productSign(), fresh.productSign());
    EXPECT_EQ(shared.negativeParens(), fresh.negativeParens());
    EXPECT_EQ(shared.imaginaryParens(), fresh.imaginaryParens());
    EXPECT_EQ(shared.angleUnit(), fresh.angleUnit());
}

} // namespace

TEST(SharedConstants, NumbersAndTermsEqualFreshlyBuiltOnes)
{
    expectSameNumber(constants::numberZero(), MNumber(0));
    expectSameNumber(constants::numberOne(), MNumber(1));
    expectSameNumber(constants::numberMinusOne(), MNumber(-1));
    expectSameNumber(constants::numberI(), MNumber(1, true));

    // i is an integer-kind number with the imaginary flag, not a decimal.
    EXPECT_TRUE(constants::numberI().isIntegerKind());
    EXPECT_TRUE(constants::numberI().isImaginaryUnit());
    EXPECT_FALSE(constants::numberOne().isImaginary());

    const MTerm* terms[] = {&constants::termZero(), &constants::termOne(),
                            &constants::termMinusOne(), &constants::termI()};
    const MNumber* numbers[] = {&constants::numberZero(), &constants::numberOne(),
                                &constants::numberMinusOne(), &constants::numberI()};
    // The two arrays are paired by index: each term must be normalized, carry no variables, and
    // have the number at the same index as its coefficient.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(terms[i]->state(), MTerm::Normalized) << i;
        EXPECT_EQ(terms[i]->variables().count(), 0) << i;
        expectSameNumber(terms[i]->coefficient(), *numbers[i]);
        EXPECT_EQ(*terms[i], MTerm(*numbers[i])) << i;
    }
}

TEST(SharedConstants, ExpressionsEqualFreshlyBuiltOnes)
{
    const std::pair<const MExpression*, int> integers[] = {
        {&constants::expressionZero(), 0}, {&constants::expressionOne(), 1},
        {&constants::expressionTwo(), 2},  {&constants::expressionFour(), 4},
        {&constants::expressionTen(), 10}, {&constants::expressionMinusOne(), -1}};
    // SCOPED_TRACE labels each failure with the integer n being checked; the shared integer
    // expressions must already be Simplified, unlike i and e below.
    for (const auto& [shared, n] : integers) {
        SCOPED_TRACE(n);
        EXPECT_EQ(shared->state(), MExpression::Simplified);
        EXPECT_TRUE(shared->term().isInteger(n));
        expectSameExpression(*shared, MExpression(n));
    }

    // i stays NotSimplified and must match an expression built directly from the imaginary-unit
    // term.
    EXPECT_EQ(constants::expressionI().state(), MExpression::NotSimplified);
    expectSameExpression(constants::expressionI(), MExpression(MTerm(MNumber(1, true))));

    // e must be a single term node: coefficient 1 times the variable e to the first power, with no
    // subscript.
    const MExpression& e = constants::expressionE();
    EXPECT_EQ(e.state(), MExpression::NotSimplified);
    EXPECT_EQ(e.nodeType(), MExpression::TermNode);
    ASSERT_EQ(e.term().variables().count(), 1);
    EXPECT_EQ(e.term().variables().at(0).symbol(), 'e');
    EXPECT_EQ(e.term().variables().at(0).exponent(), 1);
    EXPECT_FALSE(e.term().variables().at(0).hasSubscript());
    EXPECT_TRUE(e.term().coefficient().isInteger(1));
    // The math core compares typed text against it.
    EXPECT_TRUE(MExpression("e").isEquivalent(e));
    // isEquivalent is called from each side, and the check against x shows the match is not
    // trivially true.
    EXPECT_TRUE(e.isEquivalent(MExpression("e")));
    EXPECT_FALSE(e.isEquivalent(MExpression("x")));
}

} // namespace shared_constants_test
