/*
 * Checks the numeric and geometric helpers used by figures. These include saturating conversions
 * and wrapping hashes, point rotations, perspective and linear maps, and grid snapping. Further
 * checks cover Bézier points, derivatives and bounds, 2×2 solving, small measures, balancing a
 * graph window, random Pythagorean triples, value labels and overlap of padded extents. Bad inputs
 * such as NaN, non-positive steps and values beyond int range appear as cases beside the normal
 * ones.
 */
#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/expression/MExpression.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/geometry/FigureNumbers.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>

namespace geometry_helpers_test {

namespace {

// NaN is used as bad input throughout: conversions, grid steps, Bézier step counts and a broken
// segment.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

void expectPoint(const MPoint& p, double x, double y, double tolerance = 1e-9)
{
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
}

} // namespace

TEST(FigureNumbers, ConversionsSaturateAndHashesWrap)
{
    // Truncation goes toward zero, clamps to the int range, and maps NaN to 0.
    EXPECT_EQ(truncToInt(-2.9), -2);
    EXPECT_EQ(truncToInt(1e12), INT_MAX);
    EXPECT_EQ(truncToInt(-1e12), INT_MIN);
    EXPECT_EQ(truncToInt(kNaN), 0);
    // Rounding takes halves away from zero, so -2.5 gives -3.
    EXPECT_EQ(roundToInt64(-2.5), -3);
    EXPECT_EQ(roundToInt64(1e300), LLONG_MAX);
    EXPECT_EQ(roundToInt64(kNaN), 0);
    // 2^32 + 5 wraps to 5; a sum past 64 bits saturates before wrapping.
    EXPECT_EQ(hashFromSum(4294967301.0), 5);
    // 3e9 fits in 32 unsigned bits and comes back as that bit pattern read as a signed int.
    EXPECT_EQ(hashFromSum(3e9), int(3000000000u));
    EXPECT_EQ(hashFromSum(1e300), -1);
}

TEST(GeometryHelpers, PointMaps)
{
    // Turns are counter-clockwise: (1, 0) turned 90 degrees about the origin lands on (0, 1).
    expectPoint(rotatePointAbout(MPoint(1, 0), MPoint(0, 0), 90), 0, 1);
    expectPoint(rotatePointAbout(MPoint(2, 1), MPoint(1, 1), 180), 0, 1);
    expectPoint(perspectivePoint(900, 0, 0), 900, 0);
    // At depth 0 the point is unchanged, and at depth 4500 it is doubled.
    expectPoint(perspectivePoint(900, 0, 4500), 1800, 0);
    // The result is 2 × (1, 1) + 3 × (-1, 2) = (2 - 3, 2 + 6) = (-1, 8).
    expectPoint(applyLinearMapToPoint(2, 3, MVector(1, 1), MVector(-1, 2)), -1, 8);
    // A turn nearly 0 is skipped: the plain perspective of (x, y, z + offset).
    expectPoint(projectRotatedPoint(100, 50, 0, 4500, 0, 0), 200, 100);
    // A quarter turn about x lifts z into y: (0, 0, 1000) shows at y = 1000.
    expectPoint(projectRotatedPoint(MPoint(0, 0), 1000, 90, 0), 0, 1000);
}

TEST(GeometryHelpers, SnapToGridTakesTheLargerOnATieAndIgnoresBadSteps)
{
    struct Case
    {
        MPoint p;
        double sx, sy;
        double x, y;
    };
    // Ties go to the larger multiple: -2.5 snaps to -2. With step 2, -3 is -1.5 steps, which
    // rounds up to -1 and gives -2, and 7.2 is 3.6 steps, which gives 8.
    const Case cases[] = {
        {MPoint(2.5, -2.5), 1, 1, 3, -2},
        {MPoint(-3, 7.2), 2, 2, -2, 8},
        {MPoint(10.4, 20.6), 1, 1, 10, 21},
        {MPoint(0.5, -0.5), 1, 1, 1, 0},
        // A step that is not positive snaps nothing.
        {MPoint(2.7, 3.3), 0, -1, 2.7, 3.3},
        {MPoint(2.7, 3.3), kNaN, 1, 2.7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << ", " << c.p.y);
        expectPoint(snapPointToGrid(c.p, c.sx, c.sy), c.x, c.y);
    }
}

TEST(GeometryHelpers, BezierPointsDerivativesAndBounds)
{
    const MPoint p0(0, 0), p1(0, 100), p2(100, 100), p3(100, 0);
    double x = 0, y = 0;
    // At t = 0.5 the weights are 1/8, 3/8, 3/8, 1/8. So x = (300 + 100) / 8 = 50 and y = (300 +
    // 300) / 8 = 75.
    bezierPoint(p0, p1, p2, p3, 0.5, x, y);
    EXPECT_DOUBLE_EQ(x, 50);
    EXPECT_DOUBLE_EQ(y, 75);
    bezierDerivative(p0, p1, p2, p3, 0.5, x, y);
    EXPECT_DOUBLE_EQ(x, 150);
    EXPECT_DOUBLE_EQ(y, 0);
    // At t = 0 the second derivative is 6 × (p2 - 2·p1 + p0) = 6 × (100, -100) = (600, -600).
    bezierSecondDerivative(p0, p1, p2, p3, 0.0, x, y);
    EXPECT_DOUBLE_EQ(x, 600);
    EXPECT_DOUBLE_EQ(y, -600);

    double minX, maxX, minY, maxY;
    bezierBounds(p0, p1, p2, p3, minX, maxX, minY, maxY, 100);
    EXPECT_DOUBLE_EQ(minX, 0);
    EXPECT_DOUBLE_EQ(maxX, 100);
    EXPECT_DOUBLE_EQ(minY, 0);
    EXPECT_DOUBLE_EQ(maxY, 75);
    // No usable step count: only the ends, never an endless walk.
    for (double steps : {0.0, -5.0, kNaN}) {
        bezierBounds(p0, p1, p2, p3, minX, maxX, minY, maxY, steps);
        // With only the two ends sampled, both at y = 0, the peak at 75 is never reached.
        EXPECT_DOUBLE_EQ(maxY, 0);
    }
}

TEST(GeometryHelpers, SolveLinear2x2)
{
    // Both outputs start at preset values to show a singular system leaves them unchanged.
    double s = 7, t = 8;
    const double a[2] = {1, 2}, b[2] = {2, 4}, c[2] = {3, 6};
    EXPECT_FALSE(solveLinear2x2(a, b, c, s, t));
    EXPECT_EQ(s, 7);
    EXPECT_EQ(t, 8);
    // Read as s·a + t·b = c: 2t = 4 gives t = 2, and s + t = 5 gives s = 3.
    const double a2[2] = {1, 0}, b2[2] = {1, 2}, c2[2] = {5, 4};
    ASSERT_TRUE(solveLinear2x2(a2, b2, c2, s, t));
    EXPECT_DOUBLE_EQ(s, 3);
    EXPECT_DOUBLE_EQ(t, 2);
}

TEST(GeometryHelpers, SmallMeasures)
{
    // The diagonal of 300 by 400 is 500, so half of it is 250.
    EXPECT_DOUBLE_EQ(halfDiagonal(300, 400), 250);
    // In doubles: the squares of large sides do not overflow.
    EXPECT_DOUBLE_EQ(halfDiagonal(INT_MAX, 0), INT_MAX / 2.0);
    expectPoint(midpoint(MPoint(0, 2), MPoint(4, 6)), 2, 4);
    EXPECT_DOUBLE_EQ(angleMarkRadius(90), 170);
    EXPECT_NEAR(angleMarkRadius(20), 572.96, 0.01);
    // Small angles, and 0 itself, cap the radius at 600.
    EXPECT_DOUBLE_EQ(angleMarkRadius(5), 600);
    EXPECT_DOUBLE_EQ(angleMarkRadius(0), 600);

    const MOrderedPair p(MExpression(1), MExpression(2));
    const MOrderedPair q(MExpression(4), MExpression(6));
    double value = 0;
    // The differences are 3 and 4, so the squared distance is 9 + 16 = 25.
    ASSERT_TRUE(squaredDistance(p, q).evaluate(value));
    EXPECT_DOUBLE_EQ(value, 25);
}

TEST(GeometryHelpers, BalanceGraphWindow)
{
    struct Case
    {
        int in[4];
        int out[4];
    };
    // A bound pair of zero span takes the other pair's span, as in -10..10. A narrow pair widens
    // to match a wider one, as -2..2 does against -50..50.
    const Case cases[] = {
        {{0, 5, -2, 2}, {-1, 5, -3, 3}},
        {{-10, 10, 0, 0}, {-10, 10, -10, 10}},
        {{-3, 3, -3, 4}, {-3, 3, -3, 4}},
        {{-2, 2, -50, 50}, {-50, 50, -50, 50}},
        // Widening stops at the int range rather than wrapping.
        {{INT_MIN, INT_MAX, 0, 0}, {INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX}},
    };
    for (const Case& c : cases) {
        int w[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        balanceGraphWindow(w[0], w[1], w[2], w[3]);
        EXPECT_EQ(std::make_tuple(w[0], w[1], w[2], w[3]),
                  std::make_tuple(c.out[0], c.out[1], c.out[2], c.out[3]))
            << c.in[0] << " " << c.in[1] << " " << c.in[2] << " " << c.in[3];
    }
}

TEST(GeometryHelpers, RandomPythagoreanTriple)
{
    // A fixed seed keeps the draws repeatable.
    runtimeSrand(5);
    int a = -1, b = -1, c = -1;
    // A limit of 4 is below the smallest hypotenuse, 5, so the outputs keep their preset -1s.
    randomPythagoreanTriple(a, b, c, 4);
    EXPECT_EQ(std::make_tuple(a, b, c), std::make_tuple(-1, -1, -1));
    randomPythagoreanTriple(a, b, c, 5);
    EXPECT_EQ(std::make_tuple(a, b, c), std::make_tuple(3, 4, 5));
    std::set<int> hypotenuses;
    for (int i = 0; i < 200; ++i) {
        randomPythagoreanTriple(a, b, c, 13);
        EXPECT_EQ(a * a + b * b, c * c);
        hypotenuses.insert(c);
    }
    // With a limit of 13, two hundred draws yield only hypotenuses 5 and 13.
    EXPECT_EQ(hypotenuses, (std::set<int>{5, 13}));
    randomPythagoreanTriple(a, b, c, 1000);
    EXPECT_EQ(a * a + b * b, c * c);
    EXPECT_LE(a, 65);
}

TEST(GeometryHelpers, ValueLabelsSpaceTheirUnits)
{
    struct Case
    {
        double value;
        const char* unit;
        const char* text;
    };
    // A letter unit gets one space before it, a unit that already starts with a space gets no
    // second one, an empty unit leaves just the number, and the first unit attaches with no space.
    const Case cases[] = {
        {35.5, "\xC2\xB0", "35.5\xC2\xB0"},
        {12, "cm", "12 cm"},
        {12, " cm", "12 cm"},
        {7, "", "7"},
    };
    for (const Case& c : cases) {
        const MLabel label = makeValueLabel(c.value, c.unit, 9, 0x0000FF);
        EXPECT_STREQ(label.text().plainText().constData(), c.text);
        EXPECT_EQ(label.anchorFlags(), 0x44);
        // Size 9 is stored as 180, twenty times the value passed.
        EXPECT_EQ(label.text().getAt(0)->fontSize(), 180);
        EXPECT_EQ(label.text().getAt(0)->textColor(), 0x0000FF);
    }
}

TEST(GeometryHelpers, ExtentsOverlapGrowsBothBoxesByTheMargin)
{
    const MSimpleLineSegment a(0, 0, 10, 10, "a");
    const MSimpleLineSegment b(11, 0, 20, 10, "b");
    const MSimpleLineSegment c(10, 0, 20, 10, "c");
    // Segment a ends at x = 10 and b starts at x = 11. A margin of 1 closes that gap, and c meets
    // a at x = 10 without any margin.
    EXPECT_FALSE(extentsOverlap(a, b, 0, false));
    EXPECT_TRUE(extentsOverlap(a, b, 1, false));
    EXPECT_TRUE(extentsOverlap(a, c, 0, false)); // a shared edge
    const MSimpleLineSegment broken(kNaN, 0, 1, 1, "broken");
    // A NaN coordinate never overlaps, even with a margin of 100.
    EXPECT_FALSE(extentsOverlap(a, broken, 100, false));
}

} // namespace geometry_helpers_test
