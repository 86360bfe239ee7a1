/*
 * Tests for point-list elements: Bezier chains, polygons and polylines, plus the free Bezier
 * helpers. Each test builds its elements point by point. It then checks counts, accessors, point
 * moves, equality, hash keys, extents, and whether drawing on a TwipsCanvas leaves marks. No state
 * is shared between tests, and each canvas is local.
 */
#include "graphics/elements/MSimpleBezierFigure.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "util/core/twips_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace point_lists_test {

namespace {

// Adds the points in list order, with an empty name and the fill flag passed first to the
// constructor. The order-sensitive equality tests rely on this order.
MSimplePolygon polygonOf(std::initializer_list<MPoint> points, int filled = 0)
{
    MSimplePolygon polygon(filled, "");
    for (const MPoint& p : points)
        polygon.addPoint(p);
    return polygon;
}

} // namespace

TEST(BezierFigure, CountsOfAChain)
{
    struct Case
    {
        int points, usable, segments, nodes;
    };
    // Each row is points added, usable points, segments, nodes. A segment takes three points after
    // its start: 7 points give (7-1)/3 = 2 segments and 3 nodes. A fifth point after a whole
    // segment is not usable, so 5 counts like 4.
    const Case cases[] = {{0, 0, 0, 0}, {1, 1, 0, 1}, {4, 4, 1, 2}, {5, 4, 1, 2}, {7, 7, 2, 3}};
    for (const Case& c : cases) {
        MSimpleBezierFigure chain;
        // The coordinates don't matter here, only how many points there are.
        for (int i = 0; i < c.points; ++i)
            chain.addPoint(MPoint(i, i));
        EXPECT_EQ(chain.usablePointCount(), c.usable) << c.points;
        EXPECT_EQ(chain.segmentCount(), c.segments) << c.points;
        EXPECT_EQ(chain.nodeCount(), c.nodes) << c.points;
    }
}

TEST(BezierFigure, BuildingAndReading)
{
    MSimpleBezierFigure chain;
    // The chain has no start point yet, so the two controls and the end are not added.
    chain.appendControlsAndEnd(MPoint(1, 1), MPoint(2, 2), MPoint(3, 3));
    EXPECT_EQ(chain.pointCount(), 0);
    chain.appendSegment(MPoint(0, 0), MPoint(0, 10), MPoint(10, 10), MPoint(10, 0));
    EXPECT_EQ(chain.pointCount(), 4);
    // The chain already ends at (10, 0), so the start (99, 99) is dropped and only three points
    // are added: 4 + 3 = 7.
    chain.appendSegment(MPoint(99, 99), MPoint(10, -10), MPoint(20, -10), MPoint(20, 0));
    EXPECT_EQ(chain.pointCount(), 7);
    MPoint p0, c1, c2, p3;
    // Segment 1 starts at point 3, the end shared with segment 0.
    EXPECT_TRUE(chain.getSegment(1, p0, c1, c2, p3));
    EXPECT_EQ(p0, MPoint(10, 0));
    EXPECT_FALSE(chain.getSegment(2, p0, c1, c2, p3));
    EXPECT_EQ(chain.pointAt(6), MPoint(20, 0));
    // Index 7 is past the last point and reads as the default (0, 0).
    EXPECT_EQ(chain.pointAt(7), MPoint(0, 0));
    MPoint* array = nullptr;
    int n = 0;
    // The array is allocated for the caller, who frees it with delete[].
    chain.toPointArray(array, n);
    ASSERT_EQ(n, 7);
    EXPECT_EQ(array[3], MPoint(10, 0));
    delete[] array;

    MSimpleBezierFigure reversed;
    MSimpleBezierFigure copy(chain);
    // The copy's points move into the other chain, so the copy ends empty. With the flag true, the
    // result still compares equal to the chain.
    copy.appendPointsTo(reversed, true);
    EXPECT_EQ(copy.pointCount(), 0);
    EXPECT_TRUE(reversed.isEqual(chain));
    EXPECT_TRUE(MSimpleBezierFigure().isEqual(MSimpleBezierFigure()));
    // The unsigned 32-bit arithmetic wraps instead of overflowing. For example, base hash h and 7
    // points give 2h + 7.
    EXPECT_EQ(chain.hashKey(), int(2u * quint32(chain.MGeometryElement::hashKey()) + 7u));
}

TEST(BezierFigure, ChainsWithoutASegment)
{
    MSimpleBezierFigure single;
    single.addPoint(MPoint(5, 6));
    int minX, maxX, minY, maxY;
    // One point has no segment but still has an extent: min and max are both its own coordinates.
    ASSERT_TRUE(single.getExtent(0, 0, minX, maxX, minY, maxY, false));
    EXPECT_EQ(minX, 5);
    EXPECT_EQ(maxY, 6);
    TwipsCanvas canvas(50, 50);
    const CPoint origin(0, 0);
    // A chain with no segment puts nothing on the canvas, and an empty chain reports a zero size.
    single.draw(canvas.painter(), &origin, false);
    EXPECT_TRUE(canvas.blank());
    EXPECT_EQ(MSimpleBezierFigure().draw(canvas.painter(), &origin, false), CSize(0, 0));
}

TEST(BezierFigure, CurvesThroughPoints)
{
    MPoint c0(-1, -1), c1(-1, -1), c2(-1, -1), c3(-1, -1);
    EXPECT_FALSE(bezierThroughPointWithTangents(MPoint(0, 0), MVector(0, 1), MPoint(5, 5),
                                                MVector(0, 1), MPoint(10, 0), &c0, &c1, &c2, &c3,
                                                0.5));
    // A refused fit leaves the outputs untouched.
    EXPECT_EQ(c0, MPoint(-1, -1));
    ASSERT_TRUE(bezierThroughPointWithTangents(MPoint(0, 0), MVector(1, 1), MPoint(5, 5),
                                               MVector(1, -1), MPoint(10, 0), &c0, &c1, &c2, &c3,
                                               0));
    // The fitted curve starts and ends at the given points and passes through (5, 5) at t = 0.5.
    EXPECT_EQ(c0, MPoint(0, 0));
    EXPECT_EQ(c3, MPoint(10, 0));
    double x, y;
    bezierPoint(c0, c1, c2, c3, 0.5, x, y);
    EXPECT_NEAR(x, 5, 1e-9);
    EXPECT_NEAR(y, 5, 1e-9);
    // Points that coincide give no parameter: false, not a curve of NaNs.
    EXPECT_FALSE(bezierThroughPointWithTangents(MPoint(0, 0), MVector(1, 1), MPoint(0, 0),
                                                MVector(1, -1), MPoint(0, 0), &c0, &c1, &c2, &c3,
                                                2));

    // The curve is fitted so that it passes through (3, 4) at t = 1/3 and through (7, 4) at t =
    // 2/3.
    ASSERT_TRUE(bezierThroughFourPoints(MPoint(0, 0), MPoint(3, 4), MPoint(7, 4), MPoint(10, 0),
                                        &c0, &c1, &c2, &c3, 1.0 / 3, 2.0 / 3));
    bezierPoint(c0, c1, c2, c3, 1.0 / 3, x, y);
    EXPECT_NEAR(x, 3, 1e-9);
    EXPECT_NEAR(y, 4, 1e-9);
    bezierPoint(c0, c1, c2, c3, 2.0 / 3, x, y);
    EXPECT_NEAR(x, 7, 1e-9);
    EXPECT_NEAR(y, 4, 1e-9);
    // Four coincident points with equal parameters are refused.
    EXPECT_FALSE(bezierThroughFourPoints(MPoint(1, 1), MPoint(1, 1), MPoint(1, 1), MPoint(1, 1),
                                         &c0, &c1, &c2, &c3, 0, 0));
}

TEST(SimplePolygon, RegularPolygons)
{
    // Four sides of length 100, starting at the origin and going up first, then right.
    const MSimplePolygon square(4, 100, 0, "");
    ASSERT_EQ(square.pointCount(), 4);
    const MPoint expected[] = {MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(square.points()[size_t(i)].x, expected[i].x, 1e-9);
        EXPECT_NEAR(square.points()[size_t(i)].y, expected[i].y, 1e-9);
    }
    const MSimplePolygon triangle(3, 100, 0, "");
    EXPECT_NEAR(triangle.points()[1].x, 50, 1e-9);
    // The second vertex of an equilateral triangle with side 100 is at (50, 100·sin 60°) = (50,
    // 50√3).
    EXPECT_NEAR(triangle.points()[1].y, 50 * std::sqrt(3.0), 1e-9);
    // A zero or negative side count gives an empty polygon.
    EXPECT_EQ(MSimplePolygon(0, 100, 0, "").pointCount(), 0);
    EXPECT_EQ(MSimplePolygon(-3, 100, 0, "").pointCount(), 0);
}

TEST(SimplePolygon, EqualityIgnoresOrderButCountsPoints)
{
    const MPoint p(0, 0), q(5, 0), r(0, 5);
    EXPECT_TRUE(polygonOf({p, q, r}).isEqual(polygonOf({r, p, q})));
    // Each point of the first list occurs in the second, so this is true. Reversed at the next
    // line, r is missing from {p, p, q}, so that is false.
    EXPECT_TRUE(polygonOf({p, p, q}).isEqual(polygonOf({p, q, r})));
    EXPECT_FALSE(polygonOf({p, q, r}).isEqual(polygonOf({p, p, q})));
    // Lists of different length are never equal.
    EXPECT_FALSE(polygonOf({p, q}).isEqual(polygonOf({p, q, r})));
}

TEST(SimplePolygon, HashKeys)
{
    const MSimplePolygon outline = polygonOf({MPoint(0, 0), MPoint(0, 100), MPoint(100, 0)});
    EXPECT_EQ(outline.hashKey(), 21139771);
    const MSimplePolygon filled = polygonOf({MPoint(0, 0), MPoint(0, 100), MPoint(100, 0)}, 1);
    // Filling flips every bit of the key: ~21139771 = -21139772.
    EXPECT_EQ(filled.hashKey(), -21139772);
    // The key is taken from whole-number copies: the figure does not move.
    const MSimplePolygon off = polygonOf({MPoint(10.4, 20.6), MPoint(3, 4), MPoint(5, 9)});
    const MSimplePolygon whole = polygonOf({MPoint(10, 21), MPoint(3, 4), MPoint(5, 9)});
    // 10.4 and 20.6 hash as 10 and 21, the same as the whole-number polygon.
    EXPECT_EQ(off.hashKey(), whole.hashKey());
    EXPECT_EQ(off.hashKey(), off.hashKey());
    EXPECT_EQ(off.points()[0], MPoint(10.4, 20.6));
}

TEST(SimplePolygon, FewPointsDrawNothingButMeasure)
{
    TwipsCanvas canvas(100, 100);
    const CPoint origin(100, -100);
    const MSimplePolygon two = polygonOf({MPoint(0, 0), MPoint(300, 300)});
    // Two points are not drawn, but the size spans both ends inclusively: 300 + 1 = 301 each way.
    EXPECT_EQ(two.draw(canvas.painter(), &origin, false), CSize(301, 301));
    MSimplePolyLine one;
    one.addPoint(MPoint(10, 10));
    // A single point measures 1×1.
    EXPECT_EQ(one.draw(canvas.painter(), &origin, false), CSize(1, 1));
    EXPECT_TRUE(canvas.blank());
    MSimplePolyLine line;
    line.addPoint(MPoint(0, 0));
    line.addPoint(MPoint(300, -300));
    line.draw(canvas.painter(), &origin, false);
    EXPECT_FALSE(canvas.blank());
}

TEST(PointList, RemoveCollinearPoints)
{
    MSimplePolyLine line;
    for (const MPoint& p : {MPoint(0, 0), MPoint(1, 0), MPoint(2, 0.001), MPoint(3, 0)})
        line.addPoint(p);
    // The points at (1, 0) and (2, 0.001) are dropped because their angles are above 179.5
    // degrees. The 90-degree corner in the next list stays.
    line.removeCollinearPoints(179.5);
    ASSERT_EQ(line.pointCount(), 2);
    EXPECT_EQ(line.points()[1], MPoint(3, 0));
    MSimplePolyLine corner;
    for (const MPoint& p : {MPoint(0, 0), MPoint(1, 0), MPoint(1, 1)})
        corner.addPoint(p);
    corner.removeCollinearPoints(179.5);
    EXPECT_EQ(corner.pointCount(), 3);
}

TEST(PointList, AccessAndMoves)
{
    MSimplePolyLine a("a");
    MPoint out(7, 7);
    // An empty list has no first point and no point at 0.
    EXPECT_FALSE(a.firstPoint(out));
    EXPECT_FALSE(a.pointAt(0, out));
    // The heap point is never deleted here; the list keeps it.
    a.addPointPointer(new MPoint(1, 2));
    a.addPoint(3, 4);
    EXPECT_TRUE(a.lastPoint(out));
    EXPECT_EQ(out, MPoint(3, 4));
    MSimplePolygon b(1, "b");
    // With false, the points move over in their order, so (1, 2) stays first and a ends empty.
    a.appendPointsTo(b, false);
    EXPECT_EQ(a.pointCount(), 0);
    ASSERT_EQ(b.pointCount(), 2);
    EXPECT_EQ(b.points()[0], MPoint(1, 2));
    MSimplePolyLine c(a);
    // The points and the name both come from b.
    c.assignPoints(b);
    EXPECT_STREQ(c.name().constData(), "b");
    EXPECT_EQ(c.pointCount(), 2);
    EXPECT_TRUE(MSimplePolyLine(c).isEqual(c));
}

} // namespace point_lists_test
