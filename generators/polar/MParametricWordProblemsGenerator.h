#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/polar/MParametricWordProblemsOptions.h"

class MGeometryGraph;
class MRange;

// "Projectile motion": a ball, a cannon ball or a jumping animal launched at
// an angle, in metric or US units; asked are the parametric equations of
// its flight, the time in the air, the distance, the time and height of the
// peak and a sketch of the path. Wrong choices are other launches of the
// same scene.
class MParametricWordProblemsGenerator
    : public MRecordTopic<MParametricWordProblemsOptionsRecord, MParametricWordProblemsOptions>
{
    M_DECLARE_SERIAL(MParametricWordProblemsGenerator)

public:
    static constexpr int kKindCode = 515;

    MParametricWordProblemsGenerator();
    ~MParametricWordProblemsGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;

    // "i) " to "vi) " for the parts 0 to 5; empty otherwise.
    static MMathList partLabel(int index);
    // The path y(x) over the x range, with the marked values of t and the
    // direction arrows the options ask for.
    void drawTrajectory(MGeometryGraph& graph, const MExpression& yOfX, const MRange& xRange,
                        const MExpression& xOfT, const MExpression& yOfT, double tMin,
                        double tMax) const;

    // The quantities of the last build.
    struct Flight
    {
        double theta = 0, v = 0, h = 0, g = 0;
        double tPeak = 0, T = 0, R = 0, H = 0, extent = 0;
    };
    const Flight& flight() const { return m_flight; }
    int scene() const { return m_scene; }

private:
    int m_scene = 10;
    Flight m_flight;
};
