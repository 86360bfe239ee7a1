#pragma once

#include "Common/composite/MPoint.h"
#include "Common/expression/MExpression.h"

#include <map>
#include <vector>

class MPolarGraph;
class MSimplePolyLine;

// One sample of a polar curve: the polar point (r, θ in degrees) and where
// it lies on the graph in device units.
struct MPolarSample
{
    MPoint polar;
    MPoint device;
};

// The adaptive sampling of one section of a polar curve, a θ interval on
// which the curve is defined and inside the grid: samples every whole
// degree from the start (and at the end itself), keeping only those the
// drawing needs: a sample is kept when the chord from the last kept one
// strays more than `tolerance` device units from the samples between.
// Lives for one section.
class MPolarCurveSampler
{
public:
    MPolarCurveSampler(const MPolarGraph* graph, const MExpression& expression, char variable,
                       double thetaStart, double thetaEnd);

    // The section's polyline (unnamed, width 20, solid), the caller's; null
    // when the curve fails to evaluate at one of the samples.
    MSimplePolyLine* run();

    // Device units (0.001 inch).
    static constexpr double kTolerance = 1.44;

private:
    bool sampleUniform();
    bool addSample(double theta);
    void selectPoints();
    // The largest distance of the samples strictly between a and b (at
    // whole degrees from a) from the chord ab; 0 when there is none, or when
    // one of them is missing.
    double maxDeviation(const MPolarSample& a, const MPolarSample& b) const;
    MSimplePolyLine* makePolyLine() const;

    const MPolarGraph* m_graph;
    std::map<double, MPolarSample> m_samples;
    // Into m_samples, in θ order.
    std::vector<const MPolarSample*> m_kept;
    MExpression m_expression;
    char m_variable;
    double m_thetaStart;
    double m_thetaEnd;
    double m_step = 1.0;
    double m_tolerance = kTolerance;
};
