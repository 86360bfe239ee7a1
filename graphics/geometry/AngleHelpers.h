#pragma once

#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "object/CString.h"

#include <vector>

class MLabel;

// Angle arithmetic on direction angles in degrees (counter-clockwise, y up),
// the angle at a vertex and its bisector, the box of an angle's label, the
// point where a line from outside touches a Bezier curve, and a plain text
// label for figures.

// The angle in (-180, 180].
double normalizeDegreesSigned(double degrees);

// Both into (-180, 180], then b raised by 360 when it is below a, so that b
// lies in [a, a + 360).
void normalizeAngleRange(double& a, double& b);

// The angle between two directions, 0 to 180.
double angleDifference(double a, double b);

// angleDifference is nearly 0.
bool sameDirection(double a, double b);

// The angle at the vertex between the directions to p1 and p2, 0 to 180.
double angleAtVertex(const MPoint& p1, const MPoint& vertex, const MPoint& p2);

// The unit vector along the bisector of the angle at the vertex: of the
// angle of at most 180 degrees, or with reflex set of the other one.
MVector angleBisectorDirection(const MPoint& p1, const MPoint& vertex, const MPoint& p2,
                               bool reflex);

// The centre of a w x h box placed in the opening of the angle so that one
// corner touches each arm. With outside set the box goes on the far side of
// the vertex, in a wedge of 178 degrees about the reflex bisector. When the
// arms (nearly) coincide or are opposite, the box is put on the bisector, its
// half diagonal away from the vertex.
MPoint angleLabelCentre(const MPoint& p1, const MPoint& vertex, const MPoint& p2, int w, int h,
                        bool outside);

// Whether a box of w x h centred at c reads as the label of the angle at
// corner k (0-based) of the polygon whose corners are given in order: its
// centre lies strictly inside the angle's opening (the side reflex chooses,
// as for angleBisectorDirection), strictly nearer corner k than any other
// corner, and the box grown by clearance on every side meets no side of the
// polygon. With arcRadius above 0 no point of the box comes within it of the
// corner, so that the arc marking the angle stays clear.
bool boxFitsCorner(const std::vector<MPoint>& corners, int k, bool reflex, double w, double h,
                   double clearance, double arcRadius, const MPoint& c);

// The centre nearest corner k at which boxFitsCorner holds, searched on
// directions spread over the angle's opening (nearer the bisector first)
// and distances out to twice the polygon's reach from the corner, in a
// bounded number of steps; false when none fits.
bool nearestCentreInCorner(const std::vector<MPoint>& corners, int k, bool reflex, double w,
                           double h, double clearance, double arcRadius, MPoint& centre);

// Samples the cubic at t = 0, 0.002, ..., 1 and looks for the point where
// the curve's tangent passes through `from` (slopes within 0.01, or both
// vertical): true with that point and error 0. Otherwise false with the
// sample whose slopes differ least and that difference (100000 when no
// sample could be compared).
bool bezierTangentPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                        const MPoint& from, MPoint& touch, double& error);

// A label of one styled text in the family at the point size, style plain,
// colour black; anchor (0, 0), flags 68 (centred both ways), no name.
MLabel makeTextLabel(const CString& text, int pointSize, const CString& family);
