/*
 * Tests the MShape builders for decorations: arrowheads, angle arcs, right-angle brackets, and
 * labels placed beside a point or inside and outside an angle. Each test calls a builder on an
 * empty MShape, then reads the new elements back by index or through the returned pointer. It
 * checks their coordinates, radii and angles, names, colours and line styles against fixed
 * numbers. Labels are also checked through their extents, with the ink flag on or off.
 */
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleArc.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/geometry/MThreePointAngle.h"
#include "graphics/shapes/MShape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace decorations_test {

TEST(Decorations, ArrowheadShape)
{
    MShape shape;
    // Arrowhead with its tip at the origin, pointing along +x, at size 1.
    MSimplePolygon* head = shape.makeArrowhead(MPoint(0, 0), MVector(1, 0), 1, "head");
    ASSERT_EQ(shape.elementAt(0), head);
    ASSERT_EQ(head->pointCount(), 6);
    EXPECT_EQ(head->filled(), 1);
    EXPECT_EQ(head->style().width(), 10);
    EXPECT_EQ(head->style().lineStyle(), 0x2100);
    const std::vector<MPoint>& p = head->points();
    // Order: tip, P2, P4, P5, P3, P1.
    EXPECT_EQ(p[0], MPoint(0, 0));
    // The middle back point lies 64 behind the tip on the axis.
    EXPECT_EQ(p[3], MPoint(-64, 0));
    // The inner barbs sit 55 from the tip at 16 degrees off the axis, so x = -55 cos 16° ≈ -52.87.
    const double barbX = -55 * std::cos(16 * M_PI / 180);
    EXPECT_NEAR(p[1].x, barbX, 1e-9);
    EXPECT_NEAR(p[5].x, barbX, 1e-9);
    EXPECT_NEAR(p[1].y, -p[5].y, 1e-9);
    EXPECT_LT(p[1].y, 0); // P2 turned clockwise from the back axis
    EXPECT_NEAR(p[2].y, -p[4].y, 1e-9);
    EXPECT_LT(p[2].x, p[1].x); // the outer barb points bend further back
    // The outer barbs reach about 88 behind the tip, within 3.
    EXPECT_NEAR(-p[2].x, 88, 3);
}

TEST(Decorations, AngleArcs)
{
    MShape shape;
    // A count of 0 adds nothing and returns 0.
    EXPECT_EQ(shape.addAngleArcs(0, MPoint(1, 0), MPoint(0, 0), MPoint(0, 1), 0, 0, 1, "a", 0), 0);
    EXPECT_EQ(shape.elementCount(), 0);

    // A right angle: the radius 127.3 at which the arc is 200 long clamps to 170.
    EXPECT_DOUBLE_EQ(
        shape.addAngleArcs(3, MPoint(1, 0), MPoint(0, 0), MPoint(0, 1), 0, 0, 1, "A", 0xFF), 170);
    ASSERT_EQ(shape.elementCount(), 3);
    // With 3 arcs the outer radius 170 is kept, and the inner two are 85 and 127.5.
    const double radii[] = {85, 127.5, 170};
    const char* names[] = {"A 1", "A 2", "A 3"};
    for (int i = 0; i < 3; ++i) {
        const auto* arc = static_cast<const MSimpleArc*>(shape.elementAt(i));
        EXPECT_DOUBLE_EQ(arc->radius, radii[i]);
        EXPECT_STREQ(arc->name().constData(), names[i]);
        EXPECT_EQ(arc->style().colorBGR(), 0xFF);
        EXPECT_DOUBLE_EQ(arc->startAngle, 0);
        EXPECT_DOUBLE_EQ(arc->endAngle, 90);
    }

    struct Case
    {
        double radius;
        int count;
        std::vector<double> radii;
    };
    // An explicit radius is used for the outer arc. The inner radii are 160 for 240 and 210 for
    // 300, and a single arc uses the radius itself.
    const Case cases[] = {{240, 2, {160, 240}}, {300, 2, {210, 300}}, {300, 1, {300}}};
    for (const Case& c : cases) {
        MShape marks;
        marks.addAngleArcs(c.count, MPoint(1, 0), MPoint(0, 0), MPoint(0, 1), c.radius, 0, 1, "m",
                           0);
        ASSERT_EQ(marks.elementCount(), c.count);
        for (int i = 0; i < c.count; ++i)
            EXPECT_DOUBLE_EQ(static_cast<const MSimpleArc*>(marks.elementAt(i))->radius,
                             c.radii[size_t(i)]);
    }
}

TEST(Decorations, AngleArcsMarkTheSideAsked)
{
    // Arms at 0 and 270 degrees: the plain mark covers the 90-degree side.
    MShape shape;
    shape.addAngleArcs(1, MPoint(100, 0), MPoint(0, 0), MPoint(0, -100), 200, 0, 1, "a", 0);
    const auto* arc = static_cast<const MSimpleArc*>(shape.elementAt(0));
    EXPECT_DOUBLE_EQ(arc->endAngle - arc->startAngle, 90);
    // With the last argument 1, the three-point angle marks the other side, so the arc spans 270
    // degrees.
    shape.addAngleArcs(1, MThreePointAngle(MPoint(100, 0), MPoint(0, 0), MPoint(0, -100), 1), 200,
                       1, "b", 0);
    const auto* reflex = static_cast<const MSimpleArc*>(shape.elementAt(1));
    EXPECT_DOUBLE_EQ(reflex->endAngle - reflex->startAngle, 270);
}

TEST(Decorations, RightAngleBracket)
{
    MShape shape;
    // Builds a bracket at the vertex (0,0) with arms along +x and +y; with 0.5 its legs come out
    // 70 long.
    MShape* mark =
        shape.addRightAngleBracket(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 500), 0.5, 0xFF, "R");
    ASSERT_EQ(mark->elementCount(), 2);
    const auto* part1 = static_cast<const MSimpleLineSegment*>(mark->elementAt(0));
    const auto* part2 = static_cast<const MSimpleLineSegment*>(mark->elementAt(1));
    EXPECT_STREQ(part1->name().constData(), "R Part 1");
    EXPECT_STREQ(part2->name().constData(), "R Part 2");
    // The first part runs from (70,0) up to the corner (70,70), and the second runs from (0,70).
    EXPECT_EQ(part1->point1, MPoint(70, 0));
    EXPECT_EQ(part1->point2, MPoint(70, 70));
    EXPECT_EQ(part2->point1, MPoint(0, 70));
    EXPECT_DOUBLE_EQ(part1->length(), 70);
    EXPECT_EQ(part1->style().colorBGR(), 0xFF);
    EXPECT_EQ(part1->style().lineStyle(), 0x2000);
    EXPECT_EQ(part1->style().width(), 10);
}

TEST(Decorations, LabelsBesideAPoint)
{
    const MLabel prototype("Q", MPoint(0, 0), 9, "");
    MShape shape;
    MLabel* centred =
        shape.addLabel(prototype, MPoint(100, 100), MVector(0, 5), 20, MShape::kPlaceCentred, "c");
    MLabel* directed = shape.addLabel(prototype, MPoint(100, 100), MVector(0, 5), 20,
                                      MShape::kPlaceByDirection, "d");
    MLabel* diagonal = shape.addLabel(prototype, MPoint(100, 100), MVector(0, 5), 20,
                                      MShape::kPlaceOffDiagonal, "o");
    // Centred and by-direction labels share an anchor and differ only in their flags, 68 and 36.
    EXPECT_EQ(centred->anchor(), directed->anchor());
    EXPECT_EQ(centred->anchorFlags(), 68);
    EXPECT_EQ(directed->anchorFlags(), 36);
    const CSize size = centred->getSize();
    // The anchor sits above the point by half the box's diagonal plus 30.
    EXPECT_NEAR(centred->anchor().y, 100 + halfDiagonal(size.cx, size.cy) + 30, 1e-9);
    // The off-diagonal mode anchors 30 along the direction, at (100,130), with flags 128.
    EXPECT_EQ(diagonal->anchor(), MPoint(100, 130));
    EXPECT_EQ(diagonal->anchorFlags(), 128);
    EXPECT_STREQ(diagonal->name().constData(), "o");
    // The box is placed off the anchor, clear of the point.
    int minX, maxX, minY, maxY;
    ASSERT_TRUE(diagonal->getExtent(0, 0, minX, maxX, minY, maxY, false));
    // The box lies above y = 129, clear of the point at y = 100.
    EXPECT_GE(minY, 129);
}

TEST(Decorations, LabelsInAndOutsideAnAngle)
{
    const MLabel prototype("xyz", MPoint(0, 0), 68, "");
    const MPoint arm1(1000, 0), vertex(0, 0), arm2(0, 1000);
    MShape shape;
    // No arc: 40 + 10 + distance from the vertex along the bisector.
    MLabel* plain = shape.addLabelInAngle(prototype, arm1, vertex, arm2, 25, '(', "in", 0, 0);
    // With 25 given, the label is 75 from the vertex on the bisector, so its x equals its y.
    EXPECT_NEAR(distance(plain->anchor(), vertex), 75, 1e-9);
    EXPECT_NEAR(plain->anchor().x, plain->anchor().y, 1e-9);
    // Beyond an arc drawn at the marking radius.
    MLabel* beyond = shape.addLabelInAngle(prototype, arm1, vertex, arm2, 0, '(', "arc", 0, 1);
    // With one arc and radius 0, the label moves out to 180 from the vertex.
    EXPECT_NEAR(distance(beyond->anchor(), vertex), 180, 1e-9);

    // The ink fitted into the opening: the ink box lies inside the angle.
    MLabel* ink = shape.addLabelInAngle(prototype, arm1, vertex, arm2, 0, 'A', "ink", 0, 0);
    EXPECT_EQ(ink->anchorFlags(), 68);
    int minX, maxX, minY, maxY;
    ASSERT_TRUE(ink->getExtent(0, 0, minX, maxX, minY, maxY, true));
    EXPECT_GE(minX, 0);
    EXPECT_GE(minY, 0);
    EXPECT_LE(minX, 25);
    EXPECT_LE(minY, 25);
    // Mode '<' puts the label box's corner within 2 of the vertex.
    MLabel* box = shape.addLabelInAngle(prototype, arm1, vertex, arm2, 0, '<', "box", 0, 0);
    ASSERT_TRUE(box->getExtent(0, 0, minX, maxX, minY, maxY, false));
    EXPECT_NEAR(minX, 0, 2);
    EXPECT_NEAR(minY, 0, 2);

    // The outside label lies on the bisector extended past the vertex, so both coordinates are
    // equal and negative.
    MLabel* outside = shape.addLabelOutsideAngle(prototype, arm1, vertex, arm2, 30, '-', "out", 0);
    EXPECT_LT(outside->anchor().x, 0);
    EXPECT_NEAR(outside->anchor().x, outside->anchor().y, 1e-9);
}

} // namespace decorations_test
