// The circle's exact values and words, its setters, drawing and fitting.

#include "conic_test_support.h"

#include "graphics/conics/MConicCircle.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleEllipse.h"
#include "graphics/plane/MGeometryGraph.h"

#include <memory>

namespace circle_test {

namespace {

// Passes five coefficients to setCoefficients. As WorkedExample shows, (1, -6, 1, 4, -12) gives
// centre (3, -2) and radius squared 9 + 4 + 12 = 25.
MConicCircle circleOf(int a, int b, int c, int d, int e)
{
    MConicCircle circle;
    circle.setCoefficients(MExpression(a), MExpression(b), MExpression(c), MExpression(d),
                           MExpression(e));
    return circle;
}

// The constructor's second argument is the radius squared, so the radius is squared here.
MConicCircle circleAt(int h, int k, int radius)
{
    return MConicCircle(MOrderedPair(MExpression(h), MExpression(k)), MExpression(radius * radius));
}

} // namespace

TEST(Circle, WorkedExample)
{
    const MConicCircle c = circleOf(1, -6, 1, 4, -12);
    ASSERT_TRUE(c.isValid());
    EXPECT_TRUE(pairIs(c.center(), "3", "-2"));
    EXPECT_TRUE(equivalentTo(c.radiusSquared(), "25"));
    EXPECT_TRUE(equivalentTo(c.radius(), "5"));
    EXPECT_TRUE(equationIs(c.standardForm(), "(x - 3)^2 + (y + 2)^2", "25"));
    EXPECT_TRUE(equivalentTo(c.area(), "25pi"));
    EXPECT_TRUE(equivalentTo(c.circumference(), "10pi"));
    EXPECT_EQ(c.centerLocationWords(), "in the fourth quadrant");
    // The tangents lie one radius from the centre: x = 3 ∓ 5 gives -2 and 8, and y = -2 ± 5 gives
    // 3 and -7.
    EXPECT_TRUE(equationIs(c.verticalTangent(true), "x", "-2"));
    EXPECT_TRUE(equationIs(c.verticalTangent(false), "x", "8"));
    EXPECT_TRUE(equationIs(c.horizontalTangent(true), "y", "3"));
    EXPECT_TRUE(equationIs(c.horizontalTangent(false), "y", "-7"));
    EXPECT_EQ(c.typeName(), "Circle");
    EXPECT_TRUE(equivalentTo(c.eccentricity(), "0"));
}

TEST(Circle, WhereTheCentreLies)
{
    struct Case
    {
        int h;
        int k;
        const char* words;
    };
    // The cases cover the origin, each axis and each of the four quadrants.
    const Case cases[] = {
        {0, 0, "at the origin"},           {0, 4, "on the y-axis"},
        {4, 0, "on the x-axis"},           {1, 2, "in the first quadrant"},
        {-1, 2, "in the second quadrant"}, {-1, -2, "in the third quadrant"},
        {1, -2, "in the fourth quadrant"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(circleAt(c.h, c.k, 3).centerLocationWords(), c.words) << c.h << ", " << c.k;
    EXPECT_TRUE(equationIs(circleOf(1, 0, 1, 0, -9).standardForm(), "x^2 + y^2", "9"));
}

TEST(Circle, InvalidConicsAnswerTheSentinels)
{
    // Unequal squared-term coefficients, a negative radius squared (x^2 + y^2 + 4 = 0), and a
    // default circle must all be invalid.
    for (const MConicCircle& c :
         {circleOf(2, 0, 3, 0, -6), circleOf(1, 0, 1, 0, 4), MConicCircle()}) {
        EXPECT_FALSE(c.isValid());
        // An invalid circle answers with fixed sentinels: an error string, zeros, a 0 = 0
        // equation, and null shapes and graphs.
        EXPECT_EQ(c.centerLocationWords(), "Error 1771");
        EXPECT_TRUE(equivalentTo(c.area(), "0"));
        EXPECT_TRUE(equivalentTo(c.circumference(), "0"));
        EXPECT_TRUE(equationIs(c.standardForm(), "0", "0"));
        EXPECT_TRUE(equationIs(c.verticalTangent(true), "0", "0"));
        MGeometryGraph graph(-8, 8, -8, 8, 1440, 1440, CString());
        EXPECT_EQ(c.drawOnGraph(&graph), nullptr);
        EXPECT_EQ(c.drawCenter(&graph, 0xFF0000), nullptr);
        EXPECT_EQ(c.makeFittedGraph(1872), nullptr);
    }
}

TEST(Circle, ThroughThreePointsAndMoved)
{
    MConicCircle c;
    ASSERT_TRUE(c.setFromThreePoints(MOrderedPair(MExpression(0), MExpression(5)),
                                     MOrderedPair(MExpression(5), MExpression(0)),
                                     MOrderedPair(MExpression(-5), MExpression(0))));
    EXPECT_TRUE(pairIs(c.center(), "0", "0"));
    EXPECT_TRUE(equivalentTo(c.radiusSquared(), "25"));

    // Three collinear points cannot fix a circle; the call fails and leaves all six coefficients
    // at zero.
    EXPECT_FALSE(c.setFromThreePoints(MOrderedPair(MExpression(0), MExpression(0)),
                                      MOrderedPair(MExpression(1), MExpression(1)),
                                      MOrderedPair(MExpression(2), MExpression(2))));
    EXPECT_TRUE(coefficientsAre(c, {0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(c.isValid());

    MConicCircle moved = circleAt(3, -2, 5);
    // Moving (3, -2) by (1, -1) gives (4, -3), and the radius is unchanged.
    moved.translate(MExpression(1), MExpression(-1));
    EXPECT_TRUE(pairIs(moved.center(), "4", "-3"));
    EXPECT_TRUE(equivalentTo(moved.radius(), "5"));
    // The cached values agree with what the coefficients give afresh.
    MConicCircle fresh;
    fresh.copyCoefficients(moved);
    EXPECT_TRUE(pairIs(fresh.center(), "4", "-3"));
}

TEST(Circle, DrawsOnlyWhenWhollyInsideTheWindow)
{
    // The -8..8 window at 1600 units gives 100 units per unit. Centre 3 with radius 5 reaches
    // exactly 8 and is drawn; radius 6 reaches 9 and is refused.
    for (int radius : {5, 6}) {
        const MConicCircle c = circleAt(3, 0, radius);
        MGeometryGraph graph(-8, 8, -8, 8, 1600, 1600, CString());
        MShape* shape = c.drawOnGraph(&graph);
        EXPECT_EQ(shape != nullptr, radius == 5);
        if (!shape)
            continue;
        auto* circle = dynamic_cast<MSimpleEllipse*>(shape->elementAt(0));
        ASSERT_NE(circle, nullptr);
        // Diameter 10 at 100 units each gives 1000, and centre x 3 gives 300.
        EXPECT_NEAR(circle->width(), 1000, 1e-6);
        EXPECT_NEAR(circle->height(), 1000, 1e-6);
        EXPECT_NEAR(circle->center().x, 300, 1e-6);
    }
}

TEST(Circle, CentreDotOnlyInsideTheWindow)
{
    MGeometryGraph graph(-8, 8, -8, 8, 1600, 1600, CString());
    const int before = graph.elementCount();
    // A centre at x = 9 lies outside the window, so nothing is returned and no element is added.
    EXPECT_EQ(circleAt(9, 0, 1).drawCenter(&graph, 0xFF0000), nullptr);
    EXPECT_EQ(graph.elementCount(), before);
    MPointElement* dot = circleAt(2, 1, 1).drawCenter(&graph, 0x0000FF);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->style().colorBGR(), 0x0000FF);
}

TEST(Circle, FitAndFittedGraph)
{
    EXPECT_TRUE(circleAt(2, 0, 5).fitsOnGraph(8));
    // With centre 3, radius 5 reaches 8 and fitsOnGraph(8) is false, though drawOnGraph accepts
    // the same reach.
    EXPECT_FALSE(circleAt(3, 0, 5).fitsOnGraph(8));
    std::unique_ptr<MGeometryGraph> graph(circleAt(3, -2, 5).makeFittedGraph(1872));
    ASSERT_NE(graph, nullptr);
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    // The fitted range must exceed the circle's extent (x from -2 to 8, y from -7 to 3) by at
    // least one unit on each side.
    graph->getRange(xMin, xMax, yMin, yMax);
    EXPECT_LE(xMin, -3);
    EXPECT_GE(xMax, 9);
    EXPECT_LE(yMin, -8);
    EXPECT_GE(yMax, 4);
}

} // namespace circle_test
