#pragma once

#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "graphics/elements/MGeometryElement.h"

// A circular arc running counter-clockwise from startAngle to endAngle
// (degrees). Built arcs have the start in (-180, 180] and the end in
// [start, start + 360); a loaded arc keeps the angles it was saved with.
class MSimpleArc : public MGeometryElement
{
    M_DECLARE_SERIAL(MSimpleArc)

public:
    explicit MSimpleArc(const CString& name = CString());
    // With minorArc the shorter of the two arcs between the directions.
    MSimpleArc(const MPoint& c, double radius, double start, double end, const CString& name,
               bool minorArc);
    MSimpleArc(const MSimpleArc& other);
    ~MSimpleArc() override;

    // The unit vector of the direction times the radius.
    MVector startVector() const;
    MVector endVector() const;
    void endPoints(MPoint& start, MPoint& end) const;
    // The other arc between the same directions.
    void reverse();
    // Same angles exactly, same radius exactly, and centres equal: nested
    // angle marks of different radii are different marks.
    bool isEqual(const MSimpleArc& other) const;

    // schema 1, radius, start, end, centre after the element part.
    void Serialize(CArchive& ar) override;

    using MGeometryElement::draw;
    using MGeometryElement::translate;
    void scale(double factor) override;
    void rotate(const MPoint& c, double degrees) override;
    void translate(double dx, double dy) override;
    // A mirror reverses the sense of turning: the end becomes the start.
    void reflect(const MSimpleLineSegment& mirror) override;
    // The centre and both end points are projected; the angles are read off
    // the projected points, start and end exchanged when the turn shows the
    // plane from behind (which reverses the sense of turning).
    void rotate3D(double z, double degreesX, double degreesY) override;
    // An arc keeps its shape under a linear map.
    void applyLinearMap(const MVector& e1, const MVector& e2) override;
    CSize draw(QPainter* painter, const CPoint* origin, bool measureOnly) const override;
    // The start point and the point at every further whole degree up to the
    // end, at most one full turn.
    bool getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                   bool includePen) const override;
    // 17 start - 19 radius + 3 end, each rounded.
    int hashKey() const override;
    MGeometryElement* clone() const override;
    bool isEqualLeaf(const MGeometryElement& other) const override;

    MPoint center;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;

private:
    bool isFinite() const;
    // The angles from the moved end points and centre.
    void anglesFrom(const MPoint& start, const MPoint& end);
};
