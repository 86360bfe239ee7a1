// The three-dimensional axes and what is plotted into them.

#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/solids/M3DGraph.h"
#include "object/MException.h"
#include "support/object_archive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace graph3d_test {

namespace {

// Looks up a named element, case-sensitive and nested included, and views it as a shape. It gives
// null when no element has the name.
const MShape* group(const M3DGraph& g, const char* name)
{
    const MGeometryElement* e = g.findElement(name, false);
    return e != nullptr ? e->asShape() : nullptr;
}

// Gives the named group's child count, or -1 when the name is missing, so a missing group fails
// the count checks without crashing.
int countIn(const M3DGraph& g, const char* name)
{
    const MShape* s = group(g, name);
    return s != nullptr ? s->elementCount() : -1;
}

// The axis letter is the group's last child. The group must exist, since s is dereferenced without
// a check.
const MLabel* letterOf(const M3DGraph& g, const char* name)
{
    const MShape* s = group(g, name);
    return dynamic_cast<const MLabel*>(s->elementAt(s->elementCount() - 1));
}

} // namespace

TEST(Graph3D, BuildLaysOutTheAxes)
{
    // Size 2880 with 4 ticks: the y and z units are 2880 / 2 / 4 = 360 along their screen axes,
    // and the x unit points down and to the left at about (-179.25, -150.41).
    const M3DGraph g(2880, 4, 1, "G");
    EXPECT_DOUBLE_EQ(g.yUnit().x, 360);
    EXPECT_DOUBLE_EQ(g.zUnit().y, 360);
    EXPECT_NEAR(g.xUnit().x, -179.25, 0.01);
    EXPECT_NEAR(g.xUnit().y, -150.41, 0.01);
    // Twelve children in drawing order: the eight octant layers mixed in with the negative axes
    // and the three positive axes.
    ASSERT_EQ(g.elementCount(), 12);
    const char* order[] = {"Octant 7", "Negative Axes", "Octant 3", "+Z-axis",
                           "Octant 6", "Octant 8",      "Octant 5", "+Y-axis",
                           "+X-axis",  "Octant 2",      "Octant 4", "Octant 1"};
    for (int i = 0; i < 12; ++i)
        EXPECT_STREQ(g.elementAt(i)->name().constData(), order[i]);
    // With letters on, +Z holds 6 children and +Y and +X hold 7 each; the negative axes hold 17.
    EXPECT_EQ(countIn(g, "Negative Axes"), 17);
    EXPECT_EQ(countIn(g, "+Z-axis"), 6);
    EXPECT_EQ(countIn(g, "+Y-axis"), 7);
    EXPECT_EQ(countIn(g, "+X-axis"), 7);
    for (int o = 1; o <= 8; ++o)
        EXPECT_EQ(g.octantGroup(o, 0)->elementCount(), 0);

    // The axis half length L = 1440 + 374; x reaches 0.65 L.
    const auto* y = dynamic_cast<const MSimpleLineSegment*>(group(g, "+Y-axis")->elementAt(0));
    ASSERT_NE(y, nullptr);
    // The +Y axis therefore ends at x = 1814.
    EXPECT_NEAR(y->point2.x, 1814, 1e-9);
    const auto* x = dynamic_cast<const MSimpleLineSegment*>(group(g, "+X-axis")->elementAt(0));
    // The x axis is 0.65 × 1814 = 1179.1 long.
    EXPECT_NEAR(x->length(), 1179.1, 0.01);
    // The ticks at 360, 720, 1080 and 1440 along y.
    for (int i = 1; i <= 4; ++i) {
        const auto* tick =
            dynamic_cast<const MSimpleLineSegment*>(group(g, "+Y-axis")->elementAt(1 + i));
        ASSERT_NE(tick, nullptr);
        EXPECT_NEAR(tick->midpoint().x, 360.0 * i, 1e-9);
        // Each tick sits at 360 i along y and is drawn with width 8.
        EXPECT_EQ(tick->style().width(), 8);
    }
    // The letters are placed from their points along their directions.
    const MLabel* lx = letterOf(g, "+X-axis");
    const MLabel* ly = letterOf(g, "+Y-axis");
    const MLabel* lz = letterOf(g, "+Z-axis");
    ASSERT_NE(lx, nullptr);
    ASSERT_NE(ly, nullptr);
    ASSERT_NE(lz, nullptr);
    // Each letter's box lies beyond its point along the direction given:
    // "x" and "z" to the right, "y" down and to the left along x.
    auto placedAlong = [](const MLabel* label, const MPoint& at, const MVector& d) {
        int x0, x1, y0, y1;
        label->getExtent(0, 0, x0, x1, y0, y1, false);
        const MVector toCentre(at, MPoint((x0 + x1) / 2.0, (y0 + y1) / 2.0));
        return toCentre.x * d.x + toCentre.y * d.y > 0.9 * toCentre.length() * d.length();
    };
    EXPECT_TRUE(placedAlong(lx, MPoint(-783.24, -757.91), g.yUnit()));
    EXPECT_TRUE(placedAlong(ly, MPoint(1814, -50), g.xUnit()));
    EXPECT_TRUE(placedAlong(lz, MPoint(70, 1814), g.yUnit()));
}

TEST(Graph3D, WithoutLettersAndRebuilding)
{
    // A third argument of 0 drops the letters, leaving one child fewer on each positive axis: 5
    // and 6.
    M3DGraph g(2880, 4, 0, "G");
    EXPECT_EQ(countIn(g, "+Z-axis"), 5);
    EXPECT_EQ(countIn(g, "+Y-axis"), 6);
    const QByteArray before = storeObject(g);
    // A size of 0, a tick count of 0 or a NaN size is refused, and the stored record stays the
    // same byte for byte.
    g.build(0, 4, 1);
    g.build(2880, 0, 1);
    g.build(std::numeric_limits<double>::quiet_NaN(), 4, 1);
    EXPECT_EQ(storeObject(g), before);
    g.addPoint3D(1, 1, 1, 1, 0);
    // A valid rebuild with size 1000 and one tick clears the plotted points too and makes the y
    // unit 1000 / 2 / 1 = 500.
    g.build(1000, 1, 1);
    EXPECT_EQ(g.elementCount(), 12);
    EXPECT_EQ(g.octantGroup(1, 0)->elementCount(), 0) << "plotted points go too";
    EXPECT_DOUBLE_EQ(g.yUnit().x, 500);
    EXPECT_EQ(countIn(g, "+Y-axis"), 1 + 1 + 1 + 1);

    // project sums x, y and z times their units, so z = -2 with a z unit of 500 gives screen y
    // -1000.
    EXPECT_EQ(g.project(0, 0, 0), MPoint(0, 0));
    EXPECT_EQ(g.project(1, 0, 0), MPoint(g.xUnit()));
    EXPECT_EQ(g.project(0, 0, -2), MPoint(0, -1000));
}

TEST(Graph3D, Octants)
{
    struct Case
    {
        double x, y, z;
        int octant;
    };
    // Zero counts as positive, so the origin falls in octant 1. The signs give octants 1 (+,+,+),
    // 2 (−,+,+), 3 (−,−,+) and 4 (+,−,+), and 5..8 follow the same order with z negative. A tiny
    // 1e-15 is still positive.
    const Case cases[] = {
        {0, 0, 0, 1},    {-2, 0, 0, 2},  {0, -3, 0, 4},     {0, 0, -1, 5},  {0, -2, -1, 8},
        {-1, -1, -1, 7}, {1, 2, 3, 1},   {-1, 2, 3, 2},     {-1, -2, 3, 3}, {1, -2, 3, 4},
        {1, 2, -3, 5},   {-1, 2, -3, 6}, {1e-15, -1, 1, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(M3DGraph::octantOf(c.x, c.y, c.z), c.octant) << c.x << " " << c.y << " " << c.z;
    // A NaN coordinate has no octant and gives 0.
    EXPECT_EQ(M3DGraph::octantOf(std::nan(""), 1, 1), 0);
    // A single zero coordinate puts the point on a coordinate plane.
    EXPECT_EQ(M3DGraph::isOnCoordinatePlane(1, 0, 2), 1);
    EXPECT_EQ(M3DGraph::isOnCoordinatePlane(1, 2, 3), 0);

    const M3DGraph g(2880, 4, 1, "G");
    // A first argument of 0 picks the layer by the second, and 0 or 9 there falls back to octant
    // 1. A first argument outside 0..8 gives null, as does any call on a graph that was never
    // built.
    EXPECT_STREQ(g.octantGroup(0, 5)->name().constData(), "Octant 5");
    EXPECT_STREQ(g.octantGroup(0, 0)->name().constData(), "Octant 1");
    EXPECT_STREQ(g.octantGroup(0, 9)->name().constData(), "Octant 1");
    EXPECT_EQ(g.octantGroup(9, 1), nullptr);
    EXPECT_EQ(g.octantGroup(-1, 1), nullptr);
    EXPECT_EQ(M3DGraph().octantGroup(1, 0), nullptr);
}

TEST(Graph3D, PlottingGoesIntoTheOctantLayers)
{
    M3DGraph g(2880, 4, 1, "G");
    // Plotting (2, 3, 4) with fourth argument 1 adds three guide lines with style code 1 and then
    // the dot. The dot sits at the projection with width 100.
    MPointElement* dot = g.addPoint3D(2, 3, 4, 1, 0);
    ASSERT_NE(dot, nullptr);
    const MShape* first = g.octantGroup(1, 0);
    ASSERT_EQ(first->elementCount(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(first->elementAt(i)->style().lineStyle() & 0xF, 1);
    EXPECT_EQ(first->elementAt(3), dot);
    EXPECT_EQ(dot->center, g.project(2, 3, 4));
    EXPECT_EQ(dot->style().width(), 100);

    // With fourth argument 2 each guide line carries an arrow and goes to the layer it lies in.
    // Two go to octant 2, and the third, ending at z -0.85, goes to octant 6 with its arrow and
    // the dot, all coloured 255.
    dot = g.addPoint3D(-2, 3, -1, 2, 255);
    EXPECT_EQ(g.octantGroup(2, 0)->elementCount(), 2 + 2) << "two arrowed segments";
    EXPECT_EQ(g.octantGroup(6, 0)->elementCount(), 2 + 1) << "the third, its arrow, the dot";
    EXPECT_EQ(g.octantGroup(6, 0)->elementAt(2), dot);
    EXPECT_EQ(dot->style().colorBGR(), 255);
    const auto* last = dynamic_cast<const MSimpleLineSegment*>(g.octantGroup(6, 0)->elementAt(0));
    EXPECT_EQ(last->point2, g.project(-2, 3, -0.85));
    // An arrow along z stands upright; one along x or y is sheared flat.
    const auto* upright = dynamic_cast<const MSimplePolygon*>(g.octantGroup(6, 0)->elementAt(1));
    const auto* flat = dynamic_cast<const MSimplePolygon*>(g.octantGroup(2, 0)->elementAt(1));
    ASSERT_NE(upright, nullptr);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(upright->style().colorBGR(), 255);
    // The upright arrow's tip lies straight above its notch, while the flat arrow's differ in y by
    // more than 1.
    EXPECT_NEAR(upright->points()[0].x, upright->points()[3].x, 1e-9) << "tip above the notch";
    EXPECT_GT(std::fabs(flat->points()[0].y - flat->points()[3].y), 1);

    // Fourth argument 3 adds twelve lines with style code 1 and then the dot, 13 children in
    // octant 4.
    g.addPoint3D(3, -2, 0, 3, 0);
    const MShape* fourth = g.octantGroup(4, 0);
    ASSERT_EQ(fourth->elementCount(), 13);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(fourth->elementAt(i)->style().lineStyle() & 0xF, 1) << i;

    // Without letters, only the first three of the twelve lines have style code 1 and the other
    // nine have 0.
    M3DGraph box(2880, 4, 0, "B");
    box.addPoint3D(1, 2, 3, 3, 0);
    const MShape* boxLayer = box.octantGroup(1, 0);
    ASSERT_EQ(boxLayer->elementCount(), 13);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(boxLayer->elementAt(i)->style().lineStyle() & 0xF, i < 3 ? 1 : 0) << i;

    const int before = g.octantGroup(1, 0)->elementCount() + g.octantGroup(7, 0)->elementCount();
    // This segment from (1,1,1) to (-1,-1,-1) adds nothing to the layers of either end.
    g.addSegment3D(1, 1, 1, -1, -1, -1, 0, 0, 0, 0, -1);
    EXPECT_EQ(g.octantGroup(1, 0)->elementCount() + g.octantGroup(7, 0)->elementCount(), before);

    // Not built: no layers.
    M3DGraph empty;
    // A graph that was never built has no layers, so plotting returns null and adds nothing.
    EXPECT_EQ(empty.addPoint3D(1, 1, 1, 2, 0), nullptr);
    EXPECT_EQ(empty.elementCount(), 0);
}

TEST(Graph3D, ALayerMustBeAGroup)
{
    // A document may name anything "Octant 1".
    M3DGraph hostile;
    hostile.addElement(new MPointElement(0, 0, "Octant 1"));
    hostile.addElement(new MShape("Octant 2"));
    // octantGroup accepts a layer only if it is a group. The point named "Octant 1" gives null,
    // and so does plotting with fourth argument 3.
    EXPECT_EQ(hostile.octantGroup(1, 0), nullptr);
    EXPECT_EQ(hostile.addPoint3D(1, 1, 1, 3, 0), nullptr);
    // addPointElement still returns an element in that case.
    EXPECT_NE(hostile.addPointElement(-1, 1, 1, 0), nullptr);
}

TEST(Graph3D, ARecordKeepsTheGraphAndItsPlots)
{
    // The reloaded graph matches the original in bytes, size, tick count, units and equality.
    M3DGraph g(2880, 4, 1, "G");
    g.addPoint3D(1, -2, 3, 2, 255);
    const QByteArray bytes = storeObject(g);
    M3DGraph read;
    loadObject(bytes, read);
    EXPECT_EQ(storeObject(read), bytes);
    EXPECT_DOUBLE_EQ(read.size(), 2880);
    EXPECT_EQ(read.tickCount(), 4);
    EXPECT_EQ(read.xUnit(), g.xUnit());
    EXPECT_TRUE(read.isEqual(&g));
    // Plotting works without a new build.
    EXPECT_NE(read.addPoint3D(-1, -1, -1, 1, 0), nullptr);
    const M3DGraph copy(read);
    EXPECT_EQ(storeObject(copy), storeObject(read));

    QByteArray newer = bytes;
    // The schema follows the shape's record: size, count and three vectors
    // (20 bytes each) after it.
    const int at = bytes.size() - 3 * 20 - 4 - 8 - 4;
    // The offset is 3 × 20 + 4 + 8 + 4 = 76 bytes back from the end, and schema 1 is found there.
    ASSERT_EQ(bytes.mid(at, 4), RecordBytes().i32(1).bytes());
    newer.replace(at, 4, RecordBytes().i32(2).bytes());
    M3DGraph kept(1000, 2, 0, "kept");
    // Schema 2 is newer, so loading throws, and the target keeps its own size of 1000.
    EXPECT_THROW(loadObject(newer, kept), MLoadingFutureVersionException);
    EXPECT_DOUBLE_EQ(kept.size(), 1000);
}

} // namespace graph3d_test
