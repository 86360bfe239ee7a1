#pragma once

#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "graphics/shapes/MShape.h"

class MLabel;
class MPointElement;
class MSimpleLineSegment;
class MSimplePolygon;

// The figure of one line segment with what is drawn on it: arrowheads at its
// ends, labels beside it or beyond its end, a length label, a dot at its
// start, perpendiculars with a right-angle mark. Its first child is the
// segment itself; the other children are the marks.
//
// A figure built with the name n is named n + " Group" (trimmed: the empty
// name gives "Group") and its segment n; marks are named after the figure.
class MLineSegment : public MShape
{
    M_DECLARE_SERIAL(MLineSegment)

public:
    // An empty figure: no segment.
    explicit MLineSegment(const CString& n = CString());
    MLineSegment(double x1, double y1, double x2, double y2, const CString& n);
    MLineSegment(const MPoint& p1, const MPoint& p2, const CString& n);
    MLineSegment(const MLineSegment& other);
    ~MLineSegment() override;

    // The main segment: the first child when it is a simple line segment;
    // null in an empty figure.
    MSimpleLineSegment* segment() const;

    // Without a segment these answer (0, 0), 0 or false and change nothing.
    MPoint point1() const;
    MPoint point2() const;
    void setPoint1(const MPoint& p);
    void setPoint2(const MPoint& p);
    MPoint midpoint() const;
    MPoint pointAt(double t) const;
    double length() const;
    // The unit vector from end 1 to end 2.
    MVector direction() const;
    void extendStart(double d);
    void extendEnd(double d);
    void swapEnds();
    double distanceToLine(const MPoint& p) const;
    bool isLeftOf(const MPoint& p) const;
    // The main segments cross; at receives the crossing point.
    bool intersects(const MLineSegment& other, MPoint& at) const;

    // An arrowhead pointing out of end 1 (end 2). Without pullBack its tip
    // lies 1.75 widths beyond the end; with it the end first moves back so the
    // tip lies 18 units inside where the end was. Null without a segment.
    MSimplePolygon* addArrowAtPoint1(double size, bool pullBack);
    MSimplePolygon* addArrowAtPoint2(double size, bool pullBack);
    // Both; returns the second.
    MSimplePolygon* addArrows(double size, bool pullBack);
    // A copy of the prototype beside the segment at parameter t, on the left
    // of its direction (or the right), optionally over a dot there.
    MLabel* addLabel(const MLabel& prototype, bool leftSide, double t, double distance, int mode,
                     const CString& name, bool withDot);
    // The length (or the value given) rounded to the multiple, at the
    // segment's middle; the length is divided by unit unless unit is 0.
    MLabel* addLengthLabel(bool leftSide, double value, double multiple, double unit);
    // A copy of the prototype beyond end 2, on the segment's line.
    MLabel* addEndLabel(const MLabel& prototype, int mode, const CString& name);
    // A dot at end 1, of the width when it is not 0.
    MPointElement* addPoint1Dot(int width);
    // A new line-segment figure across this one at parameter t, leftLength to
    // the left and rightLength to the right, with a right-angle mark when
    // asked and its longer arm exceeds 210. Null without a segment.
    MLineSegment* addPerpendicular(double leftLength, double rightLength, double t,
                                   bool withBracket, const CString& name);

    // The shape's record, then schema 1.
    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;

private:
    MSimplePolygon* addArrowAt(bool atEnd2, double size, bool pullBack);

    // Also the first child, owned as a child; trusted only while it is.
    MSimpleLineSegment* m_segment = nullptr;
};
