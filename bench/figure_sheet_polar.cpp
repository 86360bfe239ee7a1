// The figure sheet's polar graphs: grids in degrees and in radians with a
// rose, a cardioid, a lemniscate, a line through the pole with a point, and
// a spiral; and complex numbers drawn on the complex plane and on a polar
// grid.

#include "figure_sheet.h"

#include "Common/expression/MExpression.h"
#include "Common/numbers/MRange.h"
#include "Common/relations/MEquation.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/polar/MPolarGraph.h"
#include "generators/common/MComplexNumber.h"

namespace {

// These are the same byte-swapped colour values as the graphs file uses.
constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0x0000FF;
constexpr int kGreen = 0x00AA00;
constexpr double kSize = 2400;

// Size, diameter units and angle unit are all set before buildGrid, which comes last so the grid
// is laid out with them.
MPolarGraph* polarGrid(int diameter, int angleUnit)
{
    auto* g = new MPolarGraph("Polar");
    g->setSizeTwips(kSize);
    g->setDiameterUnits(diameter);
    g->setAngleUnit(angleUnit);
    g->buildGrid();
    return g;
}

MShape* roseInDegrees()
{
    MPolarGraph* g = polarGrid(8, MPolarGraph::kDegrees);
    // r = 3 sin 2θ over 0 to 360 in steps of 1 reaches radius 3, inside the grid's 8 across.
    g->plotExpression(MExpression("3*sin(2*theta)"), MRange(0, 1, 360, 1), false, kBlue);
    return g;
}

MShape* cardioidInRadians()
{
    MPolarGraph* g = polarGrid(10, MPolarGraph::kRadians);
    // The cardioid's largest r is 2 + 2 = 4 at θ = 0, within the 10-unit diameter.
    g->plotEquation(MEquation(MExpression("r"), MExpression("2 + 2*cos(theta)")), kRed);
    return g;
}

MShape* lemniscateInDegrees()
{
    MPolarGraph* g = polarGrid(8, MPolarGraph::kDegrees);
    // r² = 9 cos 2θ gives r at most 3, and only where cos 2θ ≥ 0.
    g->plotEquation(MEquation(MExpression("r^2"), MExpression("9*cos(2*theta)")), kGreen);
    return g;
}

MShape* lineAndPointInRadians()
{
    MPolarGraph* g = polarGrid(8, MPolarGraph::kRadians);
    g->plotEquation(MEquation(MExpression("theta"), MExpression(60)), kBlue);
    // MPoint(3, 150) is the caption's (3, 150°).
    auto* point = new MPointElement(MPoint(3, 150), "P");
    point->style().setColor(kRed);
    point->style().setWidth(80);
    g->addPointElement(point);
    return g;
}

MShape* spiralInDegrees()
{
    MPolarGraph* g = polarGrid(14, MPolarGraph::kDegrees);
    // θ/120 reaches 720/120 = 6 after two turns, inside the 14-unit diameter.
    g->plotExpression(MExpression("theta/120"), MRange(0, 1, 720, 1), false, kRed);
    return g;
}

// Two inches square, as a question shows it (the sheet's cells are 2.5).
constexpr double kComplexGraphInches = 2.0;

MShape* complexOnThePlane()
{
    // 3 - 4i has modulus 5. The third argument is 0 here and for -1 + i, and 1 for the number
    // given as 2 and 150.
    return MComplexNumber(MExpression(3), MExpression(-4), 0).graph(false, kComplexGraphInches, 90);
}

MShape* complexOnPolarDegrees()
{
    return MComplexNumber(MExpression(2), MExpression(150), 1)
        .graph(true, kComplexGraphInches, MPolarGraph::kDegrees);
}

MShape* complexOnPolarRadians()
{
    // -1 + i has modulus √2 and lies at 135°, which is 3π/4 on the radian grid.
    return MComplexNumber(MExpression(-1), MExpression(1), 0)
        .graph(true, kComplexGraphInches, MPolarGraph::kRadians);
}

} // namespace

std::vector<Cell> polarCells()
{
    return {
        {"polar grid in degrees: the rose r = 3 sin 2θ", &roseInDegrees},
        {"polar grid in radians: the cardioid r = 2 + 2 cos θ", &cardioidInRadians},
        {"the lemniscate r² = 9 cos 2θ", &lemniscateInDegrees},
        {"the line θ = 60° and the point (3, 150°), radians", &lineAndPointInRadians},
        {"the spiral r = θ/120 over two turns, 7 rings", &spiralInDegrees},
        {"the complex number 3 − 4i on the complex plane", &complexOnThePlane},
        {"the complex number 2(cos 150° + i sin 150°)", &complexOnPolarDegrees},
        {"the complex number −1 + i on a grid in radians", &complexOnPolarRadians},
    };
}
