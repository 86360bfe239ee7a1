// Typed math on a plane: inequalities in normal form, the "Inequality" and
// "System of Inequalities" trees, and band shading.

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MInequality.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/shapes/MLineSegment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace relations_test {

namespace {

// A square 20 by 20 window on 2000 by 2000 units, giving 100 layout units per graph unit on both
// axes.
std::unique_ptr<MGeometryGraph> square(int lo = -10, int hi = 10)
{
    return std::make_unique<MGeometryGraph>(lo, hi, lo, hi, 2000, 2000, CString());
}

// Returns the first direct child with the given name as a shape, or null when there is none, it is
// not a shape, or shape itself is null; grandchildren are not searched.
const MShape* child(const MShape* shape, const char* name)
{
    for (int i = 0; shape != nullptr && i < shape->elementCount(); ++i) {
        if (shape->elementAt(i)->name() == name)
            return shape->elementAt(i)->asShape();
    }
    return nullptr;
}

// The area of the shading's polygons, in graph units.
double shadedArea(const MGeometryGraph& graph, const MShape* shading)
{
    double area = 0;
    // One graph unit of area in layout units, 100 × 100 = 10000 for square(), turns the layout
    // area back into graph units.
    const double unit = graph.deviceUnitsPerX() * graph.deviceUnitsPerY();
    for (int i = 0; shading != nullptr && i < shading->elementCount(); ++i) {
        const auto* polygon = dynamic_cast<const MSimplePolygon*>(shading->elementAt(i));
        const auto& p = polygon->points();
        // The shoelace sum: half the absolute sum of the cross products of consecutive vertices is
        // the polygon's area.
        double twice = 0;
        for (size_t k = 0; k < p.size(); ++k) {
            const MPoint& a = p[k];
            // The modulo joins the last vertex back to the first, closing the ring.
            const MPoint& b = p[(k + 1) % p.size()];
            twice += a.x * b.y - b.x * a.y;
        }
        // fabs makes the area independent of the vertex order, clockwise or not.
        area += std::fabs(twice) / 2 / unit;
    }
    return area;
}

} // namespace

TEST(InequalityBoundary, NormalForms)
{
    struct Case
    {
        const char* text;
        bool ok;
        const char* boundary;
        int side;
        int ofX;
    };
    // side is 1 for less than and 0 for greater than, once y or x stands alone on the left; ofX is
    // 1 for a boundary in x and 0 for x as a function of y. Refused: y on both sides, x and y
    // mixed, and <>.
    const Case cases[] = {
        {"y < -x/2 + 1", true, "-x/2 + 1", 1, 1},
        {"2 < y", true, "2", 0, 1},
        {"x < 4", true, "4", 1, 0},
        {"4 > x", true, "4", 1, 0},
        {"Y >= x^2", true, "x^2", 0, 1},
        {"y <= y/2", false, "", 0, 0},
        {"x + y < 3", false, "", 0, 0},
        {"y <> 3", false, "", 0, 0},
    };
    for (const Case& c : cases) {
        MExpression boundary("q");
        // side starts at -1 so that a refusal can be seen to leave it unwritten.
        int side = -1, ofX = -1;
        EXPECT_EQ(inequalityBoundary(MInequality(c.text), &boundary, &side, &ofX), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(side, -1);
            continue;
        }
        MExpression expected(c.boundary);
        // Both are simplified with the same setting before the equivalence check, so boundaries
        // that are equal but written differently match.
        expected.simplifyWith(600);
        boundary.simplifyWith(600);
        EXPECT_TRUE(boundary.isEquivalent(expected)) << c.text;
        EXPECT_EQ(side, c.side) << c.text;
        EXPECT_EQ(ofX, c.ofX) << c.text;
    }
}

TEST(GraphInequality, TreeStyleAndShading)
{
    auto graph = square();
    const MInequality strict("y < -x/2 + 1");
    // All three colours are the same blue and the shading alpha is 50, which the polygon checks
    // below confirm.
    MShape* figure =
        graph->graphInequality(&strict, 0x0000FF, 0x0000FF, 0x0000FF, 50, 1, 1, 1, 0.01);
    ASSERT_NE(figure, nullptr);
    EXPECT_STREQ(figure->name().constData(), "Inequality");
    ASSERT_EQ(figure->elementCount(), 2);
    const MShape* boundary = child(figure, "Boundary");
    const MShape* shading = child(figure, "Shading");
    ASSERT_NE(boundary, nullptr);
    ASSERT_NE(shading, nullptr);
    // The boundary splits into its curve pieces, its arrowheads and its point elements.
    ASSERT_EQ(boundary->elementCount(), 3);
    const MShape* pieces = child(boundary, "Curve Group");
    const MShape* heads = child(boundary, "Arrowhead Group");
    EXPECT_NE(child(boundary, "Point Elements Group"), nullptr);
    ASSERT_EQ(pieces->elementCount(), 1);
    // The line y = -x/2 + 1 crosses the window from side to side, so its one piece carries two
    // arrowheads.
    EXPECT_EQ(heads->elementCount(), 2);
    EXPECT_EQ(pieces->elementAt(0)->style().width(), 30);
    // A strict inequality draws its boundary with line style 7; the inclusive case below gets 0.
    EXPECT_EQ(pieces->elementAt(0)->style().lineStyle() & 0xF, 7);
    EXPECT_EQ(heads->elementAt(0)->style().width(), 25);
    // Below the line: the integral of 11 - x/2 over the window.
    ASSERT_GE(shading->elementCount(), 1);
    const auto* polygon = dynamic_cast<const MSimplePolygon*>(shading->elementAt(0));
    EXPECT_EQ(polygon->style().alpha(), 50);
    EXPECT_EQ(polygon->style().colorBGR(), 0x0000FF);
    EXPECT_EQ(polygon->style().width(), 0);
    // The shading is filled and drawn with no outline width.
    EXPECT_EQ(polygon->filled(), 1);
    // Shaded from the bottom edge y = -10 up to the line, the height is 11 - x/2; over -10..10 the
    // x/2 term cancels, leaving 11 × 20 = 220.
    EXPECT_NEAR(shadedArea(*graph, shading), 220, 0.5);
    // The figure is the graph's last child; the curve went into it.
    EXPECT_EQ(graph->elementAt(graph->elementCount() - 1), figure);

    // Inclusive: a solid boundary.
    auto solid = square();
    const MInequality inclusive("y <= -x/2 + 1");
    MShape* other = solid->graphInequality(&inclusive, 0, 0, 0, 50, 1, 1, 1, 0.01);
    EXPECT_EQ(
        child(child(other, "Boundary"), "Curve Group")->elementAt(0)->style().lineStyle() & 0xF, 0);
    // Vertical: left of x = 4.
    auto vertical = square();
    const MInequality left("4 > x");
    MShape* strip = vertical->graphInequality(&left, 0, 0, 0, 50, 1, 1, 1, 0.01);
    // x < 4 leaves -10..4, 14 wide, over the full height of 20.
    EXPECT_NEAR(shadedArea(*vertical, child(strip, "Shading")), 14 * 20, 0.5);
    // x and y on one side draw nothing.
    auto none = square();
    const MInequality mixed("x + y < 3");
    // A refused inequality adds nothing to the graph.
    EXPECT_EQ(none->graphInequality(&mixed, 0, 0, 0, 50, 1, 1, 1, 0.01), nullptr);
    EXPECT_EQ(none->elementCount(), 0);
}

TEST(GraphInequality, ShadingFollowsWhereTheBoundaryIsDefined)
{
    // Wholly above the window: nothing above it, the whole window below.
    auto above = square();
    // Side 0 shades above the curve; y = 20 lies above the window, so there is nothing to shade
    // and the call returns null.
    EXPECT_EQ(above->shadeSideOfCurve(MExpression("20"), 0, -10, 10, 1, 0, 50), nullptr);
    // Side 1 shades below: the whole 20 by 20 window, 400.
    MShape* all = above->shadeSideOfCurve(MExpression("20"), 1, -10, 10, 1, 0, 50);
    EXPECT_NEAR(shadedArea(*above, all), 400, 0.5);
    // sqrt(x^2 - 4) is undefined between -2 and 2: two polygons.
    auto split = square();
    // The gap where x^2 - 4 < 0 splits the shading into a left and a right polygon.
    MShape* two = split->shadeSideOfCurve(MExpression("sqrt(x^2-4)"), 1, -10, 10, 1, 0, 50);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->elementCount(), 2);
    // Backwards and beyond the window: only what the window shows.
    auto outside = square();
    // The domain -20..-15 lies wholly left of the window, so nothing is shaded.
    EXPECT_EQ(outside->shadeSideOfCurve(MExpression("0"), 1, -20, -15, 1, 0, 50), nullptr);
    // Given high before low, 15..-15 is still used and clipped to -10..10; below y = 0 that is 20
    // by 10 = 200.
    MShape* clipped = outside->shadeSideOfCurve(MExpression("0"), 1, 15, -15, 1, 0, 50);
    EXPECT_NEAR(shadedArea(*outside, clipped), 200, 0.5);
    // A window of two million units still shades in bounded work.
    auto wide = square(-1000000, 1000000);
    // Shading sin(x) across the whole two-million-unit window must finish and return a shape.
    MShape* band = wide->shadeSideOfCurve(MExpression("sin(x)"), 1, -1000000, 1000000, 1, 0, 50);
    ASSERT_NE(band, nullptr);
}

TEST(GraphSystem, TreeAndCommonRegion)
{
    auto graph = square();
    const MInequality system[] = {MInequality("y < x+1"), MInequality("y >= -2x")};
    MShape* figure =
        graph->graphSystemOfInequalities(system, 2, 0xFF, 0xFF, 0xFF, 50, 1, 1, 1, 0.01, 1);
    ASSERT_NE(figure, nullptr);
    EXPECT_STREQ(figure->name().constData(), "System of Inequalities");
    ASSERT_EQ(figure->elementCount(), 3);
    const MShape* curves = child(figure, "Curve Group");
    const MShape* heads = child(figure, "Arrowhead Group");
    ASSERT_NE(child(figure, "Shading"), nullptr);
    // Each boundary gets its own group, named by its position in the system and counted from 1.
    const MShape* first = child(curves, "Boundary 1 Curve");
    const MShape* second = child(curves, "Boundary 2 Curve");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(child(heads, "Boundary 2 Arrowheads"), nullptr);
    // The strict first inequality draws style 7 and the inclusive second 0, as for a single
    // inequality.
    EXPECT_EQ(first->elementAt(0)->style().lineStyle() & 0xF, 7);
    EXPECT_EQ(second->elementAt(0)->style().lineStyle() & 0xF, 0);
    EXPECT_EQ(first->elementAt(0)->style().colorBGR(), 0xFF);
    const MShape* shading = child(figure, "Shading");
    ASSERT_GE(shading->elementCount(), 1);
    EXPECT_EQ(shading->elementAt(0)->style().alpha(), 50);

    // Vertical lines narrow the strip; either way of writing them.
    auto strip = [](const char* right) {
        auto g = square();
        const MInequality s[] = {MInequality("x > -2"), MInequality(right), MInequality("y < 0")};
        MShape* f = g->graphSystemOfInequalities(s, 3, 0, 0, 0, 50, 1, 1, 1, 0.01, 1);
        return shadedArea(*g, child(f, "Shading"));
    };
    // x from -2 to 3 is 5 wide and y from -10 to 0 is 10 high: 50.
    EXPECT_NEAR(strip("x < 3"), 5 * 10, 0.5);
    EXPECT_NEAR(strip("3 > x"), 5 * 10, 0.5);
    // Vertical lines alone shade the whole strip; excluding ones shade
    // nothing; a system without a normal form draws nothing.
    auto lines = square();
    const MInequality only[] = {MInequality("x > 1"), MInequality("x < 2")};
    MShape* band = lines->graphSystemOfInequalities(only, 2, 0, 0, 0, 50, 1, 1, 1, 0.01, 1);
    // With no y bound, the strip 1 < x < 2 covers the full height: 1 × 20 = 20.
    EXPECT_NEAR(shadedArea(*lines, child(band, "Shading")), 20, 0.5);
    auto apart = square();
    const MInequality exclude[] = {MInequality("x > 2"), MInequality("x < 1")};
    MShape* empty = apart->graphSystemOfInequalities(exclude, 2, 0, 0, 0, 50, 1, 1, 1, 0.01, 1);
    // x > 2 and x < 1 leave no strip; the Shading child exists but is empty.
    EXPECT_EQ(child(empty, "Shading")->elementCount(), 0);
    auto bad = square();
    const MInequality broken[] = {MInequality("y < x"), MInequality("x + y < 2")};
    // One inequality without a normal form refuses the whole system and adds nothing.
    EXPECT_EQ(bad->graphSystemOfInequalities(broken, 2, 0, 0, 0, 50, 1, 1, 1, 0.01, 1), nullptr);
    EXPECT_EQ(bad->elementCount(), 0);
}

TEST(GraphRelation, ByKind)
{
    struct Case
    {
        const char* text;
        bool drawn;
        const char* name;
    };
    // Expressions and equations solved for one variable become a Curve, 2x + 3y = 6 becomes a
    // Group, an inequality its Inequality tree, and an ordered pair an unnamed shape. A triple, a
    // pair outside the window and three variables draw nothing.
    const Case cases[] = {
        {"xx - 2", true, "Curve"},
        {"y^2", true, "Curve"},
        {"x = (y+2)(y-1)(y-3)/2", true, "Curve"},
        {"y = 3x", true, "Curve"},
        {"2x + 3y = 6", true, "Group"},
        {"y < -x/2 + 1", true, "Inequality"},
        {"(1, 1)", true, ""},
        {"(1, 1, 1)", false, ""},
        {"(20, 1)", false, ""},
        {"xyz", false, ""},
    };
    for (const Case& c : cases) {
        auto graph = square();
        MMathObject math;
        math.setFromText(c.text);
        // The last argument scales widths, as the pair check below shows.
        MGeometryElement* drawn = graph->graphRelation(&math, 0x00AA00, 2.0);
        EXPECT_EQ(drawn != nullptr, c.drawn) << c.text;
        if (drawn == nullptr)
            continue;
        EXPECT_STREQ(drawn->name().constData(), c.name) << c.text;
        // Whatever kind is drawn, the given colour is set on the top element.
        EXPECT_EQ(drawn->style().colorBGR(), 0x00AA00);
    }
    // An ordered pair is a dot wrapped in a shape; widths are scaled.
    auto graph = square();
    MMathObject pair;
    pair.setFromText("(1, 1)");
    MShape* wrapped = graph->graphRelation(&pair, 0xFF, 2.0)->asShape();
    ASSERT_NE(wrapped, nullptr);
    ASSERT_EQ(wrapped->elementCount(), 1);
    // A dot is 72 wide when added plainly, so the factor 2.0 makes 144.
    EXPECT_EQ(wrapped->elementAt(0)->style().width(), 144);
}

TEST(GraphRelation, FigureItemIsCopiedInGraphUnits)
{
    MShape figure(CString("Figure"));
    auto* side = new MSimpleLineSegment(1, 2, 3, -4, "Side");
    // The part has its own colour with alpha 100 and width 20, to see which of them survive the
    // copy.
    side->style().setWidth(20).setColor(0x123456, 100);
    figure.addElement(side);
    // The math item holds the figure and reports itself as a shape kind.
    MMathObject math(figure);
    ASSERT_EQ(math.kind(), MMathObject::ShapeKind);

    auto graph = square();
    const int before = graph->elementCount();
    MGeometryElement* drawn = graph->graphRelation(&math, 0xFF, 2.0);
    ASSERT_NE(drawn, nullptr);
    // The copy is appended as one new child at the end.
    ASSERT_EQ(graph->elementCount(), before + 1);
    EXPECT_EQ(graph->elementAt(before), drawn);
    const MShape* copy = drawn->asShape();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, math.shape()) << "a copy, not the item's own figure";
    ASSERT_EQ(copy->elementCount(), 1);
    const auto* mapped = dynamic_cast<const MSimpleLineSegment*>(copy->elementAt(0));
    ASSERT_NE(mapped, nullptr);
    // Each point is scaled by 100: (1, 2) becomes (100, 200) and (3, -4) becomes (300, -400).
    EXPECT_EQ(mapped->point1, MPoint(100, 200));
    EXPECT_EQ(mapped->point2, MPoint(300, -400));
    // The colour of the line, each part keeping its alpha; widths scaled.
    EXPECT_EQ(mapped->style().colorBGR(), 0xFF);
    EXPECT_EQ(mapped->style().alpha(), 100);
    EXPECT_EQ(mapped->style().width(), 40);
    // The item's figure is left as it was.
    const auto* held = dynamic_cast<const MSimpleLineSegment*>(math.shape()->elementAt(0));
    ASSERT_NE(held, nullptr);
    // The held figure keeps its graph coordinates and its own colour.
    EXPECT_EQ(held->point1, MPoint(1, 2));
    EXPECT_EQ(held->style().colorBGR(), 0x123456);

    // A graph that converts nothing draws nothing.
    MGeometryGraph empty;
    // A default plane has no usable window, so nothing is drawn or added.
    EXPECT_EQ(empty.graphRelation(&math, 0xFF, 1.0), nullptr);
    EXPECT_EQ(empty.elementCount(), 0);
}

} // namespace relations_test
