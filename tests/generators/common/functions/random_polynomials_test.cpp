// Random linear, quadratic and cubic polynomials and rational functions,
// judged by their values.

#include "generators/common/functions/RandomPolynomials.h"

#include "expression_values.h"
#include "generators/common/functions/RandomTerms.h"
#include "generators/common/functions/WrongAnswerPerturbation.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace random_polynomials_test {

namespace {

// Checks the random polynomial and rational-function builders by sampling their values rather than
// by reading their expression trees. cubicThroughValues recovers four coefficients from values at
// -1, 0, 1 and 2, and isCubicOrLess confirms them at four other points, so coefficient checks are
// only trusted after both pass. Every draw is preceded by runtimeSrand on the shared generator, so
// a failing seed can be replayed. The refusal tests also expect a failed build to leave its output
// variable q untouched.
const MExpression kX("x");

// The coefficients of a polynomial of degree at most 3 from its values at
// -1, 0, 1 and 2 (constant first).
struct Cubic
{
    double a0, a1, a2, a3;
};

// With p(x) = a0 + a1 x + a2 x^2 + a3 x^3: p(0) gives a0, p(1)+p(-1) is 2(a0+a2), p(1)-p(-1) is
// 2(a1+a3), and p(2) minus a0, 4 a2 and 2(a1+a3) leaves 6 a3. For x^3-x the values 0, 0, 0, 6 give
// a0 = a2 = 0, a3 = 1 and a1 = -1. Any undefined value gives nullopt.
std::optional<Cubic> cubicThroughValues(const MExpression& f)
{
    const auto m1 = valueAt(f, -1);
    const auto v0 = valueAt(f, 0);
    const auto p1 = valueAt(f, 1);
    const auto p2 = valueAt(f, 2);
    if (!m1 || !v0 || !p1 || !p2)
        return std::nullopt;
    Cubic c{};
    c.a0 = *v0;
    c.a2 = (*p1 + *m1) / 2 - c.a0;
    const double oddSum = (*p1 - *m1) / 2; // a1 + a3
    c.a3 = (*p2 - 4 * c.a2 - c.a0 - 2 * oddSum) / 6;
    c.a1 = oddSum - c.a3;
    return c;
}

// The polynomial through those values agrees with f elsewhere too.
bool isCubicOrLess(const MExpression& f, const Cubic& c)
{
    // These points lie outside -1..2, so a function that only agrees with the fitted cubic there
    // shows a gap; the tolerance grows with |p|, 1e-7 times (1 + |p|).
    for (double x : {-3.5, 0.25, 3.0, 7.0}) {
        const auto v = valueAt(f, x);
        const double p = ((c.a3 * x + c.a2) * x + c.a1) * x + c.a0;
        if (!v || std::fabs(*v - p) > 1e-7 * (1 + std::fabs(p)))
            return false;
    }
    return true;
}

// Both the integer test and the range ends allow 1e-9, so a fitted coefficient such as
// 1.9999999999 still counts as a whole 2 inside 2..2.
bool isWholeIn(double v, int lo, int hi)
{
    return std::fabs(v - std::round(v)) < 1e-9 && v >= lo - 1e-9 && v <= hi + 1e-9;
}

TEST(RandomLinearPolynomial, SlopeAndConstant)
{
    // Each seed makes three draws; only the second feeds the count of zero constants.
    const int seeds = propertySeeds();
    int withoutConstant = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        runtimeSrand(seed);
        MExpression f;
        // The test expects a last argument of 1 to force a nonzero constant from -5..5 and 0 to
        // allow a zero one, with the slope fixed by the range 2..2.
        ASSERT_TRUE(randomLinearPolynomial(kX, 1, 2, 2, -5, 5, f, 1));
        auto c = cubicThroughValues(f);
        ASSERT_TRUE(c && isCubicOrLess(f, *c)) << text(f);
        EXPECT_TRUE(c->a1 == 2 && c->a2 == 0 && c->a3 == 0) << text(f);
        EXPECT_TRUE(c->a0 != 0 && isWholeIn(c->a0, -5, 5)) << text(f);

        ASSERT_TRUE(randomLinearPolynomial(kX, 1, 2, 2, -5, 5, f, 0));
        c = cubicThroughValues(f);
        ASSERT_TRUE(c && isCubicOrLess(f, *c)) << text(f);
        EXPECT_EQ(c->a1, 2) << text(f);
        withoutConstant += c->a0 == 0;

        // A constant range of 0..0 must give a pure multiple of x with a nonzero slope.
        ASSERT_TRUE(randomLinearPolynomial(kX, 1, -5, 5, 0, 0, f, 1));
        c = cubicThroughValues(f);
        ASSERT_TRUE(c && isCubicOrLess(f, *c)) << text(f);
        EXPECT_TRUE(c->a1 != 0 && isWholeIn(c->a1, -5, 5) && c->a0 == 0) << text(f);
    }
    // The bounds need enough seeds to be stable; at 200 seeds the count must fall strictly between
    // 25 and 80.
    if (seeds >= 100) { // a quarter of the time
        EXPECT_GT(withoutConstant, seeds / 8);
        EXPECT_LT(withoutConstant, seeds * 4 / 10);
    }
}

TEST(RandomQuadraticPolynomial, SettingsByValue)
{
    for (int seed = 1; seed <= propertySeeds(); ++seed) {
        runtimeSrand(seed);
        MExpression f;
        // The test expects setting 1 to give no x term and a nonzero constant, and setting 3 to
        // make all three coefficients nonzero.
        ASSERT_TRUE(randomQuadraticPolynomial(kX, 1, 1, 4, -5, 5, f, 1));
        auto c = cubicThroughValues(f);
        ASSERT_TRUE(c && isCubicOrLess(f, *c)) << text(f);
        EXPECT_TRUE(isWholeIn(c->a2, 1, 4) && c->a1 == 0 && c->a3 == 0) << text(f);
        EXPECT_TRUE(c->a0 != 0 && isWholeIn(c->a0, -5, 5)) << text(f);

        ASSERT_TRUE(randomQuadraticPolynomial(kX, 1, -2, 2, -2, 2, f, 3));
        c = cubicThroughValues(f);
        ASSERT_TRUE(c && isCubicOrLess(f, *c)) << text(f);
        EXPECT_TRUE(c->a2 != 0 && isWholeIn(c->a2, -2, 2) && c->a3 == 0) << text(f);
        EXPECT_TRUE(c->a1 != 0 && isWholeIn(c->a1, -2, 2)) << text(f);
        EXPECT_TRUE(c->a0 != 0 && isWholeIn(c->a0, -2, 2)) << text(f);
    }
    // The test expects setting 2 to be refused with these ranges, and f must keep its marker q.
    MExpression f("q");
    EXPECT_FALSE(randomQuadraticPolynomial(kX, 1, 1, 4, -5, 5, f, 2));
    EXPECT_EQ(f.zivodiVariable(), 'q');
}

TEST(RandomCubicPolynomial, NoCriticalPoint)
{
    // Both flags must be set over the 40 seeds, showing that both signs are drawn.
    bool negated = false;
    bool plain = false;
    for (int seed = 1; seed <= 40; ++seed) {
        runtimeSrand(seed);
        MExpression f;
        ASSERT_TRUE(randomCubicPolynomial(kX, 1, 1, 1, 0, 0, f, 4));
        // m = h = r = 1: 3 (x^3/3 - x^2/2 + x + 1), either sign.
        const MExpression expected("x^3 - 3/2*x^2 + 3x + 3");
        const auto at = valueAt(f, 2.5);
        ASSERT_TRUE(at) << text(f);
        // The expected cubic is 16.75 at 2.5, so the result must match it or its negation, and the
        // sign of the value there tells which one was drawn.
        const double e = *valueAt(expected, 2.5);
        EXPECT_TRUE(std::fabs(*at - e) < 1e-9 || std::fabs(*at + e) < 1e-9) << text(f);
        (*at > 0 ? plain : negated) = true;
    }
    EXPECT_TRUE(plain && negated);

    for (int seed = 1; seed <= propertySeeds(); ++seed) {
        runtimeSrand(seed);
        MExpression f;
        ASSERT_TRUE(randomCubicPolynomial(kX, 1, -3, 3, 0, 0, f, 4));
        const auto c = cubicThroughValues(f);
        ASSERT_TRUE(c && isCubicOrLess(f, *c)) << text(f);
        // The test expects a leading coefficient of magnitude 1 even though the range is -3..3.
        EXPECT_EQ(std::fabs(c->a3), 1) << text(f);
        // f' = 3 a3 x^2 + 2 a2 x + a1 has no real zero.
        EXPECT_LT(4 * c->a2 * c->a2 - 12 * c->a3 * c->a1, 0) << text(f);
    }
}

// Third differences of a polynomial of degree two or less vanish.
bool looksPolynomial(const MExpression& f)
{
    // Samples at 10..13; for x^2 the values 100, 121, 144, 169 give 169 - 432 + 363 - 100 = 0. Any
    // undefined sample counts as not polynomial, and the tolerance is absolute.
    double v[4];
    for (int i = 0; i < 4; ++i) {
        const auto value = valueAt(f, 10 + i);
        if (!value)
            return false;
        v[i] = *value;
    }
    return std::fabs(v[3] - 3 * v[2] + 3 * v[1] - v[0]) < 1e-12;
}

TEST(RandomRationalFunction, NeverAPolynomial)
{
    for (int seed = 1; seed <= propertySeeds(); ++seed) {
        runtimeSrand(seed);
        MExpression f;
        ASSERT_TRUE(randomRationalFunction(23, kX, 1, 1, 1, f));
        EXPECT_FALSE(looksPolynomial(f)) << text(f);
        // (x^2 + k1) / (x^2 + k2) tends to 1 and is even.
        EXPECT_NEAR(valueAt(f, 1e4).value_or(0), 1, 1e-6) << text(f);
        // The two defaults differ, so undefined values on both sides cannot pass as equal.
        EXPECT_NEAR(valueAt(f, 1.7).value_or(0), valueAt(f, -1.7).value_or(1), 1e-12) << text(f);

        ASSERT_TRUE(randomRationalFunction(23, kX, 1, 3, 2, f));
        EXPECT_FALSE(looksPolynomial(f)) << text(f);
        // With these arguments the test expects a limit of 1.5 at large x instead of 1.
        EXPECT_NEAR(valueAt(f, 1e4).value_or(0), 1.5, 1e-6) << text(f);

        ASSERT_TRUE(randomRationalFunction(30, kX, 1, 2, 2, f));
        EXPECT_FALSE(looksPolynomial(f)) << text(f);
        // k / (m x + b): the reciprocal is linear, k in -2..2 and m in 1..2.
        // Sampled right of every pole -b/m (|b| <= 5).
        const auto at0 = valueAt(f, 10);
        const auto at1 = valueAt(f, 11);
        const auto at2 = valueAt(f, 12);
        ASSERT_TRUE(at0 && at1 && at2) << text(f);
        // The second difference of 1/f at 10, 11, 12 is zero only if the reciprocal is linear
        // there.
        EXPECT_NEAR(1 / *at2 - 2 / *at1 + 1 / *at0, 0, 1e-9) << text(f);
        const double slope = 1 / *at1 - 1 / *at0; // m / k
        // The reciprocal's slope is m/k, so 1/slope is k for m = 1 and k/2 for m = 2; for k = -2,
        // m = 2 the slope is -1 and 2k = -2 lies in range.
        const double k = 1 / slope;               // for m = 1; 2 / slope for m = 2
        EXPECT_TRUE(isWholeIn(k, -2, 2) || isWholeIn(2 * k, -2, 2)) << text(f);
    }
}

// Every builder gives the same function for the same seed.
TEST(RandomBuilders, SameSeedSameFunction)
{
    // Each entry wraps one generator, including term, fraction and perturbation builders from
    // other headers, so one loop covers all of them.
    const std::function<bool(MExpression&)> builders[] = {
        [](MExpression& o) { return randomLinearPolynomial(kX, 1, -5, 5, -5, 5, o, 0); },
        [](MExpression& o) { return randomQuadraticPolynomial(kX, 1, -5, 5, -5, 5, o, 3); },
        [](MExpression& o) { return randomCubicPolynomial(kX, 1, -3, 3, 0, 0, o, 4); },
        [](MExpression& o) { return randomRationalFunction(23, kX, 1, 2, 3, o); },
        [](MExpression& o) { return randomRationalFunction(30, kX, 1, 2, 2, o); },
        [](MExpression& o) { return randomTerm(4, 2, 1, 6, -4, 4, kX, &o); },
        [](MExpression& o) { return randomFractionInRange(MExpression("-PI"), MExpression(1), o); },
        [](MExpression& o) {
            o = MExpression("7/3");
            perturbExpression(o, 0);
            return true;
        },
    };
    int index = 0;
    for (const auto& build : builders) {
        for (int seed = 1; seed <= 20; ++seed) {
            // Reseeding before each build means any difference between first and second shows the
            // result depends on something besides the seed.
            runtimeSrand(seed);
            MExpression first;
            ASSERT_TRUE(build(first)) << index;
            runtimeSrand(seed);
            MExpression second;
            ASSERT_TRUE(build(second)) << index;
            EXPECT_TRUE(first.isIdentical(second))
                << index << ": " << text(first) << " then " << text(second);
        }
        ++index;
    }
}

TEST(RandomPolynomialsLoops, ImpossibleRangesFail)
{
    struct Case
    {
        const char* name;
        std::function<bool(MExpression&)> run;
    };
    // Each case has settings the test expects to be impossible, such as a leading coefficient
    // range of 0..0 for a cubic.
    const Case cases[] = {
        {"cubic with lead 0..0",
         [](MExpression& o) { return randomCubicPolynomial(kX, 1, 0, 0, 0, 0, o, 4); }},
        {"rational 23 over a constant",
         [](MExpression& o) { return randomRationalFunction(23, kX, 1, 1, 0, o); }},
        {"rational 30 with numerator 0",
         [](MExpression& o) { return randomRationalFunction(30, kX, 1, 0, 2, o); }},
        {"cubic of setting 3",
         [](MExpression& o) { return randomCubicPolynomial(kX, 1, 1, 1, 0, 0, o, 3); }},
        {"rational of pattern 22",
         [](MExpression& o) { return randomRationalFunction(22, kX, 1, 1, 1, o); }},
    };
    for (const Case& c : cases) {
        // A fixed seed keeps a failure reproducible.
        runtimeSrand(5);
        MExpression out("q");
        EXPECT_FALSE(c.run(out)) << c.name;
        EXPECT_EQ(out.zivodiVariable(), 'q') << c.name << ": " << text(out);
    }
}

} // namespace

} // namespace random_polynomials_test
