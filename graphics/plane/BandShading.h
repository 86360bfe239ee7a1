#pragma once

#include <functional>

class MExpression;
class MGeometryGraph;
class MShape;

// The band shading shared by inequalities, systems and shading between
// curves: from lo to hi along the sampled axis (x for functions of x, y for
// functions of y) the rule gives, at each sample t, the band from bottom to
// top across the other axis, whose visible range is m..M; runs of samples
// with a band become filled translucent polygons in one shape (empty name),
// which is added to the graph and returned (null when nothing was shaded or
// the range holds nothing of the window).
//
// The samples are 0.01 apart, or further when the range would need more
// than a cap of samples (a window of 100 units is still shaded at 0.01).
// Each sample costs stepsPerSample when the plotting is charged
// (ChargedPlotting); past the budget the shading ends where it got to.
using BandRule = std::function<bool(double t, double m, double M, double& bottom, double& top)>;

MShape* shadeBands(MGeometryGraph& graph, double lo, double hi, int isFunctionOfX, int colour,
                   int alpha, const BandRule& rule, qint64 stepsPerSample = 1);

// The expression tidied for sampling, with its variable (x when it has none);
// false when it has several.
bool prepareForShading(MExpression& f, char& symbol);
