// Random extrema functions and random smooth polynomials: the shapes they
// promise, checked on the functions' values.

#include "generators/common/functions/ExtremaFunctions.h"
#include "generators/common/functions/SmoothFunctions.h"

#include "function_samples.h"
#include "tests/support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <string>

namespace extrema_smooth_test {

namespace {

const MExpression x("x");

std::string plainOf(const MExpression& e)
{
    return std::string(e.plainText().constData());
}

// A central difference (f(t + d) - f(t - d)) / 2d. For x^2 at t = 1 it gives 2. If either value is
// missing, the expectation fails first and the function returns 0.
double slopeAt(const MExpression& f, double t, double d)
{
    const auto right = finiteValueAt(f, t + d);
    const auto left = finiteValueAt(f, t - d);
    EXPECT_TRUE(right && left) << plainOf(f) << " near " << t;
    return right && left ? (*right - *left) / (2 * d) : 0.0;
}

TEST(ExtremaFunctionProperty, DerivativeZerosAndCusp)
{
    const int seeds = propertySeeds();
    for (int seed = 1; seed <= seeds; ++seed) {
        runtimeSrand(unsigned(seed));
        MExpression f;
        randomExtremaFunction(x, f, false, false);
        SCOPED_TRACE(plainOf(f));
        // The point where f' is undefined: the one-sided difference quotient
        // grows without bound (like d^(-1/3)) at u = 0, that is x = -h.
        int cusp = 99;
        // Only integers in [-4, 4] are tried, so the cusp is expected at one of them; 99 stays as
        // the value for "not found".
        for (int t = -4; t <= 4; ++t) {
            const auto at = finiteValueAt(f, t);
            const auto near = finiteValueAt(f, t + 1e-9);
            const auto far = finiteValueAt(f, t + 1e-6);
            ASSERT_TRUE(at && near && far) << t;
            const double steep = std::fabs(*near - *at) / 1e-9;
            const double mild = std::fabs(*far - *at) / 1e-6;
            // Near a cusp whose quotient grows like d^(-1/3), the two quotients differ by (1e-6 /
            // 1e-9)^(1/3) = 10, which is above the factor 5. A smooth point gives a ratio near 1.
            // The floor of 100 keeps flat points from passing.
            if (steep > 5 * mild && steep > 100) {
                EXPECT_EQ(cusp, 99) << "two cusps";
                cusp = t;
            }
        }
        ASSERT_NE(cusp, 99);
        // Every other sign change of f' on a fine grid lies at u = +-2 or +-4.
        int zeros = 0;
        double previous = slopeAt(f, -12.0, 1e-6);
        for (double t = -12.0 + 0.05; t <= 12.0; t += 0.05) {
            // The slope is unbounded within 0.06 of the cusp. The scan jumps past it and restarts
            // the sign comparison from the slope at cusp + 0.06, so the blow-up is not counted as
            // a zero.
            if (std::fabs(t - cusp) < 0.06) {
                previous = slopeAt(f, t + 0.06, 1e-6);
                t += 0.06;
                continue;
            }
            const double slope = slopeAt(f, t, 1e-6);
            if ((slope > 0) != (previous > 0)) {
                const double u = t - cusp;
                // Each sign change must lie within one grid step, 0.06, of u = ±2 or ±4, measured
                // from the cusp.
                const bool listed = std::fabs(std::fabs(u) - 2) < 0.06 ||
                                    std::fabs(std::fabs(u) - 4) < 0.06;
                EXPECT_TRUE(listed) << "f' changes sign at u = " << u;
                ++zeros;
            }
            previous = slope;
        }
        EXPECT_GE(zeros, 1);
    }
}

TEST(SmoothFunctionProperty, DegreeAndLeadingSign)
{
    const int seeds = propertySeeds();
    struct Case
    {
        int degree, negation, variant;
    };
    // The cases pair degree, negation and variant; variant 2 gives an even quartic and an odd
    // quintic, and variant 1 of degree 2 a leading coefficient of 1.
    const Case cases[] = {{2, 0, 0}, {2, 1, 0}, {3, 0, 0}, {3, 1, 0}, {4, 1, 0}, {4, 0, 2},
                          {5, 1, 0}, {5, 0, 1}, {5, 1, 2}, {2, 1, 1}, {2, 1, 2}};
    for (const Case& c : cases) {
        int negative = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            MExpression f;
            ASSERT_TRUE(randomSmoothFunction(c.degree, x, f, c.negation, c.variant, 0));
            SCOPED_TRACE(plainOf(f) + " degree " + std::to_string(c.degree) + " variant " +
                         std::to_string(c.variant));
            // f(t) / t^n tends to the leading coefficient: not 0, and
            // f(t) / t^(n+1) tends to 0.
            const double t = 1e4;
            const auto big = finiteValueAt(f, t);
            ASSERT_TRUE(big);
            const double lead = *big / std::pow(t, c.degree);
            EXPECT_GT(std::fabs(lead), 0.4);
            EXPECT_LT(std::fabs(lead), 2.1);
            EXPECT_LT(std::fabs(*big / std::pow(t, c.degree + 1)), 1e-3);
            if (lead < 0)
                ++negative;
            // Small integer coefficients, turning points near the origin:
            // the values at the integers in [-8, 8] are whole or halves.
            for (int s = -8; s <= 8; ++s) {
                const auto v = finiteValueAt(f, s);
                ASSERT_TRUE(v);
                // Doubling each value and comparing with the nearest integer accepts whole numbers
                // and halves: 2.5 doubles to 5.
                EXPECT_NEAR(2 * *v, std::round(2 * *v), 1e-6) << s;
            }
            if (c.variant == 2 && c.degree == 4) { // an even quartic moved up or down
                EXPECT_NEAR(*finiteValueAt(f, 3), *finiteValueAt(f, -3), 1e-9);
            }
            if (c.variant == 2 && c.degree == 5) { // an unmoved odd quintic
                EXPECT_NEAR(*finiteValueAt(f, 3), -*finiteValueAt(f, -3), 1e-9);
            }
            if (c.variant == 1 && c.degree == 2) {
                EXPECT_NEAR(lead, 1.0, 1e-3);
            }
        }
        // With negation 1, no seed may give a negative leading coefficient. With negation 0, a
        // negative one must appear, but only when there are at least 50 seeds, so a short run
        // cannot fail by chance.
        if (c.negation == 1) {
            EXPECT_EQ(negative, 0);
        } else if (seeds >= 50) {
            EXPECT_GT(negative, 0);
        }
    }
}

TEST(SmoothFunction, DegreeOutsideRangeRefused)
{
    // Degrees outside 2 to 5 are refused before any draw. The next random value after the call
    // must equal the first value after reseeding, and f must keep its 7.
    for (int degree : {1, 6, 0, -2}) {
        MExpression f("7");
        runtimeSrand(5);
        EXPECT_FALSE(randomSmoothFunction(degree, x, f, 0, 0, 0));
        EXPECT_TRUE(f.isIdentical(MExpression("7")));
        const int next = runtimeRand();
        runtimeSrand(5);
        const int first = runtimeRand();
        EXPECT_EQ(next, first) << "nothing drawn";
    }
}

TEST(ExtremaSmooth, SameSeedSameFunction)
{
    MExpression a, b;
    for (int degree = 2; degree <= 5; ++degree) {
        // Reseeding before each call makes the two builds use the same draws, so they must be
        // identical for every degree from 2 to 5 and for the extrema function.
        runtimeSrand(42);
        randomSmoothFunction(degree, x, a, 0, 0, 0);
        runtimeSrand(42);
        randomSmoothFunction(degree, x, b, 0, 0, 0);
        EXPECT_TRUE(a.isIdentical(b)) << degree;
    }
    runtimeSrand(43);
    randomExtremaFunction(x, a, false, false);
    runtimeSrand(43);
    randomExtremaFunction(x, b, false, false);
    EXPECT_TRUE(a.isIdentical(b));
}

} // namespace

} // namespace extrema_smooth_test
