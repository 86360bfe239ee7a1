/*
 * Implements a two-point segment element whose end points are public fields, together with segment
 * arithmetic: length, parametric points, distance to the line, direction, extension, mirror
 * images, a side test and intersection. Transforms apply the shared point-map helpers to each end
 * separately. Drawing and extent truncate coordinates to ints after checking that all four
 * coordinates are finite, and loading reads into locals before assigning. segmentsIntersect solves
 * the two lines by slope, treating near-vertical segments on their own, then requires the crossing
 * to lie within both segments.
 */
#include "graphics/elements/MSimpleLineSegment.h"

#include "Common/RecordSchema.h"
#include "graphics/elements/PaintGuard.h"
#include "graphics/elements/PointMaps.h"
#include "graphics/geometry/AngleHelpers.h"
#include "graphics/geometry/FigureNumbers.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "object/CArchive.h"
#include "util/core/NumericHelpers.h"

#include <QPainter>

#include <cmath>

M_IMPLEMENT_SERIAL(MSimpleLineSegment, CObject, 1)

namespace {

constexpr qint32 kSimpleLineSegmentSchema = 1;

// The order of a and b does not matter, and both bounds are inclusive.
bool inClosedRange(double v, double a, double b)
{
    return v >= qMin(a, b) && v <= qMax(a, b);
}

} // namespace

MSimpleLineSegment::MSimpleLineSegment(const CString& name) : MGeometryElement(name) {}

MSimpleLineSegment::MSimpleLineSegment(double x1, double y1, double x2, double y2,
                                       const CString& name)
    : MGeometryElement(name), point1(x1, y1), point2(x2, y2)
{
}

MSimpleLineSegment::MSimpleLineSegment(const MPoint& p1, const MPoint& p2, const CString& name)
    : MGeometryElement(name), point1(p1), point2(p2)
{
}

MSimpleLineSegment::MSimpleLineSegment(const MPoint& p1, const MVector& v, const CString& name)
    : MGeometryElement(name), point1(p1), point2(p1 + v)
{
}

MSimpleLineSegment::MSimpleLineSegment(const MSimpleLineSegment& other)
    : MGeometryElement(other), point1(other.point1), point2(other.point2)
{
}

MSimpleLineSegment::~MSimpleLineSegment() = default;

MPoint MSimpleLineSegment::midpoint() const
{
    return ::midpoint(point1, point2);
}

double MSimpleLineSegment::length() const
{
    return distance(point1, point2);
}

MPoint MSimpleLineSegment::pointAt(double t) const
{
    // t 0 gives point1 and t 1 gives point2; values outside 0 to 1 extend past the ends.
    return MPoint(point1.x + t * (point2.x - point1.x), point1.y + t * (point2.y - point1.y));
}

double MSimpleLineSegment::distanceToLine(const MPoint& p) const
{
    const double len = length();
    if (nearlyEqual(len, 0.0, 4))
        return distance(point1, p);
    // The cross product of the direction and the vector to p is twice the triangle's area, and
    // dividing by the base gives its height. Example: (0,0)-(4,0) and p (1,3) give cross -12, and
    // 12 / 4 = 3.
    const double cross =
        (point2.x - point1.x) * (point1.y - p.y) - (point2.y - point1.y) * (point1.x - p.x);
    return std::fabs(cross) / len;
}

bool MSimpleLineSegment::isEqual(const MSimpleLineSegment& other) const
{
    return (point1 == other.point1 && point2 == other.point2) ||
           (point1 == other.point2 && point2 == other.point1);
}

void MSimpleLineSegment::swapEnds()
{
    swapPoints(point1, point2);
}

MVector MSimpleLineSegment::unitDirection() const
{
    return MVector(point1, point2).unit();
}

void MSimpleLineSegment::extendStart(double d)
{
    // Example: (0,0)-(4,0) with d 1 moves point1 to (-1,0), and a negative d shortens the segment.
    // With no length the unit direction is zero, so nothing moves.
    point1 = point1 - unitDirection() * d;
}

void MSimpleLineSegment::extendEnd(double d)
{
    point2 = point2 + unitDirection() * d;
}

MPoint MSimpleLineSegment::reflectPoint(const MPoint& p) const
{
    const double alpha = unitDirection().angle();
    const double beta = MVector(point1, p).angle();
    // A direction at angle beta mirrored in a line at angle alpha has angle 2 alpha - beta, and
    // the image keeps p's distance from point1. Example: alpha 0 and beta 45 give -45.
    return point1 + MVector(2.0 * alpha - beta) * distance(point1, p);
}

bool MSimpleLineSegment::isLeftOf(const MPoint& p) const
{
    double alpha = MVector(point1, point2).angle();
    double beta = MVector(point1, p).angle();
    // normalizeAngleRange brings the two angles into a comparable range before the half-turn test.
    // A point on the line, with beta equal to alpha or alpha + 180, gives false.
    normalizeAngleRange(alpha, beta);
    return alpha < beta && beta < alpha + 180.0;
}

void MSimpleLineSegment::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        writeElementPart(ar);
        ar << kSimpleLineSegmentSchema;
        point1.Serialize(ar);
        point2.Serialize(ar);
        return;
    }
    // Both points are read into locals and assigned only after the last read, so a throwing read
    // leaves this segment unchanged.
    ElementPart part;
    readElementPart(ar, part);
    readRecordSchema(ar, kSimpleLineSegmentSchema);
    MPoint p1;
    MPoint p2;
    p1.Serialize(ar);
    p2.Serialize(ar);
    adoptElementPart(part);
    point1 = p1;
    point2 = p2;
}

void MSimpleLineSegment::scale(double factor)
{
    scalePoints(&point1, 1, factor);
    scalePoints(&point2, 1, factor);
}

void MSimpleLineSegment::rotate(const MPoint& center, double degrees)
{
    rotatePoints(&point1, 1, center, degrees);
    rotatePoints(&point2, 1, center, degrees);
}

void MSimpleLineSegment::translate(double dx, double dy)
{
    translatePoints(&point1, 1, dx, dy);
    translatePoints(&point2, 1, dx, dy);
}

void MSimpleLineSegment::reflect(const MSimpleLineSegment& mirror)
{
    // The mirror may be this segment itself: reflect both ends in a copy.
    const MSimpleLineSegment m(mirror.point1, mirror.point2, CString());
    reflectPoints(&point1, 1, m);
    reflectPoints(&point2, 1, m);
}

void MSimpleLineSegment::rotate3D(double z, double degreesX, double degreesY)
{
    projectPoints(&point1, 1, z, degreesX, degreesY);
    projectPoints(&point2, 1, z, degreesX, degreesY);
}

void MSimpleLineSegment::applyLinearMap(const MVector& e1, const MVector& e2)
{
    mapPoints(&point1, 1, e1, e2);
    mapPoints(&point2, 1, e1, e2);
}

bool MSimpleLineSegment::isFinite() const
{
    return allFinite({point1.x, point1.y, point2.x, point2.y});
}

CSize MSimpleLineSegment::draw(QPainter* painter, const CPoint* origin, bool measureOnly) const
{
    if (!isFinite())
        return CSize(0, 0);
    // The sizes are built in qint64 so that adding 1 cannot overflow at INT_MAX, and they are
    // clamped back below. Example: (0.7,0)-(3.2,2) gives spans 2.5 and 2, truncated to 2 and 2,
    // for a size of (3,3).
    const qint64 w = qint64(truncToInt(std::fabs(point1.x - point2.x))) + 1;
    const qint64 h = qint64(truncToInt(std::fabs(point1.y - point2.y))) + 1;
    QPen pen = style().makePen(0);
    if (!measureOnly && painter != nullptr && boundedPaint(painter, *this, origin, &pen)) {
        // Only the painter's pen is saved and restored, not its full state.
        const QPen saved = painter->pen();
        painter->setPen(pen);
        painter->drawLine(QPoint(clampedSum(truncToInt(point1.x), origin->x),
                                 clampedSum(truncToInt(point1.y), origin->y)),
                          QPoint(clampedSum(truncToInt(point2.x), origin->x),
                                 clampedSum(truncToInt(point2.y), origin->y)));
        painter->setPen(saved);
    }
    return CSize(int(qMin<qint64>(w, INT_MAX)), int(qMin<qint64>(h, INT_MAX)));
}

bool MSimpleLineSegment::getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                                   bool) const
{
    if (!isFinite())
        return false;
    // The origin is added before truncation. includePen is ignored, so the box is that of the bare
    // end points.
    const int x1 = truncToInt(ox + point1.x);
    const int x2 = truncToInt(ox + point2.x);
    const int y1 = truncToInt(oy + point1.y);
    const int y2 = truncToInt(oy + point2.y);
    minX = qMin(x1, x2);
    maxX = qMax(x1, x2);
    minY = qMin(y1, y2);
    maxY = qMax(y1, y2);
    return true;
}

int MSimpleLineSegment::hashKey() const
{
    const MPoint a = snapPointToGrid(point1, 1, 1);
    const MPoint b = snapPointToGrid(point2, 1, 1);
    // Summing both ends makes the key independent of their order, matching isEqual's either-order
    // rule.
    return hashFromSum(100000.0 * (a.x + b.x) + (a.y + b.y));
}

MGeometryElement* MSimpleLineSegment::clone() const
{
    return new MSimpleLineSegment(*this);
}

bool MSimpleLineSegment::isEqualLeaf(const MGeometryElement& other) const
{
    return sameLeaf(*this, other);
}

bool segmentsIntersect(const MSimpleLineSegment& a, const MSimpleLineSegment& b, MPoint& out)
{
    const MPoint& a1 = a.point1;
    const MPoint& a2 = a.point2;
    const MPoint& b1 = b.point1;
    const MPoint& b2 = b.point2;
    // An absolute tolerance marks a segment vertical, so a slope is never computed with a zero x
    // difference.
    const bool aVertical = nearlyEqualAbs(a1.x, a2.x, 1e-11);
    const bool bVertical = nearlyEqualAbs(b1.x, b2.x, 1e-11);
    if (aVertical && bVertical)
        return false;
    if (aVertical || bVertical) {
        const MSimpleLineSegment& vertical = aVertical ? a : b;
        const MSimpleLineSegment& other = aVertical ? b : a;
        // The other segment is not vertical, so its x difference is non-zero; its line is
        // evaluated at the vertical's x.
        const double slope = (other.point1.y - other.point2.y) / (other.point1.x - other.point2.x);
        out.x = vertical.point1.x;
        out.y = other.point1.y + slope * (out.x - other.point1.x);
        // The vertical segment spans y, so the crossing's y must lie in both y ranges. The x check
        // after the branch then holds for the vertical at its own end x.
        if (!inClosedRange(out.y, a1.y, a2.y) || !inClosedRange(out.y, b1.y, b2.y))
            return false;
    } else {
        const double m1 = (a1.y - a2.y) / (a1.x - a2.x);
        const double m2 = (b1.y - b2.y) / (b1.x - b2.x);
        // Nearly equal slopes count as parallel, so overlapping collinear segments also give
        // false.
        if (nearlyEqual(m1, m2, 4))
            return false;
        // This sets m1 (x - a1.x) + a1.y equal to m2 (x - b1.x) + b1.y and solves for x. Example:
        // (0,0)-(2,2) and (0,2)-(2,0) give m1 1, m2 -1 and x = (0 - 0 + 2 - 0) / 2 = 1, so the
        // point is (1,1), inside both.
        const double x = (a1.x * m1 - m2 * b1.x + b1.y - a1.y) / (m1 - m2);
        out = MPoint(x, m1 * (x - a1.x) + a1.y);
    }
    return inClosedRange(out.x, a1.x, a2.x) && inClosedRange(out.x, b1.x, b2.x);
}
