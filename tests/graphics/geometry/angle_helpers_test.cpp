#include "graphics/elements/MLabel.h"
#include "graphics/geometry/AngleHelpers.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/geometry/MThreePointAngle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace angle_helpers_test {

namespace {

void expectVector(const MVector& v, double degrees)
{
    const MVector expected(degrees);
    EXPECT_NEAR(v.x, expected.x, 1e-9);
    EXPECT_NEAR(v.y, expected.y, 1e-9);
}

} // namespace

TEST(AngleHelpers, NormalisingAndDifferences)
{
    EXPECT_DOUBLE_EQ(normalizeDegreesSigned(270), -90);
    EXPECT_DOUBLE_EQ(normalizeDegreesSigned(-180), 180);
    double a = 350, b = 10;
    normalizeAngleRange(a, b);
    EXPECT_DOUBLE_EQ(a, -10);
    EXPECT_DOUBLE_EQ(b, 10);
    a = 90;
    b = -90;
    normalizeAngleRange(a, b);
    EXPECT_DOUBLE_EQ(a, 90);
    EXPECT_DOUBLE_EQ(b, 270);

    EXPECT_DOUBLE_EQ(angleDifference(350, 10), 20);
    EXPECT_DOUBLE_EQ(angleDifference(0, 180), 180);
    EXPECT_DOUBLE_EQ(angleDifference(10, 350), 20);
    EXPECT_TRUE(sameDirection(-90, 270));
    EXPECT_FALSE(sameDirection(-90, 90));
}

TEST(AngleHelpers, VertexAnglesAndBisectors)
{
    const MPoint x(1, 0), o(0, 0), y(0, 1);
    EXPECT_DOUBLE_EQ(angleAtVertex(x, o, y), 90);
    expectVector(angleBisectorDirection(x, o, y, false), 45);
    expectVector(angleBisectorDirection(x, o, y, true), 225);
    // The order of the arms does not matter.
    expectVector(angleBisectorDirection(y, o, x, false), 45);
    expectVector(angleBisectorDirection(y, o, x, true), 225);
}

TEST(AngleHelpers, LabelBoxTouchesBothArms)
{
    // A right angle at the origin opening into the first quadrant: a 100 x 60
    // box touching both axes has its centre at (50, 30).
    const MPoint c =
        angleLabelCentre(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000), 100, 60, false);
    EXPECT_NEAR(c.x, 50, 1e-6);
    EXPECT_NEAR(c.y, 30, 1e-6);
    // At 60 degrees the box's lower right corner lies on the x axis and its
    // upper left corner on the other arm.
    const MPoint d = angleLabelCentre(MPoint(1000, 0), MPoint(0, 0),
                                      MPoint(0, 0) + MVector(60.0) * 1000.0, 100, 60, false);
    EXPECT_NEAR(d.y - 30, 0, 1e-6);
    EXPECT_NEAR(d.y + 30, std::tan(M_PI / 3) * (d.x - 50), 1e-6);
    // Outside: the box goes to the far side of the vertex.
    const MPoint out =
        angleLabelCentre(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000), 100, 60, true);
    EXPECT_LT(out.x, 0);
    EXPECT_LT(out.y, 0);
}

TEST(AngleHelpers, LabelBoxOfAStraightOrNullAngleLiesOnTheBisector)
{
    struct Case
    {
        MPoint arm1, arm2;
    };
    const Case cases[] = {
        {MPoint(1000, 0), MPoint(-1000, 0)}, // straight: sin 180 is ~0
        {MPoint(1000, 0), MPoint(500, 0)},   // both arms along +x
        {MPoint(0, 0), MPoint(0, 0)},        // arms of no length
    };
    for (const Case& c : cases) {
        const MPoint p = angleLabelCentre(c.arm1, MPoint(0, 0), c.arm2, 100, 60, false);
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        const MVector bisector = angleBisectorDirection(c.arm1, MPoint(0, 0), c.arm2, false);
        EXPECT_NEAR(p.x, bisector.x * halfDiagonal(100, 60), 1e-6);
        EXPECT_NEAR(p.y, bisector.y * halfDiagonal(100, 60), 1e-6);
    }
}

TEST(AngleHelpers, BoxesThatReadAsACornersLabel)
{
    // Corner 0 of the triangle (0, 0), (-300, 1000), (2000, 0) is obtuse
    // (106.7 degrees), so the points nearest it reach the opposite side.
    const std::vector<MPoint> t = {MPoint(0, 0), MPoint(-300, 1000), MPoint(2000, 0)};
    struct Case
    {
        const char* name;
        MPoint centre;
        double clearance, arcRadius;
        bool fits;
    };
    const Case cases[] = {
        {"inside, near the corner", MPoint(100, 60), 0, 0, true},
        {"the box touches an arm", MPoint(100, 30), 0, 0, false},
        {"clear of the arms", MPoint(100, 50), 0, 0, true},
        {"but not by the room asked", MPoint(100, 50), 20, 0, false},
        {"centre outside the angle", MPoint(-300, 300), 0, 0, false},
        {"nearer corner 1", MPoint(-100, 800), 0, 0, false},
        {"across the opposite side", MPoint(700, 565), 0, 0, false},
        {"beyond the opposite side, still nearest", MPoint(800, 700), 0, 0, true},
        {"on the arc", MPoint(100, 60), 0, 100, false},
        {"outside the arc", MPoint(200, 160), 0, 100, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boxFitsCorner(t, 0, false, 100, 60, c.clearance, c.arcRadius, c.centre), c.fits)
            << c.name;
    // Out of range, or fewer than three corners.
    EXPECT_FALSE(boxFitsCorner(t, 3, false, 100, 60, 0, 0, MPoint(100, 60)));
    EXPECT_FALSE(
        boxFitsCorner({MPoint(0, 0), MPoint(0, 1000)}, 0, false, 10, 10, 0, 0, MPoint(5, 5)));
}

TEST(AngleHelpers, NearestPlaceForACornersLabel)
{
    // The obtuse corner (0, 0) of a thin triangle: set against both arms a
    // 400 x 120 box would sit beside the near corner (500, 0).
    const std::vector<MPoint> t = {MPoint(0, 0), MPoint(-440, 1530), MPoint(500, 0)};
    const MPoint against = angleLabelCentre(t[2], t[0], t[1], 400, 120, false);
    EXPECT_FALSE(boxFitsCorner(t, 0, false, 400, 120, 0, 0, against));
    MPoint found;
    ASSERT_TRUE(nearestCentreInCorner(t, 0, false, 400, 120, 10, 0, found));
    EXPECT_TRUE(boxFitsCorner(t, 0, false, 400, 120, 10, 0, found));
    EXPECT_LT(distance(found, t[0]), distance(found, t[2]));
    // More room from the sides puts it no nearer.
    MPoint roomier;
    ASSERT_TRUE(nearestCentreInCorner(t, 0, false, 400, 120, 30, 0, roomier));
    EXPECT_GE(distance(roomier, t[0]), distance(found, t[0]) - 1e-9);

    // A box too large for a small triangle finds no place.
    const std::vector<MPoint> small = {MPoint(0, 0), MPoint(0, 100), MPoint(200, 0)};
    EXPECT_FALSE(nearestCentreInCorner(small, 0, false, 400, 120, 0, 0, found));
}

TEST(AngleHelpers, BezierTangentFromAPointOnATangentLine)
{
    const MPoint p0(0, 0), p1(0, 100), p2(100, 100), p3(100, 0);
    // The tangent at t = 0.25 passes through the point 200 units ahead of the
    // curve's point along its derivative.
    double bx, by, dx, dy;
    bezierPoint(p0, p1, p2, p3, 0.25, bx, by);
    bezierDerivative(p0, p1, p2, p3, 0.25, dx, dy);
    const double len = std::hypot(dx, dy);
    const MPoint from(bx + 200 * dx / len, by + 200 * dy / len);
    MPoint touch;
    double error = -1;
    ASSERT_TRUE(bezierTangentPoint(p0, p1, p2, p3, from, touch, error));
    EXPECT_EQ(error, 0);
    double tx, ty;
    bezierPoint(p0, p1, p2, p3, 0.252, tx, ty);
    EXPECT_LE(std::hypot(touch.x - bx, touch.y - by), std::hypot(tx - bx, ty - by) + 1e-9);

    // A point no tangent passes through: the closest sample and its error.
    EXPECT_FALSE(bezierTangentPoint(p0, p1, p2, p3, MPoint(50, 50), touch, error));
    EXPECT_GT(error, 0);
    EXPECT_LT(error, 100000);
}

TEST(ThreePointAngle, DegreesAndBisector)
{
    MThreePointAngle angle(MPoint(1, 0), MPoint(0, 0), MPoint(0, 1));
    EXPECT_DOUBLE_EQ(angle.degrees(), 90);
    expectVector(angle.bisector(), 45);
    angle.reflex = 1;
    EXPECT_DOUBLE_EQ(angle.degrees(), 270);
    expectVector(angle.bisector(), 225);

    const MThreePointAngle straight(MPoint(1, 0), MPoint(0, 0), MPoint(-1, 0), 1);
    EXPECT_DOUBLE_EQ(straight.degrees(), 180);
    MThreePointAngle fresh;
    EXPECT_DOUBLE_EQ(fresh.degrees(), 0);
    fresh.reflex = 1;
    EXPECT_DOUBLE_EQ(fresh.degrees(), 360);
}

TEST(TextLabels, PlainTextLabelIsCentredOnTheOrigin)
{
    const MLabel label = makeTextLabel("Base", 10, "Arial");
    EXPECT_EQ(label.anchorFlags(), 68);
    EXPECT_EQ(label.text().getCount(), 1);
    EXPECT_STREQ(label.text().plainText().constData(), "Base");
    EXPECT_TRUE(label.name().IsEmpty());
}

} // namespace angle_helpers_test
