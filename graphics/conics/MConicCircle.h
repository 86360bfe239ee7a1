#pragma once

#include "Common/composite/MOrderedPair.h"
#include "graphics/conics/MConicSection.h"

#include <QRecursiveMutex>

class MPointElement;

// The circle of the circle questions: A x² + B x + C y² + D y + E = 0 with
// A equal to C. Its centre (-B / 2A, -D / 2A), squared radius
// (B² + D² - 4AE) / 4A² and radius are computed on first request and kept
// until the coefficients change; area, circumference, standard form, the
// tangents parallel to the axes and the words for where the centre lies are
// built from them. It draws itself as one exact circle.
class MConicCircle : public MConicSection
{
    M_DECLARE_SERIAL(MConicCircle)

public:
    MConicCircle();
    MConicCircle(const MOrderedPair& center, const MExpression& radiusSquared);
    MConicCircle(const MConicCircle& other);
    ~MConicCircle() override;
    MConicCircle& operator=(const MConicCircle& other) { return assign(other); }

    MConicCircle& assign(const MConicCircle& other);
    // (x - h)² + (y - k)² = radiusSquared; no validity test.
    void setFromCenterAndRadiusSquared(const MOrderedPair& center,
                                       const MExpression& radiusSquared);
    // The circle through three points; false (all coefficients 0) when they
    // are collinear.
    bool setFromThreePoints(const MOrderedPair& p1, const MOrderedPair& p2, const MOrderedPair& p3);
    // The centre moved by (dx, dy), the radius kept.
    void translate(const MExpression& dx, const MExpression& dy);

    bool isValid() const override;
    CString typeName() const override { return CString("Circle"); }
    MExpression eccentricity() const override { return MExpression(0); }

    // (0, 0), not kept, for an invalid conic.
    MOrderedPair center() const;
    MExpression radiusSquared() const;
    MExpression radius() const;
    // 0 for an invalid conic.
    MExpression area() const;
    MExpression circumference() const;
    // (x - h)² + (y - k)² = r²; 0 = 0 for an invalid conic.
    MEquation standardForm() const;
    MEquation standardFormEquation() const override { return standardForm(); }
    // x = h - r with leftSide, else x = h + r; 0 = 0 for an invalid conic.
    MEquation verticalTangent(bool leftSide) const;
    // y = k + r with upperSide, else y = k - r.
    MEquation horizontalTangent(bool upperSide) const;
    // "at the origin", "on the y-axis", "in the fourth quadrant" ...;
    // "Error 1771" for an invalid conic.
    CString centerLocationWords() const;

    // The whole circle must lie in the window (touching its edge is allowed).
    MShape* drawOnGraph(MGeometryGraph* graph) const override;
    // A dot at the centre when it lies in the window, else null.
    MPointElement* drawCenter(MGeometryGraph* graph, int colour) const;
    // The circle with a unit to spare on every side lies in -range..range.
    bool fitsOnGraph(int range) const override;
    MGeometryGraph* makeFittedGraph(double size) const override;

    // A similar but different circle for a wrong answer (it may come out
    // equal to the one it started from).
    void perturb();

    void Serialize(CArchive& ar) override;

protected:
    void coefficientsChanged() override;

private:
    enum Member
    {
        Radius = 0,
        RadiusSquared,
        Centre,
        MemberCount
    };
    bool numericShape(double& h, double& k, double& r) const;

    mutable QRecursiveMutex m_lock;
    mutable MExpression m_radius;
    mutable MExpression m_radiusSquared;
    mutable MOrderedPair m_center;
    mutable int m_flags[MemberCount] = {0, 0, 0};
};

// Random circles of pleasant numbers for the window -range..range (range 2
// or less: no graph). With maxCoefficient > 0 draws repeat while a
// coefficient exceeds it, a bounded number of times (then the last draw is
// kept and a warning logged).
MConicCircle makeRandomCircle(int range, bool centerAtOrigin, bool integerCenter,
                              bool integerRadius, int maxCoefficient, bool allowRootCenter);
MConicCircle makeRandomCircleThroughPoint(MOrderedPair& point, int range, bool centerAtOrigin,
                                          bool integerCenter, int maxCoefficient,
                                          bool allowRootCenter);
MConicCircle makeRandomCircleFromDiameter(MOrderedPair& end1, MOrderedPair& end2, int range,
                                          bool symmetric, bool integerMidpoint, int maxCoefficient);
MConicCircle makeRandomCircleThroughThreePoints(MOrderedPair& p1, MOrderedPair& p2,
                                                MOrderedPair& p3, int range, bool centerAtOrigin,
                                                bool integerCenter, bool pythagorean,
                                                int maxCoefficient);
// Two further offsets (p, q) and (r, s) of the length of (a, b) (or of
// (c, d) when both its parts are nonzero), different from (a, b) and from
// each other.
void randomEquidistantOffsets(int a, int b, int c, int d, int& p, int& q, int& r, int& s);
