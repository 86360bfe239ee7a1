/*
 * Tests the polygon and triangle figures, in which each vertex i has a side figure running from it
 * to the next vertex, the last side closing back to vertex 1. Triangles are built from three
 * sides, from two sides and an angle, or from a side and two angles. Numbers that make no triangle
 * fall back to a fixed right triangle with legs of 100. Further tests pin area and angle queries,
 * vertex keys, grid snapping, mirroring, the marks and labels that can be added, the coordinate
 * text and matrix built from the vertices, and the stored record with its leading schema word.
 */
#include "Common/MMathObject.h"
#include "Common/composite/MMatrix.h"
#include "Common/containers/MFancyText.h"
#include "Common/expression/MExpression.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MTriangle.h"
#include "object/MException.h"
#include "support/object_archive.h"

#include <gtest/gtest.h>

#include <cmath>

namespace polygon_test {

namespace {

// Adds the vertices in the order given, so the sides join them into a closed chain in that order.
MPolygon polygonOf(std::initializer_list<MPoint> vertices, const char* name = "P")
{
    MPolygon polygon(name);
    for (const MPoint& v : vertices)
        polygon.addVertex(v);
    return polygon;
}

// The tolerance of 1e-9 lets vertices computed with trigonometry match round numbers.
void expectVertex(const MPolygon& p, int i, double x, double y)
{
    EXPECT_NEAR(p.vertex(i).x, x, 1e-9) << "vertex " << i;
    EXPECT_NEAR(p.vertex(i).y, y, 1e-9) << "vertex " << i;
}

} // namespace

TEST(Triangle, FromThreeSides)
{
    // Vertex 1 at the origin, (0, 4) and (3, 0) make sides of 4, 5 and 3 in order; side 2 is the
    // hypotenuse and the area is 3 * 4 / 2 = 6.
    const MTriangle t(3, 4, 5, 1, "T");
    ASSERT_EQ(t.vertexCount(), 3);
    expectVertex(t, 1, 0, 0);
    expectVertex(t, 2, 0, 4);
    expectVertex(t, 3, 3, 0);
    EXPECT_DOUBLE_EQ(t.firstSide()->length(), 4);
    EXPECT_DOUBLE_EQ(t.secondSide()->length(), 5);
    EXPECT_DOUBLE_EQ(t.thirdSide()->length(), 3);
    EXPECT_DOUBLE_EQ(t.perimeter(), 12);
    EXPECT_DOUBLE_EQ(t.area(), 6);
    EXPECT_DOUBLE_EQ(t.MPolygon::area(), 6);
    EXPECT_DOUBLE_EQ(t.interiorAngle(1), 90);
    EXPECT_DOUBLE_EQ(t.secondSideLength(), 5);
    EXPECT_EQ(t.longestSide(), 2);
}

TEST(Triangle, DegenerateNumbersGiveTheFallbackTriangle)
{
    struct Case
    {
        double a, b, c;
        int given;
    };
    // Each case breaks a triangle rule for its mode, such as 1 + 2 = 3 or a zero, negative or NaN
    // value, and every one must yield the fallback with vertices (0, 0), (0, 100) and (100, 0).
    const Case cases[] = {
        {1, 2, 3, 1},
        {0, 5, 5, 1},
        {-1, 5, 5, 1},
        {std::nan(""), 5, 5, 1},
        {10, 0, 0, 3},
        {10, 45, 180, 3},
        {10, std::nan(""), 5, 2},
    };
    for (const Case& c : cases) {
        const MTriangle t(c.a, c.b, c.c, c.given, "");
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c << " #" << c.given);
        expectVertex(t, 1, 0, 0);
        expectVertex(t, 2, 0, 100);
        expectVertex(t, 3, 100, 0);
    }
}

TEST(Triangle, FromSidesAndAngles)
{
    // Two sides of 100 with 90 degrees between them put vertices 2 and 3 on the axes at distance
    // 100, so angle 1 is right.
    const MTriangle sas(100, 90, 100, MTriangle::TwoSidesAndAngle, "");
    expectVertex(sas, 2, 0, 100);
    expectVertex(sas, 3, 100, 0);
    EXPECT_NEAR(sas.interiorAngle(1), 90, 1e-9);

    // A side of 100 between angles of 60 and 60: equilateral.
    const MTriangle asa(100, 60, 60, MTriangle::SideAndTwoAngles, "");
    // On a base from (0, 0) to (100, 0) the apex of the equilateral triangle is at (50, 50√3),
    // about (50, 86.6).
    EXPECT_NEAR(asa.secondVertex().x, 50, 1e-9);
    EXPECT_NEAR(asa.secondVertex().y, 50 * std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(asa.interiorAngle(3), 60, 1e-9);
}

TEST(Polygon, VerticesAndSides)
{
    MPolygon p("Q");
    // The mark is added before any vertex, yet side i is child i - 1, so the sides sit at the
    // front of the child list, ahead of other children.
    p.addElement(new MPointElement(0, 0, "mark")); // a mark before any side
    p.addVertex(MPoint(0, 0));
    p.addVertex(MPoint(0, 10));
    p.addVertex(MPoint(10, 0));
    ASSERT_EQ(p.vertexCount(), 3);
    const char* names[] = {"Q Side 1 Group", "Q Side 2 Group", "Q Side 3 Group"};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(p.side(i), p.elementAt(i - 1));
        EXPECT_STREQ(p.side(i)->name().constData(), names[i - 1]);
    }
    // Side 3 closes the chain back at (0, 0); indexes 0 and 4 give null sides, and vertex index 0
    // answers (0, 0).
    EXPECT_EQ(p.side(3)->point2(), MPoint(0, 0));
    EXPECT_EQ(p.side(0), nullptr);
    EXPECT_EQ(p.side(4), nullptr);
    EXPECT_EQ(p.vertex(0), MPoint(0, 0));

    // Moving vertex 1 changes both sides that meet there: the start of side 1 and the end of side
    // 3.
    p.moveVertex(1, MPoint(-5, -5));
    EXPECT_EQ(p.side(1)->point1(), MPoint(-5, -5));
    EXPECT_EQ(p.side(3)->point2(), MPoint(-5, -5));
    // With vertices (-5, -5), (0, 10) and (10, 0), vertex 1 is both leftmost and lowest, vertex 3
    // is rightmost and vertex 2 is on top.
    EXPECT_EQ(p.leftmostVertex(), 1);
    EXPECT_EQ(p.rightmostVertex(), 3);
    EXPECT_EQ(p.topVertex(), 2);
    EXPECT_EQ(p.bottomVertex(), 1);
    // deleteSides drops every vertex with its side but keeps the mark.
    p.deleteSides();
    EXPECT_EQ(p.vertexCount(), 0);
    EXPECT_EQ(p.elementCount(), 1);
    EXPECT_EQ(p.centroid(), MPoint(0, 0)); // no vertices: no division by zero
}

TEST(Polygon, RegularAndFromSimplePolygon)
{
    // The regular square of side 100 has vertex 3 at (100, 100), an area of 10000 and a centroid x
    // of 50.
    const MPolygon square(4, 100, "S");
    ASSERT_EQ(square.vertexCount(), 4);
    expectVertex(square, 3, 100, 100);
    EXPECT_NEAR(square.area(), 10000, 1e-6);
    EXPECT_NEAR(square.centroid().x, 50, 1e-9);

    MPolygon one("one");
    // A one-point simple polygon gives a single vertex whose only side ends at that point.
    MSimplePolygon single;
    single.addPoint(MPoint(3, 4));
    one.setFromSimplePolygon(single);
    EXPECT_EQ(one.vertexCount(), 1);
    EXPECT_EQ(one.side(1)->point2(), MPoint(3, 4));
}

TEST(Polygon, AreaOfConcavePolygonsIsTheEnclosedArea)
{
    // An arrowhead-shaped quadrilateral whose fan from vertex 1 leaves it.
    const MPolygon dart = polygonOf({MPoint(0, 0), MPoint(20, 20), MPoint(10, 0), MPoint(20, -20)});
    // Shoelace terms for (0, 0), (20, 20), (10, 0), (20, -20) are 0, -200, -200 and 0, so the area
    // is |-400| / 2 = 200.
    EXPECT_DOUBLE_EQ(dart.area(), 200);
    // Clockwise or not, convex areas agree with the fan of triangles.
    const MPolygon kite = polygonOf({MPoint(0, 0), MPoint(10, 30), MPoint(20, 0), MPoint(10, -5)});
    // The kite's shoelace terms 0, -600, -100 and 0 sum to -700, so the area is 350.
    EXPECT_DOUBLE_EQ(kite.area(), 350);
}

TEST(Polygon, AngleChecksAndTurns)
{
    const MPolygon equilateral(3, 100, "");
    // With the arguments 20 and 10, the 60-degree corners pass while the 15-degree corner of sharp
    // and the near-straight corner of flat are both flagged.
    EXPECT_FALSE(equilateral.hasAngleOutOfRange(20, 10));
    const MPolygon sharp = polygonOf(
        {MPoint(0, 0), MPoint(100 * std::cos(15 * M_PI / 180), 100 * std::sin(15 * M_PI / 180)),
         MPoint(100, 0)});
    EXPECT_TRUE(sharp.hasAngleOutOfRange(20, 10));
    // The corner at (50, 3.9) measures 180 - 2 * atan(3.9 / 50), about 171.1 degrees.
    const MPolygon flat = polygonOf({MPoint(0, 0), MPoint(50, 3.9), MPoint(100, 0)});
    EXPECT_TRUE(flat.hasAngleOutOfRange(20, 10)); // about 171 degrees
    // A polygon with no vertices has no angle to flag, even with a negative first argument.
    EXPECT_TRUE(MPolygon().hasAngleOutOfRange(-1, 10) == false);

    // A clockwise dart turns the other way at its notch (vertex 3).
    const MPolygon dart = polygonOf({MPoint(0, 0), MPoint(20, 20), MPoint(10, 0), MPoint(20, -20)});
    // The dart's shoelace sum is negative, so it runs clockwise; vertex 1 does not turn left,
    // while the notch at vertex 3 does.
    EXPECT_FALSE(dart.isVertexTurnedLeft(1));
    EXPECT_TRUE(dart.isVertexTurnedLeft(3));
    EXPECT_FALSE(equilateral.isVertexTurnedLeft(1));
    EXPECT_FALSE(dart.isSelfIntersecting());
    // The bow's sides from (0, 0) to (10, 10) and from (10, 0) to (0, 10) cross at (5, 5).
    const MPolygon bow = polygonOf({MPoint(0, 0), MPoint(10, 10), MPoint(10, 0), MPoint(0, 10)});
    EXPECT_TRUE(bow.isSelfIntersecting());
}

TEST(Polygon, AltitudeFoot)
{
    // The altitude from vertex 2 of (0, 0), (3, 5), (10, 0) meets side 3
    // (from (10, 0) to (0, 0)) at x = 3: 7/10 of the way from its end 1.
    const MPolygon t = polygonOf({MPoint(0, 0), MPoint(3, 5), MPoint(10, 0)});
    EXPECT_NEAR(t.altitudeFootRatio(2), 0.7, 1e-9);
    // Obtuse at vertex 3: the foot from vertex 2 lies beyond end 1 of side 3.
    const MPolygon obtuse = polygonOf({MPoint(0, 0), MPoint(14, 5), MPoint(10, 0)});
    EXPECT_NEAR(obtuse.altitudeFootRatio(2), -4.0 / 18, 1e-9);
    EXPECT_EQ(MPolygon(4, 10, "").altitudeFootRatio(1), 0);
}

TEST(Polygon, KeysPlacementAndGrid)
{
    // Each key is 100 times the rounded x plus the rounded y: (12.4, -3.6) gives 1200 - 4 = 1196
    // and (5, 5) gives 505. For x = 1e12 the expected key is INT_MAX * 100 cut to 32 bits, and the
    // 99 set beforehand must be overwritten.
    const MPolygon t = polygonOf({MPoint(12.4, -3.6), MPoint(5, 5), MPoint(1e12, 0)});
    int k1 = 0, k2 = 0, k3 = 99;
    t.vertexKeys(k1, k2, k3);
    EXPECT_EQ(k1, 1196);
    EXPECT_EQ(k2, 505);
    EXPECT_EQ(k3, int(quint32(quint64(qint64(INT_MAX) * 100))));

    MPolygon s = polygonOf({MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0)});
    // Side 2 of the square runs from (0, 100) to (100, 100); after the call its direction is 180
    // degrees and vertex 2 stays at (0, 100).
    s.makeSideHorizontal(2);
    EXPECT_NEAR(s.side(2)->direction().angle(), 180, 1e-9);
    expectVertex(s, 2, 0, 100);

    MPolygon grid = polygonOf({MPoint(0.4, 0.2), MPoint(2.6, 3.1), MPoint(5.2, 0.1)});
    // Rounding to a 1 by 1 grid moves (2.6, 3.1) to (3, 3), and the end of side 1 follows it.
    EXPECT_TRUE(grid.snapVerticesToGrid(1, 1));
    expectVertex(grid, 2, 3, 3);
    EXPECT_EQ(grid.side(1)->point2(), MPoint(3, 3));
    // (0, 0) and (0.3, 0.2) both round to (0, 0), so two vertices would coincide and the snap
    // reports false.
    MPolygon collapsing = polygonOf({MPoint(0, 0), MPoint(0.3, 0.2), MPoint(5, 5)});
    EXPECT_FALSE(collapsing.snapVerticesToGrid(1, 1));
}

TEST(Polygon, MirroredPolygonsStayClockwiseChains)
{
    for (int n : {3, 5}) {
        MPolygon mirrored(n, 100, "M");
        const MPoint first = mirrored.vertex(1);
        mirrored.flipHorizontally();
        // Vertex 1 is the image of vertex 1; each side still runs from its
        // vertex to the next one, and the polygon runs clockwise.
        EXPECT_EQ(mirrored.vertex(1), MPoint(-first.x, first.y));
        // The shoelace sum is twice the signed area; a negative total means the vertices run
        // clockwise.
        double twiceSignedArea = 0;
        for (int i = 1; i <= n; ++i) {
            const MPoint a = mirrored.vertex(i);
            const MPoint b = mirrored.vertex(i % n + 1);
            EXPECT_EQ(mirrored.side(i)->point2(), b) << n << " side " << i;
            twiceSignedArea += a.x * b.y - b.x * a.y;
        }
        EXPECT_LT(twiceSignedArea, 0) << n;
        for (int i = 1; i <= n; ++i)
            EXPECT_FALSE(mirrored.isVertexTurnedLeft(i)) << n << " vertex " << i;
        // Moving a vertex keeps the chain closed.
        mirrored.moveVertex(2, MPoint(7, 7));
        EXPECT_EQ(mirrored.side(1)->point2(), MPoint(7, 7));
        EXPECT_EQ(mirrored.side(2)->point1(), MPoint(7, 7));
    }
}

TEST(Polygon, Marks)
{
    // Scaled by 100, the triangle's three sides are children 0 to 2, so the first vertex dot is
    // child 3 and takes the width 50.
    MTriangle t(3, 4, 5, 1, "T");
    t.scale(100);
    t.addVertexDots(50);
    EXPECT_STREQ(t.elementAt(3)->name().constData(), "T Point 1");
    EXPECT_EQ(t.elementAt(3)->style().width(), 50);
    // Angle 1 is the right angle, so a bracket is made for it; a polygon with no vertices gives
    // null.
    MShape* bracket = t.addRightAngleBracket(1, 1, 0xFF);
    ASSERT_NE(bracket, nullptr);
    EXPECT_STREQ(bracket->name().constData(), "T Angle 1 Right Angle Bracket");
    EXPECT_EQ(MPolygon().addRightAngleBracket(1, 1, 0), nullptr);

    const MLabel prototype("x", MPoint(0, 0), 68, "");
    // A triangle has no side 4, so a label asked for it comes back null.
    MLabel* side = t.addSideLabel(2, prototype, 0, '(', true);
    ASSERT_NE(side, nullptr);
    EXPECT_STREQ(side->name().constData(), "T Side 2 Group Label");
    EXPECT_TRUE(side->hasLeaderPoint());
    EXPECT_EQ(t.addSideLabel(4, prototype, 0, '(', true), nullptr);

    MLabel* vertex = t.addVertexLabel(2, prototype, 0, '(', true);
    EXPECT_STREQ(vertex->name().constData(), "T Point 2 Label");
    // Outside: farther from the centroid than the vertex.
    EXPECT_GT(distance(vertex->anchor(), t.centroid()), distance(t.vertex(2), t.centroid()));
    // Vertex 1 sits at the origin with its arms along the positive axes, so a label inside angle 1
    // has positive x and y.
    MLabel* angle = t.addFirstAngleLabel(prototype, 1, 0, '(', false);
    EXPECT_STREQ(angle->name().constData(), "T Angle 1 Label");
    EXPECT_GT(angle->anchor().x, 0);
    EXPECT_GT(angle->anchor().y, 0);

    // After scaling, side 1 is 400 long, so with the argument 100 its length label reads 4; the
    // label is the side's last child.
    t.addSideLengthLabels(1, 100);
    EXPECT_STREQ(static_cast<MLabel*>(t.side(1)->elementAt(t.side(1)->elementCount() - 1))
                     ->text()
                     .plainText()
                     .constData(),
                 "4");
}

TEST(Polygon, AngleLabelOfAThinTriangleStaysAtItsVertex)
{
    // C = (0, 0) with 106 degrees between the short side to A = (450, 0)
    // and the long one to B (angles 59.9 and 14.1 at A and B). Set against
    // both arms, "106°" came out midway along CA, nearer A than C.
    const MPoint c(0, 0), a(450, 0);
    const MPoint b = c + MVector(106.0) * 1600.0;
    MTriangle t("T");
    t.setTriangleVertices(c, b, a);
    const MLabel prototype("106\xC2\xB0", MPoint(0, 0), 68, "");
    MShape plain;
    // The label that a plain shape sets against both arms is the placement that must be judged not
    // to fit.
    const MLabel* against = plain.addLabelInAngle(prototype, a, c, b, 40.0, 'A', "", 0, 0);
    EXPECT_FALSE(t.angleLabelFits(*against, 1));

    // The triangle's own placement must fit. For both extents it must sit nearer C than A or B,
    // inside the angle, clear of all three sides, and with its lower edge above side CA at y = 0.
    const MLabel* label = t.addAngleLabel(1, prototype, 0, 40.0, 'A', false);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(t.angleLabelFits(*label, 1));
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (bool ink : {false, true}) {
        ASSERT_TRUE(label->getExtent(0, 0, x0, x1, y0, y1, ink));
        const MPoint centre((x0 + x1) / 2.0, (y0 + y1) / 2.0);
        EXPECT_LT(distance(centre, c), distance(centre, a)) << ink;
        EXPECT_LT(distance(centre, c), distance(centre, b)) << ink;
        // Inside the angle: above side CA and clockwise of side CB.
        EXPECT_GT(centre.y, 0) << ink;
        // The cross product of the CB direction with the centre is negative when the centre lies
        // clockwise of side CB.
        EXPECT_LT(MVector(106.0).x * centre.y - MVector(106.0).y * centre.x, 0) << ink;
        // Clear of every side.
        for (int i = 1; i <= 3; ++i)
            EXPECT_FALSE(label->overlaps(*t.side(i)->segment(), ink)) << i << " " << ink;
        EXPECT_GT(y0, 0) << ink;
    }
}

TEST(Polygon, AngleLabelsStayWhereTheAnglePutsThem)
{
    // An ordinary triangle keeps the label set against both arms; a
    // triangle too small for the label anywhere keeps it there too.
    const MLabel prototype("37\xC2\xB0", MPoint(0, 0), 68, "");
    for (double size : {300.0, 1.0}) {
        // The 3-4-5 triangle is built at sizes 300 and 1, and the neighbours of vertex i wrap:
        // vertex 1 uses vertices 3 and 2, and vertex 3 uses vertices 2 and 1.
        MTriangle t(3 * size, 4 * size, 5 * size, MTriangle::ThreeSides, "T");
        for (int i = 1; i <= 3; ++i) {
            MShape plain;
            const MLabel* expected =
                plain.addLabelInAngle(prototype, t.vertex(i == 1 ? 3 : i - 1), t.vertex(i),
                                      t.vertex(i == 3 ? 1 : i + 1), 40.0, 'A', "", 0, 0);
            const MLabel* label = t.addAngleLabel(i, prototype, 0, 40.0, 'A', false);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->anchor(), expected->anchor()) << size << " " << i;
            // At both sizes the triangle keeps the anchor that addLabelInAngle gives, and only the
            // size-300 triangle reports it as fitting.
            EXPECT_EQ(t.angleLabelFits(*label, i), size > 1) << size << " " << i;
        }
    }
}

TEST(Polygon, VertexLetters)
{
    MPolygon pair = polygonOf({MPoint(0, 0), MPoint(100, 0)});
    pair.addVertexLabels("AB", "", 12, 20);
    EXPECT_EQ(pair.elementCount(), 2);

    MPolygon single = polygonOf({MPoint(300, 400)}, "S");
    // The single vertex's label joins the letter and the suffix into A' and is anchored at (330,
    // 440), 30 right of and 40 above the vertex.
    single.addVertexLabels("A", "'", 12, 40);
    ASSERT_EQ(single.elementCount(), 2);
    const auto* label = static_cast<const MLabel*>(single.elementAt(1));
    EXPECT_STREQ(label->name().constData(), "S Zivodi Point Label");
    EXPECT_EQ(label->anchor(), MPoint(330, 440));
    EXPECT_STREQ(label->text().plainText().constData(), "A'");

    MTriangle t(300, 400, 500, 1, "T");
    // Three sides plus two labels make five children; Q, the second letter, is child 4 and its
    // text has style 2.
    t.addVertexLabels("PQ", "", 12, 20); // fewer letters than vertices
    EXPECT_EQ(t.elementCount(), 5);
    const auto* q = static_cast<const MLabel*>(t.elementAt(4));
    EXPECT_STREQ(q->text().plainText().constData(), "Q");
    EXPECT_EQ(q->text().getAt(0)->fancyText()->style(), 2);
}

TEST(Polygon, CoordinateTexts)
{
    const MPolygon p = polygonOf({MPoint(1, 2), MPoint(4.4, 0), MPoint(3, 5)});
    // With the flag true, 4.4 prints as 4; with false it stays 4.4.
    EXPECT_STREQ(p.vertexCoordinateLabels("PQR", "", true).plainText().constData(),
                 "P(1, 2), Q(4, 0), R(3, 5)");
    EXPECT_STREQ(p.vertexCoordinateLabels("PQR", "", false).plainText().constData(),
                 "P(1, 2), Q(4.4, 0), R(3, 5)");
    // The matrix has one column per vertex, and entry (1, 1) evaluates to 3, the x of vertex 3.
    const MExpression m = p.vertexMatrix(true, true, true);
    ASSERT_NE(m.matrix(), nullptr);
    EXPECT_EQ(m.matrix()->columns(), 3);
    double value = 0;
    ASSERT_TRUE(m.matrix()->at(1, 1)->evaluate(value));
    EXPECT_EQ(value, 3); // the last column moved to the front
}

TEST(Polygon, RecordsAndCopies)
{
    MTriangle t(3, 4, 5, 1, "T");
    t.addVertexLabels("ABC", "", 12, 20);
    const QByteArray bytes = storeObject(t);
    // The triangle's own schema comes first.
    EXPECT_EQ(bytes.left(4), RecordBytes().i32(1).bytes());
    MTriangle read;
    loadObject(bytes, read);
    EXPECT_EQ(read.vertexCount(), 3);
    // Storing the read triangle again must give the same bytes, and its area of 6 survives the
    // round trip.
    EXPECT_EQ(storeObject(read), bytes);
    EXPECT_DOUBLE_EQ(read.area(), 6);

    QByteArray newer = bytes;
    // Raising the leading schema word from 1 to 2 makes loading throw the future-version
    // exception.
    newer.replace(0, 4, RecordBytes().i32(2).bytes());
    EXPECT_THROW(loadObject(newer, read), MLoadingFutureVersionException);

    MPolygon copy;
    // assign copies the triangle into a plain polygon with all three vertices, and the two compare
    // equal.
    copy.assign(&t);
    EXPECT_EQ(copy.vertexCount(), 3);
    EXPECT_TRUE(copy.isEqual(&t));
}

} // namespace polygon_test
