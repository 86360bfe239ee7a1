/*
 * Tests the rewriting passes of MExpression one at a time on parsed or hand-built nodes, each
 * called with mode 600 and no options, then modes 641 and 642 end to end. Results are compared
 * through the printed text from out(), or through node types where only the shape matters; the
 * passes' integer returns are 1 for a change and 0 for none in the cases shown.
 */
#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyOptions.h"
#include "simplify_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace simplify_rewrite_test {

TEST(RewritePasses, CombineLikeBases)
{
    struct Case
    {
        const char* input;
        const char* expected;
    };
    // Exponents of one base add: 1 + 2 + 3 = 6, and 2 + (-2) = 0 leaves 1, so that factor drops
    // out and y alone remains.
    const Case cases[] = {
        {"(x + 1)*(x + 1)^2*(x + 1)^3", "(x + 1) ^ 6"},
        {"(x + 1)^2*(x + 1)^(-2)", "1"},
        {"(x + 1)^2*y*(x + 1)^(-2)", "y"},
        {"sin(x)*sin(x)^2", "(sin(x)) ^ 3"},
        // Plain terms are the standard pass's business.
        {"x*y", "x * y"},
    };
    for (const Case& c : cases) {
        MExpression e(c.input);
        e.combineLikeBases(600, nullptr);
        EXPECT_EQ(out(e), c.expected) << c.input;
    }

    // 0^2 times 0^(-2) would add to 0^0; the result must end not legal.
    MExpression zeros("0^2*0^(-2)");
    zeros.combineLikeBases(600, nullptr);
    EXPECT_FALSE(zeros.isLegal());

    // The term 4x^3 gives up (2x)^2.
    MExpression termBase(MExpression::Product, new MExpression("(2x)^2"),
                         new MExpression(termNode("4x^3")));
    // 4x^3 = (2x)^2 times x, so the power becomes (2x)^4 and the term keeps one x.
    termBase.combineLikeBases(600, nullptr);
    ASSERT_EQ(termBase.nodeType(), MExpression::Product);
    EXPECT_EQ(out(*termBase.child(0)), "(2x) ^ 4");
    EXPECT_EQ(out(*termBase.child(1)), "x");
}

TEST(RewritePasses, RootsToPowers)
{
    // The radicand's exponent is divided by the index: x^4 under a square root gives x^2, as x^6
    // under a cube root does below.
    MExpression fourth("root(2, x^4)");
    fourth.rootToPower(600, nullptr);
    EXPECT_EQ(out(fourth), "(x) ^ 2");

    MExpression plain("sqrt(x)");
    plain.rootToPower(600, nullptr);
    ASSERT_EQ(plain.nodeType(), MExpression::Power);
    EXPECT_EQ(out(*plain.child(1)), "1 / 2");

    MExpression cube(termNode("x^6"));
    MExpression cubeRoot = makeRoot(MExpression(3), cube);
    cubeRoot.rootToPower(600, nullptr);
    EXPECT_EQ(out(cubeRoot), "(x) ^ 2");

    // Here the root only becomes a power of 4xx; the base is not reduced to 2x.
    MExpression withCoefficient = makeSquareRoot(termNode("4x^2"));
    withCoefficient.rootToPower(600, nullptr);
    ASSERT_EQ(withCoefficient.nodeType(), MExpression::Power);
    EXPECT_EQ(out(*withCoefficient.child(0)), "4xx");

    // Roots of real constants stay roots.
    MExpression mixed("sqrt(9) + sqrt(2x)");
    // With the last argument true, sqrt(9) stays a Root while sqrt(2x) becomes a Power; with
    // false, sqrt(9) is converted too.
    mixed.rootsToPowers(600, nullptr, true);
    EXPECT_EQ(mixed.child(0)->nodeType(), MExpression::Root);
    EXPECT_EQ(mixed.child(1)->nodeType(), MExpression::Power);
    MExpression all("sqrt(9)");
    all.rootsToPowers(600, nullptr, false);
    EXPECT_EQ(all.nodeType(), MExpression::Power);
}

TEST(RewritePasses, CancelFactorPairs)
{
    struct Case
    {
        const char* input;
        int result;
        const char* expected;
    };
    // Exponents subtract, 3 - 1 = 2 and 1 - 3 = -2; 1 - x is x - 1 negated, giving -1; (2 - x)^2
    // equals (x - 2)^2, so 3 - 2 leaves x - 2 with no sign.
    const Case cases[] = {
        {"(x + 1)^3/(x + 1)", 1, "(x + 1) ^ 2"},
        {"(x + 1)/(x + 1)^3", 1, "(x + 1) ^ -2"},
        {"(x + 2)/(x + 2)", 1, "1"},
        {"(x - 1)/(1 - x)", 1, "-1"},
        {"(x - 2)^3/(2 - x)^2", 1, "x - 2"},
        {"(x + 1)/(x + 2)", 0, "(x + 1) / (x + 2)"},
    };
    for (const Case& c : cases) {
        MExpression e(c.input);
        EXPECT_EQ(e.cancelFactorPairs(600, nullptr), c.result) << c.input;
        EXPECT_EQ(out(e), c.expected) << c.input;
    }

    MExpression termPower(MExpression::Quotient, new MExpression("(2x)^3"),
                          new MExpression(termNode("4x^2")));
    // (2x)^3 is 8x^3, which over 4x^2 leaves 2x.
    EXPECT_EQ(termPower.cancelFactorPairs(600, nullptr), 1);
    EXPECT_EQ(out(termPower), "2x");

    // Two plain terms are not this pass's business.
    MExpression terms(MExpression::Quotient, new MExpression(termNode("x^2*y")),
                      new MExpression(termNode("x*y^3")));
    EXPECT_EQ(terms.cancelFactorPairs(600, nullptr), 0);
    EXPECT_EQ(out(terms), "xxy / xyyy");
}

TEST(RewritePasses, SplitAndRebuildKeepUnmatchedFactors)
{
    MExpression q("(a*(x + 1))/(b*(x + 2))");
    MPointerArray num;
    MPointerArray den;
    // Splitting moves the factors into the two arrays and leaves q with no children; rebuilding
    // moves them back, emptying num.
    q.splitQuotientFactors(num, den);
    EXPECT_EQ(num.count(), 2);
    EXPECT_EQ(den.count(), 2);
    EXPECT_EQ(q.childCount(), 0);
    q.rebuildQuotient(num, den);
    EXPECT_EQ(out(q), out(MExpression("(a*(x + 1))/(b*(x + 2))")));
    EXPECT_TRUE(num.isEmpty());

    MPointerArray none;
    MPointerArray alsoNone;
    MExpression empty("x/y");
    MPointerArray n2;
    MPointerArray d2;
    // The split factors of x/y are freed here, so rebuilding from two empty arrays leaves the
    // integer 1.
    empty.splitQuotientFactors(n2, d2);
    n2.deleteAll();
    d2.deleteAll();
    empty.rebuildQuotient(none, alsoNone);
    EXPECT_TRUE(empty.equalsInteger(1));
}

TEST(RewritePasses, FoldDecimalQuotient)
{
    MExpression exact("3/4");
    exact.foldDecimalQuotient();
    EXPECT_EQ(exact.nodeType(), MExpression::Quotient);

    // Only a quotient with a decimal part folds: 3/4 stays exact, while 1.5/3 becomes a term with
    // coefficient 0.5.
    MExpression decimal(MExpression::Quotient, new MExpression(1.5), new MExpression(3));
    decimal.foldDecimalQuotient();
    ASSERT_EQ(decimal.nodeType(), MExpression::TermNode);
    EXPECT_DOUBLE_EQ(decimal.term().coefficient().toDouble(), 0.5);

    // A zero divisor leaves no legal term with an undefined coefficient.
    MExpression byZero(MExpression::Quotient, new MExpression(1.5), new MExpression(0));
    byZero.foldDecimalQuotient();
    EXPECT_FALSE(byZero.isLegal());
}

TEST(RewritePasses, MoveNegativeExponents)
{
    struct Case
    {
        const char* input;
        int direction;
        const char* expected;
    };
    // Direction 1 moves negative powers across the line as positive ones, e.g. x^(-2)/y^(-3) to
    // y^3/x^2; direction 2 writes the denominator as negative powers.
    const Case cases[] = {
        {"(x + 1)^(-1)", 1, "1 / (x + 1)"},
        {"(x + 1)^(-2)*y", 1, "y / ((x + 1) ^ 2)"},
        {"1/(x + 1)^(-1)", 1, "x + 1"},
        {"x^(-2)/y^(-3)", 1, "((y) ^ 3) / ((x) ^ 2)"},
        {"(x + 1)/(x + 2)", 1, "(x + 1) / (x + 2)"},
        // The numerator sum is multiplied out over the new power.
        {"(x + 1)/(x + 2)^2", 2, "(x ((x + 2) ^ -2)) + ((x + 2) ^ -2)"},
    };
    for (const Case& c : cases) {
        MExpression e(c.input);
        e.moveNegativeExponents(600, c.direction, nullptr);
        EXPECT_EQ(out(e), c.expected) << c.input << " direction " << c.direction;
    }

    MExpression overTerm(MExpression::Quotient, new MExpression(2), new MExpression(termNode("x")));
    // Over a plain term, direction 2 leaves 2 times x^-1 and no quotient.
    overTerm.moveNegativeExponents(600, 2, nullptr);
    EXPECT_EQ(out(overTerm), "2 ((x) ^ -1)");

    // The coefficient stays in the denominator.
    MExpression coefficient(MExpression::Quotient, new MExpression(5),
                            new MExpression(termNode("3x")));
    coefficient.moveNegativeExponents(600, 2, nullptr);
    EXPECT_EQ(out(coefficient), "(5 ((x) ^ -1)) / 3");

    // A numerator sum is multiplied out over the new powers.
    MExpression sum(MExpression::Quotient, new MExpression("x + 1"),
                    new MExpression(termNode("x^2*y")));
    sum.moveNegativeExponents(600, 2, nullptr);
    EXPECT_EQ(sum.nodeType(), MExpression::Sum) << out(sum);
}

TEST(RewritePasses, SmallHelpers)
{
    // Only a leading minus counts: -x/2 starts negative, but the minus inside sin(-x) does not.
    EXPECT_TRUE(MExpression("-2*x + 1").startsNegative());
    EXPECT_TRUE(MExpression("-x/2").startsNegative());
    EXPECT_FALSE(MExpression("x - 2").startsNegative());
    EXPECT_FALSE(MExpression("sin(-x)").startsNegative());

    MExpression split("(x^2 + 2x + 1)/x");
    // x^2 + 2x + 1 over x splits term by term into x + 2 + 1/x; a sum only below the line, as in
    // x/(x + 1), gives 0.
    EXPECT_EQ(split.splitQuotientOverSum(600), 1);
    EXPECT_EQ(out(split), "x + 2 + (1 / x)");
    MExpression notSum("x/(x + 1)");
    EXPECT_EQ(notSum.splitQuotientOverSum(600), 0);
}

TEST(RewritePasses, ModesEndToEnd)
{
    struct Case
    {
        const char* input;
        int mode;
        const char* expected;
    };
    // Mode 641 cancels the sign pair, folds 1.5/3 but keeps 3/4, evaluates sqrt(9) to 3 and moves
    // a negative power below; mode 642 writes x as x^-1, keeping the 3 of 3x below.
    const Case cases[] = {
        {"(x - 2)/(2 - x)", 641, "-1"},
        {"1.5/3", 641, "0.5"},
        {"3/4", 641, "3 / 4"},
        {"sqrt(9)", 641, "3"},
        {"(x + 1)^(-1)", 641, "1 / (x + 1)"},
        {"2/x", 642, "2 ((x) ^ -1)"},
        {"2/(3x)", 642, "(2 ((x) ^ -1)) / 3"},
    };
    for (const Case& c : cases) {
        MExpression e(c.input);
        e.simplify(c.mode);
        EXPECT_EQ(out(e), c.expected) << c.input << " in mode " << c.mode;
    }
}

} // namespace simplify_rewrite_test
