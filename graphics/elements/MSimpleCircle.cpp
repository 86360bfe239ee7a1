/*
 * Implements a circle outline stored as a centre and a radius. Scaling moves the centre and
 * multiplies the radius, and every other transform moves only the centre through the shared point
 * maps, so the radius never changes under rotation, reflection, projection or a linear map.
 * Loading reads into locals and assigns them after the whole record has been read. Drawing and
 * measuring give up on a non-finite circle and both use the radius's magnitude.
 */
#include "graphics/elements/MSimpleCircle.h"

#include "Common/RecordSchema.h"
#include "graphics/elements/PaintGuard.h"
#include "graphics/elements/PointMaps.h"
#include "graphics/geometry/FigureNumbers.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "object/CArchive.h"
#include "util/core/NumericHelpers.h"

#include <QPainter>

#include <cmath>

M_IMPLEMENT_SERIAL(MSimpleCircle, CObject, 1)

namespace {
constexpr qint32 kSimpleCircleSchema = 1;
}

MSimpleCircle::MSimpleCircle(const CString& name) : MGeometryElement(name) {}

MSimpleCircle::MSimpleCircle(double cx, double cy, double r, const CString& name)
    : MGeometryElement(name), center(cx, cy), radius(r)
{
}

MSimpleCircle::MSimpleCircle(const MPoint& c, double r, const CString& name)
    : MGeometryElement(name), center(c), radius(r)
{
}

MSimpleCircle::MSimpleCircle(const MSimpleCircle& other)
    : MGeometryElement(other), center(other.center), radius(other.radius)
{
}

MSimpleCircle::~MSimpleCircle() = default;

bool MSimpleCircle::isEqual(const MSimpleCircle& other) const
{
    // Exact comparison, whereas hashKey rounds, so equal circles always share a hash.
    return radius == other.radius && center == other.center;
}

void MSimpleCircle::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        writeElementPart(ar);
        ar << kSimpleCircleSchema << radius;
        center.Serialize(ar);
        return;
    }
    ElementPart part;
    readElementPart(ar, part);
    readRecordSchema(ar, kSimpleCircleSchema);
    double r = 0.0;
    MPoint c;
    ar >> r;
    c.Serialize(ar);
    // Adopted only after the radius and centre have been read, so the circle keeps its old state
    // until then.
    adoptElementPart(part);
    radius = r;
    center = c;
}

void MSimpleCircle::scale(double factor)
{
    scalePoints(&center, 1, factor);
    radius *= factor;
}

void MSimpleCircle::rotate(const MPoint& c, double degrees)
{
    rotatePoints(&center, 1, c, degrees);
}

void MSimpleCircle::translate(double dx, double dy)
{
    translatePoints(&center, 1, dx, dy);
}

void MSimpleCircle::reflect(const MSimpleLineSegment& mirror)
{
    reflectPoints(&center, 1, mirror);
}

void MSimpleCircle::rotate3D(double z, double degreesX, double degreesY)
{
    projectPoints(&center, 1, z, degreesX, degreesY);
}

void MSimpleCircle::applyLinearMap(const MVector& e1, const MVector& e2)
{
    mapPoints(&center, 1, e1, e2);
}

bool MSimpleCircle::isFinite() const
{
    return allFinite({center.x, center.y, radius});
}

CSize MSimpleCircle::draw(QPainter* painter, const CPoint* origin, bool measureOnly) const
{
    if (!isFinite())
        return CSize(0, 0);
    QPen pen = style().makePen(0);
    if (!measureOnly && painter != nullptr && boundedPaint(painter, *this, origin, &pen)) {
        double r = std::fabs(radius);
        // Example: radius 1 under a 4-wide pen is painted with radius 2.
        if (2.0 * r < pen.width())
            r = pen.width() / 2;
        painter->save();
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(
            QRectF(center.x + origin->x - r, center.y + origin->y - r, 2.0 * r, 2.0 * r));
        painter->restore();
    }
    return getSize();
}

bool MSimpleCircle::getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                              bool includePen) const
{
    if (!isFinite())
        return false;
    // A radius made negative by a negative scale measures as its size.
    const double r = std::fabs(radius);
    // With includePen the box widens by half the style's width on every side.
    const qint64 pen = includePen ? style().width() / 2 : 0;
    // The origin is added before truncating; the pen margin is then added with clamping.
    minX = clampedSum(truncToInt(ox + center.x - r), -pen);
    maxX = clampedSum(truncToInt(ox + center.x + r), pen);
    minY = clampedSum(truncToInt(oy + center.y - r), -pen);
    maxY = clampedSum(truncToInt(oy + center.y + r), pen);
    return true;
}

int MSimpleCircle::hashKey() const
{
    // The centre snapped and the radius rounded to whole units, so circles that differ by less
    // than that usually hash alike.
    const MPoint c = snapPointToGrid(center, 1, 1);
    return hashFromSum(roundToMultiple(radius, 1) + 913.0 * c.y + 1710003.0 * c.x);
}

MGeometryElement* MSimpleCircle::clone() const
{
    return new MSimpleCircle(*this);
}

bool MSimpleCircle::isEqualLeaf(const MGeometryElement& other) const
{
    return sameLeaf(*this, other);
}
