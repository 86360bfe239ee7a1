/*
 * Implements a closed polygon element on the shared point list. A fill flag is stored after the
 * points, chooses the brush when drawing, and inverts the hash. Equality and hashing both ignore
 * vertex order, so they agree with each other.
 */
#include "graphics/elements/MSimplePolygon.h"

#include "Common/composite/MVector.h"
#include "graphics/elements/PaintGuard.h"
#include "graphics/geometry/FigureNumbers.h"
#include "graphics/geometry/GeometryHelpers.h"

#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>

M_IMPLEMENT_SERIAL(MSimplePolygon, CObject, 1)

MSimplePolygon::MSimplePolygon(int filled, const CString& name)
    : MPointListElement(name), m_filled(filled)
{
}

MSimplePolygon::MSimplePolygon(int n, double side, int filled, const CString& name)
    : MPointListElement(name), m_filled(filled)
{
    // Each step is turned by -360/n before it is taken, so after n turns it is back at (-side,0).
    // That last step runs from (side,0) to the origin, which is not added again. n <= 0 skips the
    // loop, so the division never runs.
    MVector step(-side, 0.0);
    MPoint p(0.0, 0.0);
    for (int i = 0; i < n; ++i) {
        addPoint(p);
        step = step.rotated(-360.0 / n);
        p = p + step;
    }
}

MSimplePolygon::MSimplePolygon(const MSimplePolygon& other)
    : MPointListElement(other), m_filled(other.m_filled)
{
}

MSimplePolygon::~MSimplePolygon() = default;

void MSimplePolygon::assign(const MSimplePolygon& other)
{
    // Self-assignment is a no-op.
    if (&other == this)
        return;
    assignPoints(other);
    m_filled = other.m_filled;
}

bool MSimplePolygon::isEqual(const MSimplePolygon& other) const
{
    if (pointCount() != other.pointCount())
        return false;
    const std::vector<MPoint>& theirs = other.points();
    for (const MPoint& p : points()) {
        // Only membership is checked, so (A,A,B) and (A,B,B) compare equal.
        if (std::find(theirs.begin(), theirs.end(), p) == theirs.end())
            return false;
    }
    return true;
}

void MSimplePolygon::Serialize(CArchive& ar)
{
    serializePointList(ar, &m_filled);
}

CSize MSimplePolygon::draw(QPainter* painter, const CPoint* origin, bool measureOnly) const
{
    if (!pointsAreFinite())
        return CSize(0, 0);
    QPen pen = style().makePen(0);
    if (!measureOnly && painter != nullptr && pointCount() >= 3 &&
        boundedPaint(painter, *this, origin, &pen)) {
        // Up to 16 corners live on the stack.
        QVarLengthArray<QPointF, 16> corners(pointCount());
        toPolygon(origin, corners.data());
        painter->save();
        painter->setPen(pen);
        if (m_filled != 0)
            painter->setBrush(style().makeBrush());
        else
            painter->setBrush(Qt::NoBrush);
        // Odd-even filling leaves areas covered an even number of times by a self-crossing polygon
        // unfilled.
        painter->drawPolygon(corners.data(), corners.size(), Qt::OddEvenFill);
        painter->restore();
    }
    return getSize();
}

bool MSimplePolygon::getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                               bool) const
{
    return pointBox(ox, oy, minX, maxX, minY, maxY);
}

int MSimplePolygon::hashKey() const
{
    quint32 h = quint32(pointCount()) * 110117u;
    for (const MPoint& vertex : points()) {
        const MPoint p = snapPointToGrid(vertex, 1, 1);
        // XOR of the per-vertex values makes the key independent of vertex order, as isEqual is,
        // while the starting value brings the point count into the key.
        h ^= quint32(hashFromSum(214700.0 * p.x + p.y));
    }
    // Filled and unfilled polygons on the same points get inverted keys.
    if (m_filled != 0)
        h = ~h;
    return static_cast<int>(h);
}

MGeometryElement* MSimplePolygon::clone() const
{
    return new MSimplePolygon(*this);
}

bool MSimplePolygon::isEqualLeaf(const MGeometryElement& other) const
{
    return sameLeaf(*this, other);
}
