#pragma once

#include <QtGlobal>

// What the plotting of this thread has spent since the counters were last
// reset: the function's evaluations made by the sampling and the start
// refinement, and the jump tests between neighbouring samples (each of which
// evaluates the function a few times more). Benchmarks and tests read them
// to see that a curve's cost stays bounded whatever its window.
struct PlotCounters
{
    qint64 evaluations = 0;
    qint64 jumpTests = 0;
};

PlotCounters& plotCounters();
void resetPlotCounters();
