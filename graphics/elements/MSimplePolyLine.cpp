/*
 * Draws an open polyline from the shared point list, reusing a cached QPointF buffer across draws,
 * and leaves storage, extent and equality to the point-list base.
 */
#include "graphics/elements/MSimplePolyLine.h"

#include "graphics/elements/PaintGuard.h"

#include <QPainter>

M_IMPLEMENT_SERIAL(MSimplePolyLine, CObject, 1)

MSimplePolyLine::MSimplePolyLine(const CString& name) : MPointListElement(name) {}

MSimplePolyLine::MSimplePolyLine(const MSimplePolyLine& other) : MPointListElement(other) {}

MSimplePolyLine::~MSimplePolyLine() = default;

bool MSimplePolyLine::isEqual(const MSimplePolyLine& other) const
{
    return pointCount() == other.pointCount() &&
           samePointsEitherWay(points().data(), other.points().data(), pointCount());
}

void MSimplePolyLine::Serialize(CArchive& ar)
{
    // nullptr means no extra field follows the points.
    serializePointList(ar, nullptr);
}

CSize MSimplePolyLine::draw(QPainter* painter, const CPoint* origin, bool measureOnly) const
{
    if (!pointsAreFinite())
        return CSize(0, 0);
    const int n = pointCount();
    QPen pen = style().makePen(0);
    if (!measureOnly && painter != nullptr && n >= 2 &&
        boundedPaint(painter, *this, origin, &pen)) {
        painter->save();
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // try_to_lock never blocks: if another draw holds the cache, a local vector is used
        // instead. The lock lasts to the end of the block, covering the drawPolyline call.
        std::unique_lock<std::mutex> lock(m_cacheLock, std::try_to_lock);
        std::vector<QPointF> own;
        std::vector<QPointF>& buffer = lock.owns_lock() ? m_pointCache : own;
        // The buffer only grows. toPolygon writes the first n entries and drawPolyline reads
        // exactly n, so a larger leftover tail is ignored.
        if (buffer.size() < size_t(n))
            buffer.resize(size_t(n));
        toPolygon(origin, buffer.data());
        painter->drawPolyline(buffer.data(), n);
        painter->restore();
    }
    return getSize();
}

bool MSimplePolyLine::getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                                bool) const
{
    return pointBox(ox, oy, minX, maxX, minY, maxY);
}

MGeometryElement* MSimplePolyLine::clone() const
{
    return new MSimplePolyLine(*this);
}

bool MSimplePolyLine::isEqualLeaf(const MGeometryElement& other) const
{
    return sameLeaf(*this, other);
}
