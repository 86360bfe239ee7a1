#pragma once

#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "graphics/shapes/MShape.h"

class MLineSegment;
class MSimpleArc;
class MSimpleCircle;
class MSimplePolygon;

// An arc of a circle as a figure: a shape named name + " Group" whose first
// child is the arc itself (named name), with arrowheads along the arc's
// tangent at its ends and the radii to its ends (the sides of the angle it
// marks) appended on request. Everything appended is named after the shape.
// A loaded arc whose first child is not a simple arc has no arc: it adds
// nothing and its radius vectors are zero.
class MArc : public MShape
{
    M_DECLARE_SERIAL(MArc)

public:
    explicit MArc(const CString& name = CString());
    // The arc from startAngle to endAngle (degrees, counter-clockwise); with
    // shorterArc the shorter of the two arcs between the directions.
    MArc(const MPoint& center, double radius, double startAngle, double endAngle, bool shorterArc,
         const CString& name);
    MArc(const MArc& other);
    ~MArc() override;

    MSimpleArc* arc() const;
    // From the centre to the start (end) point; zero without an arc.
    MVector startRadiusVector() const;
    MVector endRadiusVector() const;
    // An arrowhead at the start pointing backwards along the tangent (at the
    // end: forwards), named "<shape> Start Point Arrow" ("End Point Arrow").
    MSimplePolygon* addStartArrow(double size);
    MSimplePolygon* addEndArrow(double size);
    // The radius to the start (end) point, "<shape> Start Side" ("End Side").
    MLineSegment* addStartSide();
    MLineSegment* addEndSide();

    // The shape's record, then schema 1.
    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;

private:
    MLineSegment* addSide(const MVector& radius, const char* suffix);
};

// A circle as a figure: a shape named name + " Group" holding one simple
// circle named name.
class MCircle : public MShape
{
    M_DECLARE_SERIAL(MCircle)

public:
    explicit MCircle(const CString& name = CString());
    MCircle(double centerX, double centerY, double radius, const CString& name);
    MCircle(const MCircle& other);
    ~MCircle() override;

    MSimpleCircle* circle() const;

    // The shape's record, then schema 1.
    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;
};
