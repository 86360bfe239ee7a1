/*
 * Tests the equation helpers on MExpression: splitting a sum into its terms with a symbol and the
 * rest, dividing by a monomial, sorting the terms of a sum by degree, and taking the terms two
 * polynomials share. Results are compared by value at six sample points of x and y, not by text,
 * so any form with the right value passes. Failing calls are also checked, and some of them must
 * leave the output argument as it was.
 */
#include "Common/expression/MExpression.h"
#include "Common/numbers/MTerm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace equation_helpers_test {

namespace {

// Builds a one-term expression from the term syntax, where "3xx" is 3x^2.
MExpression t(const char* text)
{
    return MExpression(MTerm(text));
}

// A sum of the terms, in the term syntax ("-3x", "yy" for y^2).
MExpression sumOf(std::initializer_list<const char*> terms)
{
    // The leaves are appended one by one, so like terms such as 2x and -3x stay as separate
    // children; markUnsimplified records that the node has not been simplified.
    MExpression result(MExpression::Sum, nullptr);
    for (const char* term : terms) {
        result.childArray().append(new MExpression(MTerm(term)));
    }
    result.markUnsimplified();
    return result;
}

// Plain text is used only in failure messages.
std::string text(const MExpression& e)
{
    return e.plainText().toQString().toStdString();
}

// The same value at every sample point of x and y where both are defined.
bool sameValues(const MExpression& a, const MExpression& b)
{
    int compared = 0;
    for (double x : {-1.7, 0.4, 2.3}) {
        for (double y : {-0.6, 1.9}) {
            MExpression sa(a);
            MExpression sb(b);
            // y is substituted first, so evaluate only has to vary x.
            sa.substitute('y', MExpression(y), 1);
            sb.substitute('y', MExpression(y), 1);
            double va = 0.0;
            double vb = 0.0;
            // A point where either side fails to evaluate makes the whole comparison false rather
            // than being skipped.
            if (!sa.evaluate(va, 'x', x) || !sb.evaluate(vb, 'x', x)) {
                return false;
            }
            // The tolerance is relative to the first value: at va = 1000, a difference of up to
            // 1e-9 * 1001, about 1e-6, is accepted.
            if (std::fabs(va - vb) > 1e-9 * (1.0 + std::fabs(va))) {
                return false;
            }
            ++compared;
        }
    }
    return compared > 0;
}

} // namespace

TEST(EquationHelpers, SeparateTermsBySymbol)
{
    struct Case
    {
        MExpression input;
        const char* withSymbol;
        const char* negatedRest;
    };
    // The rest is moved across an equation with zero on its other side. For 2x+5-3x = 0, the terms
    // with x give -x and the rest gives -5, and -x = -5 is the same equation; a lone term leaves
    // 0.
    const Case cases[] = {
        {sumOf({"2x", "5", "-3x"}), "-x", "-5"},
        {t("3x"), "3*x", "0"},
        {sumOf({"x", "yy"}), "x", "-y^2"},
        {sumOf({"xx", "-4x", "y"}), "x^2-4*x", "-y"},
    };
    for (const Case& c : cases) {
        MExpression with;
        MExpression rest;
        const std::string input = text(c.input);
        ASSERT_TRUE(c.input.separateTermsBySymbol('x', with, rest)) << input;
        EXPECT_TRUE(sameValues(with, MExpression(c.withSymbol))) << input << ": " << text(with);
        EXPECT_TRUE(sameValues(rest, MExpression(c.negatedRest))) << input << ": " << text(rest);
    }
    MExpression with(7);
    MExpression rest(7);
    // A quotient over x and a sine of x are not sums of monomials in x, so the split is refused.
    EXPECT_FALSE(MExpression("(x+1)/2").separateTermsBySymbol('x', with, rest));
    EXPECT_FALSE(MExpression("x+sin(x)").separateTermsBySymbol('x', with, rest));
}

TEST(EquationHelpers, DivideByMonomial)
{
    MExpression out;
    // (6x^2+4x)/(2x) = 3x+2, with each term divided separately.
    ASSERT_TRUE(sumOf({"6xx", "4x"}).divideByMonomial(MTerm("2x"), out));
    EXPECT_TRUE(sameValues(out, MExpression("3*x+2"))) << text(out);

    ASSERT_TRUE(t("6xxy").divideByMonomial(MTerm("3x"), out));
    EXPECT_TRUE(sameValues(out, MExpression("2*x*y"))) << text(out);

    // 4 has no x: out keeps what it held.
    MExpression kept(5);
    // 4/(2x) is not a monomial, so the whole division fails.
    EXPECT_FALSE(sumOf({"6xx", "4"}).divideByMonomial(MTerm("2x"), kept));
    EXPECT_TRUE(kept.equalsInteger(5));
    EXPECT_FALSE(MExpression("sin(x)").divideByMonomial(MTerm("x"), kept));
    EXPECT_FALSE(MExpression("x+sin(x)").divideByMonomial(MTerm("x"), kept));
    EXPECT_TRUE(kept.equalsInteger(5));
}

TEST(EquationHelpers, SortTermsByDegreeOrder)
{
    // The children are 3, x and x^2; code 501 orders them by descending degree, giving x^2, x, 3,
    // and code 500 gives the reverse.
    MExpression descending(MExpression::Sum, new MExpression(3), new MExpression(t("x")));
    descending.childArray().append(new MExpression(t("xx")));
    ASSERT_TRUE(descending.sortTermsByDegreeOrder(501));
    EXPECT_EQ(descending.child(0)->term().degree(false), 2);
    EXPECT_EQ(descending.child(1)->term().degree(false), 1);
    EXPECT_TRUE(descending.child(2)->equalsInteger(3));

    ASSERT_TRUE(descending.sortTermsByDegreeOrder(500));
    EXPECT_TRUE(descending.child(0)->equalsInteger(3));
    EXPECT_EQ(descending.child(2)->term().degree(false), 2);

    // Ties keep their order.
    MExpression ties(MExpression::Sum, new MExpression(t("2x")), new MExpression(t("3y")));
    ASSERT_TRUE(ties.sortTermsByDegreeOrder(501));
    EXPECT_EQ(text(*ties.child(0)), "2x");

    // A quotient term makes the sort refuse, and the tree must stay identical.
    MExpression withQuotient("1/x+x^2");
    const MExpression before(withQuotient);
    EXPECT_FALSE(withQuotient.sortTermsByDegreeOrder(501));
    EXPECT_TRUE(withQuotient.isIdentical(before));
    // Only the codes 500 and 501 are accepted, and only a sum can be sorted.
    EXPECT_FALSE(descending.sortTermsByDegreeOrder(502));
    EXPECT_FALSE(t("x").sortTermsByDegreeOrder(500));
}

TEST(EquationHelpers, CommonTerms)
{
    MExpression out;
    // For each power present in both inputs, the expected output keeps the smaller coefficient:
    // min(6,3)x^2 + min(4,8)x; the constant 1 appears on one side only.
    ASSERT_TRUE(commonTerms(MExpression("6*x^2+4*x"), MExpression("3*x^2+8*x+1"), &out));
    EXPECT_TRUE(sameValues(out, MExpression("3*x^2+4*x"))) << text(out);

    MExpression untouched(9);
    // With no shared terms the call returns false and leaves the output alone; a null output
    // pointer also gives false.
    EXPECT_FALSE(commonTerms(MExpression("2*x+5"), MExpression("3*y"), &untouched));
    EXPECT_TRUE(untouched.equalsInteger(9));
    EXPECT_FALSE(commonTerms(MExpression("x"), MExpression("x"), nullptr));
}

} // namespace equation_helpers_test
