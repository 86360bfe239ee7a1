// Curves and lines on a polar grid: the equations recognised, the section
// searches, the sectioned and the simple sampling with their quirks, and the
// ranges, angles and grids that plot nothing.

#include "Common/expression/MExpression.h"
#include "Common/numbers/MRange.h"
#include "Common/relations/MEquation.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/figures/MPolyLine.h"
#include "graphics/polar/MPolarCurveSampler.h"
#include "graphics/polar/MPolarGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace polar_curve_test {

namespace {

constexpr char kTheta = 2; // the symbol θ

// Setters must run before buildGrid. With size 2880 and the default diameter 8, the grid has
// radius 1440 device units, which is 4 graph units at 360 each.
std::unique_ptr<MPolarGraph> grid(int diameter = 8)
{
    auto g = std::make_unique<MPolarGraph>("Polar");
    g->setSizeTwips(2880);
    g->setDiameterUnits(diameter);
    g->buildGrid();
    return g;
}

// Covers angles 1 to 360, as the first and last points of the circle test show.
const MRange kTurn(1, 1, 360, 1);

// Returns nullptr when the element at i is not a simple polyline.
MSimplePolyLine* section(const MShape* curve, int i)
{
    return dynamic_cast<MSimplePolyLine*>(curve->elementAt(i));
}

// The polar angle of a device point, in 0..360.
double angleOf(const MPoint& p)
{
    // atan2 gives -180 to 180 degrees. Adding 360 and taking fmod moves this into [0, 360). For
    // example, (0, -1) gives -90 and then 270, while an angle of exactly 360 comes out as 0.
    return std::fmod(std::atan2(p.y, p.x) * 180 / M_PI + 360, 360);
}

MEquation equation(const char* left, const char* right)
{
    return MEquation(MExpression(left), MExpression(right));
}

} // namespace

TEST(PolarLines, EquationsOfLinesThroughThePole)
{
    struct Row
    {
        const char* left;
        const char* right;
        double angle;
    };
    // tan θ = -1 is expected at -45, which is the same line through the pole as 135.
    for (const Row& row :
         {Row{"theta", "45", 45}, Row{"tan(theta)", "1", 45}, Row{"cot(theta)", "1", 45},
          Row{"theta", "120", 120}, Row{"tan(theta)", "-1", -45}}) {
        const auto g = grid();
        const int before = g->elementCount();
        MShape* curve = g->plotEquation(equation(row.left, row.right), 0x00FF00);
        ASSERT_NE(curve, nullptr) << row.left << " = " << row.right;
        EXPECT_EQ(g->elementCount(), before + 1);
        EXPECT_EQ(curve->name(), CString("Curve"));
        ASSERT_EQ(curve->elementCount(), 1);
        const auto* figure = dynamic_cast<MPolyLine*>(curve->elementAt(0));
        ASSERT_NE(figure, nullptr);
        const std::vector<MPoint>& points = figure->polyline()->points();
        ASSERT_EQ(points.size(), 2u);
        const double rad = row.angle * M_PI / 180;
        // 1440 is the grid's outer radius, so the line runs from edge to edge through the pole,
        // with its two ends opposite each other.
        EXPECT_NEAR(points[0].x, 1440 * std::cos(rad), 1e-9) << row.left;
        EXPECT_NEAR(points[0].y, 1440 * std::sin(rad), 1e-9) << row.left;
        EXPECT_NEAR(points[1].x, -points[0].x, 1e-9);
        EXPECT_NEAR(points[1].y, -points[0].y, 1e-9);
        // Lines through the pole are drawn 20 wide, whatever the equation.
        EXPECT_EQ(figure->polyline()->style().width(), 20);
        EXPECT_EQ(figure->polyline()->style().colorBGR(), 0x00FF00);
    }
}

TEST(PolarLines, AnAngleThatDoesNotEvaluateAddsNothing)
{
    const auto g = grid();
    const int before = g->elementCount();
    // ln(-1), sqrt(-4) and 1/0 give no value, so none of these three calls adds an element.
    EXPECT_EQ(g->plotEquation(equation("theta", "ln(-1)"), 0), nullptr);
    EXPECT_EQ(g->plotEquation(equation("tan(theta)", "sqrt(-4)"), 0), nullptr);
    // With the flag true, the expression gives the angle of a line through the pole rather than a
    // radius.
    EXPECT_EQ(g->plotExpression(MExpression("1/0"), kTurn, true, 0), nullptr);
    EXPECT_EQ(g->elementCount(), before);
}

TEST(PolarLines, ThroughThePoleAtTheValueOfTheExpression)
{
    const auto g = grid();
    // An angle of 90 puts the two ends straight up and straight down, at y = ±1440.
    MShape* curve = g->plotExpression(MExpression("90"), kTurn, true, 0xFF);
    ASSERT_NE(curve, nullptr);
    const MSimplePolyLine* line = section(curve, 0);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->pointCount(), 2);
    EXPECT_NEAR(line->points()[0].y, 1440, 1e-9);
    EXPECT_NEAR(line->points()[1].y, -1440, 1e-9);
    EXPECT_EQ(line->style().colorBGR(), 0xFF);
}

TEST(PolarLines, OtherFormsAddNothing)
{
    const auto g = grid();
    const int before = g->elementCount();
    // Only θ, tan θ, cot θ, r and r² on the left are recognised, as the other tests show. These
    // four forms return nullptr.
    for (const char* left : {"x", "r^3", "sin(theta)", "2r"})
        EXPECT_EQ(g->plotEquation(equation(left, "2"), 0), nullptr) << left;
    EXPECT_EQ(g->elementCount(), before);
}

TEST(PolarCurves, EquationsInRAndRSquared)
{
    const auto g = grid();
    // r = 2 and r² = 4 are both the circle of radius 2, which is 720 device units at 360 per unit.
    MShape* circle = g->plotEquation(equation("r", "2"), 0x0000FF);
    ASSERT_NE(circle, nullptr);
    MShape* alsoCircle = g->plotEquation(equation("r^2", "4"), 0x0000FF);
    ASSERT_NE(alsoCircle, nullptr);
    for (const MShape* curve : {circle, alsoCircle}) {
        ASSERT_EQ(curve->elementCount(), 1);
        const MSimplePolyLine* line = section(curve, 0);
        EXPECT_EQ(line->name(), CString("Section 1"));
        EXPECT_EQ(line->style().colorBGR(), 0x0000FF);
        // The circle starts at angle 1, where kTurn begins, and ends at 360, which angleOf reports
        // as 0.
        EXPECT_NEAR(angleOf(line->points().front()), 1, 1e-9);
        EXPECT_NEAR(angleOf(line->points().back()), 0, 1e-9);
        // Every few degrees: the chord error passes 1.44 after about 7.
        EXPECT_GT(line->pointCount(), 30);
        EXPECT_LT(line->pointCount(), 80);
        for (const MPoint& p : line->points())
            EXPECT_NEAR(std::hypot(p.x, p.y), 720, 1e-6);
    }
    // Each plot is appended after the grid's existing elements, so the later curve is last.
    EXPECT_EQ(g->elementAt(g->elementCount() - 1), alsoCircle);
}

TEST(PolarCurves, RootFromItsStartToWhereItLeavesTheGrid)
{
    // √(θ - 100) fails below 100 and passes 4 after 116.
    const auto g = grid();
    // With the flag false, the expression is r as a function of θ.
    MShape* curve = g->plotExpression(MExpression("sqrt(theta-100)"), kTurn, false, 0xFF0000);
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->elementCount(), 1);
    const MSimplePolyLine* line = section(curve, 0);
    EXPECT_EQ(line->name(), CString("Section 1"));
    const MPoint first = line->points().front();
    const MPoint last = line->points().back();
    // At θ = 100 the root is 0, so the section starts at the pole.
    EXPECT_NEAR(std::hypot(first.x, first.y), 0, 1e-9);
    EXPECT_NEAR(angleOf(last), 116, 0.0001);
    // At θ = 116, √16 = 4, which is the grid's edge at 4 × 360 = 1440.
    EXPECT_NEAR(std::hypot(last.x, last.y), 4 * 360, 0.1);
}

TEST(PolarCurves, AGapNarrowerThanTheWalkFallsBackToTheSimpleSampling)
{
    // |1 / (θ - 100)| > 4 only between 99.75 and 100.25: the gap search finds
    // no invalid whole degree after the first section.
    const auto g = grid();
    const MExpression f("1/(theta-100)");
    // On its own, the sectioned search gives up on this function. plotExpression still plots it
    // through the simple sampling.
    EXPECT_EQ(g->plotSections(f, kTurn), nullptr);
    MShape* curve = g->plotExpression(f, kTurn, false, 0);
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->elementCount(), 1);
    const MSimplePolyLine* line = section(curve, 0);
    EXPECT_EQ(line->name(), CString("Section 1"));
    // From (-1, 99) straight across the pole to (1, 101).
    bool crossed = false;
    for (size_t i = 1; i < line->points().size(); ++i) {
        const MPoint& a = line->points()[i - 1];
        const MPoint& b = line->points()[i];
        // At θ = 99, r = 1/(99 - 100) = -1, and at 101, r = 1. Consecutive whole-degree samples
        // join these two points across the pole.
        if (std::fabs(a.x - g->polarToDevice(MPoint(-1, 99)).x) < 1e-6 &&
            std::fabs(b.x - g->polarToDevice(MPoint(1, 101)).x) < 1e-6)
            crossed = true;
    }
    EXPECT_TRUE(crossed);
}

TEST(PolarCurves, ANarrowGapBeforeAWideOneHidesTheRunBetween)
{
    // Narrow gap at 100 as above; √((θ - 200)(θ - 210)) fails on 200..210.
    const auto g = grid();
    const MExpression f("1/(theta-100) + sqrt((theta-200)*(theta-210))/100");
    // The test owns the returned shape, so it is held in a unique_ptr.
    std::unique_ptr<MShape> curve(g->plotSections(f, kTurn));
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->elementCount(), 2);
    // r is negative there: the point lies on the opposite side of the pole.
    const double firstEnd = std::fmod(angleOf(section(curve.get(), 0)->points().back()), 180);
    EXPECT_GT(firstEnd, 99.75);
    // |r| reaches 4 at 99.75, so the first section ends between 99.75 and the pole at 100.
    EXPECT_LT(firstEnd, 100);
    EXPECT_EQ(section(curve.get(), 1)->name(), CString("Section 2"));
    // The second section begins at 210, where the root is 0 again. The valid run from 100.25 to
    // 200 is never drawn.
    EXPECT_NEAR(angleOf(section(curve.get(), 1)->points().front()), 210, 0.001);
}

TEST(PolarCurves, SimpleSamplingSkipsFailuresAfterSmallValuesOnly)
{
    // 2 + 1/(3 - θ) is 3 at θ = 2 and fails at 3; 4 + 1/(3 - θ) is 5 there.
    const auto g = grid(20); // rMax 10
    ASSERT_EQ(g->rMax(), 10);
    const MRange range(1, 1, 10, 1);
    // For the first function, r is 3 at θ = 2 and fails at 3. The sampling passes over the
    // failure, leaving one section.
    std::unique_ptr<MShape> skipped(g->plotSimple(MExpression("2 + 1/(3-theta)"), range));
    ASSERT_EQ(skipped->elementCount(), 1);
    EXPECT_EQ(section(skipped.get(), 0)->name(), CString("Section 1"));

    std::unique_ptr<MShape> broken(g->plotSimple(MExpression("4 + 1/(3-theta)"), range));
    ASSERT_EQ(broken->elementCount(), 2);
    EXPECT_EQ(section(broken.get(), 1)->name(), CString("Section 2"));
    // For the second function, r is 5 at θ = 2. The failure at 3 ends the first section at 2, and
    // the next one starts at 4.
    EXPECT_NEAR(angleOf(section(broken.get(), 0)->points().back()), 2, 1e-9);
    EXPECT_NEAR(angleOf(section(broken.get(), 1)->points().front()), 4, 1e-9);
}

TEST(PolarCurves, SimpleSamplingBreaksWhereTheCurveLeavesTheGrid)
{
    // θ / 10 leaves the grid of radius 4 after 40 and never comes back; a
    // section of one point (θ = 1 on 1..1) is dropped.
    const auto g = grid();
    // θ/10 reaches the edge radius 4 exactly at θ = 40, where the only section ends.
    std::unique_ptr<MShape> curve(g->plotSimple(MExpression("theta/10"), MRange(1, 1, 100, 1)));
    ASSERT_EQ(curve->elementCount(), 1);
    EXPECT_NEAR(angleOf(section(curve.get(), 0)->points().back()), 40, 1e-9);
    // A range from 1 to 1 gives a single sample, and a one-point section is not kept.
    std::unique_ptr<MShape> dot(g->plotSimple(MExpression("2"), MRange(1, 1, 1, 1)));
    EXPECT_EQ(dot->elementCount(), 0);
}

TEST(PolarCurves, NoValidAngleGivesAnEmptyCurveStillAdded)
{
    const auto g = grid();
    const int before = g->elementCount();
    // 10 + θ is at least 11 on 1..360, far outside radius 4. A curve with no sections is still
    // returned and appended.
    MShape* curve = g->plotExpression(MExpression("10 + theta"), kTurn, false, 0xFF);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->elementCount(), 0);
    EXPECT_EQ(g->elementCount(), before + 1);
}

TEST(PolarCurves, ASectionOfFractionalLengthEndsAtItsEnd)
{
    const auto g = grid();
    std::unique_ptr<MShape> curve(
        g->plotSections(MExpression("sqrt(theta-100)"), MRange(1, 1, 110.5, 1)));
    ASSERT_EQ(curve->elementCount(), 1);
    const MPoint last = section(curve.get(), 0)->points().back();
    // polarToDevice takes (r, angle). The last point is at the fractional end, with r = √10.5.
    const MPoint expected = g->polarToDevice(MPoint(std::sqrt(10.5), 110.5));
    EXPECT_NEAR(last.x, expected.x, 1e-9);
    EXPECT_NEAR(last.y, expected.y, 1e-9);
}

TEST(PolarSectionSearch, StartsEndsAndGaps)
{
    const auto g = grid();
    const MExpression root("sqrt(theta-100)");
    double out = 0;
    // The arguments are the function, its variable, the from and to angles, the step, and the
    // result. Searching from 1 finds the start where the root first evaluates, at about 100.
    ASSERT_TRUE(g->findSectionStart(root, kTheta, 1, 360, 1, out));
    EXPECT_NEAR(out, 100, 0.0001);
    // A search that starts inside the valid run returns its starting angle unchanged.
    ASSERT_TRUE(g->findSectionStart(root, kTheta, 105, 360, 1, out));
    EXPECT_EQ(out, 105);
    // From 117, the values stay past radius 4 and no valid start is found.
    EXPECT_FALSE(g->findSectionStart(root, kTheta, 117, 360, 1, out));
    ASSERT_TRUE(g->findSectionStart(root, kTheta, 1, 100.5, 1, out)); // reached at the end
    EXPECT_NEAR(out, 100, 0.0001);

    // The end is the last angle still inside the grid, 116, and never beyond it.
    ASSERT_TRUE(g->findSectionEnd(root, kTheta, 100, 360, 1, out));
    EXPECT_NEAR(out, 116, 0.0001);
    EXPECT_LE(out, 116);
    // If the function stays valid up to the range's end, the section ends there: 110.5.
    ASSERT_TRUE(g->findSectionEnd(root, kTheta, 100, 110.5, 1, out));
    EXPECT_EQ(out, 110.5);

    // A gap starts just past 116, where r first exceeds 4.
    ASSERT_TRUE(g->findGapStart(root, kTheta, 100, 360, 1, out));
    EXPECT_NEAR(out, 116, 0.0001);
    EXPECT_GT(out, 116);
    // The root stays valid and inside the grid from 100 to 110, so there is no gap.
    EXPECT_FALSE(g->findGapStart(root, kTheta, 100, 110, 1, out));
    ASSERT_TRUE(g->findGapStart(root, kTheta, 99, 360, 1, out)); // invalid at the start
    EXPECT_EQ(out, 99);

    // A step of zero, a negative step or a NaN step is refused by both searches.
    for (double step : {0.0, -1.0, std::nan("")}) {
        EXPECT_FALSE(g->findSectionStart(root, kTheta, 1, 360, step, out));
        EXPECT_FALSE(g->findGapStart(root, kTheta, 100, 360, step, out));
    }
}

TEST(PolarCurves, RangesThatAreNotFiniteOrTooWidePlotNothing)
{
    const auto g = grid();
    const int before = g->elementCount();
    const double inf = std::numeric_limits<double>::infinity();
    // A NaN start, an infinite end, or a span wider than 36000 degrees is refused, while exactly
    // 36000 is accepted.
    for (const MRange& range : {MRange(std::nan(""), 1, 360, 1), MRange(1, 1, inf, 1),
                                MRange(-inf, 1, inf, 1), MRange(0, 1, 36000.5, 1)})
        EXPECT_EQ(g->plotExpression(MExpression("2"), range, false, 0), nullptr);
    EXPECT_EQ(g->elementCount(), before);
    EXPECT_NE(g->plotExpression(MExpression("2"), MRange(0, 1, 36000, 1), false, 0), nullptr);
}

TEST(PolarCurves, WalksEndWhereAStepNoLongerMovesTheAngle)
{
    // At 1e17 adding a degree changes nothing; every walk still ends.
    const auto g = grid();
    const MRange far(1e17, 1, 1e17 + 20000, 1);
    // These calls only have to return, so the results of plotSections are not checked.
    for (const char* f : {"2", "1/(theta-100)", "sqrt(theta)"}) {
        std::unique_ptr<MShape> simple(g->plotSimple(MExpression(f), far));
        std::unique_ptr<MShape> sections(g->plotSections(MExpression(f), far));
        EXPECT_NE(simple, nullptr) << f;
    }
    EXPECT_NE(g->plotExpression(MExpression("2"), far, false, 0), nullptr);
    // A hundred turns at the pole: every sample lies on every chord.
    MShape* pole = g->plotExpression(MExpression("0*theta"), MRange(0, 1, 36000, 1), false, 0);
    ASSERT_NE(pole, nullptr);
    // All samples are at r = 0, so the hundred turns give a single section.
    EXPECT_EQ(pole->elementCount(), 1);
}

TEST(PolarCurves, UnbuiltGridsAddNothing)
{
    // buildGrid is never called here. The plot calls return nullptr, but plotSimple and
    // plotSections still return empty shapes.
    MPolarGraph g("Polar");
    EXPECT_EQ(g.plotExpression(MExpression("2"), kTurn, false, 0), nullptr);
    EXPECT_EQ(g.plotExpression(MExpression("45"), kTurn, true, 0), nullptr);
    EXPECT_EQ(g.plotEquation(equation("theta", "45"), 0), nullptr);
    EXPECT_EQ(g.plotEquation(equation("r", "2"), 0), nullptr);
    EXPECT_EQ(g.elementCount(), 0);
    std::unique_ptr<MShape> simple(g.plotSimple(MExpression("0"), kTurn));
    EXPECT_EQ(simple->elementCount(), 0);
    std::unique_ptr<MShape> sections(g.plotSections(MExpression("0"), kTurn));
    EXPECT_EQ(sections->elementCount(), 0);
}

TEST(PolarSampler, KeepsOnlyWhatTheDrawingNeeds)
{
    const auto g = grid();
    // A straight run: r = 1 / cos θ is the line x = 1, kept as its two ends.
    std::unique_ptr<MSimplePolyLine> line(
        MPolarCurveSampler(g.get(), MExpression("1/cos(theta)"), kTheta, -60, 60).run());
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->pointCount(), 2);
    EXPECT_NEAR(line->points()[0].x, 360, 1e-6);
    EXPECT_NEAR(line->points()[1].y, 360 * std::tan(M_PI / 3), 1e-6);
    // A failure inside the section gives no polyline.
    EXPECT_EQ(MPolarCurveSampler(g.get(), MExpression("1/(theta-10)"), kTheta, 1, 20).run(),
              nullptr);
}

} // namespace polar_curve_test
