#pragma once

#include "document/MRecordTopic.h"
#include "generators/polar/MParametricEquationsOptions.h"
#include "generators/polar/ParametricCurve.h"

class MGeometryGraph;

// "Parametric equations": one curve (a circle, ellipse, hyperbola or
// parabola) given as a pair of equations in t, as a rectangular equation
// with the parameter, or as a graph; asked are the other form and, in some
// kinds, a sketch. Wrong choices are other curves of the same family
// (circles for a circle).
class MParametricEquationsGenerator
    : public MRecordTopic<MParametricEquationsOptionsRecord, MParametricEquationsOptions>
{
    M_DECLARE_SERIAL(MParametricEquationsGenerator)

public:
    static constexpr int kKindCode = 514;

    MParametricEquationsGenerator();
    ~MParametricEquationsGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;

    // Draws the curve on a graph of -8 to 8 on both axes: its pieces, the
    // dashed asymptotes, and as the options ask the marked parameter values
    // and the arrows of the direction of motion.
    void drawCurve(MGeometryGraph& graph, const MExpression& half1, const MExpression& half2,
                   const MRange& plotRange, const MExpression& x, const MExpression& y, double tMin,
                   double tMax, int labelsOutside, const MExpression& asymptote1,
                   const MExpression& asymptote2) const;

    // The curve of the last build.
    const ParametricCurve& curve() const { return m_curve; }
    int curveType() const { return m_curveType; }

private:
    void drawCurve(MGeometryGraph& graph) const;
    // The family, its sizes, centre and range: what a graph of the curve
    // shows, whichever parametrisation draws it.
    std::vector<double> traceKey() const;

    int m_curveType = 0;
    ParametricCurve m_curve;
    // The curve of the question, while its wrong choices are drawn.
    ParametricCurve m_questionCurve;
    std::vector<double> m_questionTrace;
};
