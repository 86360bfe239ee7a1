// The chapter's logarithm draws: the exponent caps, powers of a base kept
// within 50 times the largest number, exact logarithms whose value is right
// in every shape, and the operands of log-rewriting questions.

#include "generators/explog/LogDraws.h"

#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace log_draws_test {

namespace {

double numberOf(const MExpression& e)
{
    double v = std::nan("");
    if (!e.evaluate(v))
        return std::nan("");
    return v;
}

bool isWhole(double v)
{
    return std::isfinite(v) && v == std::round(v);
}

// A triple of values rounded to thousandths, for sets of examples.
using Triple = std::tuple<long, long, long>;
Triple key(double b, double v, double x)
{
    return {std::lround(1000 * b), std::lround(1000 * v), std::lround(1000 * x)};
}

} // namespace

TEST(LogDraws, ExponentCapsByBase)
{
    const std::map<int, int> caps = {{2, 6},  {3, 5},  {5, 4},  {10, 10}, {4, 3},   {6, 3},
                                     {7, 3},  {20, 3}, {30, 3}, {50, 3},  {100, 3}, {8, 2},
                                     {9, 2},  {11, 2}, {0, 2},  {-3, 2},  {1, 2}};
    for (const auto& [base, cap] : caps)
        EXPECT_EQ(logExponentCap(base), cap) << base;
}

// Every power is base^exponent exactly, within the cap and at most 50 L; the
// base 10 (cap 10) at L = 20 keeps its exponents at most 3, since 10^4 is
// above 1000 and 10^10 is beyond an int.
TEST(LogDraws, BasePowersStayWithinFiftyTimesTheLargestNumber)
{
    const int draws = 20 * propertySeeds();
    for (int largest : {3, 7, 13, 20}) {
        SCOPED_TRACE(largest);
        runtimeSrand(unsigned(largest));
        std::set<int> exponentsOfTen;
        std::set<int> exponents;
        for (int i = 0; i < draws; ++i) {
            int base = 0;
            int exponent = 0;
            int power = 0;
            ASSERT_TRUE(randomBasePower(base, exponent, power, largest));
            ASSERT_GE(base, 2);
            ASSERT_LE(base, largest);
            ASSERT_GE(exponent, 0);
            ASSERT_LE(exponent, logExponentCap(base));
            ASSERT_EQ(double(power), std::pow(double(base), double(exponent)));
            ASSERT_LE(power, 50 * largest);
            exponents.insert(exponent);
            if (base == 10)
                exponentsOfTen.insert(exponent);
        }
        // 0 and 1 come only through their 10 % allowances, but they come.
        EXPECT_TRUE(exponents.count(0));
        EXPECT_TRUE(exponents.count(1));
        if (largest == 3) {
            EXPECT_LE(*exponents.rbegin(), 6);
        }
        if (largest >= 10) {
            ASSERT_FALSE(exponentsOfTen.empty());
            EXPECT_LE(*exponentsOfTen.rbegin(), largest == 20 ? 3 : 2);
        }
    }
}

// b^v = x in every shape, recomputed from the values; the examples of each
// shape occur; without fractions only shapes 0 and 1 (integer base and
// value).
TEST(LogDraws, ExactLogsHaveTheirValue)
{
    const int draws = 100 * propertySeeds();
    runtimeSrand(5);
    std::set<Triple> seen;
    for (int i = 0; i < draws; ++i) {
        MExpression b;
        MExpression v;
        MExpression x;
        ASSERT_TRUE(randomExactLog(b, v, x, 7, true, false));
        const double bv = numberOf(b);
        const double vv = numberOf(v);
        const double xv = numberOf(x);
        ASSERT_TRUE(std::isfinite(bv) && std::isfinite(vv) && std::isfinite(xv));
        ASSERT_GT(bv, 0);
        ASSERT_NE(bv, 1);
        ASSERT_NEAR(std::pow(bv, vv), xv, 1e-9 * std::max(1.0, xv))
            << b.editableText(false).constData() << " " << v.editableText(false).constData()
            << " " << x.editableText(false).constData();
        seen.insert(key(bv, vv, xv));
    }
    const Triple examples[] = {key(2, 3, 8),         key(2, -3, 0.125),     key(8, 1.0 / 3, 2),
                               key(16, 0.5, 4),      key(8, -1.0 / 3, 0.5), key(0.5, 3, 0.125),
                               key(27, 2.0 / 3, 9)};
    for (const Triple& t : examples)
        EXPECT_TRUE(seen.count(t)) << std::get<0>(t) << " " << std::get<1>(t) << " "
                                   << std::get<2>(t);

    runtimeSrand(6);
    for (int i = 0; i < 10 * propertySeeds(); ++i) {
        MExpression b;
        MExpression v;
        MExpression x;
        ASSERT_TRUE(randomExactLog(b, v, x, 7, false, false));
        ASSERT_TRUE(isWhole(numberOf(b)));
        ASSERT_TRUE(isWhole(numberOf(v)));
        ASSERT_NEAR(std::pow(numberOf(b), numberOf(v)), numberOf(x), 1e-9);
    }
}

// An undefined logarithm has a negative argument or a base 0 or 1, and its
// value is still that of the unspoiled logarithm.
TEST(LogDraws, UndefinedLogsAreSpoiledButKeepTheirValue)
{
    runtimeSrand(9);
    int negated = 0;
    int badBase = 0;
    for (int i = 0; i < 10 * propertySeeds(); ++i) {
        MExpression b;
        MExpression v;
        MExpression x;
        ASSERT_TRUE(randomExactLog(b, v, x, 7, true, true));
        const double bv = numberOf(b);
        const double xv = numberOf(x);
        if (xv < 0) {
            ++negated;
            EXPECT_NEAR(std::pow(bv, numberOf(v)), -xv, 1e-9 * std::max(1.0, -xv));
        } else {
            ASSERT_TRUE(bv == 0 || bv == 1) << bv;
            ++badBase;
        }
    }
    EXPECT_GT(negated, 0);
    EXPECT_GT(badBase, 0);
    EXPECT_GT(negated, badBase);
}

TEST(LogDraws, OperandsAreNumbersInRangeOrLetters)
{
    runtimeSrand(3);
    const int largest = 7;
    std::map<int, int> letterCounts;
    for (int i = 0; i < 10 * propertySeeds(); ++i) {
        MExpression a;
        MExpression b;
        MExpression c;
        randomLogOperands(a, b, c, largest);
        int letters = 0;
        const struct
        {
            const MExpression* e;
            double lo;
            double hi;
        } operands[] = {{&a, 2, largest}, {&b, -largest, largest}, {&c, 2, 10 * largest}};
        for (const auto& o : operands) {
            if (o.e->variableCount(true, true) > 0) {
                ++letters;
                continue;
            }
            const double v = numberOf(*o.e);
            ASSERT_TRUE(std::isfinite(v));
            EXPECT_NE(v, 0);
            // Within the range's bounds in size; a fraction (the fraction
            // draw's own range) may fall below a positive lower bound but
            // keeps its sign.
            EXPECT_LE(std::fabs(v), o.hi);
            if (o.lo > 0) {
                EXPECT_GT(v, 0);
            }
            // The first operand is a logarithm's base.
            if (o.e == &a) {
                EXPECT_NE(v, 1);
            }
            if (o.e == &b) {
                EXPECT_NE(v, 1);
            }
        }
        ASSERT_GE(letters, 1);
        ++letterCounts[letters];
    }
    // Two letters most often, then one, rarely three.
    EXPECT_GT(letterCounts[2], letterCounts[1]);
    EXPECT_GT(letterCounts[1], letterCounts[3]);
    EXPECT_GT(letterCounts[3], 0);
}

} // namespace log_draws_test
