// The parabola's features, equation forms, numeric helpers, drawing, fit
// test and fitted window.

#include "conic_test_support.h"

#include "graphics/conics/MParabola.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleBezierFigure.h"
#include "graphics/figures/MBezierFigure.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/shapes/MLineSegment.h"
#include "support/object_archive.h"

#include <cmath>
#include <memory>

namespace parabola_test {

namespace {

// Builds a parabola from vertex (h, k), leading coefficient a and orientation. If setFromVertex
// refuses, EXPECT_TRUE reports it but the object is still returned, so a bad table row fails
// without stopping the loop.
MParabola fromVertex(const char* h, const char* k, const char* a, bool vertical)
{
    MParabola p;
    EXPECT_TRUE(
        p.setFromVertex(MOrderedPair(MExpression(h), MExpression(k)), MExpression(a), vertical));
    return p;
}

// Returns null when the shape's last element is not a label, and the shape must hold at least one
// element. The tests call it right after a draw call with labels on, relying on that call to
// append its label last.
MLabel* lastLabel(const MShape& shape)
{
    return dynamic_cast<MLabel*>(shape.elementAt(shape.elementCount() - 1));
}

} // namespace

TEST(Parabola, UnitParabolaFeatures)
{
    // With a = 1 the focal distance is 1/(4a) = 1/4. That puts the focus at (0, 1/4) and the
    // directrix at y = -1/4, and the latus rectum 4|p| is 1.
    const MParabola p = fromVertex("0", "0", "1", true);
    EXPECT_TRUE(p.isVertical());
    EXPECT_TRUE(pairIs(p.vertex(), "0", "0"));
    EXPECT_TRUE(equivalentTo(p.focalDistance(), "1/4"));
    EXPECT_TRUE(pairIs(p.focus(), "0", "1/4"));
    EXPECT_TRUE(equationIs(p.directrix(), "y", "-1/4"));
    EXPECT_TRUE(equationIs(p.axisOfSymmetry(), "x", "0"));
    EXPECT_TRUE(equivalentTo(p.latusRectumLength(), "1"));
    EXPECT_TRUE(equivalentTo(p.axisIntercept(), "0"));
    EXPECT_EQ(p.directionName(), "Up");
    EXPECT_EQ(p.extremumWord(), "Min");
    const MEquation vertexForm = p.vertexForm();
    EXPECT_TRUE(equationIs(vertexForm, "y", "x^2"));
    // With h = k = 0 the vertex form drops its zero shifts instead of keeping a sum such as x^2 +
    // 0.
    EXPECT_NE(vertexForm.rhs().nodeType(), MExpression::Sum);
    EXPECT_TRUE(equationIs(p.focusDirectrixForm(), "y", "x^2"));
    // Since 4p = 1, the focus-directrix form's left side reduces to the single term y.
    EXPECT_EQ(p.focusDirectrixForm().lhs().nodeType(), MExpression::TermNode);
}

TEST(Parabola, DownwardAndSidewaysExamples)
{
    const MParabola down = fromVertex("1", "3", "-2", true);
    // Expanding -2(x - 1)^2 + 3 gives -2x^2 + 4x + 1, the solved form checked below. The negative
    // a opens it down, makes the vertex value 3 a maximum and gives the signed focal distance
    // 1/(4·-2) = -1/8.
    EXPECT_TRUE(coefficientsAre(down, {2, -4, 0, 1, -1, 0}));
    EXPECT_EQ(down.directionName(), "Down");
    EXPECT_EQ(down.extremumWord(), "Max");
    EXPECT_TRUE(equivalentTo(down.extremeValue(), "3"));
    EXPECT_TRUE(equivalentTo(down.focalDistance(), "-1/8"));
    EXPECT_TRUE(equationIs(down.vertexForm(), "y", "-2(x - 1)^2 + 3"));
    EXPECT_TRUE(equationIs(down.solvedForm(), "y", "-2x^2 + 4x + 1"));

    // For x = (1/2)(y + 2)^2 + 1 the focal distance is 1/2, so the directrix sits at x = 1 - 1/2 =
    // 1/2. The focus-directrix form 4p(x - 1) becomes 2(x - 1), and setting y = 0 gives the axis
    // intercept (1/2)(4) + 1 = 3.
    const MParabola right = fromVertex("1", "-2", "1/2", false);
    EXPECT_TRUE(right.isHorizontal());
    EXPECT_EQ(right.directionName(), "Right");
    EXPECT_EQ(right.extremumWord(), "Min");
    EXPECT_TRUE(equationIs(right.axisOfSymmetry(), "y", "-2"));
    EXPECT_TRUE(equationIs(right.directrix(), "x", "1/2"));
    EXPECT_TRUE(equivalentTo(right.axisIntercept(), "3"));
    EXPECT_TRUE(equivalentTo(right.extremeValue(), "1"));
    EXPECT_TRUE(equationIs(right.vertexForm(), "x", "(1/2)(y + 2)^2 + 1"));
    EXPECT_TRUE(equationIs(right.focusDirectrixForm(), "2(x - 1)", "(y + 2)^2"));
    // This horizontal parabola meets the x-axis at x = 3, yet zeros answers 0. Only the count is
    // checked, not what becomes of z1 and z2.
    MExpression z1(7);
    MExpression z2(7);
    EXPECT_EQ(right.zeros(z1, z2), 0);

    const MParabola left = fromVertex("0", "0", "-1", false);
    EXPECT_EQ(left.directionName(), "Left");
    EXPECT_EQ(left.extremumWord(), "Max");
}

TEST(Parabola, InterceptsAndZeros)
{
    MParabola p;
    // Roots 2 and -3 with a = 1 give (x - 2)(x + 3) = x^2 + x - 6.
    ASSERT_TRUE(p.setFromIntercepts(2, -3, MExpression(1), true));
    EXPECT_TRUE(equationIs(p.solvedForm(), "y", "x^2 + x - 6"));
    MExpression z1;
    MExpression z2;
    ASSERT_EQ(p.zeros(z1, z2), 2);
    // The order of the two zeros is not fixed, so either order passes.
    EXPECT_TRUE((z1.isEquivalent(MExpression(2)) && z2.isEquivalent(MExpression(-3))) ||
                (z1.isEquivalent(MExpression(-3)) && z2.isEquivalent(MExpression(2))));
    EXPECT_TRUE(equationIs(p.interceptForm(), "y", "(x - 2)(x + 3)"));

    MParabola touching;
    // A double root at 1 with a = -1 gives y = -(x - 1)^2, whose vertex lies on the x-axis.
    ASSERT_TRUE(touching.setFromIntercepts(1, 1, MExpression(-1), true));
    EXPECT_TRUE(pairIs(touching.vertex(), "1", "0"));
    EXPECT_TRUE(equationIs(touching.interceptForm(), "y", "-(x - 1)^2"));
}

TEST(Parabola, InvalidParabolaAnswersTheSentinels)
{
    MParabola p;
    // Both setters refuse a = 0 and leave the default object, whose coefficients are all zero.
    // Every query below then answers a fixed value and every drawing call answers null, instead of
    // failing.
    EXPECT_FALSE(
        p.setFromVertex(MOrderedPair(MExpression(1), MExpression(1)), MExpression(0), true));
    EXPECT_FALSE(p.setFromIntercepts(1, 2, MExpression(0), false));
    EXPECT_TRUE(coefficientsAre(p, {0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(p.isValid());
    EXPECT_EQ(p.directionName(), "Invalid Parabola");
    EXPECT_EQ(p.extremumWord(), "Error 703");
    EXPECT_TRUE(pairIs(p.vertex(), "0", "0"));
    EXPECT_TRUE(equivalentTo(p.focalDistance(), "0"));
    EXPECT_TRUE(equationIs(p.vertexForm(), "0", "0"));
    EXPECT_TRUE(equationIs(p.interceptForm(), "0", "0"));
    // The eccentricity stays 1 even though the parabola is invalid.
    EXPECT_TRUE(equivalentTo(p.eccentricity(), "1"));
    double x1 = 0;
    double x2 = 0;
    EXPECT_EQ(p.xValuesAtY(1, x1, x2), 0);
    MGeometryGraph graph(-8, 8, -8, 8, 1600, 1600, CString());
    EXPECT_EQ(p.drawOnGraph(&graph), nullptr);
    EXPECT_EQ(p.drawVertex(&graph, true, 0xFF0000), nullptr);
    EXPECT_EQ(p.drawDirectrix(&graph, true, 0xFF0000), nullptr);
    EXPECT_EQ(p.makeFittedGraph(1872), nullptr);
    EXPECT_EQ(p.makeSquareGraph(8, 1872), nullptr);
}

TEST(Parabola, FitsOnGraphTable)
{
    struct Case
    {
        const char* h;
        const char* k;
        const char* a;
        bool vertical;
        bool fits;
    };
    // Each row holds a vertex, a, the orientation and whether fitsOnGraph(8) should hold. With a =
    // -1 opening down, the curve fits when its vertex is at y = 5 but not at y = -5, and y = 3x^2
    // fails where y = x^2 fits.
    const Case cases[] = {
        {"0", "0", "1", true, true},     {"0", "0", "3", true, false},
        {"7", "0", "-1", true, false},   {"0", "-5", "-1", true, false},
        {"0", "5", "-1", true, true},    {"6", "1", "-1", false, true},
        {"-5", "1", "-1", false, false},
    };
    for (const Case& c : cases) {
        const MParabola p = fromVertex(c.h, c.k, c.a, c.vertical);
        // The streamed fields name the failing row.
        EXPECT_EQ(p.fitsOnGraph(8), c.fits) << c.h << " " << c.k << " " << c.a;
    }
}

TEST(Parabola, ArcIsOneCubicThroughTheEdgePoints)
{
    const MParabola p = fromVertex("0", "0", "1", true);
    MGeometryGraph graph(-8, 8, -8, 8, 1600, 1600, CString());
    const int before = graph.elementCount();
    auto* curve = dynamic_cast<MBezierFigure*>(p.drawOnGraph(&graph));
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(graph.elementCount(), before + 1);
    EXPECT_EQ(curve->segmentCount(), 1);
    // The default arc is drawn in colour 0xFF0000 as stored BGR, with width 20.
    EXPECT_EQ(curve->curve()->style().colorBGR(), 0xFF0000);
    EXPECT_EQ(curve->curve()->style().width(), 20);
    // Two arrowheads after the chain.
    EXPECT_EQ(curve->elementCount(), 3);
    // In graph units (100 layout units each): the cubic passes through
    // (+-2.83, 8) at its ends and (+-0.85, 0.72) at 0.35 and 0.65, and lies on
    // the parabola everywhere.
    const MSimpleBezierFigure* chain = curve->curve();
    // These are the single segment's four control points in layout units. The lambda at evaluates
    // the cubic Bernstein form and divides by 100 to give graph units; at the ends y = 8, so x =
    // ±√8 ≈ ±2.83.
    const MPoint p0 = chain->pointAt(0);
    const MPoint p1 = chain->pointAt(1);
    const MPoint p2 = chain->pointAt(2);
    const MPoint p3 = chain->pointAt(3);
    auto at = [&](double t) {
        const double s = 1 - t;
        return MPoint(
            (s * s * s * p0.x + 3 * s * s * t * p1.x + 3 * s * t * t * p2.x + t * t * t * p3.x) /
                100,
            (s * s * s * p0.y + 3 * s * s * t * p1.y + 3 * s * t * t * p2.y + t * t * t * p3.y) /
                100);
    };
    EXPECT_NEAR(at(0).x, -2.83, 0.005);
    EXPECT_NEAR(at(0).y, 8, 1e-9);
    EXPECT_NEAR(at(0.35).x, -0.85, 0.005);
    EXPECT_NEAR(at(0.35).y, 0.72, 0.005);
    EXPECT_NEAR(at(0.65).x, 0.85, 0.005);
    EXPECT_NEAR(at(1).x, 2.83, 0.005);
    // A parabola arc is exactly a quadratic Bezier raised to a cubic, so y = x^2 must hold to 1e-9
    // at each of the 21 sampled parameters, not just at the control points.
    for (double t = 0; t <= 1; t += 0.05)
        EXPECT_NEAR(at(t).y, at(t).x * at(t).x, 1e-9) << t;

    // Clamped to the side edges when the curve leaves through them.
    const MParabola flat = fromVertex("0", "0", "1/8", true);
    // For y = x^2/8 in a ±4 window, x = ±4 gives y = 2, below the top edge, so the arc starts on
    // the left edge at (-4, 2).
    MGeometryGraph small(-4, 4, -4, 4, 800, 800, CString());
    auto* clamped = dynamic_cast<MBezierFigure*>(flat.drawOnGraph(&small));
    ASSERT_NE(clamped, nullptr);
    EXPECT_NEAR(clamped->curve()->pointAt(0).x / 100, -4, 1e-9);
    EXPECT_NEAR(clamped->curve()->pointAt(0).y / 100, 2, 1e-9);

    // A vertex off the window, or on the edge it opens toward, draws nothing.
    MGeometryGraph window(-8, 8, -8, 8, 1600, 1600, CString());
    // The vertex (9, 0) lies off the ±8 window, and (0, 8) sits on the top edge that y = x^2 opens
    // toward.
    EXPECT_EQ(fromVertex("9", "0", "1", true).drawOnGraph(&window), nullptr);
    EXPECT_EQ(fromVertex("0", "8", "1", true).drawOnGraph(&window), nullptr);
    EXPECT_EQ(fromVertex("9", "0", "1", true).makeSquareGraph(8, 1600), nullptr);
}

TEST(Parabola, FittedWindow)
{
    // At y = 9 the curve (x - 1/2)^2 + 1 has x = 1/2 ± √8, about -2.33 and 3.33, both inside the
    // fitted x range of -4 to 5.
    const MParabola p = fromVertex("1/2", "1", "1", true);
    std::unique_ptr<MGeometryGraph> graph(p.makeFittedGraph(1872));
    ASSERT_NE(graph, nullptr);
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    graph->getRange(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, -4);
    EXPECT_EQ(xMax, 5);
    EXPECT_EQ(yMin, -1);
    EXPECT_EQ(yMax, 9);
}

TEST(Parabola, MarkersAndLinesWithLabels)
{
    const MParabola up = fromVertex("0", "1", "1", true);
    MGeometryGraph graph(-8, 8, -8, 8, 1600, 1600, CString());
    // With labels on, each draw call appends its marker and then its label, which lastLabel reads
    // back.
    MPointElement* vertex = up.drawVertex(&graph, true, 0xFF0000);
    ASSERT_NE(vertex, nullptr);
    MLabel* label = lastLabel(graph);
    ASSERT_NE(label, nullptr);
    // Below the vertex, away from the opening.
    EXPECT_LT(label->anchor().y, vertex->center.y);
    MPointElement* focus = up.drawFocus(&graph, true, 0xFF0000);
    ASSERT_NE(focus, nullptr);
    // The focus label sits above the focus, on the side opposite the vertex label.
    EXPECT_GT(lastLabel(graph)->anchor().y, focus->center.y);

    MLineSegment* directrix = up.drawDirectrix(&graph, true, 0xFF0000);
    ASSERT_NE(directrix, nullptr);
    // Only the low four bits of the line style are compared.
    EXPECT_EQ(directrix->style().lineStyle() & 0xF, 1);
    EXPECT_LT(lastLabel(graph)->anchor().x, directrix->point1().x);

    const MParabola left = fromVertex("0", "0", "-1", false);
    MLineSegment* axis = left.drawAxisOfSymmetry(&graph, true, 0xFF0000);
    ASSERT_NE(axis, nullptr);
    // Opening left labels the right end of the axis.
    EXPECT_GT(lastLabel(graph)->anchor().x, 0);
    // The vertex (20, 0) lies outside the ±8 graph, so no marker is drawn even with labels off.
    EXPECT_EQ(fromVertex("20", "0", "1", true).drawVertex(&graph, false, 0), nullptr);
}

TEST(Parabola, RoundTripAndNewerVersion)
{
    const MParabola p = fromVertex("1", "-2", "1/2", false);
    // Storing, loading into a fresh parabola and storing again must give the same bytes.
    const QByteArray bytes = storeObject(p);
    MParabola back;
    loadObject(bytes, back);
    EXPECT_EQ(storeObject(back), bytes);
    QByteArray newer = bytes;
    // Setting the fourth byte from the end to 2 makes tryLoadObject refuse the data. The object
    // back is left as it was, so storing it again still gives the original bytes.
    newer[newer.size() - 4] = 2;
    EXPECT_FALSE(tryLoadObject(newer, back));
    EXPECT_EQ(storeObject(back), bytes);
}

} // namespace parabola_test
