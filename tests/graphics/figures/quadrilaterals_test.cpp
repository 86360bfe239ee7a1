/*
 * Checks the quadrilateral classes against the polygon they build on: where rectangles and squares
 * put their vertices, and their perimeter and area. The record layout is checked too, where one or
 * two schema words precede the polygon's own record, and a newer word in either place is refused.
 * Each kind is made empty from its class name, and clones are checked for the class they come out
 * as. MShape::addRectangleCopy must append a deep, independent copy. The helper lists vertices
 * through the polygon's 1-based vertex numbering.
 */
#include "figure_support.h"

#include "graphics/figures/MQuadrilaterals.h"
#include "object/MException.h"

#include <gtest/gtest.h>

#include <vector>

namespace quadrilaterals_test {

namespace {

std::vector<MPoint> vertices(const MPolygon& p)
{
    std::vector<MPoint> v;
    // Vertices are numbered from 1 to vertexCount, not from 0.
    for (int i = 1; i <= p.vertexCount(); ++i)
        v.push_back(p.vertex(i));
    return v;
}

} // namespace

TEST(Quadrilaterals, RectanglesPlaceTheirVertices)
{
    // The two-number form puts 3 along y and 5 along x, starting at the origin. Perimeter is 2 ×
    // (3 + 5) = 16 and area is 3 × 5 = 15.
    const MRectangle r(3, 5, "R");
    EXPECT_EQ(vertices(r), (std::vector<MPoint>{{0, 0}, {0, 3}, {5, 3}, {5, 0}}));
    EXPECT_DOUBLE_EQ(r.perimeter(), 16);
    EXPECT_DOUBLE_EQ(r.area(), 15);
    // The four-number form spans x from -2 to 2 and y from -1 to 1, listed from (-2, -1) along +x
    // first.
    const MRectangle c(-2, 2, -1, 1, "C");
    EXPECT_EQ(vertices(c), (std::vector<MPoint>{{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}));
    EXPECT_EQ(vertices(MSquare(4, "S")), vertices(MRectangle(4, 4, "S")));
    // A square keeps its bare name, with no " Group" added.
    EXPECT_STREQ(MSquare(4, "S").name().constData(), "S");
}

TEST(Quadrilaterals, SchemaWordsComeFirst)
{
    const MSquare square(4, "S");
    const QByteArray bytes = storeObject(square);
    MPolygon polygon;
    polygon.assign(&square);
    const QByteArray body = storeObject(polygon);
    // A square's record is two words of 1 followed by the polygon's record. A rectangle's has one
    // word.
    EXPECT_EQ(bytes, RecordBytes().i32(1).i32(1).bytes() + body);
    EXPECT_EQ(storeObject(MRectangle(4, 4, "S")), RecordBytes().i32(1).bytes() + body);
    // Offsets 0 and 4 are the two schema words. Setting either to 2 throws and leaves the square
    // being read with no vertices.
    for (int at : {0, 4}) {
        QByteArray newer = bytes;
        newer.replace(at, 4, RecordBytes().i32(2).bytes());
        MSquare read;
        EXPECT_THROW(loadObject(newer, read), MLoadingFutureVersionException) << at;
        EXPECT_EQ(read.vertexCount(), 0);
    }
    EXPECT_EQ(vertices(*roundTrip(square)), vertices(square));
}

TEST(Quadrilaterals, KindsByClassNameAndTheirCopies)
{
    for (const char* name : {"MRhombus", "MQuadrilateral", "MKite", "MParallelogram", "MTrapezoid",
                             "MRectangle", "MSquare"}) {
        SCOPED_TRACE(name);
        // Every kind is created empty from its class name alone.
        std::unique_ptr<CObject> object(CRuntimeClass::FromName(name)->CreateObject());
        auto* polygon = dynamic_cast<MPolygon*>(object.get());
        ASSERT_NE(polygon, nullptr);
        EXPECT_EQ(polygon->vertexCount(), 0);
        EXPECT_EQ(polygon->elementCount(), 0);
        EXPECT_STREQ(polygon->GetRuntimeClass()->className().constData(), name);
    }
    // A kite read back is a kite with its vertices and labels.
    MKite kite;
    kite.addVertex(MPoint(0, 0));
    kite.addVertex(MPoint(-100, 200));
    kite.addVertex(MPoint(0, 500));
    kite.addVertex(MPoint(100, 200));
    kite.addVertexLabels("ABCD", "", 12, 20);
    const std::unique_ptr<MKite> read = roundTrip(kite);
    EXPECT_EQ(vertices(*read), vertices(kite));
    EXPECT_TRUE(read->isEqual(&kite));

    // Copies keep the class, but for the kinds that copy as their base.
    struct Case
    {
        MPolygon* polygon;
        const char* copiedAs;
    };
    // Square, rhombus, kite and plain quadrilateral clone as a more general class, while trapezoid
    // and rectangle keep their own.
    const Case cases[] = {
        {new MSquare(3, "s"), "MRectangle"},
        {new MRhombus, "MParallelogram"},
        {new MKite, "MPolygon"},
        {new MQuadrilateral, "MPolygon"},
        {new MTrapezoid, "MTrapezoid"},
        {new MRectangle(1, 2, "r"), "MRectangle"},
    };
    for (const Case& c : cases) {
        // Each case's polygon is owned here so the loop frees it after cloning.
        const std::unique_ptr<MPolygon> owned(c.polygon);
        const std::unique_ptr<MGeometryElement> copy(c.polygon->clone());
        EXPECT_STREQ(copy->GetRuntimeClass()->className().constData(), c.copiedAs);
    }
}

TEST(Quadrilaterals, AShapeAppendsADeepRectangleCopy)
{
    MShape holder("holder");
    holder.addElement(new MShape("first"));
    MRectangle rectangle(-2, 2, -1, 1, "R");
    rectangle.addVertexLabels("ABCD", "", 12, 20);
    // The copy goes after the existing child, at index 1.
    MRectangle* copy = holder.addRectangleCopy(rectangle);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(holder.elementCount(), 2);
    EXPECT_EQ(holder.elementAt(1), copy);
    EXPECT_NE(copy, &rectangle);
    EXPECT_STREQ(copy->GetRuntimeClass()->className().constData(), "MRectangle");
    EXPECT_EQ(vertices(*copy), vertices(rectangle));
    EXPECT_TRUE(copy->isEqual(&rectangle));
    EXPECT_STREQ(copy->name().constData(), "R");
    // Deep: moving the copy leaves the original where it was.
    copy->translate(10, 0);
    EXPECT_EQ(rectangle.vertex(1), MPoint(-2, -1));

    // A square is copied as a rectangle with its vertices.
    const MSquare square(3, "S");
    // Given a square, the copy is a rectangle with the square's vertices.
    MRectangle* squareCopy = holder.addRectangleCopy(square);
    EXPECT_STREQ(squareCopy->GetRuntimeClass()->className().constData(), "MRectangle");
    EXPECT_EQ(vertices(*squareCopy), vertices(square));
}

} // namespace quadrilaterals_test
