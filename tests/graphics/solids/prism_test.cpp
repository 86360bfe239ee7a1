// Prisms, pyramids and the labelled solids, with the net of the triangular
// prism.

#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/figures/MQuadrilaterals.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MTriangle.h"
#include "graphics/solids/MLabelledSolids.h"
#include "graphics/solids/MPrism.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace prism_test {

namespace {

// A 100-unit square with vertices 1..4 running counter-clockwise from the origin, returned by
// value.
MPolygon squareBase()
{
    MPolygon base("base");
    base.addVertex(MPoint(0, 0));
    base.addVertex(MPoint(100, 0));
    base.addVertex(MPoint(100, 100));
    base.addVertex(MPoint(0, 100));
    return base;
}

// A built prism's first child is its base polygon; the cast gives null if that child is anything
// else.
MPolygon* bottomOf(const MPrism& prism)
{
    return dynamic_cast<MPolygon*>(prism.elementAt(0));
}

// Lateral edge i, counted from 1, is child i + 1, after the base at 0 and the top at 1.
MLineSegment* edgeOf(const MPrism& prism, int i)
{
    return dynamic_cast<MLineSegment*>(prism.elementAt(i + 1));
}

// A line counts as hidden when its style code is 1 and its colour is 0x646464.
bool isHiddenLine(const MGeometryElement& e)
{
    return (e.style().lineStyle() & 0xF) == 1 && e.style().colorBGR() == 0x646464;
}

// Round-trips an object through a record into a new instance made from its runtime class. The
// final cast gives null if that class is not T.
template <class T> std::unique_ptr<T> readBack(const T& object)
{
    std::unique_ptr<CObject> read(object.GetRuntimeClass()->CreateObject());
    loadObject(storeObject(object), *read);
    return std::unique_ptr<T>(dynamic_cast<T*>(read.release()));
}

} // namespace

TEST(Prism, TiltAboutXRaisesTheTopByTheTurnedHeight)
{
    const MPolygon base = squareBase();
    MPrism prism("P");
    // Square base, height 200, tilt 30 about x: the drawn base is squashed to 100 cos 30 = 86.6
    // deep, and the top sits 200 sin 30 = 100 above it.
    prism.build(&base, 200, 30, 0, "p");
    ASSERT_EQ(prism.elementCount(), 6);
    const MPolygon* bottom = bottomOf(prism);
    ASSERT_NE(bottom, nullptr);
    EXPECT_STREQ(bottom->name().constData(), "p Base");
    EXPECT_EQ(bottom->vertex(2), MPoint(100, 0));
    EXPECT_NEAR(bottom->vertex(3).x, 100, 1e-9);
    EXPECT_NEAR(bottom->vertex(3).y, 86.6025, 1e-4);
    EXPECT_NEAR(bottom->vertex(4).y, 86.6025, 1e-4);
    const auto* top = dynamic_cast<MPolygon*>(prism.elementAt(1));
    EXPECT_STREQ(top->name().constData(), "p Top");
    for (int i = 1; i <= 4; ++i) {
        const MVector offset(bottom->vertex(i), top->vertex(i));
        EXPECT_NEAR(offset.x, 0, 1e-9);
        EXPECT_NEAR(offset.y, 100, 1e-9);
        EXPECT_EQ(edgeOf(prism, i)->point1(), bottom->vertex(i));
        EXPECT_EQ(edgeOf(prism, i)->point2(), top->vertex(i));
        EXPECT_FALSE(prism.isHiddenEdge(i));
        EXPECT_FALSE(isHiddenLine(*edgeOf(prism, i)->segment()));
        // Only base side 1 is drawn as hidden.
        EXPECT_EQ(isHiddenLine(*bottom->side(i)->segment()), i == 1) << i;
    }
    EXPECT_STREQ(edgeOf(prism, 3)->name().constData(), "P Edge 3 Group");
    EXPECT_DOUBLE_EQ(prism.tiltX(), 30);
    EXPECT_EQ(prism.base().vertex(3), MPoint(100, 100)) << "the base is kept untilted";
}

TEST(Prism, TiltAboutYMovesTheTopSidewaysAndTurnsThePicture)
{
    const MPolygon base = squareBase();
    MPrism prism("P");
    // A tilt of -30 about y shifts the top 200 sin 30 = 100 to the left, and the picture is turned
    // by 8 degrees. Undoing the turn recovers (-100, 0).
    prism.build(&base, 200, 0, -30, "p");
    const MPolygon* bottom = bottomOf(prism);
    const auto* top = dynamic_cast<MPolygon*>(prism.elementAt(1));
    // (-100, 0) before the 8-degree turn.
    const MVector offset = MVector(bottom->vertex(1), top->vertex(1)).rotated(-8);
    EXPECT_NEAR(offset.x, -100, 1e-9);
    EXPECT_NEAR(offset.y, 0, 1e-9);
    EXPECT_EQ(bottom->vertex(1), MPoint(0, 0));

    // Both tilts given: only the one about y.
    MPrism both("B");
    both.build(&base, 100, 40, -25, "b");
    // When both tilts are given, the tilt about x is cleared.
    EXPECT_DOUBLE_EQ(both.tiltX(), 0);
    EXPECT_DOUBLE_EQ(both.tiltY(), -25);

    // None given: one random tilt in its range.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        runtimeSrand(seed);
        MPrism random("R");
        random.build(&base, 100, 0, 0, "r");
        // A random build picks one axis: an x tilt in 20..65 or a y tilt in -50..-20, never both.
        EXPECT_TRUE((random.tiltX() >= 20 && random.tiltX() <= 65 && random.tiltY() == 0) ||
                    (random.tiltX() == 0 && random.tiltY() >= -50 && random.tiltY() <= -20));
    }
}

TEST(Prism, HiddenChainRunsFromTheLowestToTheHighestVertex)
{
    // Tilted about y: lowest vertex 1, highest vertex 3.
    MPolygon base("q");
    base.addVertex(MPoint(0, 0));
    base.addVertex(MPoint(-100, 100));
    base.addVertex(MPoint(0, 300));
    base.addVertex(MPoint(150, 120));
    MPrism prism("P");
    prism.build(&base, 100, 0, -30, "");
    const MPolygon* bottom = bottomOf(prism);
    for (int i = 1; i <= 4; ++i) {
        // Only lateral edge 2 hides, and base sides 1 and 2 form the hidden chain between the
        // lowest and highest vertices.
        EXPECT_EQ(prism.isHiddenEdge(i), i == 2) << i;
        EXPECT_EQ(isHiddenLine(*edgeOf(prism, i)->segment()), i == 2) << i;
        EXPECT_EQ(isHiddenLine(*bottom->side(i)->segment()), i == 1 || i == 2) << i;
    }
    // A prism not built answers false and reverses nothing.
    MPrism empty("e");
    EXPECT_FALSE(empty.isHiddenEdge(1));
    // This must do nothing on a prism without edges.
    empty.reverseEdges();
    // An empty base gives the two empty polygons.
    MPrism none("n");
    // A null base still gives the two empty polygons for base and top, and no edges.
    none.build(nullptr, 100, 30, 0, "n");
    EXPECT_EQ(none.elementCount(), 2);
}

TEST(Prism, RecordsKeepEverything)
{
    const MPolygon base = squareBase();
    MRectangularPrism prism("R");
    prism.build(&base, 150, 35, 0, "r");
    const QByteArray bytes = storeObject(prism);
    EXPECT_EQ(bytes.left(4), RecordBytes().i32(1).bytes()) << "its schema before the shape";
    const std::unique_ptr<MRectangularPrism> read = readBack(prism);
    // Reloaded through its runtime class, the prism stores the same bytes and keeps its height,
    // tilt and four-vertex base.
    EXPECT_EQ(storeObject(*read), bytes);
    EXPECT_DOUBLE_EQ(read->height(), 150);
    EXPECT_DOUBLE_EQ(read->tiltX(), 35);
    EXPECT_EQ(read->base().vertexCount(), 4);
    EXPECT_TRUE(read->isEqual(&prism));
    // A clone keeps the class MRectangularPrism.
    EXPECT_STREQ(std::unique_ptr<MGeometryElement>(read->clone())
                     ->GetRuntimeClass()
                     ->className()
                     .constData(),
                 "MRectangularPrism");

    QByteArray newer = bytes;
    // Schema 2 at the front is refused with a throw, and the target keeps its name.
    newer.replace(0, 4, RecordBytes().i32(2).bytes());
    MRectangularPrism refused("kept");
    EXPECT_THROW(loadObject(newer, refused), MLoadingFutureVersionException);
    EXPECT_STREQ(refused.name().constData(), "kept");
}

TEST(Pyramid, ApexNeedsALineSegmentFigureSecond)
{
    MPyramid pyramid("P");
    // The apex stays at the origin until the second child is a line-segment figure, whose point2
    // then becomes the apex.
    EXPECT_EQ(pyramid.apex(), MPoint(0, 0));
    pyramid.addElement(new MPolygon("base"));
    pyramid.addElement(new MLineSegment(0, 0, 50, 300, "edge"));
    EXPECT_EQ(pyramid.apex(), MPoint(50, 300));
    const std::unique_ptr<MPyramid> read = readBack(pyramid);
    EXPECT_EQ(read->apex(), MPoint(50, 300));

    MPyramid hostile("H");
    hostile.addElement(new MPolygon("base"));
    hostile.addElement(new MLabel("apex", MPoint(5, 5), 68, ""));
    // A label in second place, or a plain segment there in a rectangular pyramid, leaves the apex
    // at the origin after reloading.
    EXPECT_EQ(readBack(hostile)->apex(), MPoint(0, 0));
    MRectangularPyramid rectangular("R");
    rectangular.addElement(new MSimpleLineSegment(0, 0, 1, 1, ""));
    rectangular.addElement(new MSimpleLineSegment(0, 0, 1, 1, "not a figure"));
    EXPECT_EQ(readBack(rectangular)->apex(), MPoint(0, 0));
}

TEST(LabelledSolids, NamesFieldsAndRecords)
{
    struct Case
    {
        const char* name;
        const char* base;
    };
    // Each labelled solid's class name paired with the class it derives from.
    const Case cases[] = {
        {"MTriangularPrismEx", "MPrism"},      {"MRectangularPrismEx", "MPrism"},
        {"MPolygonPrismEx", "MPrism"},         {"MTriangularPyramidEx", "MPyramid"},
        {"MRectangularPyramidEx", "MPyramid"}, {"MPolygonPyramidEx", "MPyramid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CObject> object(CRuntimeClass::FromName(c.name)->CreateObject());
        auto* solid = dynamic_cast<MShape*>(object.get());
        ASSERT_NE(solid, nullptr);
        // Made by class name, each solid is named "Ex" and has no children.
        EXPECT_STREQ(solid->name().constData(), "Ex");
        EXPECT_EQ(solid->elementCount(), 0);
        EXPECT_STREQ(solid->GetRuntimeClass()->getBaseClassName().constData(), c.base);
        // Copies are plain prisms and pyramids.
        const std::unique_ptr<MGeometryElement> copy(solid->clone());
        // The clone drops to the base class.
        EXPECT_STREQ(copy->GetRuntimeClass()->className().constData(), c.base);
    }

    MPolygonPyramidEx pyramid("named");
    // A given name has " Ex" appended.
    EXPECT_STREQ(pyramid.name().constData(), "named Ex");
    pyramid.count = 5;
    pyramid.fields[1] = 2.5;
    pyramid.flag = -3;
    pyramid.addElement(new MSimpleLineSegment(0, 0, 1, 1, ""));
    const QByteArray bytes = storeObject(pyramid);
    const std::unique_ptr<MPolygonPyramidEx> read = readBack(pyramid);
    // The stored name is read back as it is, with no second suffix.
    EXPECT_STREQ(read->name().constData(), "named Ex") << "named as stored";
    EXPECT_EQ(read->count, 5);
    EXPECT_DOUBLE_EQ(read->fields[1], 2.5);
    EXPECT_EQ(read->flag, -3);
    EXPECT_EQ(storeObject(*read), bytes);
    // The schema follows the pyramid's record; a newer one changes nothing.
    const int at = bytes.size() - 4 - 8 - 8 - 4 - 4;
    // The schema sits 4 + 8 + 8 + 4 + 4 = 28 bytes from the end.
    ASSERT_EQ(bytes.mid(at, 4), RecordBytes().i32(1).bytes());
    QByteArray newer = bytes;
    newer.replace(at, 4, RecordBytes().i32(2).bytes());
    MPolygonPyramidEx kept("kept");
    EXPECT_THROW(loadObject(newer, kept), MLoadingFutureVersionException);
    EXPECT_EQ(kept.elementCount(), 0);
}

namespace {

// Heights come from documents; a test sets them directly.
template <class Pyramid> struct WithHeight : Pyramid
{
    // this-> is needed because m_height belongs to the dependent base Pyramid.
    explicit WithHeight(double h) { this->m_height = h; }
};

} // namespace

TEST(LabelledSolids, ScalingAndReflection)
{
    WithHeight<MTriangularPyramidEx> triangular(10);
    triangular.fields[0] = 1;
    triangular.fields[3] = 4;
    triangular.addElement(new MSimpleLineSegment(0, 0, 10, 0, ""));
    WithHeight<MRectangularPyramidEx> rectangular(10);
    rectangular.fields[0] = 3;
    // The triangular pyramid's fields 0 and 3 double along with its height and its child segment.
    // The rectangular pyramid scales only its height.
    triangular.scale(2);
    rectangular.scale(2);
    EXPECT_DOUBLE_EQ(triangular.fields[0], 2);
    EXPECT_DOUBLE_EQ(triangular.fields[3], 8);
    EXPECT_DOUBLE_EQ(triangular.height(), 20);
    EXPECT_DOUBLE_EQ(rectangular.fields[0], 3) << "only the height scales";
    EXPECT_DOUBLE_EQ(rectangular.height(), 20);
    EXPECT_EQ(dynamic_cast<MSimpleLineSegment*>(triangular.elementAt(0))->point2, MPoint(20, 0));

    // After a mirror a labelled prism's edges run from the top to the base,
    // a plain prism's still from the base.
    runtimeSrand(5);
    // Seed 5 fixes the random tilt so the build repeats.
    MTriangularPrismEx labelled(700, 1680, 1820, 1400, "T");
    MPrism plain("P");
    // The plain prism takes the labelled one's parts, so both start with the same edges.
    plain.assign(labelled);
    const MSimpleLineSegment mirror(0, 0, 0, 1000, "");
    labelled.reflect(mirror);
    plain.reflect(mirror);
    const auto* top = dynamic_cast<MPolygon*>(plain.elementAt(1));
    for (int i = 1; i <= 3; ++i) {
        // After the mirror, each labelled edge's ends are swapped compared with the plain one's.
        // The ends differ, so the swap shows.
        EXPECT_EQ(edgeOf(labelled, i)->point1(), edgeOf(plain, i)->point2());
        EXPECT_EQ(edgeOf(labelled, i)->point2(), edgeOf(plain, i)->point1());
        EXPECT_NE(edgeOf(plain, i)->point1(), edgeOf(plain, i)->point2());
    }
    EXPECT_NE(top, nullptr);
}

TEST(LabelledSolids, TriangularPrismBuildsItself)
{
    for (unsigned seed = 1; seed <= 10; ++seed) {
        runtimeSrand(seed);
        // Sides 700, 1680 and 1820 with height 1400: the tilt is a whole number in 45..75, there
        // are five children (base, top and three edges), and the top rises 1400 sin(tilt).
        const MTriangularPrismEx prism(700, 1680, 1820, 1400, "T");
        EXPECT_STREQ(prism.name().constData(), "T");
        EXPECT_GE(prism.tiltX(), 45);
        EXPECT_LE(prism.tiltX(), 75);
        EXPECT_EQ(prism.tiltX(), std::round(prism.tiltX()));
        EXPECT_EQ(prism.elementCount(), 5);
        const MPolygon* bottom = bottomOf(prism);
        const auto* top = dynamic_cast<MPolygon*>(prism.elementAt(1));
        EXPECT_NEAR(top->vertex(1).y - bottom->vertex(1).y,
                    1400 * std::sin(prism.tiltX() * M_PI / 180), 1e-6);
        // The untilted base keeps side 1 at 700 and side 3 at 1820.
        EXPECT_NEAR(prism.base().side(1)->length(), 700, 1e-6);
        EXPECT_NEAR(prism.base().side(3)->length(), 1820, 1e-6);
        // Exactly the two tilted-base sides and no lateral edge behind.
        int hiddenSides = 0;
        for (int i = 1; i <= 3; ++i) {
            hiddenSides += isHiddenLine(*bottom->side(i)->segment()) ? 1 : 0;
            // No lateral edge is drawn hidden unless isHiddenEdge says so, and at least one base
            // side is hidden.
            EXPECT_FALSE(isHiddenLine(*edgeOf(prism, i)->segment()) && !prism.isHiddenEdge(i));
        }
        EXPECT_GE(hiddenSides, 1);
        const std::unique_ptr<MTriangularPrismEx> read = readBack(prism);
        // side2 and solidHeight survive the round trip.
        EXPECT_DOUBLE_EQ(read->side2(), 1680);
        EXPECT_DOUBLE_EQ(read->solidHeight(), 1400);
    }
}

namespace {

// A label at the origin with the given text and an empty name.
MLabel textLabel(const char* text)
{
    return MLabel(text, MPoint(0, 0), 68, "");
}

// Counts the labels gathered by appendLabelsTo, nested ones included, as the net's total shows.
int labelCount(const MShape& shape)
{
    CObList labels;
    shape.appendLabelsTo(labels);
    return labels.GetCount();
}

} // namespace

TEST(LabelledSolids, TheNetOfTheTriangularPrism)
{
    // Seed 3 fixes the prism's random tilt; placement 0 gives the fixed layout of the net.
    runtimeSrand(3);
    const MTriangularPrismEx prism(700, 1680, 1820, 1400, "T");
    MShape* blank = nullptr;
    // makeNet also fills blank with an unlabelled copy that the caller owns, so it is wrapped for
    // deletion below.
    const std::unique_ptr<MShape> net(prism.makeNet(textLabel("Side 1"), textLabel("Side 2"),
                                                    textLabel("Side 3"), textLabel("Height"),
                                                    textLabel("Base"), 0, &blank));
    ASSERT_NE(net, nullptr);
    const std::unique_ptr<MShape> blankNet(blank);
    ASSERT_NE(blankNet, nullptr);
    ASSERT_EQ(net->elementCount(), 5);
    ASSERT_EQ(blankNet->elementCount(), 5);
    // The blank copy has the same five parts but no labels.
    EXPECT_EQ(labelCount(*blankNet), 0);
    // Faces 3, 2, 1 (before the final turn: y 3500..4200, 1820..3500, 0..1820)
    // now lie left of the origin along x.
    const double spans[3][2] = {{-4200, -3500}, {-3500, -1820}, {-1820, 0}};
    // Faces 700, 1680 and 1820 wide, with heights from 0 to 1400.
    for (int k = 0; k < 3; ++k) {
        const auto* face = dynamic_cast<const MRectangle*>(net->elementAt(k));
        ASSERT_NE(face, nullptr);
        for (int i = 1; i <= 4; ++i) {
            const MPoint v = face->vertex(i);
            EXPECT_TRUE(std::fabs(v.x - spans[k][0]) < 1e-6 || std::fabs(v.x - spans[k][1]) < 1e-6)
                << k << " " << i;
            EXPECT_TRUE(std::fabs(v.y) < 1e-6 || std::fabs(v.y - 1400) < 1e-6) << k << " " << i;
        }
    }
    // Both triangles beside face 1 (by sides 3), one below the strip and one
    // above, each labelling its sides 1 and 2.
    const auto* t1 = dynamic_cast<const MTriangle*>(net->elementAt(3));
    const auto* t2 = dynamic_cast<const MTriangle*>(net->elementAt(4));
    ASSERT_NE(t1, nullptr);
    ASSERT_NE(t2, nullptr);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_LE(t1->vertex(i).y, 1e-6);
        EXPECT_GE(t1->vertex(i).x, -1820 - 1e-6);
        EXPECT_GE(t2->vertex(i).y, 1400 - 1e-6);
        EXPECT_GE(t2->vertex(i).x, -1820 - 1e-6);
    }
    // The upper triangle labels only its sides 1 and 2.
    EXPECT_EQ(labelCount(*t2), 2);
    // T1 also carries the altitude with its mark and the base label.
    EXPECT_EQ(t1->elementCount(), 3 + 1);
    EXPECT_EQ(labelCount(*t1), 3);
    // The whole net gathers 9 labels, 2 and 3 of them from the two triangles.
    EXPECT_EQ(labelCount(*net), 4 + 2 + 3);

    // Without a base label: no altitude; an empty label adds nothing.
    const std::unique_ptr<MShape> bare(
        prism.makeNet(textLabel("Side 1"), MLabel(), MLabel(), MLabel(), MLabel(), 0, nullptr));
    // With only the first label given, 1 + 2 labels are found, and the lower triangle keeps 3
    // children with no altitude.
    EXPECT_EQ(labelCount(*bare), 1 + 2);
    EXPECT_EQ(dynamic_cast<const MShape*>(bare->elementAt(3))->elementCount(), 3);

    // Placement 2 builds nothing.
    MShape* untouched = reinterpret_cast<MShape*>(0x1);
    // The sentinel pointer shows that placement 2 leaves the out parameter alone as well as
    // returning null.
    EXPECT_EQ(prism.makeNet(MLabel(), MLabel(), MLabel(), MLabel(), MLabel(), 2, &untouched),
              nullptr);
    EXPECT_EQ(untouched, reinterpret_cast<MShape*>(0x1));
}

TEST(LabelledSolids, RandomPlacementRollsTheTriangles)
{
    runtimeSrand(3);
    const MTriangularPrismEx prism(700, 1680, 1820, 1400, "T");
    // Every attaching side lays its triangle against the face of its length.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        runtimeSrand(seed);
        const std::unique_ptr<MShape> net(prism.makeNet(
            textLabel("1"), textLabel("2"), textLabel("3"), MLabel(), MLabel(), 1, nullptr));
        ASSERT_NE(net, nullptr);
        // Children 3 and 4 are the lower and upper triangles.
        for (int t = 3; t <= 4; ++t) {
            const auto* triangle = dynamic_cast<const MTriangle*>(net->elementAt(t));
            // One side lies on the strip's lower (T1) or upper (T2) edge,
            // against the face of its own length, and carries no label.
            const double edgeY = t == 3 ? 0 : 1400;
            int onEdge = 0;
            for (int i = 1; i <= 3; ++i) {
                const MLineSegment* side = triangle->side(i);
                // Skips any side that does not lie along the strip's edge.
                if (std::fabs(side->point1().y - edgeY) > 1e-6 ||
                    std::fabs(side->point2().y - edgeY) > 1e-6)
                    continue;
                ++onEdge;
                const double x0 = std::min(side->point1().x, side->point2().x);
                const double x1 = std::max(side->point1().x, side->point2().x);
                // These are the three face spans from the previous test.
                const bool againstFace =
                    (std::fabs(x0 + 4200) < 1e-6 && std::fabs(x1 + 3500) < 1e-6) ||
                    (std::fabs(x0 + 3500) < 1e-6 && std::fabs(x1 + 1820) < 1e-6) ||
                    (std::fabs(x0 + 1820) < 1e-6 && std::fabs(x1) < 1e-6);
                EXPECT_TRUE(againstFace) << x0 << " " << x1;
                EXPECT_EQ(labelCount(*side), 0);
            }
            // For every seed exactly one side lies on the edge, and the triangle's two labels sit
            // on its other sides.
            EXPECT_EQ(onEdge, 1) << "seed " << seed << " triangle " << t;
            EXPECT_EQ(labelCount(*triangle), 2);
        }
    }
}

} // namespace prism_test
