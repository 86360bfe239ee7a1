#pragma once

#include "Common/composite/MVector.h"
#include "graphics/elements/MPointListElement.h"

// A chain of cubic Bezier segments: point 0 starts it, then every segment
// adds two controls and its end, which starts the next one. A point count
// that leaves 2 over a multiple of 3 has one point too many, which the chain
// ignores (5 points use 4). A chain with no complete segment measures as its
// first point and draws nothing.
class MSimpleBezierFigure : public MPointListElement
{
    M_DECLARE_SERIAL(MSimpleBezierFigure)

public:
    explicit MSimpleBezierFigure(const CString& name = CString());
    MSimpleBezierFigure(const MSimpleBezierFigure& other);
    ~MSimpleBezierFigure() override;

    int usablePointCount() const;
    int segmentCount() const { return (usablePointCount() - 1) / 3; }
    int nodeCount() const { return (usablePointCount() + 2) / 3; }

    // On an empty chain appends all four points, otherwise the controls and
    // the end (p0 is taken to be the chain's last point).
    void appendSegment(const MPoint& p0, const MPoint& c1, const MPoint& c2, const MPoint& p3);
    // Nothing on an empty chain.
    void appendControlsAndEnd(const MPoint& c1, const MPoint& c2, const MPoint& p3);
    using MPointListElement::firstPoint;
    using MPointListElement::pointAt;
    // Point i of the usable points, else (0, 0).
    MPoint pointAt(int i) const;
    MPoint firstPoint() const { return pointAt(0); }
    // Points 3k to 3k + 3; false when there is no segment k.
    bool getSegment(int k, MPoint& p0, MPoint& c1, MPoint& c2, MPoint& p3) const;
    // A new array of the usable points (null when there is none); the caller
    // deletes it.
    void toPointArray(MPoint*& array, int& n) const;
    // Same usable points, in the same or in reverse order.
    bool isEqual(const MSimpleBezierFigure& other) const;

    // schema 1, the point list after the element part.
    void Serialize(CArchive& ar) override;

    using MPointListElement::draw;
    CSize draw(QPainter* painter, const CPoint* origin, bool measureOnly) const override;
    bool getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                   bool includePen) const override;
    // 2 x the box hash + the usable point count.
    int hashKey() const override;
    MGeometryElement* clone() const override;
    bool isEqualLeaf(const MGeometryElement& other) const override;
};

// The cubic that leaves p0 along t0, passes through m at parameter t (the
// chord-length share of m when t is not strictly between 0 and 1) and
// arrives at p3 along t3: its four control points. False, outputs untouched,
// when there is none with both inner controls ahead along the tangents.
bool bezierThroughPointWithTangents(const MPoint& p0, const MVector& t0, const MPoint& m,
                                    const MVector& t3, const MPoint& p3, MPoint* c0, MPoint* c1,
                                    MPoint* c2, MPoint* c3, double t);

// The cubic from p0 to p3 through p1 at parameter t1 and p2 at t2 (by chord
// lengths when either is not strictly between 0 and 1). False, outputs
// untouched, when there is none.
bool bezierThroughFourPoints(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                             MPoint* c0, MPoint* c1, MPoint* c2, MPoint* c3, double t1, double t2);
