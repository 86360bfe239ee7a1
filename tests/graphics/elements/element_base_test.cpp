/*
 * Checks element behaviour shared across MSimpleLineSegment, MSimplePolygon and MPointElement:
 * name trimming, corner alignment, size and bounding rectangles, the base hash, flips and shear,
 * printing and dump text. Each test builds its own elements. The hash and dump tests hand a
 * heap-allocated segment to an MShape and do not delete it here.
 */
#include "Common/composite/MPoint.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/shapes/MShape.h"
#include "support/object_archive.h"
#include "util/core/twips_canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace element_base_test {

TEST(ElementBase, NamesAreTrimmed)
{
    // Leading spaces and the trailing newline are dropped. With true as the second argument,
    // nameEquals matches "ab" against "AB"; with false it does not.
    MSimpleLineSegment s("  AB\n");
    EXPECT_STREQ(s.name().constData(), "AB");
    EXPECT_TRUE(s.nameEquals("ab", true));
    EXPECT_FALSE(s.nameEquals("ab", false));
    s.setName("\tCD ");
    EXPECT_STREQ(s.name().constData(), "CD");
}

TEST(ElementBase, AlignCorner)
{
    struct Case
    {
        int corner;
        double dx, dy;
    };
    // The box x 100..300, y -50..80.
    const Case cases[] = {
        {1, -100, 50}, {2, -300, 50}, {3, -300, -80}, {4, -100, -80}, {0, 0, 0}, {5, 0, 0},
    };
    // Each shift moves one corner of the box to the origin. Corner 1 takes x 100..300, y -50..80
    // to x 0..200, y 0..130, so minX and minY reach 0. Corner 3 brings maxX and maxY to 0. Corners
    // 0 and 5 leave the segment where it is.
    for (const Case& c : cases) {
        MSimpleLineSegment s(100, -50, 300, 80, "s");
        s.alignCorner(c.corner);
        EXPECT_EQ(s.point1, MPoint(100 + c.dx, -50 + c.dy)) << c.corner;
        EXPECT_EQ(s.point2, MPoint(300 + c.dx, 80 + c.dy)) << c.corner;
    }
}

TEST(ElementBase, SizeAndBoundingRect)
{
    const MSimpleLineSegment s(0, 0, 10, 0, "s");
    // The size counts both end coordinates, so x 0..10 is 11 wide and a horizontal line is still 1
    // high. The rectangle adds the offsets and puts maxY on top: left 100+5, top 80+5, right
    // 300+5, bottom -50+5.
    EXPECT_EQ(s.getSize(), CSize(11, 1));
    EXPECT_EQ(MSimpleLineSegment(100, -50, 300, 80, "").getBoundingRect(5, 5),
              CRect(105, 85, 305, -45));
    // An element without an extent: zero size, zero rectangle, base hash 0.
    const MSimplePolygon empty;
    EXPECT_EQ(empty.getSize(), CSize(0, 0));
    EXPECT_EQ(empty.getBoundingRect(0, 0), CRect());
    // A box that spans the whole int range does not overflow the size.
    const MSimpleLineSegment huge(-1e12, 0, 1e12, 0, "");
    EXPECT_EQ(huge.getSize().cx, INT_MAX);
}

TEST(ElementBase, BaseHashWraps)
{
    // minX 300: 300 x 10300000 leaves the 32-bit range and wraps.
    MShape shape;
    auto* line = new MSimpleLineSegment(300, 0, 400, 10, "");
    shape.addElement(line);
    // With minX 300, minY 0, maxX 400 and maxY 10, the unsigned sum is 3,092,800,010. That is
    // above INT_MAX, so int(expected) is negative. The second check shows the key is the same on
    // repeated calls.
    const quint32 expected = 300u * 10300000u + 0u * 115000u + 400u * 7000u + 10u;
    EXPECT_EQ(line->MGeometryElement::hashKey(), int(expected));
    EXPECT_EQ(line->MGeometryElement::hashKey(), line->MGeometryElement::hashKey());
}

TEST(ElementBase, FlipsAndShear)
{
    MSimpleLineSegment s(3, 4, -7, 2, "");
    s.flipHorizontally();
    EXPECT_EQ(s.point1, MPoint(-3, 4));
    s.flipHorizontally();
    EXPECT_EQ(s.point1, MPoint(3, 4));
    s.flipVertically();
    EXPECT_EQ(s.point2, MPoint(-7, -2));
    MSimpleLineSegment t(0, 0, 0, 100, "");
    // Shearing by 30 degrees takes (0, 100) to x = 100·sin 30° = 50 and y = 100·cos 30°.
    t.shear(30);
    EXPECT_NEAR(t.point2.x, 50, 1e-9);
    EXPECT_NEAR(t.point2.y, 100 * std::cos(M_PI / 6), 1e-9);
}

TEST(ElementBase, PrintHangsBelowTheBaseline)
{
    TwipsCanvas canvas(300, 300);
    const MPointElement dot(0, 0, "");
    CPoint position(100, -100);
    // Measuring (true) leaves the position alone. Painting (false) returns the same extent and
    // moves x on by its width: 100 + 71 = 171.
    const MExtent measured = dot.print(canvas.painter(), &position, true);
    EXPECT_EQ(position, CPoint(100, -100));
    EXPECT_EQ(measured, MExtent(71, 71, 71));
    const MExtent painted = dot.print(canvas.painter(), &position, false);
    EXPECT_EQ(painted, measured);
    EXPECT_EQ(position, CPoint(171, -100));
}

TEST(ElementBase, DumpLines)
{
    MSimpleLineSegment s("");
    s.style().setColor(0xFF3232).setWidth(10).setLineStyle(1);
    // Depth 2 adds the " | | " prefix, and an unnamed element shows nothing before its class.
    const CString line = s.dump(2);
    EXPECT_TRUE(line.startsWith(" | | (MSimpleLineSegment)  - Work Element\t [10 x "));
    EXPECT_TRUE(line.endsWith("   69 bytes\n"));

    MShape shape("Fig");
    shape.addElement(new MSimpleLineSegment(0, 0, 1, 1, "a"));
    const CString dump = shape.dump(0);
    EXPECT_TRUE(dump.startsWith(" Fig (MShape)\t *10 x Black x Solid-Round-Miter*"));
    EXPECT_GE(dump.Find(" | a (MSimpleLineSegment)\t [10 x Black"), 0);
}

} // namespace element_base_test
