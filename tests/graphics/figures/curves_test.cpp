// Bezier figures and spirals.

#include "figure_support.h"

#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleBezierFigure.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/figures/MBezierFigure.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "object/MException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace curves_test {

namespace {

// The anchors are every third point: for n nodes, indices 0, 3, …, 3(n − 1).
std::vector<MPoint> anchors(const MBezierFigure& f)
{
    std::vector<MPoint> result;
    const MSimpleBezierFigure* c = f.curve();
    for (int i = 0; i < c->nodeCount(); ++i)
        result.push_back(c->pointAt(3 * i));
    return result;
}

// The label's anchor side of the point: the sign of the cross product of the
// direction of travel with the way to the label's box centre.
double sideOf(const MLabel& label, const MPoint& at, const MVector& travel)
{
    int x0, x1, y0, y1;
    label.getExtent(0, 0, x0, x1, y0, y1, false);
    const MVector toLabel((x0 + x1) / 2.0 - at.x, (y0 + y1) / 2.0 - at.y);
    // For example, travel (1, 0) with the label's box centre below at (0, −1) gives 1·(−1) − 0·0 =
    // −1, which is negative: the right of the travel.
    return travel.x * toLabel.y - travel.y * toLabel.x;
}

} // namespace

TEST(BezierFigure, AddingSegmentsAndArrows)
{
    MBezierFigure f("b");
    f.addCurve(MPoint(0, 0), MPoint(0, 0), MPoint(100, 100), MPoint(100, 0));
    EXPECT_EQ(f.segmentCount(), 1);
    // The first control equals the start: the arrow follows the curve.
    MSimplePolygon* start = f.addStartArrow(1);
    EXPECT_STREQ(start->name().constData(), "b Group Start Arrow");
    EXPECT_EQ(start->points()[0], MPoint(0, 0));
    double dx = 0, dy = 0;
    bezierDerivative(MPoint(0, 0), MPoint(0, 0), MPoint(100, 100), MPoint(100, 0), 0.1, dx, dy);
    EXPECT_EQ(headDirection(start), (-MVector(dx, dy)).unit());

    MBezierFigure g("g");
    g.addCurve(MPoint(0, 0), MPoint(1, 1), MPoint(2, 2), MPoint(5, 5));
    // The curve already ends at (5, 5), so this start (7, 7) is dropped.
    g.addCurve(MPoint(7, 7), MPoint(6, 6), MPoint(8, 8), MPoint(9, 9));
    EXPECT_EQ(g.curve()->pointAt(3), MPoint(5, 5));
    EXPECT_EQ(g.curve()->pointAt(4), MPoint(6, 6)) << "continues from (5, 5), not (7, 7)";
    EXPECT_EQ(g.segmentCount(), 2);
    MSimplePolygon* end = g.addArrows(1);
    EXPECT_STREQ(end->name().constData(), "g Group End Arrow");
    // The count is the curve plus the start and end arrows.
    EXPECT_EQ(g.elementCount(), 3);
    g.clear();
    EXPECT_EQ(g.segmentCount(), 0);
    EXPECT_EQ(g.elementCount(), 3) << "arrows stay";
}

TEST(BezierFigure, LabelsSitOutsideTheBend)
{
    const MLabel prototype("L", MPoint(0, 0), 68, "");
    MBezierFigure f("f");
    // Travels right and bends left (counter-clockwise).
    f.addCurve(MPoint(0, 0), MPoint(300, 0), MPoint(600, 0), MPoint(900, 600));
    // A parameter outside 0..1, or a segment that doesn't exist, gives null and adds nothing.
    EXPECT_EQ(f.addCurveLabel(0, 1.2, &prototype, 0, '(', "x"), nullptr);
    EXPECT_EQ(f.addCurveLabel(1, 0.5, &prototype, 0, '(', "x"), nullptr);
    EXPECT_EQ(f.addCurveLabel(0, -0.1, &prototype, 0, '(', "x"), nullptr);
    const int before = f.elementCount();
    // The label's name comes from the last argument.
    MLabel* label = f.addCurveLabel(0, 0.5, &prototype, 0, '(', "curve label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(f.elementCount(), before + 1);
    EXPECT_STREQ(label->name().constData(), "curve label");
    double x = 0, y = 0, dx = 0, dy = 0;
    bezierPoint(MPoint(0, 0), MPoint(300, 0), MPoint(600, 0), MPoint(900, 600), 0.5, x, y);
    bezierDerivative(MPoint(0, 0), MPoint(300, 0), MPoint(600, 0), MPoint(900, 600), 0.5, dx, dy);
    EXPECT_LT(sideOf(*label, MPoint(x, y), MVector(dx, dy)), 0) << "right of the travel";

    // At an inner anchor the label goes outside the bend; at the ends along
    // the curve outwards.
    MBezierFigure corner("c");
    corner.addCurve(MPoint(0, 0), MPoint(100, 0), MPoint(200, 0), MPoint(300, 0));
    corner.addCurveTo(MPoint(300, 100), MPoint(300, 200), MPoint(300, 300));
    // The nodes are 0..2, so 3 and −1 are refused.
    EXPECT_EQ(corner.addAnchorLabel(3, &prototype, 0, '(', ""), nullptr);
    EXPECT_EQ(corner.addAnchorLabel(-1, &prototype, 0, '(', ""), nullptr);
    // Node 1 is the corner at (300, 0), where the travel turns from +x to +y.
    MLabel* inner = corner.addAnchorLabel(1, &prototype, 0, '(', "");
    int x0, x1, y0, y1;
    inner->getExtent(0, 0, x0, x1, y0, y1, false);
    EXPECT_GE(x0, 300) << "below and right of the corner";
    EXPECT_LE(y1, 0);
    // The end label sits past the end (300, 300), continuing along the curve.
    MLabel* last = corner.addEndLabel(&prototype, 0, '(', "");
    last->getExtent(0, 0, x0, x1, y0, y1, false);
    EXPECT_GT(y0, 300);
}

TEST(BezierFigure, ControlPointView)
{
    MBezierFigure f("f");
    f.addCurve(MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0));
    f.addCurveTo(MPoint(100, -100), MPoint(200, -100), MPoint(200, 0));
    f.showControlPoints();
    // Per segment: the anchor, two controls, two legs; then the last anchor.
    ASSERT_EQ(f.elementCount(), 1 + 2 * 5 + 1);
    const auto* leg = dynamic_cast<const MSimpleLineSegment*>(f.elementAt(4));
    ASSERT_NE(leg, nullptr);
    // The colour is in BGR order; the low four bits of the line style give the dash style.
    EXPECT_EQ(leg->style().colorBGR(), 0x00FF00);
    EXPECT_EQ(leg->style().lineStyle() & 0xF, 1);
    const auto* lastDot = dynamic_cast<const MPointElement*>(f.elementAt(11));
    ASSERT_NE(lastDot, nullptr);
    EXPECT_EQ(lastDot->center, MPoint(200, 0));
    EXPECT_EQ(lastDot->style().width(), 90);
    MBezierFigure empty("e");
    empty.showControlPoints();
    // An empty figure gets no control elements, only the curve.
    EXPECT_EQ(empty.elementCount(), 1);
}

TEST(Spiral, AnchorsOfQuarterTurns)
{
    // 360 degrees in quarter turns is 4 segments. The radius grows by (200 − 100)/4 = 25 per
    // quarter: 100, 125, 150, 175, 200.
    const MSpiral s(0, 360, 100, 200, "s");
    EXPECT_EQ(s.segmentCount(), 4);
    EXPECT_EQ(anchors(s),
              (std::vector<MPoint>{{100, 0}, {0, 125}, {-150, 0}, {0, -175}, {200, 0}}));
    // 100 degrees needs 2 segments.
    EXPECT_EQ(MSpiral(0, 100, 100, 100, "").segmentCount(), 2);

    // Clockwise from 90 to 0.
    const MSpiral cw(90, 0, 100, 100, "");
    EXPECT_EQ(anchors(cw), (std::vector<MPoint>{{0, 100}, {100, 0}}));

    // A quarter circle is the usual cubic.
    const MSpiral quarter(0, 90, 100, 100, "");
    const MSimpleBezierFigure* c = quarter.curve();
    ASSERT_EQ(c->usablePointCount(), 4);
    EXPECT_NEAR(c->pointAt(1).x, 100, 1e-9);
    // 100 × 0.5523 = 55.23 along each end tangent.
    EXPECT_NEAR(c->pointAt(1).y, 55.23, 0.01);
    EXPECT_NEAR(c->pointAt(2).x, 55.23, 0.01);
    EXPECT_NEAR(c->pointAt(2).y, 100, 1e-9);

    // Equal radii: every sampled point at that radius.
    const MSpiral arc(30, 250, 300, 300, "");
    for (int k = 0; k < arc.segmentCount(); ++k) {
        MPoint p0, p1, p2, p3;
        ASSERT_TRUE(arc.curve()->getSegment(k, p0, p1, p2, p3));
        for (double t = 0; t <= 1.0; t += 0.25) {
            double x = 0, y = 0;
            bezierPoint(p0, p1, p2, p3, t, x, y);
            EXPECT_NEAR(std::hypot(x, y), 300, 0.1);
        }
    }
}

TEST(Spiral, RefusedNumbersLeaveTheCurveAsItWas)
{
    MSpiral s(0, 180, 100, 150, "s");
    // The stored record is the reference: a refused build must leave it byte for byte.
    const QByteArray before = storeObject(s);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Refused rows: too many turns, a negative radius, equal angles, NaN or infinite values, and
    // 36000.5, just past a hundred turns.
    const double refused[][4] = {
        {0, 1e9, 10, 20},  {0, 90, -1, 100},   {30, 30, 10, 20},
        {nan, 90, 10, 20}, {0, nan, 10, 20},   {0, 90, nan, 20},
        {0, 90, 10, inf},  {-inf, 90, 10, 20}, {0, 36000.5, 1, 2},
    };
    for (const auto& r : refused) {
        s.build(r[0], r[1], r[2], r[3]);
        EXPECT_EQ(storeObject(s), before) << r[0] << " " << r[1] << " " << r[2] << " " << r[3];
    }
    EXPECT_EQ(MSpiral(0, 90, -1, 100, "").segmentCount(), 0);

    // A hundred turns is the most; both radii 0 fit no cubic: straight ones.
    MSpiral many(0, 36000, 0, 3600, "");
    // 36000 degrees is 100 turns at 4 segments each, so 400 segments.
    EXPECT_EQ(many.segmentCount(), 400);
    MSpiral point(0, 180, 0, 0, "");
    EXPECT_EQ(point.segmentCount(), 2);
    for (const MPoint& p : point.curve()->points())
        EXPECT_EQ(p, MPoint(0, 0));
    // Rebuilding keeps what was added.
    s.addEndArrow(1);
    s.build(0, 90, 50, 50);
    EXPECT_EQ(s.segmentCount(), 1);
    // The count is the rebuilt curve and the kept end arrow.
    EXPECT_EQ(s.elementCount(), 2);
}

TEST(Spiral, RecordsAndCopies)
{
    const MSpiral s(0, 270, 100, 300, "s");
    const QByteArray bytes = storeObject(s);
    MBezierFigure plain("s");
    plain.assign(s);
    // The spiral's record is the plain curve's record followed by a 32-bit schema value of 1.
    EXPECT_EQ(bytes, storeObject(plain) + RecordBytes().i32(1).bytes())
        << "the curve's record, then the spiral's schema";
    const std::unique_ptr<MSpiral> read = roundTrip(s);
    EXPECT_EQ(anchors(*read), anchors(s));
    QByteArray newer = bytes;
    // The trailing schema value is replaced by 2, which loading refuses.
    newer.replace(newer.size() - 4, 4, RecordBytes().i32(2).bytes());
    MSpiral refused;
    EXPECT_THROW(loadObject(newer, refused), MLoadingFutureVersionException);
    const std::unique_ptr<MGeometryElement> copy(s.clone());
    // A clone keeps the MSpiral class, not the base figure.
    EXPECT_STREQ(copy->GetRuntimeClass()->className().constData(), "MSpiral");
}

} // namespace curves_test
