// Lines of linear equations, points and open circles, boundary styles, and
// the bars of Riemann sums.

#include "Common/composite/MOrderedPair.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MLinearEquation.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleCircle.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/shapes/MLineSegment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace markers_test {

namespace {

// -10..10 both ways on 2000 x 2000: 100 layout units per graph unit.
std::unique_ptr<MGeometryGraph> square()
{
    return std::make_unique<MGeometryGraph>(-10, 10, -10, 10, 2000, 2000, CString());
}

// Converts a point in layout units to graph units: (200, 100) becomes (2, 1) on the square window.
MPoint inGraph(const MGeometryGraph& graph, MPoint p)
{
    return graph.deviceToGraphPoint(p);
}

} // namespace

TEST(LinearEquationSolving, SolvesForOneVariable)
{
    struct Case
    {
        const char* equation;
        char symbol;
        bool solved;
        const char* rhs;
    };
    // The solved form is compared after simplifying the expected right side with the same 600; "y
    // = x^2", "sin(x)" and "1/x" are not linear in x, and "x + y = x + 2" loses x altogether.
    const Case cases[] = {
        {"y = 2x + 1", 'y', true, "2x + 1"}, {"y = 2x + 1", 'x', true, "(y - 1)/2"},
        {"2y = 6", 'y', true, "3"},          {"x/2 + y/3 = 1", 'y', true, "3 - 3x/2"},
        {"3x - 4 = x", 'x', true, "2"},      {"y = x^2", 'x', false, ""},
        {"y = sin(x)", 'x', false, ""},      {"y = 1/x", 'x', false, ""},
        {"x + y = x + 2", 'x', false, ""},
    };
    for (const Case& c : cases) {
        // Preset to "q = 7" so a failed solve can be seen to leave the output untouched, with q
        // still on the left.
        MEquation out("q = 7");
        const bool solved = MEquation(c.equation).solveLinearFor(c.symbol, out, 600);
        EXPECT_EQ(solved, c.solved) << c.equation << " for " << c.symbol;
        if (!c.solved) {
            EXPECT_TRUE(out.lhs().isEquivalent(MExpression("q")));
            continue;
        }
        EXPECT_TRUE(out.lhs().isEquivalent(MExpression(CString(c.symbol).constData())));
        MExpression expected(c.rhs);
        expected.simplifyWith(600);
        EXPECT_TRUE(out.rhs().isEquivalent(expected))
            << c.equation << ": " << out.rhs().plainText().constData();
    }
    // A line's slope-intercept form is simplified.
    const MEquation form = MLinearEquation(2, 4, 8).slopeInterceptForm();
    MExpression expected("-x/2 + 2");
    expected.simplifyWith(600);
    EXPECT_TRUE(form.rhs().isEquivalent(expected)) << form.rhs().plainText().constData();
}

TEST(GraphLine, ClipsLinesToTheWindow)
{
    struct Case
    {
        const char* equation;
        bool drawn;
        MPoint from, to;
    };
    // Ends are clipped to the -10..10 window: y = 2x + 1 meets y = -10 at x = -5.5 and y = 10 at x
    // = 4.5. y = -x - 20 touches the window only at the corner (-10, -10) and is not drawn.
    const Case cases[] = {
        {"y = 2x + 1", true, MPoint(-5.5, -10), MPoint(4.5, 10)},
        {"y = x", true, MPoint(-10, -10), MPoint(10, 10)},
        {"x = 3", true, MPoint(3, -10), MPoint(3, 10)},
        {"2y = 6", true, MPoint(-10, 3), MPoint(10, 3)},
        {"X + Y = 0", true, MPoint(-10, 10), MPoint(10, -10)},
        {"x = 30", false, {}, {}},
        {"y = x^2", false, {}, {}},
        {"x + t = 1", false, {}, {}},
        {"y = -x - 20", false, {}, {}},
        {"x = x", false, {}, {}},
    };
    for (const Case& c : cases) {
        auto graph = square();
        // A line that is drawn becomes element 0 of the graph; one that is not adds nothing.
        MLineSegment* line = graph->graphLine(MEquation(c.equation));
        EXPECT_EQ(line != nullptr, c.drawn) << c.equation;
        if (line == nullptr) {
            EXPECT_EQ(graph->elementCount(), 0);
            continue;
        }
        EXPECT_EQ(inGraph(*graph, line->point1()), c.from) << c.equation;
        EXPECT_EQ(inGraph(*graph, line->point2()), c.to) << c.equation;
        // The segment is stroked at width 20, and the line shape holds three elements.
        EXPECT_EQ(line->segment()->style().width(), 20);
        EXPECT_EQ(line->elementCount(), 3);
        EXPECT_EQ(graph->elementAt(0), line);
    }
}

TEST(GraphMarkers, PointsAndOpenCircles)
{
    auto graph = square();
    // Angles read by the x axis's unit: degrees here.
    MPointElement* dot =
        graph->addPointFromPair(MOrderedPair(MExpression("1"), MExpression("sin(90)")));
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->center, MPoint(100, 100));
    // An undefined coordinate and a point off the window, x = 11, both give null.
    EXPECT_EQ(graph->addPointFromPair(MOrderedPair(MExpression("1"), MExpression("1/0"))), nullptr);
    EXPECT_EQ(graph->addPointFromPair(MOrderedPair(MExpression("11"), MExpression("0"))), nullptr);
    // x unit kind 3 reads angles in radians, so sin(pi/2) is 1.
    auto radians =
        std::make_unique<MGeometryGraph>(-7, 7, -2, 2, 400, 1400, 0, 0, 0, 0, CString(), 3, 1, 0);
    MPointElement* top =
        radians->addPointFromPair(MOrderedPair(MExpression("pi/2"), MExpression("sin(pi/2)")));
    ASSERT_NE(top, nullptr);
    EXPECT_NEAR(top->center.y, 100, 1e-9);

    // An open circle: a nearly white dot under a ring in the colour.
    MShape* open = graph->addOpenDot(MPoint(-10, 10), 0x00AA00);
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(open->elementCount(), 2);
    const auto* fill = dynamic_cast<const MPointElement*>(open->elementAt(0));
    const auto* ring = dynamic_cast<const MSimpleCircle*>(open->elementAt(1));
    ASSERT_NE(fill, nullptr);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(fill->style().colorBGR(), 0xFFFEFE);
    EXPECT_EQ(fill->style().width(), 80);
    EXPECT_EQ(ring->style().colorBGR(), 0x00AA00);
    EXPECT_EQ(ring->style().width(), 20);
    // y = 10.5 is past the top edge, so no open dot is made; a marker with an undefined coordinate
    // like ln(0) is refused the same way.
    EXPECT_EQ(graph->addOpenDot(MPoint(0, 10.5), 0), nullptr);
    EXPECT_NE(graph->makePointMarker(MOrderedPair(MExpression("2"), MExpression("3")), 0), nullptr);
    EXPECT_EQ(graph->makePointMarker(MOrderedPair(MExpression("2"), MExpression("ln(0)")), 0),
              nullptr);
}

TEST(GraphMarkers, BoundaryStyles)
{
    MShape heads("heads"), curve("curve");
    auto* head = new MSimplePolygon(1, "");
    head->style().setColor(0x0000FF, 200);
    heads.addElement(head);
    auto* piece = new MSimplePolyLine("");
    piece->style().setColor(0xFF0000, 255);
    curve.addElement(piece);
    curve.addElement(new MSimplePolyLine(""));
    // The head keeps its alpha of 200 but takes width 25; every curve piece takes width 30 and the
    // colour 0xFF0000, including the second piece that had no colour set.
    styleBoundaryShapes(&heads, &curve, 1);
    EXPECT_EQ(head->style().width(), 25);
    EXPECT_EQ(head->style().alpha(), 200);
    for (int i = 0; i < 2; ++i) {
        const MElementStyle& s = curve.elementAt(i)->style();
        EXPECT_EQ(s.width(), 30);
        EXPECT_EQ(s.colorBGR(), 0xFF0000);
        EXPECT_EQ(s.lineStyle() & 0xF, 7);
    }
}

TEST(AreaBars, HeightsAndBounds)
{
    // Draws bars on a -5..5 window of 1000 units, so 100 per graph unit, and returns each fill
    // polygon's corners in graph units, or nothing when no shape is made.
    auto bars = [](const char* f, int mode, double a, double b, double width) {
        auto graph = std::make_unique<MGeometryGraph>(-5, 5, -5, 5, 1000, 1000, CString());
        MShape* shape =
            graph->addAreaBars(MExpression(f), mode, a, b, width, 0xFF0000, 255, 0xFF0000, 64);
        std::vector<std::vector<MPoint>> result;
        if (shape == nullptr)
            return result;
        const MShape* fill = shape->elementAt(0)->asShape();
        const MShape* stroke = shape->elementAt(1)->asShape();
        // Fill and stroke are separate shapes with one polygon each per bar.
        EXPECT_STREQ(fill->name().constData(), "Fill");
        EXPECT_STREQ(stroke->name().constData(), "Stroke");
        EXPECT_EQ(fill->elementCount(), stroke->elementCount());
        for (int i = 0; i < fill->elementCount(); ++i) {
            const auto* polygon = dynamic_cast<const MSimplePolygon*>(fill->elementAt(i));
            std::vector<MPoint> corners;
            for (MPoint p : polygon->points())
                corners.push_back(graph->deviceToGraphPoint(p));
            result.push_back(corners);
        }
        return result;
    };
    // Right ends of x^2 over [0, 2] by 0.5: 0.25, 1, 2.25, 4.
    const auto right = bars("x^2", 1, 0, 2, 0.5);
    ASSERT_EQ(right.size(), 4u);
    const double heights[] = {0.25, 1, 2.25, 4};
    for (int i = 0; i < 4; ++i) {
        // Corner 1 carries the bar's height and corner 0 its left edge at 0, 0.5, 1 and 1.5.
        EXPECT_NEAR(right[size_t(i)][1].y, heights[i], 1e-12);
        EXPECT_NEAR(right[size_t(i)][0].x, 0.5 * i, 1e-12);
    }
    // To 3 the bars of 6.25 and 9 would leave the window and are left out.
    EXPECT_EQ(bars("x^2", 1, 0, 3, 0.5).size(), 4u);
    // Clamped to the window; a window edge at both ends is nothing.
    EXPECT_EQ(bars("1", 0, -10, -4, 0.5).size(), 2u);
    EXPECT_TRUE(bars("1", 0, 5, 8, 0.5).empty());
    // A trapezoid.
    const auto trapezoid = bars("x", 3, 0, 1, 1);
    ASSERT_EQ(trapezoid.size(), 1u);
    EXPECT_EQ(trapezoid[0][1], MPoint(0, 0));
    EXPECT_EQ(trapezoid[0][2], MPoint(1, 1));
    // Every whole width: the third bar of 0.1 on [0, 0.3] is kept.
    EXPECT_EQ(bars("1", 0, 0, 0.3, 0.1).size(), 3u);
    // An undefined height leaves its bar out; smaller and larger ends.
    EXPECT_EQ(bars("1/x", 0, 0, 2, 1).size(), 1u);
    // Mode 4 takes the smaller height of x on [1, 2], 1, and mode 5 the larger, 2.
    EXPECT_NEAR(bars("x", 4, 1, 2, 1)[0][1].y, 1, 1e-12);
    EXPECT_NEAR(bars("x", 5, 1, 2, 1)[0][1].y, 2, 1e-12);
    // A parabola turning inside the bar: the least and greatest values are
    // at its vertex, not at the ends.
    EXPECT_NEAR(bars("x^2", 4, -1, 1, 2)[0][1].y, 0, 1e-12);
    EXPECT_NEAR(bars("x^2", 5, -1, 1, 2)[0][1].y, 1, 1e-12);
    // For 4 - (x - 0.3)^2 on [-1, 1] the greatest value is 4 at x = 0.3, and the least is 4 - 1.69
    // at x = -1, where (x - 0.3)^2 = 1.69.
    EXPECT_NEAR(bars("4 - (x - 0.3)^2", 5, -1, 1, 2)[0][1].y, 4, 1e-12);
    EXPECT_NEAR(bars("4 - (x - 0.3)^2", 4, -1, 1, 2)[0][1].y, 4 - 1.69, 1e-12);
    // Widths that are not positive and finite, and too many bars.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Zero, negative, NaN and infinite widths give no bars, and 1e-9 would need two billion bars
    // over [0, 2], which is also refused.
    for (double width : {0.0, -1.0, nan, std::numeric_limits<double>::infinity(), 1e-9})
        EXPECT_TRUE(bars("1", 0, 0, 2, width).empty()) << width;
}

} // namespace markers_test
