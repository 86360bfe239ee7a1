/*
 * Tests MLabel, a text placed relative to an anchor point. It covers how anchor flags and
 * directions set the text origin, how measured and ink extents relate to what is painted, overlap
 * with segments, transforms, hashing and equality, text colour and stored records. The last tests
 * check the ink cache used by inkRect and getExtent. Kept ink must be keyed so that a notation
 * setting which changes painting also changes the key, and copies of a label must reuse one entry.
 * Both the cache and the settings are global, so those tests clear the cache first and reset the
 * settings after each case.
 */
#include "Common/MMathObject.h"
#include "Common/MNotationSettings.h"
#include "Common/expression/MExpression.h"
#include "Common/containers/MFancyText.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/geometry/AngleHelpers.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "util/core/InkCache.h"
#include "util/core/twips_canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

namespace label_test {

namespace {

// Labels built here share anchor (1000, 1000), flags 68 and name "w", so the expected values below
// are relative to these.
MLabel wordLabel(const char* text = "Word")
{
    return MLabel(text, MPoint(1000, 1000), 68, "w");
}

} // namespace

TEST(Label, TextOriginFollowsTheFlags)
{
    struct Case
    {
        int flags;
        double x, y;
    };
    // Anchor (1000, 1000); text 300 wide, 200 high, descent 50 (ascent 150).
    const Case cases[] = {
        {68, 850, 950},   {10, 700, 850},  {1, 1000, 1000}, {0, 1000, 1000},
        {65, 1000, 950},  {66, 700, 950},  {36, 850, 1050}, {12, 850, 850},
        {33, 1000, 1050}, {34, 700, 1050}, {9, 1000, 850},
    };
    // For flags 68 the origin is (1000 − 300/2, 1000 − 50): half the width and the descent are
    // subtracted. For 10 it is (1000 − 300, 1000 − 150): the full width and the ascent. Flags 0
    // and 1 put the origin on the anchor.
    const MExtent e(300, 200, 50);
    for (const Case& c : cases) {
        MLabel label(MPoint(1000, 1000), c.flags, "");
        EXPECT_EQ(label.textOrigin(e), MPoint(c.x, c.y)) << c.flags;
    }
}

TEST(Label, DirectionsChooseTheFlags)
{
    struct Case
    {
        MVector direction;
        int flags;
    };
    // Each axis direction maps to one flag value, and the direction is kept as given.
    const Case cases[] = {
        {MVector(1, 0), 65},
        {MVector(-1, 0), 66},
        {MVector(0, 1), 36},
        {MVector(0, -1), 12},
    };
    for (const Case& c : cases) {
        MLabel label = wordLabel();
        label.setDirection(c.direction);
        EXPECT_EQ(label.anchorFlags(), c.flags) << c.direction.x << ", " << c.direction.y;
        EXPECT_EQ(label.direction(), c.direction);
    }
    // An empty text has no size: nothing is chosen.
    MLabel empty(MPoint(0, 0), 9, "");
    // With no text there is no size, so the flags stay 9.
    empty.setDirection(MVector(1, 0));
    EXPECT_EQ(empty.anchorFlags(), 9);
    MLabel emptyCentred(MPoint(3, 4), 128, "");
    emptyCentred.placeOnDiagonal(45);
    // An empty centred label placed on the diagonal reports centre (0, 0), not its anchor (3, 4).
    EXPECT_EQ(emptyCentred.centerPoint(), MPoint(0, 0));
    // setAnchor forgets the direction.
    MLabel label = wordLabel();
    label.setDirection(MVector(1, 0));
    label.setAnchor(10);
    EXPECT_EQ(label.direction(), MVector(0, 0));
}

TEST(Label, WideLowTextAtThirtyDegreesSitsAboveRight)
{
    // The flags depend only on the size: a text about 6 times as wide as high.
    MLabel label(MPoint(0, 0), 68, "");
    label.setText(MMathList(MMathObject(MFancyText("WWWWWW", 0, 8, "Arial", 0))));
    const CSize size = label.getSize();
    // The assert guards the precondition: with a narrower text, the flag check below would be
    // testing a different case.
    ASSERT_GT(size.cx, 4 * size.cy);
    label.chooseAnchor(30);
    EXPECT_EQ(label.anchorFlags(), 33);
}

TEST(Label, DiagonalPlacementClearsTheAnchor)
{
    MLabel label = wordLabel();
    label.setAnchor(128);
    // With flags 128, the direction moves the centre half the width along (1, 0) from the anchor,
    // and y stays 1000.
    label.setDirection(MVector(1, 0));
    // Placed to the right: the box's left side clears the anchor.
    const CSize size = label.getSize();
    EXPECT_NEAR(label.centerPoint().x - 1000, size.cx / 2.0, 1.0);
    EXPECT_NEAR(label.centerPoint().y, 1000, 1e-9);
    int minX, maxX, minY, maxY;
    ASSERT_TRUE(label.getExtent(0, 0, minX, maxX, minY, maxY, false));
    EXPECT_NEAR(minX, 1000, 1);
}

TEST(Label, MeasuredAndPaintedExtentsAgree)
{
    for (int rotation : {0, 30, 90}) {
        MLabel label = wordLabel();
        label.setRotation(rotation);
        int minX, maxX, minY, maxY;
        ASSERT_TRUE(label.getExtent(0, 0, minX, maxX, minY, maxY, false));
        // The canvas shows layout x 0 .. 7500 and y -7500 .. 0; the label is
        // moved into it by the painter.
        TwipsCanvas canvas(500, 500, 1.0);
        const CPoint origin(0, 0);
        const double dx = 2000;
        const double dy = -4000;
        // The label at (1000, 1000) is outside the visible area until the painter is shifted by
        // (2000, -4000). The shift is subtracted from the ink box before it is compared with the
        // extent measured at origin 0.
        canvas.painter()->translate(dx, dy);
        label.draw(canvas.painter(), &origin, false);
        const QRectF ink = canvas.inkBox();
        ASSERT_FALSE(ink.isNull());
        // Allows two pixels' worth of layout units of slack on each side.
        const double tolerance = 2 * canvas.unitsPerPixel();
        EXPECT_GE(ink.left() - dx, minX - tolerance) << rotation;
        EXPECT_LE(ink.right() - dx, maxX + tolerance) << rotation;
        EXPECT_GE(ink.top() - dy, minY - tolerance) << rotation;
        EXPECT_LE(ink.bottom() - dy, maxY + tolerance) << rotation;
    }
}

TEST(Label, InkExtentLiesInsideTheMeasuredOne)
{
    const MLabel label = wordLabel();
    int a[4], b[4];
    // The last argument chooses the ink extent (true) over the measured one (false).
    ASSERT_TRUE(label.getExtent(0, 0, a[0], a[1], a[2], a[3], false));
    ASSERT_TRUE(label.getExtent(0, 0, b[0], b[1], b[2], b[3], true));
    // The ink's box may exceed the ink by 8 units on each side.
    EXPECT_LE(b[1] - b[0], a[1] - a[0] + 16);
    EXPECT_LE(b[3] - b[2], a[3] - a[2] + 16);
    // An empty label measures as nothing.
    const MLabel empty;
    EXPECT_FALSE(empty.getExtent(0, 0, a[0], a[1], a[2], a[3], true));
    // draw on an empty label returns a zero size, even with a null painter and a null origin.
    EXPECT_EQ(empty.draw(nullptr, nullptr, true), CSize(0, 0));
}

TEST(Label, OverlapsOnlyWhenASideIsCrossed)
{
    const MLabel label = wordLabel();
    int minX, maxX, minY, maxY;
    ASSERT_TRUE(label.getExtent(0, 0, minX, maxX, minY, maxY, false));
    const double cx = (minX + maxX) / 2.0;
    const double cy = (minY + maxY) / 2.0;
    // A segment wholly inside the box crosses no side, so it does not count. One running from the
    // centre past maxY crosses a side. One to the right of maxX misses.
    EXPECT_FALSE(label.overlaps(MSimpleLineSegment(cx - 5, cy, cx + 5, cy, ""), false));
    EXPECT_TRUE(label.overlaps(MSimpleLineSegment(cx, cy, cx, maxY + 100, ""), false));
    EXPECT_FALSE(label.overlaps(MSimpleLineSegment(maxX + 10, 0, maxX + 10, 2000, ""), false));
}

TEST(Label, TransformsMoveTheAnchorNotTheText)
{
    MLabel label = wordLabel();
    label.setLeaderPoint(MPoint(900, 1000));
    // With a leader point, scaling moves the leader and keeps the anchor's (100, 0) offset from
    // it. Leader (900, 1000) becomes (1800, 2000), and the anchor becomes 1800 + 100.
    label.scale(2);
    EXPECT_EQ(label.leaderPoint(), MPoint(1800, 2000));
    EXPECT_EQ(label.anchor(), MPoint(1900, 2000));

    MLabel plain = wordLabel();
    plain.scale(2);
    // Without a leader, the anchor itself doubles.
    EXPECT_EQ(plain.anchor(), MPoint(2000, 2000));

    MLabel turning = wordLabel();
    turning.setDirection(MVector(1, 0));
    // Turning 90° about the origin takes (1000, 1000) to (-1000, 1000) and direction (1, 0) to (0,
    // 1), whose flags are 36. The text keeps rotation 0.
    turning.rotate(MPoint(0, 0), 90);
    EXPECT_EQ(turning.anchor(), MPoint(-1000, 1000));
    EXPECT_EQ(turning.anchorFlags(), 36);
    EXPECT_EQ(turning.rotation(), 0);

    MLabel mirrored = wordLabel();
    mirrored.setDirection(MVector(1, 0));
    // Flipping negates x and turns direction (1, 0) into (-1, 0), which gives flags 66.
    mirrored.flipHorizontally();
    EXPECT_EQ(mirrored.anchor(), MPoint(-1000, 1000));
    EXPECT_EQ(mirrored.anchorFlags(), 66);
}

TEST(Label, HashKeysAndEquality)
{
    const MLabel a("A", MPoint(10.2, 5), 68, "");
    const MLabel b("A", MPoint(9.8, 5), 68, "");
    // x values 10.2 and 9.8 give the same key, but isEqual tells them apart. isEqual ignores flags
    // and name but compares the text.
    EXPECT_EQ(a.hashKey(), b.hashKey());
    EXPECT_FALSE(a.isEqual(b));
    EXPECT_TRUE(a.isEqual(MLabel("A", MPoint(10.2, 5), 10, "other")));
    EXPECT_FALSE(a.isEqual(MLabel("B", MPoint(10.2, 5), 68, "")));
}

TEST(Label, TextColourReachesStyledText)
{
    MLabel label = wordLabel();
    label.setTextColor(0x0000FF);
    EXPECT_EQ(label.text().getAt(0)->fancyText()->colour(), 0x0000FF);
}

TEST(Label, RecordsKeepRotationAndLeader)
{
    MLabel label = wordLabel();
    // The four bytes at offset 26 hold the schema: 2 for a plain label, 3 once rotation and a
    // leader are set.
    EXPECT_EQ(storeObject(label).mid(26, 4), RecordBytes().i32(2).bytes());
    label.setRotation(90);
    label.setLeaderPoint(MPoint(1, 2));
    const QByteArray turned = storeObject(label);
    EXPECT_EQ(turned.mid(26, 4), RecordBytes().i32(3).bytes());
    MLabel read;
    loadObject(turned, read);
    EXPECT_EQ(read.rotation(), 90);
    EXPECT_TRUE(read.hasLeaderPoint());
    EXPECT_EQ(read.leaderPoint(), MPoint(1, 2));
    EXPECT_TRUE(read.isEqual(label));
    // Storing the loaded label gives back exactly the same bytes.
    EXPECT_EQ(storeObject(read), turned);
}

TEST(Label, InkBoxHoldsTheTextsInkWithinAFewUnits)
{
    for (const char* text : {"A", "Mg", "x", "37.5", "WWW"}) {
        SCOPED_TRACE(text);
        MLabel label(text, MPoint(0, 0), 1, "");
        int minX, maxX, minY, maxY;
        ASSERT_TRUE(label.getExtent(0, 0, minX, maxX, minY, maxY, true));
        // The exact ink, at one layout unit per pixel.
        const MExtent exact = label.text().inkExtent();
        EXPECT_GE(maxX, exact.width());
        EXPECT_LE(maxX, exact.width() + 8);
        EXPECT_GE(maxY, exact.ascent());
        EXPECT_LE(maxY, exact.ascent() + 8);
        EXPECT_LE(minY, -exact.descent());
        EXPECT_GE(minY, -exact.descent() - 8);
    }
}

namespace {

// Puts every notation setting back when a case is done.
struct NotationReset
{
    // Runs when the case's scope ends, so each case starts from default settings even after a
    // failed expectation.
    ~NotationReset() { MNotationSettings::resetToDefaults(); }
};

CRect freshInk(const MMathList& text)
{
    // Clearing first makes inkRect paint rather than return kept ink.
    inkcache::clear();
    return text.inkRect(1.0);
}

} // namespace

// Inks are kept under a key; a setting that changes what is painted must
// change the key, or a text keeps the ink of the old setting.
TEST(Label, KeptInkFollowsEverySettingThatChangesIt)
{
    struct Case
    {
        const char* name;
        const char* expression;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"vector arrows", "vector(v)", [] { MNotationSettings::setVectorStyle(1); }},
        {"line thickness", "vector(v)",
         [] {
             // Vector style 1 is set and the cache cleared so that the thin-pen arrow is kept
             // under the new style. The check then shows that the thicker pen does not find that
             // entry.
             MNotationSettings::setVectorStyle(1);
             inkcache::clear();
             // The arrow's ink under the thin pen is kept first.
             MMathList(MMathObject(MExpression("vector(v)"), 1)).inkRect(1.0);
             MNotationSettings::setLineThickness(4.0);
         }},
        {"combinatorics", "perm(5, 3)", [] { MNotationSettings::setCombinatoricsStyle(1); }},
        {"greatest integer", "floor(x)", [] { MNotationSettings::setGreatIntStyle(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NotationReset reset;
        const MMathList text(MMathObject(MExpression(c.expression), 1));
        const CRect before = freshInk(text);
        // What was painted before the change is kept, and two equal texts
        // share it.
        EXPECT_EQ(MMathList(text).inkRect(1.0), before);
        c.change();
        const MMathList copy(text);
        // kept goes through the cache, while painted clears the cache first. If the setting were
        // missing from the key, kept would hold the old ink and differ from painted.
        const CRect kept = copy.inkRect(1.0);
        const CRect painted = freshInk(copy);
        EXPECT_NE(painted, before) << "the setting changes the ink";
        EXPECT_EQ(kept, painted);
    }
}

TEST(Label, CopiesOfALabelPaintItsInkOnce)
{
    inkcache::clear();
    const MLabel label("37.5", MPoint(0, 0), 1, "");
    int minX, maxX, minY, maxY;
    ASSERT_TRUE(label.getExtent(0, 0, minX, maxX, minY, maxY, true));
    const int kept = inkcache::size();
    EXPECT_GE(kept, 1);
    for (int i = 0; i < 3; ++i) {
        // Each clone is released by unique_ptr at the end of its pass, and its ink extent must
        // match the original's.
        std::unique_ptr<MLabel> copy(static_cast<MLabel*>(label.clone()));
        int cMinX, cMaxX, cMinY, cMaxY;
        ASSERT_TRUE(copy->getExtent(0, 0, cMinX, cMaxX, cMinY, cMaxY, true));
        EXPECT_EQ(std::make_tuple(cMinX, cMaxX, cMinY, cMaxY),
                  std::make_tuple(minX, maxX, minY, maxY));
    }
    EXPECT_EQ(inkcache::size(), kept) << "copies found the ink kept for the first label";
    // Another text is painted and kept on its own.
    const MLabel other("38.5", MPoint(0, 0), 1, "");
    ASSERT_TRUE(other.getExtent(0, 0, minX, maxX, minY, maxY, true));
    // A different text adds exactly one entry.
    EXPECT_EQ(inkcache::size(), kept + 1);
}

} // namespace label_test
