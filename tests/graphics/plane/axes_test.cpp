// A plane's axes, grid lines and scale numbers, and the choice of their step.

#include "Common/MNotationSettings.h"
#include "Common/expression/MExpression.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/plane/GraphAxes.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/shapes/MLineSegment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace axes_test {

namespace {

// The grid lines of a graph, split into vertical and horizontal.
struct Grid
{
    std::vector<const MSimpleLineSegment*> vertical;
    std::vector<const MSimpleLineSegment*> horizontal;
};

Grid gridOf(const MGeometryGraph& graph)
{
    Grid grid;
    for (int i = 0; i < graph.elementCount(); ++i) {
        const auto* line = dynamic_cast<const MSimpleLineSegment*>(graph.elementAt(i));
        if (line == nullptr)
            continue;
        (line->point1.x == line->point2.x ? grid.vertical : grid.horizontal).push_back(line);
    }
    return grid;
}

std::vector<const MLabel*> labelsOf(const MGeometryGraph& graph)
{
    std::vector<const MLabel*> labels;
    for (int i = 0; i < graph.elementCount(); ++i) {
        if (const auto* label = dynamic_cast<const MLabel*>(graph.elementAt(i)))
            labels.push_back(label);
    }
    return labels;
}

} // namespace

TEST(ScaleStep, CandidatesByUnitKind)
{
    struct Case
    {
        double deviceLength;
        double range;
        int unitKind;
        int integerStepsOnly;
        double value;
        const char* text;
    };
    const Case cases[] = {
        // 144 units per graph unit: 1/10 .. 1 fail, 2 fits.
        {2880, 20, 1, 0, 2, "2"},
        // 72 units: 5 is the first to fit.
        {1440, 20, 1, 0, 5, "5"},
        // Fractions first when allowed.
        {2880, 2, 1, 0, 0.25, "1/4"},
        {2880, 2, 1, 1, 1, "1"},
        {2880, 40, 1, 0, 5, "5"},
        // The decade rule: 10, 20, 25, 50, 100, ...
        {2880, 200, 1, 0, 20, "20"},
        {2880, 300, 1, 0, 20, "20"},
        {1440, 800, 1, 0, 100, "100"},
        {2880, 2000000, 1, 0, 200000, "200000"},
        // Degrees: 45 on -360..360 at 2880 (30 gives 120).
        {2880, 720, 2, 0, 45, "45"},
        {2880, 7200, 2, 0, 720, "720"},
        {500, 20000, 2, 0, 11520, "11520"},
        // Radians: pi/4 on -7..7 at 4320 (pi/8 gives about 121).
        {4320, 14, 3, 0, M_PI / 4, "pi/4"},
        {2880, 20, 3, 0, M_PI / 2, "pi/2"},
        {2880, 200, 3, 0, 4 * M_PI, "4pi"},
    };
    for (const Case& c : cases) {
        MExpression step;
        const double value =
            chooseScaleStep(c.deviceLength, c.range, step, c.unitKind, c.integerStepsOnly);
        EXPECT_NEAR(value, c.value, 1e-9) << c.deviceLength << " / " << c.range;
        MExpression expected(c.text);
        expected.simplifyWith(600);
        EXPECT_TRUE(step.isEquivalent(expected)) << step.plainText().constData();
    }
    // Another kind leaves the step as it was.
    MExpression step(7);
    EXPECT_EQ(chooseScaleStep(2880, 20, step, 9, 0), 1);
    EXPECT_TRUE(step.equalsInteger(7));
}

TEST(ScaleStep, LongStepSearchesEndOnDegenerateSizes)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int kind : {1, 2, 3}) {
        for (double length : {0.0, nan, -5.0, 1e-300}) {
            MExpression step;
            const double value = chooseScaleStep(length, 20, step, kind, 0);
            EXPECT_TRUE(std::isfinite(value) && value > 0) << kind << " " << length;
        }
        MExpression step;
        EXPECT_TRUE(std::isfinite(chooseScaleStep(2880, 0, step, kind, 0)));
    }
}

TEST(ScaleStep, GreyLevelsStayInRange)
{
    EXPECT_EQ(graphGrey(100, 1.0), 0x646464);
    EXPECT_EQ(graphGrey(210, 2.0), 0x696969);
    // Thin lines would need a grey above 255 in each channel: white.
    EXPECT_EQ(graphGrey(210, 0.25), 0xFFFFFF);
    EXPECT_EQ(graphGrey(100, 0.0), 0x646464);
}

TEST(AxesAndGrid, TenStrongLinesEachWay)
{
    const MGeometryGraph graph(-10, 10, -10, 10, 2880, 2880, 1, 1, 0, 1, CString(), 1, 1, 0);
    const MLineSegment* x = graph.findXAxis();
    const MLineSegment* y = graph.findYAxis();
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    // Through the origin, 170 past the window, arrowheads at both ends.
    EXPECT_EQ(x->point1(), MPoint(-1610, 0));
    EXPECT_EQ(x->point2(), MPoint(1610, 0));
    EXPECT_EQ(y->point2(), MPoint(0, 1610));
    EXPECT_EQ(x->style().width(), 14);
    EXPECT_NE(x->findElement("X-Axis Label", false), nullptr);
    EXPECT_NE(y->findElement("Y-Axis Label", false), nullptr);

    const Grid grid = gridOf(graph);
    ASSERT_EQ(grid.vertical.size(), 10u);
    ASSERT_EQ(grid.horizontal.size(), 10u);
    const int strong = graphGrey(100, MNotationSettings::lineThickness());
    for (size_t i = 0; i < 10; ++i) {
        const double v = (i < 5 ? -10.0 + 2 * i : 2.0 + 2 * (i - 5));
        EXPECT_EQ(grid.vertical[i]->point1, MPoint(v * 144, -1440));
        EXPECT_EQ(grid.vertical[i]->point2, MPoint(v * 144, 1440));
        EXPECT_EQ(grid.vertical[i]->style().colorBGR(), strong);
        EXPECT_EQ(grid.horizontal[i]->style().colorBGR(), strong);
    }
    EXPECT_STREQ(grid.vertical[0]->name().constData(), "x = -10");
    // Numbers at every step but 0.
    const auto labels = labelsOf(graph);
    EXPECT_EQ(labels.size(), 20u);
    EXPECT_STREQ(labels[0]->name().constData(), "x = -10 Label");
    EXPECT_EQ(labels[0]->anchor(), MPoint(-1440, -7));
    EXPECT_EQ(labels[0]->anchorFlags(), 0x0C);
}

TEST(AxesAndGrid, RadianAndDegreeAxes)
{
    // Radians: steps of pi/4, every line light, numbers exact multiples of pi.
    const MGeometryGraph radians(-7, 7, -5, 5, 2880, 4320, 0, 1, 0, 1, CString(), 3, 1, 0);
    const Grid grid = gridOf(radians);
    ASSERT_EQ(grid.vertical.size(), 16u);
    const int light = graphGrey(210, MNotationSettings::lineThickness());
    for (const MSimpleLineSegment* line : grid.vertical)
        EXPECT_EQ(line->style().colorBGR(), light);
    EXPECT_NEAR(grid.vertical[0]->point1.x, -2 * M_PI * 4320 / 14, 1e-9);
    bool exact = false;
    for (const MLabel* label : labelsOf(radians))
        exact = exact || label->name() == "x = PI / 2 Label";
    EXPECT_TRUE(exact);

    // Degrees: steps of 45 on -360..360, numbers with the degree sign.
    const MGeometryGraph degrees(-360, 360, -2, 2, 1440, 2880, 0, 1, 0, 1, CString(), 2, 1, 0);
    EXPECT_EQ(gridOf(degrees).vertical.size(), 16u);
    const auto labels = labelsOf(degrees);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels[0]->text().getCount(), 2);
}

TEST(AxesAndGrid, WindowsAwayFromTheOrigin)
{
    // xMin = 0: no arrowhead at the left end, the axis starts at the origin.
    const MGeometryGraph right(0, 10, -10, 10, 2880, 1440, 0, 0, 0, 0, CString(), 1, 1, 0);
    EXPECT_EQ(right.findXAxis()->point1(), MPoint(0, 0));
    EXPECT_EQ(right.findXAxis()->elementCount(), 2);
    // xMin = -3 at sx = 100: the axis starts at -470.
    const MGeometryGraph left(-3, 7, -1, 1, 200, 1000, 0, 0, 0, 0, CString(), 1, 1, 0);
    EXPECT_EQ(left.findXAxis()->point1(), MPoint(-470, 0));
    // A window of 2..10 keeps its grid inside it (its left edge is at 2 sx).
    const MGeometryGraph away(2, 10, 3, 9, 1200, 1600, 0, 1, 0, 0, CString(), 1, 1, 0);
    const Grid grid = gridOf(away);
    ASSERT_FALSE(grid.horizontal.empty());
    for (const MSimpleLineSegment* line : grid.horizontal) {
        EXPECT_DOUBLE_EQ(line->point1.x, 2 * 200.0);
        EXPECT_DOUBLE_EQ(line->point2.x, 10 * 200.0);
    }
    for (const MSimpleLineSegment* line : grid.vertical) {
        EXPECT_DOUBLE_EQ(line->point1.y, 3 * 200.0);
        EXPECT_DOUBLE_EQ(line->point2.y, 9 * 200.0);
    }
}

TEST(AxesAndGrid, SquareAspectAndLabelSpacing)
{
    // sx 144 and sy 288: the height shrinks to 1440.
    const MGeometryGraph square(-10, 10, -5, 5, 2880, 2880, 0, 0, 1, 0, CString(), 1, 1, 0);
    EXPECT_EQ(square.deviceHeight(), 1440);
    EXPECT_EQ(square.deviceWidth(), 2880);
    // Numbers without a grid stand at the steps a grid would use.
    const MGeometryGraph numbers(-10, 10, -10, 10, 2880, 2880, 0, 0, 0, 1, CString(), 1, 1, 0);
    EXPECT_TRUE(gridOf(numbers).vertical.empty());
    EXPECT_EQ(labelsOf(numbers).size(), 20u);
    // Narrow steps are labelled every 2nd or 4th time.
    const MGeometryGraph crowded(-100, 100, -10, 10, 1440, 1600, 0, 0, 0, 1, CString(), 1, 1, 0);
    int xLabels = 0;
    for (const MLabel* label : labelsOf(crowded))
        xLabels += label->anchorFlags() == 0x0C ? 1 : 0;
    EXPECT_LT(xLabels, 20);
}

TEST(AxesAndGrid, AbsurdSizesBuildBoundedGrids)
{
    // A size of a billion inches takes the smallest step, 1/10.
    const MGeometryGraph huge(-10, 10, -10, 10, 1.44e12, 1.44e12, 1, 1, 0, 1, CString(), 1, 1, 0);
    EXPECT_EQ(gridOf(huge).vertical.size(), 200u);
    // With the whole int range too it would need billions of lines: none
    // are drawn, the axes are.
    const MGeometryGraph both(INT_MIN, INT_MAX, INT_MIN, INT_MAX, 1.44e12, 1.44e12, 1, 1, 0, 1,
                              CString(), 1, 1, 0);
    EXPECT_EQ(both.elementCount(), 2);
    const MGeometryGraph wide(INT_MIN, INT_MAX, -10, 10, 2880, 2880, 1, 1, 0, 1, CString(), 1, 1,
                              0);
    EXPECT_LT(wide.elementCount(), 100);
    EXPECT_NE(wide.findXAxis(), nullptr);
}

} // namespace axes_test
