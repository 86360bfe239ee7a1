// The hyperbola's exact values and words, its branches on a plane, the
// rectangle, asymptotes and dots, the fit test and the fitted window.

#include "conic_test_support.h"

#include "graphics/conics/MHyperbola.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleBezierFigure.h"
#include "graphics/figures/MBezierFigure.h"
#include "graphics/figures/MQuadrilaterals.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/shapes/MLineSegment.h"

#include <cmath>
#include <memory>

namespace hyperbola_test {

namespace {

// Uses the five-argument setCoefficients, so no xy term is given.
MHyperbola hyperbolaOf(int a, int b, int c, int d, int e)
{
    MHyperbola h;
    h.setCoefficients(MExpression(a), MExpression(b), MExpression(c), MExpression(d),
                      MExpression(e));
    return h;
}

// h and k give the centre, a and b the semi-axes; horizontal picks the orientation checked by
// isTransverseAxisHorizontal.
MHyperbola fromSemiAxes(int h, int k, int a, int b, bool horizontal)
{
    return MHyperbola(MOrderedPair(MExpression(h), MExpression(k)), MExpression(a), MExpression(b),
                      horizontal);
}

// A branch's point i in graph units on a plane of 100 layout units a unit.
MPoint graphPoint(const MBezierFigure* branch, int i)
{
    // Segment ends sit at multiples of 3, so index 0 is a branch's start and 96 is the end of its
    // 32nd segment.
    const MPoint p = branch->curve()->pointAt(i);
    return MPoint(p.x / 100, p.y / 100);
}

} // namespace

TEST(Hyperbola, UnitHyperbola)
{
    // For x^2 - y^2 = 1, a = b = 1 and c = sqrt(1 + 1) = sqrt(2). The eccentricity is c/a =
    // sqrt(2) and the latus rectum 2b^2/a = 2.
    const MHyperbola h = hyperbolaOf(1, 0, -1, 0, -1);
    ASSERT_TRUE(h.isValid());
    EXPECT_TRUE(h.isTransverseAxisHorizontal());
    EXPECT_TRUE(pairIs(h.center(), "0", "0"));
    EXPECT_TRUE(equivalentTo(h.xSemiAxisSquared(), "1"));
    EXPECT_TRUE(equivalentTo(h.ySemiAxisSquared(), "1"));
    EXPECT_TRUE(equivalentTo(h.focalDistance(), "sqrt(2)"));
    EXPECT_TRUE(equivalentTo(h.eccentricity(), "sqrt(2)"));
    EXPECT_TRUE(equivalentTo(h.latusRectumLength(), "2"));
    MOrderedPair p;
    MOrderedPair q;
    h.vertices(p, q);
    EXPECT_TRUE(pairIs(p, "1", "0"));
    EXPECT_TRUE(pairIs(q, "-1", "0"));
    EXPECT_TRUE(equationIs(h.standardForm(), "x^2 - y^2", "1"));
    MEquation first;
    MEquation second;
    // first gets the asymptote of positive slope, second the negative one.
    h.asymptotes(first, second);
    EXPECT_TRUE(equationIs(first, "y", "x"));
    EXPECT_TRUE(equationIs(second, "y", "-x"));
    EXPECT_EQ(h.openingDirections(), "left/right");
    EXPECT_EQ(h.transverseAxisWord(), "horizontal");
}

TEST(Hyperbola, VerticalExample)
{
    // -4x^2 + 9y^2 = 36 is y^2/4 - x^2/9 = 1, so a = 2 on y and b = 3, with c = sqrt(4 + 9). The
    // latus rectum is 2*9/2 = 9 and the rectangle perimeter is 2*(4 + 6) = 20.
    const MHyperbola h = hyperbolaOf(-4, 0, 9, 0, -36);
    ASSERT_TRUE(h.isValid());
    EXPECT_FALSE(h.isTransverseAxisHorizontal());
    EXPECT_TRUE(equivalentTo(h.xSemiAxisSquared(), "9"));
    EXPECT_TRUE(equivalentTo(h.ySemiAxisSquared(), "4"));
    EXPECT_TRUE(equivalentTo(h.focalDistance(), "sqrt(13)"));
    MOrderedPair p;
    MOrderedPair q;
    h.vertices(p, q);
    EXPECT_TRUE(pairIs(p, "0", "2"));
    EXPECT_TRUE(pairIs(q, "0", "-2"));
    h.foci(p, q);
    EXPECT_TRUE(pairIs(p, "0", "sqrt(13)"));
    h.coVertices(p, q);
    EXPECT_TRUE(pairIs(p, "3", "0"));
    EXPECT_TRUE(pairIs(q, "-3", "0"));
    EXPECT_TRUE(equivalentTo(h.latusRectumLength(), "9"));
    EXPECT_TRUE(equivalentTo(h.transverseAxisLength(), "4"));
    EXPECT_TRUE(equivalentTo(h.conjugateAxisLength(), "6"));
    EXPECT_TRUE(equivalentTo(h.centralRectanglePerimeter(), "20"));
    EXPECT_TRUE(equationIs(h.standardForm(), "y^2/4 - x^2/9", "1"));
    MEquation first;
    MEquation second;
    h.asymptotes(first, second);
    EXPECT_TRUE(equationIs(first, "y", "2x/3"));
    EXPECT_TRUE(equationIs(second, "y", "-2x/3"));
    int a = 0;
    int b = 0;
    int c = 9;
    // c starts at 9 and is overwritten with 0; the pinned outputs are compared exactly.
    EXPECT_EQ(h.hashKey(&a, &b, &c), 0);
    EXPECT_EQ(a, 90040);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(h.openingDirections(), "up/down");
}

TEST(Hyperbola, InvalidConicsAnswerTheSentinels)
{
    for (const MHyperbola& h :
         {hyperbolaOf(1, 0, 1, 0, -1), hyperbolaOf(1, 0, -1, 0, 0), MHyperbola()}) {
        EXPECT_FALSE(h.isValid());
        // The words are returned exactly as these strings.
        EXPECT_EQ(h.openingDirections(), "Error 6691");
        EXPECT_EQ(h.transverseAxisWord(), "Error 6692");
        EXPECT_TRUE(equationIs(h.standardForm(), "0", "0"));
        EXPECT_TRUE(equivalentTo(h.eccentricity(), "-1"));
        EXPECT_TRUE(equivalentTo(h.transverseAxisLength(), "0"));
        EXPECT_TRUE(pairIs(h.center(), "0", "0"));
        // The equations start as 5 = 5, so the test shows that asymptotes leaves them unchanged.
        MEquation untouched(MExpression(5), MExpression(5));
        MEquation other(MExpression(5), MExpression(5));
        h.asymptotes(untouched, other);
        EXPECT_TRUE(equationIs(untouched, "5", "5"));
        MGeometryGraph graph(-8, 8, -8, 8, 1600, 1600, CString());
        const int before = graph.elementCount();
        EXPECT_EQ(h.drawOnGraph(&graph), nullptr);
        // drawVertices adds nothing to the graph either.
        h.drawVertices(&graph, 0xFF0000);
        EXPECT_EQ(graph.elementCount(), before);
        EXPECT_EQ(h.makeFittedGraph(1872), nullptr);
    }
}

TEST(Hyperbola, SettersAndTheirCoefficients)
{
    MHyperbola h;
    // Centre (2,-3) with squares 9 and 16: 16(x-2)^2 - 9(y+3)^2 = 144 expands to 16x^2 - 64x -
    // 9y^2 - 54y + 64 - 81 - 144, which makes the constant -161.
    ASSERT_TRUE(h.setFromCenterAndSquares(MOrderedPair(MExpression(2), MExpression(-3)),
                                          MExpression(9), MExpression(16), true, true));
    EXPECT_TRUE(coefficientsAre(h, {16, -64, -9, -54, -161, 0}));
    EXPECT_TRUE(pairIs(h.center(), "2", "-3"));
    // The values kept by the setter agree with a fresh computation.
    MHyperbola fresh = hyperbolaOf(16, -64, -9, -54, -161);
    EXPECT_TRUE(pairIs(fresh.center(), "2", "-3"));
    EXPECT_TRUE(equivalentTo(fresh.xSemiAxis(), "3"));
    EXPECT_TRUE(equivalentTo(fresh.ySemiAxis(), "4"));
    // c = sqrt(9 + 16) = 5.
    EXPECT_TRUE(equivalentTo(fresh.focalDistance(), "5"));

    // Rotation drops the values computed before it.
    MHyperbola turned = fromSemiAxes(1, 0, 3, 2, true);
    EXPECT_TRUE(pairIs(turned.center(), "1", "0"));
    // Turning by 90 degrees moves the centre (1,0) to (0,-1) and makes the transverse axis
    // vertical, so values cached before the turn must be dropped.
    ASSERT_TRUE(turned.rotate(90));
    EXPECT_TRUE(pairIs(turned.center(), "0", "-1"));
    EXPECT_FALSE(turned.isTransverseAxisHorizontal());
}

TEST(Hyperbola, TwoBranchesOfThirtyTwoSegments)
{
    const MHyperbola h = hyperbolaOf(1, 0, -1, 0, -1);
    // On the -5..5 window the branches end where x = ±5, and there y = ±sqrt(25 - 1) = ±sqrt(24).
    MGeometryGraph graph(-5, 5, -5, 5, 1000, 1000, CString());
    const int before = graph.elementCount();
    MShape* group = h.drawOnGraph(&graph);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(graph.elementCount(), before + 1);
    ASSERT_EQ(group->elementCount(), 2);
    const double root24 = std::sqrt(24.0);
    struct End
    {
        double x0, y0, x1, y1;
    };
    // The left branch runs from (-5,-√24) up to (-5,√24); the right one runs from (5,√24) down.
    const End ends[2] = {{-5, -root24, -5, root24}, {5, root24, 5, -root24}};
    for (int i = 0; i < 2; ++i) {
        auto* branch = dynamic_cast<MBezierFigure*>(group->elementAt(i));
        ASSERT_NE(branch, nullptr);
        // 32 cubic segments give 97 points, indices 0 to 96.
        ASSERT_EQ(branch->segmentCount(), 32);
        // The chain and two arrowheads.
        EXPECT_EQ(branch->elementCount(), 3);
        EXPECT_EQ(branch->curve()->style().colorBGR(), 0xFF0000);
        EXPECT_EQ(branch->curve()->style().width(), 20);
        const MPoint first = graphPoint(branch, 0);
        const MPoint last = graphPoint(branch, 96);
        EXPECT_NEAR(first.x, ends[i].x0, 1e-9);
        EXPECT_NEAR(first.y, ends[i].y0, 1e-9);
        EXPECT_NEAR(last.x, ends[i].x1, 1e-9);
        EXPECT_NEAR(last.y, ends[i].y1, 1e-9);
        // Every segment end lies on the curve.
        for (int p = 0; p <= 96; p += 3) {
            const MPoint q = graphPoint(branch, p);
            EXPECT_NEAR(q.x * q.x - q.y * q.y, 1.0, 1e-6) << p;
        }
    }
}

TEST(Hyperbola, VerticalBranchesAndTopEdgeExit)
{
    // For y^2 - x^2 = 1 the branches end at y = ±5 with x = ±sqrt(24). The upper branch runs left
    // to right and the lower one right to left.
    const MHyperbola up = hyperbolaOf(-1, 0, 1, 0, -1);
    MGeometryGraph graph(-5, 5, -5, 5, 1000, 1000, CString());
    MShape* group = up.drawOnGraph(&graph);
    ASSERT_NE(group, nullptr);
    const double root24 = std::sqrt(24.0);
    auto* upper = dynamic_cast<MBezierFigure*>(group->elementAt(0));
    auto* lower = dynamic_cast<MBezierFigure*>(group->elementAt(1));
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_NEAR(graphPoint(upper, 0).x, -root24, 1e-9);
    EXPECT_NEAR(graphPoint(upper, 96).x, root24, 1e-9);
    EXPECT_NEAR(graphPoint(lower, 0).x, root24, 1e-9);
    EXPECT_NEAR(graphPoint(lower, 96).x, -root24, 1e-9);
    EXPECT_NEAR(graphPoint(lower, 0).y, -5, 1e-9);

    // Steep branches leave through the top edge at its smaller x.
    MHyperbola steep;
    // 100x^2 - y^2 = 100 is x^2 - y^2/100 = 1, so at y = 5, x^2 = 1 + 25/100 = 1.25. The left
    // branch hits the top edge long before it could reach x = -5.
    steep.setCoefficients(MExpression(100), MExpression(0), MExpression(-1), MExpression(0),
                          MExpression(-100));
    MGeometryGraph window(-5, 5, -5, 5, 1000, 1000, CString());
    MShape* steepGroup = steep.drawOnGraph(&window);
    ASSERT_NE(steepGroup, nullptr);
    auto* left = dynamic_cast<MBezierFigure*>(steepGroup->elementAt(0));
    ASSERT_NE(left, nullptr);
    const MPoint end = graphPoint(left, 96);
    EXPECT_NEAR(end.y, 5, 1e-9);
    EXPECT_NEAR(end.x, -std::sqrt(1.25), 1e-9);

    // A vertex on the window's edge draws nothing.
    MGeometryGraph edge(-1, 5, -5, 5, 1000, 600, CString());
    const int before = edge.elementCount();
    EXPECT_EQ(hyperbolaOf(1, 0, -1, 0, -1).drawOnGraph(&edge), nullptr);
    EXPECT_EQ(edge.elementCount(), before);
}

TEST(Hyperbola, NegativeTransverseCoefficientStillDraws)
{
    // -x^2 + y^2 + 1 = 0 is x^2 - y^2 = 1 with its tangents reversed: no cubic
    // follows them, and each piece is a straight cubic between points of the
    // curve.
    const MHyperbola h = hyperbolaOf(-1, 0, 1, 0, 1);
    // With its signs reversed the conic still counts as horizontal.
    ASSERT_TRUE(h.isTransverseAxisHorizontal());
    MGeometryGraph graph(-5, 5, -5, 5, 1000, 1000, CString());
    MShape* group = h.drawOnGraph(&graph);
    ASSERT_NE(group, nullptr);
    for (int i = 0; i < 2; ++i) {
        auto* branch = dynamic_cast<MBezierFigure*>(group->elementAt(i));
        ASSERT_NE(branch, nullptr);
        EXPECT_EQ(branch->segmentCount(), 32);
        // Every point, control points included, must be finite and lie within the window up to
        // 1e-9.
        for (int p = 0; p <= 96; ++p) {
            const MPoint q = graphPoint(branch, p);
            EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
            EXPECT_LE(std::fabs(q.x), 5 + 1e-9);
            EXPECT_LE(std::fabs(q.y), 5 + 1e-9);
        }
    }
}

TEST(Hyperbola, FitAndFittedWindow)
{
    // In a window of 10, a transverse semi-axis of 7 fits and 8 does not.
    EXPECT_TRUE(fromSemiAxes(0, 0, 7, 3, true).fitsOnGraph(10));
    EXPECT_FALSE(fromSemiAxes(0, 0, 8, 3, true).fitsOnGraph(10));
    // For a = 3 and b = 1 the fitted window is -6..6 on both axes; here 6 is twice a.
    std::unique_ptr<MGeometryGraph> graph(fromSemiAxes(0, 0, 3, 1, true).makeFittedGraph(1872));
    ASSERT_NE(graph, nullptr);
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    graph->getRange(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, -6);
    EXPECT_EQ(xMax, 6);
    EXPECT_EQ(yMin, -6);
    EXPECT_EQ(yMax, 6);
}

TEST(Hyperbola, RectangleAsymptotesAndDots)
{
    const MHyperbola h = fromSemiAxes(0, 0, 3, 2, true);
    MGeometryGraph graph(-8, 8, -8, 8, 1600, 1600, CString());
    const int before = graph.elementCount();
    // The rectangle comes first, then two asymptotes, two vertices and two foci, seven in all, so
    // before+1 is the first asymptote and before+5 the first focus.
    MRectangle* box = h.drawCentralRectangle(&graph, 0x00AA00);
    ASSERT_NE(box, nullptr);
    h.drawAsymptotes(&graph, 0x0000FF);
    h.drawVertices(&graph, 0xFF0000);
    h.drawFoci(&graph, 0xFF0000);
    ASSERT_EQ(graph.elementCount(), before + 7);
    auto* asymptote = dynamic_cast<MLineSegment*>(graph.elementAt(before + 1));
    ASSERT_NE(asymptote, nullptr);
    const MPoint a = asymptote->point1();
    const MPoint b = asymptote->point2();
    // The first asymptote's slope is b/a = 2/3.
    EXPECT_NEAR((b.y - a.y) / (b.x - a.x), 2.0 / 3.0, 1e-9);
    auto* focus = dynamic_cast<MPointElement*>(graph.elementAt(before + 5));
    ASSERT_NE(focus, nullptr);
    // The focus lies at c = sqrt(9 + 4) graph units, times the 100 layout units per unit of this
    // 1600-over-16 plane.
    EXPECT_NEAR(focus->center.x, std::sqrt(13.0) * 100, 1e-6);
    EXPECT_EQ(focus->style().width(), 72);
}

} // namespace hyperbola_test
