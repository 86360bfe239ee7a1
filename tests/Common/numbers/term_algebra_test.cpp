#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyOptions.h"
#include "Common/numbers/MTerm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace term_algebra_test {

namespace {

// c · s^e
MTerm mono(int c, char s, int e)
{
    MTerm t(MNumber(c), MVariableFactor(s, e));
    t.normalize();
    return t;
}

MTerm normalized(MTerm t)
{
    t.normalize();
    return t;
}

std::string readable(const MExpression& e)
{
    return e.readableText().toQString().toStdString();
}

double valueAt(const MExpression& e, double x)
{
    double v = 0.0;
    EXPECT_TRUE(e.evaluate(v, 'x', x)) << readable(e);
    return v;
}

TEST(TermAlgebra, Division)
{
    MTerm out(7);
    EXPECT_TRUE(divideTerms(mono(6, 'x', 2), mono(2, 'x', 1), out));
    EXPECT_EQ(out, mono(3, 'x', 1));

    MTerm untouched(7);
    EXPECT_FALSE(divideTerms(mono(1, 'x', 1), mono(1, 'x', 2), untouched));
    EXPECT_EQ(untouched, MTerm(7));
    EXPECT_FALSE(isDivisibleBy(MTerm(3), MTerm(2)));
    EXPECT_TRUE(isDivisibleBy(MTerm(6), MTerm(-3)));
    // With a decimal nothing is left over to refuse.
    EXPECT_TRUE(isDivisibleBy(MTerm(3), MTerm(MNumber(0.5))));
    EXPECT_TRUE(variablesDivisibleBy(mono(1, 'x', 3), mono(5, 'x', 2)));
    EXPECT_FALSE(variablesDivisibleBy(mono(1, 'x', 3), mono(5, 'y', 1)));

    // 6x^2 y and 4x y^3 share 2xy; the common factor is positive.
    const MTerm a = mono(6, 'x', 2) * mono(1, 'y', 1);
    const MTerm b = mono(4, 'x', 1) * mono(1, 'y', 3);
    EXPECT_EQ(commonFactor(a, b), mono(2, 'x', 1) * mono(1, 'y', 1));
    EXPECT_EQ(commonFactor(mono(-6, 'x', 2), mono(4, 'x', 1)), mono(2, 'x', 1));

    MTerm p = mono(6, 'x', 3);
    MTerm q = mono(4, 'x', 1) * mono(1, 'y', 1);
    cancelCommonFactors(p, q);
    EXPECT_EQ(p, mono(3, 'x', 2));
    EXPECT_EQ(q, mono(2, 'y', 1));
}

TEST(TermAlgebra, ExtractPower)
{
    struct Case
    {
        MTerm target;
        MTerm base;
        int k;
        MTerm rest;
    } cases[] = {
        {mono(8, 'x', 6), mono(2, 'x', 2), 3, MTerm(1)},
        {mono(9, 'x', 2), mono(3, 'x', 1), 2, MTerm(1)},
        {mono(6, 'x', 2), mono(4, 'x', 1), 0, mono(6, 'x', 2)},
        {mono(16, 'x', 5), mono(2, 'x', 2), 2, mono(4, 'x', 1)},
        {MTerm(5), mono(1, 'x', 1), 0, MTerm(5)},
        {mono(1, 'x', -2), mono(1, 'x', 1), 0, mono(1, 'x', -2)},
        {MTerm(MNumber(6.25)), MTerm(MNumber(2.5)), 2, MTerm(1)},
    };
    for (const Case& c : cases) {
        MTerm target = c.target;
        EXPECT_EQ(extractPower(target, c.base), c.k)
            << c.target.plainText().toQString().toStdString();
        EXPECT_EQ(target, c.rest) << c.target.plainText().toQString().toStdString();
    }
    // i^4 = 1: a real target only takes whole turns of an imaginary base.
    MTerm real(16);
    EXPECT_EQ(extractPower(real, MTerm(MNumber(1, true))), 0);
}

TEST(TermAlgebra, IsPowerOf)
{
    MExpression exponent;
    const MTerm x2y = mono(1, 'x', 2) * mono(1, 'y', 1);
    const MTerm x4y2 = mono(1, 'x', 4) * mono(1, 'y', 2);
    ASSERT_TRUE(x4y2.isPowerOf(x2y, exponent));
    EXPECT_TRUE(exponent.equalsInteger(2));
    ASSERT_TRUE(mono(1, 'x', 1).isPowerOf(mono(1, 'x', 2), exponent));
    EXPECT_EQ(readable(exponent), "(1 / 2)");
    ASSERT_TRUE(mono(9, 'x', 4).isPowerOf(mono(3, 'x', 2), exponent));
    EXPECT_TRUE(exponent.equalsInteger(2));
    EXPECT_FALSE(mono(9, 'x', 4).isPowerOf(mono(1, 'x', 2), exponent));
    EXPECT_FALSE(mono(1, 'x', 3).isPowerOf(mono(1, 'y', 1), exponent));
    EXPECT_FALSE(normalized(MTerm("ix")).isPowerOf(mono(1, 'x', 1), exponent));
}

// Two numbers: the exponent is the exact rational power, when there is one.
TEST(TermAlgebra, NumberIsPowerOfNumber)
{
    const struct
    {
        MNumber number;
        MNumber base;
        const char* exponent; // readable; null: not a rational power
    } cases[] = {
        {MNumber(8), MNumber(2), "3"},
        {MNumber(2), MNumber(8), "(1 / 3)"},
        {MNumber(32), MNumber(4), "(5 / 2)"},
        {MNumber::exactFraction(1, 4), MNumber(2), "-2"},
        {MNumber(4), MNumber::exactFraction(1, 2), "-2"},
        {MNumber::exactFraction(8, 27), MNumber::exactFraction(4, 9), "(3 / 2)"},
        {MNumber(7), MNumber(7), "1"},
        {MNumber(3), MNumber(2), nullptr},
        {MNumber(-8), MNumber(-2), nullptr},
        {MNumber(8), MNumber(1), nullptr},
        {MNumber(2147483647), MNumber(2), nullptr},
        {MNumber(6.25), MNumber(2.5), nullptr}, // decimals are folded elsewhere
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(MTerm(c.number).plainText().toQString().toStdString() + " against " +
                     MTerm(c.base).plainText().toQString().toStdString());
        MExpression exponent;
        const bool power = MTerm(c.number).isPowerOf(MTerm(c.base), exponent);
        EXPECT_EQ(power, c.exponent != nullptr);
        if (power && c.exponent) {
            EXPECT_EQ(readable(exponent), c.exponent);
        }
    }

    // The logarithm pass reads them: log_2(8 sqrt 2) is 7/2.
    MExpression log("log(2, 8*sqrt(2))");
    log.simplify(600);
    EXPECT_EQ(readable(log), "(7 / 2)");
    MExpression third("log(8, 2)");
    third.simplify(600);
    EXPECT_EQ(readable(third), "(1 / 3)");
}

TEST(TermAlgebra, Roots)
{
    EXPECT_TRUE(MTerm(8).rootSimplifies(2));
    EXPECT_FALSE(MTerm(6).rootSimplifies(2));
    EXPECT_TRUE(mono(6, 'x', 2).rootSimplifies(2));

    MExpression outside;
    MExpression inside;
    // sqrt(-8x^3) is real for x <= 0: the sign stays under the root, and
    // the x taken out is -x there, not |x| (nor 2i|x| sqrt(2x), which has
    // the wrong sign for every x < 0).
    const MTerm t = mono(-8, 'x', 3);
    t.rootSplit(2, outside, inside, nullptr);
    EXPECT_EQ(readable(outside), "(2 * (-1 * x))");
    EXPECT_EQ(readable(inside), "(2 * -1 * x)");
    MSimplifyOptions noBars;
    noBars.absForEvenRoots = 0;
    t.rootSplit(2, outside, inside, &noBars);
    EXPECT_EQ(readable(outside), "(2 * x)");
    // Two variables leave the sign of each open: bars.
    MTerm twoVariables = mono(-4, 'x', 3);
    twoVariables *= mono(1, 'y', 1);
    twoVariables.rootSplit(2, outside, inside, nullptr);
    EXPECT_EQ(readable(outside), "(2 * |x|)");
    EXPECT_EQ(readable(inside), "(1 * -1 * x * y)");
    // A constant radicand gives the imaginary unit.
    MTerm(-8).rootSplit(2, outside, inside, nullptr);
    EXPECT_EQ(readable(outside), "(2 * i)");

    // Odd index: the sign comes out; other even index: -1 stays inside.
    t.rootSplit(3, outside, inside, nullptr);
    EXPECT_EQ(readable(outside), "(2 * -1 * x)");
    mono(-16, 'x', 4).rootSplit(4, outside, inside, nullptr);
    EXPECT_EQ(readable(outside), "(2 * |x|)");
    EXPECT_EQ(readable(inside), "(1 * -1)");

    EXPECT_EQ(readable(mono(2, 'x', 1).rationalizingFactor(2)), "2x");
    EXPECT_EQ(mono(12, 'x', 3).rationalizingFactor(2).term(), mono(12, 'x', 1));
    EXPECT_EQ(MTerm(MNumber(1, 2)).rationalizingFactor(2).nodeType(), MExpression::Root);
    // A factor beyond 32 bits is undefined rather than wrapped.
    EXPECT_TRUE(MTerm(2).rationalizingFactor(40).term().coefficient().isUndefined());
}

TEST(TermAlgebra, ToExpressionPower)
{
    // (3x^2)^y at x = 2, y put in as 1.5: 3^1.5 · 2^3.
    MExpression e = (mono(3, 'x', 2)).toExpressionPower(MExpression(MTerm("y")));
    e.substitute('y', MExpression(1.5), 1);
    EXPECT_NEAR(valueAt(e, 2.0), std::pow(3.0, 1.5) * 8.0, 1e-9);
}

TEST(TermAlgebra, Differentiate)
{
    struct Case
    {
        MTerm term;
        int mode;
        MTerm expected;
    } cases[] = {
        {mono(5, 'x', 3), 0, mono(15, 'x', 2)},   {mono(5, 'x', 3), 301, mono(15, 'x', 3)},
        {mono(5, 'x', 3), 302, mono(15, 'x', 1)}, {mono(5, 'x', 3), 303, mono(5, 'x', 2)},
        {mono(5, 'x', 3), 304, mono(10, 'x', 2)}, {MTerm(7), 0, MTerm(0)},
        {mono(4, 'x', 1), 0, MTerm(4)},           {mono(2, 'y', 2), 0, MTerm(0)},
    };
    for (const Case& c : cases) {
        MTerm t = c.term;
        t.differentiate('x', c.mode);
        t.normalize();
        EXPECT_EQ(t, c.expected) << "mode " << c.mode;
    }
    for (int i = 0; i < 20; ++i) {
        MTerm wrong = mono(5, 'x', 3);
        wrong.differentiate('x', 350);
        wrong.normalize();
        int c = 0;
        ASSERT_TRUE(wrong.variablePart(false, false) == mono(1, 'x', 3));
        ASSERT_TRUE(wrong.coefficient().toInteger(c));
        EXPECT_TRUE(c != 0 && c >= -10 && c <= 10);
        MTerm constant(7);
        constant.differentiate('x', 399);
        ASSERT_TRUE(constant.toInteger(c));
        EXPECT_TRUE(c != 0 && c >= -10 && c <= 10);
    }
}

TEST(TermAlgebra, Evaluate)
{
    double v = -1.0;
    EXPECT_TRUE(mono(3, 'x', 2).evaluate(v, 'x', 2.0));
    EXPECT_DOUBLE_EQ(v, 12.0);
    EXPECT_TRUE((mono(1, 'x', 1) * MTerm(MVariableFactor(MSymbol::Pi, 1))).evaluate(v, 'x', 2.0));
    EXPECT_NEAR(v, 2.0 * 3.141592653589793, 1e-12);
    EXPECT_TRUE(mono(2, 'e', 1).evaluate(v, 0, 0.0));
    EXPECT_NEAR(v, 2.0 * std::exp(1.0), 1e-12);
    v = -1.0;
    EXPECT_FALSE((mono(1, 'x', 1) * mono(1, 'y', 1)).evaluate(v, 'x', 2.0));
    EXPECT_FALSE(mono(1, 'x', 1).evaluate(v, 0, 2.0));
    EXPECT_FALSE(MTerm(MNumber(2, true)).evaluate(v, 0, 0.0));
    EXPECT_EQ(v, -1.0);
}

TEST(TermAlgebra, Substitute)
{
    const MExpression value("y+1");
    EXPECT_EQ(readable(mono(3, 'x', 2).substitute('x', value, 0)), "(3 * ((y + 1) ^ 2))");
    EXPECT_EQ(readable(mono(1, 'x', 1).substitute('x', value, 1)), "(y + 1)");
    EXPECT_EQ(readable(mono(1, 'x', 1).substitute('x', value, 0)), "(1 * (y + 1))");
    EXPECT_EQ(readable(mono(1, 'x', 2).substitute('x', value, 1)), "((y + 1) ^ 2)");
    EXPECT_EQ(readable(mono(2, 'y', 1).substitute('x', value, 1)), "2y");
    // i as the symbol replaces the imaginary unit.
    EXPECT_EQ(readable(MTerm(MNumber(3, true)).substitute('i', MExpression(2), 0)), "(3 * 2)");
}

// The substitution reaches into expression subscripts: a_n with n = 3 is
// a_3, and x_(n-1) x_2 with n = 3 is x_2 squared.
TEST(TermAlgebra, SubstituteReachesSubscripts)
{
    MExpression sequence("a_n + n");
    sequence.substitute('n', MExpression(3), 1);
    sequence.simplify(600);
    EXPECT_EQ(std::string(sequence.editableText(false)),
              std::string(MExpression("a_3 + 3").editableText(false)));

    MExpression product("x_[n-1]*x_2");
    product.substitute('n', MExpression(3), 1);
    product.simplify(600);
    MExpression squared("x_2^2");
    squared.simplify(600);
    EXPECT_TRUE(product.isEquivalent(squared)) << readable(product);

    // A symbol that only appears in the subscript leaves the letter alone.
    const MTerm t = normalized(MTerm("b_k"));
    const MExpression replaced = t.substitute('b', MExpression(5), 1);
    EXPECT_EQ(readable(replaced), readable(MExpression(t)));
}

TEST(ExpressionRewrites, SubstituteEvaluates)
{
    MExpression e("x^2+3*x");
    e.substitute('x', MExpression(2), 1);
    double v = 0.0;
    ASSERT_TRUE(e.evaluate(v));
    EXPECT_DOUBLE_EQ(v, 10.0);
    EXPECT_EQ(e.state(), MExpression::NotSimplified);
}

TEST(ExpressionRewrites, ReplaceFactor)
{
    MExpression sum = MExpression(mono(1, 'x', 2)) + MExpression(mono(1, 'x', 1));
    EXPECT_TRUE(sum.replaceFactor(MExpression(MTerm("x")), MExpression(MTerm("y"))));
    EXPECT_EQ(readable(sum), "((1 * y * y) + y)");

    MExpression term(mono(6, 'x', 2));
    EXPECT_TRUE(term.replaceFactor(MExpression(MTerm("x")), MExpression(MTerm("y"))));
    EXPECT_EQ(readable(term), "(6 * y * y)");

    MExpression other(mono(6, 'z', 2));
    EXPECT_FALSE(other.replaceFactor(MExpression(MTerm("x")), MExpression(MTerm("y"))));
    EXPECT_FALSE(other.replaceFactor(MExpression(1), MExpression(MTerm("y"))));

    // A decimal keeps dividing a constant; the loop is bounded and the
    // result still has the original value.
    MExpression three(3);
    EXPECT_TRUE(three.replaceFactor(MExpression(0.5), MExpression(MTerm("y"))));
    three.substitute('y', MExpression(0.5), 1);
    double v = 0.0;
    ASSERT_TRUE(three.evaluate(v));
    EXPECT_NEAR(v, 3.0, 1e-9);

    // A decimal near 1 would divide a few hundred times over: at the cap the
    // term is left as it was.
    MExpression capped(3);
    EXPECT_FALSE(capped.replaceFactor(MExpression(1.0001), MExpression(MTerm("y"))));
    EXPECT_TRUE(capped.equalsInteger(3));
}

} // namespace

} // namespace term_algebra_test
