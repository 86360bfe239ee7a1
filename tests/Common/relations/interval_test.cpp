/*
 * Checks MInterval, a numeric stretch with an inclusion flag at each end, and the free check
 * isWithinBounds. It also checks MExpressionInterval, which shows expression bounds in a bracketed
 * vertical list and hands out copies of its bounds.
 */
#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MExpressionInterval.h"
#include "Common/relations/MInterval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace interval_test {

namespace {

// get fills the low flag, low, high and high flag in that order. The flags start at -1, which no
// case expects, so a flag left unset fails.
void expectInterval(const MInterval& in, int lowIncluded, double low, double high, int highIncluded)
{
    int li = -1;
    int hi = -1;
    double l = 0;
    double h = 0;
    in.get(li, l, h, hi);
    EXPECT_EQ(li, lowIncluded);
    EXPECT_EQ(l, low);
    EXPECT_EQ(h, high);
    EXPECT_EQ(hi, highIncluded);
}

TEST(Interval, BoundsStayOrderedWithTheirFlags)
{
    // The default is the point 20 with both ends open, which is also what a NaN bound falls back
    // to.
    expectInterval(MInterval(), 0, 20.0, 20.0, 0);
    expectInterval(MInterval(0, 2.0, 2.0, 1), 0, 2.0, 2.0, 1);
    // Given the wrong way round: the same stretch, each flag with its bound,
    // never the stray point at 20.
    expectInterval(MInterval(1, 3.0, 2.0, 0), 0, 2.0, 3.0, 1);
    const double inf = std::numeric_limits<double>::infinity();
    expectInterval(MInterval(1, -1.0, inf, 0), 1, -1.0, inf, 0);
    expectInterval(MInterval(1, std::nan(""), 4.0, 1), 0, 20.0, 20.0, 0);

    // Flags compare as truth values; bounds exactly.
    EXPECT_TRUE(MInterval(1, 0.0, 1.0, 5) == MInterval(5, 0.0, 1.0, 1));
    EXPECT_FALSE(MInterval(1, 0.0, 1.0, 0) == MInterval(1, 0.0, 1.0, 1));
    EXPECT_FALSE(MInterval(1, 0.0, 1.0, 1) == MInterval(1, 0.0, 1.0 + 1e-12, 1));
}

TEST(Interval, WithinBounds)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double v, lo;
        bool loClosed;
        double hi;
        bool hiClosed;
        bool inside;
    };
    // Each row holds a value, the low bound and its closedness, the high bound and its closedness,
    // and whether the value is inside. The third row accepts a value 1e-15 above a closed upper
    // bound. The fourth row shows that reversed bounds are not swapped here, and NaN is never
    // inside.
    const Case cases[] = {
        {1, 0, false, 1, false, false},
        {1, 0, false, 1, true, true},
        {1 + 1e-15, 0, false, 1, true, true},
        {0.5, 1, true, 0, true, false},
        {0, 0, true, 1, false, true},
        {0, 0, false, 1, false, false},
        {1e300, 0, false, inf, false, true},
        {-5, -inf, false, 0, false, true},
        {std::nan(""), -inf, true, inf, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(isWithinBounds(c.v, c.lo, c.loClosed, c.hi, c.hiClosed), c.inside);
    }
}

TEST(ExpressionInterval, BracketsShowTheClosedEnds)
{
    struct Case
    {
        bool lowerClosed, upperClosed;
        int style;
    };
    // Each combination of closed and open ends maps to its own bracket style number.
    const Case cases[] = {{true, true, 9}, {true, false, 10}, {false, true, 11}, {false, false, 1}};
    for (const Case& c : cases) {
        MExpressionInterval in;
        in.lower = MExpression(-1);
        in.upper = MExpression(1);
        in.lowerClosed = c.lowerClosed;
        in.upperClosed = c.upperClosed;
        const MMathList list = in.toMathList();
        ASSERT_EQ(list.getCount(), 1);
        const MVerticalList* vertical = list.getAt(0)->verticalList();
        ASSERT_NE(vertical, nullptr);
        EXPECT_EQ(vertical->bracketStyle(), c.style);
        ASSERT_EQ(vertical->getCount(), 1);
        // Whatever the brackets, the single line holds both bounds as "-1, 1".
        EXPECT_STREQ(vertical->line(0)->plainText().constData(), "-1, 1");
    }
}

// The power series' test of a narrow interval of convergence reads the two
// bounds through these copies.
TEST(ExpressionInterval, CopiesOfTheTwoBounds)
{
    MExpressionInterval in;
    in.lower = MExpression("-1/3");
    in.upper = MExpression("5/3");
    MExpression lower = in.copyFirstExpression();
    const MExpression upper = in.copySecondExpression();
    EXPECT_TRUE(lower.isEquivalent(MExpression("-1/3")));
    EXPECT_TRUE(upper.isEquivalent(MExpression("5/3")));
    double lo = 0;
    double hi = 0;
    ASSERT_TRUE(lower.evaluate(lo));
    ASSERT_TRUE(upper.evaluate(hi));
    // From -1/3 to 5/3 the width is 2.
    EXPECT_NEAR(hi - lo, 2.0, 1e-12);

    // Copies: changing one leaves the interval as it was.
    lower = MExpression(7);
    EXPECT_TRUE(in.lower.isEquivalent(MExpression("-1/3")));
    // A default interval's upper bound is equivalent to 0.
    EXPECT_TRUE(MExpressionInterval().copySecondExpression().isEquivalent(MExpression(0)));
}

} // namespace

} // namespace interval_test
