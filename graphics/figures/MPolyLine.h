#pragma once

#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "graphics/shapes/MShape.h"

class MSimplePolygon;
class MSimplePolyLine;

// An open chain of straight pieces as a figure: a shape named name + " Group"
// whose first child is the polyline (named name), with arrowheads (no name)
// appended at either end on request. The plotting of graphs builds every
// piece of a curve as one. Without its polyline (a loaded figure whose first
// child is of another class) every operation does nothing and answers 0,
// false or null.
class MPolyLine : public MShape
{
    M_DECLARE_SERIAL(MPolyLine)

public:
    explicit MPolyLine(const CString& name = CString());
    MPolyLine(const MPolyLine& other);
    ~MPolyLine() override;

    MSimplePolyLine* polyline() const;

    // Takes the point over without copying it; without a polyline the point
    // stays the caller's.
    void addPointRef(MPoint* point);
    void addPoint(const MPoint& point);
    int pointCount() const;
    // The first (last) point into out; false, out untouched, without one.
    bool firstPoint(MVector* out) const;
    bool lastPoint(MVector* out) const;
    // Drops every interior point at which the chain bends by less than
    // 180 - threshold degrees.
    void removeCollinearPoints(double thresholdDegrees);
    // An arrowhead pointing out of the chain's start (end), its tip 1.75 line
    // widths beyond the end point so that it covers the line's end. Null
    // with fewer than two points.
    MSimplePolygon* addStartArrow(double size);
    MSimplePolygon* addEndArrow(double size);

    // The shape's record, then schema 1.
    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;

private:
    MSimplePolygon* addArrowBeyond(const MPoint& end, const MPoint& before, double size);
};
