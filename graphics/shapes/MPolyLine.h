#pragma once

#include "graphics/shapes/MShape.h"

class MSimplePolygon;
class MSimplePolyLine;
class MVector;

// An open chain of straight pieces as a figure: the shape name + " Group"
// holding the simple polyline `name` as its first child, then the
// arrowheads put on its ends, in the order they were added. Plotted curves
// are made of these.
class MPolyLine : public MShape
{
    M_DECLARE_SERIAL(MPolyLine)

public:
    explicit MPolyLine(const CString& name = CString());
    MPolyLine(const MPolyLine& other);
    ~MPolyLine() override;

    // The chain: the first child while it is a simple polyline; null
    // otherwise (then every operation below does nothing).
    MSimplePolyLine* polyline() const;

    void addPoint(const MPoint& p);
    // Takes the point over; without a chain it stays the caller's.
    void addPointRef(MPoint* p);
    int pointCount() const;
    // False, out untouched, without a chain or without points.
    bool firstPoint(MVector* out) const;
    bool lastPoint(MVector* out) const;
    void removeCollinearPoints(double thresholdDegrees);
    // An arrowhead pointing out of the chain at its first (last) point, its
    // tip 1.75 line widths beyond the end; null without two points.
    MSimplePolygon* addStartArrow(double size);
    MSimplePolygon* addEndArrow(double size);

    // The shape's record, then schema 1.
    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;

private:
    MSimplePolygon* addArrow(const MPoint& end, const MPoint& inner, double size);

    // Also the first child, owned as a child; trusted only while it is.
    MSimplePolyLine* m_polyline = nullptr;
};
