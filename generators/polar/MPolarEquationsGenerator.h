#pragma once

#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "document/MRecordTopic.h"
#include "generators/polar/MPolarEquationsOptions.h"

class MPolarGraph;

// "Polar and rectangular forms of equations": a line, a circle through the
// pole, a parabola with its vertex at the pole or a rectangular hyperbola,
// written in one form; the answer is the same curve in the other form, and
// optionally its graph on a polar grid. Wrong choices are other curves of
// the same kind, in the same form and angle unit.
class MPolarEquationsGenerator
    : public MRecordTopic<MPolarEquationsOptionsRecord, MPolarEquationsOptions>
{
    M_DECLARE_SERIAL(MPolarEquationsGenerator)

public:
    static constexpr int kKindCode = 513;
    // Curve kinds.
    static constexpr int kLine = 0;
    static constexpr int kLineHard = 1;
    static constexpr int kCircle = 2;
    static constexpr int kCircleHard = 3;
    static constexpr int kParabola = 4;
    static constexpr int kHyperbola = 5;

    MPolarEquationsGenerator();
    ~MPolarEquationsGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;

    // π/6, π/4 or π/3 (a third each, nearly); π/6 written π over 6.
    MExpression randomFirstQuadrantAngle();
    // 2π/3, 3π/4 or 5π/6, written (n π) over d.
    MExpression randomSecondQuadrantAngle();

    // The equations of the last build: rectangular, polar with angles in
    // radians, polar with angles in degrees, and the form that is plotted.
    const MEquation& rectangularEquation() const { return m_rectangular; }
    const MEquation& radiansEquation() const { return m_radians; }
    const MEquation& degreesEquation() const { return m_degrees; }
    const MEquation& plottedEquation() const { return m_plotted; }
    int curveKind() const { return m_curveKind; }
    bool inRadians() const { return m_radiansFlag != 0; }

private:
    void buildEquations();
    void buildLine();
    void buildHardLine();
    void buildCircle();
    void buildHardCircle();
    void buildParabola();
    void buildHyperbola();
    void addGraphs(const MMathList& answer);
    MPolarGraph* newGraph(const char* name, double size) const;

    int m_radiansFlag = 1;
    int m_curveKind = kLine;
    MEquation m_rectangular;
    MEquation m_radians;
    MEquation m_degrees;
    MEquation m_plotted;
    double m_alpha = 0.0;
    int m_q = 0;
    int m_k = 0;
    int m_subForm = 0;
    // The curve of the question being built, as its signature: a variant
    // that draws the same curve (another form of the same line) is refused.
    int m_questionCurve[6] = {0, 0, 0, 0, 0, 0};
};
