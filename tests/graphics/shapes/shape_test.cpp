/*
 * Checks how MShape behaves as a group of geometry elements: empty shapes, finding, inserting,
 * taking and deleting children, deep copies that keep each child's class, passing colour and line
 * width down to children, sizing, random orientation, inline placement by alignment, and stored
 * records across schemas. Elements created with new and added to a shape are never freed here.
 * Only an element taken back out is deleted by hand, so the shape holds what it is given. Tests
 * that use randomness seed the shared generator first, so their draws repeat.
 */
#include "Common/MMathObject.h"
#include "Common/containers/MFancyText.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleArc.h"
#include "graphics/elements/MSimpleCircle.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MPolygon.h"
#include "graphics/shapes/MTriangle.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "util/core/Random.h"
#include "util/core/twips_canvas.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace shape_test {

namespace {

// A polygon class the shape does not know: it copies as its base.
class MOddPolygon : public MPolygon
{
public:
    using MPolygon::MPolygon;
};

// Builds a group on the heap holding two 100-unit segments from the origin, one along x and one
// along y. Each is named after the group with " a" or " b" appended. The caller holds the result
// until it is added to another shape.
MShape* twoSegments(const CString& name)
{
    auto* shape = new MShape(name);
    shape->addElement(new MSimpleLineSegment(0, 0, 100, 0, name + " a"));
    shape->addElement(new MSimpleLineSegment(0, 0, 0, 100, name + " b"));
    return shape;
}

// Gives the element's dynamic class, so a copied child is compared against one exact type and not
// a base class; e must not be null.
const std::type_info& classOf(const MGeometryElement* e)
{
    return typeid(*e);
}

} // namespace

TEST(Shape, EmptyShape)
{
    MShape shape("empty");
    // The sentinel 7s show that getExtent leaves its outputs untouched when it reports no extent.
    int minX = 7, maxX = 7, minY = 7, maxY = 7;
    EXPECT_FALSE(shape.getExtent(0, 0, minX, maxX, minY, maxY, false));
    EXPECT_EQ(minX, 7);
    EXPECT_EQ(shape.getSize(), CSize(0, 0));
    TwipsCanvas canvas(50, 50);
    // Drawing an empty shape, even at an offset, must leave the canvas blank.
    shape.drawAt(canvas.painter(), CPoint(10, -10), false);
    EXPECT_TRUE(canvas.blank());
    // No extent: no room in a text line, nothing drawn, the position stays.
    CPoint position(5, 5);
    EXPECT_EQ(shape.printInline(canvas.painter(), &position, false), MExtent());
    EXPECT_EQ(position, CPoint(5, 5));
}

TEST(Shape, ChildrenByIndexAndName)
{
    MShape shape("top");
    MShape* inner = twoSegments("inner");
    shape.addElement(new MPointElement(1, 1, "dot"));
    shape.addElement(inner);
    // A shape finds itself by its own name, but it cannot take itself out of itself.
    EXPECT_EQ(shape.findElement("top", false), &shape);
    EXPECT_EQ(shape.takeElementByName("top", false), nullptr);
    EXPECT_EQ(shape.elementCount(), 2);
    // With true the upper-case name matches the nested child "inner b"; with false case must
    // match. The search reaches nested groups either way, as the take below shows.
    EXPECT_EQ(shape.findElement("INNER B", true), inner->elementAt(1));
    EXPECT_EQ(shape.findElement("INNER B", false), nullptr);

    auto* extra = new MPointElement(2, 2, "extra");
    // An index past the end appends. The count is 2, so index 7 puts extra at index 2, and the
    // inserted element is returned.
    EXPECT_EQ(shape.insertElementAt(shape.elementCount() + 5, extra), extra);
    EXPECT_EQ(shape.elementAt(2), extra);
    // Reads out of range, above or below, give null.
    EXPECT_EQ(shape.elementAt(3), nullptr);
    EXPECT_EQ(shape.elementAt(-1), nullptr);

    MGeometryElement* b = shape.takeElementByName("inner b", false);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(inner->elementCount(), 1);
    // The taken element belongs to the caller now, so it is deleted here.
    delete b;
    // Deleting by pointer reaches into the nested group and returns the number removed, 1 here.
    EXPECT_EQ(shape.deleteElement(inner->elementAt(0)), 1);
    EXPECT_EQ(inner->elementCount(), 0);
    // The shape itself, an unknown name and a bad index each delete nothing and return 0.
    EXPECT_EQ(shape.deleteElement(&shape), 0);
    EXPECT_EQ(shape.deleteElementByName("nothing", true), 0);
    EXPECT_EQ(shape.deleteElementAt(9), 0);
    // Adding a shape to itself is refused with null, which keeps the tree free of that cycle.
    EXPECT_EQ(shape.addElement(&shape), nullptr);

    MShape other;
    // All three top-level children (dot, inner, extra) move across, and the source is left empty.
    other.moveElementsFrom(shape);
    EXPECT_EQ(shape.elementCount(), 0);
    EXPECT_EQ(other.elementCount(), 3);
}

TEST(Shape, CopiesKeepTheClassTheirCloneNames)
{
    MShape source("s");
    source.addElement(new MLabel("L", MPoint(0, 0), 68, "label"));
    source.addElement(new MSimpleArc(MPoint(0, 0), 10, 0, 90, "arc", false));
    source.addElement(new MLineSegment(0, 0, 1, 1, "ls"));
    source.addElement(new MTriangle(3, 4, 5, MTriangle::ThreeSides, "t"));
    // The copy does not know MOddPolygon, so that child comes back as a plain MPolygon that still
    // has its four vertices.
    source.addElement(new MOddPolygon(4, 10, "odd"));
    source.addElement(twoSegments("nested"));
    source.setAlignment(3);

    // The copy constructor copies the alignment and makes a new copy of each child, nested groups
    // included.
    const MShape copy(source);
    ASSERT_EQ(copy.elementCount(), source.elementCount());
    EXPECT_EQ(classOf(copy.elementAt(0)), typeid(MLabel));
    EXPECT_EQ(classOf(copy.elementAt(1)), typeid(MSimpleArc));
    EXPECT_EQ(classOf(copy.elementAt(2)), typeid(MLineSegment));
    EXPECT_EQ(classOf(copy.elementAt(3)), typeid(MTriangle));
    EXPECT_EQ(classOf(copy.elementAt(4)), typeid(MPolygon));
    EXPECT_EQ(classOf(copy.elementAt(5)), typeid(MShape));
    EXPECT_EQ(static_cast<MPolygon*>(copy.elementAt(4))->vertexCount(), 4);
    EXPECT_EQ(copy.alignment(), 3);
    // Equality still holds even though the odd polygon was copied as its base class.
    EXPECT_TRUE(copy.isEqual(&source));
    // Deep: the copy's children are its own.
    EXPECT_NE(copy.elementAt(0), source.elementAt(0));
    const auto* segmentCopy = static_cast<const MLineSegment*>(copy.elementAt(2));
    // In the copied MLineSegment, segment() names that copy's own first child.
    EXPECT_EQ(segmentCopy->segment(), segmentCopy->elementAt(0));
}

TEST(Shape, ColourSkipsExcludedChildrenButNotLabelTexts)
{
    const int red = 0x0000FF;
    const int blue = 0xFF0000;
    MShape shape;
    auto* segment = new MSimpleLineSegment(0, 0, 1, 1, "");
    segment->style().setColor(blue);
    auto* label = new MLabel("A", MPoint(0, 0), 68, "");
    label->style().setColor(blue);
    auto* green = new MSimpleCircle(0, 0, 5, "");
    green->style().setColor(0x00FF00, 100);
    shape.addElement(segment);
    shape.addElement(label);
    shape.addElement(green);
    // Children already coloured blue, the colour passed by pointer, keep it. The green circle
    // turns red but keeps its alpha of 100, and the shape's own style becomes red.
    shape.setColor(red, &blue, true);
    EXPECT_EQ(segment->style().colorBGR(), blue);
    EXPECT_EQ(label->style().colorBGR(), blue);
    // The label's first text run still takes the new colour, even though the label's style kept
    // blue.
    EXPECT_EQ(label->text().getAt(0)->fancyText()->colour(), red);
    EXPECT_EQ(green->style().colorBGR(), red);
    EXPECT_EQ(green->style().alpha(), 100);
    EXPECT_EQ(shape.style().colorBGR(), red);
}

TEST(Shape, LineWidthsAndStyles)
{
    MShape shape;
    MShape* inner = twoSegments("in");
    inner->style().setWidth(7);
    shape.addElement(inner);
    // Scaling by 1.0 sets the leaf segments' width to 10, and scaling by 2 sets it to 20. The
    // nested group's own width of 7 is left alone.
    shape.scaleLineWidths(1.0);
    EXPECT_EQ(inner->elementAt(0)->style().width(), 10);
    shape.scaleLineWidths(2);
    EXPECT_EQ(inner->elementAt(0)->style().width(), 20);
    EXPECT_EQ(inner->style().width(), 7);

    shape.style().setColor(0x00AA00).setWidth(15);
    // applyStyleToElements copies the shape's style down through the nested group to its leaves.
    shape.applyStyleToElements();
    EXPECT_TRUE(inner->style().isEqual(shape.style()));
    EXPECT_TRUE(inner->elementAt(1)->style().isEqual(shape.style()));
}

TEST(Shape, Sizing)
{
    MShape shape;
    shape.addElement(new MSimpleLineSegment(0, 0, 399, 199, ""));
    // After scaling the 399-unit-wide segment to width 800, getSize reports 799. The next call,
    // with a larger limit of 1000, leaves that width as it is.
    shape.scaleToWidth(800);
    EXPECT_EQ(shape.getSize().cx, 799);
    shape.shrinkToFit(0, 1000, 0); // only shrinks
    EXPECT_EQ(shape.getSize().cx, 799);
    // A limit of 200 scales the figure down until its reported height is at most 201.
    shape.shrinkToFit(0, 200, 0);
    EXPECT_LE(shape.getSize().cy, 201);

    // A figure of no size stays as it is.
    MShape empty;
    // Scaling a shape of no size must neither fail nor add anything.
    empty.scaleToArea(100);
    empty.scaleToWidth(100);
    EXPECT_EQ(empty.elementCount(), 0);
}

TEST(Shape, RandomOrientationDrawsItsChancesInEveryCase)
{
    // Returns how many values randomOrientation drew from the seeded stream. It finds this by
    // replaying the stream until it meets the value that came after the call, stopping at 10.
    auto drawsOf = [](int mirror, int rotate, int step) {
        runtimeSrand(77);
        MShape shape;
        shape.addElement(new MSimpleLineSegment(10, 20, 30, 40, ""));
        shape.randomOrientation(mirror, rotate, step);
        // Count the draws taken by comparing with a fresh stream.
        const int next = runtimeRand();
        runtimeSrand(77);
        int taken = 0;
        while (runtimeRand() != next && taken < 10)
            ++taken;
        return taken;
    };
    // With both chances at 0, two values are still drawn; a nonzero mirror or rotation chance adds
    // one more.
    EXPECT_EQ(drawsOf(0, 0, 30), 2);
    EXPECT_EQ(drawsOf(100, 0, 30), 3);
    EXPECT_EQ(drawsOf(0, 100, 30), 3);
    // A step of 0 or less turns nothing, but the chances are still drawn.
    EXPECT_EQ(drawsOf(0, 100, 0), 2);
    MShape shape;
    auto* line = new MSimpleLineSegment(10, 20, 30, 40, "");
    shape.addElement(line);
    // A negative step leaves the segment's first point where it was, even with a rotation chance
    // of 100.
    shape.randomOrientation(0, 100, -5);
    EXPECT_EQ(line->point1, MPoint(10, 20));
}

TEST(Shape, PrintInlineAlignments)
{
    struct Case
    {
        int alignment;
        MExtent extent;
    };
    // The figure spans y 100 .. 400 and x 0 .. 50.
    const Case cases[] = {
        {1, MExtent(51, 301, 301)},
        {2, MExtent(51, 301, 0)},
        {3, MExtent(51, 400, 0)},
    };
    // The width is 51 for x 0..50, counted inclusively. Alignments 1 and 2 give the figure's own
    // height of 301 and differ only in the third value. Alignment 3 gives 400, measured from y 0
    // up to the top.
    for (const Case& c : cases) {
        MShape shape;
        shape.addElement(new MSimpleLineSegment(0, 100, 50, 400, ""));
        shape.setAlignment(c.alignment);
        CPoint position(0, 0);
        // Measuring only (true) leaves the position where it was.
        EXPECT_EQ(shape.printInline(nullptr, &position, true), c.extent) << c.alignment;
        EXPECT_EQ(position, CPoint(0, 0));
    }
    MShape across;
    across.addElement(new MSimpleLineSegment(0, -100, 50, 300, ""));
    across.setAlignment(3);
    CPoint position(0, 0);
    // With alignment 3, a figure spanning y -100..300 gives height 401 and a third value of 100.
    EXPECT_EQ(across.printInline(nullptr, &position, true), MExtent(51, 401, 100));
    MShape below;
    below.addElement(new MSimpleLineSegment(0, -300, 50, -100, ""));
    below.setAlignment(3);
    // A figure lying wholly below zero, y -300..-100, gives height 300 and a third value of 300.
    EXPECT_EQ(below.printInline(nullptr, &position, true), MExtent(51, 300, 300));

    TwipsCanvas canvas(200, 200);
    CPoint at(100, -600);
    MShape drawn;
    drawn.addElement(new MSimpleLineSegment(0, 100, 50, 400, ""));
    // Drawing for real moves the position on by the width, and the figure's bottom lands within
    // about two pixels of the line's y, -600.
    const MExtent e = drawn.printInline(canvas.painter(), &at, false);
    EXPECT_EQ(at.x, 100 + e.width());
    const QRectF ink = canvas.inkBox();
    EXPECT_NEAR(ink.bottom(), -600, 2 * canvas.unitsPerPixel() + 5);
}

TEST(Shape, AlignToTextLinePutsTheTopAtTheWordsTop)
{
    MShape shape;
    shape.addElement(new MSimpleLineSegment(300, 300, 500, 700, ""));
    // Aligning with 240 sets alignment 3 and shifts the figure to start at x 0. Its top lands
    // between 100 and 300, no longer at 700.
    shape.alignToTextLine(240);
    EXPECT_EQ(shape.alignment(), 3);
    int minX, maxX, minY, maxY;
    ASSERT_TRUE(shape.getExtent(0, 0, minX, maxX, minY, maxY, false));
    EXPECT_EQ(minX, 0);
    EXPECT_GT(maxY, 100);
    EXPECT_LT(maxY, 300);
}

TEST(Shape, RecordsOfOlderAndNewerSchemas)
{
    MShape shape("Fig");
    shape.addElement(new MSimpleLineSegment(0, 0, 5, 5, "s"));
    shape.setAlignment(3);
    // The stored record reloads with the same alignment and stores again to identical bytes.
    QByteArray bytes = storeObject(shape);
    MShape read;
    loadObject(bytes, read);
    EXPECT_EQ(read.alignment(), 3);
    EXPECT_EQ(storeObject(read), bytes);

    // The shape's schema follows the 24-byte element part of the name "Fig".
    const int schemaAt = 4 + 4 + 20;
    // Dropping the last four bytes and writing schema 1 makes a record of the older form. It loads
    // with alignment 1 and still keeps its one child.
    QByteArray older = bytes.left(bytes.size() - 4);
    older.replace(schemaAt, 4, RecordBytes().i32(1).bytes());
    MShape old;
    loadObject(older, old);
    EXPECT_EQ(old.alignment(), 1);
    EXPECT_EQ(old.elementCount(), 1);

    QByteArray newer = bytes;
    newer.replace(schemaAt, 4, RecordBytes().i32(3).bytes());
    // Schema 3 is newer than the reader knows, so loading throws. The target keeps the one child
    // from its earlier load.
    EXPECT_THROW(loadObject(newer, read), MLoadingFutureVersionException);
    EXPECT_EQ(read.elementCount(), 1);
}

} // namespace shape_test
