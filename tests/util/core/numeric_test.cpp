/*
 * Checks the numeric helpers against tables of expected results, one test per family: tolerant
 * comparison, rounding, gcd and square factors, primality, overflow-aware multiply-divide and
 * counting, fraction approximation, factor-pair stepping, signs and parity, quadratic roots,
 * angles and ASCII classes. Each table row runs through a loop whose failure message streams that
 * row's inputs, so a failing row names itself. The rows lean on edges: NaN, infinities, INT_MIN
 * and INT_MAX, zero, and values just either side of a tolerance.
 */
#include "util/core/NumericHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace numeric_test {

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
} // namespace

TEST(NumericTolerance, NearlyEqual)
{
    // Rows give two values, the tolerance factor k and the expected answer, bracketing each
    // threshold: at k = 4 a gap of 1e-14 from 0 passes and 1e-12 fails, and at k = 400 a gap of
    // 1e-13 from 3 passes and 1e-9 fails. The infinity row must come out unequal even though
    // infinity == infinity holds for plain doubles.
    struct Case
    {
        double a, b, k;
        bool expected;
    };
    const Case cases[] = {
        {0.1 + 0.2, 0.3, 4, true},
        {1e-14, 0, 4, true},
        {1e-12, 0, 4, false},
        {1e9, 1e9 + 1e-6, 4, true}, // relative tolerance for large values
        {1e9, 1e9 + 1e-3, 4, false},
        {2.9999999999999, 3, 400, true},
        {2.999999999, 3, 400, false},
        {-1.0, 1.0, 4, false}, // a + b = 0 leaves only the absolute floor
        {kNaN, kNaN, 4, false},
        {kInf, kInf, 4, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nearlyEqual(c.a, c.b, c.k), c.expected) << c.a << " vs " << c.b;

    EXPECT_TRUE(nearlyEqualAbs(1.0, 1.05, 0.1));
    EXPECT_FALSE(nearlyEqualAbs(1.0, 1.1, 0.1)); // the bounds are open
    EXPECT_TRUE(isNearlyInteger(-4.00000000000001, 400));
    EXPECT_FALSE(isNearlyInteger(4.5, 400));
    EXPECT_FALSE(isNearlyInteger(1e12, 400)); // beyond the int range, never an int
}

TEST(NumericRounding, ToIntRoundsHalfAwayFromZeroAndSaturates)
{
    // Each row checks rounding, floor and ceiling together. ±2.5 rounds away from zero to ±3,
    // while its floor and ceiling differ by sign. Infinities and values beyond int clamp to
    // INT_MAX or INT_MIN, and NaN gives 0. 2147483647.4 has a ceiling of 2^31, one past INT_MAX,
    // so its ceiling clamps as well.
    struct Case
    {
        double x;
        int round, floor, ceil;
    };
    const Case cases[] = {
        {2.5, 3, 2, 3},
        {-2.5, -3, -3, -2},
        {2.49, 2, 2, 3},
        {-0.4, 0, -1, 0},
        {3e9, INT_MAX, INT_MAX, INT_MAX},
        {-3e9, INT_MIN, INT_MIN, INT_MIN},
        {2147483647.4, INT_MAX, INT_MAX, INT_MAX},
        {-2147483648.4, INT_MIN, INT_MIN, INT_MIN},
        {kInf, INT_MAX, INT_MAX, INT_MAX},
        {-kInf, INT_MIN, INT_MIN, INT_MIN},
        {kNaN, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roundToInt(c.x), c.round) << c.x;
        EXPECT_EQ(floorToInt(c.x), c.floor) << c.x;
        EXPECT_EQ(ceilToInt(c.x), c.ceil) << c.x;
    }
}

TEST(NumericRounding, ToFractionUsesTheBiasedHalf)
{
    // Each row rounds x to a multiple of 1/n: 2.345 with n = 100 is 234.5 hundredths, and both
    // signs go away from zero to ±2.35. With n = 0, x is returned as it is.
    struct Case
    {
        double x;
        int n;
        double expected;
    };
    const Case
        cases[] =
            {
                {2.345, 100, 2.35},      {-2.345, 100, -2.35},
                {1.04999996, 10, 1.1}, // a hair below half a step still rounds up
                {1.0499989, 10, 1.0},  // further below does not
                {-1.04999996, 10, -1.1}, {0.12344, 10000, 0.1234},
                {7.0, 100, 7.0},         {2.5, 0, 2.5},
            };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(roundToFraction(c.x, c.n), c.expected) << c.x << " / " << c.n;

    EXPECT_DOUBLE_EQ(roundToMultiple(7.4, 0.5), 7.5);
    EXPECT_DOUBLE_EQ(roundToMultiple(-7.25, 0.5), -7.5);

    // 12 and 13 are 2.4 and 2.6 fives, so they go to 10 and 15, mirrored for negatives. INT_MAX
    // lies midway between INT_MAX - 1 and 2^31, and the expected result stays INT_MAX.
    const std::pair<std::pair<int, int>, int> multiples[] = {
        {{12, 5}, 10}, {{13, 5}, 15}, {{-12, 5}, -10}, {{-13, 5}, -15}, {{INT_MAX, 2}, INT_MAX}};
    for (const auto& m : multiples)
        EXPECT_EQ(roundIntToMultiple(m.first.first, m.first.second), m.second)
            << m.first.first << ", " << m.first.second;
}

TEST(NumericDivisibility, GcdAndSquareFactors)
{
    struct Case
    {
        int a, b, expected;
    };
    // Signs are ignored (-12 and 18 give 6), and a 0 on either side gives 1. INT_MIN has magnitude
    // 2^31, which no int holds, yet with 6 it gives 2 and with 1 << 30 it gives 2^30.
    const Case gcds[] = {
        {0, 7, 1},
        {7, 0, 1},
        {-12, 18, 6},
        {17, 5, 1},
        {INT_MIN, 6, 2},
        {INT_MIN, INT_MAX, 1},
        {INT_MIN, 1 << 30, 1 << 30},
        {INT_MIN, INT_MIN, INT_MIN}, // 2^31 has no int; dividing by it still reduces to 1
    };
    for (const Case& c : gcds)
        EXPECT_EQ(gcd(c.a, c.b), c.expected) << c.a << ", " << c.b;

    // Each pair is an input and the largest perfect square dividing its magnitude: 72 = 36 * 2
    // gives 36 and -72 gives the same. A prime or 0 gives 1, and INT_MIN = -2^31 gives 2^30.
    const std::pair<int, int> squares[] = {{72, 36},           {50, 25},    {0, 1},
                                           {-72, 36},          {97, 1},     {1024, 1024},
                                           {INT_MIN, 1 << 30}, {INT_MAX, 1}};
    for (const auto& s : squares)
        EXPECT_EQ(largestSquareFactor(s.first), s.second) << s.first;
}

TEST(NumericDivisibility, IsPrime)
{
    const std::vector<int> primes = {2, 3, 23, 29, 31, 839, 853, 7919, 65521, 2147483647};
    const std::vector<int> others = {1, 0, -7, INT_MIN, 4, 9, 841, 1001, 961, 65536, 2147483646};
    for (int n : primes)
        EXPECT_TRUE(isPrime(n)) << n;
    for (int n : others)
        EXPECT_FALSE(isPrime(n)) << n;

    // Agrees with plain trial division over the range where the shortcuts apply.
    for (int n = 2; n < 5000; ++n) {
        // The reference rule: n is prime when no d with d*d <= n divides it. For 2 and 3 the inner
        // loop never runs. ASSERT stops at the first disagreement instead of reporting thousands.
        bool prime = true;
        for (int d = 2; d * d <= n; ++d)
            prime = prime && n % d != 0;
        ASSERT_EQ(isPrime(n), prime) << n;
    }
}

TEST(NumericCounting, MulDiv)
{
    struct Case
    {
        int a, b, c, expected;
    };
    // Rows expect a*b/c rounded to nearest with halves away from zero, and -1 when c is 0 or the
    // result overflows int. 5*3/2 = 7.5 gives 8, 12*274/240 = 13.7 gives 14, and 65536*65536/1 =
    // 2^32 gives -1. INT_MAX*INT_MAX/INT_MAX returns INT_MAX, so the product must not overflow on
    // the way.
    const Case cases[] = {
        {5, 3, 2, 8},
        {-5, 3, 2, -8},
        {5, -3, -2, 8},
        {7, 1, 3, 2},
        {1, 1, 0, -1},
        {65536, 65536, 1, -1},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, 1, INT_MIN, 1},
        {INT_MIN, -1, 1, -1},
        {12, 274, 240, 14},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(NumericCounting, FactorialsCombinationsAndArrangements)
{
    // 12! is the largest factorial an int holds; 13! = 6227020800 does not fit and gives 0, as do
    // negative arguments.
    EXPECT_EQ(factorial(0), 1);
    EXPECT_EQ(factorial(1), 1);
    EXPECT_EQ(factorial(12), 479001600);
    EXPECT_EQ(factorial(13), 0);
    EXPECT_EQ(factorial(-1), 0);
    EXPECT_EQ(factorial(INT_MAX), 0);

    // Each row gives n, k, C(n, k) and P(n, k), with 0 expected for out-of-order or negative
    // arguments and for overflow. C(30, 14) = 145422675 fits while P(30, 14) does not, and P(13,
    // 13) = 13! overflows although C(13, 13) = 1.
    struct Case
    {
        int n, k, binomial, permutations;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {5, 0, 1, 1},
        {5, 5, 1, 120},
        {5, 2, 10, 20},
        {5, 6, 0, 0},
        {5, -1, 0, 0},
        {-3, 1, 0, 0},
        {30, 14, 145422675, 0},
        {34, 17, 0, 0}, // 2333606220 does not fit
        {30, 15, 0, 0}, // 155117520 fits, but an intermediate product does not
        {INT_MAX, 1, INT_MAX, INT_MAX},
        {INT_MAX, 2, 0, 0},
        {12, 12, 1, 479001600},
        {13, 13, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(binomialCoefficient(c.n, c.k), c.binomial) << c.n << " choose " << c.k;
        EXPECT_EQ(permutationCount(c.n, c.k), c.permutations) << c.n << " P " << c.k;
    }
}

TEST(NumericFractions, ApproximateFraction)
{
    struct Case
    {
        double x;
        bool ok;
        int num, den;
    };
    // Rows give x, whether a fraction is found, and the expected numerator and denominator. The
    // sign goes on the numerator, so -0.125 gives -1/8. Values a hair from an integer collapse to
    // it, as -5.0000000000001 does to -5/1. 1234567.5 gives 2469135/2.
    const Case cases[] = {
        {0.75, true, 3, 4},
        {-0.125, true, -1, 8},
        {0.5, true, 1, 2},
        {1.0 / 3.0, true, 1, 3},
        {-22.0 / 7.0, true, -22, 7},
        {355.0 / 113.0, true, 355, 113},
        {1e-14, true, 0, 1},
        {-5.0000000000001, true, -5, 1},
        {2147483647.0, true, INT_MAX, 1},
        {1234567.5, true, 2469135, 2},
        {M_PI, true, 5419351, 1725033},
    };
    for (const Case& c : cases) {
        // Starting at 99 keeps a row from passing on leftover values when it expects 0 or 1.
        int num = 99;
        int den = 99;
        ASSERT_EQ(approximateFraction(c.x, num, den), c.ok) << c.x;
        EXPECT_EQ(num, c.num) << c.x;
        EXPECT_EQ(den, c.den) << c.x;
    }

    // Out of range, or no fraction to be had: false, and the outputs of a refused value untouched.
    for (double x : {3e9, -3e9, 1e-10, kInf, kNaN}) {
        int num = 99;
        int den = 99;
        EXPECT_FALSE(approximateFraction(x, num, den)) << x;
        EXPECT_EQ(num, 99) << x;
        EXPECT_EQ(den, 99) << x;
    }
    // Values whose convergents leave the int range before they come near enough.
    for (double x : {M_PI * 1e6, 1e9 + 0.3, 2147483646.5}) {
        // Only the false result is asserted, since a value that gives up can leave a step's
        // fraction in the outputs, as the golden ratio case shows.
        int num = 0;
        int den = 0;
        EXPECT_FALSE(approximateFraction(x, num, den)) << x;
    }
    // The golden ratio's convergents close in slowest of all: the 20th step gives up and leaves
    // that step's fraction.
    int num = 0;
    int den = 0;
    EXPECT_FALSE(approximateFraction((1 + std::sqrt(5.0)) / 2, num, den));
    EXPECT_EQ(num, 17711);
    EXPECT_EQ(den, 10946);
}

TEST(NumericFractions, FactorPairsRunInOrder)
{
    // Each call moves a to the next divisor of the product a*b and sets b to its cofactor,
    // returning false once none is left. From 1 * 12 the run is 2*6, 3*4, 4*3, 6*2, 12*1, and (12,
    // 1) yields nothing more.
    int a = 1;
    int b = 12;
    std::vector<std::pair<int, int>> pairs;
    while (nextFactorPair(a, b))
        pairs.emplace_back(a, b);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{2, 6}, {3, 4}, {4, 3}, {6, 2}, {12, 1}}));

    a = -4;
    b = 4;
    pairs.clear();
    while (nextFactorPair(a, b))
        pairs.emplace_back(a, b);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{8, 2}, {16, 1}}));

    const std::pair<int, int> ends[] = {{12, 1}, {0, 5}, {5, 0}, {INT_MIN, 2}};
    for (const auto& e : ends) {
        a = e.first;
        b = e.second;
        EXPECT_FALSE(nextFactorPair(a, b)) << e.first << ", " << e.second;
    }

    // A large prime product steps straight to its partner, and a product beyond the int range
    // stops where a factor would not fit.
    a = 1;
    // INT_MAX is prime, so its next divisor after 1 is itself. 65536 * 65536 = 2^32 still steps to
    // 131072 * 32768, while from 2^30 * 4 the next divisor would be 2^31, which no int holds.
    b = INT_MAX;
    ASSERT_TRUE(nextFactorPair(a, b));
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(INT_MAX, 1));
    a = 65536;
    b = 65536;
    ASSERT_TRUE(nextFactorPair(a, b));
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(131072, 32768));
    a = 1 << 30;
    b = 4;
    EXPECT_FALSE(nextFactorPair(a, b));
}

TEST(NumericSigns, ComparatorSignsAndParity)
{
    // INT_MIN and INT_MAX check that qsort still orders the extremes, whose difference does not
    // fit an int. For 5 and 2 the comparator returns 2 - 5 = -3.
    std::vector<int> values = {3, INT_MIN, 7, INT_MAX, -1, 0};
    std::qsort(values.data(), values.size(), sizeof(int), compareIntsDescending);
    EXPECT_EQ(values, (std::vector<int>{INT_MAX, 7, 3, 0, -1, INT_MIN}));
    const int five = 5;
    const int two = 2;
    EXPECT_EQ(compareIntsDescending(&five, &two), -3);
    EXPECT_EQ(compareIntsDescending(&two, &five), 3);

    // The double overload treats values within a tiny distance of 0 as 0, so ±1e-14 match while
    // ±1e-12 do not. 0 and 1 do not share a sign, in both overloads.
    EXPECT_TRUE(sameSign(-1.5, -0.1));
    EXPECT_TRUE(sameSign(1e-14, -1e-14)); // both nearly 0
    EXPECT_FALSE(sameSign(1e-12, -1e-12));
    EXPECT_FALSE(sameSign(0.0, 1.0));
    EXPECT_TRUE(sameSign(0, 0));
    EXPECT_FALSE(sameSign(0, 1));
    EXPECT_TRUE(sameSign(-3, -9));

    EXPECT_TRUE(sameParity(-3, 5));
    EXPECT_TRUE(sameParity(-4, 0));
    EXPECT_FALSE(sameParity(-3, 4));
    EXPECT_TRUE(sameParity(INT_MIN, 2));
}

TEST(NumericRoots, SolveQuadratic)
{
    // Rows give the coefficients, the root count and the roots. A double root counts once with
    // both outputs set to it. An a of 1e-14 counts as zero and gives no roots. A discriminant
    // pushed slightly negative by rounding still yields the double root.
    struct Case
    {
        double a, b, c;
        int count;
        double r1, r2;
    };
    const Case cases[] = {
        {1, -2, 1, 1, 1, 1},
        {1, -3, 2, 2, 2, 1},
        {-1, 0, 4, 2, -2, 2},
        {1, 0, 1, 0, 0, 0},
        {1e-14, 2, 1, 0, 0, 0},      // a nearly 0
        {5, -11, 6.05, 1, 1.1, 1.1}, // b^2 - 4ac rounds to -1.4e-14 for the double root 1.1
        {3, -4.199999999999999, 1.4699999999999998, 1, 0.7, 0.7},
    };
    for (const Case& c : cases) {
        // Starting at -99 lets the zero-root rows check that neither output is written.
        double r1 = -99;
        double r2 = -99;
        ASSERT_EQ(solveQuadratic(r1, r2, c.a, c.b, c.c), c.count)
            << c.a << " " << c.b << " " << c.c;
        if (c.count == 0) {
            EXPECT_EQ(r1, -99);
            EXPECT_EQ(r2, -99);
        } else {
            EXPECT_NEAR(r1, c.r1, 1e-9);
            EXPECT_NEAR(r2, c.r2, 1e-9);
        }
    }
}

TEST(NumericAngles, ConversionsAndNormalisation)
{
    EXPECT_DOUBLE_EQ(radiansToDegrees(3.141592653589793), 180);
    EXPECT_DOUBLE_EQ(degreesToRadians(90), 3.141592653589793 / 2);

    // Results must lie in [0, 360): whole turns give 0, -1000 gives 80 and 1000 gives 280. Adding
    // 360 to -1e-20 rounds to exactly 360 in double, yet 0 is expected.
    const std::pair<double, double> cases[] = {
        {-30, 330}, {-720, 0},   {720, 0},    {359.5, 359.5}, {0, 0},        {360, 0},
        {-360, 0},  {1000, 280}, {-1000, 80}, {-1e-20, 0},    {-0.5, 359.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(normalizeDegrees(c.first), c.second) << c.first;

    // A step just under 360 shifts the phase by 1e-9 each time, testing inputs near whole turns.
    for (double x = -100000.0; x < 100000.0; x += 359.999999999) {
        const double r = normalizeDegrees(x);
        ASSERT_TRUE(r >= 0 && r < 360) << x;
    }
}

TEST(NumericCharacters, AsciiClasses)
{
    // c covers every char value whether char is signed or unsigned, and the expectation uses the
    // int c, so characters with the high bit set must count as neither letters nor digits.
    for (int c = -128; c < 128; ++c) {
        const char ch = static_cast<char>(c);
        EXPECT_EQ(isAsciiLetter(ch), (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << c;
        EXPECT_EQ(isAsciiDigit(ch), c >= '0' && c <= '9') << c;
    }
}

} // namespace numeric_test
