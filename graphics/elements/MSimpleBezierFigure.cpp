/*
 * Implements a chain of cubic Bezier segments kept in the point list of MPointListElement.
 * usablePointCount drops a surplus point, and every other query works on the usable points only:
 * segment k takes points 3k to 3k + 3, so consecutive segments share their end point. Drawing and
 * measuring go through bezierChainPath and bezierChainBox, with a lone point measured as itself.
 * Two free functions fit a single cubic to given points by solving 2-by-2 linear systems for the
 * inner controls.
 */
#include "graphics/elements/MSimpleBezierFigure.h"

#include "graphics/elements/PaintGuard.h"
#include "graphics/elements/PointMaps.h"
#include "graphics/geometry/FigureNumbers.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "util/core/NumericHelpers.h"

#include <QPainter>
#include <QPainterPath>

M_IMPLEMENT_SERIAL(MSimpleBezierFigure, CObject, 1)

MSimpleBezierFigure::MSimpleBezierFigure(const CString& name) : MPointListElement(name) {}

MSimpleBezierFigure::MSimpleBezierFigure(const MSimpleBezierFigure& other)
    : MPointListElement(other)
{
}

MSimpleBezierFigure::~MSimpleBezierFigure() = default;

int MSimpleBezierFigure::usablePointCount() const
{
    const int n = pointCount();
    // Examples: 5 points give 4 (one segment), 4 give 4, 2 give 1 (no segment, one node), 0 give
    // 0.
    return n % 3 == 2 ? n - 1 : n;
}

void MSimpleBezierFigure::appendSegment(const MPoint& p0, const MPoint& c1, const MPoint& c2,
                                        const MPoint& p3)
{
    // On a non-empty chain p0 is not appended, so a p0 that differs from the last point is
    // dropped.
    if (pointCount() == 0)
        addPoint(p0);
    addPoint(c1);
    addPoint(c2);
    addPoint(p3);
}

void MSimpleBezierFigure::appendControlsAndEnd(const MPoint& c1, const MPoint& c2, const MPoint& p3)
{
    if (pointCount() == 0)
        return;
    addPoint(c1);
    addPoint(c2);
    addPoint(p3);
}

MPoint MSimpleBezierFigure::pointAt(int i) const
{
    // The bound is the usable count, so the surplus point of a 5-point chain reads as (0, 0).
    if (i < 0 || i >= usablePointCount())
        return MPoint(0, 0);
    return points()[size_t(i)];
}

bool MSimpleBezierFigure::getSegment(int k, MPoint& p0, MPoint& c1, MPoint& c2, MPoint& p3) const
{
    if (k < 0 || k >= segmentCount())
        return false;
    // segmentCount guarantees that p[3] lies within the usable points.
    const MPoint* p = points().data() + 3 * k;
    p0 = p[0];
    c1 = p[1];
    c2 = p[2];
    p3 = p[3];
    return true;
}

void MSimpleBezierFigure::toPointArray(MPoint*& array, int& n) const
{
    n = usablePointCount();
    array = nullptr;
    if (n == 0)
        return;
    // Allocated with new[], so the caller releases it with delete[].
    array = new MPoint[size_t(n)];
    for (int i = 0; i < n; ++i)
        array[i] = points()[size_t(i)];
}

bool MSimpleBezierFigure::isEqual(const MSimpleBezierFigure& other) const
{
    const int n = usablePointCount();
    return n == other.usablePointCount() &&
           samePointsEitherWay(points().data(), other.points().data(), n);
}

void MSimpleBezierFigure::Serialize(CArchive& ar)
{
    // No trailing int: a chain has no fill flag.
    serializePointList(ar, nullptr);
}

CSize MSimpleBezierFigure::draw(QPainter* painter, const CPoint* origin, bool measureOnly) const
{
    if (usablePointCount() == 0 || !pointsAreFinite())
        return CSize(0, 0);
    const int segments = segmentCount();
    QPen pen = style().makePen(0);
    // A chain without a complete segment paints nothing but still reports its size.
    if (!measureOnly && painter != nullptr && segments > 0 &&
        boundedPaint(painter, *this, origin, &pen)) {
        const QPainterPath path = bezierChainPath(points().data(), segments, origin);
        painter->save();
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path);
        painter->restore();
    }
    return getSize();
}

bool MSimpleBezierFigure::getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                                    bool) const
{
    if (usablePointCount() == 0 || !pointsAreFinite())
        return false;
    const MPoint* p = points().data();
    const int segments = segmentCount();
    // With one usable point the box shrinks to that point shifted by the origin.
    if (segments == 0) {
        minX = maxX = clampedSum(roundToInt(p[0].x), ox);
        minY = maxY = clampedSum(roundToInt(p[0].y), oy);
        return true;
    }
    bezierChainBox(p, segments, ox, oy, minX, maxX, minY, maxY);
    return true;
}

int MSimpleBezierFigure::hashKey() const
{
    // Unsigned arithmetic makes any overflow wrap with defined behaviour.
    return static_cast<int>(2u * quint32(MGeometryElement::hashKey()) +
                            quint32(usablePointCount()));
}

MGeometryElement* MSimpleBezierFigure::clone() const
{
    return new MSimpleBezierFigure(*this);
}

bool MSimpleBezierFigure::isEqualLeaf(const MGeometryElement& other) const
{
    return sameLeaf(*this, other);
}

namespace {

bool strictlyInside(double t)
{
    // A NaN parameter fails both tests, so it also falls back to the chord share.
    return t > 0.0 && t < 1.0;
}

} // namespace

bool bezierThroughPointWithTangents(const MPoint& p0, const MVector& t0, const MPoint& m,
                                    const MVector& t3, const MPoint& p3, MPoint* c0, MPoint* c1,
                                    MPoint* c2, MPoint* c3, double t)
{
    const MVector u0 = t0.unit();
    // The end tangent is negated so that c2 lies behind p3, against the direction of arrival.
    const MVector u3 = -t3.unit();
    if (!strictlyInside(t)) {
        const double d1 = distance(p0, m);
        const double d2 = distance(m, p3);
        // Written as a negated test so that a NaN total is rejected together with zero.
        if (!(d1 + d2 > 0.0))
            return false;
        // Example: d1 = 3 and d2 = 1 give t = 0.75.
        t = d1 / (d1 + d2);
    }
    const double s = 1.0 - t;
    const double ka = 3.0 * t * s * s;
    const double kb = 3.0 * t * t * s;
    const double s3 = s * s * s;
    const double t3c = t * t * t;
    const double a[2] = {ka * u0.x, ka * u0.y};
    const double b[2] = {kb * u3.x, kb * u3.y};
    // With c1 = p0 + lengthA u0 and c2 = p3 + lengthB u3, the curve at t equals s3 p0 + ka c1 + kb
    // c2 + t3c p3; r is m minus the known p0 and p3 terms, leaving two equations in lengthA and
    // lengthB.
    const double r[2] = {m.x - s3 * p0.x - t3c * p3.x - ka * p0.x - kb * p3.x,
                         m.y - s3 * p0.y - t3c * p3.y - ka * p0.y - kb * p3.y};
    double lengthA = 0.0;
    double lengthB = 0.0;
    // The negated comparisons also reject NaN lengths; a negative length would put a control
    // behind its tangent.
    if (!solveLinear2x2(a, b, r, lengthA, lengthB) || !(lengthA >= 0.0) || !(lengthB >= 0.0))
        return false;
    *c0 = p0;
    *c1 = p0 + u0 * lengthA;
    *c2 = p3 + u3 * lengthB;
    *c3 = p3;
    return true;
}

bool bezierThroughFourPoints(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                             MPoint* c0, MPoint* c1, MPoint* c2, MPoint* c3, double t1, double t2)
{
    if (!strictlyInside(t1) || !strictlyInside(t2)) {
        const double d1 = distance(p0, p1);
        const double d2 = distance(p1, p2);
        const double d3 = distance(p2, p3);
        const double total = d1 + d2 + d3;
        if (!(total > 0.0))
            return false;
        // Only an out-of-range parameter is replaced: d1 = 1, d2 = 2, d3 = 1 give t1 = 0.25 and t2
        // = 0.75.
        if (!strictlyInside(t1))
            t1 = d1 / total;
        if (!strictlyInside(t2))
            t2 = (d1 + d2) / total;
    }
    // The four cubic Bernstein weights at t, returned with the inner ones first.
    auto weights = [](double t, double& w1, double& w2, double& w0, double& w3) {
        const double u = 1.0 - t;
        w1 = 3.0 * t * u * u;
        w2 = 3.0 * t * t * u;
        w0 = u * u * u;
        w3 = t * t * t;
    };
    double a1 = 0, b1 = 0, e1 = 0, f1 = 0, a2 = 0, b2 = 0, e2 = 0, f2 = 0;
    weights(t1, a1, b1, e1, f1);
    weights(t2, a2, b2, e2, f2);
    const double a[2] = {a1, a2};
    const double b[2] = {b1, b2};
    // The end-point terms are moved to the right-hand side; x and y share the matrix and are
    // solved separately.
    const double rx[2] = {p1.x - e1 * p0.x - f1 * p3.x, p2.x - e2 * p0.x - f2 * p3.x};
    const double ry[2] = {p1.y - e1 * p0.y - f1 * p3.y, p2.y - e2 * p0.y - f2 * p3.y};
    MPoint inner1;
    MPoint inner2;
    if (!solveLinear2x2(a, b, rx, inner1.x, inner2.x) ||
        !solveLinear2x2(a, b, ry, inner1.y, inner2.y))
        return false;
    *c0 = p0;
    *c1 = inner1;
    *c2 = inner2;
    *c3 = p3;
    return true;
}
