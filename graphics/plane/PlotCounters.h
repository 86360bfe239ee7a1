#pragma once

#include <QtGlobal>

class MExpression;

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

// While one lives, the plotting on this thread charges its work to the work
// budget open on the thread (MWorkBudget, which solving and simplification
// draw on too) and stops where it is once that has run out: a curve ends at
// the sample it reached, shading at its band, and no asymptote is sought.
// A command the teacher types is drawn this way, so that none can hold up a
// keystroke; the program's own figures are drawn without it and charge
// nothing.
class ChargedPlotting
{
public:
    ChargedPlotting();
    ~ChargedPlotting();
    ChargedPlotting(const ChargedPlotting&) = delete;
    ChargedPlotting& operator=(const ChargedPlotting&) = delete;

    static bool active();
    // Charges steps when active; false once the budget has run out.
    static bool charge(qint64 steps);
    // Active and the budget has run out.
    static bool stopped();

private:
    bool m_saved;
};

// The work budget of drawing one typed command on a plane of that size
// (layout units): a fixed allowance for each sample a curve across it takes,
// never less than a small plane's. The graph window's examples stay inside
// it at any size.
qint64 typedDrawingSteps(double deviceWidth, double deviceHeight);

// The steps an evaluation of f costs: one for each of its nodes.
qint64 evaluationSteps(const MExpression& f);
// The steps of a jump test between two samples of f, which evaluates every
// node's subtree at both ends.
qint64 jumpTestSteps(const MExpression& f);
