#include "util/core/ZeroCandidates.h"

#include <gtest/gtest.h>

#include <climits>

namespace zero_candidates_test {

TEST(ZeroCandidates, DivisorCount)
{
    struct Case
    {
        int n;
        int count;
    };
    const Case cases[] = {{12, 6}, {-7, 2},      {1, 1},        {0, 0},           {36, 9},
                          {97, 2}, {INT_MAX, 2}, {INT_MIN, 32}, {735134400, 1344}};
    for (const Case& c : cases) {
        EXPECT_EQ(divisorCount(c.n), c.count) << c.n;
    }
}

TEST(ZeroCandidates, DivisibleEitherWay)
{
    EXPECT_TRUE(divisibleEitherWay(4, -12));
    EXPECT_TRUE(divisibleEitherWay(-12, 4));
    EXPECT_FALSE(divisibleEitherWay(0, 5));
    EXPECT_FALSE(divisibleEitherWay(5, 0));
    EXPECT_FALSE(divisibleEitherWay(6, 4));
    EXPECT_TRUE(divisibleEitherWay(INT_MIN, -1));
    EXPECT_TRUE(divisibleEitherWay(INT_MIN, INT_MIN));
}

TEST(ZeroCandidates, CountRationalCandidates)
{
    // 2 and 6: +-1, +-2, +-3, +-6, +-1/2, +-3/2.
    EXPECT_EQ(countRationalCandidates(2, 6), 12);
    EXPECT_EQ(countRationalCandidates(-2, -6), 12);
    EXPECT_EQ(countRationalCandidates(1, 4), 6);
    EXPECT_EQ(countRationalCandidates(5, 0), 1);
    EXPECT_EQ(countRationalCandidates(0, 3), 0);
    // 4 and 4: 1, 2, 4, 1/2, 1/4 (2/2, 4/4, 4/2 repeat).
    EXPECT_EQ(countRationalCandidates(4, 4), 10);
    // 3 and 1: 1, 1/3.
    EXPECT_EQ(countRationalCandidates(3, 1), 4);
}

TEST(ZeroCandidates, LargeCoefficientsStayQuickAndExact)
{
    // Both prime. Counted after rounding to thousandths: 1/q is 0.000 and
    // p/q is 1.000, so only 1, p and 0 remain.
    EXPECT_EQ(countRationalCandidates(INT_MAX, 2147483629), 6);
    // 1/q for q = 2^k: from 1/2048 on every value rounds to 0.000.
    EXPECT_EQ(countRationalCandidates(INT_MIN, 1), 24);
}

} // namespace zero_candidates_test
