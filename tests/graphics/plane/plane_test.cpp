// The coordinate plane itself: window and conversions, containment, border
// crossings, adding in graph units, the leaf moves, and the record.

#include "Common/expression/MExpression.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/figures/MPolyLine.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/shapes/MLineSegment.h"
#include "support/figure_samples.h"
#include "support/object_archive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace plane_test {

namespace {

// The window -10..10 by -5..5 on 4320 x 2880 layout units: sx 216, sy 288.
MGeometryGraph wideGraph()
{
    // The fifth argument spans the y range and the sixth the x range: 4320 / 20 gives 216 layout
    // units per x unit and 2880 / 10 gives 288 per y unit. Graph zero falls on layout zero, so the
    // conversions below are pure scaling.
    return MGeometryGraph(-10, 10, -5, 5, 2880, 4320, CString());
}

} // namespace

TEST(CoordinatePlane, ScaleFactorsAndConversions)
{
    MGeometryGraph graph = wideGraph();
    EXPECT_DOUBLE_EQ(graph.deviceUnitsPerX(), 216);
    EXPECT_DOUBLE_EQ(graph.deviceUnitsPerY(), 288);
    MPoint p(1, 1);
    // graphToDevicePoint both returns the converted point and rewrites its argument, which the
    // next check relies on: (1, 1) becomes (1 × 216, 1 × 288).
    EXPECT_EQ(graph.graphToDevicePoint(p), MPoint(216, 288));
    EXPECT_EQ(p, MPoint(216, 288));
    MPoint q(-432, 144);
    // Going back divides by the same factors: -432 / 216 = -2 and 144 / 288 = 0.5.
    EXPECT_EQ(graph.deviceToGraphPoint(q), MPoint(-2, 0.5));
    MVector v(-432, 144);
    // The copy form accepts an MVector and returns the result as an MPoint, here the same (-2,
    // 0.5).
    EXPECT_EQ(graph.deviceToGraphPointCopy(v), MPoint(-2, 0.5));
    EXPECT_EQ(graph.graphToDevicePointCopy(MPoint(0.5, -1)), MPoint(108, -288));
    // Lengths use the factor of their own axis, so the same 2 becomes 432 across and 576 up.
    EXPECT_DOUBLE_EQ(graph.xLengthToDevice(2), 432);
    EXPECT_DOUBLE_EQ(graph.yLengthToDevice(2), 576);

    // A whole element, there and back.
    MSimpleLineSegment segment(1, 1, -2, 0.5, CString());
    // Both endpoints of the segment are converted in place, each by the point rule above.
    graph.graphToDeviceShape(&segment);
    EXPECT_EQ(segment.point1, MPoint(216, 288));
    EXPECT_EQ(segment.point2, MPoint(-432, 144));
    // The reverse conversion restores the graph coordinates exactly, since every value here
    // divides evenly.
    graph.deviceToGraphElement(&segment);
    EXPECT_EQ(segment.point1, MPoint(1, 1));
}

TEST(CoordinatePlane, ContainmentAndEdges)
{
    const MGeometryGraph graph = wideGraph();
    struct Case
    {
        double x, y;
        // contained and nearEdgeAtZero hold the 1 or 0 the plane returns, not bools.
        int contained;
        int nearEdgeAtZero;
    };
    // The border counts as inside, so (10, 5) and (-10, -5) are contained. With a margin of 0,
    // only the two points just outside the window count as near an edge.
    const Case cases[] = {
        {0, 0, 1, 0},      {10, 5, 1, 0},      {-10, -5, 1, 0},
        {10.001, 0, 0, 1}, {0, -5.0001, 0, 1}, {3, 4.9, 1, 0},
    };
    for (const Case& c : cases) {
        // containsXY takes its coordinates by pointer; the streamed text names the failing case.
        EXPECT_EQ(graph.containsXY(&c.x, &c.y), c.contained) << c.x << ", " << c.y;
        EXPECT_EQ(graph.isNearEdge(MPoint(c.x, c.y), 0), c.nearEdgeAtZero) << c.x << ", " << c.y;
    }
    // 180 layout units are 0.83 graph units across and 0.625 up.
    EXPECT_EQ(graph.isNearEdge(MPoint(9.2, 0), 180), 1);
    // 9.1 is 0.9 from the right edge, past the 0.83 margin, whereas 9.2 is 0.8 in and so within
    // it.
    EXPECT_EQ(graph.isNearEdge(MPoint(9.1, 0), 180), 0);
    // 4.4 is 0.6 below the top, inside the 0.625 vertical margin, so the margin is converted with
    // each axis's own factor.
    EXPECT_EQ(graph.isNearEdge(MPoint(0, 4.4), 180), 1);
}

TEST(CoordinatePlane, BorderCrossings)
{
    // A square 20 by 20 window on 2880 units, so both axes share 144 layout units per graph unit.
    const MGeometryGraph graph(-10, 10, -10, 10, 2880, 2880, CString());
    struct Case
    {
        double x1, y1, x2, y2;
        int found;
        double x, y;
    };
    // found is 1 when the segment passes through the border somewhere between its ends; x and y
    // are then that point. A crossing of an edge's line outside the window does not count.
    const Case cases[] = {
        // Out through the right side.
        {0, 0, 20, 10, 1, 10, 5},
        // In from the top, either order.
        {2, 20, 2, 0, 1, 2, 10},
        {2, 0, 2, 20, 1, 2, 10},
        // A segment that cuts past a corner: it crosses the line x = 10
        // outside the window (at y = 11) after the top edge at x = 9 1/3.
        {8, 8, 12, 14, 1, 28.0 / 3, 10},
        // Ending exactly on the border crosses nothing.
        {0, 0, 10, 0, 0, 0, 0},
        {10, 0, 20, 0, 0, 0, 0},
        // Wholly inside.
        {1, 1, 2, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // -99 marks the outputs as untouched, so a miss can be told apart from a crossing written
        // at the origin.
        double x = -99, y = -99;
        // The crossing is written through the two reference arguments, and the return value says
        // whether one was found.
        const int found = graph.borderCrossing(c.x1, c.y1, c.x2, c.y2, x, y);
        EXPECT_EQ(found, c.found) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
        if (c.found) {
            // A tolerance instead of equality, because 28 / 3 has no exact double.
            EXPECT_NEAR(x, c.x, 1e-12);
            EXPECT_NEAR(y, c.y, 1e-12);
        } else {
            // On a miss, borderCrossing must leave x as it was.
            EXPECT_EQ(x, -99);
        }
    }
}

TEST(CoordinatePlane, AddingInGraphUnits)
{
    MGeometryGraph graph = wideGraph();
    // addPoint takes graph units: (10, -5) lands at (10 × 216, -5 × 288) = (2160, -1440), on the
    // corner and so still inside.
    MPointElement* corner = graph.addPoint(MPoint(10, -5));
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->center, MPoint(2160, -1440));
    // 72 is the width a new dot gets here.
    EXPECT_EQ(corner->style().width(), 72);
    // A point outside the window returns null and adds nothing, so the count stays at the one
    // corner dot.
    EXPECT_EQ(graph.addPoint(MPoint(10.001, 0)), nullptr);
    EXPECT_EQ(graph.elementCount(), 1);

    auto* segment = new MSimpleLineSegment(1, 1, 2, 2, CString());
    // addPointElement returns the element it was given, after adding it.
    EXPECT_EQ(graph.addPointElement(segment), segment);
    // Only the first point is converted.
    EXPECT_EQ(segment->point1, MPoint(216, 288));
    EXPECT_EQ(segment->point2, MPoint(2, 2));

    // The segment sits inside a shape named s; addInGraphUnits converts the nested element's
    // points too.
    auto* shape = new MShape(new MSimpleLineSegment(0, 0, 1, 1, CString()), "s");
    graph.addInGraphUnits(shape);
    EXPECT_EQ(static_cast<MSimpleLineSegment*>(shape->elementAt(0))->point2, MPoint(216, 288));
    // The corner dot, the segment and the shape make three.
    EXPECT_EQ(graph.elementCount(), 3);
}

TEST(CoordinatePlane, UnusableWindowConvertsNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    MGeometryGraph named("g");
    // Each plane lacks a usable window: the default, an x or y range of zero width, a layout size
    // of zero, below zero, NaN or infinite, and an x range given high before low.
    MGeometryGraph cases[] = {
        MGeometryGraph(CString()),
        MGeometryGraph(0, 0, -5, 5, 100, 100, CString()),
        MGeometryGraph(-5, 5, 3, 3, 100, 100, CString()),
        MGeometryGraph(-5, 5, -5, 5, 0, 100, CString()),
        MGeometryGraph(-5, 5, -5, 5, 100, -1, CString()),
        MGeometryGraph(-5, 5, -5, 5, nan, 100, CString()),
        MGeometryGraph(-5, 5, -5, 5, 100, std::numeric_limits<double>::infinity(), CString()),
        MGeometryGraph(6, -6, -5, 5, 100, 100, CString()),
    };
    for (MGeometryGraph& graph : cases) {
        EXPECT_FALSE(graph.hasUsableWindow());
        MPoint p(3, 4);
        // Without a window the point comes back as given rather than scaled.
        EXPECT_EQ(graph.graphToDevicePoint(p), MPoint(3, 4));
        EXPECT_EQ(graph.deviceUnitsPerX(), 0);
        // Every adding and drawing call below must refuse, so the count stays at zero.
        EXPECT_EQ(graph.addPoint(MPoint(0, 0)), nullptr);
        EXPECT_EQ(graph.addInGraphUnits(new MSimpleLineSegment(0, 0, 1, 1, CString())), nullptr);
        EXPECT_EQ(graph.addOpenDot(MPoint(0, 0), 0), nullptr);
        // buildAxesAndGrid returns nothing; the element count after it shows it added no axes.
        graph.buildAxesAndGrid(1, 1, 1, 1, 1, 1, 0);
        EXPECT_EQ(graph.plotFunction(MExpression("x"), 0, 0, 1, 1, 1, 1, 0.01, nullptr), nullptr);
        EXPECT_EQ(graph.elementCount(), 0);
        CString error;
        // Both a shape command and an inequality return null.
        EXPECT_EQ(graph.drawUserCommand("circle(0, 0, 1)", 0, 1, "", &error), nullptr);
        EXPECT_EQ(graph.drawUserCommand("y < x", 0, 1, "", &error), nullptr);
        EXPECT_EQ(graph.elementCount(), 0);
        // It still saves and reads back unchanged.
        const QByteArray bytes = storeObject(graph);
        MGeometryGraph again;
        loadObject(bytes, again);
        EXPECT_EQ(storeObject(again), bytes);
    }
}

TEST(CoordinatePlane, FindsItsAxes)
{
    // This longer constructor builds axes, which the lookups below find; the short constructor
    // beneath builds none.
    MGeometryGraph graph(-5, 5, -5, 5, 1440, 1440, 0, 0, 0, 0, CString(), 1, 1, 0);
    ASSERT_NE(graph.findXAxis(), nullptr);
    ASSERT_NE(graph.findYAxis(), nullptr);
    // The X axis is found as a group with this name.
    EXPECT_STREQ(graph.findXAxis()->name().constData(), "X-Axis Group");
    EXPECT_EQ(MGeometryGraph(CString()).findXAxis(), nullptr);
    // Something else in first place is no axis.
    MGeometryGraph other = wideGraph();
    other.addElement(new MLineSegment(0, 0, 1, 1, "line"));
    // A plane from wideGraph has no axes, so the added segment is its first child.
    EXPECT_EQ(other.findXAxis(), nullptr);
}

TEST(CoordinatePlane, LeafMoves)
{
    // build makes a fresh tree each time, since every move below changes the tree it works on: p1,
    // a nested shape with l1, p2 and d1, the segment s, and a polyline curve with an end
    // arrowhead.
    auto build = [] {
        auto* tree = new MShape("tree");
        tree->addElement(new MSimplePolygon(1, "p1"));
        auto* nested = new MShape("nested");
        nested->addElement(new MSimplePolyLine("l1"));
        nested->addElement(new MSimplePolygon(0, "p2"));
        nested->addElement(new MPointElement(1, 1, "d1"));
        tree->addElement(nested);
        tree->addElement(new MSimpleLineSegment(0, 0, 1, 1, "s"));
        auto* polyline = new MPolyLine("curve");
        polyline->addPoint(MPoint(0, 0));
        polyline->addPoint(MPoint(1, 0));
        polyline->addEndArrow(1);
        tree->addElement(polyline);
        return std::unique_ptr<MShape>(tree);
    };
    auto tree = build();
    MShape polygons("polygons");
    // polygons is a stack object that takes the moved leaves; they are removed from tree.
    tree->movePolygonsTo(&polygons);
    // Depth first: p1, p2, then the curve's arrowhead.
    ASSERT_EQ(polygons.elementCount(), 3);
    EXPECT_STREQ(polygons.elementAt(0)->name().constData(), "p1");
    EXPECT_STREQ(polygons.elementAt(1)->name().constData(), "p2");
    // Four leaves remain: l1, d1, s and the curve.
    EXPECT_EQ(tree->leafCount(), 4);
    MShape lines("lines");
    // The two polylines are l1 and the curve, so one dot and then s are left.
    tree->movePolyLinesTo(&lines);
    EXPECT_EQ(lines.elementCount(), 2);
    MShape dots("dots");
    tree->movePointElementsTo(&dots);
    EXPECT_EQ(dots.elementCount(), 1);
    EXPECT_EQ(tree->leafCount(), 1);

    // A null target deletes them and leaves the rest.
    auto other = build();
    // With no target the polygons are deleted instead of moved.
    other->movePolygonsTo(nullptr);
    EXPECT_FALSE(other->containsSimplePolygon());
    // The same four leaves remain as when the polygons were moved.
    EXPECT_EQ(other->leafCount(), 4);
    // A target inside the tree is not searched again.
    auto self = build();
    auto* inner = static_cast<MShape*>(self->elementAt(1));
    // inner is the nested shape holding l1, p2 and d1; p2 stays in place while p1 and the
    // arrowhead are appended, giving 3 + 2 = 5.
    self->movePolygonsTo(inner);
    EXPECT_EQ(inner->elementCount(), 5);
}

TEST(CoordinatePlaneRecord, RoundTripsAndReadsOlderSchema)
{
    // A plane named G, with 2000 layout units across y and 3000 across x.
    MGeometryGraph graph(-7, 9, -3, 12, 2000, 3000, 1, 1, 0, 1, "G", 2, 3, 0);
    graph.setXVariable("t");
    graph.setYVariable("s");
    const QByteArray bytes = storeObject(graph);
    MGeometryGraph loaded;
    loadObject(bytes, loaded);
    // Equal bytes after a store, load and store cycle show that every stored field came back.
    EXPECT_EQ(storeObject(loaded), bytes);
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    // getRange reports the window as ints.
    loaded.getRange(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, -7);
    EXPECT_EQ(yMax, 12);
    EXPECT_EQ(loaded.deviceWidth(), 3000);
    EXPECT_STREQ(loaded.xVariable().constData(), "t");
    EXPECT_STREQ(loaded.yVariable().constData(), "s");
    // Unit kinds are not stored.
    EXPECT_EQ(loaded.xUnitKind(), 1);
    EXPECT_EQ(loaded.yUnitKind(), 1);
    EXPECT_EQ(loaded.elementCount(), graph.elementCount());

    // Schema 1 has no variable names.
    QByteArray older = storeObject(MGeometryGraph(-1, 1, -1, 1, 100, 100, "old"));
    // schema, two doubles, four ints, then "x" and "y" (a length byte each).
    const int schemaAt = older.size() - 4 - 2 * 8 - 4 * 4 - 2 * 2;
    ASSERT_EQ(older.at(schemaAt), 2);
    // Marking it schema 1 and dropping the four trailing name bytes gives the shape of a schema 1
    // record.
    older[schemaAt] = 1;
    older.chop(4);
    MGeometryGraph fromOlder;
    loadObject(older, fromOlder);
    // A schema 1 record reads back with the default x variable.
    EXPECT_STREQ(fromOlder.xVariable().constData(), "x");
    // A newer schema is refused and changes nothing.
    QByteArray newer = storeObject(MGeometryGraph(-1, 1, -1, 1, 100, 100, "new"));
    // The same offset holds because this record has the same layout.
    newer[schemaAt] = 3;
    EXPECT_FALSE(tryLoadObject(newer, fromOlder));
    // fromOlder keeps the name from its earlier load, so the failed read changed nothing.
    EXPECT_STREQ(fromOlder.name().constData(), "old");
}

TEST(CoordinatePlaneRecord, HostileWindowsAndSizes)
{
    // A plane stored with a window of 0..0 and one of a billion inches: they
    // read, save the same, are drawn and measured without harm, and the
    // first converts nothing.
    MGeometryGraph empty(0, 0, 0, 0, 1440, 1440, "e");
    empty.addElement(new MSimpleLineSegment(0, 0, 100, 100, "s"));
    // 1.44e12 layout units across 20 graph units puts 7.2e10 units in each graph unit.
    MGeometryGraph huge(-10, 10, -10, 10, 1.44e12, 1.44e12, 1, 1, 0, 1, "h", 1, 1, 0);
    huge.plotFunction(MExpression("x^2"), 0, 0, 1, 1, 1, 1, 0.01, nullptr);
    // Both planes must read back, save the same bytes, and save them again after useFigure.
    for (MGeometryGraph* graph : {&empty, &huge}) {
        const QByteArray bytes = storeObject(*graph);
        MGeometryGraph loaded;
        ASSERT_TRUE(tryLoadObject(bytes, loaded));
        EXPECT_EQ(storeObject(loaded), bytes);
        useFigure(loaded);
        EXPECT_EQ(storeObject(loaded), bytes);
    }
    MGeometryGraph loaded;
    loadObject(storeObject(empty), loaded);
    // The reloaded 0..0 window converts nothing, so addPoint refuses and only the stored segment
    // is counted.
    EXPECT_EQ(loaded.addPoint(MPoint(0, 0)), nullptr);
    EXPECT_EQ(loaded.elementCount(), 1);
}

} // namespace plane_test
