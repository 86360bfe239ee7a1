// Ratios from ratios, random special values, quotients that drop the
// denominator 1 and equations in function notation.

#include "Common/MMathObject.h"
#include "Common/relations/MEquation.h"
#include "util/core/Random.h"
#include "generators/common/TrigExpressionBuilders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trig_expression_builders_test {

namespace {

// Builds n/d as a quotient of two integer expressions, so the sign stays on the part it was given
// on.
MExpression fraction(int n, int d)
{
    return MExpression(n) / MExpression(d);
}

} // namespace

TEST(TrigExpressionBuilders, RatioFromRatio)
{
    // Codes follow sin, cos, tan, csc, sec, cot (0–5), as the case comments show. For example,
    // cosine from sine 3/5 uses the 3-4-5 triangle and gives 4/5.
    struct Case
    {
        int wanted;
        int given;
        MExpression value;
        double expected;
    };
    const Case cases[] = {
        {1, 0, fraction(3, 5), 4.0 / 5},            // cosine from sine
        {2, 4, fraction(5, 4), 3.0 / 4},            // tangent from secant
        {0, 2, fraction(3, 4), 3.0 / 5},            // sine from tangent
        {3, 1, fraction(12, 13), 13.0 / 5},         // cosecant from cosine
        {4, 3, MExpression(2), 2 / std::sqrt(3.0)}, // secant from cosecant 2/1
        {5, 5, fraction(1, 2), 1.0 / 2},            // cotangent from itself
        {0, 1, fraction(1, 2), std::sqrt(3.0) / 2},
    };
    for (const Case& c : cases) {
        MExpression out;
        // Each call must return 1 and leave an expression whose value matches the expected one.
        EXPECT_EQ(trigRatioFromRatio(c.wanted, out, c.given, c.value), 1);
        double v = NAN;
        ASSERT_TRUE(out.evaluate(v)) << c.wanted << " from " << c.given;
        EXPECT_NEAR(v, c.expected, 1e-12) << c.wanted << " from " << c.given;
    }
    // out starts as 7, which would evaluate. An unknown given code 9 still returns 1, but the
    // failed evaluate shows the call replaced out with something that has no value.
    MExpression out(7);
    EXPECT_EQ(trigRatioFromRatio(0, out, 9, fraction(1, 2)), 1);
    double v = 0;
    EXPECT_FALSE(out.evaluate(v));
}

// The same triangle answers "the function of the inverse function of the
// argument": sin(arccos x) and the like, at the inverse's principal angle
// (arcsin, arccsc and arctan in the first or fourth quadrant, arccos, arcsec
// and arccot in the first or second). The hypotenuse stays positive whichever
// part of the quotient carries the sign.
TEST(TrigExpressionBuilders, RatioFromRatioIsTheFunctionOfTheInverseFunction)
{
    // Gives the principal angle in radians. Arccot is atan(1/v) for positive v and π + atan(1/v)
    // for negative v, which keeps it in (0, π).
    const auto principal = [](int inverse, double v) {
        switch (inverse) {
        case 0:
            return std::asin(v);
        case 1:
            return std::acos(v);
        case 2:
            return std::atan(v);
        case 3:
            return std::asin(1 / v);
        case 4:
            return std::acos(1 / v);
        default:
            return v > 0 ? std::atan(1 / v) : M_PI + std::atan(1 / v);
        }
    };
    // Evaluates function code 0–5 at angle a in radians.
    const auto function = [](int code, double a) {
        const double values[] = {std::sin(a),     std::cos(a),     std::tan(a),
                                 1 / std::sin(a), 1 / std::cos(a), std::cos(a) / std::sin(a)};
        return values[code];
    };
    struct Argument
    {
        int n, d;
    };
    // Arguments inside the domain of each inverse, with the sign on either
    // part of the quotient; none gives a zero side.
    const std::vector<std::vector<Argument>> arguments = {
        {{-1, 2}, {1, -3}, {2, 3}}, {{-1, 2}, {1, -3}, {2, 3}}, {{-3, 4}, {5, -2}, {1, 7}},
        {{-2, 1}, {5, -3}, {5, 4}}, {{-2, 1}, {5, -3}, {5, 4}}, {{-3, 4}, {5, -2}, {1, 7}}};
    // The inner loops try each inverse, each argument and all six functions, and the built
    // expression must equal the function at the principal angle. For example, cos(arcsin(−1/2)) =
    // cos(−30°) = √3/2, which is positive though the argument is negative.
    for (int inverse = 0; inverse < 6; ++inverse) {
        for (const Argument& a : arguments[size_t(inverse)]) {
            const double v = double(a.n) / a.d;
            for (int code = 0; code < 6; ++code) {
                MExpression out;
                EXPECT_EQ(trigRatioFromRatio(code, out, inverse, fraction(a.n, a.d)), 1);
                double value = NAN;
                ASSERT_TRUE(out.evaluate(value))
                    << code << " of inverse " << inverse << " of " << a.n << "/" << a.d;
                EXPECT_NEAR(value, function(code, principal(inverse, v)), 1e-9)
                    << code << " of inverse " << inverse << " of " << a.n << "/" << a.d;
            }
        }
    }
    // sin(arccos x) = sqrt(1 - x^2), written algebraically.
    MExpression out;
    // Given code 1 (cosine) with the symbolic value x, the call builds sine, which evaluateAt then
    // checks at several x, including 0.
    trigRatioFromRatio(0, out, 1, MExpression("x"));
    for (const double x : {-0.6, 0.0, 0.28}) {
        double value = NAN;
        ASSERT_TRUE(out.evaluateAt(x, value, 'x')) << x;
        EXPECT_NEAR(value, std::sqrt(1 - x * x), 1e-12) << x;
    }
}

TEST(TrigExpressionBuilders, RandomSpecialValues)
{
    const double r2 = std::sqrt(2.0);
    const double r3 = std::sqrt(3.0);
    // These are the magnitudes at the special angles: sin and cos take 0, 1/2, √2/2, √3/2 and 1;
    // tan and cot take 0, √3/3, 1 and √3; csc and sec take 1, 2, 2√3/3 and √2.
    const std::vector<std::vector<double>> allowed = {
        {0, 0.5, r2 / 2, r3 / 2, 1}, {0, 0.5, r2 / 2, r3 / 2, 1}, {0, r3 / 3, 1, r3},
        {1, 2, 2 * r3 / 3, r2},      {1, 2, 2 * r3 / 3, r2},      {0, r3 / 3, 1, r3}};
    for (int code = 0; code < 6; ++code) {
        for (bool undefinedAllowed : {false, true}) {
            int undefined = 0;
            int negative = 0;
            for (int seed = 1; seed <= 300; ++seed) {
                runtimeSrand(unsigned(seed));
                // The middle argument acts as the percent chance of a negative value, as the
                // checks at the end bear out: 0 always gives a positive value and 100 a negative
                // one.
                const MExpression e = randomSpecialTrigValue(code, 50, undefinedAllowed);
                // An illegal expression stands for an undefined value. These are expected only
                // when undefinedAllowed is true and only for codes 2–5, since sin and cos are
                // defined everywhere.
                if (!e.isLegal()) {
                    ++undefined;
                    continue;
                }
                double v = NAN;
                ASSERT_TRUE(e.evaluate(v));
                negative += v < 0;
                bool found = false;
                for (double a : allowed[size_t(code)])
                    found = found || std::fabs(std::fabs(v) - a) < 1e-12;
                EXPECT_TRUE(found) << code << ": " << v;
            }
            EXPECT_GT(negative, 0) << code;
            if (undefinedAllowed && code >= 2)
                EXPECT_GT(undefined, 0) << code;
            else
                EXPECT_EQ(undefined, 0) << code;
        }
    }
    for (int seed = 1; seed <= 50; ++seed) {
        runtimeSrand(unsigned(seed));
        double v = NAN;
        ASSERT_TRUE(randomSpecialTrigValue(4, 0, false).evaluate(v));
        EXPECT_GT(v, 0);
        ASSERT_TRUE(randomSpecialTrigValue(3, 100, false).evaluate(v));
        EXPECT_LT(v, 0);
    }
    // Code 6 is outside the six functions, and the test expects the expression 0 back.
    EXPECT_TRUE(randomSpecialTrigValue(6, 50, true).isEquivalent(MExpression(0)));
}

TEST(TrigExpressionBuilders, QuotientUnlessOne)
{
    const MExpression n("x^2 + 1");
    // A denominator of 1 returns the numerator alone, and its complexity is just the numerator's.
    const MExpression one = quotientUnlessOne(n, MExpression(1));
    EXPECT_NE(one.nodeType(), MExpression::Quotient);
    EXPECT_TRUE(one.isEquivalent(n));
    EXPECT_EQ(quotientComplexity(n, MExpression(1)), n.complexity());

    // Any other denominator, even 1.5 or x, gives a quotient whose complexity is both parts plus
    // one for the division.
    for (const MExpression& d : {MExpression(2), MExpression("x"), MExpression(1.5)}) {
        EXPECT_EQ(quotientUnlessOne(n, d).nodeType(), MExpression::Quotient);
        EXPECT_EQ(quotientComplexity(n, d), n.complexity() + d.complexity() + 1);
    }
}

TEST(TrigExpressionBuilders, EquationInFunctionNotation)
{
    // The variable field 0 takes the variable from the right side, or x when the right side has
    // none. A given letter such as s is used even if the right side holds x. With asFunction false
    // the equation stays y = ….
    struct Case
    {
        const char* equation;
        bool asFunction;
        char function;
        char variable;
        const char* expected;
    };
    const Case cases[] = {
        {"y = x^2 + 1", true, 'f', 0, "eval [ f ] at [[ x ]] = ((x) ^ 2) + 1"},
        {"y = x^2 + 1", false, 'f', 0, "y = ((x) ^ 2) + 1"},
        {"y = 3t - 2", true, 'g', 0, "eval [ g ] at [[ t ]] = 3t - 2"},
        {"y = 4", true, 'f', 0, "eval [ f ] at [[ x ]] = 4"},
        {"y = x^2 + 1", true, 'h', 's', "eval [ h ] at [[ s ]] = ((x) ^ 2) + 1"},
        // e and pi are constants, not the variable.
        {"y = 2pi", true, 'f', 0, "eval [ f ] at [[ x ]] = 2PI"},
        {"y = e t", true, 'f', 0, "eval [ f ] at [[ t ]] = et"},
    };
    for (const Case& c : cases) {
        const MMathList list =
            equationInFunctionNotation(MEquation(c.equation), c.asFunction, c.function, c.variable);
        // Each conversion yields one object, whose plain text is compared as UTF-8.
        ASSERT_EQ(list.getCount(), 1);
        EXPECT_STREQ(list.getAt(0)->plainText().toQString().toUtf8().constData(), c.expected)
            << c.equation;
    }
}

} // namespace trig_expression_builders_test
