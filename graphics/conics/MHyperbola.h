#pragma once

#include "Common/composite/MOrderedPair.h"
#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "graphics/conics/ConicHelpers.h"
#include "graphics/conics/MConicSection.h"

class MBezierFigure;
class MRectangle;

// A hyperbola with axes parallel to the coordinate axes: A x² + B x + C y² +
// D y + E = 0 with A and C of opposite signs (F is not read). With R = B²C +
// AD² - 4ACE, R / (4A²C) and R / (4AC²) are the squared semi-axes along x and
// y up to sign; the transverse axis is horizontal when the first is positive.
// The centre, the squared semi-axes, the semi-axes and the focal distance are
// computed on first request and kept until the coefficients change.
//
// On a plane each branch is a chain of 32 cubic segments fitted through
// points of the exact conic along its own tangents, from where it enters the
// window to where it leaves it.
class MHyperbola : public MConicSection
{
    M_DECLARE_SERIAL(MHyperbola)

public:
    MHyperbola();
    MHyperbola(const MHyperbola& other);
    MHyperbola(const MOrderedPair& center, MExpression xSemiAxis, MExpression ySemiAxis,
               bool horizontal);
    ~MHyperbola() override;
    MHyperbola& operator=(const MHyperbola& other) { return assign(other); }

    MHyperbola& assign(const MHyperbola& other);
    // (x - h)²/X - (y - k)²/Y = 1 (horizontal) or (y - k)²/Y - (x - h)²/X = 1;
    // its validity.
    bool setFromCenterAndSquares(const MOrderedPair& center, MExpression xSquared,
                                 MExpression ySquared, bool horizontal, bool resetCache);
    bool setFromCenterAndSemiAxes(const MOrderedPair& center, MExpression xSemiAxis,
                                  MExpression ySemiAxis, bool horizontal, bool resetCache);

    bool isValid() const override;
    bool isTransverseAxisHorizontal() const;
    // "left/right", "up/down"; "Error 6691" for an invalid conic.
    CString openingDirections() const;
    // "horizontal", "vertical"; "Error 6692" for an invalid conic.
    CString transverseAxisWord() const;
    CString typeName() const override { return CString("Hyperbola"); }

    MOrderedPair center() const;
    // These do not test validity (an invalid conic's need not evaluate).
    MExpression xSemiAxisSquared() const;
    MExpression xSemiAxis() const;
    MExpression ySemiAxisSquared() const;
    MExpression ySemiAxis() const;
    MExpression focalDistance() const;
    MExpression xAxisLength() const;
    MExpression yAxisLength() const;
    MExpression centralRectanglePerimeter() const;
    // 0 for an invalid conic.
    MExpression transverseAxisLength() const;
    MExpression conjugateAxisLength() const;
    // -1 for an invalid conic.
    MExpression eccentricity() const override;
    MExpression latusRectumLength() const;
    // 0 = 0 for an invalid conic.
    MEquation standardForm() const;
    MEquation standardFormEquation() const override { return standardForm(); }
    // Outputs untouched for an invalid conic.
    void vertices(MOrderedPair& first, MOrderedPair& second) const;
    void coVertices(MOrderedPair& first, MOrderedPair& second) const;
    void foci(MOrderedPair& first, MOrderedPair& second) const;
    void asymptotes(MEquation& first, MEquation& second) const;
    // (10 Y + 10000 X, 10 k + 1000 h, 1 when horizontal) rounded; returns the
    // third.
    int hashKey(int* first, int* second, int* third) const override;

    // The two branches as one group added to the graph; null when a vertex is
    // not strictly inside the window or an edge line does not cut the conic
    // twice.
    MShape* drawOnGraph(MGeometryGraph* graph) const override;
    // The central rectangle widened by 2 lies strictly inside -range..range.
    bool fitsOnGraph(int range) const override;
    MGeometryGraph* makeFittedGraph(double size) const override;
    MRectangle* drawCentralRectangle(MGeometryGraph* graph, int colour) const;
    void drawAsymptotes(MGeometryGraph* graph, int colour) const;
    void drawVertices(MGeometryGraph* graph, int colour) const;
    void drawFoci(MGeometryGraph* graph, int colour) const;

    int yValuesAtX(double x, double& y1, double& y2) const;
    int xValuesAtY(double y, double& x1, double& x2) const;
    // (2 C y + D, -(2 A x + B)).
    MVector tangentAt(double x, double y) const;
    MVector tangentAt(const MPoint& p) const { return tangentAt(p.x, p.y); }
    // One branch in graph units, owned by the caller.
    MBezierFigure* makeHorizontalBranch(double yStart, double yVertex, double yEnd, bool left,
                                        int maxLevel) const;
    MBezierFigure* makeVerticalBranch(double xStart, double xVertex, double xEnd, bool upper,
                                      int maxLevel) const;
    void addHorizontalBranchSegment(const MPoint& from, const MVector& fromTangent,
                                    const MVector& toTangent, const MPoint& to,
                                    MBezierFigure* figure, int level, int maxLevel,
                                    bool left) const;
    void addVerticalBranchSegment(const MPoint& from, const MVector& fromTangent,
                                  const MVector& toTangent, const MPoint& to, MBezierFigure* figure,
                                  int level, int maxLevel, bool upper) const;

    // A similar hyperbola for a wrong answer; with mayFlip the transverse axis
    // may turn.
    void perturb(bool mayFlip);

    void Serialize(CArchive& ar) override;

protected:
    void coefficientsChanged() override;

private:
    // Numeric h, k and the x and y semi-axes; false when one has no value.
    bool numericShape(double& h, double& k, double& a, double& b) const;
    // The point of the branch at t: t is y and x is solved (alongY), or the
    // other way round; the smaller root or the larger. False when the line
    // misses the conic.
    bool pointOnBranch(double t, bool alongY, bool smaller, MPoint& p) const;
    // The pieces and branches of both orientations.
    void addBranchSegment(const MPoint& from, const MVector& fromTangent, const MVector& toTangent,
                          const MPoint& to, MBezierFigure* figure, int level, int maxLevel,
                          bool alongY, bool smaller) const;
    // Drawn from the point at first through the vertex to the point at last.
    MBezierFigure* makeBranch(double first, double vertex, double last, bool alongY, bool smaller,
                              int maxLevel) const;
    // One leaf cubic between two points of a branch through m; a straight
    // cubic when none fits the tangents.
    void addLeaf(const MPoint& from, const MVector& fromTangent, const MPoint& m,
                 const MVector& toTangent, const MPoint& to, MBezierFigure* figure) const;

    mutable conics::SemiAxisCache m_cache;
};

// A random hyperbola of pleasant numbers for the window -range..range (range
// 3 or less: no graph). With maxCoefficient > 0 draws repeat while a
// coefficient exceeds it, a bounded number of times (then the last draw is
// kept and a warning logged).
MHyperbola makeRandomHyperbola(int range, int verticalPercent, bool centerAtOrigin,
                               bool integerOnly, int maxCoefficient, bool pythagorean);
