// Piecewise functions: reading, writing, values, limits, continuity and
// graphs.

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MInequality.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleCircle.h"
#include "graphics/piecewise/MPiecewiseFunction.h"
#include "graphics/plane/MGeometryGraph.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace piecewise_test {

namespace {

// x squared left of 0 and 2x from 0 on: both pieces give 0 at x = 0, so the function is continuous
// there and its graph needs no dot.
const char* const kSquareOrDouble = "piecewise function [ x^2 ] if [x < 0], [ 2x ] if [x >= 0]";
// A jump at x = 1: the left limit is 1 and the right one is 3, so the graph shows a hollow dot at
// (1, 1) and a filled one at (1, 3).
const char* const kStep = "piecewise [ 1 ] if [x < 1], [ 3 ] if [x >= 1]";

MExpression expr(const char* text)
{
    MExpression e(text);
    e.simplifyWith(600);
    return e;
}

// The dots a graph holds, in graph units: filled ones and hollow ones.
struct Dots
{
    std::vector<MPoint> filled;
    std::vector<MPoint> hollow;
};

// A lone point element counts as a filled dot; a shape of exactly two elements holding a simple
// circle counts as a hollow one, with its centre read from the first element. Centres are in
// device units and are turned back into graph units, so the tests can compare against points like
// (1, 3).
Dots dotsOf(const MGeometryGraph& graph)
{
    Dots dots;
    for (int i = 0; i < graph.elementCount(); ++i) {
        const MGeometryElement* e = graph.elementAt(i);
        if (const auto* dot = dynamic_cast<const MPointElement*>(e)) {
            MPoint p(dot->center);
            dots.filled.push_back(graph.deviceToGraphPoint(p));
        } else if (const MShape* shape = e->asShape()) {
            if (shape->elementCount() == 2 && shape->containsSimpleCircle()) {
                MPoint p = dynamic_cast<const MPointElement*>(shape->elementAt(0))->center;
                dots.hollow.push_back(graph.deviceToGraphPoint(p));
            }
        }
    }
    return dots;
}

// A failed parse is only recorded, and drawing still goes ahead. The window is -5..5 both ways on
// 1000 by 1000 device units.
Dots graphOf(const char* text)
{
    MPiecewiseFunction f;
    EXPECT_TRUE(f.parse(text)) << text;
    MGeometryGraph graph(-5, 5, -5, 5, 1000, 1000, CString());
    f.drawOnGraph(graph, 0xFF0000);
    return dotsOf(graph);
}

} // namespace

// Every spelling must give the same two pieces: the keyword in any case, with or without
// "function" and outer brackets, with any spacing, with the condition before the piece, and with a
// trailing piece that has no condition, which is dropped (the last text has three pieces but
// counts two).
TEST(PiecewiseFunction, ReadsEveryWayOfWritingIt)
{
    const char* texts[] = {
        kSquareOrDouble,
        "piecewise function if [x < 0] [ x^2 ], if [x >= 0] [ 2x ]",
        "PIECEWISE Function [ x^2 ] if [x < 0], [ 2x ] if [x >= 0]",
        "[piecewise function [ x^2 ] if [x < 0], [ 2x ] if [x >= 0]]",
        "  piecewise   function  [ x^2 ]  if  [x < 0],   [ 2x ] if [x >= 0]",
        "piecewise[x^2]if[x<0],[2x]if[x>=0]",
        "piecewise if[x<0][x^2]if[x>=0][2x]",
        "piecewise [ x^2 ] if [x < 0], [ 2x ] if [x >= 0], [ 7 ]",
    };
    for (const char* text : texts) {
        MPiecewiseFunction f;
        ASSERT_TRUE(f.parse(text)) << text;
        ASSERT_EQ(f.pieceCount(), 2) << text;
        EXPECT_TRUE(f.piece(0).isEquivalent(expr("x^2"))) << text;
        EXPECT_TRUE(f.piece(1).isEquivalent(expr("2x"))) << text;
        ASSERT_NE(f.condition(1).getInequality(), nullptr) << text;
        EXPECT_EQ(f.condition(1).getInequality()->getRelation(), MInequality::GreaterOrEqual);
    }
    // Each function is given a piece before the parse, so the count of 0 afterwards shows that a
    // refused parse also empties what was there.
    for (const char* refused : {"piecewise [x]", "pieces [x] if [x < 0]", "", "piecewise if"}) {
        MPiecewiseFunction f;
        f.addPiece(MExpression(1), MMathList());
        EXPECT_FALSE(f.parse(refused)) << refused;
        EXPECT_EQ(f.pieceCount(), 0);
    }
    // Illegal pieces and conditions of text are kept as they read.
    MPiecewiseFunction odd;
    // An unbalanced "(x" and a condition that is no relation still parse into one piece; the piece
    // is simply not well formed.
    EXPECT_TRUE(odd.parse("piecewise [(x] if [hello]"));
    EXPECT_EQ(odd.pieceCount(), 1);
    EXPECT_FALSE(odd.piece(0).isWellFormed());
}

// Two hundred levels deep, the outer parse still succeeds with its one piece, so the depth of the
// inner conditions does not make the outer function fail.
TEST(PiecewiseFunction, NestingInConditionsIsBounded)
{
    CString text("[x < 0]");
    for (int i = 0; i < 200; ++i)
        text = "[piecewise [x] if " + text + "]";
    MPiecewiseFunction f;
    EXPECT_TRUE(f.parse(text));
    EXPECT_EQ(f.pieceCount(), 1);
}

TEST(PiecewiseFunction, MarkupRoundTrip)
{
    MPiecewiseFunction f;
    ASSERT_TRUE(f.parse(kSquareOrDouble));
    const CString markup = f.toMarkup();
    EXPECT_TRUE(markup.startsWith("[piecewise function ")) << markup.constData();
    MPiecewiseFunction again;
    ASSERT_TRUE(again.parse(markup)) << markup.constData();
    EXPECT_EQ(again.toMarkup(), markup);
    EXPECT_EQ(again.fingerprint(), f.fingerprint());
    EXPECT_TRUE(f.isTextual());
    EXPECT_TRUE(f.hasMarkupText(0));
    EXPECT_TRUE(f.hasMarkupText(2));
    const CString latex = f.markupText(0);
    EXPECT_TRUE(latex.startsWith("\\begin{cases}")) << latex.constData();
    EXPECT_TRUE(latex.endsWith("\\end{cases}")) << latex.constData();
    EXPECT_GE(latex.Find("\\\\"), 0);
    const CString ascii = f.markupText(1);
    EXPECT_TRUE(ascii.startsWith("{")) << ascii.constData();
    EXPECT_TRUE(ascii.endsWith(":}")) << ascii.constData();
    EXPECT_GE(ascii.Find("text(,)"), 0);
}

TEST(PiecewiseFunction, ValuesLimitsContinuity)
{
    const MExpression x("x");
    MPiecewiseFunction f;
    ASSERT_TRUE(f.parse(kSquareOrDouble));
    // -3 takes the x^2 piece (9); 0 falls under x >= 0 and so takes 2x (0); 2 gives 4.
    EXPECT_TRUE(f.evaluate(MExpression(-3), x).isEquivalent(MExpression(9)));
    EXPECT_TRUE(f.evaluate(MExpression(0), x).isEquivalent(MExpression(0)));
    EXPECT_TRUE(f.evaluate(MExpression(2), x).isEquivalent(MExpression(4)));
    for (int side : {-1, 0, 1})
        EXPECT_TRUE(f.limit(MExpression(0), x, side).isEquivalent(MExpression(0))) << side;
    EXPECT_TRUE(f.isContinuousAt(MExpression(0), x));

    MPiecewiseFunction step;
    ASSERT_TRUE(step.parse(kStep));
    EXPECT_TRUE(step.limit(MExpression(1), x, -1).isEquivalent(MExpression(1)));
    EXPECT_TRUE(step.limit(MExpression(1), x, 1).isEquivalent(MExpression(3)));
    // At the jump, the two-sided limit either does not exist or is not the left value 1.
    EXPECT_FALSE(step.limit(MExpression(1), x, 0).isWellFormed() &&
                 step.limit(MExpression(1), x, 0).isEquivalent(MExpression(1)));
    EXPECT_FALSE(step.isContinuousAt(MExpression(1), x));

    // An equation condition holds at its one point; no piece: 0.
    MPiecewiseFunction point;
    ASSERT_TRUE(point.parse("piecewise [5] if [x = 2], [x] if [x > 3]"));
    EXPECT_TRUE(point.evaluate(MExpression(2), x).isEquivalent(MExpression(5)));
    MExpression out(7);
    // x = 3 meets neither condition, since x > 3 is strict. valueAt then returns false and leaves
    // out at 7, while evaluate gives 0.
    EXPECT_FALSE(point.valueAt(MExpression(3), x, out));
    EXPECT_TRUE(out.equalsInteger(7));
    EXPECT_TRUE(point.evaluate(MExpression(3), x).isEquivalent(MExpression(0)));
}

TEST(PiecewiseFunction, EndPoints)
{
    MPoint p;
    // Code 1 marks a hole whose value comes from the limit: (x^2-1)/(x-1) tends to 2 at 1. Code 2
    // is a value taken directly (3, 9), and code 0 means there is no finite value (1/x at 0).
    EXPECT_EQ(pieceEndPoint(MExpression("(x^2-1)/(x-1)"), MExpression(1), p), 1);
    EXPECT_EQ(p, MPoint(1, 2));
    EXPECT_EQ(pieceEndPoint(MExpression("x^2"), MExpression(3), p), 2);
    EXPECT_EQ(p, MPoint(3, 9));
    EXPECT_EQ(pieceEndPoint(MExpression("1/x"), MExpression(0), p), 0);
    MInequality a("x < 1"), b("x > 2");
    // After the swap, a holds x > 2.
    swapInequalities(a, b);
    EXPECT_EQ(a.getRelation(), MInequality::Greater);
}

TEST(PiecewiseFunction, GraphDots)
{
    // Continuous at 0: no dot there.
    const Dots smooth = graphOf(kSquareOrDouble);
    EXPECT_TRUE(smooth.filled.empty());
    EXPECT_TRUE(smooth.hollow.empty());
    // A jump: hollow (1, 1), filled (1, 3).
    const Dots jump = graphOf(kStep);
    ASSERT_EQ(jump.hollow.size(), 1u);
    ASSERT_EQ(jump.filled.size(), 1u);
    EXPECT_EQ(jump.hollow[0], MPoint(1, 1));
    EXPECT_EQ(jump.filled[0], MPoint(1, 3));
    // A hole at an included end is drawn hollow (by the plotting's hole
    // marks as well).
    const Dots hole = graphOf("piecewise [(x^2-1)/(x-1)] if [1 <= x <= 3]");
    ASSERT_FALSE(hole.hollow.empty());
    for (const MPoint& p : hole.hollow)
        EXPECT_EQ(p, MPoint(1, 2));
    ASSERT_EQ(hole.filled.size(), 1u);
    EXPECT_EQ(hole.filled[0], MPoint(3, 4));
    // Not equal: the whole graph, hollow at 2.
    const Dots notTwo = graphOf("piecewise [x] if [x <> 2]");
    ASSERT_EQ(notTwo.hollow.size(), 1u);
    EXPECT_EQ(notTwo.hollow[0], MPoint(2, 2));
    // The variable on the right reads as on the left.
    const Dots right = graphOf("piecewise [1] if [2 > x]");
    ASSERT_EQ(right.hollow.size(), 1u);
    EXPECT_EQ(right.hollow[0], MPoint(2, 1));
    // An "and" interval off the graph draws nothing; an "or" both parts.
    MPiecewiseFunction off;
    // 7 < x < 9 lies wholly right of the window's 5, so the graph gets no element at all.
    ASSERT_TRUE(off.parse("piecewise [x] if [7 < x < 9]"));
    MGeometryGraph graph(-5, 5, -5, 5, 1000, 1000, CString());
    off.drawOnGraph(graph, 0);
    EXPECT_EQ(graph.elementCount(), 0);
    // x < -2 or x > 2 gives two parts, each with a hollow open end.
    const Dots both = graphOf("piecewise [0] if [x < -2 or x > 2]");
    EXPECT_EQ(both.hollow.size(), 2u);
}

TEST(PiecewiseFunction, MakeGraph)
{
    MPiecewiseFunction f;
    ASSERT_TRUE(f.parse(kStep));
    // The unique_ptr takes ownership of the graph that makeGraph returns. kStep gives exactly one
    // filled dot, at (1, 3).
    std::unique_ptr<MGeometryGraph> graph(
        f.makeGraph(-5, 5, -5, 5, 1440, 1440, 1, 1, 0, 1, 0xFF0000));
    ASSERT_NE(graph, nullptr);
    EXPECT_NE(graph->findXAxis(), nullptr);
    EXPECT_EQ(dotsOf(*graph).filled.size(), 1u);
}

} // namespace piecewise_test
