/*
 * Tests MExpression simplification of function nodes: absolute value, trigonometric and inverse
 * trigonometric values, floor, factorial, permutations and combinations, nested Leibniz
 * derivatives, and limits whose bodies contain absolute values. Most cases go through
 * simplified(), which sets the angle unit on every node before a mode-600 simplify.
 * expectSimplifiesTo() normalises both the input and the expected text the same way and compares
 * them by equivalence. Other tests call a single pass such as simplifyFactorial, exactTrigNode,
 * mergeNestedLeibniz or resolveLimitAbsoluteValues directly, so they can check what one step does.
 * The final test runs many awkward inputs through both mode 600 and mode 601.
 */
#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyOptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace simplify_functions_test {

namespace {

// The angle unit decides which arguments count as special angles. With radians, sin(30) stays a
// Sine node, while with degrees it folds to 1/2.
MExpression simplified(const char* text, int angleUnit = MExpression::AngleDegrees)
{
    MExpression e(text);
    // The unit has to be set before simplify(), because the trigonometric pass reads it from each
    // node.
    e.setDisplayCodeEverywhere(angleUnit);
    e.simplify(600);
    return e;
}

std::string textOf(const MExpression& e)
{
    return e.plainText().toQString().toStdString();
}

// The expected text gets the same treatment, including the angle unit, so two normal forms are
// compared. isEquivalent checks structure, so spellings such as 3-sqrt(2) do not have to match
// character by character.
void expectSimplifiesTo(const char* input, const char* expected,
                        int angleUnit = MExpression::AngleDegrees)
{
    SCOPED_TRACE(input);
    const MExpression result = simplified(input, angleUnit);
    const MExpression want = simplified(expected, angleUnit);
    // An ill-formed result ends the case here, before the equivalence check.
    ASSERT_TRUE(result.isWellFormed()) << textOf(result);
    EXPECT_TRUE(result.isEquivalent(want)) << textOf(result) << " vs " << textOf(want);
}

TEST(SimplifyAbs, KnownSignsAreDropped)
{
    const char* const cases[][2] = {
        {"abs(x^2)", "x^2"},
        {"abs(-3)", "3"},
        {"abs(2-5)", "3"},
        {"abs(abs(x))", "abs(x)"},
        {"abs(sqrt(x))", "sqrt(x)"},
        {"abs(x^2+1)", "x^2+1"},
        {"abs(3-sqrt(2))", "3-sqrt(2)"},
    };
    for (const auto& c : cases)
        expectSimplifiesTo(c[0], c[1]);
    // x and x-1 can take either sign, so their bars stay.
    EXPECT_EQ(simplified("abs(x)").nodeType(), MExpression::AbsoluteValue);
    EXPECT_EQ(simplified("abs(x-1)").nodeType(), MExpression::AbsoluteValue);
    // Only a structural test drops the bars: -2x^2 is never positive, but
    // the pass does not know it.
    EXPECT_EQ(simplified("abs(-2x^2)").nodeType(), MExpression::AbsoluteValue);

    // Mode 601 must fold a constant absolute value as well: |-6| becomes 6.
    MExpression factored("abs(-6)");
    factored.simplify(601);
    EXPECT_TRUE(factored.equalsInteger(6));
}

// isNonNegative is called on unsimplified text. An odd root keeps the sign of its radicand, so
// root(3, x) is false while root(3, x^2) is true. log(2, 1/2) is -1, so it is false. x^2-1 is
// false even though x^2 is true.
TEST(SimplifyAbs, NonNegativeIsStructural)
{
    const struct
    {
        const char* text;
        bool nonNegative;
    } cases[] = {
        {"x^2", true},       {"x", false},           {"abs(x)*x^4", true},  {"x^2+abs(y)", true},
        {"x^2-1", false},    {"sqrt(x)", true},      {"root(3, x)", false}, {"root(3, x^2)", true},
        {"log(2, 8)", true}, {"log(2, 1/2)", false}, {"floor(x^2)", true},  {"factorial(x)", true},
        {"sin(x)", false},   {"(x^2)/(y^4)", true},  {"(x+1)^2", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MExpression(c.text).isNonNegative(), c.nonNegative) << c.text;
}

// The bars of an imaginary root stay in both forms: |sqrt(-4x)| is not
// 2i sqrt(x).
TEST(SimplifyAbs, ImaginaryRootsKeepTheirBars)
{
    // An even root of a radicand with a negative constant factor is
    // imaginary, so not known to be non-negative.
    for (const char* imaginary : {"sqrt(-4x)", "sqrt(-4)", "sqrt((-2)*x)", "sqrt(-(x^2))"})
        EXPECT_FALSE(MExpression(imaginary).isNonNegative()) << imaginary;
    // The radicand x-3 has no negative constant factor, so this even root counts as non-negative.
    EXPECT_TRUE(MExpression("sqrt(x-3)").isNonNegative());

    // Each input is checked in both modes, because either mode could strip the bars.
    for (const char* input : {"abs(root(2, -4x)) * abs(9)", "abs(sqrt(-4))", "abs(sqrt(-x))"}) {
        for (int mode : {600, 601}) {
            MExpression e(input);
            e.simplify(mode);
            EXPECT_TRUE(e.treeContainsType(MExpression::AbsoluteValue))
                << input << " in mode " << mode << ": " << textOf(e);
        }
    }
    // For contrast, a real root loses its bars: 4x gives up a factor of 2 and the result is
    // 2*sqrt(x).
    expectSimplifiesTo("abs(sqrt(4x))", "2*sqrt(x)");
}

TEST(SimplifyTrig, ExactValuesAtSpecialAngles)
{
    expectSimplifiesTo("sin(30)", "1/2");
    expectSimplifiesTo("cos(180)", "-1");
    expectSimplifiesTo("sin(pi/6)", "1/2", MExpression::AngleRadians);
    expectSimplifiesTo("cos(2pi/3)", "-1/2", MExpression::AngleRadians);
    // 30 radians is no special angle; pi in degrees counts as a variable.
    EXPECT_EQ(simplified("sin(30)", MExpression::AngleRadians).nodeType(), MExpression::Sine);
    // With the default degree unit, pi is treated as a variable, so pi/6 is no special angle.
    EXPECT_EQ(simplified("sin(pi/6)").nodeType(), MExpression::Sine);
    EXPECT_EQ(simplified("sin(x)").nodeType(), MExpression::Sine);

    // The undefined value stands as a quotient by 0, which the quotient pass
    // makes illegal.
    MExpression tangent("tan(90)");
    // exactTrigNode on its own already yields the ill-formed quotient. The full simplify leaves it
    // ill-formed as well.
    tangent.exactTrigNode();
    EXPECT_FALSE(tangent.isWellFormed());
    EXPECT_FALSE(simplified("tan(90)").isWellFormed());

    // No unit is set here, yet 30 is still recognised as an exact angle.
    MExpression degrees("sin(30)");
    EXPECT_TRUE(degrees.hasExactAngleArgument());
    MExpression radians("sin(pi/4)");
    radians.setDisplayCodeEverywhere(MExpression::AngleRadians);
    EXPECT_TRUE(radians.hasExactAngleArgument());
    // e is no rational multiple of pi, so sin(e) has no exact angle argument in radians.
    MExpression withE("sin(e)");
    withE.setDisplayCodeEverywhere(MExpression::AngleRadians);
    EXPECT_FALSE(withE.hasExactAngleArgument());
}

TEST(SimplifyTrig, InverseFunctionsOfSpecialValues)
{
    expectSimplifiesTo("asin(1/2)", "30");
    expectSimplifiesTo("acos(-1/2)", "120");
    expectSimplifiesTo("atan(sqrt(3))", "60");
    // In radians the result is written with pi. It evaluates to pi/6, about 0.5236, and pi counts
    // as a variable for hasAnyVariable(false).
    const MExpression radians = simplified("asin(1/2)", MExpression::AngleRadians);
    double value = 0.0;
    ASSERT_TRUE(radians.evaluate(value));
    EXPECT_NEAR(value, 3.141592653589793 / 6, 1e-12);
    EXPECT_TRUE(radians.hasAnyVariable(false)); // written with pi
    EXPECT_EQ(simplified("asin(x)").nodeType(), MExpression::InverseSine);
    // 1/3 is not a value that the inverse sine of a special angle takes, so the node stays.
    EXPECT_EQ(simplified("asin(1/3)").nodeType(), MExpression::InverseSine);
}

TEST(SimplifyFloor, FoldsAndIntegerArguments)
{
    expectSimplifiesTo("floor(2.7)", "2");
    // Floor rounds toward negative infinity, so -2.5 gives -3, not -2.
    expectSimplifiesTo("floor(-2.5)", "-3");
    EXPECT_EQ(simplified("floor(x+1)").nodeType(), MExpression::GreatestInteger);
    const MExpression nested = simplified("floor(floor(x))");
    ASSERT_EQ(nested.nodeType(), MExpression::GreatestInteger);
    // The inner floor is redundant, so a single floor is left around the plain term x.
    EXPECT_EQ(nested.child(0)->nodeType(), MExpression::TermNode);

    // isIntegerValued is structural. A factorial is an integer, 2^3 = 8 and log(2, 8) = 3 are
    // integers, 2^(-1) = 1/2 is not, and x+1 is unknown.
    EXPECT_TRUE(MExpression("3+factorial(x)").isIntegerValued());
    EXPECT_TRUE(MExpression("2^3").isIntegerValued());
    EXPECT_FALSE(MExpression("2^(-1)").isIntegerValued());
    EXPECT_FALSE(MExpression("x+1").isIntegerValued());
    EXPECT_TRUE(MExpression("log(2, 8)").isIntegerValued());
}

TEST(SimplifyCounting, FactorialsPermutationsCombinations)
{
    expectSimplifiesTo("factorial(5)", "120");
    expectSimplifiesTo("comb(5, 2)", "10");
    expectSimplifiesTo("perm(5, 2)", "20");
    // 12! = 479001600 fits in a signed 32-bit integer, whose maximum is 2147483647. 13! =
    // 6227020800 does not fit, and neither does comb(40, 20) = 137846528820.
    expectSimplifiesTo("factorial(12)", "479001600");
    // Beyond 32 bits, and negative arguments, stay unevaluated.
    EXPECT_EQ(simplified("factorial(13)").nodeType(), MExpression::Factorial);
    EXPECT_EQ(simplified("factorial(-1)").nodeType(), MExpression::Factorial);
    EXPECT_EQ(simplified("comb(40, 20)").nodeType(), MExpression::Combinations);

    // One pass folds or simplifies the children, not both.
    MExpression sum("factorial(2+3)");
    // The simplified state is reset so that simplifyFactorial runs at all. The first call only
    // reduces 2+3 to 5, and the second call folds 5! to 120.
    sum.setSimplifiedState(MExpression::NotSimplified, false);
    sum.simplifyFactorial(nullptr);
    ASSERT_EQ(sum.nodeType(), MExpression::Factorial);
    EXPECT_TRUE(sum.child(0)->equalsInteger(5));
    sum.simplifyFactorial(nullptr);
    EXPECT_TRUE(sum.equalsInteger(120));
}

TEST(SimplifyLeibniz, NestedDerivativesInOneVariableMerge)
{
    const MExpression f("x^3");
    const MExpression x("x");
    // An order-3 derivative inside an order-2 derivative in x merges into order 5. child(0) holds
    // the order and child(1) holds the function.
    MExpression outer = makeLeibnizDerivative(makeLeibnizDerivative(f, x, 3), x, 2);
    ASSERT_TRUE(outer.mergeNestedLeibniz());
    double order = 0.0;
    ASSERT_TRUE(outer.child(0)->evaluate(order));
    EXPECT_EQ(order, 5.0);
    EXPECT_TRUE(outer.child(1)->isEquivalent(f));

    // The inner derivative is taken in y and the outer one in x, so the two must not merge.
    MExpression other = makeLeibnizDerivative(makeLeibnizDerivative(f, MExpression("y"), 1), x, 1);
    EXPECT_FALSE(other.mergeNestedLeibniz());
}

// The limit of body is taken as x approaches `at`. As the tests use it, side -1 is from the left,
// 1 from the right and 0 two-sided, and child(2) is the body.
MExpression limitOf(const char* body, double at, int side)
{
    return makeLimit(MExpression("x"), MExpression(at), MExpression(body), side);
}

TEST(LimitAbsoluteValues, OneSidedLimitsResolveTheSign)
{
    // From the left, x is negative and |x|/x becomes -1. Evaluating at x = 0.5 checks the
    // rewritten body, not the side it was rewritten for.
    MExpression left = limitOf("abs(x)/x", 0, -1);
    ASSERT_TRUE(left.resolveLimitAbsoluteValues());
    EXPECT_FALSE(left.containsType(MExpression::AbsoluteValue));
    double value = 0.0;
    ASSERT_TRUE(left.child(2)->evaluate(value, 'x', 0.5));
    EXPECT_DOUBLE_EQ(value, -1.0);

    MExpression right = limitOf("abs(x)/x", 0, 1);
    ASSERT_TRUE(right.resolveLimitAbsoluteValues());
    ASSERT_TRUE(right.child(2)->evaluate(value, 'x', 0.5));
    EXPECT_DOUBLE_EQ(value, 1.0);
}

// Two-sided: an argument about 0 at the approached value keeps its bars (the
// limit of |x|/x at 0 must not become 1); others lose them.
TEST(LimitAbsoluteValues, TwoSidedLimitKeepsBarsAtZero)
{
    MExpression atZero = limitOf("abs(x)/x", 0, 0);
    EXPECT_FALSE(atZero.resolveLimitAbsoluteValues());
    EXPECT_TRUE(atZero.containsType(MExpression::AbsoluteValue));

    // x-2 is 0 at the approached point, so the bars stay. Substituting x = 2 still gives |0|+5 =
    // 5, which is well formed.
    MExpression sum = limitOf("abs(x-2)+5", 2, 0);
    EXPECT_FALSE(sum.resolveLimitAbsoluteValues());
    MExpression out;
    ASSERT_TRUE(sum.child(2)->replacementIsWellFormed(MExpression("x"), MExpression(2), out));
    MExpression value(out);
    value.simplify(600);
    EXPECT_TRUE(value.equalsInteger(5)) << textOf(value);

    // At x = 2, x-5 = -3 has a known sign, so the bars can go on both sides.
    MExpression away = limitOf("abs(x-5)", 2, 0);
    ASSERT_TRUE(away.resolveLimitAbsoluteValues());
    EXPECT_FALSE(away.containsType(MExpression::AbsoluteValue));

    // A plain expression is not a limit, and a symbolic point a leaves the sign of x unknown, so
    // both calls return false.
    MExpression notLimit("abs(x)");
    EXPECT_FALSE(notLimit.resolveLimitAbsoluteValues());
    MExpression symbolic = makeLimit(MExpression("x"), MExpression("a"), MExpression("abs(x)"), -1);
    EXPECT_FALSE(symbolic.resolveLimitAbsoluteValues());
}

TEST(LimitAbsoluteValues, ThroughTheLimitPass)
{
    MExpression sign = limitOf("abs(x)/x", 0, 0);
    sign.simplify(600);
    // The two-sided sign limit must not collapse to 1, and the Limit node must remain.
    EXPECT_FALSE(sign.isWellFormed() && sign.equalsInteger(1)) << textOf(sign);
    EXPECT_TRUE(sign.containsType(MExpression::Limit)) << textOf(sign);

    MExpression shifted = limitOf("abs(x-2)+5", 2, 0);
    shifted.simplify(600);
    EXPECT_TRUE(shifted.equalsInteger(5)) << textOf(shifted);

    MExpression left = limitOf("abs(x)/x", 0, -1);
    left.simplify(600);
    EXPECT_TRUE(left.equalsInteger(-1)) << textOf(left);
}

TEST(LimitAbsoluteValues, ResolveAtAPoint)
{
    MExpression e("abs(x-3)+abs(y)");
    // |y| cannot be evaluated with x alone and keeps its bars.
    ASSERT_TRUE(e.resolveAbsoluteValuesAt('x', 1.0));
    EXPECT_TRUE(e.containsType(MExpression::AbsoluteValue));
    double value = 0.0;
    MExpression first(*e.child(0));
    ASSERT_TRUE(first.evaluate(value, 'x', 1.0));
    EXPECT_DOUBLE_EQ(value, 2.0);
}

TEST(LimitSubstitution, ReplacementIsWellFormed)
{
    const MExpression body("1/x");
    MExpression out;
    // Replacing x with 0 would divide by zero, so the call reports false. Replacing it with 2
    // succeeds and leaves 1/2 as an unsimplified quotient in out.
    EXPECT_FALSE(body.replacementIsWellFormed(MExpression("x"), MExpression(0), out));
    EXPECT_TRUE(body.replacementIsWellFormed(MExpression("x"), MExpression(2), out));
    // out itself stays unsimplified.
    EXPECT_EQ(out.nodeType(), MExpression::Quotient);
}

} // namespace

namespace {

// Awkward inputs to the function, power, root and logarithm passes finish in
// both modes without a crash, and a second standard pass keeps them legal.
TEST(SimplifyFunctionNodes, AwkwardInputsFinish)
{
    // The inputs include zero to a negative power, negative and fractional root indices, division
    // by zero in exponents, huge powers and factorials, and undefined trigonometric values.
    const char* const inputs[] = {
        "0^(-0.5)",
        "root(-2, 8)",
        "root(2.5, 8)",
        "log(0.5, 0.25)",
        "(x+1)^(-13)",
        "((x+1)^2)^(-3)",
        "sqrt(sqrt(sqrt(x^16)))",
        "abs(abs(abs(-x)))",
        "floor(1e12)",
        "factorial(100000)",
        "perm(5, -1)",
        "comb(-3, 2)",
        "(2/3)^(1/2)",
        "x^(1/0)",
        "0^(1/0)",
        "sin(1e300)",
        "asin(2)",
        "2^2^2^2^2",
        "2^100",
        "10^10",
        "(1/2)^(-40)",
        "root(3, -27)",
        "root(2, x^(-2))",
        "log(x, 0)",
        "abs(0)",
        "sqrt(x)^2",
        "root(x, 8)",
        "log(2, abs(x))",
        "(sqrt(2))^(-3)",
        "root(4, x^2*y^6)",
        "tan(270)",
        "acot(0)",
        "floor(floor(x)+0.5)",
        "log(e, e^3)",
        "abs(x)^(-2)",
        "(-8)^(1/3)",
        "root(2, -x^2)",
        "(x^2-1)^12",
        "(abs(x)+1)^3",
        "2^(x-x)",
    };
    for (const char* text : inputs) {
        for (int mode : {600, 601}) {
            SCOPED_TRACE(testing::Message() << text << " mode " << mode);
            MExpression e(text);
            e.simplify(mode);
            // Only well-formed mode-600 results get the second pass. The reset forces a full
            // re-simplification rather than a skip of nodes already marked simplified.
            if (e.isWellFormed() && mode == 600) {
                MExpression again(e);
                again.setSimplifiedState(MExpression::NotSimplified, false);
                again.simplify(600);
                EXPECT_TRUE(again.isWellFormed());
            }
        }
    }
}

} // namespace

} // namespace simplify_functions_test
