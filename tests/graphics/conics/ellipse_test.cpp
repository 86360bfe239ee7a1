// The ellipse's exact values, words and cache, drawing and fitting.

#include "conic_test_support.h"

#include "graphics/conics/MEllipse.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleEllipse.h"
#include "graphics/plane/MGeometryGraph.h"

#include <memory>

namespace ellipse_test {

namespace {

// Uses the five-argument setCoefficients, so no xy term is given.
MEllipse ellipseOf(int a, int b, int c, int d, int e)
{
    MEllipse ellipse;
    ellipse.setCoefficients(MExpression(a), MExpression(b), MExpression(c), MExpression(d),
                            MExpression(e));
    return ellipse;
}

} // namespace

TEST(Ellipse, WorkedExampleWithHorizontalMajorAxis)
{
    // 4x^2 + 9y^2 = 36 gives a x semi-axis squared of 36/4 = 9 and a y one of 36/9 = 4, so a = 3
    // and b = 2. Then c = sqrt(9 - 4) = sqrt(5), the latus rectum is 2b^2/a = 8/3, and the
    // eccentricity is c/a = sqrt(5)/3.
    const MEllipse e = ellipseOf(4, 0, 9, 0, -36);
    ASSERT_TRUE(e.isValid());
    EXPECT_TRUE(pairIs(e.center(), "0", "0"));
    EXPECT_TRUE(equivalentTo(e.xSemiAxisSquared(), "9"));
    EXPECT_TRUE(equivalentTo(e.ySemiAxisSquared(), "4"));
    EXPECT_TRUE(e.isMajorAxisHorizontal());
    MOrderedPair p;
    MOrderedPair q;
    // vertices fills both out-parameters with the positive side first.
    e.vertices(p, q);
    EXPECT_TRUE(pairIs(p, "3", "0"));
    EXPECT_TRUE(pairIs(q, "-3", "0"));
    e.coVertices(p, q);
    EXPECT_TRUE(pairIs(p, "0", "2"));
    EXPECT_TRUE(pairIs(q, "0", "-2"));
    EXPECT_TRUE(equivalentTo(e.focalDistance(), "sqrt(5)"));
    e.foci(p, q);
    EXPECT_TRUE(pairIs(p, "sqrt(5)", "0"));
    EXPECT_TRUE(pairIs(q, "-sqrt(5)", "0"));
    EXPECT_TRUE(equivalentTo(e.majorAxisLength(), "6"));
    EXPECT_TRUE(equivalentTo(e.minorAxisLength(), "4"));
    EXPECT_TRUE(equivalentTo(e.latusRectumLength(), "8/3"));
    EXPECT_TRUE(equivalentTo(e.eccentricity(), "sqrt(5)/3"));
    EXPECT_TRUE(equationIs(e.standardForm(), "x^2/9 + y^2/4", "1"));
    EXPECT_EQ(e.majorAxisWord(), "horizontal");
    EXPECT_EQ(e.minorAxisWord(), "vertical");
}

TEST(Ellipse, ExchangedAxesAndCircleCountAsVertical)
{
    // Exchanging A and C moves the 3 onto y, so vertices and foci lie on the y axis.
    const MEllipse e = ellipseOf(9, 0, 4, 0, -36);
    EXPECT_FALSE(e.isMajorAxisHorizontal());
    MOrderedPair p;
    MOrderedPair q;
    e.vertices(p, q);
    EXPECT_TRUE(pairIs(p, "0", "3"));
    EXPECT_TRUE(pairIs(q, "0", "-3"));
    e.foci(p, q);
    EXPECT_TRUE(pairIs(p, "0", "sqrt(5)"));
    EXPECT_TRUE(pairIs(q, "0", "-sqrt(5)"));

    // x^2 + y^2 = 4 has equal axes, and isMajorAxisHorizontal is false for it, so a circle counts
    // as vertical.
    const MEllipse circle = ellipseOf(1, 0, 1, 0, -4);
    ASSERT_TRUE(circle.isValid());
    EXPECT_FALSE(circle.isMajorAxisHorizontal());
    EXPECT_TRUE(equivalentTo(circle.focalDistance(), "0"));
    EXPECT_TRUE(equivalentTo(circle.eccentricity(), "0"));
}

TEST(Ellipse, InvalidConicsAnswerTheSentinels)
{
    // The rows are A = 0, C negative, a constant of 36 that leaves the right side negative, and a
    // default all-zero ellipse.
    for (const MEllipse& e : {ellipseOf(0, 0, 9, 0, -36), ellipseOf(4, 0, -9, 0, -36),
                              ellipseOf(4, 0, 9, 0, 36), MEllipse()}) {
        EXPECT_FALSE(e.isValid());
        EXPECT_EQ(e.majorAxisWord(), "Invalid Ellipse");
        EXPECT_EQ(e.minorAxisWord(), "Invalid Ellipse");
        EXPECT_TRUE(equivalentTo(e.eccentricity(), "-1"));
        EXPECT_TRUE(equivalentTo(e.latusRectumLength(), "-1"));
        EXPECT_TRUE(equivalentTo(e.majorAxisLength(), "0"));
        EXPECT_TRUE(equationIs(e.standardForm(), "0", "0"));
        EXPECT_TRUE(pairIs(e.center(), "0", "0"));
        // p and q start at (7,7), so the test shows that vertices leaves them untouched on an
        // invalid ellipse.
        MOrderedPair p(MExpression(7), MExpression(7));
        MOrderedPair q(MExpression(7), MExpression(7));
        e.vertices(p, q);
        EXPECT_TRUE(pairIs(p, "7", "7"));
        MGeometryGraph graph(-8, 8, -8, 8, 1440, 1440, CString());
        EXPECT_EQ(e.drawOnGraph(&graph), nullptr);
        EXPECT_EQ(e.makeFittedGraph(1872), nullptr);
    }
}

TEST(Ellipse, StandardFormShiftsByTheCentre)
{
    MEllipse e;
    // Centre (1,-2), semi-axes 3 and 2, horizontal. A comes out as 4, the coefficient of 4(x-1)^2
    // + 9(y+2)^2 = 36 expanded.
    ASSERT_TRUE(e.setFromCenterAndSemiAxes(MOrderedPair(MExpression(1), MExpression(-2)),
                                           MExpression(3), MExpression(2), true));
    const MEquation form = e.standardForm();
    EXPECT_TRUE(equationIs(form, "(x - 1)^2/9 + (y + 2)^2/4", "1"));
    // The parts are powers of sums, not expanded.
    ASSERT_EQ(form.lhs().nodeType(), MExpression::Sum);
    EXPECT_EQ(form.lhs().child(0)->nodeType(), MExpression::Quotient);
    EXPECT_EQ(form.lhs().child(0)->child(0)->nodeType(), MExpression::Power);
    EXPECT_TRUE(e.coefficient(MConicSection::A).isEquivalent(MExpression(4)));
}

TEST(Ellipse, SetFromSquaresGivesProportionalCoefficients)
{
    MEllipse e;
    ASSERT_TRUE(e.setFromCenterAndSquares(MOrderedPair(MExpression(2), MExpression(-1)),
                                          MExpression(9), MExpression(4), true));
    // 4(x - 2)^2 + 9(y + 1)^2 = 36: 4x^2 - 16x + 9y^2 + 18y - 11 = 0.
    EXPECT_TRUE(coefficientsAre(e, {4, -16, 9, 18, -11, 0}));
    // A fresh ellipse of those coefficients computes the same values.
    const MEllipse fresh = ellipseOf(4, -16, 9, 18, -11);
    // The centre (2,-1) is where -B/(2A) = 16/8 and -D/(2C) = -18/18 land.
    EXPECT_TRUE(pairIs(fresh.center(), "2", "-1"));
    EXPECT_TRUE(equivalentTo(fresh.xSemiAxis(), "3"));
    EXPECT_TRUE(equivalentTo(fresh.ySemiAxis(), "2"));
}

TEST(Ellipse, ChangingTheCoefficientsDropsCachedValues)
{
    MEllipse e;
    ASSERT_TRUE(e.setFromCenterAndSemiAxes(MOrderedPair(MExpression(1), MExpression(0)),
                                           MExpression(3), MExpression(2), true));
    EXPECT_TRUE(pairIs(e.center(), "1", "0"));
    // Turning (x-1)^2/9 + y^2/4 = 1 by 90 degrees moves the centre from (1,0) to (0,-1) and puts
    // the 2 on x, so the centre read before the turn must not survive it.
    ASSERT_TRUE(e.rotate(90));
    EXPECT_TRUE(pairIs(e.center(), "0", "-1"));
    EXPECT_TRUE(equivalentTo(e.xSemiAxis(), "2"));
    // With every coefficient at zero the ellipse is invalid again.
    e.setCoefficientsToZero();
    EXPECT_FALSE(e.isValid());

    // A copy keeps the source's cached values; a loaded ellipse computes
    // afresh.
    MEllipse source = ellipseOf(4, 0, 9, 0, -36);
    source.center();
    // The copy is taken after source computed its centre.
    const MEllipse copy(source);
    EXPECT_TRUE(pairIs(copy.center(), "0", "0"));
}

TEST(Ellipse, DrawsOnlyWhenWhollyInsideTheWindow)
{
    struct Case
    {
        const char* semiAxis;
        bool drawn;
    };
    // A semi-axis of 8 reaches the edge of the -8..8 window and is drawn; 17/2 goes past it, so
    // nothing is drawn and no element is added.
    for (const Case& c : {Case{"8", true}, Case{"17/2", false}}) {
        MEllipse e(MOrderedPair(MExpression(0), MExpression(0)), MExpression(c.semiAxis),
                   MExpression(2));
        MGeometryGraph graph(-8, 8, -8, 8, 1600, 1600, CString());
        const int before = graph.elementCount();
        MShape* shape = e.drawOnGraph(&graph);
        EXPECT_EQ(shape != nullptr, c.drawn) << c.semiAxis;
        EXPECT_EQ(graph.elementCount(), before + (c.drawn ? 1 : 0));
        if (!shape)
            continue;
        auto* ellipse = dynamic_cast<MSimpleEllipse*>(shape->elementAt(0));
        ASSERT_NE(ellipse, nullptr);
        // 1600 device units over 16 graph units is 100 per unit, so the width is 2*8*100 = 1600
        // and the height 2*2*100 = 400.
        EXPECT_NEAR(ellipse->width(), 1600, 1e-6);
        EXPECT_NEAR(ellipse->height(), 400, 1e-6);
        EXPECT_EQ(ellipse->style().colorBGR(), 0xFF0000);
        EXPECT_EQ(ellipse->style().width(), 20);
    }
}

TEST(Ellipse, FitsWithAUnitToSpare)
{
    const MOrderedPair origin(MExpression(0), MExpression(0));
    // In a window of 8, a semi-axis of 7 leaves a unit to spare and fits; 15/2 does not fit,
    // though it lies inside 8.
    EXPECT_TRUE(MEllipse(origin, MExpression(7), MExpression(2)).fitsOnGraph(8));
    EXPECT_FALSE(MEllipse(origin, MExpression("15/2"), MExpression(2)).fitsOnGraph(8));
}

TEST(Ellipse, MarkersAndFittedGraph)
{
    const MEllipse e = ellipseOf(4, 0, 9, 0, -36);
    MGeometryGraph graph(-2, 2, -2, 2, 1000, 1000, CString());
    const int before = graph.elementCount();
    // The centre adds one element, foci two, vertices two and co-vertices two, in call order, so
    // index before+3 is the first vertex.
    e.drawCenter(&graph, 0, 0xFF0000);
    e.drawFoci(&graph, 0, 0xFF0000);
    e.drawVertices(&graph, 0, 0xFF0000);
    e.drawCoVertices(&graph, 0, 0xFF0000);
    // Points off the window are added all the same.
    ASSERT_EQ(graph.elementCount(), before + 7);
    auto* vertex = dynamic_cast<MPointElement*>(graph.elementAt(before + 3));
    ASSERT_NE(vertex, nullptr);
    EXPECT_EQ(vertex->style().colorBGR(), 0xFF0000);

    // For semi-axes 3 and 2 the fitted x range is exactly -4..4, y covers at least -3..3, and the
    // two spans differ by at most 1.
    std::unique_ptr<MGeometryGraph> fitted(e.makeFittedGraph(1872));
    ASSERT_NE(fitted, nullptr);
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    fitted->getRange(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, -4);
    EXPECT_EQ(xMax, 4);
    EXPECT_LE(yMin, -3);
    EXPECT_GE(yMax, 3);
    EXPECT_LE(std::abs((xMax - xMin) - (yMax - yMin)), 1);
}

} // namespace ellipse_test
