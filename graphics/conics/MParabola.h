#pragma once

#include "Common/composite/MOrderedPair.h"
#include "Common/composite/MVector.h"
#include "graphics/conics/MConicSection.h"

class MLineSegment;
class MPointElement;

// A parabola with its axis parallel to a coordinate axis: vertical when C is
// 0 and A is not (y = a(x - h)² + k with a = -A/D), horizontal when A is 0
// and C is not (x = a(y - k)² + h with a = -C/B). Nothing is cached: every
// feature (vertex, focus, directrix, axis, latus rectum, intercept, zeros,
// extreme value) and every equation form is computed from the coefficients.
// F is never read. It draws itself as one cubic Bezier segment between the
// two points where it leaves the window, which is the arc itself.
class MParabola : public MConicSection
{
    M_DECLARE_SERIAL(MParabola)

public:
    MParabola();
    // The other conic's six coefficients.
    explicit MParabola(const MConicSection& other);
    MParabola(const MParabola& other);
    MParabola& operator=(const MParabola& other) { return assign(other); }
    ~MParabola() override;

    MParabola& assign(const MConicSection& other);
    // y = a(x - h)² + k (or x = a(y - k)² + h); false, all coefficients 0,
    // when a is 0.
    bool setFromVertex(const MOrderedPair& vertex, MExpression a, bool vertical);
    // y = a(x - p)(x - q) (or x = a(y - p)(y - q)).
    bool setFromIntercepts(const MExpression& p, const MExpression& q, const MExpression& a,
                           bool vertical);
    bool setFromIntercepts(int p, int q, const MExpression& a, bool vertical);

    bool isValid() const override;
    bool isVertical() const;
    bool isHorizontal() const;
    bool opensUp() const;
    bool opensDown() const;
    bool opensLeft() const;
    bool opensRight() const;
    // "Up", "Down", "Left", "Right" or "Invalid Parabola".
    CString directionName() const;
    // "Min" or "Max"; "Error 703" for an invalid parabola.
    CString extremumWord() const;
    CString typeName() const override { return CString("Parabola"); }

    // The features: 0, (0, 0) or 0 = 0 for an invalid parabola.
    MOrderedPair vertex() const;
    MExpression focalDistance() const;
    MOrderedPair focus() const;
    MEquation axisOfSymmetry() const;
    MEquation directrix() const;
    MExpression latusRectumLength() const;
    MExpression axisIntercept() const;
    MExpression extremeValue() const;
    MExpression eccentricity() const override { return MExpression(1); }
    // The zeros of the solved form (x-intercepts of a vertical parabola,
    // y-intercepts of a horizontal one): how many were written (0 to 2).
    int zeros(MExpression& first, MExpression& second) const;
    // The leading coefficient a, simplified (vertical: -A/D, else -C/B).
    MExpression leadingCoefficient() const;

    // Exact values on the curve, without tests.
    MExpression yAt(const MExpression& x) const;
    MExpression xAt(const MExpression& y) const;

    // The equation forms; 0 = 0 for an invalid parabola.
    MEquation solvedForm() const;
    MEquation vertexForm() const;
    MEquation standardFormEquation() const override { return vertexForm(); }
    MEquation interceptForm() const;
    MEquation focusDirectrixForm() const;

    // Numeric helpers: the first two divide without a test; the others give
    // the count of real roots (0 for an invalid parabola).
    double yValueAt(double x) const;
    double xValueAt(double y) const;
    int xValuesAtY(double y, double& x1, double& x2) const;
    int yValuesAtX(double x, double& y1, double& y2) const;

    // The curve between the window's edges with arrowheads; null when the
    // vertex lies off the window or no arc can be drawn.
    MShape* drawOnGraph(MGeometryGraph* graph) const override;
    MGeometryGraph* makeFittedGraph(double size) const override;
    bool fitsOnGraph(int range) const override;
    MPointElement* drawVertex(MGeometryGraph* graph, bool label, int colour) const;
    MPointElement* drawFocus(MGeometryGraph* graph, bool label, int colour) const;
    MLineSegment* drawAxisOfSymmetry(MGeometryGraph* graph, bool label, int colour) const;
    MLineSegment* drawDirectrix(MGeometryGraph* graph, bool label, int colour) const;

    // A similar parabola for a wrong answer (it may equal this one); with
    // mayFlip the orientation may turn.
    void perturb(bool mayFlip);
    // The point of the parabola offset along its axis' cross direction from
    // the vertex (offset -99: a random one of +-1..3).
    MOrderedPair pointNearVertex(int offset, bool keepExactVertex) const;
    void threeRandomPoints(MOrderedPair& p1, MOrderedPair& p2, MOrderedPair& p3) const;

    void Serialize(CArchive& ar) override;

private:
    bool isZero(int which) const;
    // Numeric vertex and leading coefficient; false when a value is missing.
    bool numericVertex(double& h, double& k) const;
    double numericLeading() const;
    // The label direction away from the opening (0, -1 when it opens up ...).
    MVector awayFromOpening() const;
    MPointElement* drawMarker(MGeometryGraph* graph, const MOrderedPair& at, bool label,
                              const MVector& direction, int colour) const;
    MLineSegment* drawLine(MGeometryGraph* graph, const MEquation& line, bool label,
                           const MVector& direction, bool atFirstEnd, double distance,
                           int colour) const;
};

// A random parabola that fits the window -range..range (range below 2: no
// graph, one draw). Draws are bounded; past the bound the last is kept and a
// warning logged.
MParabola makeRandomParabola(int range, int percentVertical, bool atOrigin, bool fromIntercepts,
                             bool allowNoIntercepts, bool plainCoefficient);
