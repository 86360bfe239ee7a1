// Function plotting: pieces, where they start and end, arrowheads, jump
// markers, asymptotes and holes, and the bounds on its work.

#include "Common/expression/MExpression.h"
#include "Common/numbers/MRange.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleCircle.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/figures/MPolyLine.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/plane/PlotCounters.h"
#include "graphics/shapes/MLineSegment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace plotting_test {

namespace {

// A plane without axes, so that what plotting adds starts at index 0.
std::unique_ptr<MGeometryGraph> bare(int lo, int hi, double size = 2880)
{
    return std::make_unique<MGeometryGraph>(lo, hi, lo, hi, size, size, CString());
}

std::vector<const MPolyLine*> piecesOf(const MShape* curve)
{
    std::vector<const MPolyLine*> pieces;
    for (int i = 0; curve != nullptr && i < curve->elementCount(); ++i) {
        if (const auto* piece = dynamic_cast<const MPolyLine*>(curve->elementAt(i)))
            pieces.push_back(piece);
    }
    return pieces;
}

// A piece's first and last points in graph units.
MPoint firstOf(const MGeometryGraph& graph, const MPolyLine& piece)
{
    MVector v;
    piece.firstPoint(&v);
    return graph.deviceToGraphPointCopy(v);
}

MPoint lastOf(const MGeometryGraph& graph, const MPolyLine& piece)
{
    MVector v;
    piece.lastPoint(&v);
    return graph.deviceToGraphPointCopy(v);
}

int arrowheadsOf(const MPolyLine& piece)
{
    return piece.elementCount() - 1;
}

MShape* plot(MGeometryGraph& graph, const char* f, int ofX = 1, const MRange* domain = nullptr)
{
    return graph.plotFunction(MExpression(f), 0xFF0000, 0x0000FF, ofX, 1, 1, 1, 0.01, domain);
}

} // namespace

TEST(Plotting, ReciprocalHasTwoPiecesAndBothAsymptotes)
{
    auto graph = bare(-10, 10);
    graph->addElement(new MSimpleLineSegment(0, 0, 1, 1, "before"));
    MShape* curve = plot(*graph, "1/x");
    ASSERT_NE(curve, nullptr);
    // The curve right after what was there, then the vertical asymptotes,
    // then the horizontal one.
    ASSERT_EQ(graph->elementCount(), 4);
    EXPECT_EQ(graph->elementAt(1), curve);
    EXPECT_STREQ(curve->name().constData(), "Curve");
    const MShape* marks = graph->elementAt(2)->asShape();
    ASSERT_NE(marks, nullptr);
    EXPECT_STREQ(marks->name().constData(), "Discontinuities");
    EXPECT_STREQ(graph->elementAt(3)->name().constData(), "Horizontal Asymptote Group");

    const auto pieces = piecesOf(curve);
    ASSERT_EQ(pieces.size(), 2u);
    // The left piece leaves through the bottom, the right one comes in at
    // the top; both run on past the window, so both ends have arrowheads.
    // (Border crossings lie on the chord between two samples.)
    EXPECT_NEAR(lastOf(*graph, *pieces[0]).y, -10, 1e-9);
    EXPECT_NEAR(lastOf(*graph, *pieces[0]).x, -0.1, 0.01);
    EXPECT_NEAR(firstOf(*graph, *pieces[1]).y, 10, 1e-9);
    EXPECT_NEAR(firstOf(*graph, *pieces[1]).x, 0.1, 0.01);
    EXPECT_EQ(arrowheadsOf(*pieces[0]), 2);
    EXPECT_EQ(arrowheadsOf(*pieces[1]), 2);
    EXPECT_EQ(pieces[0]->polyline()->style().width(), 20);
    EXPECT_EQ(pieces[0]->polyline()->style().colorBGR(), 0xFF0000);

    // x = 0, dashed, across the whole window, arrowheads at both ends.
    const auto* asymptote = dynamic_cast<const MLineSegment*>(marks->elementAt(0));
    ASSERT_NE(asymptote, nullptr);
    EXPECT_EQ(asymptote->point1(), MPoint(0, -1440));
    EXPECT_EQ(asymptote->point2(), MPoint(0, 1440));
    EXPECT_EQ(asymptote->elementCount(), 3);
    EXPECT_EQ(asymptote->segment()->style().lineStyle() & 0xF, 1);
    EXPECT_EQ(asymptote->segment()->style().width(), 16);
    EXPECT_EQ(asymptote->segment()->style().colorBGR(), 0x0000FF);
    const auto* horizontal = dynamic_cast<const MLineSegment*>(graph->elementAt(3));
    EXPECT_EQ(horizontal->point1(), MPoint(-1440, 0));
    EXPECT_EQ(horizontal->point2(), MPoint(1440, 0));
}

TEST(Plotting, WhereCurvesBegin)
{
    // sqrt starts at the origin (a sample lands on 0), without an arrowhead.
    auto root = bare(-10, 10);
    const auto rootPieces = piecesOf(plot(*root, "sqrt(x)"));
    ASSERT_EQ(rootPieces.size(), 1u);
    EXPECT_EQ(firstOf(*root, *rootPieces[0]), MPoint(0, 0));
    ASSERT_EQ(arrowheadsOf(*rootPieces[0]), 1);

    // ln starts on the bottom border, where it comes into the window.
    auto log = bare(-5, 5);
    const auto logPieces = piecesOf(plot(*log, "ln(x)"));
    ASSERT_EQ(logPieces.size(), 1u);
    const MPoint start = firstOf(*log, *logPieces[0]);
    EXPECT_NEAR(start.y, -5, 1e-9);
    EXPECT_NEAR(start.x, std::exp(-5.0), 1e-4);

    // A constant runs from border to border with arrowheads at both ends.
    auto constant = bare(-10, 10);
    const auto line = piecesOf(plot(*constant, "3"));
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(firstOf(*constant, *line[0]), MPoint(-10, 3));
    EXPECT_EQ(lastOf(*constant, *line[0]), MPoint(10, 3));
    EXPECT_EQ(line[0]->pointCount(), 2);
    EXPECT_EQ(arrowheadsOf(*line[0]), 2);
}

TEST(Plotting, PiecesEndAtTheEndOfTheirDomain)
{
    // The domain 0..2 is sampled from 0; the piece ends at (2, f(2)), not
    // at the first sample past 2.
    auto graph = bare(-5, 5);
    const MRange domain(0, 1, 2, 1);
    const auto pieces = piecesOf(plot(*graph, "x/2", 1, &domain));
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(firstOf(*graph, *pieces[0]), MPoint(0, 0));
    const MPoint end = lastOf(*graph, *pieces[0]);
    EXPECT_DOUBLE_EQ(end.x, 2);
    EXPECT_DOUBLE_EQ(end.y, 1);
    // A domain end where the function leaves the window ends on the border.
    auto steep = bare(-5, 5);
    const MRange upTo(0, 1, 3, 1);
    const auto cut = piecesOf(plot(*steep, "x^2", 1, &upTo));
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_NEAR(lastOf(*steep, *cut[0]).y, 5, 1e-9);
}

TEST(Plotting, GreatestIntegerStepsAndMarkers)
{
    auto graph = bare(-3, 3);
    MShape* curve = plot(*graph, "floor(x)");
    const auto pieces = piecesOf(curve);
    // Six whole steps from -3 to 3; no arrowheads on any.
    ASSERT_EQ(pieces.size(), 6u);
    for (const MPolyLine* piece : pieces)
        EXPECT_EQ(arrowheadsOf(*piece), 0);
    int dots = 0, circles = 0;
    for (int i = 0; i < graph->elementCount(); ++i) {
        const MGeometryElement* e = graph->elementAt(i);
        if (dynamic_cast<const MPointElement*>(e) != nullptr)
            ++dots;
        else if (e->asShape() != nullptr && e->asShape()->containsSimpleCircle())
            ++circles;
    }
    // A filled dot and an open circle at each jump: the five inside and the
    // one at the right edge, where a sample lands on 3.
    EXPECT_EQ(dots, 6);
    EXPECT_EQ(circles, 6);
}

TEST(Plotting, FunctionsOfYAndRefusals)
{
    // x = y^2 is sampled along y: a parabola opening to the right.
    auto graph = bare(-10, 10);
    const auto pieces = piecesOf(plot(*graph, "y^2", 0));
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_NEAR(firstOf(*graph, *pieces[0]).x, 10, 1e-9);
    EXPECT_NEAR(firstOf(*graph, *pieces[0]).y, -std::sqrt(10.0), 0.01);
    // Two variables draw nothing.
    auto two = bare(-10, 10);
    EXPECT_EQ(plot(*two, "xy"), nullptr);
    EXPECT_EQ(two->elementCount(), 0);
}

TEST(Plotting, WorkIsBoundedWhateverTheWindow)
{
    struct Case
    {
        const char* f;
        int lo, hi;
        double size;
        double minStep;
    };
    const Case cases[] = {
        {"tan(x)", -1000000, 1000000, 2880, 0.01},
        {"floor(x)", -1000000, 1000000, 2880, 0.01},
        {"1/x", -10, 10, 2880, 1e-300},
        {"sin(x)", -10, 10, 1.44e12, 0.01},
        {"x", INT_MIN, INT_MAX, 2880, 0.01},
    };
    for (const Case& c : cases) {
        auto graph = bare(c.lo, c.hi, c.size);
        resetPlotCounters();
        graph->plotFunction(MExpression(c.f), 0, 0, 1, 1, 1, 1, c.minStep, nullptr);
        EXPECT_LT(plotCounters().evaluations, 40000) << c.f;
        EXPECT_LT(plotCounters().jumpTests, 30000) << c.f;
    }
    // Far from 0 the start is still found, on the doubles there are.
    auto far = std::make_unique<MGeometryGraph>(2000000000, 2000000001, 0, 1, 2880, 2880, "");
    const auto pieces = piecesOf(plot(*far, "sqrt(x - 2000000000.005)"));
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_NEAR(firstOf(*far, *pieces[0]).x, 2000000000.005, 1e-6);
}

TEST(Plotting, DomainsThatAreNotNumbers)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const MRange domains[] = {MRange(nan, 1, nan, 1), MRange(3, 1, -3, 1), MRange(2, 1, 2, 1)};
    for (const MRange& domain : domains) {
        auto graph = bare(-5, 5);
        plot(*graph, "x", 1, &domain);
    }
    auto graph = bare(-5, 5);
    const auto whole = piecesOf(plot(*graph, "x", 1, &domains[0]));
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(firstOf(*graph, *whole[0]), MPoint(-5, -5));
}

} // namespace plotting_test
