/*
 * Implements a circular arc element stored as a centre, a radius and a start and end angle in
 * degrees. Transforms that can change the arc's directions do not edit the angles directly: they
 * compute both end points, move them and the centre with the shared point maps, and read the
 * angles back through anglesFrom, which normalizes them again. Loading reads each field into
 * locals and assigns them only after the whole record has been read. Drawing and measuring both
 * give up on an arc with any non-finite value.
 */
#include "graphics/elements/MSimpleArc.h"

#include "Common/RecordSchema.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/PaintGuard.h"
#include "graphics/elements/PointMaps.h"
#include "graphics/geometry/AngleHelpers.h"
#include "graphics/geometry/FigureNumbers.h"
#include "object/CArchive.h"
#include "util/core/NumericHelpers.h"

#include <QPainter>

#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MSimpleArc, CObject, 1)

namespace {

// Written after the element part and checked by readRecordSchema when loading.
constexpr qint32 kSimpleArcSchema = 1;
// An arc's extent walks whole degrees, never more than one turn.
constexpr int kMaxExtentSteps = 360;
// Sixteenths of a degree in a full turn: a longer span paints the same.
constexpr int kFullTurn16 = 360 * 16;

} // namespace

MSimpleArc::MSimpleArc(const CString& name) : MGeometryElement(name) {}

MSimpleArc::MSimpleArc(const MPoint& c, double r, double start, double end, const CString& name,
                       bool minorArc)
    : MGeometryElement(name), center(c), radius(r), startAngle(start), endAngle(end)
{
    // Example, with the ranges in the class comment: start 10 and end 300 span 290 degrees, so the
    // swap gives 300 to 10, which normalizes to -60 to 10, a 70-degree arc.
    normalizeAngleRange(startAngle, endAngle);
    if (minorArc && endAngle - startAngle > 180.0) {
        std::swap(startAngle, endAngle);
        normalizeAngleRange(startAngle, endAngle);
    }
}

MSimpleArc::MSimpleArc(const MSimpleArc& other)
    : MGeometryElement(other), center(other.center), radius(other.radius),
      startAngle(other.startAngle), endAngle(other.endAngle)
{
}

MSimpleArc::~MSimpleArc() = default;

MVector MSimpleArc::startVector() const
{
    return MVector(startAngle) * radius;
}

MVector MSimpleArc::endVector() const
{
    return MVector(endAngle) * radius;
}

void MSimpleArc::endPoints(MPoint& start, MPoint& end) const
{
    start = center + startVector();
    end = center + endVector();
}

void MSimpleArc::reverse()
{
    // Swapping alone would leave the end below the start, so the range is normalized again; 0 to
    // 90 becomes 90 to 360, the 270-degree complement.
    std::swap(startAngle, endAngle);
    normalizeAngleRange(startAngle, endAngle);
}

bool MSimpleArc::isEqual(const MSimpleArc& other) const
{
    // Exact floating comparison: arcs that differ only by rounding are not equal.
    return startAngle == other.startAngle && endAngle == other.endAngle && radius == other.radius &&
           center == other.center;
}

void MSimpleArc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        writeElementPart(ar);
        // The load branch below must read the fields in this same order.
        ar << kSimpleArcSchema << radius << startAngle << endAngle;
        center.Serialize(ar);
        return;
    }
    // Fields are read into locals so the arc keeps its old values until the whole record is in.
    ElementPart part;
    readElementPart(ar, part);
    readRecordSchema(ar, kSimpleArcSchema);
    double r = 0.0;
    double start = 0.0;
    double end = 0.0;
    MPoint c;
    ar >> r >> start >> end;
    c.Serialize(ar);
    adoptElementPart(part);
    radius = r;
    startAngle = start;
    endAngle = end;
    center = c;
}

void MSimpleArc::anglesFrom(const MPoint& start, const MPoint& end)
{
    startAngle = MVector(center, start).angle();
    endAngle = MVector(center, end).angle();
    normalizeAngleRange(startAngle, endAngle);
}

void MSimpleArc::scale(double factor)
{
    // The angles stay as they are; a negative factor leaves a negative radius, which draw and
    // getExtent take by magnitude.
    scalePoints(&center, 1, factor);
    radius *= factor;
}

void MSimpleArc::rotate(const MPoint& c, double degrees)
{
    // The end points are rotated and the angles read back, so the stored angles come out
    // normalized.
    MPoint start;
    MPoint end;
    endPoints(start, end);
    rotatePoints(&start, 1, c, degrees);
    rotatePoints(&end, 1, c, degrees);
    rotatePoints(&center, 1, c, degrees);
    anglesFrom(start, end);
}

void MSimpleArc::translate(double dx, double dy)
{
    translatePoints(&center, 1, dx, dy);
}

void MSimpleArc::reflect(const MSimpleLineSegment& mirror)
{
    MPoint start;
    MPoint end;
    endPoints(start, end);
    reflectPoints(&start, 1, mirror);
    reflectPoints(&end, 1, mirror);
    reflectPoints(&center, 1, mirror);
    // The arguments are exchanged because a reflection reverses the turning sense; without the
    // swap the arc would cover the complementary part of the circle.
    anglesFrom(end, start);
}

void MSimpleArc::rotate3D(double z, double degreesX, double degreesY)
{
    MPoint start;
    MPoint end;
    endPoints(start, end);
    projectPoints(&start, 1, z, degreesX, degreesY);
    projectPoints(&end, 1, z, degreesX, degreesY);
    projectPoints(&center, 1, z, degreesX, degreesY);
    // The plane's normal turned about x and then y points away from the eye
    // exactly when the product of the cosines is negative.
    const double facing =
        std::cos(degreesToRadians(degreesX)) * std::cos(degreesToRadians(degreesY));
    if (facing < 0.0)
        anglesFrom(end, start);
    else
        anglesFrom(start, end);
}

void MSimpleArc::applyLinearMap(const MVector&, const MVector&) {}

bool MSimpleArc::isFinite() const
{
    return allFinite({center.x, center.y, radius, startAngle, endAngle});
}

CSize MSimpleArc::draw(QPainter* painter, const CPoint* origin, bool measureOnly) const
{
    if (!isFinite())
        return CSize(0, 0);
    QPen pen = style().makePen(0);
    // A non-finite arc has already returned; the size comes back whether or not anything is
    // painted.
    if (!measureOnly && painter != nullptr && boundedPaint(painter, *this, origin, &pen)) {
        const double cx = center.x + origin->x;
        const double cy = center.y + origin->y;
        // A negative radius (after a negative scale) strokes the circle of
        // its magnitude, as the extent says.
        const double r = std::fabs(radius);
        // The toolkit takes angles in sixteenths of a degree: start 30 and end 120 give 480 and a
        // span of 1440.
        const int start = roundToInt(16.0 * startAngle);
        const int span =
            qBound(-kFullTurn16, roundToInt(16.0 * (endAngle - startAngle)), kFullTurn16);
        painter->save();
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // The toolkit's arc angles run counter-clockwise on a y-down page.
        painter->scale(1.0, -1.0);
        // After the y flip the page point cy lies at -cy, so the rectangle's top edge is -(cy +
        // r).
        painter->drawArc(QRectF(cx - r, -(cy + r), 2.0 * r, 2.0 * r), start, span);
        painter->restore();
    }
    return getSize();
}

bool MSimpleArc::getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY, bool) const
{
    if (!isFinite())
        return false;
    // The points the painter strokes, in whole degrees: the radius's
    // magnitude, from the start angle through the signed sweep (at most one
    // turn either way).
    const double sweep = qBound(-360.0, endAngle - startAngle, 360.0);
    // A fractional remainder is not sampled: a sweep of 90.5 degrees gives 90 steps, points at
    // start through start + 90.
    const int steps = qMin(kMaxExtentSteps, int(std::floor(std::fabs(sweep))));
    const double turn = sweep < 0.0 ? -1.0 : 1.0;
    MVector v = MVector(startAngle) * std::fabs(radius);
    for (int k = 0; k <= steps; ++k) {
        // Each step turns the vector by one degree in the sweep's direction, starting from the
        // unrotated start vector at k = 0.
        if (k > 0)
            v = v.rotated(turn);
        const int x = clampedSum(roundToInt(center.x + v.x), ox);
        const int y = clampedSum(roundToInt(center.y + v.y), oy);
        // The first sample initializes the outputs, so their incoming values are ignored.
        minX = k == 0 ? x : qMin(minX, x);
        maxX = k == 0 ? x : qMax(maxX, x);
        minY = k == 0 ? y : qMin(minY, y);
        maxY = k == 0 ? y : qMax(maxY, y);
    }
    return true;
}

int MSimpleArc::hashKey() const
{
    // Products are formed in 64 bits and then wrapped, so large angles or radii cannot overflow
    // int.
    const qint64 sum = 17 * qint64(roundToInt(startAngle)) - 19 * qint64(roundToInt(radius)) +
                       3 * qint64(roundToInt(endAngle));
    return wrapToInt32(sum);
}

MGeometryElement* MSimpleArc::clone() const
{
    return new MSimpleArc(*this);
}

bool MSimpleArc::isEqualLeaf(const MGeometryElement& other) const
{
    return sameLeaf(*this, other);
}
