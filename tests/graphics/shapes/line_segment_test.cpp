/*
 * Checks the line-segment figure, a group whose child 0 is the drawn segment and whose later
 * children are arrowheads, dots, labels and right-angle marks added through its add methods. The
 * tests pin the names each child gets and where arrow tips and labels land on a 1000-long
 * horizontal segment. They also cover the neutral answers of a figure built from a name alone and
 * the plain geometry queries. A last test checks that a stored and reloaded figure again takes
 * child 0 as its segment and writes the same bytes.
 */
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/shapes/MLineSegment.h"
#include "support/object_archive.h"

#include <gtest/gtest.h>

namespace line_segment_test {

TEST(LineSegmentFigure, Names)
{
    // Built from coordinates, the figure takes the name with the suffix " Group", while its
    // segment child keeps the given name; children added later are named after the group.
    MLineSegment figure(0, 0, 1000, 0, "AB");
    EXPECT_STREQ(figure.name().constData(), "AB Group");
    ASSERT_NE(figure.segment(), nullptr);
    EXPECT_STREQ(figure.segment()->name().constData(), "AB");
    EXPECT_STREQ(figure.addArrowAtPoint2(1, false)->name().constData(), "AB Group Point 2 Arrow");
    const MLabel prototype("x", MPoint(0, 0), 68, "");
    EXPECT_STREQ(figure.addLabel(prototype, true, 0.5, 0, '2', "", false)->name().constData(),
                 "AB Group Label");
    EXPECT_STREQ(figure.addPoint1Dot(0)->name().constData(), "AB Group Point 1");
    // The empty name gives "Group", trimmed.
    EXPECT_STREQ(MLineSegment("").name().constData(), "Group");
}

TEST(LineSegmentFigure, ArrowTips)
{
    struct Case
    {
        bool pullBack;
        double end;
        double tip;
    };
    // With pullBack false the end stays at 1000 and the tip lands at 1017.5; with pullBack true
    // the end moves back to 964.5 and the tip to 982. In both cases the tip sits 17.5 past the
    // end.
    const Case cases[] = {{false, 1000, 1017.5}, {true, 964.5, 982}};
    for (const Case& c : cases) {
        MLineSegment figure(0, 0, 1000, 0, "s");
        MSimplePolygon* head = figure.addArrowAtPoint2(1, c.pullBack);
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(figure.point2(), MPoint(c.end, 0));
        EXPECT_EQ(head->points()[0], MPoint(c.tip, 0));
        // The check on end 1 expects 1000 minus each value: with pullBack true, point 1 moves to
        // 35.5 and the tip sits at 18.
        MLineSegment back(0, 0, 1000, 0, "s");
        MSimplePolygon* first = back.addArrowAtPoint1(1, c.pullBack);
        EXPECT_EQ(back.point1(), MPoint(1000 - c.end, 0));
        EXPECT_EQ(first->points()[0], MPoint(1000 - c.tip, 0));
    }
    MLineSegment both(0, 0, 0, 1000, "v");
    // addArrows puts a head on each end, so the vertical segment ends with three children; the
    // returned polygon has its tip 17.5 above y = 1000.
    MSimplePolygon* second = both.addArrows(0.5, false);
    EXPECT_EQ(both.elementCount(), 3);
    EXPECT_EQ(second->points()[0], MPoint(0, 1017.5));
}

TEST(LineSegmentFigure, EmptyFigureAnswersNeutrally)
{
    // A figure made from a name alone has no segment child, so each query answers with zero
    // points, lengths and vectors, and each add method returns null without adding children.
    MLineSegment empty("");
    EXPECT_EQ(empty.segment(), nullptr);
    EXPECT_EQ(empty.point1(), MPoint(0, 0));
    EXPECT_EQ(empty.length(), 0);
    EXPECT_EQ(empty.direction(), MVector(0, 0));
    EXPECT_EQ(empty.addArrows(1, true), nullptr);
    EXPECT_EQ(empty.addPerpendicular(300, 100, 0.5, true, "p"), nullptr);
    EXPECT_EQ(empty.elementCount(), 0);
    MPoint at;
    EXPECT_FALSE(empty.intersects(MLineSegment(0, 0, 1, 1, ""), at));
}

TEST(LineSegmentFigure, Geometry)
{
    MLineSegment a(0, 0, 10, 10, "a");
    const MLineSegment b(0, 10, 10, 0, "b");
    MPoint at;
    // The two diagonals of the 10 by 10 square cross at their shared midpoint (5, 5).
    EXPECT_TRUE(a.intersects(b, at));
    EXPECT_EQ(at, MPoint(5, 5));
    EXPECT_EQ(a.midpoint(), MPoint(5, 5));
    EXPECT_TRUE(a.isLeftOf(MPoint(0, 5)));
    a.swapEnds();
    EXPECT_EQ(a.point1(), MPoint(10, 10));
    // After the swap point 1 is (10, 10), so moving point 2 to (10, 0) gives a vertical segment of
    // length 10, and extending the end by 5 continues it down to (10, -5).
    a.setPoint2(MPoint(10, 0));
    EXPECT_DOUBLE_EQ(a.length(), 10);
    a.extendEnd(5);
    EXPECT_EQ(a.point2(), MPoint(10, -5));
    // The line x = 10 lies 7 away from (3, 0).
    EXPECT_DOUBLE_EQ(a.distanceToLine(MPoint(3, 0)), 7);
    // A child taken out of first place is no longer the segment.
    MGeometryElement* taken = a.takeElementAt(0);
    // Once child 0 is removed the figure has no segment, and the caller owns and deletes the
    // returned child.
    EXPECT_EQ(a.segment(), nullptr);
    delete taken;
}

TEST(LineSegmentFigure, LabelsBesideAndBeyond)
{
    const MLabel prototype("x", MPoint(0, 0), 68, "");
    MLineSegment figure(0, 0, 1000, 0, "s");
    // With offset 10 the label anchor sits at (500, 60) above the midpoint; the last argument true
    // also adds a dot at (500, 0) as child 1, ahead of the label.
    MLabel* above = figure.addLabel(prototype, true, 0.5, 10, '2', "up", true);
    EXPECT_EQ(above->anchor(), MPoint(500, 60));
    EXPECT_EQ(above->anchorFlags(), 36);
    EXPECT_EQ(figure.elementCount(), 3); // segment, dot, label
    EXPECT_EQ(static_cast<MPointElement*>(figure.elementAt(1))->center, MPoint(500, 0));
    // Below the segment the anchor mirrors to (500, -60); the anchor flags differ with the side
    // and with the placement character '2', '(' or '-'.
    MLabel* below = figure.addLabel(prototype, false, 0.5, 10, '(', "down", false);
    EXPECT_EQ(below->anchor(), MPoint(500, -60));
    EXPECT_EQ(below->anchorFlags(), 128);
    MLabel* centred = figure.addLabel(prototype, true, 0.25, 0, '-', "c", false);
    EXPECT_EQ(centred->anchorFlags(), 68);
    EXPECT_GT(centred->anchor().y, 0);

    // With '(' the end label's anchor is 10 past end 2 on the line, at (1010, 0); with '-' it lies
    // further out.
    MLabel* end = figure.addEndLabel(prototype, '(', "end");
    EXPECT_EQ(end->anchor(), MPoint(1010, 0));
    EXPECT_EQ(end->anchorFlags(), 128);
    MLabel* endCentred = figure.addEndLabel(prototype, '-', "end2");
    EXPECT_GT(endCentred->anchor().x, 1010);
}

TEST(LineSegmentFigure, LengthLabels)
{
    MLineSegment figure(0, 0, 1234, 0, "s");
    // 12.3 is the length 1234 divided by 100 and shown to a step of 0.1; the anchor (617, 50) lies
    // above the midpoint.
    MLabel* label = figure.addLengthLabel(true, 0, 0.1, 100);
    EXPECT_STREQ(label->text().plainText().constData(), "12.3");
    EXPECT_STREQ(label->name().constData(), "s Group Label");
    EXPECT_EQ(label->anchor(), MPoint(617, 50));
    // A nonzero value argument stands in for the length: 7.25 at a step of 0.5 reads 7.5, while a
    // zero value with step 1 and divisor argument 0 gives the raw 1234.
    EXPECT_STREQ(figure.addLengthLabel(false, 7.25, 0.5, 0)->text().plainText().constData(), "7.5");
    EXPECT_STREQ(figure.addLengthLabel(false, 0, 1, 0)->text().plainText().constData(), "1234");
}

TEST(LineSegmentFigure, Perpendiculars)
{
    MLineSegment figure(0, 0, 1000, 0, "s");
    // At a quarter of the way along, the perpendicular crosses the base at x = 250 and runs from
    // 100 below to 300 above; it comes back as its own line-segment figure named "h Group".
    MLineSegment* h = figure.addPerpendicular(300, 100, 0.25, true, "h");
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(h->name().constData(), "h Group");
    EXPECT_EQ(h->point1(), MPoint(250, -100));
    EXPECT_EQ(h->point2(), MPoint(250, 300));
    // The mark between end 2, the foot and the left end.
    ASSERT_EQ(figure.elementCount(), 3);
    // Child 2 of the base is the right-angle mark, a shape whose first leg stands at x = 390 and
    // runs from the base up to y = 140.
    const auto* mark = figure.elementAt(2)->asShape();
    ASSERT_NE(mark, nullptr);
    EXPECT_STREQ(mark->name().constData(), "h Right Angle Bracket");
    const auto* leg = static_cast<const MSimpleLineSegment*>(mark->elementAt(0));
    EXPECT_EQ(leg->point1, MPoint(390, 0));
    EXPECT_EQ(leg->point2, MPoint(390, 140));

    // With 200 instead of 300 the base ends with two children instead of three, leaving out the
    // mark.
    MLineSegment small(0, 0, 1000, 0, "t");
    small.addPerpendicular(200, 100, 0.25, true, "g");
    EXPECT_EQ(small.elementCount(), 2);
}

TEST(LineSegmentFigure, RecordsMakeTheFirstChildTheSegment)
{
    MLineSegment figure(0, 0, 1000, 0, "AB");
    figure.addArrows(1, true);
    // The arrows put more than the segment into the record; reading it into a default figure must
    // point the segment at child 0 again, write the same bytes and compare equal.
    const QByteArray bytes = storeObject(figure);
    MLineSegment read;
    loadObject(bytes, read);
    ASSERT_NE(read.segment(), nullptr);
    EXPECT_EQ(read.segment(), read.elementAt(0));
    EXPECT_EQ(read.point2(), figure.point2());
    EXPECT_EQ(storeObject(read), bytes);
    EXPECT_TRUE(read.isEqual(&figure));
}

} // namespace line_segment_test
