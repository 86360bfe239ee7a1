/*
 * Checks MLinearEquation, an integer line ax + by = c. The tests cover its reduction, building it
 * from two points or from slope and intercept, and printing it as an equation. They also cover
 * random lines with a chance of being axis-parallel and an inequality copy that keeps its relation
 * code.
 */
#include "Common/composite/MOrderedPair.h"
#include "Common/relations/MLinearEquation.h"
#include "Common/relations/MLinearInequality.h"

#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <climits>

namespace linear_equation_test {

namespace {

// Reads the coefficients in the order a, b, c.
void expectLine(const MLinearEquation& line, int a, int b, int c)
{
    int la = 0;
    int lb = 0;
    int lc = 0;
    line.getCoefficients(la, lb, lc);
    EXPECT_EQ(la, a);
    EXPECT_EQ(lb, b);
    EXPECT_EQ(lc, c);
}

TEST(LinearEquation, Reduce)
{
    struct Case
    {
        int a, b, c, ra, rb, rc;
    };
    // For example, 4,-6,8 is divided by 2, and -2,4,6 is halved with all signs flipped so that a
    // is positive. A lone a with c = 0 only loses its sign, while 6,0,9 is divided by 3.
    const Case cases[] = {
        {4, -6, 8, 2, -3, 4},
        {-2, 4, 6, 1, -2, -3},
        {0, 3, 0, 0, 1, 0},
        {-3, 0, 0, 3, 0, 0},
        {0, 0, 7, 0, 0, 7},
        {6, 0, 9, 2, 0, 3},
        {0, -3, 0, 0, -3, 0}, // a single b is divided out only when above 1
        {INT_MIN, 2, 0, -(INT_MIN / 2), -1, 0},
        {INT_MIN, 1, 0, INT_MIN, 1, 0}, // no positive counterpart: signs kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        MLinearEquation line(c.a, c.b, c.c);
        line.reduce();
        expectLine(line, c.ra, c.rb, c.rc);
    }
}

TEST(LinearEquation, FromPointsSlopesAndEquations)
{
    const MLinearEquation rising(MOrderedPair(MExpression(1), MExpression(2)),
                                 MOrderedPair(MExpression(3), MExpression(6)));
    // Through (1,2) and (3,6) the slope is 2 with intercept 0, giving 2x − y = 0.
    expectLine(rising, 2, -1, 0);
    EXPECT_STREQ(rising.toEquation().plainText().constData(), "y = 2 * x");

    const MLinearEquation vertical(MOrderedPair(MExpression(2), MExpression(1)),
                                   MOrderedPair(MExpression(2), MExpression(5)));
    expectLine(vertical, 1, 0, 2);
    // A vertical line has no slope, so slope() is not well formed.
    EXPECT_FALSE(vertical.slope().isWellFormed());
    EXPECT_STREQ(vertical.toEquation().plainText().constData(), "x = 2");
    // 2x = 3 prints as x = 3/2.
    EXPECT_STREQ(MLinearEquation(2, 0, 3).toEquation().plainText().constData(), "x = 3 / 2");

    const MLinearEquation flat(0, 2, 6);
    EXPECT_STREQ(flat.toEquation().plainText().constData(), "y = 3");

    // y = -2/3 x + 1/2 has integer form 4x + 6y = 3.
    const MLinearEquation fractional(MExpression("-2/3"), MExpression("1/2"));
    // Multiplying y = -2/3 x + 1/2 by 6 gives 6y = -4x + 3.
    expectLine(fractional, 4, 6, 3);
    EXPECT_TRUE(fractional.slope().isEquivalent(MExpression("-2/3")));
    EXPECT_TRUE(fractional.intercept().isEquivalent(MExpression("1/2")));

    // Coefficients that are not rational, or have variables, change nothing.
    MLinearEquation kept(1, 2, 3);
    // fromExpressions reports false and leaves the coefficients untouched.
    EXPECT_FALSE(kept.fromExpressions(MExpression("pi"), MExpression(1), MExpression(0)));
    EXPECT_FALSE(kept.fromExpressions(MExpression("x"), MExpression(1), MExpression(0)));
    expectLine(kept, 1, 2, 3);
}

TEST(LinearEquation, RandomLinesKeepToTheirShape)
{
    // A fixed seed makes the 200 random lines repeatable.
    runtimeSrand(77);
    int vertical = 0;
    for (int i = 0; i < 200; ++i) {
        int a = 0;
        int b = 0;
        int c = 0;
        // With percent 0 no line is axis-parallel, while with 100 exactly one of a and b is zero,
        // and the two points returned differ.
        randomLinearEquation(0, i % 2 == 0, 6).getCoefficients(a, b, c);
        EXPECT_TRUE(a != 0 && b != 0) << a << " " << b << " " << c;
        MOrderedPair p;
        MOrderedPair q;
        randomLinearEquation(100, i % 2 == 0, 6, p, q).getCoefficients(a, b, c);
        EXPECT_TRUE((a == 0) != (b == 0)) << a << " " << b << " " << c;
        vertical += b == 0 ? 1 : 0;
        EXPECT_FALSE(p.x.isEquivalent(q.x) && p.y.isEquivalent(q.y));
    }
    // Out of 200 axis-parallel lines, roughly half should be vertical (b = 0).
    EXPECT_GT(vertical, 60);
    EXPECT_LT(vertical, 140);
    // A range that leaves no second point still ends with a line.
    for (int percent : {0, 100}) {
        int a = 0;
        int b = 0;
        int c = 0;
        // Even a range of 0 still yields a line with a or b nonzero.
        randomLinearEquation(percent, true, 0).getCoefficients(a, b, c);
        EXPECT_TRUE(a != 0 || b != 0);
    }
}

TEST(LinearInequality, KeepsItsRelation)
{
    // The copy keeps relation 60, and the default relation is 40.
    MLinearInequality in(1, 2, 3, 60);
    MLinearInequality copy(in);
    EXPECT_EQ(copy.getRelation(), 60);
    expectLine(copy, 1, 2, 3);
    EXPECT_EQ(MLinearInequality().getRelation(), 40);
}

} // namespace

} // namespace linear_equation_test
