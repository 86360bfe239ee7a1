/*
 * Draws a point of a figure as a filled disc centred on center, whose diameter is the style's
 * width. Every transform moves only center. The width, set to kDefaultDiameter on construction,
 * sets both the disc drawn and the box reported through halfExtent. Drawing and extents return
 * early when the centre is not finite, and painting also needs boundedPaint's consent.
 */
#include "graphics/elements/MPointElement.h"

#include "Common/RecordSchema.h"
#include "graphics/elements/PaintGuard.h"
#include "graphics/elements/PointMaps.h"
#include "graphics/geometry/FigureNumbers.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "object/CArchive.h"

#include <QPainter>

#include <climits>

M_IMPLEMENT_SERIAL(MPointElement, CObject, 1)

namespace {

constexpr qint32 kPointElementSchema = 1;

void setDotStyle(MElementStyle& style)
{
    style.setWidth(MPointElement::kDefaultDiameter);
    style.setLineStyle(MElementStyle::kDefaultLineStyle);
}

} // namespace

MPointElement::MPointElement(const CString& name) : MGeometryElement(name)
{
    setDotStyle(style());
}

MPointElement::MPointElement(double x, double y, const CString& name)
    : MGeometryElement(name), center(x, y)
{
    setDotStyle(style());
}

MPointElement::MPointElement(const MPoint& p, const CString& name)
    : MGeometryElement(name), center(p)
{
    setDotStyle(style());
}

// The style comes from the base copy, so a changed width survives cloning.
MPointElement::MPointElement(const MPointElement& other)
    : MGeometryElement(other), center(other.center)
{
}

MPointElement::~MPointElement() = default;

bool MPointElement::isEqual(const MPointElement& other) const
{
    return center == other.center;
}

void MPointElement::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        writeElementPart(ar);
        ar << kPointElementSchema;
        center.Serialize(ar);
        return;
    }
    ElementPart part;
    readElementPart(ar, part);
    // The centre is read into a local and committed with the element part only after the whole
    // record is read.
    readRecordSchema(ar, kPointElementSchema);
    MPoint c;
    c.Serialize(ar);
    adoptElementPart(part);
    center = c;
}

void MPointElement::scale(double factor)
{
    scalePoints(&center, 1, factor);
}

void MPointElement::rotate(const MPoint& c, double degrees)
{
    rotatePoints(&center, 1, c, degrees);
}

void MPointElement::translate(double dx, double dy)
{
    translatePoints(&center, 1, dx, dy);
}

void MPointElement::reflect(const MSimpleLineSegment& mirror)
{
    reflectPoints(&center, 1, mirror);
}

void MPointElement::rotate3D(double z, double degreesX, double degreesY)
{
    projectPoints(&center, 1, z, degreesX, degreesY);
}

void MPointElement::applyLinearMap(const MVector& e1, const MVector& e2)
{
    mapPoints(&center, 1, e1, e2);
}

qint64 MPointElement::halfExtent() const
{
    // Computed in 64 bits so a width near INT_MAX cannot overflow. E.g. the default width 72 gives
    // (72 - 1) / 2 = 35 and a reported side of 71, while the disc drawn is 72 across.
    return (qint64(style().width()) - 1) / 2;
}

CSize MPointElement::draw(QPainter* painter, const CPoint* origin, bool measureOnly) const
{
    if (!pointsFinite(&center, 1))
        return CSize(0, 0);
    const int side = int(qBound<qint64>(0, 2 * halfExtent() + 1, INT_MAX));
    if (!measureOnly && painter != nullptr && boundedPaint(painter, *this, origin, nullptr)) {
        const double width = style().width();
        // The centre is truncated before the origin is added, with clampedSum keeping the sum in
        // range.
        const double cx = clampedSum(truncToInt(center.x), origin->x);
        const double cy = clampedSum(truncToInt(center.y), origin->y);
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(style().makeBrush());
        // The ellipse uses the unrounded width, so an even width is drawn at full size.
        painter->drawEllipse(QRectF(cx - width / 2.0, cy - width / 2.0, width, width));
        painter->restore();
    }
    return CSize(side, side);
}

bool MPointElement::getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                              bool) const
{
    if (!pointsFinite(&center, 1))
        return false;
    // includePen is ignored: the dot has no outline, so its box is the same either way.
    const qint64 r2 = halfExtent();
    const qint64 cx = clampedSum(ox, truncToInt(center.x));
    const qint64 cy = clampedSum(oy, truncToInt(center.y));
    minX = clampedSum(cx, -r2);
    maxX = clampedSum(cx, r2);
    minY = clampedSum(cy, -r2);
    maxY = clampedSum(cy, r2);
    return true;
}

int MPointElement::hashKey() const
{
    const MPoint p = snapPointToGrid(center, 1, 1);
    // The position is snapped first, so centres that snap alike hash alike.
    return hashFromSum(190000.0 * p.x + 3.0 * p.y);
}

MGeometryElement* MPointElement::clone() const
{
    return new MPointElement(*this);
}

bool MPointElement::isEqualLeaf(const MGeometryElement& other) const
{
    return sameLeaf(*this, other);
}
