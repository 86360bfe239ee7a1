// Differentiation by rule and option code. Results are compared either by
// their exact shape (readable text) where the shape is what matters, or as
// functions: the derivative and the expected formula must agree at sample
// points (radians).

#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MVariableFactor.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace derivative_test {

namespace {

// Parses with every angle set to radians, so trigonometric values match the expected formulas
// evaluated the same way.
MExpression parsed(const char* text)
{
    MExpression e(text);
    e.setDisplayCodeEverywhere(MExpression::AngleRadians);
    return e;
}

// Readable text shows the tree shape with parentheses around each operation, which the shape tests
// compare.
std::string readable(const MExpression& e)
{
    return e.readableText().constData();
}

// The derivative and the expected formula have the same values wherever
// both are defined among the sample points (at least two of them).
void expectSameFunction(const MExpression& d, const char* expected)
{
    // Points where the expected formula is undefined are skipped, but the derivative must be
    // defined wherever it is. The tolerance is relative: 2e-7 for a value of 200.
    const MExpression want = parsed(expected);
    ASSERT_TRUE(want.isWellFormed()) << expected;
    ASSERT_TRUE(d.isWellFormed()) << readable(d);
    int compared = 0;
    // Positive points keep logarithms and square roots of x inside their domain.
    for (double x : {0.3, 0.7, 1.3, 2.2}) {
        double got = 0.0;
        double value = 0.0;
        if (!want.evaluate(value, 'x', x))
            continue;
        ASSERT_TRUE(d.evaluate(got, 'x', x)) << "at " << x << ": " << readable(d);
        EXPECT_NEAR(got, value, 1e-9 * std::max(1.0, std::fabs(value)))
            << "at " << x << ": " << readable(d);
        ++compared;
    }
    EXPECT_GE(compared, 2) << expected;
}

// One row: the expression, the option code passed to differentiate, and a formula equal to the
// result as a function; code 0 gives the correct derivative.
struct FunctionCase
{
    const char* text;
    int option;
    const char* expected;
};

// Lets gtest print a failing row as its text and code instead of raw bytes.
void PrintTo(const FunctionCase& c, std::ostream* os)
{
    *os << c.text << " with " << c.option;
}

// Empty fixture; the rows come from the INSTANTIATE_TEST_SUITE_P lists below.
class DerivativeRules : public ::testing::TestWithParam<FunctionCase>
{
};

TEST_P(DerivativeRules, GiveTheFormulaOfTheirCode)
{
    const FunctionCase& c = GetParam();
    MExpression e = parsed(c.text);
    // Every listed code must be accepted before its result is compared.
    ASSERT_TRUE(e.differentiate('x', c.option));
    expectSameFunction(e, c.expected);
}

// The product f g with f = x^2, g = sin x.
INSTANTIATE_TEST_SUITE_P(
    Product, DerivativeRules,
    ::testing::Values(FunctionCase{"x^2*sin(x)", 0, "2x*sin(x) + x^2*cos(x)"},
                      FunctionCase{"x^2*sin(x)", 201, "2*(2x*cos(x))"},
                      FunctionCase{"x^2*sin(x)", 202, "x^2*cos(x)"},
                      FunctionCase{"x^2*sin(x)", 203, "2x + cos(x)"},
                      FunctionCase{"x^2*sin(x)", 204, "2x*sin(x)"},
                      FunctionCase{"x^2*sin(x)", 205, "5"}, FunctionCase{"x^2*sin(x)", 206, "6"},
                      // 301 reaches both factors: 2x^2 and sec x.
                      FunctionCase{"x^2*sin(x)", 301, "x^2*sec(x) + sin(x)*2x^2"},
                      // A factor without the variable contributes 0, not a
                      // random number.
                      FunctionCase{"3*x^2", 301, "6x^2"},
                      FunctionCase{"x^2*sin(x)", 601, "2x*sin(x) + x^2*cos(x)"},
                      FunctionCase{"x*x*x", 0, "3x^2"}));

// Codes for u/v, read from the sin(x)/(x^2 + 1) rows: 101 puts u^2 under the correct numerator,
// 102 keeps that numerator alone, 103 divides it by v instead of v^2, and 104 uses u' - v' over
// v^2. For 3/(x + 1), 101 gives -3 over 3^2, which is -1/3.
INSTANTIATE_TEST_SUITE_P(
    Quotient, DerivativeRules,
    ::testing::Values(
        // Only the numerator varies.
        FunctionCase{"(x^2 + 1)/3", 0, "2x/3"}, FunctionCase{"(x^2 + 1)/3", 101, "6x/(x^2 + 1)^2"},
        FunctionCase{"(x^2 + 1)/3", 102, "6x"}, FunctionCase{"(x^2 + 1)/3", 103, "2x"},
        FunctionCase{"(x^2 + 1)/3", 104, "2x/9"},
        // Only the denominator varies: u = 1, u = -1, v' = 1 and the rest.
        FunctionCase{"1/(x^2 + 1)", 0, "-2x/(x^2 + 1)^2"},
        FunctionCase{"-1/(x^2 + 1)", 0, "2x/(x^2 + 1)^2"},
        FunctionCase{"3/(x + 1)", 0, "-3/(x + 1)^2"},
        FunctionCase{"5/(x^2 + 1)", 0, "-10x/(x^2 + 1)^2"}, FunctionCase{"3/(x + 1)", 101, "-1/3"},
        FunctionCase{"3/(x + 1)", 102, "-3"}, FunctionCase{"3/(x + 1)", 103, "-3/(x + 1)"},
        FunctionCase{"3/(x + 1)", 104, "1/(x + 1)^2"},
        // Both vary: u' = 1, v' = 1, v' = -1 and the rest.
        FunctionCase{"x/(x^2 + 1)", 0, "(1 - x^2)/(x^2 + 1)^2"},
        FunctionCase{"(x^2 + 1)/(x + 1)", 0, "(x^2 + 2x - 1)/(x + 1)^2"},
        FunctionCase{"x^2/(3 - x)", 0, "(6x - x^2)/(3 - x)^2"},
        FunctionCase{"sin(x)/(x^2 + 1)", 0, "(cos(x)*(x^2 + 1) - 2x*sin(x))/(x^2 + 1)^2"},
        FunctionCase{"sin(x)/(x^2 + 1)", 101, "(cos(x)*(x^2 + 1) - 2x*sin(x))/sin(x)^2"},
        FunctionCase{"sin(x)/(x^2 + 1)", 102, "cos(x)*(x^2 + 1) - 2x*sin(x)"},
        FunctionCase{"sin(x)/(x^2 + 1)", 103, "(cos(x)*(x^2 + 1) - 2x*sin(x))/(x^2 + 1)"},
        FunctionCase{"sin(x)/(x^2 + 1)", 104, "(cos(x) - 2x)/(x^2 + 1)^2"},
        // 601-605: the correct rule, the code passed inside.
        FunctionCase{"(x^2 + 1)/(x + 1)", 601, "(x^2 + 2x - 1)/(x + 1)^2"},
        FunctionCase{"(x^2 + 1)/(x + 1)", 605, "(x^2 + 2x - 1)/(x + 1)^2"},
        // A constant over a power: rewritten for the power rule.
        FunctionCase{"3/x^2", 0, "-6/x^3"}, FunctionCase{"3/(2*x^4)", 0, "-6/x^5"}));

// With b = x^2 + 1 and n = 3, the correct n b^2 b' becomes: under 301 b^3, under 302 b in place of
// b^2, under 303 no n, under 304 n - 1 as the coefficient, under 305 no b', and under 306 b'
// alone. For e^u, 301 drops u', 302 keeps only u', and 303 and 304 lower the exponent by 1.
INSTANTIATE_TEST_SUITE_P(
    Power, DerivativeRules,
    ::testing::Values(
        // Constant exponent: b = x^2 + 1, e = 3, b' = 2x.
        FunctionCase{"(x^2 + 1)^3", 0, "3(x^2 + 1)^2*2x"},
        FunctionCase{"(x^2 + 1)^3", 301, "3(x^2 + 1)^3*2x"},
        FunctionCase{"(x^2 + 1)^3", 302, "3*2x*(x^2 + 1)"},
        FunctionCase{"(x^2 + 1)^3", 303, "(x^2 + 1)^2*2x"},
        FunctionCase{"(x^2 + 1)^3", 304, "2(x^2 + 1)^2*2x"},
        FunctionCase{"(x^2 + 1)^3", 305, "3(x^2 + 1)^2"}, FunctionCase{"(x^2 + 1)^3", 306, "2x"},
        // Varying exponent, base e.
        FunctionCase{"e^(x^2)", 0, "e^(x^2)*2x"}, FunctionCase{"e^(x^2)", 301, "e^(x^2)"},
        FunctionCase{"e^(x^2)", 302, "2x"}, FunctionCase{"e^(x^2)", 303, "e^(x^2 - 1)*2x"},
        FunctionCase{"e^(x^2)", 304, "e^(x^2 - 1)*x^2"}, FunctionCase{"e^(x^2)", 305, "e^(x^2)*2x"},
        // Varying exponent, another constant base.
        FunctionCase{"2^(x^2)", 0, "2^(x^2)*ln(2)*2x"},
        FunctionCase{"2^(x^2)", 301, "2^(x^2)*ln(2)"}, FunctionCase{"2^(x^2)", 302, "2x"},
        FunctionCase{"2^(x^2)", 303, "2^((x^2 - 1)*ln(2))*2x"},
        FunctionCase{"2^(x^2)", 304, "2^((x^2 - 1)*ln(2))*x^2"},
        FunctionCase{"2^(x^2)", 306, "2^(x^2)*ln(2)*2x"},
        // Base and exponent vary: b' = 1, and a general base.
        FunctionCase{"x^x", 0, "x^x*(ln(x) + 1)"},
        FunctionCase{"(x^2 + 1)^x", 0, "(x^2 + 1)^x*(ln(x^2 + 1) + 2x^2/(x^2 + 1))"}));

// Under 301 the square root gives half the root instead of 1/(2 sqrt x). root(3, x^2) is x^(2/3),
// with slope (2/3)x^(-1/3). A constant radicand gives 0 under both 0 and 301.
INSTANTIATE_TEST_SUITE_P(
    Root, DerivativeRules,
    ::testing::Values(FunctionCase{"sqrt(x)", 0, "1/(2sqrt(x))"},
                      FunctionCase{"sqrt(x)", 301, "(1/2)sqrt(x)"},
                      FunctionCase{"root(3, x^2)", 0, "(2/3)/root(3, x)"},
                      FunctionCase{"root(3, x^2 + 1)", 0, "(2x/3)/root(3, (x^2 + 1)^2)"},
                      FunctionCase{"root(3, 8)", 0, "0"}, FunctionCase{"root(3, 8)", 301, "0"}));

// For log(2, u), the correct u'/(u ln 2) becomes ln(2)/u' under 301, u under 302, ln(2)/u under
// 303 and u' under 304. A varying base goes through ln u / ln b, as the log(x, 5) row shows.
INSTANTIATE_TEST_SUITE_P(
    Logarithm, DerivativeRules,
    ::testing::Values(
        FunctionCase{"log(2, x^2 + 1)", 0, "2x/((x^2 + 1)*ln(2))"},
        FunctionCase{"log(2, x^2 + 1)", 301, "ln(2)/(2x)"},
        FunctionCase{"log(2, x^2 + 1)", 302, "x^2 + 1"},
        FunctionCase{"log(2, x^2 + 1)", 303, "ln(2)/(x^2 + 1)"},
        FunctionCase{"log(2, x^2 + 1)", 304, "2x"}, FunctionCase{"ln(x^2 + 1)", 0, "2x/(x^2 + 1)"},
        FunctionCase{"ln(x^2 + 1)", 301, "1/(2x)"}, FunctionCase{"ln(x^2 + 1)", 303, "1/(x^2 + 1)"},
        FunctionCase{"log(x, 5)", 0, "-ln(5)/(x*ln(x)^2)"},
        FunctionCase{"log(x, x^2 + 1)", 0, "(2x*ln(x)/(x^2 + 1) - ln(x^2 + 1)/x)/ln(x)^2"}));

// Every trigonometric rule with u = 2x (u' = 2), or u = x/3 (u' = 1/3) for
// the inverse sine and cosine.
INSTANTIATE_TEST_SUITE_P(
    Trigonometric, DerivativeRules,
    ::testing::Values(
        FunctionCase{"sin(2x)", 0, "cos(2x)*2"}, FunctionCase{"sin(2x)", 301, "sec(2x)*2"},
        FunctionCase{"sin(2x)", 302, "tan(2x)*2"}, FunctionCase{"sin(2x)", 303, "-cos(2x)*2"},
        FunctionCase{"sin(2x)", 304, "-cos(2x)"}, FunctionCase{"sin(2x)", 305, "cot(2x)*2"},
        FunctionCase{"cos(2x)", 0, "-sin(2x)*2"}, FunctionCase{"cos(2x)", 301, "-csc(2x)*2"},
        FunctionCase{"cos(2x)", 302, "-cot(2x)*2"}, FunctionCase{"cos(2x)", 303, "sin(2x)*2"},
        FunctionCase{"cos(2x)", 304, "sin(2x)"}, FunctionCase{"cos(2x)", 305, "-sec(2x)*2"},
        FunctionCase{"tan(2x)", 0, "sec(2x)^2*2"}, FunctionCase{"tan(2x)", 301, "cos(2x)^2*2"},
        FunctionCase{"tan(2x)", 302, "sin(2x)^2*2"}, FunctionCase{"tan(2x)", 303, "-sec(2x)^2*2"},
        FunctionCase{"tan(2x)", 304, "-sec(2x)^2"}, FunctionCase{"tan(2x)", 305, "tan(2x)^2*2"},
        FunctionCase{"cot(2x)", 0, "-csc(2x)^2*2"}, FunctionCase{"cot(2x)", 301, "-sin(2x)^2*2"},
        FunctionCase{"cot(2x)", 302, "-cos(2x)^2*2"}, FunctionCase{"cot(2x)", 303, "csc(2x)^2*2"},
        FunctionCase{"cot(2x)", 304, "csc(2x)^2"}, FunctionCase{"cot(2x)", 305, "-cot(2x)^2*2"},
        FunctionCase{"sec(2x)", 0, "sec(2x)*tan(2x)*2"},
        FunctionCase{"sec(2x)", 301, "sec(2x)*cot(2x)*2"},
        FunctionCase{"sec(2x)", 302, "sec(2x)*sec(2x)*2"},
        FunctionCase{"sec(2x)", 303, "-sec(2x)*tan(2x)*2"},
        FunctionCase{"sec(2x)", 304, "-sec(2x)*tan(2x)"},
        FunctionCase{"sec(2x)", 305, "sec(2x)*sin(2x)*2"},
        FunctionCase{"csc(2x)", 0, "-csc(2x)*cot(2x)*2"},
        FunctionCase{"csc(2x)", 301, "-csc(2x)*tan(2x)*2"},
        FunctionCase{"csc(2x)", 302, "-csc(2x)*csc(2x)*2"},
        FunctionCase{"csc(2x)", 303, "csc(2x)*cot(2x)*2"},
        FunctionCase{"csc(2x)", 304, "csc(2x)*cot(2x)"},
        FunctionCase{"csc(2x)", 305, "-csc(2x)*cos(2x)*2"},
        FunctionCase{"arcsin(x/3)", 0, "(1/3)/sqrt(1 - x^2/9)"},
        FunctionCase{"arcsin(x/3)", 301, "cos(x/3)/3"},
        FunctionCase{"arcsin(x/3)", 302, "(1/3)/(1 - x^2/9)"},
        FunctionCase{"arcsin(x/3)", 303, "(1/3)/sqrt(1 - x/3)"},
        FunctionCase{"arcsin(x/3)", 304, "(1/3)/sqrt(x^2/9)"},
        FunctionCase{"arccos(x/3)", 0, "(-1/3)/sqrt(1 - x^2/9)"},
        FunctionCase{"arccos(x/3)", 301, "-sin(x/3)/3"},
        FunctionCase{"arccos(x/3)", 302, "(-1/3)/(1 - x^2/9)"},
        FunctionCase{"arccos(x/3)", 303, "(-1/3)/sqrt(1 - x/3)"},
        FunctionCase{"arccos(x/3)", 304, "(-1/3)/sqrt(x^2/9)"},
        FunctionCase{"arctan(2x)", 0, "2/(4x^2 + 1)"},
        FunctionCase{"arctan(2x)", 301, "sec(2x)^2*2"},
        FunctionCase{"arctan(2x)", 302, "2/sqrt(4x^2 + 1)"},
        FunctionCase{"arctan(2x)", 303, "2/(2x + 1)"}, FunctionCase{"arctan(2x)", 304, "2/(4x^2)"},
        FunctionCase{"arccot(2x)", 0, "-2/(4x^2 + 1)"},
        FunctionCase{"arccot(2x)", 301, "-sin(2x)^2*2"},
        FunctionCase{"arccot(2x)", 302, "-2/sqrt(4x^2 + 1)"},
        FunctionCase{"arccot(2x)", 303, "-2/(2x + 1)"},
        FunctionCase{"arccot(2x)", 304, "-2/(4x^2)"},
        FunctionCase{"arcsec(2x)", 0, "2/(abs(2x)*sqrt(4x^2 - 1))"},
        FunctionCase{"arcsec(2x)", 301, "arcsec(2x)*cot(2x)*2"},
        FunctionCase{"arcsec(2x)", 302, "2/(abs(2x)*(4x^2 - 1))"},
        FunctionCase{"arcsec(2x)", 303, "2/(abs(2x)*sqrt(2x - 1))"},
        FunctionCase{"arcsec(2x)", 304, "2/(abs(2x)*sqrt(4x^2))"},
        FunctionCase{"arccsc(2x)", 0, "-2/(abs(2x)*sqrt(4x^2 - 1))"},
        FunctionCase{"arccsc(2x)", 301, "-arccsc(2x)*tan(2x)*2"},
        FunctionCase{"arccsc(2x)", 302, "-2/(abs(2x)*(4x^2 - 1))"},
        FunctionCase{"arccsc(2x)", 303, "-2/(abs(2x)*sqrt(2x - 1))"},
        FunctionCase{"arccsc(2x)", 304, "-2/(abs(2x)*sqrt(4x^2))"}));

// The codes whose result is a random whole number.
struct RandomCase
{
    const char* text;
    int option;
    // lo and hi bound the random integer, both inclusive.
    int lo;
    int hi;
};

void PrintTo(const RandomCase& c, std::ostream* os)
{
    *os << c.text << " with " << c.option;
}

class RandomCodes : public ::testing::TestWithParam<RandomCase>
{
};

// Repeated draws check that the whole range holds, not just one lucky value.
TEST_P(RandomCodes, GiveAnIntegerInRange)
{
    const RandomCase& c = GetParam();
    // A fixed seed makes the 20 draws repeat from run to run; each round parses afresh because
    // differentiate rewrites e in place.
    runtimeSrand(7);
    for (int round = 0; round < 20; ++round) {
        MExpression e = parsed(c.text);
        ASSERT_TRUE(e.differentiate('x', c.option));
        int value = 0;
        // The whole result must collapse to one integer.
        ASSERT_TRUE(e.getInteger(value)) << readable(e);
        EXPECT_GE(value, c.lo);
        EXPECT_LE(value, c.hi);
    }
}

// Most codes draw from -10 to 10; the rows with a logarithm draw from 1 to 10.
INSTANTIATE_TEST_SUITE_P(
    AllRules, RandomCodes,
    ::testing::Values(
        RandomCase{"x^2*sin(x)", 207, -10, 10}, RandomCase{"x^2*sin(x)", 307, -10, 10},
        RandomCase{"sin(x)/(x + 1)", 105, -10, 10}, RandomCase{"sin(x)/(x + 1)", 606, -10, 10},
        RandomCase{"3/(x + 1)", 399, -10, 10}, RandomCase{"(x^2 + 1)/3", 307, -10, 10},
        RandomCase{"3/4", 101, -10, 10}, RandomCase{"3/4", 301, -10, 10},
        RandomCase{"(x^2 + 1)^3", 307, -10, 10}, RandomCase{"2^x", 350, -10, 10},
        RandomCase{"sin(2x)", 306, -10, 10}, RandomCase{"arctan(2x)", 305, -10, 10},
        RandomCase{"root(3, 8)", 306, -10, 10}, RandomCase{"log(2, x)", 305, 1, 10},
        RandomCase{"ln(x)", 601, 1, 10}, RandomCase{"log(x, 5)", 301, 1, 10},
        RandomCase{"log(x, x + 1)", 101, 1, 10}));

TEST(Differentiate, EntryRefusesWithoutOneVariableOrForIAndE)
{
    struct Case
    {
        const char* text;
        char symbol;
    };
    // Refused: no variable in 5 or pi + e, two variables in x^2*y, and a request for e or i. Each
    // refusal must leave the readable text unchanged.
    for (const Case& c :
         {Case{"5", 0}, Case{"x^2*y", 0}, Case{"e^x", 'e'}, Case{"x^2", 'i'}, Case{"pi + e", 0}}) {
        SCOPED_TRACE(c.text);
        MExpression e(c.text);
        const std::string before = readable(e);
        EXPECT_FALSE(e.differentiate(c.symbol, 0));
        EXPECT_EQ(readable(e), before);
    }
    // With symbol 0 the only variable is taken.
    MExpression term("3x");
    // derivative with symbol 0 takes the only variable, so 3x gives 3.
    EXPECT_TRUE(term.derivative(0, 0));
    EXPECT_EQ(readable(term), "3");
}

TEST(Differentiate, NodeTypesWithoutARuleBecomeIllegal)
{
    // Each of these functions of x has no rule, so differentiate fails and marks the node illegal.
    for (const char* text : {"abs(x)", "floor(x)", "factorial(x)", "comb(x, 2)", "norm(x)"}) {
        SCOPED_TRACE(text);
        MExpression e(text);
        EXPECT_FALSE(e.differentiate('x', 0));
        EXPECT_FALSE(e.isLegal());
    }
    // The outer rule does not look at the inner result.
    MExpression sum("x + abs(x)");
    // The sum still succeeds while its abs addend turns illegal, leaving the whole tree not well
    // formed.
    EXPECT_TRUE(sum.differentiate('x', 0));
    EXPECT_FALSE(sum.isWellFormed());
}

TEST(Differentiate, MalformedNodesAreRefused)
{
    // Builds a node of the given type with the child x, plus a second child 2 when children is 2.
    // One child is too few for a quotient, power, root or logarithm; two are too many for a sine.
    auto node = [](int type, int children) {
        MExpression e(type, children > 0 ? new MExpression("x") : nullptr,
                      children > 1 ? new MExpression(2) : nullptr);
        return e;
    };
    for (int type : {int(MExpression::Quotient), int(MExpression::Power), int(MExpression::Root),
                     int(MExpression::Logarithm)}) {
        MExpression e = node(type, 1);
        EXPECT_FALSE(e.differentiate('x', 0)) << type;
        EXPECT_FALSE(e.isLegal());
    }
    MExpression sine = node(MExpression::Sine, 2);
    EXPECT_FALSE(sine.differentiate('x', 0));
    EXPECT_FALSE(sine.isLegal());
    // A product of one factor is that factor.
    MExpression single = node(MExpression::Product, 1);
    // Its one factor is x, so the derivative is 1.
    EXPECT_TRUE(single.differentiate('x', 0));
    EXPECT_TRUE(single.equalsInteger(1));
}

TEST(Differentiate, ResultsHaveTheShapeOfTheRules)
{
    struct Case
    {
        const char* text;
        const char* shape;
    };
    // Unsimplified results: e^x and sin x keep the chain factor 1, 2^x adds log(e, 2), and 1/(x +
    // 1) becomes -1 * 1 over the square.
    for (const Case& c :
         {Case{"e^x", "((e ^ x) * 1)"}, Case{"2^x", "(((2 ^ x) * log(e, 2)) * 1)"},
          Case{"1/(x + 1)", "((-1 * 1) / ((x + 1) ^ 2))"},
          // Two zero addends: only the last is removed.
          Case{"2 + 3 + 4", "(0 + 0)"}, Case{"2 + 3", "0"}, Case{"sin(x)", "(cos(x) * 1)"}}) {
        SCOPED_TRACE(c.text);
        MExpression e(c.text);
        EXPECT_TRUE(e.differentiate('x', 0));
        EXPECT_EQ(readable(e), c.shape);
        // differentiate leaves the tree marked unsimplified.
        EXPECT_EQ(e.state(), MExpression::NotSimplified);
    }
}

TEST(Differentiate, KeepsTheNodeForItsParent)
{
    // Differentiating a child in place must keep its address, so the parent still points at it.
    MExpression tree("sin(x) + x^3");
    const MExpression* second = tree.child(1);
    ASSERT_TRUE(tree.child(1)->differentiate('x', 0));
    EXPECT_EQ(tree.child(1), second);
    expectSameFunction(*tree.child(1), "3x^2");
}

TEST(Differentiate, ConstantQuotients)
{
    MExpression zero("3/4");
    // 3/4 has no variable, so its derivative folds to the integer 0.
    EXPECT_TRUE(zero.differentiate('x', 0));
    EXPECT_TRUE(zero.equalsInteger(0));

    // Built from nodes rather than parsed; the call succeeds but the result is illegal.
    MExpression undefined = makeBinaryNode(MExpression::Quotient, MExpression(3), MExpression(0));
    EXPECT_TRUE(undefined.differentiate('x', 0));
    EXPECT_FALSE(undefined.isLegal());
}

// A function of a constant is a constant: its derivative is 0, also where the
// node type has no rule or the rule would divide by zero at the constant.
TEST(Differentiate, FunctionsOfConstantsHaveTheDerivativeZero)
{
    // arcsin(-1) and sqrt(0) sit where their rules divide by zero; comb, perm, factorial, abs and
    // floor have no rule for a variable.
    for (const char* text : {"arcsin(-1)", "arccos(1)", "comb(6, 2)", "perm(5, 2)", "factorial(4)",
                             "abs(-3)", "floor(2.5)", "sqrt(0)", "log(2, 8)"}) {
        SCOPED_TRACE(text);
        MExpression e(text);
        // Each must succeed and fold to the single integer 0, not merely evaluate to 0.
        ASSERT_TRUE(e.differentiate('x', 0));
        EXPECT_TRUE(e.equalsInteger(0)) << readable(e);
    }
    // Inside a larger tree the other rules go on as before.
    MExpression sum("x^2 + comb(6, 2) x - arcsin(-1)");
    ASSERT_TRUE(sum.differentiate('x', 0));
    // Simplifying folds the constant terms before the formula is compared.
    sum.simplify(600);
    // comb(6, 2) is 15, so x^2 + 15x - arcsin(-1) has the derivative 2x + 15.
    expectSameFunction(sum, "2x + 15");
    // A constant without a value keeps no derivative.
    MExpression undefined = makeFunctionNode(MExpression::Factorial, MExpression(-3));
    // factorial(-3) has no value, so it is refused and marked illegal.
    EXPECT_FALSE(undefined.differentiate('x', 0));
    EXPECT_FALSE(undefined.isLegal());
}

TEST(Differentiate, NewFunctionNodesKeepTheAngleUnit)
{
    for (int unit : {int(MExpression::AngleRadians), int(MExpression::AngleDegrees)}) {
        MExpression e("sin(x)");
        e.setDisplayCodeEverywhere(unit);
        ASSERT_TRUE(e.differentiate('x', 0));
        double value = 0.0;
        ASSERT_TRUE(e.evaluate(value, 'x', 60.0));
        // 60 is read in the expression's own angle unit: radians give cos 60, degrees give
        // cos(pi/3), which is 0.5.
        const double radians = unit == MExpression::AngleRadians ? 60.0 : 60.0 * M_PI / 180.0;
        EXPECT_NEAR(value, std::cos(radians), 1e-12);
    }
}

TEST(Differentiate, CoefficientOverflowIsIllegal)
{
    // 2 * 2147483647 does not fit in 32 bits, so the result is illegal; 1073741823 doubles to
    // 2147483646, which fits.
    MExpression term(MTerm(MNumber(qint32(2147483647)), MVariableFactor('x', 2)));
    EXPECT_TRUE(term.differentiate('x', 0));
    EXPECT_FALSE(term.isLegal());

    MExpression fits(MTerm(MNumber(qint32(1073741823)), MVariableFactor('x', 2)));
    EXPECT_TRUE(fits.differentiate('x', 0));
    EXPECT_EQ(readable(fits), "2147483646x");

    // The power rule's n - 1 of the most negative exponent.
    for (int option : {0, 304}) {
        MExpression power = MExpression(MTerm('x', 1)) ^ MExpression(-2147483647 - 1);
        // Under code 0 and code 304 alike, the result must be illegal.
        EXPECT_TRUE(power.differentiate('x', option));
        EXPECT_FALSE(power.isLegal()) << readable(power);
    }
    // The same exponent held in a term rather than a power node.
    MExpression lowest(MTerm('x', -2147483647 - 1));
    EXPECT_TRUE(lowest.differentiate('x', 0));
    EXPECT_FALSE(lowest.isLegal());
}

TEST(Differentiate, EvenRootsOfEvenPowersKeepTheirSign)
{
    // sqrt(x^2) is |x|: its slope at -2 is -1, not 1.
    for (const char* text : {"sqrt(x^2)", "sqrt((x + 1)^2)", "root(4, x^6)"}) {
        SCOPED_TRACE(text);
        MExpression f = parsed(text);
        MExpression d(f);
        ASSERT_TRUE(d.differentiate('x', 0));
        double slope = 0.0;
        double above = 0.0;
        double below = 0.0;
        // The slope at -2.5 is compared with a central difference of step 1e-6; for sqrt(x^2) both
        // are -1.
        ASSERT_TRUE(d.evaluate(slope, 'x', -2.5));
        ASSERT_TRUE(f.evaluate(above, 'x', -2.5 + 1e-6));
        ASSERT_TRUE(f.evaluate(below, 'x', -2.5 - 1e-6));
        EXPECT_NEAR(slope, (above - below) / 2e-6, 1e-4);
    }
}

// Roots of negated radicands are real for x < 0; their derivatives,
// simplified, have the slope of the function there (that of sqrt(-x)^2 = -x
// is -1) and no imaginary unit.
TEST(Differentiate, NegatedRadicandsKeepTheirSlope)
{
    for (const char* text :
         {"sqrt(-x)^2", "sqrt(-x)^3", "sqrt(-5x)^(-2)", "sqrt(-x)", "x*sqrt(-x)", "sqrt(-1/x)"}) {
        SCOPED_TRACE(text);
        MExpression f = parsed(text);
        MExpression d(f);
        ASSERT_TRUE(d.differentiate('x', 0));
        // Simplified, the derivative must be real and defined at both sample points.
        d.simplify(600);
        ASSERT_TRUE(d.isWellFormed()) << readable(d);
        EXPECT_FALSE(d.containsImaginary()) << readable(d);
        // Both points are negative, where -x, -5x and -1/x are positive.
        for (double x : {-0.7, -2.5}) {
            double slope = 0.0;
            double above = 0.0;
            double below = 0.0;
            ASSERT_TRUE(d.evaluate(slope, 'x', x)) << readable(d);
            ASSERT_TRUE(f.evaluate(above, 'x', x + 1e-6));
            ASSERT_TRUE(f.evaluate(below, 'x', x - 1e-6));
            EXPECT_NEAR(slope, (above - below) / 2e-6, 1e-4) << readable(d) << " at " << x;
        }
    }
    MExpression square = parsed("sqrt(-x)^2");
    ASSERT_TRUE(square.differentiate('x', 0));
    square.simplify(600);
    // The derivative of -x must simplify to exactly -1.
    EXPECT_TRUE(square.equalsInteger(-1)) << readable(square);
}

TEST(RewriteQuotientAsPower, ConstantNumerators)
{
    struct Case
    {
        MExpression quotient;
        char symbol;
        bool done;
        const char* shape;
    };
    const MExpression xSquared(MTerm('x', 2));
    // Rewritten: a constant numerator over a power of the symbol, with a constant coefficient such
    // as 2 or 2 * 3 staying as a divisor and a symbolic exponent negated as -1 * y. Kept: a sum as
    // base, x in the numerator, base e, a non-constant second factor, or two powers of x.
    const Case cases[] = {
        // A term denominator loses the symbol to the numerator.
        {makeBinaryNode(MExpression::Quotient, MExpression(1), xSquared), 'x', true,
         "(1 * ((x) ^ -2))"},
        {makeBinaryNode(MExpression::Quotient, MExpression(3),
                        MExpression(MTerm(MNumber(qint32(2)), MVariableFactor('x', 3)))),
         'x', true, "((3 * ((x) ^ -3)) / 2)"},
        {MExpression("1/x^y"), 'y', true, "(1 * ((x) ^ ((-1 * y))))"},
        {MExpression("5/(2*3*x^y)"), 'y', true, "((5 * ((x) ^ ((-1 * y)))) / (2 * 3))"},
        {MExpression("1/(x + 1)^2"), 'x', false, "(1 / ((x + 1) ^ 2))"},
        {MExpression("x/x^2"), 'x', false, "(x / ((x) ^ 2))"},
        {MExpression("1/e^x"), 'x', false, "(1 / (e ^ x))"},
        {MExpression("1/(x^3*y)"), 'x', false, "(1 / (((x) ^ 3) * y))"},
        {MExpression("1/(x^3*x^2)"), 'x', false, "(1 / (((x) ^ 3) * ((x) ^ 2)))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        MExpression e(c.quotient);
        // On refusal the quotient must be left exactly as it was.
        EXPECT_EQ(e.rewriteQuotientAsPower(c.symbol), c.done);
        EXPECT_EQ(readable(e), c.shape);
    }
    // The most negative exponent has no negative.
    MExpression extreme = makeBinaryNode(MExpression::Quotient, MExpression(1),
                                         MExpression(MTerm('x', -2147483647 - 1)));
    // -2147483648 has no negation in 32 bits, so the rewrite is refused.
    EXPECT_FALSE(extreme.rewriteQuotientAsPower('x'));
}

TEST(SplitPower, PowersAndSingleVariableTerms)
{
    struct Case
    {
        MExpression node;
        bool done;
        const char* base;
        // The exponent expected after a split; unused when done is false.
        int exponent;
    };
    // Split: a term x^3 and a power node. Not split: x to the first power, a coefficient in parsed
    // or term form, and a function.
    const Case cases[] = {
        {MExpression(MTerm('x', 3)), true, "x", 3},
        {MExpression("(x + 1)^2"), true, "(x + 1)", 2},
        {MExpression(MTerm('x', 1)), false, "x", 0},
        {MExpression("2x^3"), false, "(2 * ((x) ^ 3))", 0},
        {MExpression(MTerm(MNumber(qint32(2)), MVariableFactor('x', 3))), false, "2xxx", 0},
        {MExpression("sin(x)"), false, "sin(x)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        MExpression node(c.node);
        // 7 matches no expected exponent, so an argument left untouched is visible.
        MExpression exponent(7);
        EXPECT_EQ(node.splitPower(exponent), c.done);
        if (c.done) {
            EXPECT_TRUE(exponent.equalsInteger(c.exponent));
        } else {
            EXPECT_TRUE(exponent.equalsInteger(7));
        }
        EXPECT_EQ(readable(node), c.base);
    }
}

TEST(SymbolQueries, CountTermsHoldingTheSymbol)
{
    const MExpression e("x*y + x^2 + 3 + sin(y)");
    // Counts the addends holding the symbol: x*y and x^2 for x, x*y and sin(y) for y.
    EXPECT_EQ(e.countSymbolTerms('x'), 2);
    EXPECT_EQ(e.countSymbolTerms('y'), 2);
    EXPECT_EQ(e.countSymbolTerms('z'), 0);
    EXPECT_TRUE(e.containsSymbol('y'));
    EXPECT_FALSE(e.containsSymbol('z'));
    // A subscripted x is another variable.
    EXPECT_FALSE(MExpression("x_1 + 2").containsSymbol('x'));
}

TEST(FoldingBuilders, DropConstantUnitsAndZeros)
{
    const MExpression x("x");
    const MExpression zero(0);
    const MExpression one(1);
    // The divisor 2 - 1 folds like 1, so a unit is recognised by its value, not only as a literal
    // 1.
    EXPECT_EQ(readable(divideFolding(x, one)), "x");
    EXPECT_EQ(readable(divideFolding(x, MExpression("2 - 1"))), "x");
    EXPECT_EQ(readable(divideFolding(one, x)), "(1 / x)");
    // A power to the exponent 1 returns the base; the exponent 2 builds a power node.
    EXPECT_EQ(readable(powerFolding(x, one)), "x");
    EXPECT_EQ(readable(powerFolding(x, MExpression(2))), "((x) ^ 2)");
    // A zero minuend turns the result into -1 * b, and a zero subtrahend returns the minuend;
    // otherwise b is added negated, unfolded.
    EXPECT_EQ(readable(subtractFolding(zero, zero)), "0");
    EXPECT_EQ(readable(subtractFolding(zero, x)), "(-1 * x)");
    EXPECT_EQ(readable(subtractFolding(x, zero)), "x");
    EXPECT_EQ(readable(subtractFolding(x, one)), "(x + (-1 * 1))");
}

TEST(LeibnizDerivative, OrderGrowsOnlyInItsVariable)
{
    // makeLeibnizDerivative takes the function, the variable and the order.
    MExpression node = makeLeibnizDerivative(MExpression("x^3"), MExpression("x"), 1);
    // Differentiating in y leaves the node untouched; in x only the order changes, to an
    // unsimplified 1 + 1.
    EXPECT_TRUE(node.differentiate('y', 0));
    EXPECT_EQ(readable(node), "leibniz(1, ((x) ^ 3), x)");
    EXPECT_TRUE(node.differentiate('x', 0));
    EXPECT_EQ(readable(node), "leibniz((1 + 1), ((x) ^ 3), x)");
}

TEST(LeibnizDerivative, SimplifyingCarriesItOut)
{
    MExpression second = makeLeibnizDerivative(MExpression("x^3"), MExpression("x"), 2);
    // Simplifying carries the derivative out: the second derivative of x^3 is 6x.
    second.simplify(600);
    EXPECT_EQ(second.plainText(), MExpression("6x").plainText());

    MExpression nested = makeLeibnizDerivative(
        makeLeibnizDerivative(MExpression("x^4"), MExpression("x"), 1), MExpression("x"), 2);
    // The inner 4x^3 is differentiated twice more, to 12x^2 and then 24x.
    nested.simplify(600);
    EXPECT_EQ(nested.plainText(), MExpression("24x").plainText());

    MExpression inY = makeLeibnizDerivative(MExpression("x y^2"), MExpression("y"), 1);
    inY.simplify(600);
    // Differentiated in y, x is a constant, giving x * 2y.
    EXPECT_EQ(inY.plainText(), MExpression("2xy").plainText());

    // Order 10, a variable that is no plain name, and a function without a
    // derivative all stay derivatives.
    const MExpression kept[] = {
        makeLeibnizDerivative(MExpression("x^3"), MExpression("x"), 10),
        makeLeibnizDerivative(MExpression("x^3"), MExpression("2x"), 1),
        makeLeibnizDerivative(MExpression("abs(x)"), MExpression("x"), 1),
        makeLeibnizDerivative(MExpression("x + floor(x)"), MExpression("x"), 1),
    };
    // Each must stay a Leibniz node after simplifying and remain well formed.
    for (const MExpression& k : kept) {
        MExpression e(k);
        e.simplify(600);
        EXPECT_EQ(e.nodeType(), MExpression::LeibnizDerivative) << readable(k);
        EXPECT_TRUE(e.isWellFormed());
    }
}

} // namespace

} // namespace derivative_test
