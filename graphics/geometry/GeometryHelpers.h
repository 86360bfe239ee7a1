#pragma once

#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "object/CString.h"

class MExpression;
class MGeometryElement;
class MLabel;
class MOrderedPair;

// Point and figure computations that the figures, the coordinate graphs and
// the generators share. Points are layout units (1/1440 inch, y up) for
// figures, graph units for graphs; angles are degrees, positive turning
// counter-clockwise. None keeps state; randomPythagoreanTriple draws through
// the thread's runtime generator.

// x e1 + y e2.
MPoint applyLinearMapToPoint(double x, double y, const MVector& e1, const MVector& e2);
MPoint applyLinearMapToPoint(const MPoint& p, const MVector& e1, const MVector& e2);

// p turned counter-clockwise about c.
MPoint rotatePointAbout(const MPoint& p, const MPoint& c, double degrees);

// The view from an eye at distance 9000 on the z axis:
// (9000 x / (9000 - z), 9000 y / (9000 - z)).
MPoint perspectivePoint(double x, double y, double z);

// The point (x, y, z + zOffset) turned about the x axis by degreesX, then
// about the y axis by degreesY (a turn nearly 0 is skipped), and seen in
// perspective.
MPoint projectRotatedPoint(double x, double y, double z, double zOffset, double degreesX,
                           double degreesY);
MPoint projectRotatedPoint(const MPoint& p, double z, double degreesX, double degreesY);

// The same turn without perspective: the point (x, y, z + zOffset) turned
// about the x axis, then the y axis, and seen along z (the oblique pictures
// of solids, whose tops are moved by the turned height).
MPoint projectPoint3D(double x, double y, double z, double zOffset, double degreesX,
                      double degreesY);
// A figure lying in the plane z = 0 turned as projectPoint3D turns points:
// a rectangle tilted about x shows as a lower rectangle, a circle as an
// ellipse.
void tiltPlaneFigure(MGeometryElement& figure, double degreesX, double degreesY);

// Each coordinate moved to the nearer of the two multiples of its step that
// enclose it, the larger one on a tie ((2.5, -2.5) gives (3, -2) with steps
// 1). A step that is not positive leaves its coordinate where it is.
MPoint snapPointToGrid(const MPoint& p, double stepX, double stepY);

// The cubic Bezier curve of the control points at t: its point, first and
// second derivative.
void bezierPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double t,
                 double& x, double& y);
void bezierDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                      double t, double& x, double& y);
void bezierSecondDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                            double t, double& x, double& y);

// The box of the curve sampled at t = 1/steps, 2/steps, ... while t <= 1 (t
// summed), starting from p0 and ending with p3. Steps below 1 sample only the
// ends; at most a million samples are taken.
void bezierBounds(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                  double& minX, double& maxX, double& minY, double& maxY, double steps);

// Solves s a + t b = c by Cramer's rule; false, s and t untouched, when the
// determinant is nearly 0.
bool solveLinear2x2(const double a[2], const double b[2], const double c[2], double& s, double& t);

// sqrt(w^2 + h^2) / 2, in doubles.
double halfDiagonal(int w, int h);

MPoint midpoint(const MPoint& a, const MPoint& b);

// (Q.x - P.x)(Q.x - P.x) + (Q.y - P.y)(Q.y - P.y) built from copies of the
// coordinates, not simplified.
MExpression squaredDistance(const MOrderedPair& p, const MOrderedPair& q);

// Both elements' extents at the origin, each grown by margin on every side,
// overlap or touch. An element without an extent overlaps nothing.
bool extentsOverlap(const MGeometryElement& a, const MGeometryElement& b, int margin,
                    bool includePen);

// The radius at which an arc over the angle is 200 units long,
// 36000 / (pi degrees), clamped to 170 .. 600.
double angleMarkRadius(double degrees);

// Makes the window hold the origin with at least one unit on every side, then
// widens the smaller span by whole units on both sides until the spans are
// equal or one apart. Ends that would leave the int range stop at it.
void balanceGraphWindow(int& xMin, int& xMax, int& yMin, int& yMax);

// A primitive Pythagorean triple (a < b < c, shorter leg at most 65) with
// c <= limit, each allowed row equally likely; nothing changes when no row
// fits.
void randomPythagoreanTriple(int& a, int& b, int& c, int limit);

// A label of the value followed by the unit text (a blank put in front of
// the unit unless it starts with one or with a degree sign), at the point
// size, in the colour 0x00BBGGRR; anchor (0, 0), flags 0x44, no name.
MLabel makeValueLabel(const MExpression& value, const CString& unit, int pointSize, int colour);
// The double as a number first (a whole value becomes an integer).
MLabel makeValueLabel(double value, const CString& unit, int pointSize, int colour);
