/*
 * Wraps a chain of cubic Bezier segments as a figure and places arrowheads, labels and
 * control-point markers around it by evaluating the chain's own points with the Bezier derivative
 * helpers. MSpiral fills the same chain with quarter-turn cubics. Every operation first looks up
 * the chain as the first child and reads its points through pointAt. A direction comes from a
 * control leg when the control differs from its anchor. When the two coincide the leg has no
 * direction, so it comes from the derivative at a parameter near that anchor.
 */
#include "graphics/figures/MBezierFigure.h"

#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleBezierFigure.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/geometry/AngleHelpers.h"
#include "graphics/geometry/FigureNumbers.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "util/core/NumericHelpers.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MBezierFigure, MShape, 1)
M_IMPLEMENT_SERIAL(MSpiral, MBezierFigure, 1)

namespace {

constexpr qint32 kBezierFigureSchema = 1;
constexpr int kGreen = 0x00FF00;

bool isZero(const MVector& v)
{
    return v == MVector();
}

// The derivative (first or second) of segment s's cubic at t, from the
// figure's points (missing points read as (0, 0)).
template <class F> MVector segmentVector(F derivative, const MPoint p[4], double t)
{
    double x = 0, y = 0;
    derivative(p[0], p[1], p[2], p[3], t, x, y);
    return MVector(x, y);
}

// The direction vector for degrees, scaled by r, taken as a point measured from (0, 0).
MPoint polarPoint(double r, double degrees)
{
    return MPoint(MVector(degrees) * r);
}

// The derivative of the spiral's point by the turning angle in radians, with
// k the radius gained per radian.
MVector spiralTangent(double k, double r, double degrees, bool clockwise)
{
    // In the frame of the radius direction, the derivative has radial part k and tangential part
    // r, which is negated when turning clockwise. Rotating by degrees carries it into the plane's
    // frame. For example, k = 1 and r = 2 at 0 degrees counter-clockwise give (1, 2).
    return MVector(k, clockwise ? -r : r).rotated(degrees);
}

} // namespace

MBezierFigure::MBezierFigure(const CString& name) : MShape(groupShapeName(name))
{
    addElement(new MSimpleBezierFigure(name));
}

MBezierFigure::MBezierFigure(const MBezierFigure& other) : MShape(other) {}

MBezierFigure::~MBezierFigure() = default;

MSimpleBezierFigure* MBezierFigure::curve() const
{
    return firstChildAs<MSimpleBezierFigure>();
}

void MBezierFigure::assign(const MBezierFigure& other)
{
    MShape::assign(other);
}

void MBezierFigure::addCurve(const MPoint& start, const MPoint& control1, const MPoint& control2,
                             const MPoint& end)
{
    if (MSimpleBezierFigure* c = curve())
        c->appendSegment(start, control1, control2, end);
}

void MBezierFigure::addCurveTo(const MPoint& control1, const MPoint& control2, const MPoint& end)
{
    if (MSimpleBezierFigure* c = curve())
        c->appendControlsAndEnd(control1, control2, end);
}

void MBezierFigure::clear()
{
    if (MSimpleBezierFigure* c = curve())
        c->clearPoints();
}

int MBezierFigure::segmentCount() const
{
    const MSimpleBezierFigure* c = curve();
    return c != nullptr ? c->segmentCount() : 0;
}

MPoint MBezierFigure::pointAt(int i) const
{
    const MSimpleBezierFigure* c = curve();
    return c != nullptr ? c->pointAt(i) : MPoint(0, 0);
}

int MBezierFigure::usablePointCount() const
{
    const MSimpleBezierFigure* c = curve();
    return c != nullptr ? c->usablePointCount() : 0;
}

MSimplePolygon* MBezierFigure::addStartArrow(double size)
{
    if (curve() == nullptr)
        return nullptr;
    const MPoint p[4] = {pointAt(0), pointAt(1), pointAt(2), pointAt(3)};
    // When control 1 sits on the start point, the leg is zero, so the reversed derivative at t =
    // 0.1 stands in for it. Otherwise the vector from control 1 back to the start points out of
    // the curve.
    const MVector direction =
        p[1] == p[0] ? -segmentVector(bezierDerivative, p, 0.1) : MVector(p[1], p[0]);
    return makeArrowhead(p[0], direction, size, name() + " Start Arrow");
}

MSimplePolygon* MBezierFigure::addEndArrow(double size)
{
    if (curve() == nullptr)
        return nullptr;
    const int n = usablePointCount();
    const MPoint p[4] = {pointAt(n - 4), pointAt(n - 3), pointAt(n - 2), pointAt(n - 1)};
    // Along the curve a little before its end, whatever the last control.
    return makeArrowhead(p[3], segmentVector(bezierDerivative, p, 0.8), size,
                         name() + " End Arrow");
}

MSimplePolygon* MBezierFigure::addArrows(double size)
{
    addStartArrow(size);
    return addEndArrow(size);
}

void MBezierFigure::showControlPoints()
{
    const int n = usablePointCount();
    if (n < 4)
        return;
    // Anchors are drawn at width 90 and controls at width 60 in green, so the two kinds can be
    // told apart.
    auto dot = [this](const MPoint& p, int width, bool control) {
        auto* e = new MPointElement(p, CString());
        e->style().setWidth(width);
        if (control)
            e->style().setColor(kGreen, 255);
        addElement(e);
    };
    auto leg = [this](const MPoint& a, const MPoint& b) {
        auto* s = new MSimpleLineSegment(a, b, CString());
        s->style().setColor(kGreen, 255).setLineStyle(1);
        addElement(s);
    };
    // j steps over segment starts. For n = 7 it takes j = 0 and 3, which marks points 0 to 5 and
    // both legs of each segment. The final anchor, point 6, is added after the loop.
    for (int j = 0; j < n - 1; j += 3) {
        dot(pointAt(j), 90, false);
        dot(pointAt(j + 1), 60, true);
        dot(pointAt(j + 2), 60, true);
        leg(pointAt(j), pointAt(j + 1));
        leg(pointAt(j + 2), pointAt(j + 3));
    }
    dot(pointAt(n - 1), 90, false);
}

MLabel* MBezierFigure::addAnchorLabel(int anchor, const MLabel* prototype, double distance,
                                      int mode, const CString& name)
{
    const MSimpleBezierFigure* c = curve();
    if (c == nullptr || prototype == nullptr || anchor < 0 || anchor >= c->nodeCount())
        return nullptr;
    // Anchor k is point 3k, so anchor 2 is point 6, the end of segment 1.
    const int i = 3 * anchor;
    const MPoint p = pointAt(i);
    MVector direction;
    if (anchor == 0) {
        // At either end only one leg exists. The direction runs from the neighbouring control
        // towards the anchor, away from the curve.
        direction = MVector(pointAt(1), p);
    } else if (anchor == c->nodeCount() - 1) {
        direction = MVector(pointAt(i - 1), p);
    } else {
        const MPoint before[4] = {pointAt(i - 3), pointAt(i - 2), pointAt(i - 1), p};
        const MPoint after[4] = {p, pointAt(i + 1), pointAt(i + 2), pointAt(i + 3)};
        const MVector back =
            before[2] == p ? -segmentVector(bezierDerivative, before, 0.9) : MVector(p, before[2]);
        const MVector ahead =
            after[1] == p ? segmentVector(bezierDerivative, after, 0.1) : MVector(p, after[1]);
        // Unless the two legs are within 1 degree of a straight line through the anchor, the label
        // goes opposite the sum of the unit legs, which is away from the corner. When the curve
        // passes straight through, that sum is near zero, so the back leg turned by 90 degrees is
        // used instead.
        if (std::fabs(angleDifference(back.angle(), ahead.angle()) - 180.0) > 1.0)
            direction = -(back.unit() * 20.0 + ahead.unit() * 20.0);
        else
            direction = back.rotated(90);
    }
    return addLabel(*prototype, p, direction, distance, mode, name);
}

MLabel* MBezierFigure::addEndLabel(const MLabel* prototype, double distance, int mode,
                                   const CString& name)
{
    const MSimpleBezierFigure* c = curve();
    if (c == nullptr)
        return nullptr;
    return addAnchorLabel(c->nodeCount() - 1, prototype, distance, mode, name);
}

MLabel* MBezierFigure::addCurveLabel(int segment, double t, const MLabel* prototype,
                                     double distance, int mode, const CString& name)
{
    // The negated range test also rejects a NaN t.
    if (curve() == nullptr || prototype == nullptr || !(t >= 0.0 && t <= 1.0) || segment < 0 ||
        segment >= segmentCount())
        return nullptr;
    const int i = 3 * segment;
    const MPoint p[4] = {pointAt(i), pointAt(i + 1), pointAt(i + 2), pointAt(i + 3)};
    double x = 0, y = 0;
    bezierPoint(p[0], p[1], p[2], p[3], t, x, y);
    const MVector d1 = segmentVector(bezierDerivative, p, t);
    const MVector d2 = segmentVector(bezierSecondDerivative, p, t);
    MVector direction;
    if (isZero(d1) && isZero(d2)) {
        // With both derivatives zero there is neither a tangent nor a bend, so a fixed 45-degree
        // direction is used.
        direction = MVector(45.0);
    } else if (isZero(d2)) {
        direction = d1.rotated(-90);
    } else if (isZero(d1)) {
        direction = -d2;
    } else {
        // The normal away from the bend, so the label sits on the convex side.
        const MVector right = d1.rotated(-90);
        const MVector left = d1.rotated(90);
        const double toRight = angleDifference(right.angle(), d2.angle());
        const double toLeft = angleDifference(left.angle(), d2.angle());
        // When d2 lies along the left normal, toLeft is 0 and the right normal is chosen. When d2
        // lies along the right normal, the left one is chosen.
        direction = toLeft < toRight ? right : left;
    }
    return addLabel(*prototype, MPoint(x, y), direction, distance, mode, name);
}

void MBezierFigure::Serialize(CArchive& ar)
{
    serializeShapeThenSchema(ar, kBezierFigureSchema);
}

MGeometryElement* MBezierFigure::clone() const
{
    return new MBezierFigure(*this);
}

MSpiral::MSpiral(const CString& name) : MBezierFigure(name) {}

MSpiral::MSpiral(double startAngle, double endAngle, double startRadius, double endRadius,
                 const CString& name)
    : MBezierFigure(name)
{
    build(startAngle, endAngle, startRadius, endRadius);
}

MSpiral::MSpiral(const MSpiral& other) : MBezierFigure(other) {}

MSpiral::~MSpiral() = default;

void MSpiral::build(double a0, double a1, double r0, double r1)
{
    MSimpleBezierFigure* c = curve();
    // nearlyEqual rejects equal angles, which would make the sweep zero and the division for k
    // meaningless.
    if (c == nullptr || !allFinite({a0, a1, r0, r1}) || r0 < 0.0 || r1 < 0.0 ||
        nearlyEqual(a0, a1, 4))
        return;
    const double sweep = std::fabs(a0 - a1);
    // The arc command of the teacher's graphs and documents give these
    // numbers: a sweep of millions of turns would ask for millions of
    // segments.
    if (sweep > kMaxSweepDegrees)
        return;
    // The points are cleared only after every check has passed, so a rejected build leaves the old
    // curve in place.
    c->clearPoints();
    const bool clockwise = a0 > a1;
    const double step = clockwise ? -90.0 : 90.0;
    // k is the radius change per degree, kr is the same rate per radian for the tangents, and dr
    // is the change over one quarter turn. For r0 = 1, r1 = 3 and a sweep of 180, k = 1/90 and dr
    // = 1.
    const double k = (r1 - r0) / sweep;
    const double kr = k * 180.0 / M_PI;
    const double dr = 90.0 * k;
    // int(sweep) truncates, so a sweep of 200 gives 2 quarters and a rest of 20 degrees.
    const int quarters = int(sweep) / 90;
    const double rest = sweep - 90.0 * quarters;

    // One cubic from (r, a) to (rEnd, aEnd) through the spiral's point halfway.
    auto segment = [&](double r, double a, double rEnd, double aEnd) {
        const MPoint p0 = polarPoint(r, a);
        const MPoint p3 = polarPoint(rEnd, aEnd);
        const MPoint m = polarPoint((r + rEnd) / 2.0, (a + aEnd) / 2.0);
        MPoint q0, q1, q2, q3;
        // The fit uses the spiral's exact tangents at both ends. Only q1 and q2 are used, because
        // p0 and p3 are appended directly.
        if (!bezierThroughPointWithTangents(p0, spiralTangent(kr, r, a, clockwise), m,
                                            spiralTangent(kr, rEnd, aEnd, clockwise), p3, &q0, &q1,
                                            &q2, &q3, 0.5)) {
            const MVector chord(p0, p3);
            q1 = p0 + chord / 3.0;
            q2 = p0 + chord * (2.0 / 3.0);
        }
        c->appendSegment(p0, q1, q2, p3);
    };
    double a = a0;
    double r = r0;
    for (int i = 0; i < quarters; ++i) {
        segment(r, a, r + dr, a + step);
        r += dr;
        a += step;
    }
    // The last piece ends exactly at (r1, a1). With a whole number of quarters no piece is added,
    // because quarters * dr already equals r1 - r0.
    if (rest > 0.0)
        segment(r, a, r1, a1);
}

void MSpiral::Serialize(CArchive& ar)
{
    serializeShapeThenSchema(ar, kBezierFigureSchema, 2);
}

MGeometryElement* MSpiral::clone() const
{
    return new MSpiral(*this);
}
