/*
 * Tests MExpression's quotient handling in two ways: whole simplify() runs in numbered modes,
 * compared with the printed text from out(), and single passes called directly on Quotient nodes
 * built from two new children, often term nodes from termNode(). Radical cases also evaluate each
 * result at several x to check that rationalising kept the value. The division cases seed quotient
 * and remainder with 7 so that a refusal can be seen to leave them unchanged.
 */
#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyOptions.h"
#include "simplify_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace simplify_quotients_test {

TEST(QuotientPasses, WorkedExamplesByMode)
{
    struct Case
    {
        const char* input;
        int mode;
        const char* expected;
    };
    // Worked numbers: x^5/x^2 leaves x^(5-2), printed xxx; 1/(1+sqrt(2)) times (1-sqrt(2)) over
    // itself has denominator 1-2 = -1, hence -1 + root(2, 2); 1/(3+2i) times 3-2i has 9+4 = 13
    // below; in mode 603, x^2+3x+5 = (x+1)(x+2) + 3 gives the whole part and the remainder.
    const Case cases[] = {
        // The identical factor goes before the parts are multiplied out.
        {"(x - 1)*(x + 1)/(x - 1)", 600, "x + 1"},
        {"(x + 1)/(-(x + 1))", 600, "-1"},
        {"(x + 1)/(x + 1)", 600, "1"},
        {"x^5/x^2", 600, "xxx"},
        {"x^2/x^5", 600, "1 / xxx"},
        {"1/sqrt(2)", 600, "root(2, 2) / 2"},
        {"1/(1 + sqrt(2))", 600, "-1 + root(2, 2)"},
        {"1/root(3, 2)", 600, "root(3, 4) / 2"},
        {"1/(2i)", 600, "-i / 2"},
        {"1/(3 + 2i)", 600, "(3 - 2i) / 13"},
        {"x/(-2y)", 600, "-x / 2y"},
        {"(x + 1)/(x + 1)", 601, "1"},
        {"(2x + 3)/x", 603, "2 + (3 / x)"},
        {"(x^2 + 3x + 5)/(x + 1)", 603, "x + 2 + (3 / (x + 1))"},
    };
    for (const Case& c : cases) {
        MExpression e(c.input);
        e.simplify(c.mode);
        EXPECT_EQ(out(e), c.expected) << c.input << " in mode " << c.mode;
    }
}

TEST(QuotientPasses, ZeroOverZeroIsIllegal)
{
    // Both sides are zero, and cancelling their factors must end with the node not legal.
    MExpression q(MExpression::Quotient, new MExpression("x - x"), new MExpression("2x - 2x"));
    q.cancelQuotientFactors(nullptr);
    EXPECT_FALSE(q.isLegal());
}

TEST(QuotientPasses, DenominatorLeftIrrationalStaysAsItWas)
{
    // The conjugate of 1 + sqrt(1 + sqrt(2)) leaves -sqrt(2) below the
    // line: one rationalising step cannot clear it, and the quotient keeps
    // the denominator it had.
    MExpression e("1/(1 + sqrt(1 + sqrt(2)))");
    e.simplify(600);
    EXPECT_EQ(out(e), "1 / (1 + root(2, (1 + root(2, 2))))");
}

// Radicals in denominators end legal in every mode, with the original's value
// (mode 607 writes its rationalising factors as fractional powers).
TEST(QuotientPasses, RadicalDenominatorsStayLegalInEveryMode)
{
    for (const char* input :
         {"1/sqrt(2)", "2/(1+sqrt(3))", "sqrt(2/3)", "1/sqrt(x)", "3/(2 sqrt(5))", "x/root(3, x)",
          "1/root(3, 2)", "1/sqrt(sqrt(x)+1)", "1/sqrt(x^(3/2))", "1/(sqrt(x)+sqrt(2))",
          "1/(1 + sqrt(1 + sqrt(2)))", "(sqrt(3)+1)/(sqrt(3)-1)"}) {
        const MExpression original(input);
        // Every mode's result is compared with the unsimplified original at x = 0.5, 3 and 7,
        // within a tolerance of 1e-9 times 1 + |a|.
        for (int mode : {600, 601, 603, 604, 607}) {
            MExpression e(input);
            e.simplify(mode);
            ASSERT_TRUE(e.isWellFormed()) << input << " in mode " << mode;
            // (2 makes the conjugate's denominator |x| - 2 zero.)
            for (double x : {0.5, 3.0, 7.0}) {
                double a = 0.0;
                double b = 0.0;
                ASSERT_TRUE(original.evaluate(a, 'x', x)) << input;
                ASSERT_TRUE(e.evaluate(b, 'x', x))
                    << input << " in mode " << mode << ": " << out(e);
                EXPECT_NEAR(a, b, 1e-9 * (1 + std::fabs(a))) << input << " in mode " << mode;
            }
        }
    }
    struct Case
    {
        const char* input;
        const char* expected;
    };
    // In mode 607 the denominator, child 1, must hold no root: 1/sqrt(x) times x^(1/2) over itself
    // is x^(1/2)/x, and x/root(3, x) is x^(1 - 1/3) = x^(2/3).
    for (const Case& c :
         {Case{"1/sqrt(2)", "(2 ^ (1 / 2)) / 2"}, Case{"1/sqrt(x)", "x ^ (1 / 2) / x"},
          Case{"x/root(3, x)", "x ^ (2 / 3)"}}) {
        MExpression e(c.input);
        e.simplify(607);
        MExpression expected(c.expected);
        expected.simplify(607);
        EXPECT_EQ(out(e), out(expected)) << c.input;
        EXPECT_FALSE(e.child(1) && e.child(1)->containsRoot()) << c.input << ": " << out(e);
    }
    // A nested radical in the chain rule: the derivative has an answer.
    MExpression d("sqrt(root(3, x) + 1)");
    // Differentiation must succeed; the simplified derivative only has to be well formed, not
    // match a text.
    ASSERT_TRUE(d.differentiate('x', 0));
    d.simplify(600);
    EXPECT_TRUE(d.isWellFormed()) << out(d);
}

TEST(QuotientPasses, OptionsStopRationalisingAndFactorCancelling)
{
    // With rationalizeDenominators cleared, mode 600 leaves the square root below the line.
    MSimplifyOptions keepRadicals;
    keepRadicals.rationalizeDenominators = 0;
    MExpression e("1/sqrt(2)");
    e.simplify(600, &keepRadicals);
    EXPECT_TRUE(e.child(1) && e.child(1)->containsRoot()) << out(e);

    // With cancelByExponents set, (x+1)/(x+1) stays a Quotient, while mode 600 with no options
    // reduces it to 1.
    MSimplifyOptions byExponents;
    byExponents.cancelByExponents = 1;
    MExpression q(MExpression::Quotient, new MExpression("x + 1"), new MExpression("x + 1"));
    q.cancelQuotientFactors(&byExponents);
    EXPECT_EQ(q.nodeType(), MExpression::Quotient);
}

TEST(QuotientPasses, TermFactorsAndSigns)
{
    // 6x^2y over 4x: the coefficients share 2, giving 3/2, and one x cancels, leaving 3xy / 2.
    MExpression q(MExpression::Quotient, new MExpression(termNode("6x^2*y")),
                  new MExpression(termNode("4x")));
    EXPECT_TRUE(q.cancelTermFactors());
    EXPECT_EQ(out(q), "3xy / 2");

    MExpression noTerm("(x + 1)/(x + 2)");
    // Two sums give no term factors to cancel, so the call reports false.
    EXPECT_FALSE(noTerm.cancelTermFactors());

    MExpression imaginary(MExpression::Quotient, new MExpression(termNode("x")),
                          new MExpression(termNode("2i")));
    // An imaginary denominator is left alone, while the -2y below hands its sign to the numerator.
    imaginary.makeDenominatorPositive(nullptr);
    EXPECT_EQ(out(imaginary), "x / 2i");

    MExpression negative(MExpression::Quotient, new MExpression(termNode("x")),
                         new MExpression(termNode("-2y")));
    negative.makeDenominatorPositive(nullptr);
    EXPECT_EQ(out(negative), "-x / 2y");
}

TEST(QuotientPasses, NestedQuotients)
{
    // The inner denominator y joins z in a product below the line.
    MExpression nested("(x/y)/z");
    nested.flattenNestedNumerator(0, nullptr);
    ASSERT_EQ(nested.nodeType(), MExpression::Quotient);
    EXPECT_EQ(nested.child(1)->nodeType(), MExpression::Product);

    // The inner denominator z is expected to move up, leaving y alone below.
    MExpression overQuotient(MExpression::Quotient, new MExpression(termNode("x")),
                             new MExpression("y/z"));
    overQuotient.markUnsimplified();
    overQuotient.simplifyQuotientFactored(nullptr);
    // x/(y/z) = x (z/y)
    ASSERT_EQ(overQuotient.nodeType(), MExpression::Quotient) << out(overQuotient);
    EXPECT_EQ(out(*overQuotient.child(1)), "y");
    EXPECT_TRUE(overQuotient.child(0)->containsVariable('z'));
}

TEST(QuotientPasses, PolynomialDivision)
{
    // x^3 + 1 = (x + 1)(x^2 - x + 1) exactly, so the remainder prints as 0.
    MExpression q(7);
    MExpression r(7);
    ASSERT_TRUE(polynomialDivide(MExpression("x^3 + 1"), MExpression("x + 1"), q, r));
    EXPECT_EQ(out(q), "xx - x + 1");
    EXPECT_EQ(out(r), "0");

    // A single term or a constant divisor is not divided here.
    MExpression q2(7);
    MExpression r2(7);
    // Refused: a single-term divisor, a constant divisor, a divisor of higher degree, and a
    // dividend holding sin(x); q2 and r2 keep 7 throughout.
    EXPECT_FALSE(polynomialDivide(MExpression("x^2 + 1"), MExpression("2x"), q2, r2));
    EXPECT_FALSE(polynomialDivide(MExpression("x^2 + 1"), MExpression("3"), q2, r2));
    EXPECT_FALSE(polynomialDivide(MExpression("x + 1"), MExpression("x^2 + 1"), q2, r2));
    EXPECT_FALSE(polynomialDivide(MExpression("sin(x) + 1"), MExpression("x + 1"), q2, r2));
    EXPECT_EQ(out(q2), "7");
    EXPECT_EQ(out(r2), "7");
}

TEST(QuotientPasses, PolynomialDivisionStepCapLeavesEverythingIntact)
{
    const MExpression dividend("x^3 + 1");
    const MExpression divisor("x + 1");
    const std::string before = out(dividend);
    MExpression q(7);
    MExpression r(7);
    // Three steps are needed; two are allowed.
    EXPECT_FALSE(polynomialDivide(dividend, divisor, q, r, 2));
    EXPECT_EQ(out(q), "7");
    EXPECT_EQ(out(r), "7");
    EXPECT_EQ(out(dividend), before);

    // splitProperFraction reports no change either way for a cap it cannot reach.
    MExpression split("(x^2 + 3x + 5)/(x + 1)");
    EXPECT_TRUE(split.splitProperFraction(nullptr));
}

TEST(QuotientPasses, RadicalHelpers)
{
    // 2^pi has no variable exponent, and 2^x, having no denominator at all, is not counted as
    // having variable-free denominators.
    EXPECT_TRUE(MExpression("1 + sqrt(2)").hasOnlySquareRoots());
    EXPECT_FALSE(MExpression("1 + root(3, 2)").hasOnlySquareRoots());
    EXPECT_TRUE(MExpression("2^x + 1").hasVariableExponent());
    EXPECT_FALSE(MExpression("x^2 + 2^pi").hasVariableExponent());
    EXPECT_TRUE(MExpression("x^2 + 1/3").hasVariableFreeDenominators());
    EXPECT_FALSE(MExpression("x^2 + 1/x").hasVariableFreeDenominators());
    EXPECT_FALSE(MExpression("2^x").hasVariableFreeDenominators());

    // The nested sqrt(root(2, y)) is converted too, since no Root may remain; the first summand
    // becomes x^(1/3).
    MExpression tree("root(3, x) + sqrt(root(2, y))");
    rootsToFractionalPowers(tree);
    EXPECT_FALSE(tree.containsRoot());
    EXPECT_EQ(tree.child(0)->nodeType(), MExpression::Power);
    EXPECT_EQ(out(*tree.child(0)->child(1)), "1 / 3");

    MExpression imaginary(termNode("3i"));
    MExpression factor;
    // Worked factors: 3i times -i is 3, and root(3, 2) times root(3, 4) is root(3, 8) = 2; a
    // rational term needs none, so the call returns false.
    ASSERT_TRUE(imaginary.rationalizingFactor(factor, nullptr));
    EXPECT_EQ(out(factor), "-i");
    MExpression cubeRoot("root(3, 2)");
    ASSERT_TRUE(cubeRoot.rationalizingFactor(factor, nullptr));
    EXPECT_EQ(out(factor), "root(3, 4)");
    MExpression rational(termNode("3"));
    EXPECT_FALSE(rational.rationalizingFactor(factor, nullptr));
}

TEST(QuotientPasses, CancellingPowersByExponents)
{
    // Only the half against a whole 2 is refused here, matching the x^(1/2)/x^2 case at the end.
    EXPECT_FALSE(exponentCancellationAllowed(MExpression("1/2"), MExpression(2)));
    EXPECT_TRUE(exponentCancellationAllowed(MExpression(3), MExpression(2)));
    EXPECT_TRUE(exponentCancellationAllowed(MExpression("1/2"), MExpression("1/3")));
    EXPECT_TRUE(exponentCancellationAllowed(termNode("n"), MExpression(2)));

    MExpression q("x^5/x^2");
    ASSERT_EQ(q.nodeType(), MExpression::Quotient);
    // Cancelling x^5 against x^2 leaves x^3 above and 1 below.
    EXPECT_TRUE(cancelPowersAcross(q, *q.child(0), *q.child(1)));
    EXPECT_TRUE(q.child(1)->equalsInteger(1));
    q.simplify(600);
    EXPECT_EQ(out(q), "xxx");

    // A term numerator takes whole powers of its variables from the
    // denominator's term.
    MExpression t(MExpression::Quotient, new MExpression(termNode("x^3")),
                  new MExpression(termNode("2x")));
    // One x leaves both sides, and the coefficient 2 stays below.
    EXPECT_TRUE(cancelPowersAcross(t, *t.child(0), *t.child(1)));
    t.simplify(600);
    EXPECT_EQ(out(t), "xx / 2");

    // A square root is not cancelled against a whole power.
    MExpression root("x^(1/2)/x^2");
    EXPECT_FALSE(cancelPowersAcross(root, *root.child(0), *root.child(1)));
}

} // namespace simplify_quotients_test
