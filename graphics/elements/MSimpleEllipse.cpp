/*
 * Holds an ellipse as thirteen points forming four cubic Bezier quarters, and derives width,
 * height and center from the quarter end points 0, 3, 6 and 9. Every transform passes the whole
 * point array to a shared point-map helper, so the chain stays a chain of quarters. Drawing checks
 * that the points are finite and that painting is bounded, then strokes the Bezier path, or in
 * Unicode symbol mode a native ellipse when the axes allow it. Loading reads everything into
 * locals before touching the object.
 */
#include "graphics/elements/MSimpleEllipse.h"

#include "Common/RecordSchema.h"
#include "graphics/elements/PaintGuard.h"
#include "graphics/elements/PointMaps.h"
#include "graphics/geometry/AngleHelpers.h"
#include "graphics/geometry/FigureNumbers.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "object/CArchive.h"
#include "util/core/MathFonts.h"
#include "util/core/NumericHelpers.h"

#include <QPainter>
#include <QPainterPath>

M_IMPLEMENT_SERIAL(MSimpleEllipse, CObject, 1)

namespace {

constexpr qint32 kSimpleEllipseSchema = 1;
// Half the Bezier circle constant 0.5522847498: the control distance as a
// fraction of the full width or height.
constexpr double kControl = 0.2761423749153967;

} // namespace

MSimpleEllipse::MSimpleEllipse(const CString& name) : MGeometryElement(name) {}

MSimpleEllipse::MSimpleEllipse(const MPoint& c, double height, double width, const CString& name)
    : MGeometryElement(name)
{
    // h and w are half-axes for the end points, while kx and ky scale the full width and height by
    // kControl. Example: c (0,0), height 2 and width 4 give h 1, w 2, kx about 1.105 and ky about
    // 0.552, so point 0 is (-2,0), point 1 (-2,0.552), point 2 (-1.105,1) and point 3 (0,1).
    const double h = height / 2.0;
    const double w = width / 2.0;
    const double kx = kControl * width;
    const double ky = kControl * height;
    const double points[kPointCount][2] = {
        {c.x - w, c.y},      {c.x - w, c.y + ky}, {c.x - kx, c.y + h}, {c.x, c.y + h},
        {c.x + kx, c.y + h}, {c.x + w, c.y + ky}, {c.x + w, c.y},      {c.x + w, c.y - ky},
        {c.x + kx, c.y - h}, {c.x, c.y - h},      {c.x - kx, c.y - h}, {c.x - w, c.y - ky},
        {c.x - w, c.y},
    };
    for (int i = 0; i < kPointCount; ++i)
        m_points[i] = MPoint(points[i]);
}

MSimpleEllipse::MSimpleEllipse(const MSimpleEllipse& other) : MGeometryElement(other)
{
    for (int i = 0; i < kPointCount; ++i)
        m_points[i] = other.m_points[i];
}

MSimpleEllipse::~MSimpleEllipse() = default;

double MSimpleEllipse::width() const
{
    // Points 0 and 6 are opposite ends of one axis, so their distance stays the full width after
    // rotation; height uses points 3 and 9 the same way.
    return distance(m_points[0], m_points[6]);
}

double MSimpleEllipse::height() const
{
    return distance(m_points[3], m_points[9]);
}

MPoint MSimpleEllipse::center() const
{
    return MPoint((m_points[0].x + m_points[3].x + m_points[6].x + m_points[9].x) / 4.0,
                  (m_points[0].y + m_points[3].y + m_points[6].y + m_points[9].y) / 4.0);
}

bool MSimpleEllipse::isEqual(const MSimpleEllipse& other) const
{
    for (int i = 0; i < kPointCount; ++i) {
        if (m_points[i] != other.m_points[i])
            return false;
    }
    return true;
}

bool MSimpleEllipse::tangentPoint(int quarter, const MPoint& from, MPoint& touch,
                                  double& error) const
{
    // The first point of each quarter's curve.
    static const int kStart[5] = {-1, 3, 0, 9, 6};
    if (quarter < 1 || quarter > 4)
        return false;
    // p addresses four consecutive points: the start, two controls and the end. Quarter 3 starts
    // at 9 and uses points 9 to 12, where point 12 closes the chain on point 0. Entry 0 of kStart
    // is never read because of the range check above.
    const MPoint* p = m_points + kStart[quarter];
    return bezierTangentPoint(p[0], p[1], p[2], p[3], from, touch, error);
}

void MSimpleEllipse::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        writeElementPart(ar);
        ar << kSimpleEllipseSchema;
        for (MPoint& p : m_points)
            p.Serialize(ar);
        return;
    }
    // All reads land in locals and are copied into this object only after the last one, so if any
    // read throws, the ellipse keeps its former state.
    ElementPart part;
    readElementPart(ar, part);
    readRecordSchema(ar, kSimpleEllipseSchema);
    MPoint loaded[kPointCount];
    for (MPoint& p : loaded)
        p.Serialize(ar);
    adoptElementPart(part);
    for (int i = 0; i < kPointCount; ++i)
        m_points[i] = loaded[i];
}

void MSimpleEllipse::scale(double factor)
{
    scalePoints(m_points, kPointCount, factor);
}

void MSimpleEllipse::rotate(const MPoint& c, double degrees)
{
    rotatePoints(m_points, kPointCount, c, degrees);
}

void MSimpleEllipse::translate(double dx, double dy)
{
    translatePoints(m_points, kPointCount, dx, dy);
}

void MSimpleEllipse::reflect(const MSimpleLineSegment& mirror)
{
    reflectPoints(m_points, kPointCount, mirror);
}

void MSimpleEllipse::rotate3D(double z, double degreesX, double degreesY)
{
    projectPoints(m_points, kPointCount, z, degreesX, degreesY);
}

void MSimpleEllipse::applyLinearMap(const MVector& e1, const MVector& e2)
{
    mapPoints(m_points, kPointCount, e1, e2);
}

bool MSimpleEllipse::drawPlainEllipse(QPainter* painter, const CPoint* origin,
                                      const QPen& pen) const
{
    const double w = width();
    const double h = height();
    // The center is the midpoint of points 0 and 6, shifted by the origin.
    const MPoint mid = midpoint(m_points[0], m_points[6]);
    const QPointF c(mid.x + origin->x, mid.y + origin->y);
    double rx = 0.0;
    double ry = 0.0;
    // Equal axes mean a circle, whose radius does not depend on rotation, so no angle check is
    // made.
    if (nearlyEqual(w, h, 4)) {
        rx = ry = w / 2.0;
    } else {
        const double a = MVector(m_points[0], m_points[6]).angle();
        const double b = MVector(m_points[3], m_points[9]).angle();
        // Otherwise the two axes must be perpendicular and the 0-6 axis horizontal or vertical. A
        // tilted ellipse returns false, and the caller draws the Bezier path instead. Example:
        // width 4 and height 2 rotated 90 degrees give a near 90 or -90, so rx is 1 and ry is 2.
        if (!nearlyEqual(angleDifference(a, b), 90.0, 4))
            return false;
        if (nearlyEqual(a, 0.0, 4) || nearlyEqual(a, 180.0, 4)) {
            rx = w / 2.0;
            ry = h / 2.0;
        } else if (nearlyEqual(a, 90.0, 4) || nearlyEqual(a, -90.0, 4)) {
            rx = h / 2.0;
            ry = w / 2.0;
        } else {
            return false;
        }
    }
    painter->save();
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(c, rx, ry);
    painter->restore();
    return true;
}

CSize MSimpleEllipse::draw(QPainter* painter, const CPoint* origin, bool measureOnly) const
{
    // Non-finite points measure as zero. Measuring, a null painter or an unbounded extent return
    // the size without painting.
    if (!pointsFinite(m_points, kPointCount))
        return CSize(0, 0);
    QPen pen = style().makePen(0);
    if (measureOnly || painter == nullptr || !boundedPaint(painter, *this, origin, &pen))
        return getSize();
    if (unicodeSymbolMode() && drawPlainEllipse(painter, origin, pen))
        return getSize();
    // Four cubic segments over the thirteen points, offset by the origin.
    const QPainterPath path = bezierChainPath(m_points, 4, origin);
    painter->save();
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
    painter->restore();
    return getSize();
}

bool MSimpleEllipse::getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                               bool includePen) const
{
    if (!pointsFinite(m_points, kPointCount))
        return false;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    // The box comes from the Bezier chain rather than from the control points. When includePen is
    // set, half the style's width widens each side, added through clampedSum.
    bezierChainBox(m_points, 4, ox, oy, x0, x1, y0, y1);
    const qint64 pen = includePen ? style().width() / 2 : 0;
    minX = clampedSum(x0, -pen);
    maxX = clampedSum(x1, pen);
    minY = clampedSum(y0, -pen);
    maxY = clampedSum(y1, pen);
    return true;
}

int MSimpleEllipse::hashKey() const
{
    // The center is snapped and the width and height rounded to whole units, then weighted and
    // summed, so ellipses that differ only below those roundings share a key.
    const MPoint c = snapPointToGrid(center(), 1, 1);
    return hashFromSum(roundToMultiple(width(), 1) + 337.0 * roundToMultiple(height(), 1) +
                       91700.0 * c.y + 177000310.0 * c.x);
}

MGeometryElement* MSimpleEllipse::clone() const
{
    return new MSimpleEllipse(*this);
}

bool MSimpleEllipse::isEqualLeaf(const MGeometryElement& other) const
{
    return sameLeaf(*this, other);
}
