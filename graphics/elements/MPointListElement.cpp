/*
 * Holds an ordered list of points for elements built from point sequences and does the shared work
 * on it: adding, reading by index, moving one list into another, thinning near-straight vertices,
 * transforming every point, finding a bounding box, filling a polygon array, and reading or
 * writing the list. Transforms pass m_points.data() and pointCount() to the point-map helpers,
 * which act on every point in place. serializePointList writes the element part, a schema, the
 * points and an optional trailing integer, and reads them back in that order.
 */
#include "graphics/elements/MPointListElement.h"

#include "Common/RecordSchema.h"
#include "graphics/elements/PointMaps.h"
#include "graphics/geometry/AngleHelpers.h"
#include "graphics/geometry/FigureNumbers.h"
#include "object/CArchive.h"

#include <QPointF>

#include <algorithm>
#include <memory>

namespace {
constexpr qint32 kPointListElementSchema = 1;
}

MPointListElement::MPointListElement(const CString& name) : MGeometryElement(name) {}

MPointListElement::MPointListElement(const MPointListElement& other)
    : MGeometryElement(other), m_points(other.m_points)
{
}

void MPointListElement::addPoint(const MPoint& p)
{
    m_points.push_back(p);
}

// Takes ownership: the point is copied in and deleted, so the caller must not use it afterwards.
void MPointListElement::addPointPointer(MPoint* p)
{
    if (p == nullptr)
        return;
    m_points.push_back(*p);
    delete p;
}

void MPointListElement::clearPoints()
{
    m_points.clear();
}

bool MPointListElement::pointAt(int i, MPoint& out) const
{
    if (i < 0 || i >= pointCount())
        return false;
    out = m_points[size_t(i)];
    return true;
}

bool MPointListElement::firstPoint(MPoint& out) const
{
    return pointAt(0, out);
}

bool MPointListElement::lastPoint(MPoint& out) const
{
    // On an empty list this asks for index -1, which pointAt rejects.
    return pointAt(pointCount() - 1, out);
}

void MPointListElement::appendPointsTo(MPointListElement& target, bool reversed)
{
    // Appending to itself would read and grow the same vector at once, so it is refused.
    if (&target == this)
        return;
    if (reversed)
        target.m_points.insert(target.m_points.end(), m_points.rbegin(), m_points.rend());
    else
        target.m_points.insert(target.m_points.end(), m_points.begin(), m_points.end());
    // The source is emptied, so the points are moved rather than shared.
    m_points.clear();
}

void MPointListElement::removeCollinearPoints(double thresholdDegrees)
{
    size_t i = 1;
    while (i + 1 < m_points.size()) {
        // A vertex whose angle exceeds the threshold is nearly straight and is dropped; i stays
        // put so the new neighbour is tested next. E.g. with threshold 179 and (0,0), (1,0),
        // (2,0), (3,1), if the angle at (1,0) is 180° it is removed, and (2,0) is then tested
        // between (0,0) and (3,1).
        if (angleAtVertex(m_points[i - 1], m_points[i], m_points[i + 1]) > thresholdDegrees)
            m_points.erase(m_points.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
}

void MPointListElement::assignPoints(const MPointListElement& other)
{
    if (&other == this)
        return;
    assign(other);
    // assign copies the base element's state; the points follow.
    m_points = other.m_points;
}

void MPointListElement::scale(double factor)
{
    scalePoints(m_points.data(), pointCount(), factor);
}

void MPointListElement::rotate(const MPoint& center, double degrees)
{
    rotatePoints(m_points.data(), pointCount(), center, degrees);
}

void MPointListElement::translate(double dx, double dy)
{
    translatePoints(m_points.data(), pointCount(), dx, dy);
}

void MPointListElement::reflect(const MSimpleLineSegment& mirror)
{
    reflectPoints(m_points.data(), pointCount(), mirror);
}

void MPointListElement::rotate3D(double z, double degreesX, double degreesY)
{
    projectPoints(m_points.data(), pointCount(), z, degreesX, degreesY);
}

void MPointListElement::applyLinearMap(const MVector& e1, const MVector& e2)
{
    mapPoints(m_points.data(), pointCount(), e1, e2);
}

bool MPointListElement::pointsAreFinite() const
{
    return pointsFinite(m_points.data(), pointCount());
}

bool MPointListElement::pointBox(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY) const
{
    // An empty list or any non-finite point gives no box.
    if (m_points.empty() || !pointsAreFinite())
        return false;
    bool first = true;
    for (const MPoint& p : m_points) {
        const int x = truncToInt(ox + p.x);
        const int y = truncToInt(oy + p.y);
        minX = first ? x : qMin(minX, x);
        maxX = first ? x : qMax(maxX, x);
        minY = first ? y : qMin(minY, y);
        maxY = first ? y : qMax(maxY, y);
        first = false;
    }
    return true;
}

void MPointListElement::toPolygon(const CPoint* origin, QPointF* out) const
{
    // out must hold pointCount() entries and origin must not be null.
    for (size_t i = 0; i < m_points.size(); ++i)
        out[i] = QPointF(m_points[i].x + origin->x, m_points[i].y + origin->y);
}

void MPointListElement::serializePointList(CArchive& ar, qint32* trailing)
{
    if (ar.IsStoring()) {
        writeElementPart(ar);
        ar << kPointListElementSchema;
        {
            // The reader's level, so that what is saved opens again.
            const MArchiveDepthGuard depth(ar);
            ar.WriteCount(quint32(m_points.size()));
            for (const MPoint& p : m_points)
                ar.WriteObject(&p);
        }
        // The trailing integer, when asked for, follows the points in both directions.
        if (trailing != nullptr)
            ar << *trailing;
        return;
    }
    ElementPart part;
    readElementPart(ar, part);
    readRecordSchema(ar, kPointListElementSchema);
    std::vector<MPoint> loaded;
    {
        MArchiveDepthGuard depth;
        const quint32 count = ar.ReadCount();
        // Every point takes at least its two-byte tag.
        ar.checkLength(count, 2);
        loaded.reserve(count);
        for (quint32 i = 0; i < count; ++i) {
            // A null object means the archive held something other than a point, and the read
            // raises.
            std::unique_ptr<MPoint> p(readObjectOf<MPoint>(ar));
            if (!p)
                MArchiveWrongClass().raise();
            loaded.push_back(*p);
        }
    }
    qint32 extra = 0;
    if (trailing != nullptr)
        ar >> extra;
    adoptElementPart(part);
    // The points replace the old list only after the whole record is read.
    m_points = std::move(loaded);
    if (trailing != nullptr)
        *trailing = extra;
}

bool samePointsEitherWay(const MPoint* a, const MPoint* b, int n)
{
    // True when equal in order or with one list reversed; with n = 0 both tests pass.
    const bool forward = std::equal(a, a + n, b);
    if (forward)
        return true;
    for (int i = 0; i < n; ++i) {
        if (a[i] != b[n - 1 - i])
            return false;
    }
    return true;
}
