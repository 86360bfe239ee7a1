// Random functions at given points: the claimed limit is the function's,
// checked by evaluating the function just beside the point.

#include "generators/common/functions/FunctionsAtPoints.h"

#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "function_samples.h"
#include "graphics/piecewise/MPiecewiseFunction.h"
#include "tests/support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <QString>

namespace functions_at_points_test {

namespace {

// The single variable every generated function is built in; finiteValueAt and closeValueAt
// evaluate f with this letter as its only variable.
const MExpression x("x");

// Plain text of an expression as a std::string, fed to failure messages and traces so a failing
// seed shows the function and limit it drew.
std::string plainOf(const MExpression& e)
{
    return std::string(e.plainText().constData());
}

// What a claimed limit says, read back from the expression.
enum class Claim { Finite, PlusInfinity, MinusInfinity, Undefined };

// An expression that is not well formed reads as an undefined limit, and each infinity term gives
// its sign. Anything else must evaluate and is written to value. A failed evaluation is reported
// without stopping, and Finite is still returned with value unchanged (0.0 from expectLimitAt).
Claim claimOf(const MExpression& limit, double& value)
{
    if (!limit.isWellFormed())
        return Claim::Undefined;
    if (limit.isEquivalent(plusInfinity()))
        return Claim::PlusInfinity;
    if (limit.isEquivalent(minusInfinity()))
        return Claim::MinusInfinity;
    EXPECT_TRUE(limit.evaluate(value, 0, 0.0)) << plainOf(limit);
    return Claim::Finite;
}

// f at t, quotients and products taken apart so that a double pole's tiny
// denominator (1e-14 beside it) still divides.
std::optional<double> closeValueAt(const MExpression& f, double t)
{
    // Each child is evaluated on its own and the doubles are combined: child 1 of a quotient
    // divides and every other child multiplies. For (x-5)/(x-2)^2 at t = 2 + 1e-7 this gives about
    // -3 / 1e-14 = -3e14.
    if (f.nodeType() == MExpression::Quotient || f.nodeType() == MExpression::Product) {
        double result = 1.0;
        for (int i = 0; i < f.childCount(); ++i) {
            const auto v = closeValueAt(*f.child(i), t);
            // An exact zero divisor gives none rather than an infinity, so the caller's assertion
            // stops the check instead of comparing an inf.
            if (!v || (f.nodeType() == MExpression::Quotient && i == 1 && *v == 0.0))
                return std::nullopt;
            result = f.nodeType() == MExpression::Quotient && i == 1 ? result / *v : result * *v;
        }
        return result;
    }
    // Any other node, sums and powers included, is evaluated whole by finiteValueAt and must come
    // out finite.
    return finiteValueAt(f, t);
}

// The function's values at p -+ 1e-7 (and 1e-5, to see growth) agree with
// the claim for the side (0 both).
void expectLimitAt(const MExpression& f, double p, int side, const MExpression& limit,
                   const std::string& what)
{
    double value = 0.0;
    const Claim claim = claimOf(limit, value);
    // All four samples must exist before any claim is checked. The ones at 1e-5 are used only by
    // infinite claims, where the nearer value must lie further in the claimed direction than the
    // farther one.
    const auto nearLeft = closeValueAt(f, p - 1e-7);
    const auto nearRight = closeValueAt(f, p + 1e-7);
    const auto farLeft = closeValueAt(f, p - 1e-5);
    const auto farRight = closeValueAt(f, p + 1e-5);
    ASSERT_TRUE(nearLeft && nearRight && farLeft && farRight) << what;
    switch (claim) {
    case Claim::Finite:
        // Side -1 checks only the left sample, +1 only the right, and 0 both. The tolerance is
        // 1e-4 times max(1, |value|): 1e-4 for a limit of 0.5, and 0.03 for 300.
        if (side <= 0) {
            EXPECT_NEAR(*nearLeft, value, 1e-4 * std::max(1.0, std::fabs(value))) << what;
        }
        if (side >= 0) {
            EXPECT_NEAR(*nearRight, value, 1e-4 * std::max(1.0, std::fabs(value))) << what;
        }
        break;
    case Claim::PlusInfinity:
    case Claim::MinusInfinity: {
        // Multiplying by sign turns minus infinity into plus infinity, so one pair of checks
        // serves both. For (x-5)/(x-2)^2 at 2, near ≈ -3e14 and far ≈ -3e10, and times -1 these
        // give 3e14 > 1e5 and 3e14 > 3e10.
        const double sign = claim == Claim::PlusInfinity ? 1 : -1;
        if (side <= 0) {
            EXPECT_GT(sign * *nearLeft, 1e5) << what;
            EXPECT_GT(sign * *nearLeft, sign * *farLeft) << what;
        }
        if (side >= 0) {
            EXPECT_GT(sign * *nearRight, 1e5) << what;
            EXPECT_GT(sign * *nearRight, sign * *farRight) << what;
        }
        break;
    }
    // An undefined claim is accepted only two-sided, as a pole whose sides have opposite signs.
    // With 1/(x-p), the samples at p ∓ 1e-7 are -1e7 and 1e7.
    case Claim::Undefined:
        EXPECT_EQ(side, 0) << what;
        EXPECT_GT(std::fabs(*nearLeft), 1e5) << what;
        EXPECT_LT(*nearLeft * *nearRight, 0) << what; // opposite infinities
        break;
    }
}

TEST(FunctionsAtPoints, WorkedExamples)
{
    // Seeding once before the loop gives 20 different draws of the same inputs, so the random
    // negation and the choice of form are covered in one repeatable run.
    runtimeSrand(7);
    for (int round = 0; round < 20; ++round) {
        MExpression f;
        MExpression limit;
        // Type 0 at the hole a = 1 with b = 3: -1/2, or 1/2 with the function negated.
        ASSERT_TRUE(randomFunctionAtPoints(0, x, MExpression(1), MExpression(3), f, 0, 0, limit));
        double value = 0.0;
        ASSERT_TRUE(limit.evaluate(value));
        EXPECT_DOUBLE_EQ(std::fabs(value), 0.5);
        // The hole: f has no finite value at x = 1, although its limit there is finite.
        EXPECT_FALSE(finiteValueAt(f, 1.0)) << plainOf(f);
        expectLimitAt(f, 1.0, 0, limit, plainOf(f));
        // Only b a fraction: 1/(2(1 - 1/2)) = 1 up to the sign.
        const MExpression half("1/2");
        ASSERT_TRUE(randomFunctionAtPoints(0, x, MExpression(1), half, f, 0, 0, limit));
        ASSERT_TRUE(limit.evaluate(value));
        EXPECT_DOUBLE_EQ(std::fabs(value), 1.0);
        expectLimitAt(f, 1.0, 0, limit, plainOf(f));
    }
    MExpression f;
    MExpression limit;
    // With a = 5 and b = 2, type 2 must be the double pole at b. Near 2 the value is about
    // -3/(x-2)^2, so the claim is minus infinity. Either the same tree or a numerically equivalent
    // one passes.
    ASSERT_TRUE(randomFunctionAtPoints(2, x, MExpression(5), MExpression(2), f, 0, 0, limit));
    EXPECT_TRUE(limit.isEquivalent(minusInfinity())) << plainOf(limit);
    EXPECT_TRUE(f.isEquivalent(MExpression("(x-5)/(x-2)^2")) ||
                numericallyEquivalent(f, MExpression("(x-5)/(x-2)^2")))
        << plainOf(f);
    // Type 8 tends to b at infinity, not to an undefined value.
    ASSERT_TRUE(randomFunctionAtPoints(8, x, MExpression(2), MExpression(3), f, 0, 0, limit));
    EXPECT_TRUE(limit.isEquivalent(MExpression(3))) << plainOf(limit);
    // One large x checks the claimed limit at infinity: the value at x = 1e7 must lie within 1e-6
    // of 3.
    const auto far = finiteValueAt(f, 1e7);
    ASSERT_TRUE(far);
    EXPECT_NEAR(*far, 3.0, 1e-6);
}

// A refused call returns false and must leave f and limit at the sentinels 17 and 19, compared as
// trees by isIdentical. The cases cover equal points for types 0 to 2, equal values in different
// trees, zero points, a point with no value, and types 11 and -1.
TEST(FunctionsAtPoints, RefusedLeavesOutputsUntouched)
{
    struct Case
    {
        int type;
        const char* a;
        const char* b;
    };
    const Case cases[] = {
        {0, "2", "2"}, {1, "2", "2"}, {2, "2", "2"}, // the factors would cancel
        {0, "1/2", "0.5"},                           // equal values, other trees
        {6, "0", "1"},  {7, "0", "1"}, {7, "2", "0"}, {10, "0", "1"},
        {2, "y", "1"},                               // no value to compare
        {11, "1", "2"}, {-1, "1", "2"},
    };
    for (const Case& c : cases) {
        MExpression f("17");
        MExpression limit("19");
        EXPECT_FALSE(randomFunctionAtPoints(c.type, x, MExpression(c.a), MExpression(c.b), f, 0,
                                            0, limit))
            << c.type << " " << c.a << " " << c.b;
        EXPECT_TRUE(f.isIdentical(MExpression("17")));
        EXPECT_TRUE(limit.isIdentical(MExpression("19")));
    }
}

// The points the property test builds on: integers and halves.
MExpression pointFrom(int n)
{
    // Multiples of 3 map to the half (n/3*2+1)/2, and other n to n/3 truncated toward zero. So 6
    // gives 5/2, -3 gives -1/2, 0 gives 1/2, 7 gives 2 and -7 gives -2. Over -12..12 the points
    // run from -7/2 to 9/2.
    if (n % 3 == 0)
        return MExpression(MExpression(n / 3 * 2 + 1) / MExpression(2)); // a half
    return MExpression(n / 3);
}

TEST(FunctionsAtPointsProperty, ClaimedLimitsHoldNumerically)
{
    const int seeds = propertySeeds();
    struct Case
    {
        int type;
        int side;
        int selector;
    };
    const Case cases[] = {
        {0, 0, 0},  {0, 0, 1},  {0, 1, 1},  {0, -1, 1}, {1, 0, 0},  {2, 0, 0},  {2, 1, 0},
        {3, 0, 0},  {5, 0, 0},  {5, 1, 0},  {5, -1, 0}, {6, 0, 0},  {6, 1, 0},  {6, -1, 0},
        {7, 0, 0},  {7, 1, 0},  {7, -1, 0}, {10, 0, 0}, {10, 1, 0}, {10, -1, 0},
    };
    for (const Case& c : cases) {
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            // a and b are drawn independently, so equal and zero points do occur and exercise the
            // refusals below.
            const int na = randomInt(-12, 12);
            const int nb = randomInt(-12, 12);
            const MExpression a = pointFrom(na);
            const MExpression b = pointFrom(nb);
            MExpression f;
            MExpression limit;
            const std::string what = "type " + std::to_string(c.type) + " side " +
                                     std::to_string(c.side) + " a " + plainOf(a) + " b " + plainOf(b);
            if (!randomFunctionAtPoints(c.type, x, a, b, f, c.side, c.selector, limit)) {
                // Refused only for the points the type cannot build on.
                double va = 0, vb = 0;
                a.evaluate(va);
                b.evaluate(vb);
                // A refusal passes only for one of these: a type up to 2 with equal values, a zero
                // a for any type, or type 7 with a zero b.
                EXPECT_TRUE((c.type <= 2 && va == vb) || va == 0 || (c.type == 7 && vb == 0))
                    << what;
                continue;
            }
            double p = 0.0;
            (c.type == 2 || (c.type == 0 && c.selector == 1) ? b : a).evaluate(p);
            SCOPED_TRACE(what + ": " + plainOf(f) + " -> " + plainOf(limit));
            expectLimitAt(f, p, c.side, limit, what);
            if (c.type == 0 && c.selector == 0) {
                EXPECT_FALSE(finiteValueAt(f, p)) << "a hole is undefined at its point";
            }
            if (c.type == 3) {
                EXPECT_FALSE(finiteValueAt(f, p)) << "a hole is undefined at its point";
            }
        }
    }
}

// Types 4, 8 and 9 claim finite limits at infinity. Each is checked at both -1e7 and 1e7 within
// 1e-5, with na drawn from 1..5 and nb from the call randomInt(-4, 4, true).
TEST(FunctionsAtPointsProperty, LimitsAtInfinity)
{
    const int seeds = propertySeeds();
    for (int type : {4, 8, 9}) {
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            const int na = randomInt(1, 5);
            const int nb = randomInt(-4, 4, true);
            MExpression f;
            MExpression limit;
            ASSERT_TRUE(
                randomFunctionAtPoints(type, x, MExpression(na), MExpression(nb), f, 0, 0, limit));
            double value = 0.0;
            ASSERT_TRUE(limit.evaluate(value)) << plainOf(limit);
            for (double far : {-1e7, 1e7}) {
                const auto v = finiteValueAt(f, far);
                ASSERT_TRUE(v) << plainOf(f);
                EXPECT_NEAR(*v, value, 1e-5) << plainOf(f) << " type " << type;
            }
            if (type == 4 || type == 9) { // their denominators never vanish
                // A step of 0.25 is exact in binary, so t reaches 10 exactly and all 81 points
                // from -10 to 10 are sampled.
                for (double t = -10; t <= 10; t += 0.25) {
                    EXPECT_TRUE(finiteValueAt(f, t)) << plainOf(f) << " at " << t;
                }
            }
        }
    }
}

// Reseeding with 99 before each call must reproduce identical trees for every type 0 to 10 at side
// 1. This holds only if the generator draws from the seeded source alone.
TEST(FunctionsAtPointsProperty, SameSeedSameFunction)
{
    for (int type = 0; type <= 10; ++type) {
        MExpression f1, f2, l1, l2;
        runtimeSrand(99);
        ASSERT_TRUE(randomFunctionAtPoints(type, x, MExpression(2), MExpression(-3), f1, 1, 0, l1));
        runtimeSrand(99);
        ASSERT_TRUE(randomFunctionAtPoints(type, x, MExpression(2), MExpression(-3), f2, 1, 0, l2));
        EXPECT_TRUE(f1.isIdentical(f2)) << type;
        EXPECT_TRUE(l1.isIdentical(l2)) << type;
    }
}

// Piece 0 is the formula under a NotEqual condition and piece 1 the value given by an equation.
// The formula's value at a stays within 4. A continuous function gives that same value, and a gap
// gives an integer 1 to 5 away from it.
TEST(PiecewiseAtPointProperty, ValueAtPointAndGap)
{
    const int seeds = propertySeeds();
    for (bool continuous : {true, false}) {
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            const MExpression a = pointFrom(randomInt(-12, 12));
            MPiecewiseFunction pieces;
            ASSERT_TRUE(randomPiecewiseAtPoint(x, a, pieces, continuous));
            ASSERT_EQ(pieces.pieceCount(), 2);
            double p = 0.0;
            a.evaluate(p);
            // The formula's value at a, and the value given at a.
            const auto g = finiteValueAt(pieces.piece(0), p);
            double w = 0.0;
            ASSERT_TRUE(g);
            ASSERT_TRUE(pieces.piece(1).evaluate(w));
            EXPECT_LE(std::fabs(*g), 4.0);
            if (continuous) {
                EXPECT_NEAR(w, *g, 1e-9);
            } else {
                EXPECT_EQ(w, std::round(w));
                EXPECT_GE(std::fabs(w - *g), 1.0 - 1e-9);
                EXPECT_LE(std::fabs(w - *g), 5.0 + 1e-9);
            }
            const MInequality* away = pieces.condition(0).getInequality();
            ASSERT_TRUE(away);
            EXPECT_EQ(away->getRelation(), MInequality::NotEqual);
            EXPECT_TRUE(pieces.condition(1).getEquation());
        }
    }
}

} // namespace

} // namespace functions_at_points_test
