/*
 * Provides an open polyline figure by forwarding each operation to the simple polyline that is the
 * shape's first child, fetched again through polyline() each time. The arrow methods take the two
 * points nearest one end, so each arrow follows that end's piece. Both use one helper that places
 * the tip just past the end point.
 */
#include "graphics/figures/MPolyLine.h"

#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/elements/MSimplePolygon.h"

M_IMPLEMENT_SERIAL(MPolyLine, MShape, 1)

namespace {

constexpr qint32 kPolyLineSchema = 1;

} // namespace

MPolyLine::MPolyLine(const CString& name) : MShape(groupShapeName(name))
{
    addElement(new MSimplePolyLine(name));
}

MPolyLine::MPolyLine(const MPolyLine& other) : MShape(other) {}

MPolyLine::~MPolyLine() = default;

MSimplePolyLine* MPolyLine::polyline() const
{
    return firstChildAs<MSimplePolyLine>();
}

void MPolyLine::addPointRef(MPoint* point)
{
    if (MSimplePolyLine* p = polyline())
        p->addPointPointer(point);
}

void MPolyLine::addPoint(const MPoint& point)
{
    if (MSimplePolyLine* p = polyline())
        p->addPoint(point);
}

int MPolyLine::pointCount() const
{
    const MSimplePolyLine* p = polyline();
    return p != nullptr ? p->pointCount() : 0;
}

bool MPolyLine::firstPoint(MVector* out) const
{
    const MSimplePolyLine* p = polyline();
    MPoint first;
    // out is checked before anything is read, so a null out makes the method return false.
    if (p == nullptr || out == nullptr || !p->firstPoint(first))
        return false;
    out->set(first.x, first.y);
    return true;
}

bool MPolyLine::lastPoint(MVector* out) const
{
    const MSimplePolyLine* p = polyline();
    MPoint last;
    if (p == nullptr || out == nullptr || !p->lastPoint(last))
        return false;
    out->set(last.x, last.y);
    return true;
}

void MPolyLine::removeCollinearPoints(double thresholdDegrees)
{
    if (MSimplePolyLine* p = polyline())
        p->removeCollinearPoints(thresholdDegrees);
}

MSimplePolygon* MPolyLine::addArrowBeyond(const MPoint& end, const MPoint& before, double size)
{
    const MVector d(before, end);
    // d runs from the point before towards the end, so it points out of the chain. For a line
    // width of 2, the tip lies 3.5 units beyond the end along that direction.
    const MPoint tip = end + d.unit() * (1.75 * polyline()->style().width());
    return makeArrowhead(tip, d, size, CString());
}

MSimplePolygon* MPolyLine::addStartArrow(double size)
{
    const MSimplePolyLine* p = polyline();
    if (p == nullptr || p->pointCount() < 2)
        return nullptr;
    // Points 0 and 1 define the start, so the arrow points from point 1 past point 0.
    return addArrowBeyond(p->points()[0], p->points()[1], size);
}

MSimplePolygon* MPolyLine::addEndArrow(double size)
{
    const MSimplePolyLine* p = polyline();
    if (p == nullptr || p->pointCount() < 2)
        return nullptr;
    const auto& points = p->points();
    // The last two points define the end; pointCount() >= 2 guarantees both indices exist.
    return addArrowBeyond(points[points.size() - 1], points[points.size() - 2], size);
}

void MPolyLine::Serialize(CArchive& ar)
{
    serializeShapeThenSchema(ar, kPolyLineSchema);
}

MGeometryElement* MPolyLine::clone() const
{
    return new MPolyLine(*this);
}
