// Numeric evaluation of expression trees and the services on top of it:
// largest numbers, rounding to a value, hidden digits and jumps of a curve.

#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MT_TEST_COUNTS_ALLOCATIONS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(MT_TEST_COUNTS_ALLOCATIONS)
#define MT_TEST_COUNTS_ALLOCATIONS 1
#endif

#ifdef MT_TEST_COUNTS_ALLOCATIONS
#include <sanitizer/allocator_interface.h>
#endif

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Case
{
    const char* text;
    double x;      // the value of the variable x
    double value;  // NaN: no value
    int angleUnit; // 90 degrees, 91 radians
};

void expectCases(std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MExpression e(c.text);
        ASSERT_TRUE(e.isWellFormed());
        e.setDisplayCodeEverywhere(c.angleUnit);
        double value = 12345.0;
        const bool ok = e.evaluate(value, 'x', c.x);
        if (std::isnan(c.value)) {
            EXPECT_FALSE(ok) << value;
            EXPECT_EQ(value, 12345.0); // out is left alone
        } else {
            ASSERT_TRUE(ok);
            EXPECT_NEAR(value, c.value, 1e-12 * std::max(1.0, std::fabs(c.value)));
        }
    }
}

TEST(ExpressionEvaluate, OperatorsAndTerms)
{
    expectCases({
        {"1 + 2x - x/4", 4, 8, 90},
        {"3x*2x", 2, 24, 90},
        {"2PI", 0, 2 * kPi, 90},
        {"e^2", 0, std::exp(2.0), 90},
        {"3*e*PI*xx", 2, 12 * std::exp(1.0) * kPi, 90},
        {"2PIx", 1, kNaN, 90}, // a name followed by a letter is letters
        {"1/x", 0, kNaN, 90},
        {"1/x", 1e-14, kNaN, 90},
        {"1/x", 4, 0.25, 90},
        {"0^0", 0, kNaN, 90},
        {"0^2", 0, 0, 90},
        {"0^(-1)", 0, kNaN, 90},
        {"x^-2", 2, 0.25, 90},
        {"(-8)^(1/3)", 0, -2, 90},
        {"(-8)^(2/3)", 0, 4, 90},
        {"(-8)^(-1/3)", 0, -0.5, 90},
        {"(-8)^(1/2)", 0, kNaN, 90},
        {"(-2)^3", 0, -8, 90},
        {"2^0.5", 0, std::sqrt(2.0), 90},
        {"10^400", 0, kNaN, 90},
        {"x^1", -3, -3, 90},
        {"y", 1, kNaN, 90},
        {"2i", 1, kNaN, 90},
        {"x_1", 1, kNaN, 90},
    });
}

TEST(ExpressionEvaluate, RootsAndLogarithms)
{
    expectCases({
        {"root(3, -27)", 0, -3, 90},
        {"root(2, -4)", 0, kNaN, 90},
        {"root(2.5, -1)", 0, kNaN, 90},
        {"root(0, 5)", 0, kNaN, 90},
        {"root(-2, 4)", 0, kNaN, 90},
        {"root(2.5, 32)", 0, 4, 90},
        {"sqrt(x)", 9, 3, 90},
        {"log(1, 5)", 0, kNaN, 90},
        {"log(2, 0)", 0, kNaN, 90},
        {"log(-2, 4)", 0, kNaN, 90},
        {"log(2, 8)", 0, 3, 90},
        {"ln(x)", std::exp(3.0), 3, 90},
        {"abs(x - 5)", 2, 3, 90},
    });
}

TEST(ExpressionEvaluate, TrigonometryInBothAngleUnits)
{
    expectCases({
        {"sin(90)", 0, 1, 90},       {"sin(x)", kPi / 2, 1, 91},  {"cos(180)", 0, -1, 90},
        {"tan(45)", 0, 1, 90},       {"tan(90)", 0, kNaN, 90},    {"sec(60)", 0, 2, 90},
        {"sec(90)", 0, kNaN, 90},    {"csc(30)", 0, 2, 90},       {"csc(0)", 0, kNaN, 90},
        {"cot(45)", 0, 1, 90},       {"cot(180)", 0, kNaN, 90},   {"asin(1)", 0, 90, 90},
        {"asin(2)", 0, kNaN, 90},    {"acos(-1)", 0, kPi, 91},    {"acos(-1.5)", 0, kNaN, 91},
        {"atan(1)", 0, 45, 90},      {"asec(2)", 0, 60, 90},      {"asec(0.5)", 0, kNaN, 90},
        {"acsc(2)", 0, kPi / 6, 91}, {"acsc(-0.5)", 0, kNaN, 90}, {"acot(0)", 0, kPi / 2, 91},
        {"acot(0)", 0, 90, 90},      {"acot(1)", 0, 45, 90},
    });
}

TEST(ExpressionEvaluate, FloorFactorialAndCounting)
{
    expectCases({
        {"floor(-1.5)", 0, -2, 90},
        {"int(x)", 2.7, 2, 90},
        {"factorial(5)", 0, 120, 90},
        {"factorial(0)", 0, 1, 90},
        {"factorial(12)", 0, 479001600, 90},
        {"factorial(13)", 0, kNaN, 90},
        {"factorial(-1)", 0, kNaN, 90},
        {"factorial(2.5)", 0, kNaN, 90},
        {"perm(5, 2)", 0, 20, 90},
        {"perm(5, 0)", 0, 1, 90},
        {"perm(2, 5)", 0, kNaN, 90},
        {"comb(5, 2)", 0, 10, 90},
        {"comb(2, 5)", 0, kNaN, 90},
        {"comb(5.5, 2)", 0, kNaN, 90},
    });
    // A floor argument that is nearly whole is kept as it stands.
    const double nearlyThree = 2.9999999999999996;
    double value = 0.0;
    ASSERT_TRUE(makeGreatestInteger(MExpression(nearlyThree)).evaluate(value));
    EXPECT_EQ(value, nearlyThree);
}

TEST(ExpressionEvaluate, NodesWithoutAValue)
{
    for (const char* text :
         {"lim(x, 0, x)", "compose(f, g)", "lagrange(1, x)", "leibniz(1, x, x)", "norm(x)"}) {
        SCOPED_TRACE(text);
        double value = 0.0;
        EXPECT_FALSE(MExpression(text).evaluate(value, 'x', 1.0));
    }
    double value = 0.0;
    for (int type :
         {MExpression::MatrixNode, MExpression::SummationNode, MExpression::EvaluationNode,
          MExpression::IntegralNode, MExpression::VectorVariable, MExpression::Vector2D,
          MExpression::Vector3D, MExpression::Illegal, MExpression::NodeType(77)}) {
        EXPECT_FALSE(MExpression(type, nullptr).evaluate(value)) << type;
    }
    // Nodes missing the children their type needs have no value either.
    for (int type : {MExpression::Quotient, MExpression::Power, MExpression::Root,
                     MExpression::Logarithm, MExpression::Permutations}) {
        EXPECT_FALSE(MExpression(type, nullptr).evaluate(value)) << type;
        EXPECT_FALSE(MExpression(type, new MExpression(2)).evaluate(value)) << type;
    }
    EXPECT_FALSE(MExpression(MExpression::Sine, nullptr).evaluate(value));
    EXPECT_TRUE(MExpression(MExpression::Sum, nullptr).evaluate(value));
    EXPECT_EQ(value, 0.0);
}

TEST(ExpressionEvaluate, SameSignOfTwoValues)
{
    const struct
    {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"-3", "1 - sqrt(5)", true}, {"2/3", "pi", true},         {"sin(30) - 1/2", "0", true},
        {"-1", "2", false},          {"0", "1e-3", false},        {"x", "1", false},
        {"sqrt(-1)", "-1", false},   {"log(2, 0.5)", "-4", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sameSign(MExpression(c.a), MExpression(c.b)), c.same) << c.a << " and " << c.b;
    }
}

TEST(ExpressionEvaluate, TermLeavesAsTheirNormalizedForm)
{
    // A term is evaluated as normalizing would leave it: powers of i folded
    // into the coefficient, like factors merged, a zero coefficient 0.
    const struct
    {
        const char* text;
        double value; // NaN: no value
    } cases[] = {
        {"3ii", -3},    {"2iix", -4}, {"iiii", 1},   {"i", kNaN},
        {"2iii", kNaN}, {"0y", 0},    {"xxy", kNaN}, {"3e", 3 * std::exp(1.0)},
        {"x_1x", kNaN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const MExpression e(c.text);
        ASSERT_EQ(e.nodeType(), MExpression::TermNode);
        double value = 0.0;
        double expected = 0.0;
        const bool ok = e.evaluate(value, 'x', 2.0);
        EXPECT_EQ(ok, !std::isnan(c.value));
        EXPECT_EQ(e.term().evaluate(expected, 'x', 2.0), ok);
        if (ok) {
            EXPECT_DOUBLE_EQ(value, c.value);
            EXPECT_DOUBLE_EQ(value, expected);
        }
    }
    // e and pi are the constants even when the variable is named after them.
    double value = 0.0;
    ASSERT_TRUE(MExpression("3e").evaluate(value, 'e', 2.0));
    EXPECT_DOUBLE_EQ(value, 3 * std::exp(1.0));
}

TEST(ExpressionEvaluate, LeavesTheTreeAlone)
{
    MExpression e("2x^2 + sin(x) / (x - 1)");
    const quint32 before = e.hash();
    const CString text = e.editableText(false);
    double value = 0.0;
    ASSERT_TRUE(e.evaluate(value, 'x', 3.0));
    EXPECT_FALSE(e.evaluate(value, 'x', 1.0));
    EXPECT_EQ(e.hash(), before);
    EXPECT_EQ(e.editableText(false), text);
    EXPECT_EQ(e.state(), MExpression::NotSimplified);
}

#ifdef MT_TEST_COUNTS_ALLOCATIONS
thread_local bool t_counting = false;
thread_local int t_allocations = 0;

void countAllocation(const volatile void*, size_t)
{
    if (t_counting) {
        ++t_allocations;
    }
}

void ignoreFree(const volatile void*) {}
#endif

TEST(ExpressionEvaluate, AllocatesNothing)
{
#ifdef MT_TEST_COUNTS_ALLOCATIONS
    static const int installed =
        __sanitizer_install_malloc_and_free_hooks(countAllocation, ignoreFree);
    ASSERT_NE(installed, 0);
    const MExpression e("3x^2 - 2PI*x/(x + 1) + root(3, x) + log(2, x) + abs(sin(x)) + "
                        "acot(x) + floor(x) + factorial(4) + comb(5, 2) + e^x + (-8)^(1/3)");
    double value = 0.0;
    t_allocations = 0;
    t_counting = true;
    bool ok = true;
    for (int i = 1; i <= 100; ++i) {
        ok = e.evaluate(value, 'x', i * 0.37) && ok;
    }
    t_counting = false;
    EXPECT_TRUE(ok);
    EXPECT_EQ(t_allocations, 0);
#else
    GTEST_SKIP() << "allocations are counted in sanitizer builds";
#endif
}

TEST(ExpressionLargestNumber, TermsChildrenAndFailures)
{
    double out = 0.0;
    ASSERT_TRUE(MExpression("3x^5").largestNumber(out));
    EXPECT_EQ(out, 5.0);
    MExpression term("2xxxy");
    term.simplify(605);
    ASSERT_TRUE(term.largestNumber(out));
    EXPECT_EQ(out, 3.0); // the exponent of the highest power
    ASSERT_TRUE(MExpression("-12 + sin(7x) / 2").largestNumber(out));
    EXPECT_EQ(out, 12.0);
    ASSERT_TRUE(MExpression("x^2 * 1.5").largestNumber(out));
    EXPECT_EQ(out, 2.0);

    out = 99.0;
    EXPECT_FALSE(makeIllegal().largestNumber(out));
    EXPECT_FALSE(MExpression("1 + x|y").largestNumber(out));
    EXPECT_FALSE(MExpression("1 + xsin(x)").largestNumber(out));
    EXPECT_FALSE(MExpression(MExpression::MatrixNode, nullptr).largestNumber(out));
    EXPECT_FALSE(MExpression(MExpression::Sum, nullptr).largestNumber(out));
    EXPECT_EQ(out, 99.0);
}

TEST(ExpressionRoundedValue, ReplacesByTheRoundedDecimal)
{
    MExpression e("2/3");
    e.setDisplayCodeEverywhere(MExpression::QuotientInline);
    ASSERT_TRUE(e.replaceByRoundedValue(100));
    EXPECT_EQ(e.nodeType(), MExpression::TermNode);
    EXPECT_EQ(e.childCount(), 0);
    EXPECT_EQ(e.state(), MExpression::Simplified);
    EXPECT_TRUE(e.term().coefficient().isDecimal());
    EXPECT_DOUBLE_EQ(e.term().coefficient().toDouble(), 0.67);
    EXPECT_EQ(e.quotientStyle(), MExpression::QuotientInline); // display codes stay

    MExpression whole("5/2 + 1/2");
    ASSERT_TRUE(whole.replaceByRoundedValue(10));
    EXPECT_TRUE(whole.equalsInteger(3));

    MExpression undefined("1/0");
    const quint32 before = undefined.hash();
    EXPECT_FALSE(undefined.replaceByRoundedValue(100));
    EXPECT_EQ(undefined.nodeType(), MExpression::Quotient);
    EXPECT_EQ(undefined.hash(), before);
}

TEST(ExpressionHiddenDigits, DecimalsThatShowFewerDigits)
{
    EXPECT_FALSE(MExpression(0.25).hasHiddenDigits());
    EXPECT_TRUE(MExpression(0.1234567890123).hasHiddenDigits());
    EXPECT_FALSE(MExpression(7).hasHiddenDigits());
    EXPECT_FALSE(MExpression("0.1234567890123x").hasHiddenDigits());
    EXPECT_TRUE(MExpression("0.5PI").hasHiddenDigits()); // the value of the term counts
    EXPECT_FALSE(MExpression("0.1234567890123 + 1").hasHiddenDigits());
}

TEST(ExpressionVectors, IsVector)
{
    EXPECT_TRUE(MExpression(MExpression::Vector2D, nullptr).isVector());
    EXPECT_TRUE(MExpression(MExpression::Vector3D, nullptr).isVector());
    EXPECT_FALSE(MExpression(MExpression::VectorVariable, nullptr).isVector());
    EXPECT_FALSE(MExpression("x").isVector());
}

TEST(ExpressionJumps, HolesWithAStepAndFloorJumps)
{
    struct JumpCase
    {
        const char* text;
        double a;
        double b;
        bool found;
        int left;
        int right;
    };
    const JumpCase cases[] = {
        // A hole at b (or a) with a step across it.
        {"abs(x - 1)/(x - 1)", 0.5, 1, true, 0, 2},
        {"abs(x - 1)/(x - 1)", 1, 0.5, true, 0, 2},
        {"abs(x - 1)/(x - 1)", 1, 1.5, true, 2, 0},
        // A pole is no step: the values beside it differ too much.
        {"1/(x - 1)", 0.5, 1, false, -1, -1},
        {"x^2", -1, 1, false, -1, -1},
        // The floor jumps between 0.9 and 1.1; its argument is nearer at b.
        {"floor(x)", 0.9, 1.1, true, 0, 1},
        {"floor(x) + 1", 0.9, 1.1, true, 0, 1},
        {"floor(1 - x)", 0.9, 1.1, true, 1, 0},
        {"floor(x)", 0.2, 0.4, false, -1, -1},
        {"sin(x)", 0, 90, false, -1, -1},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " on " << c.a << ", " << c.b);
        int left = -1;
        int right = -1;
        EXPECT_EQ(MExpression(c.text).findJump(c.a, c.b, 'x', left, right), c.found);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}

} // namespace
