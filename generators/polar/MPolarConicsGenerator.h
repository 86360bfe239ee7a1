#pragma once

#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/polar/MPolarConicsOptions.h"

class MEquation;
class MMathList;
class MPolarGraph;

// "Polar forms of conic sections": a conic with a focus at the pole and a
// directrix parallel to an axis, given by its polar equation (in standard
// form or multiplied through by a whole factor), by its eccentricity and
// directrix, or by its eccentricity and vertices; asked are the
// eccentricity, the directrix, the kind of conic, the equation in standard
// form and its graph. Wrong choices are the answers of other conics.
class MPolarConicsGenerator : public MRecordTopic<MPolarConicsOptionsRecord, MPolarConicsOptions>
{
    M_DECLARE_SERIAL(MPolarConicsGenerator)

public:
    static constexpr int kKindCode = 512;
    static constexpr int kEllipse = 0;
    static constexpr int kParabola = 1;
    static constexpr int kHyperbola = 2;
    static constexpr int kCurveColor = 0xaa0000;
    static constexpr int kAnswerColor = 0x0000ff;
    // Passes of the eccentricity loop, and draws of a new orientation,
    // before the build is given up (never met in practice).
    static constexpr int kMaxPasses = 10000;

    MPolarConicsGenerator();
    ~MPolarConicsGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;

    // The vertex coordinates along the axis at θ = 0 and θ = π for the
    // eccentricity in tenths and d, reduced fractions; the one at π is not
    // well formed for a parabola.
    static MExpression vertexCoordinateAtZero(int eTenths, int d);
    static MExpression vertexCoordinateAtPi(int eTenths, int d);
    // r = (k e d) / (k ± (k e) cos θ) (sin θ for orientations 2 and 3).
    static MEquation conicEquation(int eTenths, int d, int k, int orientation);
    // x = d, x = −d, y = d or y = −d.
    static MEquation directrixEquation(int d, int orientation);

    // Test hooks: the conic of the last question (not of its wrong
    // choices).
    int askedType() const { return m_askedType; }
    int askedEccentricityTenths() const { return m_askedE; }
    int askedD() const { return m_askedD; }
    int askedOrientation() const { return m_questionOrientation; }
    int askedK() const { return m_k; }
    // The conic of the last build, a wrong choice's included.
    int currentType() const { return m_type; }
    int currentEccentricityTenths() const { return m_e; }

private:
    bool drawEccentricity(bool everyPass, int d);

    bool m_radians = true;
    int m_type = kEllipse;
    // The eccentricity in tenths (10 for a parabola).
    int m_e = 5;
    int m_questionOrientation = 0;
    int m_orientation = 0;
    int m_k = 1;
    int m_askedType = kEllipse;
    int m_askedE = 5;
    int m_askedD = 1;
};
