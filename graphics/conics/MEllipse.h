#pragma once

#include "Common/composite/MOrderedPair.h"
#include "graphics/conics/MConicSection.h"

#include "graphics/conics/ConicHelpers.h"

// An ellipse with axes parallel to the coordinate axes: A x² + B x + C y² +
// D y + E = 0 with A and C of the same sign (F is not read). Its exact
// values (centre, semi-axes and their squares, focal distance, vertices,
// co-vertices, foci, axis lengths, latus rectum, eccentricity, standard
// form) come from the centre, the squared semi-axes and the focal distance,
// which are computed on first request and kept until the coefficients
// change. It draws itself as one exact ellipse element.
//
// With R = B²C + AD² - 4ACE the squared semi-axes are R / (4A²C) along x and
// R / (4AC²) along y; the major axis is horizontal when the second is the
// smaller (equal ones count as vertical).
class MEllipse : public MConicSection
{
    M_DECLARE_SERIAL(MEllipse)

public:
    MEllipse();
    MEllipse(const MEllipse& other);
    MEllipse(const MOrderedPair& center, MExpression xSemiAxis, MExpression ySemiAxis);
    ~MEllipse() override;
    MEllipse& operator=(const MEllipse& other) { return assign(other); }

    // The coefficients, then every value the source has computed.
    MEllipse& assign(const MEllipse& other);
    // (x - h)²/X + (y - k)²/Y = 1; its validity.
    bool setFromCenterAndSquares(const MOrderedPair& center, const MExpression& xSquared,
                                 const MExpression& ySquared, bool resetCache);
    bool setFromCenterAndSemiAxes(const MOrderedPair& center, const MExpression& xSemiAxis,
                                  const MExpression& ySemiAxis, bool resetCache);

    bool isValid() const override;
    bool isMajorAxisHorizontal() const;
    // "horizontal" or "vertical"; "Invalid Ellipse" for an invalid conic.
    CString majorAxisWord() const;
    CString minorAxisWord() const;
    CString typeName() const override { return CString("Ellipse"); }

    // (0, 0), not kept, for an invalid conic.
    MOrderedPair center() const;
    // These five do not test validity.
    MExpression xSemiAxisSquared() const;
    MExpression xSemiAxis() const;
    MExpression ySemiAxisSquared() const;
    MExpression ySemiAxis() const;
    MExpression focalDistance() const;
    MExpression focalDistanceSquared() const;
    MExpression semiMajorAxis() const;
    MExpression semiMinorAxis() const;
    MExpression xAxisLength() const;
    MExpression yAxisLength() const;
    // 0 for an invalid conic.
    MExpression majorAxisLength() const;
    MExpression minorAxisLength() const;
    // -1 for an invalid conic.
    MExpression latusRectumLength() const;
    MExpression eccentricity() const override;
    // The positive-side point first; both untouched for an invalid conic.
    void vertices(MOrderedPair& first, MOrderedPair& second) const;
    void coVertices(MOrderedPair& first, MOrderedPair& second) const;
    void foci(MOrderedPair& first, MOrderedPair& second) const;
    // (x - h)²/X + (y - k)²/Y = 1; 0 = 0 for an invalid conic.
    MEquation standardForm() const;
    MEquation standardFormEquation() const override { return standardForm(); }

    // The whole ellipse must lie in the window (touching its edge is
    // allowed).
    MShape* drawOnGraph(MGeometryGraph* graph) const override;
    // Dots at the points, added even off the window; nothing for an invalid
    // conic. The option has no effect.
    void drawCenter(MGeometryGraph* graph, int option, int colour) const;
    void drawFoci(MGeometryGraph* graph, int option, int colour) const;
    void drawVertices(MGeometryGraph* graph, int option, int colour) const;
    void drawCoVertices(MGeometryGraph* graph, int option, int colour) const;
    // The ellipse with a unit to spare on every side lies in -range..range.
    bool fitsOnGraph(int range) const override;
    MGeometryGraph* makeFittedGraph(double size) const override;

    // A similar but different ellipse for a wrong answer (it may come out
    // equal to the one it started from).
    void perturb();

    void Serialize(CArchive& ar) override;

protected:
    void coefficientsChanged() override;

private:
    // Numeric h, k, a (x semi-axis) and b (y semi-axis); false when one has
    // no value.
    bool numericShape(double& h, double& k, double& a, double& b) const;
    void drawPoints(MGeometryGraph* graph, const MOrderedPair& first, const MOrderedPair* second,
                    int colour) const;

    mutable conics::SemiAxisCache m_cache;
};

// A random ellipse of pleasant numbers for the window -range..range (range
// 3 or less: no graph, fixed sizes). With maxCoefficient > 0 draws repeat
// while a coefficient exceeds it, at most a bounded number of times (the
// last draw is kept and a warning logged).
MEllipse makeRandomEllipse(int range, int verticalPercent, bool centerAtOrigin, bool integersOnly,
                           int maxCoefficient, bool pythagorean);
