// Arcs, circles, polylines and the parallel lines figure: the figures whose
// first child is their primitive.

#include "figure_support.h"

#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleArc.h"
#include "graphics/elements/MSimpleCircle.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/figures/MArc.h"
#include "graphics/figures/MParallelAndTransversal.h"
#include "graphics/figures/MPolyLine.h"
#include "graphics/shapes/MLineSegment.h"
#include "object/MException.h"

#include <gtest/gtest.h>

namespace one_element_figures_test {

TEST(ArcFigure, ShorterArcAndNames)
{
    // With the shorter flag set, the span from 10 to 350 degrees is taken the other way round
    // through 0. Start 350 becomes -10 and end 10, so the arc is 20 degrees rather than 340. The
    // longer arc keeps 10 and 350 as given.
    const MArc shorter(MPoint(0, 0), 100, 10, 350, true, "a");
    EXPECT_DOUBLE_EQ(shorter.arc()->startAngle, -10);
    EXPECT_DOUBLE_EQ(shorter.arc()->endAngle, 10);
    const MArc longer(MPoint(0, 0), 100, 10, 350, false, "a");
    EXPECT_DOUBLE_EQ(longer.arc()->startAngle, 10);
    EXPECT_DOUBLE_EQ(longer.arc()->endAngle, 350);
    // The figure's name is the given name with " Group" added, while the arc inside it keeps the
    // bare name.
    EXPECT_STREQ(longer.name().constData(), "a Group");
    EXPECT_STREQ(longer.arc()->name().constData(), "a");

    // With an empty name the figure is plain "Group", and its children's names, such as the start
    // arrow's, are built on that group name.
    MArc unnamed(MPoint(0, 0), 100, 0, 90, false, "");
    EXPECT_STREQ(unnamed.name().constData(), "Group");
    EXPECT_STREQ(unnamed.addStartArrow(1)->name().constData(), "Group Start Point Arrow");
}

TEST(ArcFigure, ArrowsLieAlongTheTangentAndSidesFollowInOrder)
{
    // A quarter arc of radius 400 runs from (400, 0) at 0 degrees to (0, 400) at 90 degrees. Each
    // arrow tip sits on an end, and its head points along the tangent away from the arc: (0, -1)
    // at the start, (-1, 0) at the end.
    MArc arc(MPoint(0, 0), 400, 0, 90, false, "q");
    MSimplePolygon* start = arc.addStartArrow(1);
    MSimplePolygon* end = arc.addEndArrow(1);
    EXPECT_EQ(start->points()[0], MPoint(400, 0));
    EXPECT_EQ(headDirection(start), MVector(0, -1));
    EXPECT_EQ(end->points()[0], MPoint(0, 400));
    EXPECT_EQ(headDirection(end), MVector(-1, 0));
    // Sides are radii from the centre to the arc's ends. The end side goes from (0, 0) to (0,
    // 400).
    MLineSegment* startSide = arc.addStartSide();
    MLineSegment* endSide = arc.addEndSide();
    EXPECT_EQ(startSide->point2(), MPoint(400, 0));
    EXPECT_EQ(endSide->point1(), MPoint(0, 0));
    EXPECT_EQ(endSide->point2(), MPoint(0, 400));
    // The arc stays at index 0, and arrows and sides follow in the order they were added.
    ASSERT_EQ(arc.elementCount(), 5);
    EXPECT_EQ(arc.elementAt(1), start);
    EXPECT_EQ(arc.elementAt(2), end);
    EXPECT_EQ(arc.elementAt(3), startSide);
    EXPECT_EQ(arc.elementAt(4), endSide);
    // The side's name joins the figure's name "q Group" with "End Side Group".
    EXPECT_STREQ(endSide->name().constData(), "q Group End Side Group");

    // Read into an arc made by class name: no extra empty arc in front.
    const std::unique_ptr<MArc> read = roundTrip(arc);
    ASSERT_EQ(read->elementCount(), 5);
    ASSERT_NE(read->arc(), nullptr);
    EXPECT_DOUBLE_EQ(read->arc()->radius, 400);
    EXPECT_NE(read->addStartSide(), nullptr);
    // Storing a second round trip gives the same bytes as the first, so reading and writing agree.
    EXPECT_EQ(storeObject(*roundTrip(*read)), storeObject(*read));
    // The copy is deep and keeps the class.
    const std::unique_ptr<MGeometryElement> copy(arc.clone());
    EXPECT_NE(dynamic_cast<MArc*>(copy.get()), nullptr);
    EXPECT_TRUE(arc.isEqual(copy->asShape()));
}

TEST(ArcFigure, OneElementFiguresNeedTheirPrimitiveFirst)
{
    // A figure whose record holds another class in first place has none.
    MArc fakeArc("");
    // The circle is inserted in front of the figure's own element, pushing it to second place.
    fakeArc.insertElementAt(0, new MSimpleCircle(0, 0, 50, "not an arc"));
    const std::unique_ptr<MArc> arc = roundTrip(fakeArc);
    // Because the first child is not an arc, arc() is null. Arrow and side calls then return null
    // and the radius vector is the zero vector, yet both children survive the round trip.
    EXPECT_EQ(arc->arc(), nullptr);
    EXPECT_EQ(arc->addStartArrow(1), nullptr);
    EXPECT_EQ(arc->addEndSide(), nullptr);
    EXPECT_EQ(arc->startRadiusVector(), MVector());
    EXPECT_EQ(arc->elementCount(), 2);

    MPolyLine fakeLine("");
    fakeLine.insertElementAt(0, new MLabel("x", MPoint(0, 0), 68, ""));
    const std::unique_ptr<MPolyLine> line = roundTrip(fakeLine);
    EXPECT_EQ(line->polyline(), nullptr);
    // Without a polyline in first place, adding a point has no effect and the count stays 0.
    line->addPoint(MPoint(1, 1));
    EXPECT_EQ(line->pointCount(), 0);
    EXPECT_EQ(line->addEndArrow(1), nullptr);

    MCircle fakeCircle("");
    fakeCircle.insertElementAt(0, new MSimpleArc(""));
    EXPECT_EQ(roundTrip(fakeCircle)->circle(), nullptr);
}

TEST(ArcFigure, NewerSchemaIsRefused)
{
    const MArc arc(MPoint(0, 0), 100, 0, 90, false, "a");
    QByteArray bytes = storeObject(arc);
    // The record's last four bytes hold the schema word. Writing 2 there makes loading throw.
    bytes.replace(bytes.size() - 4, 4, RecordBytes().i32(2).bytes());
    MArc read("kept");
    EXPECT_THROW(loadObject(bytes, read), MLoadingFutureVersionException);
    // A refused load leaves the target as it was, still named "kept Group".
    EXPECT_STREQ(read.name().constData(), "kept Group");
}

TEST(CircleFigure, HoldsOneCircle)
{
    const MCircle circle(10, 20, 30, "c");
    EXPECT_STREQ(circle.name().constData(), "c Group");
    ASSERT_NE(circle.circle(), nullptr);
    EXPECT_EQ(circle.circle()->center, MPoint(10, 20));
    EXPECT_DOUBLE_EQ(circle.circle()->radius, 30);
    EXPECT_EQ(circle.elementCount(), 1);
    EXPECT_EQ(roundTrip(circle)->circle()->center, MPoint(10, 20));
    // A default-built circle figure still holds a circle, with radius 0.
    const MCircle empty;
    EXPECT_DOUBLE_EQ(empty.circle()->radius, 0);
}

TEST(PolyLineFigure, ArrowsCoverTheEnds)
{
    MPolyLine line("p");
    line.addPoint(MPoint(0, 0));
    line.addPointRef(new MPoint(100, 0));
    EXPECT_EQ(line.pointCount(), 2);
    MSimplePolygon* end = line.addEndArrow(1);
    MSimplePolygon* start = line.addStartArrow(1);
    // With arrow size 1, the tips sit 17.5 units past the ends along the line. For example, (100,
    // 0) moved 17.5 along +x gives (117.5, 0), and (0, 0) moved back gives (-17.5, 0).
    EXPECT_EQ(end->points()[0], MPoint(117.5, 0));
    EXPECT_EQ(headDirection(end), MVector(1, 0));
    EXPECT_EQ(start->points()[0], MPoint(-17.5, 0));
    EXPECT_EQ(headDirection(start), MVector(-1, 0));
    // Unlike the arc's arrows, the polyline's arrows carry no name.
    EXPECT_TRUE(end->name().IsEmpty());
    // The end arrow was added first, so it takes index 1 ahead of the start arrow.
    EXPECT_EQ(line.elementAt(1), end);
    EXPECT_EQ(line.elementAt(2), start);
    const std::unique_ptr<MPolyLine> read = roundTrip(line);
    EXPECT_EQ(read->elementCount(), 3);
    EXPECT_EQ(read->pointCount(), 2);
}

TEST(PolyLineFigure, FewPointsAndThinning)
{
    MPolyLine one("one");
    one.addPoint(MPoint(5, 5));
    // A single point gives no direction, so neither arrow is made and only the polyline remains.
    EXPECT_EQ(one.addStartArrow(1), nullptr);
    EXPECT_EQ(one.addEndArrow(1), nullptr);
    EXPECT_EQ(one.elementCount(), 1);
    MPolyLine empty("e");
    MVector out(7, 7);
    EXPECT_FALSE(empty.firstPoint(&out));
    EXPECT_FALSE(empty.lastPoint(&out));
    // The failed queries leave the preset (7, 7) untouched.
    EXPECT_EQ(out, MVector(7, 7));

    MPolyLine bent("b");
    bent.addPoint(MPoint(0, 0));
    bent.addPoint(MPoint(50, 0.1));
    bent.addPoint(MPoint(100, 0));
    // The bend at (50, 0.1) is about 179.77 degrees, wider than the 179.5 limit, so that point is
    // removed. The two ends remain.
    bent.removeCollinearPoints(179.5);
    EXPECT_EQ(bent.pointCount(), 2);
    ASSERT_TRUE(bent.lastPoint(&out));
    EXPECT_EQ(out, MVector(100, 0));
}

TEST(ParallelAndTransversal, EmptyByNameCopiedDeeply)
{
    MParallelAndTransversal figure("p");
    EXPECT_STREQ(figure.name().constData(), "p Group");
    EXPECT_EQ(figure.elementCount(), 0);
    // An empty figure measures 0 by 0.
    EXPECT_EQ(figure.getSize(), CSize(0, 0));
    figure.addElement(new MSimpleLineSegment(0, 0, 100, 0, "l1"));
    const MParallelAndTransversal copy(figure);
    ASSERT_EQ(copy.elementCount(), 1);
    // The copy holds its own segment, not the original's pointer.
    EXPECT_NE(copy.elementAt(0), figure.elementAt(0));
    EXPECT_EQ(copy.value(), 0);
    // Its record is the shape's.
    MShape plain("p Group");
    plain.addElement(new MSimpleLineSegment(0, 0, 100, 0, "l1"));
    // The bytes match exactly, so the figure adds nothing of its own to the stored record.
    EXPECT_EQ(storeObject(figure), storeObject(plain));
}

} // namespace one_element_figures_test
