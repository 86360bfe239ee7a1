// Random letters, primes, divisors, right triangles, coefficients and the
// wrong-value pickers, over many seeds.

#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"
#include "generators/common/RandomValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace random_values_test {

namespace {

// This is the number of seeds that each property loop runs.
constexpr int kSeeds = 400;

// The result of evaluate is ignored, and v starts as NaN before the call.
double valueOf(const MExpression& e)
{
    double v = std::nan("");
    e.evaluate(v);
    return v;
}

} // namespace

TEST(RandomValues, LettersFallBackToTheirDefaults)
{
    runtimeSrand(3);
    MExpression a;
    MExpression b;
    for (int i = 0; i < 20; ++i) {
        // With both default letters in use, the pair is still expected to be a and b every time.
        randomVariablePair(a, b, "ab");
        EXPECT_TRUE(a.isEquivalent(MExpression("a")));
        EXPECT_TRUE(b.isEquivalent(MExpression("b")));
    }
    std::set<std::string> pairs;
    for (int i = 0; i < 200; ++i) {
        randomVariablePair(a, b, "abc");
        pairs.insert(a.editableText(false).constData() +
                     std::string(b.editableText(false).constData()));
    }
    // With "abc" in use, 200 draws must produce exactly these four pairs.
    EXPECT_EQ(pairs, (std::set<std::string>{"xy", "mn", "ab", "uv"}));
    for (int i = 0; i < 100; ++i)
        EXPECT_NE(std::string("xnabmkvrp").find(randomVariableLetter("")), std::string::npos);
    MExpression c;
    MExpression d;
    randomVariableQuad(a, b, c, d, "pqrs");
    EXPECT_TRUE(d.isEquivalent(MExpression("s")));
}

TEST(RandomValues, PrimesAndDivisors)
{
    runtimeSrand(5);
    // The bound is exclusive: 3 leaves only 2. For negative and zero bounds 2 is also expected.
    for (int n : {-7, 0, 2, 3})
        EXPECT_EQ(randomPrimeUpTo(n), 2) << n;
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        const int p = randomPrimeUpTo(50);
        EXPECT_TRUE(isPrime(p) && p <= 47) << p;
        seen.insert(p);
        const int q = randomPrimeUpTo(4);
        EXPECT_TRUE(q == 2 || q == 3);
        EXPECT_TRUE(isPrime(randomPrimeUpTo(100000)));
    }
    // There are 15 primes below 50, from 2 to 47, and 300 draws are expected to hit every one.
    EXPECT_EQ(seen.size(), 15u);

    std::set<int> divisors;
    for (int i = 0; i < 300; ++i)
        divisors.insert(randomDivisor(12, false));
    // With false, 1 is never drawn, so 12 gives only its divisors 2, 3, 4, 6 and 12.
    EXPECT_EQ(divisors, (std::set<int>{2, 3, 4, 6, 12}));
    EXPECT_EQ(randomDivisor(7, false), 7);
    EXPECT_EQ(randomDivisor(1, true), 1);
    EXPECT_EQ(randomDivisor(-12, true), 1);
    // A large prime is found without walking every number below it.
    EXPECT_EQ(randomDivisor(2147483647, false), 2147483647);
}

TEST(RandomValues, TriplesSatisfyPythagorasWithinTheirBound)
{
    for (int seed = 1; seed <= kSeeds; ++seed) {
        runtimeSrand(unsigned(seed));
        // A bound below 5 is still expected to allow 3-4-5, which is why the check uses
        // qMax(maxSide, 5). The 2000000000 bound tests very large triples.
        for (int maxSide : {-3, 4, 5, 13, 60, 1000, 2000000000}) {
            int a = 0;
            int b = 0;
            int c = 0;
            randomScaledPythagoreanTriple(a, b, c, maxSide);
            // The sides are widened to qint64 before squaring, because a hypotenuse near 2e9
            // squared overflows a 32-bit int.
            ASSERT_EQ(qint64(a) * a + qint64(b) * b, qint64(c) * c) << seed << " " << maxSide;
            EXPECT_LT(a, b);
            EXPECT_LE(c, qMax(maxSide, 5));
        }
        MExpression legA;
        MExpression legB;
        MExpression hypotenuse;
        randomRightTriangleSides(legA, legB, hypotenuse, 40, 100);
        ASSERT_TRUE(legA.isInteger() && legB.isInteger() && hypotenuse.isInteger());
        EXPECT_LT(valueOf(legA), valueOf(legB));
        for (int maxSize : {1, 2, 3, 40, 200}) {
            randomRightTriangleSides(legA, legB, hypotenuse, maxSize, 0);
            // A maximum size of 1 may leave no leg that fits, so an undefined result is allowed
            // there.
            if (maxSize < 2 && !legA.isLegal())
                continue; // no leg fits: undefined
            const double x = valueOf(legA);
            const double y = valueOf(legB);
            const double h = valueOf(hypotenuse);
            ASSERT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(h));
            // The tolerance is relative to h², because the sides here need not be integers.
            EXPECT_NEAR(x * x + y * y, h * h, 1e-9 * h * h) << seed << " " << maxSize;
        }
    }
}

TEST(RandomValues, CoefficientsStayInTheirRangeAndKind)
{
    for (int seed = 1; seed <= kSeeds; ++seed) {
        runtimeSrand(unsigned(seed));
        // Integers.
        const MExpression i = randomNumberExpression(-4, 6, kIntegerKind, true, 2);
        int v = 0;
        ASSERT_TRUE(i.getIntegerValue(v));
        EXPECT_TRUE(v >= -4 && v <= 6 && v != 0 && v != 2) << v;
        EXPECT_EQ(valueOf(randomNumberExpression(4, 4, kIntegerKind)), 4);
        // Decimals with two places: 0.01 to 1, never 0.
        int thousandths = 0;
        const MExpression d =
            randomNumberExpression(0, 1, kDecimalKind, thousandths, false, 0, 0, 2);
        const double dv = valueOf(d);
        EXPECT_TRUE(dv > 0 && dv <= 1) << dv;
        // Two decimal places means the value times 100 is an integer.
        EXPECT_TRUE(isNearlyInteger(dv * 100, 400)) << dv;
        EXPECT_EQ(thousandths, int(std::trunc(dv * 1000 + (dv > 0 ? 1e-9 : -1e-9))));
        // Fractions from a non-negative range are never negative.
        EXPECT_GE(valueOf(randomNumberExpression(0, 9, kReducedFractionKind)), 0);
        const double f = valueOf(randomNumberExpression(-3, 5, kReducedFractionKind, true));
        // p / d with p from -2d to 2d, or (one time in 14) an integer of the range.
        EXPECT_TRUE(f != 0 && (std::fabs(f) <= 2 || (isNearlyInteger(f, 4) && f >= -3 && f <= 5)))
            << f;
        // Mixed numbers: whole, or a fraction part over 2 to 5.
        const double m = valueOf(randomNumberExpression(1, 5, kMixedNumberKind));
        bool found = isNearlyInteger(m, 400);
        for (int den = 2; den <= 5 && !found; ++den)
            found = isNearlyInteger(m * den, 400);
        EXPECT_TRUE(found) << m;
        // A given denominator of a mixed number.
        const double g = valueOf(randomNumberExpression(1, 9, kMixedNumberKind, false, 0, 7));
        EXPECT_TRUE(isNearlyInteger(g * 7, 400)) << g;
    }
    // Kinds 0 and 7 are not valid kinds and must give −99.
    EXPECT_EQ(valueOf(randomNumberExpression(1, 5, 0)), -99);
    EXPECT_EQ(valueOf(randomNumberExpression(1, 5, 7)), -99);
}

TEST(RandomValues, DrawsWithoutAnAdmissibleValueEndUndefined)
{
    runtimeSrand(9);
    EXPECT_FALSE(randomNumberExpression(0, 0, kIntegerKind, true).isLegal());
    EXPECT_FALSE(randomNumberExpression(5, 5, kIntegerKind, false, 5).isLegal());
    EXPECT_FALSE(randomNumberExpression(0, 0, kDecimalKind).isLegal());
    int thousandths = 7;
    // The count is expected to be reset from 7 to 0 even though the draw fails.
    EXPECT_FALSE(randomNumberExpression(0, 0, kIntegerKind, thousandths, true, 0, 0, 0).isLegal());
    EXPECT_EQ(thousandths, 0);
    // With step 1 and a soft range of 4.5 to 5.5, only the value 5 itself fits, so no nearby value
    // exists and the result is NaN.
    EXPECT_TRUE(std::isnan(randomNearbyValue(5, 1, 0, 4.5, 5.5, false, -100, 0)));
    EXPECT_TRUE(std::isnan(randomNearbyValue(5, 0, 0.5, -100, 100, false, -100, 1)));
    EXPECT_TRUE(std::isnan(randomDistractorValue(5, 0, 1, 0.5, -100, 100, -100, 1)));
}

TEST(RandomValues, WrongValuesAreNeverTheRightOne)
{
    struct Case
    {
        double value;
        double spread;
        double step;
        double fraction;
        double softMin;
        double softMax;
        double hardMin;
        int minCount;
        bool nice;
    };
    const Case cases[] = {
        {50, 5, 1, 0.3, 0, 1000, -1000, 3, true},    {0.75, 0.1, 0.01, 0.5, 0, 1, -1, 4, false},
        {3, 1, 1, 0.1, 0, 10, 0, 2, true},           {-40, 4, 0.5, 0.25, -100, 0, -200, 3, false},
        {1000, 50, 10, 0.05, 0, 100000, 0, 4, true}, {1, 0.25, 0.25, 0, 0, 2, -5, 3, false},
    };
    for (const Case& c : cases) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            runtimeSrand(unsigned(seed));
            const double nearby = randomNearbyValue(c.value, c.step, c.fraction, c.softMin,
                                                    c.softMax, c.nice, c.hardMin, c.minCount);
            ASSERT_TRUE(std::isfinite(nearby)) << c.value << " seed " << seed;
            EXPECT_FALSE(nearlyEqual(nearby, c.value, 4)) << c.value;
            const double wrong = randomDistractorValue(c.value, c.spread, c.step, c.fraction,
                                                       c.softMin, c.softMax, c.hardMin, c.minCount);
            ASSERT_TRUE(std::isfinite(wrong)) << c.value << " seed " << seed;
            EXPECT_FALSE(nearlyEqual(wrong, c.value, 4)) << c.value;
            // A distractor must be at least spread away from the value. The factor 1 − 1e-12
            // absorbs rounding.
            EXPECT_GE(std::fabs(wrong - c.value), c.spread * (1 - 1e-12))
                << c.value << " " << wrong;
        }
    }
}

TEST(RandomValues, JitterIsDeterministicWithinZeroAndOne)
{
    // The inputs include both zeros, a tiny value, the infinities, NaN, and numbers just outside
    // the 32-bit int range (2^31 and −2^31−1).
    const double special[] = {0,         -0.0, 1e-300,       -1,           2.5,    -2.5,
                              1e9,       -1e9, 3e15,         1e300,        -1e300, INFINITY,
                              -INFINITY, NAN,  2147483648.0, -2147483649.0};
    for (double x : special) {
        const double j = valueJitter(x);
        EXPECT_TRUE(j >= 0 && j <= 1) << x;
        // A second call with the same input must return the same result.
        EXPECT_EQ(valueJitter(x), j) << x;
    }
    runtimeSrand(1);
    std::set<double> values;
    for (int i = 0; i < 2000; ++i) {
        // Dividing by 7 makes most inputs non-integers.
        const double x = (runtimeRand() - 16384) / 7.0;
        const double j = valueJitter(x);
        ASSERT_TRUE(j >= 0 && j <= 1) << x;
        EXPECT_EQ(valueJitter(x), j);
        values.insert(j);
    }
    // It spreads: many different results.
    EXPECT_GT(values.size(), 500u);
}

} // namespace random_values_test
