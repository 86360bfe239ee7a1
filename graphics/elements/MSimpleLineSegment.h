#pragma once

#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "graphics/elements/MGeometryElement.h"

// A straight segment between two points. Besides being drawn it is the
// mirror of every reflect and carries the segment arithmetic that figures
// and labels use (intersection, distance, side test).
class MSimpleLineSegment : public MGeometryElement
{
    M_DECLARE_SERIAL(MSimpleLineSegment)

public:
    explicit MSimpleLineSegment(const CString& name = CString());
    MSimpleLineSegment(double x1, double y1, double x2, double y2, const CString& name);
    MSimpleLineSegment(const MPoint& p1, const MPoint& p2, const CString& name);
    MSimpleLineSegment(const MPoint& p1, const MVector& v, const CString& name);
    MSimpleLineSegment(const MSimpleLineSegment& other);
    ~MSimpleLineSegment() override;

    MPoint midpoint() const;
    double length() const;
    // point1 + t (point2 - point1).
    MPoint pointAt(double t) const;
    // The distance from p to the infinite line through the segment; for a
    // segment of no length, the distance from p to its point.
    double distanceToLine(const MPoint& p) const;
    // The same two end points in either order.
    bool isEqual(const MSimpleLineSegment& other) const;
    void swapEnds();
    // The unit vector from point1 to point2; zero for a segment of no length.
    MVector unitDirection() const;
    // point1 moves by -d, point2 by d, along unitDirection.
    void extendStart(double d);
    void extendEnd(double d);
    // The mirror image of p in the line through the segment (in the
    // horizontal line through point1 when the segment has no length).
    MPoint reflectPoint(const MPoint& p) const;
    // p lies strictly on the left of the directed line point1 -> point2.
    bool isLeftOf(const MPoint& p) const;

    // schema 1, point1, point2 after the element part.
    void Serialize(CArchive& ar) override;

    using MGeometryElement::draw;
    using MGeometryElement::translate;
    void scale(double factor) override;
    void rotate(const MPoint& center, double degrees) override;
    void translate(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double degreesX, double degreesY) override;
    void applyLinearMap(const MVector& e1, const MVector& e2) override;
    // One line in the style's pen between the truncated end points; the size
    // is (trunc|x1 - x2| + 1, trunc|y1 - y2| + 1).
    CSize draw(QPainter* painter, const CPoint* origin, bool measureOnly) const override;
    bool getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                   bool includePen) const override;
    // Both ends snapped to whole numbers: 100000 (x1 + x2) + (y1 + y2).
    int hashKey() const override;
    MGeometryElement* clone() const override;
    bool isEqualLeaf(const MGeometryElement& other) const override;

    MPoint point1;
    MPoint point2;

private:
    bool isFinite() const;
};

// The crossing point of the two segments: true when it lies on both (closed
// ranges). Two vertical segments, or parallel lines, give false. `out` is
// written whenever a crossing of the lines was computed, also when false.
bool segmentsIntersect(const MSimpleLineSegment& a, const MSimpleLineSegment& b, MPoint& out);
