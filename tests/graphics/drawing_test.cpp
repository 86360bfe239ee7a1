// Figures drawn on images. Text-free figures are compared with a rendering
// of the same geometry made here with plain painter calls; labelled figures
// are checked by relations that hold on any font: what is measured is what
// is painted, ink stays inside the extent, and each label's ink sits where
// its anchor flags say.

#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleArc.h"
#include "graphics/elements/MSimpleCircle.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MTriangle.h"
#include "graphics/solids/M3DGraph.h"
#include "graphics/solids/MLabelledSolids.h"
#include "object/CPtrList.h"
#include "support/ink_comparison.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"
#include "util/core/twips_canvas.h"

#include <QPainterPath>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace drawing_test {

namespace {

// One degree in radians.
constexpr double kDegree = M_PI / 180.0;

// Rotates d by the given degrees with the standard rotation matrix.
QPointF turned(const QPointF& d, double degrees)
{
    const double a = degrees * kDegree;
    return QPointF(d.x() * std::cos(a) - d.y() * std::sin(a),
                   d.x() * std::sin(a) + d.y() * std::cos(a));
}

// The swept-back head: barbs 16 degrees off the back axis for 55 s, bent a
// further 8 degrees for 38 s, the back notched at 64 s.
QPolygonF expectedHead(const QPointF& tip, const QPointF& d, double s)
{
    // The barbs start 16 degrees off the back axis and turn on to 24, that is 8 more. The polygon
    // runs tip, one barb out and in, the notch, then the other barb in and out. d must be a unit
    // vector so that s alone scales the lengths.
    const QPointF back = -d;
    const QPointF p1 = tip + turned(back, -16) * (55 * s);
    const QPointF p3 = p1 + turned(back, -24) * (38 * s);
    const QPointF p2 = tip + turned(back, 16) * (55 * s);
    const QPointF p4 = p2 + turned(back, 24) * (38 * s);
    const QPointF p5 = tip + back * (64 * s);
    return QPolygonF({tip, p2, p4, p5, p3, p1});
}

// A black pen 10 units wide.
QPen pen(Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    QPen p(Qt::black, 10, Qt::SolidLine, cap, join);
    return p;
}

} // namespace

TEST(FigureImages, ArrowsCircleAndFilledPolygon)
{
    MShape shape;
    // addArrows(3, false) gives a head at each end, as the expected drawing below shows.
    auto* ray = new MLineSegment(200, -1600, 1700, -400, "ray");
    ray->addArrows(3, false);
    shape.addElement(ray);
    shape.addElement(new MSimpleCircle(1100, -1400, 260, "c"));
    auto* filled = new MSimplePolygon(1, "tri");
    filled->addPoint(MPoint(300, -300));
    filled->addPoint(MPoint(700, -300));
    filled->addPoint(MPoint(500, -700));
    filled->style().setColor(0x00AA00);
    shape.addElement(filled);
    TwipsCanvas actual(400, 400, 3);
    const CPoint origin(0, 0);
    shape.draw(actual.painter(), &origin, false);

    TwipsCanvas expected(400, 400, 3);
    QPainter* p = expected.painter();
    const QPointF a(200, -1600), b(1700, -400);
    // This is the unit direction from a to b. Each head's tip lies 17.5 units beyond its end along
    // the line, drawn at scale 3.
    const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    p->setPen(pen(Qt::RoundCap, Qt::MiterJoin));
    p->drawLine(a.toPoint(), b.toPoint());
    p->setPen(pen(Qt::SquareCap, Qt::MiterJoin));
    p->setBrush(Qt::black);
    p->drawPolygon(expectedHead(b + d * 17.5, d, 3), Qt::OddEvenFill);
    p->drawPolygon(expectedHead(a - d * 17.5, -d, 3), Qt::OddEvenFill);
    p->setPen(pen(Qt::RoundCap, Qt::MiterJoin));
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(QPointF(1100, -1400), 260, 260);
    // The polygon colour 0x00AA00 becomes green 170 for both pen and brush.
    p->setPen(QPen(QColor(0, 170, 0), 10, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p->setBrush(QColor(0, 170, 0));
    p->drawPolygon(QPolygonF({QPointF(300, -300), QPointF(700, -300), QPointF(500, -700)}));
    expectSameInk(actual, expected, 0.01);
}

TEST(FigureImages, AngleMarks)
{
    MShape shape;
    const MPoint vertex(400, -1500), arm1(2000, -1500), arm2(400, 100);
    shape.addElement(new MSimpleLineSegment(vertex, arm1, "a"));
    shape.addElement(new MSimpleLineSegment(vertex, arm2, "b"));
    // The bracket runs 140 units along each arm from the vertex (400, -1500).
    shape.addRightAngleBracket(arm1, vertex, arm2, 1, 0, "right");
    const MPoint v2(1500, -300);
    // Draws two arcs about (1500, -300), from the ray toward (2000, -300) to the ray at 120
    // degrees: one of radius 300 and an inner one.
    shape.addAngleArcs(2, MPoint(2000, -300), v2, MPoint(1500, 0) + MVector(120.0) * 500, 300, 0, 1,
                       "arcs", 0);
    TwipsCanvas actual(300, 300, 1.25);
    const CPoint origin(0, 0);
    shape.draw(actual.painter(), &origin, false);

    TwipsCanvas expected(300, 300, 1.25);
    QPainter* p = expected.painter();
    p->setPen(pen(Qt::RoundCap, Qt::MiterJoin));
    p->drawLine(QPoint(400, -1500), QPoint(2000, -1500));
    p->drawLine(QPoint(400, -1500), QPoint(400, 100));
    p->drawLine(QPoint(540, -1500), QPoint(540, -1360));
    p->drawLine(QPoint(400, -1360), QPoint(540, -1360));
    // Arcs of radius 210 and 300 from 0 to 120 degrees about (1500, -300).
    for (double r : {210.0, 300.0}) {
        // Each arc is drawn as a polyline of 240 half-degree steps.
        QPainterPath arc(QPointF(1500 + r, -300));
        for (int k = 1; k <= 240; ++k) {
            const double t = k * 0.5 * kDegree;
            arc.lineTo(1500 + r * std::cos(t), -300 + r * std::sin(t));
        }
        p->drawPath(arc);
    }
    expectSameInk(actual, expected, 0.03);
}

TEST(FigureImages, LabelledTriangleKeepsItsInkInItsExtent)
{
    MTriangle triangle(900, 1200, 1500, MTriangle::ThreeSides, "T");
    triangle.scale(1.5);
    triangle.addVertexLabels("ABC", "", 12, 20);
    triangle.addAngleArcs(1, triangle.vertex(3), triangle.vertex(1), triangle.vertex(2), 0, 0, 1,
                          "arc", 0);
    triangle.addRightAngleBracket(2, 1, 0);
    triangle.addSideLengthLabels(0.1, 100);

    TwipsCanvas canvas(450, 400, 1.0);
    // The measuring pass (true) paints nothing but must return the same size as the painting pass
    // and getSize.
    const CSize measured = triangle.drawAt(canvas.painter(), CPoint(300, -300), true);
    EXPECT_TRUE(canvas.blank());
    const CSize painted = triangle.drawAt(canvas.painter(), CPoint(300, -300), false);
    EXPECT_EQ(measured, painted);
    EXPECT_EQ(measured, triangle.getSize());

    int minX, maxX, minY, maxY;
    // With true the extent includes pens. x0 and y1 give the pen-free top-left corner, with y
    // growing upward.
    ASSERT_TRUE(triangle.getExtent(0, 0, minX, maxX, minY, maxY, true));
    // drawAt put the extent's top-left corner (without pens) at (300, -300).
    int x0, x1, y0, y1;
    ASSERT_TRUE(triangle.getExtent(0, 0, x0, x1, y0, y1, false));
    const double dx = 300 - x0;
    const double dy = -300 - y1;
    const QRectF ink = canvas.inkBox();
    // Lines keep half their pen beyond their ends; text may tint a pixel more.
    const double slack = 5 + 1.5 * canvas.unitsPerPixel();
    EXPECT_GE(ink.left(), minX + dx - slack);
    EXPECT_LE(ink.right(), maxX + dx + slack);
    EXPECT_GE(ink.top(), minY + dy - slack);
    EXPECT_LE(ink.bottom(), maxY + dy + slack);
}

TEST(FigureImages, LabelInkSitsWhereTheFlagsSay)
{
    MTriangle triangle(900, 1200, 1500, MTriangle::ThreeSides, "T");
    triangle.addVertexLabels("ABC", "", 12, 20);
    triangle.addSideLengthLabels(1, 100);
    MShape extra;
    // Ten extra labels share one anchor, one per flag value. With the triangle's three vertex
    // labels and three side labels, that makes 16.
    const MLabel prototype("Mg", MPoint(0, 0), 68, "");
    for (int flags : {66, 10, 12, 9, 65, 33, 36, 34, 68, 1}) {
        auto* label = new MLabel(prototype);
        label->setAnchor(flags);
        label->setAnchorPoint(MPoint(1500, -1500));
        extra.addElement(label);
    }
    CObList labels;
    triangle.appendLabelsTo(labels);
    extra.appendLabelsTo(labels);
    ASSERT_EQ(labels.GetCount(), 16);
    for (POSITION pos = labels.GetHeadPosition(); pos;) {
        const auto* label = static_cast<const MLabel*>(labels.GetNext(pos));
        SCOPED_TRACE(testing::Message()
                     << label->name().constData() << " flags " << label->anchorFlags());
        TwipsCanvas canvas(300, 300, 1.0);
        // The label moved into the canvas: its anchor area at (2250, -2250).
        const MPoint at = label->anchorFlags() == 128 ? label->centerPoint() : label->anchor();
        const CPoint origin(int(2250 - at.x), int(-2250 - at.y));
        label->draw(canvas.painter(), &origin, false);
        const QRectF ink = canvas.inkBox();
        ASSERT_FALSE(ink.isNull());
        const double x = at.x + origin.x;
        const double y = at.y + origin.y;
        // A few pixels: side bearings, and the room above capitals and
        // below the baseline that the text's box keeps.
        const double near = 5 * canvas.unitsPerPixel();
        const int flags = label->anchorFlags();
        // Horizontally, 128 or bit 4 centres the ink on x, bit 2 puts its right edge there, and
        // otherwise its left edge sits there.
        if (flags == 128 || (flags & 4)) {
            EXPECT_NEAR((ink.left() + ink.right()) / 2, x, near);
        } else if (flags & 2) {
            EXPECT_NEAR(ink.right(), x, near);
        } else {
            EXPECT_NEAR(ink.left(), x, near);
        }
        // Vertically, 128 or bit 64 centres the ink, and bits 8 and 32 fix its bottom or top edge.
        // Flags with none of these, such as 1, get no vertical check.
        if (flags == 128 || (flags & 64))
            EXPECT_NEAR((ink.top() + ink.bottom()) / 2, y, near);
        else if (flags & 8)
            EXPECT_NEAR(ink.bottom(), y, near); // the top of the text
        else if (flags & 32) {
            EXPECT_NEAR(ink.top(), y, near);
        } // the bottom of the text
    }
}

namespace {

// Drops the fraction toward zero, where QPointF::toPoint would round.
QPoint truncated(const QPointF& p)
{
    return QPoint(int(p.x()), int(p.y()));
}

// Rotates about the origin, the same as turned.
QPointF rotatedAbout(const QPointF& p, double degrees)
{
    return turned(p, degrees);
}

} // namespace

TEST(FigureImages, TriangularPrismWithHiddenEdgesDashed)
{
    // The prism's random turn and tilt, drawn again with the same seed.
    const unsigned seed = 4;
    // Recomputing the turn and tilt relies on the prism's constructor taking these same two
    // randomInt draws first after the same reseed. The tiltX check confirms the tilt.
    runtimeSrand(seed);
    const double c = 1820, a = 700, b = 1680, height = 1400;
    // Sides a = 700, b = 1680 and c = 1820 satisfy a^2 + b^2 = c^2. The law of cosines gives x2 =
    // 980000/3640 ≈ 269.2, so the angle at the origin is about 67.4 degrees. That makes m = 22,
    // puts r in [-22, 22] and gives turn = round(r + 56.3).
    const double x2 = (a * a + c * c - b * b) / (2 * c);
    const QPointF v2(x2, std::sqrt(a * a - x2 * x2));
    const double angle1 = std::atan2(v2.y(), v2.x()) / kDegree;
    const int m = roundToInt(angle1 / 3);
    const int r = randomInt(-m, m);
    const int tilt = randomInt(45, 75);
    const double turn = roundToInt(r + 90 - angle1 / 2);

    runtimeSrand(seed);
    const MTriangularPrismEx prism(a, b, c, height, "T");
    ASSERT_EQ(prism.tiltX(), tilt);

    // The base is turned, then its y is squashed by cos(tilt) to show it tilted. The top face is
    // raised by height·sin(tilt).
    QPointF base[3] = {QPointF(0, 0), v2, QPointF(c, 0)};
    for (QPointF& v : base) {
        v = rotatedAbout(v, turn);
        v.setY(v.y() * std::cos(tilt * kDegree));
    }
    const QPointF up(0, height * std::sin(tilt * kDegree));
    // The hidden chain runs from the leftmost to the rightmost vertex.
    int left = 0, right = 0;
    for (int i = 1; i < 3; ++i) {
        if (base[i].x() < base[left].x())
            left = i;
        if (base[i].x() > base[right].x())
            right = i;
    }
    // Walks forward from the left vertex until the right one and returns true when i is met first.
    // The left vertex counts only when inclusiveStart is set, so a base side starting there can be
    // hidden but its vertical edge cannot.
    auto between = [&](int i, bool inclusiveStart) {
        for (int k = left;; k = (k + 1) % 3) {
            if (k == right)
                return false;
            if (k == i)
                return inclusiveStart || k != left;
        }
    };

    // Three units a pixel: the lines are three pixels wide, so a dash drawn
    // solid changes whole pixels. The prism is put 200 units inside the
    // image's top-left corner.
    int minX, maxX, minY, maxY;
    ASSERT_TRUE(prism.getExtent(0, 0, minX, maxX, minY, maxY, false));
    // Puts the extent's left edge at 200 and its top at -200, and the image size adds 200 units of
    // margin on each side.
    const QPoint shift(200 - minX, -200 - maxY);
    const int width = (maxX - minX + 400) / 3;
    const int tall = (maxY - minY + 400) / 3;
    TwipsCanvas actual(width, tall, 5);
    const CPoint origin(shift.x(), shift.y());
    prism.draw(actual.painter(), &origin, false);

    TwipsCanvas expected(width, tall, 5);
    QPainter* p = expected.painter();
    const QPen solid(Qt::black, 10, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    // Hidden lines are grey and dashed, with flat caps.
    const QPen hidden(QColor(100, 100, 100), 10, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin);
    int dashed = 0;
    for (int i = 0; i < 3; ++i) {
        const bool sideHidden = between(i, true);
        dashed += sideHidden ? 1 : 0;
        p->setPen(sideHidden ? hidden : solid);
        // Each base side is drawn hidden or solid, then the top side above it, always solid.
        p->drawLine(truncated(base[i] + shift), truncated(base[(i + 1) % 3] + shift));
        p->setPen(solid);
        p->drawLine(truncated(base[i] + up + shift), truncated(base[(i + 1) % 3] + up + shift));
    }
    for (int i = 0; i < 3; ++i) {
        const bool edgeHidden = i != left && between(i, false);
        dashed += edgeHidden ? 1 : 0;
        p->setPen(edgeHidden ? hidden : solid);
        p->drawLine(truncated(base[i] + shift), truncated(base[i] + up + shift));
    }
    // At least one line must be dashed, or the hidden-edge comparison would check nothing.
    EXPECT_GE(dashed, 1);
    expectSameInk(actual, expected, 0.01);
}

TEST(FigureImages, AxesInSpaceWithoutLetters)
{
    const M3DGraph axes(2880, 2, 0, "G");
    const QPoint shift(2100, -2100);
    TwipsCanvas actual(1100, 1100, 4);
    const CPoint origin(shift.x(), shift.y());
    axes.draw(actual.painter(), &origin, false);

    // Drawn again from the numbers: unit 720, half axes L = 1814, x slanting
    // at -140 degrees and foreshortened to 0.65.
    TwipsCanvas expected(1100, 1100, 4);
    QPainter* p = expected.painter();
    // Each half axis is two units plus 374.
    const double unit = 720, length = 1440 + 374;
    const QPointF yUnit(unit, 0), zUnit(0, unit);
    // The x unit is the y unit turned -140 degrees and cut to 0.65 of its length.
    const QPointF xUnit = turned(yUnit, -140) * 0.65;
    const QPointF xDir = xUnit / std::hypot(xUnit.x(), xUnit.y());
    const QPen axisPen(Qt::black, 14, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    const QPen tickPen(Qt::black, 8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    const QPen headPen(Qt::black, 10, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    auto head = [&](const QPolygonF& outline) {
        p->setPen(headPen);
        p->setBrush(Qt::black);
        p->drawPolygon(outline.translated(shift), Qt::OddEvenFill);
        p->setBrush(Qt::NoBrush);
    };
    // A head in the slanted x-y plane: made flat, then sheared by 50 degrees.
    auto obliqueHead = [&](const QPointF& at, const QPointF& d) {
        QPolygonF outline = expectedHead(QPointF(0, 0), d, 1.6);
        for (QPointF& q : outline)
            q = QPointF(q.x() + q.y() * std::cos(40 * kDegree), q.y() * std::sin(40 * kDegree)) +
                at;
        head(outline);
    };
    // Draws ticks at ±1 and ±2 units along step, each a quarter of across to either side of the
    // axis.
    auto ticks = [&](const QPointF& step, const QPointF& across) {
        p->setPen(tickPen);
        for (int sign : {-1, 1}) {
            for (int i = 1; i <= 2; ++i) {
                const QPointF c = step * (sign * i);
                p->drawLine(truncated(c - across / 4 + shift), truncated(c + across / 4 + shift));
            }
        }
    };
    for (int sign : {-1, 1}) {
        p->setPen(axisPen);
        const QPointF zEnd(0, sign * length);
        p->drawLine(truncated(QPointF() + shift), truncated(zEnd + shift));
        // The z head's tip sits 1.75 axis-pen widths, 24.5 units, past the axis end.
        head(expectedHead(zEnd + QPointF(0, sign * 1.75 * 14), QPointF(0, sign), 1.6));
        p->setPen(axisPen);
        const QPointF yEnd(sign * length, 0);
        p->drawLine(truncated(QPointF() + shift), truncated(yEnd + shift));
        obliqueHead(yEnd, QPointF(sign, 0));
        p->setPen(axisPen);
        // The x axis is foreshortened to 0.65 of the full length, like its unit.
        const QPointF xEnd = xDir * (sign * length * 0.65);
        p->drawLine(truncated(QPointF() + shift), truncated(xEnd + shift));
        // In the flat frame the x heads point along -y times sign before the shear.
        obliqueHead(xEnd, QPointF(0, -sign));
    }
    ticks(zUnit, yUnit);
    ticks(yUnit, xUnit);
    ticks(xUnit, yUnit);
    expectSameInk(actual, expected, 0.02);
}

} // namespace drawing_test
