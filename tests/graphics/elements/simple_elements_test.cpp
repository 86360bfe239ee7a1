/*
 * Tests for the single-primitive elements: line segments, circles, ellipses, arcs, point elements
 * and the bounded-paint guard. extentOf reads an element's integer bounding box into a comparable
 * Box. A RecordingEngine behind a RecordingDevice counts the paths a QPainter hands over and keeps
 * each ellipse rectangle, so a test can see which primitive an element used. TwipsCanvas shows
 * only whether anything was drawn. One test switches the global Unicode symbol mode on and back
 * off.
 */
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleArc.h"
#include "graphics/elements/MSimpleCircle.h"
#include "graphics/elements/MSimpleEllipse.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/PaintGuard.h"
#include "util/core/MathFonts.h"
#include "util/core/twips_canvas.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace simple_elements_test {

namespace {

// A NaN end angle damages an arc, so its extent and size can be checked.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The equality operator and stream operator let EXPECT_EQ compare boxes and print them on failure.
struct Box
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool operator==(const Box& o) const
    {
        return minX == o.minX && maxX == o.maxX && minY == o.minY && maxY == o.maxY;
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b)
{
    return out << b.minX << ".." << b.maxX << " x " << b.minY << ".." << b.maxY;
}

// A failed getExtent is recorded as a test failure, but the box is still returned.
Box extentOf(const MGeometryElement& e, bool includePen = false, int ox = 0, int oy = 0)
{
    Box b;
    EXPECT_TRUE(e.getExtent(ox, oy, b.minX, b.maxX, b.minY, b.maxY, includePen));
    return b;
}

// Records what a painter is asked to draw, so a test can see which primitive
// an element chose.
class RecordingEngine : public QPaintEngine
{
public:
    // Every feature, so that the painter hands each primitive over as it is.
    RecordingEngine() : QPaintEngine(AllFeatures) {}
    // Returning true from begin lets the painter become active on this device.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override { ++paths; }
    // Each ellipse rectangle is kept in call order; other primitives are ignored.
    void drawEllipse(const QRectF& r) override { ellipses.push_back(r); }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return User; }

    int paths = 0;
    std::vector<QRectF> ellipses;
};

class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    // Reports 96 dpi and a pixel ratio of 1; every other metric, including width and height, is
    // 1000.
    int metric(PaintDeviceMetric m) const override
    {
        return m == PdmDpiX || m == PdmDpiY || m == PdmPhysicalDpiX || m == PdmPhysicalDpiY
                   ? 96
                   : (m == PdmDevicePixelRatio || m == PdmDevicePixelRatioScaled ? 1 : 1000);
    }
    // Mutable because paintEngine() is const but must return a non-const engine.
    mutable RecordingEngine engine;
};

} // namespace

TEST(SimpleLineSegment, IntersectionCases)
{
    struct Case
    {
        MSimpleLineSegment a, b;
        bool meets;
        MPoint at;
    };
    // Fields: the two segments, whether they meet, and the expected output point. In the last case
    // the lines y = x and y = 5 − x meet at (2.5, 2.5). That point lies outside b's x range of
    // 5..10, so the result is false, yet the point is still written.
    const Case cases[] = {
        {{0, 0, 10, 10, ""}, {0, 10, 10, 0, ""}, true, {5, 5}},
        {{0, 0, 0, 10, ""}, {0, 5, 0, 20, ""}, false, {-1, -1}}, // both vertical
        {{0, 0, 10, 0, ""}, {5, -5, 5, 5, ""}, true, {5, 0}},
        {{0, 0, 4, 4, ""}, {5, 0, 10, -5, ""}, false, {2.5, 2.5}}, // lines meet off b
    };
    for (const Case& c : cases) {
        MPoint at(-1, -1);
        EXPECT_EQ(segmentsIntersect(c.a, c.b, at), c.meets);
        // When the segments don't meet and the lines are parallel, the point keeps its (-1, -1).
        EXPECT_EQ(at, c.at) << at.x << ", " << at.y;
    }
}

TEST(SimpleLineSegment, Arithmetic)
{
    MSimpleLineSegment s(0, 0, 10, 0, "");
    EXPECT_EQ(s.midpoint(), MPoint(5, 0));
    EXPECT_DOUBLE_EQ(s.length(), 10);
    // The parameter runs from point1 (0) to point2 (1): 0.3 × 10 = 3.
    EXPECT_EQ(s.pointAt(0.3), MPoint(3, 0));
    EXPECT_DOUBLE_EQ(s.distanceToLine(MPoint(7, -4)), 4);
    EXPECT_TRUE(s.isLeftOf(MPoint(3, 1)));
    EXPECT_FALSE(s.isLeftOf(MPoint(3, -1)));
    // A point on the line is not to its left, even beyond the end.
    EXPECT_FALSE(s.isLeftOf(MPoint(30, 0)));
    EXPECT_EQ(s.reflectPoint(MPoint(3, 4)), MPoint(3, -4));
    // extendStart moves point1 backwards along the direction by 2, and extendEnd moves point2
    // forwards by 3.
    s.extendStart(2);
    s.extendEnd(3);
    EXPECT_EQ(s.point1, MPoint(-2, 0));
    EXPECT_EQ(s.point2, MPoint(13, 0));

    const MSimpleLineSegment diagonal(0, 0, 10, 10, "");
    // Mirroring in y = x swaps the coordinates.
    EXPECT_EQ(diagonal.reflectPoint(MPoint(4, 0)), MPoint(0, 4));

    // A segment of no length: the distance to its point, a horizontal mirror,
    // no direction to extend along.
    MSimpleLineSegment dot(1, 1, 1, 1, "");
    // With no direction, the distance is to the point (1, 1): a 3-4-5 triangle gives 5.
    EXPECT_DOUBLE_EQ(dot.distanceToLine(MPoint(4, 5)), 5);
    // The mirror is the horizontal line y = 1: 2·1 − 4 = −2.
    EXPECT_EQ(dot.reflectPoint(MPoint(3, 4)), MPoint(3, -2));
    EXPECT_EQ(dot.unitDirection(), MVector(0, 0));
    dot.extendEnd(5);
    EXPECT_EQ(dot.point2, MPoint(1, 1));
}

TEST(SimpleLineSegment, EqualityAndHashIgnoreDirection)
{
    const MSimpleLineSegment a(0, 0, 10, 0, "");
    const MSimpleLineSegment b(10, 0, 0, 0, "");
    EXPECT_TRUE(a.isEqual(b));
    EXPECT_EQ(a.hashKey(), 1000000);
    EXPECT_EQ(b.hashKey(), 1000000);
    EXPECT_FALSE(a.isEqual(MSimpleLineSegment(0, 0, 10, 1, "")));
    // Far out the sum leaves 32 bits and wraps instead of overflowing.
    const MSimpleLineSegment far(2e6, 0, 2e6, 0, "");
    // 4·10^11 mod 2^32 = 568041472, read as an int.
    EXPECT_EQ(far.hashKey(), int(quint32(quint64(400000000000LL))));
}

TEST(SimpleLineSegment, DrawsAndMeasures)
{
    const MSimpleLineSegment s(10.9, -20.7, -5.2, 30.4, "");
    // With origin (100, 100), the ends round down: -5.2 + 100 = 94.8 becomes 94, and 30.4 + 100 =
    // 130.4 becomes 130.
    EXPECT_EQ(extentOf(s, false, 100, 100), (Box{94, 110, 79, 130}));
    // With a null painter and true, draw only measures: 110 − 94 + 1 = 17 and 130 − 79 + 1 = 52.
    EXPECT_EQ(s.draw(nullptr, nullptr, true), CSize(17, 52));
    TwipsCanvas canvas(200, 200);
    const CPoint origin(600, -600);
    const QPen before = canvas.painter()->pen();
    s.draw(canvas.painter(), &origin, false);
    // Drawing must give the painter its pen back unchanged.
    EXPECT_EQ(canvas.painter()->pen(), before);
    EXPECT_FALSE(canvas.blank());
}

TEST(SimpleCircle, PenWideDotsAndExtents)
{
    const MSimpleCircle c(0, 0, 3, "");
    EXPECT_EQ(extentOf(c), (Box{-3, 3, -3, 3}));
    // The pen adds 5 on every side.
    EXPECT_EQ(extentOf(c, true), (Box{-8, 8, -8, 8}));
    // Narrower than the pen: painted with half the pen's width as radius.
    RecordingDevice device;
    QPainter painter(&device);
    const CPoint origin(0, 0);
    c.draw(&painter, &origin, false);
    ASSERT_EQ(device.engine.ellipses.size(), 1u);
    // The radius 3 is below the pen's half-width of 5, so the recorded ellipse has radius 5.
    EXPECT_EQ(device.engine.ellipses[0], QRectF(-5, -5, 10, 10));

    MSimpleCircle moved(MPoint(1, 2), 5, "");
    // The linear map moves the centre from (1, 2) to (2, 6) but leaves the radius alone; scale
    // then doubles both.
    moved.applyLinearMap(MVector(2, 0), MVector(0, 3));
    EXPECT_EQ(moved.center, MPoint(2, 6));
    EXPECT_EQ(moved.radius, 5);
    moved.scale(2);
    EXPECT_EQ(moved.radius, 10);
    EXPECT_TRUE(moved.isEqual(MSimpleCircle(4, 12, 10, "")));
    EXPECT_FALSE(moved.isEqual(MSimpleCircle(4, 12, 10.5, "")));
}

TEST(SimpleEllipse, ConstructorPoints)
{
    const MSimpleEllipse e(MPoint(0, 0), 100, 200, "");
    // The outline is 13 points, 0 to 12, over four cubic quarters, with anchors every third index.
    // The width is 200 and the height 100, so the semi-axes are 100 and 50.
    EXPECT_EQ(e.pointAt(0), MPoint(-100, 0));
    EXPECT_EQ(e.pointAt(3), MPoint(0, 50));
    EXPECT_EQ(e.pointAt(6), MPoint(100, 0));
    EXPECT_EQ(e.pointAt(9), MPoint(0, -50));
    EXPECT_EQ(e.pointAt(12), MPoint(-100, 0));
    // The control point is 50 times the quarter-circle factor 4(√2 − 1)/3 ≈ 0.55228.
    EXPECT_DOUBLE_EQ(e.pointAt(1).y, 27.61423749153967);
    EXPECT_DOUBLE_EQ(e.width(), 200);
    EXPECT_DOUBLE_EQ(e.height(), 100);
    EXPECT_EQ(e.center(), MPoint(0, 0));
    EXPECT_EQ(extentOf(e), (Box{-100, 100, -50, 50}));
    // The pen adds 5 on every side, as for circles.
    EXPECT_EQ(extentOf(e, true), (Box{-105, 105, -55, 55}));
    MPoint touch;
    double error = 0;
    // With 5 no tangent point is found. With 1 and a point level with the top, the touch point
    // lands near y = 50, the ellipse's top.
    EXPECT_FALSE(e.tangentPoint(5, MPoint(0, 500), touch, error));
    EXPECT_TRUE(e.tangentPoint(1, MPoint(-300, 50), touch, error));
    EXPECT_NEAR(touch.y, 50, 1);
}

TEST(SimpleEllipse, UnicodeModeDrawsPlainEllipsesWhereTheyFit)
{
    struct Case
    {
        double height, width, turn;
        int paths;
        QSizeF plain;
    };
    // Fields: height, width, rotation, paths expected, and the plain ellipse size expected. A
    // circle turned 37° and an ellipse turned 90° can still be drawn as an axis-aligned ellipse;
    // the 90° turn swaps its width and height. The 30° ellipse becomes a path.
    const Case cases[] = {
        {100, 100, 37, 0, QSizeF(100, 100)},
        {100, 200, 30, 1, QSizeF()},
        {100, 200, 90, 0, QSizeF(100, 200)},
    };
    // The mode is global and is switched off again after the loop.
    setUnicodeSymbolMode(true);
    for (const Case& c : cases) {
        MSimpleEllipse e(MPoint(0, 0), c.height, c.width, "");
        e.rotate(MPoint(0, 0), c.turn);
        RecordingDevice device;
        QPainter painter(&device);
        const CPoint origin(0, 0);
        e.draw(&painter, &origin, false);
        // The painter is ended before the recorded counts are read.
        painter.end();
        EXPECT_EQ(device.engine.paths, c.paths) << c.turn;
        if (c.paths == 0) {
            ASSERT_EQ(device.engine.ellipses.size(), 1u);
            EXPECT_NEAR(device.engine.ellipses[0].width(), c.plain.width(), 1e-6);
            EXPECT_NEAR(device.engine.ellipses[0].height(), c.plain.height(), 1e-6);
        }
    }
    setUnicodeSymbolMode(false);
}

TEST(SimpleArc, ConstructionNormalises)
{
    // 350..10 is stored as −10..10.
    const MSimpleArc a(MPoint(0, 0), 10, 350, 10, "", false);
    EXPECT_DOUBLE_EQ(a.startAngle, -10);
    EXPECT_DOUBLE_EQ(a.endAngle, 10);
    // With the last flag true, 0..270 becomes the 90-degree arc from −90 to 0.
    const MSimpleArc minor(MPoint(0, 0), 10, 0, 270, "", true);
    EXPECT_DOUBLE_EQ(minor.startAngle, -90);
    EXPECT_DOUBLE_EQ(minor.endAngle, 0);
    MSimpleArc r(MPoint(0, 0), 10, 0, 90, "", false);
    // Reversing 0..90 gives the other part of the circle, 90..360.
    r.reverse();
    EXPECT_DOUBLE_EQ(r.startAngle, 90);
    EXPECT_DOUBLE_EQ(r.endAngle, 360);
}

TEST(SimpleArc, ExtentSamplesWholeDegreesAndAtMostOneTurn)
{
    // 0 to 90.5 samples 0 .. 90: the top point (0, 100) is reached.
    const MSimpleArc quarter(MPoint(0, 0), 100, 0, 90.5, "", false);
    EXPECT_EQ(extentOf(quarter), (Box{0, 100, 0, 100}));
    // A loaded arc is not normalised: 0 to 10^12 walks one turn only.
    MSimpleArc endless(MPoint(0, 0), 100, 0, 0, "", false);
    endless.endAngle = 1e12;
    EXPECT_EQ(extentOf(endless), (Box{-100, 100, -100, 100}));
    // A clockwise sweep and a negative radius cover what the painter strokes:
    // the circle of the radius's magnitude, turning the other way.
    MSimpleArc clockwise(MPoint(0, 0), 100, 0, 0, "", false);
    clockwise.endAngle = -90;
    // The arc sweeps from 0 down to −90, so it covers the fourth quadrant.
    EXPECT_EQ(extentOf(clockwise), (Box{0, 100, -100, 0}));
    clockwise.radius = -100;
    EXPECT_EQ(extentOf(clockwise), (Box{0, 100, -100, 0}));
    endless.endAngle = kNaN;
    Box none;
    // A NaN end gives no extent, and the size is zero.
    EXPECT_FALSE(endless.getExtent(0, 0, none.minX, none.maxX, none.minY, none.maxY, false));
    EXPECT_EQ(endless.draw(nullptr, nullptr, true), CSize(0, 0));
}

TEST(SimpleArc, TransformsAndEquality)
{
    MSimpleArc a(MPoint(10, 0), 50, 0, 90, "", false);
    a.applyLinearMap(MVector(3, 0), MVector(0, 3));
    // The linear map leaves this arc's centre where it was.
    EXPECT_EQ(a.center, MPoint(10, 0));
    a.rotate(MPoint(0, 0), 90);
    // A 90-degree turn about the origin moves the centre from (10, 0) to (0, 10) and adds 90 to
    // both angles.
    EXPECT_EQ(a.center, MPoint(0, 10));
    EXPECT_NEAR(a.startAngle, 90, 1e-9);
    EXPECT_NEAR(a.endAngle, 180, 1e-9);
    // A mirror reverses the sense: the arc across the y axis runs 0 .. 90.
    a.flipHorizontally();
    EXPECT_NEAR(a.startAngle, 0, 1e-9);
    EXPECT_NEAR(a.endAngle, 90, 1e-9);

    const MSimpleArc inner(MPoint(0, 0), 80, 0, 90, "", false);
    const MSimpleArc outer(MPoint(0, 0), 120, 0, 90, "", false);
    EXPECT_FALSE(inner.isEqual(outer));
    EXPECT_TRUE(inner.isEqual(MSimpleArc(inner)));
    // 270 − 1520 = −1250.
    EXPECT_EQ(inner.hashKey(), 3 * 90 - 19 * 80);
    // A small turn in space keeps the arc's sense; one that shows the plane
    // from behind reverses it.
    MSimpleArc tilted(MPoint(0, 0), 100, 0, 90, "", false);
    // After a tilt of 20, the sweep stays under half a turn.
    tilted.rotate3D(0, 20, 0);
    EXPECT_LT(tilted.endAngle - tilted.startAngle, 180);
    MSimpleArc behind(MPoint(0, 0), 100, 0, 90, "", false);
    behind.rotate3D(0, 0, 180);
    EXPECT_NEAR(behind.startAngle, 90, 1e-9);
    EXPECT_NEAR(behind.endAngle, 180, 1e-9);
}

TEST(PointElement, DotExtentsAndSize)
{
    const MPointElement dot(100.7, -20.2, "");
    // The centre is truncated to (100, −20) and the box reaches 35 each way: 100 − 35 = 65 and −20
    // + 35 = 15, a span of 71.
    EXPECT_EQ(extentOf(dot), (Box{65, 135, -55, 15}));
    EXPECT_EQ(dot.getSize(), CSize(71, 71));
    // draw with a null painter and true only measures, and matches getSize.
    EXPECT_EQ(dot.draw(nullptr, nullptr, true), CSize(71, 71));
    RecordingDevice device;
    QPainter painter(&device);
    const CPoint origin(0, 0);
    dot.draw(&painter, &origin, false);
    ASSERT_EQ(device.engine.ellipses.size(), 1u);
    // The painted dot is the default width of 72 across, centred on (100, −20).
    EXPECT_EQ(device.engine.ellipses[0], QRectF(64, -56, 72, 72));

    // Widths of 1 and 0 both measure 1×1.
    for (int width : {1, 0}) {
        MPointElement small(0, 0, "");
        small.style().setWidth(width);
        EXPECT_EQ(small.getSize(), CSize(1, 1)) << width;
    }
    // The width's extremes do not overflow.
    MPointElement extreme(0, 0, "");
    // This call checks only that the extreme width is handled.
    extreme.style().setWidth(INT_MIN);
    extentOf(extreme);
    extreme.style().setWidth(INT_MAX);
    // The half-width of INT_MAX is added without overflow.
    EXPECT_EQ(extentOf(extreme).maxX, INT_MAX / 2);
}

TEST(PointElement, MovesButKeepsItsSize)
{
    MPointElement dot(10, 5, "");
    // Scaling moves the centre but leaves the width at 72.
    dot.scale(3);
    EXPECT_EQ(dot.center, MPoint(30, 15));
    EXPECT_EQ(dot.style().width(), 72);
    // 10.4 and 9.6 both hash as 10, but the elements still compare unequal.
    EXPECT_EQ(MPointElement(10.4, 3, "").hashKey(), MPointElement(9.6, 3, "").hashKey());
    EXPECT_FALSE(MPointElement(10.4, 3, "").isEqual(MPointElement(9.6, 3, "")));
    // 190000·2 + 3·7 = 380021.
    EXPECT_EQ(MPointElement(2, 7, "").hashKey(), 190000 * 2 + 21);
}

TEST(PaintGuard, FarFiguresPaintNothingAndEndlessDashesTurnSolid)
{
    TwipsCanvas canvas(100, 100, 1.0);
    const CPoint origin(0, 0);
    MSimpleLineSegment page(0, 0, 1400, -1400, "");
    page.style().setLineStyle(1);
    // boundedPaint may rewrite the pen it is given, so each check starts from a fresh pen.
    QPen pen = page.style().makePen(0);
    ASSERT_TRUE(boundedPaint(canvas.painter(), page, &origin, &pen));
    // A page-sized dashed line keeps its dashes.
    EXPECT_EQ(pen.style(), Qt::DashLine);

    // 10^7 units at this scale are some 10^5 pixels: dashed, too many dashes.
    const MSimpleLineSegment long_(0, 0, 1e7, 0, "");
    pen = page.style().makePen(0);
    ASSERT_TRUE(boundedPaint(canvas.painter(), long_, &origin, &pen));
    EXPECT_EQ(pen.style(), Qt::SolidLine);

    const MSimpleLineSegment far(0, 0, 1e12, 0, "");
    // A null pen is accepted; a far figure is refused, and its own draw leaves the canvas blank.
    EXPECT_FALSE(boundedPaint(canvas.painter(), far, &origin, nullptr));
    far.draw(canvas.painter(), &origin, false);
    EXPECT_TRUE(canvas.blank());
    // Not too far for the int range, but far beyond any page.
    const MSimpleCircle wide(0, 0, 1e9, "");
    EXPECT_FALSE(boundedPaint(canvas.painter(), wide, &origin, nullptr));
    // An extent clamped at the int range and then moved by the origin is
    // still far (a damaged arc of radius -10^90 once dashed forever).
    MSimpleArc arc(MPoint(-9.6e90, -100), 1, 0, 0, "", false);
    // The arc's fields are set after construction.
    arc.radius = -9.6e90;
    arc.endAngle = -9.2e90;
    arc.style().setLineStyle(2);
    const CPoint moved(100, 100);
    EXPECT_FALSE(boundedPaint(canvas.painter(), arc, &moved, nullptr));
    arc.draw(canvas.painter(), &moved, false);
    EXPECT_TRUE(canvas.blank());
}

} // namespace simple_elements_test
