#pragma once

#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "graphics/shapes/MShape.h"

class MLabel;
class MSimpleBezierFigure;
class MSimplePolygon;

// A smooth curve as a figure: a shape named name + " Group" whose first child
// is a chain of cubic Bezier segments (named name). On top of the chain it
// adds arrowheads that follow the curve at its ends, labels at an anchor (the
// start or a segment's end) or anywhere on a segment, on the outer side of
// the bend, and a view of the control points for the developers. Without its
// chain (a loaded figure whose first child is of another class) every
// operation does nothing and answers 0 or null.
class MBezierFigure : public MShape
{
    M_DECLARE_SERIAL(MBezierFigure)

public:
    explicit MBezierFigure(const CString& name = CString());
    MBezierFigure(const MBezierFigure& other);
    ~MBezierFigure() override;
    void assign(const MBezierFigure& other);

    MSimpleBezierFigure* curve() const;

    // A segment: all four points on an empty curve, else the controls and the
    // end (the curve goes on from its last point; start is not used).
    void addCurve(const MPoint& start, const MPoint& control1, const MPoint& control2,
                  const MPoint& end);
    // The controls and the end after the last point (nothing on an empty
    // curve, which has no last point).
    void addCurveTo(const MPoint& control1, const MPoint& control2, const MPoint& end);
    // Deletes every point; arrows and labels stay.
    void clear();
    int segmentCount() const;

    // An arrowhead at the start pointing out of the curve ("<shape> Start
    // Arrow"); at the end along the curve's direction a little before its
    // end ("<shape> End Arrow").
    MSimplePolygon* addStartArrow(double size);
    MSimplePolygon* addEndArrow(double size);
    // Both with one size; returns the end arrow.
    MSimplePolygon* addArrows(double size);
    // Dots on the points and dashed green lines to the controls; nothing
    // below four points.
    void showControlPoints();
    // A copy of the prototype at anchor i (0 .. anchors - 1), outside the
    // bend there; null for another anchor.
    MLabel* addAnchorLabel(int anchor, const MLabel* prototype, double distance, int mode,
                           const CString& name);
    MLabel* addEndLabel(const MLabel* prototype, double distance, int mode, const CString& name);
    // A copy of the prototype beside segment s at parameter t (0 to 1), on
    // the convex side; null for t outside [0, 1] or no segment s.
    MLabel* addCurveLabel(int segment, double t, const MLabel* prototype, double distance, int mode,
                          const CString& name);

    // The shape's record, then schema 1.
    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;

protected:
    // Point i of the curve's usable points; (0, 0) outside them or without a
    // curve.
    MPoint pointAt(int i) const;
    int usablePointCount() const;
};

// An Archimedean spiral centred on (0, 0): its radius grows evenly with the
// angle from (startAngle, startRadius) to (endAngle, endRadius), drawn as one
// cubic segment per quarter turn and one for the rest. Equal radii give a
// circular arc. The angles are degrees; the spiral turns clockwise when the
// end angle is below the start angle.
class MSpiral : public MBezierFigure
{
    M_DECLARE_SERIAL(MSpiral)

public:
    // The most a spiral turns: 100 turns.
    static constexpr double kMaxSweepDegrees = 36000.0;

    explicit MSpiral(const CString& name = CString());
    MSpiral(double startAngle, double endAngle, double startRadius, double endRadius,
            const CString& name);
    MSpiral(const MSpiral& other);
    ~MSpiral() override;

    // Replaces the curve's points (arrows and labels stay). Nothing changes
    // for a negative or non-finite radius, a non-finite angle, equal angles,
    // or a sweep beyond kMaxSweepDegrees. A quarter that no cubic through its
    // middle point fits along its tangents (both radii 0) is a straight
    // cubic between its ends.
    void build(double startAngle, double endAngle, double startRadius, double endRadius);

    // Everything MBezierFigure writes, then schema 1.
    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;
};
