/*
 * Holds an open polyline as a figure: the simple polyline is child 0 and m_polyline caches it.
 * polyline() hands the pointer out only while it is still the first child, and each point and
 * arrow operation does nothing without it. Arrowheads are added after the chain and aimed along
 * its first or last piece. Copying and loading find the chain pointer again from child 0.
 */
#include "graphics/shapes/MPolyLine.h"

#include "Common/RecordSchema.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/elements/MSimplePolygon.h"
#include "object/CArchive.h"

M_IMPLEMENT_SERIAL(MPolyLine, MShape, 1)

namespace {

constexpr qint32 kSchema = 1;

} // namespace

// The figure is named name + " Group" and the chain inside it is named name. Adding the chain
// first makes it child 0, as polyline() requires.
MPolyLine::MPolyLine(const CString& name) : MShape(name + " Group")
{
    m_polyline = new MSimplePolyLine(name);
    addElement(m_polyline);
}

MPolyLine::MPolyLine(const MPolyLine& other) : MShape(other)
{
    // The children came over in MShape's copy, so the pointer is looked up again in the copy.
    m_polyline = dynamic_cast<MSimplePolyLine*>(elementAt(0));
}

MPolyLine::~MPolyLine() = default;

MSimplePolyLine* MPolyLine::polyline() const
{
    MGeometryElement* first = elementAt(0);
    // The comparison is by pointer identity: a chain that was removed, or moved away from slot 0,
    // no longer counts.
    if (first == nullptr || first != m_polyline)
        return nullptr;
    return m_polyline;
}

void MPolyLine::addPoint(const MPoint& p)
{
    if (MSimplePolyLine* chain = polyline())
        chain->addPoint(p);
}

void MPolyLine::addPointRef(MPoint* p)
{
    if (MSimplePolyLine* chain = polyline())
        chain->addPointPointer(p);
}

int MPolyLine::pointCount() const
{
    const MSimplePolyLine* chain = polyline();
    return chain != nullptr ? chain->pointCount() : 0;
}

bool MPolyLine::firstPoint(MVector* out) const
{
    MPoint p;
    const MSimplePolyLine* chain = polyline();
    if (chain == nullptr || out == nullptr || !chain->firstPoint(p))
        return false;
    // The point is handed back as a vector with the same coordinates.
    out->set(p.x, p.y);
    return true;
}

bool MPolyLine::lastPoint(MVector* out) const
{
    MPoint p;
    const MSimplePolyLine* chain = polyline();
    if (chain == nullptr || out == nullptr || !chain->lastPoint(p))
        return false;
    out->set(p.x, p.y);
    return true;
}

void MPolyLine::removeCollinearPoints(double thresholdDegrees)
{
    if (MSimplePolyLine* chain = polyline())
        chain->removeCollinearPoints(thresholdDegrees);
}

MSimplePolygon* MPolyLine::addStartArrow(double size)
{
    const MSimplePolyLine* chain = polyline();
    if (chain == nullptr || chain->pointCount() < 2)
        return nullptr;
    // The arrow points from the second point out through the first.
    return addArrow(chain->points()[0], chain->points()[1], size);
}

MSimplePolygon* MPolyLine::addEndArrow(double size)
{
    const MSimplePolyLine* chain = polyline();
    if (chain == nullptr || chain->pointCount() < 2)
        return nullptr;
    const auto& points = chain->points();
    // The inner point is the last point but one, so the arrow points in the direction of the
    // chain's last piece.
    return addArrow(points[points.size() - 1], points[points.size() - 2], size);
}

MSimplePolygon* MPolyLine::addArrow(const MPoint& end, const MPoint& inner, double size)
{
    // This reads m_polyline directly; both callers have just checked it through polyline().
    const MVector d(end.x - inner.x, end.y - inner.y);
    // The tip is pushed 1.75 line widths past the end; for example, a width of 20 puts the tip 35
    // units beyond the last point.
    const MVector push = d.unit() * (1.75 * m_polyline->style().width());
    return makeArrowhead(MPoint(end.x + push.x, end.y + push.y), d, size, CString());
}

void MPolyLine::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The stored record is the shape's part followed by the schema number, and loading reads
        // them in that same order.
        writeShapePart(ar);
        ar << kSchema;
        return;
    }
    ShapePart part;
    readShapePart(ar, part);
    readRecordSchema(ar, kSchema);
    // The children read from the archive are adopted first, and only then can the chain pointer be
    // found again.
    adoptShapePart(part);
    // Only a simple polyline in first place is the figure's chain.
    m_polyline = dynamic_cast<MSimplePolyLine*>(elementAt(0));
}

MGeometryElement* MPolyLine::clone() const
{
    return new MPolyLine(*this);
}
