#pragma once

#include "Common/composite/MPoint.h"
#include "graphics/elements/MGeometryElement.h"

#include <vector>

// The common part of the three elements whose geometry is a list of points
// (Bezier chains, polygons, polylines): the owned points, the list
// operations, the six transforms applied to every point, and the record of
// the list (a count, then each point as an archived object with its class
// tag).
class MPointListElement : public MGeometryElement
{
public:
    int pointCount() const { return int(m_points.size()); }
    const std::vector<MPoint>& points() const { return m_points; }

    void addPoint(const MPoint& p);
    void addPoint(double x, double y) { addPoint(MPoint(x, y)); }
    // Takes the point over (and deletes it); null is ignored.
    void addPointPointer(MPoint* p);
    void clearPoints();
    // Point i (0-based); false when out of range.
    bool pointAt(int i, MPoint& out) const;
    bool firstPoint(MPoint& out) const;
    bool lastPoint(MPoint& out) const;
    // Moves all points to the end of target's list, in order or last to
    // first; this list is left empty.
    void appendPointsTo(MPointListElement& target, bool reversed);
    // Removes every interior point at which the line bends by less than
    // 180 - threshold degrees (the angle there above threshold), testing the
    // next point against its new neighbours; the end points stay.
    void removeCollinearPoints(double thresholdDegrees);
    // Copies style, name and the points of other.
    void assignPoints(const MPointListElement& other);

    using MGeometryElement::draw;
    using MGeometryElement::translate;
    void scale(double factor) override;
    void rotate(const MPoint& center, double degrees) override;
    void translate(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double degreesX, double degreesY) override;
    void applyLinearMap(const MVector& e1, const MVector& e2) override;

protected:
    explicit MPointListElement(const CString& name);
    MPointListElement(const MPointListElement& other);

    // The smallest and largest truncated coordinates over the points at the
    // origin; false without points or with a point that is not finite.
    bool pointBox(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY) const;
    bool pointsAreFinite() const;
    // The points shifted by the origin, for painting.
    void toPolygon(const CPoint* origin, QPointF* out) const;

    // The record of a point list: the element part, schema 1, the points
    // (a count, then each point with its class tag) and, when given, one
    // more int (a polygon's fill flag). A damaged record changes nothing.
    void serializePointList(CArchive& ar, qint32* trailing);

private:
    std::vector<MPoint> m_points;
};

// Equal pairwise in the same or in reverse order.
bool samePointsEitherWay(const MPoint* a, const MPoint* b, int n);
