/*
 * Tests the queries a plain shape answers about its leaves, the non-shape elements reached through
 * nested shapes at any depth. Equality and the hash key compare leaves regardless of nesting and
 * of a segment's direction. Removal deletes the leaves that equal those of another shape. Further
 * tests cover searches by class, whether anything drawn is present, label collection and overlap
 * checks, and the largest value among numeric labels.
 */
#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleArc.h"
#include "graphics/elements/MSimpleCircle.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/shapes/MPolygon.h"
#include "object/CPtrList.h"

#include <gtest/gtest.h>

#include <memory>

namespace queries_test {

namespace {

// A, B: two different leaves.
MGeometryElement* leafA()
{
    // Leaves A and B are of different classes, so neither equals the other.
    return new MSimpleLineSegment(0, 0, 10, 0, "A");
}
MGeometryElement* leafB()
{
    return new MSimpleCircle(5, 5, 3, "B");
}

MShape shapeOf(std::initializer_list<MGeometryElement*> children)
{
    MShape shape;
    for (MGeometryElement* child : children)
        shape.addElement(child);
    return shape;
}

MLabel* valueLabel(double value, const MPoint& at)
{
    // The text comes from makeValueLabel, which maxLabelValue reads back as a number; the anchor
    // places the label.
    MLabel* label = new MLabel(makeValueLabel(value, CString(), 9, 0));
    label->setAnchorPoint(at);
    return label;
}

} // namespace

TEST(ShapeQueries, EmptyShapes)
{
    const MShape empty;
    // A shape without leaves has hash key 0, no drawn elements and no largest label value, and it
    // equals a shape that holds only empty nested shapes.
    EXPECT_EQ(empty.hashKey(), 0);
    EXPECT_EQ(empty.leafCount(), 0);
    EXPECT_FALSE(empty.hasDrawnElements());
    double out = 0;
    EXPECT_FALSE(empty.maxLabelValue(out));
    EXPECT_TRUE(empty.isEqual(&empty));
    MShape nested;
    nested.addElement(new MShape("inner"));
    nested.addElement(new MShape("inner2"));
    EXPECT_EQ(nested.leafCount(), 0);
    EXPECT_TRUE(nested.isEqual(&empty));
    EXPECT_FALSE(empty.labelsOverlap(0, false));
    EXPECT_FALSE(empty.labelsOverlapAnything(0, true));
}

TEST(ShapeQueries, EqualityCountsLeavesButNotMultiplicities)
{
    // aab and abb both hold three leaves, each matching some leaf of the other, so they are equal;
    // ab has only two leaves, so it differs from aab.
    const MShape aab = shapeOf({leafA(), leafA(), leafB()});
    const MShape abb = shapeOf({leafA(), leafB(), leafB()});
    const MShape ab = shapeOf({leafA(), leafB()});
    EXPECT_TRUE(aab.isEqual(&abb));
    EXPECT_FALSE(ab.isEqual(&aab));
    EXPECT_TRUE(ab.isNotEqual(&aab));
    // Nesting does not matter, the direction of a segment neither.
    MShape nested;
    nested.addElement(new MShape(leafB(), "inner"));
    nested.addElement(new MSimpleLineSegment(10, 0, 0, 0, "A reversed"));
    EXPECT_TRUE(nested.isEqual(&ab));
    EXPECT_EQ(nested.hashKey(), ab.hashKey());
    const std::unique_ptr<MGeometryElement> a(leafA());
    const std::unique_ptr<MGeometryElement> b(leafB());
    // The hash is 21 times the 32-bit sum of the leaf hashes plus the leaf count, here 21 * (hash
    // A + hash B) + 2.
    EXPECT_EQ(ab.hashKey(), int(21u * (quint32(a->hashKey()) + quint32(b->hashKey())) + 2));
    // Leaves of different classes are never equal.
    const MShape dot = shapeOf({new MPointElement(0, 0, "")});
    const MShape circle = shapeOf({new MSimpleCircle(0, 0, 0, "")});
    EXPECT_FALSE(dot.isEqual(&circle));
}

TEST(ShapeQueries, RemovingEqualLeaves)
{
    MShape shape = shapeOf({leafA(), new MShape(leafA(), "inner"), leafB()});
    const MShape source = shapeOf({leafA()});
    // Both copies of A go, the nested one too, leaving only B; a second pass finds nothing and
    // returns false, while an empty source still returns true.
    EXPECT_TRUE(shape.removeLeavesOf(source));
    EXPECT_EQ(shape.leafCount(), 1);
    EXPECT_FALSE(shape.removeLeavesOf(source));
    EXPECT_TRUE(shape.removeLeavesOf(MShape()));
    const std::unique_ptr<MGeometryElement> b(leafB());
    EXPECT_TRUE(shape.containsEqualElement(*b));
    // A leaf of the figure itself can be the one to match.
    EXPECT_TRUE(shape.removeEqualElements(*shape.elementAt(1)));
    EXPECT_EQ(shape.leafCount(), 0);
    MShape self = shapeOf({leafA(), leafB()});
    // A shape can remove its own leaves, ending with no children at all.
    EXPECT_TRUE(self.removeLeavesOf(self));
    EXPECT_EQ(self.elementCount(), 0);
}

TEST(ShapeQueries, ClassTests)
{
    const MShape shape = shapeOf({new MShape(new MSimpleArc(MPoint(0, 0), 5, 0, 90, "", false), ""),
                                  new MLabel("x", MPoint(0, 0), 68, "")});
    // The arc is found inside the nested shape and counts as drawn; dots and labels alone do not.
    EXPECT_TRUE(shape.containsSimpleArc());
    EXPECT_FALSE(shape.containsSimpleCircle());
    EXPECT_TRUE(shape.hasDrawnElements());
    const MShape marksOnly =
        shapeOf({new MPointElement(0, 0, ""), new MLabel("x", MPoint(0, 0), 68, "")});
    EXPECT_FALSE(marksOnly.hasDrawnElements());
}

TEST(ShapeQueries, LabelsAndSegments)
{
    MShape shape;
    shape.addElement(new MLabel("one", MPoint(0, 0), 68, ""));
    auto* inner = new MShape("inner");
    inner->addElement(new MLabel("two", MPoint(5000, 0), 68, ""));
    inner->addElement(new MSimpleLineSegment(0, 1000, 100, 1000, ""));
    shape.addElement(inner);
    // collectLabels descends into the nested shape and returns a list that the caller deletes.
    const std::unique_ptr<CObList> labels(shape.collectLabels());
    EXPECT_EQ(labels->GetCount(), 2);
    CObList segments;
    shape.appendSimpleLineSegmentsTo(segments);
    EXPECT_EQ(segments.GetCount(), 1);
    // The labels at x = 0 and x = 5000 and the segment at y = 1000 lie far apart, so nothing
    // overlaps.
    EXPECT_FALSE(shape.labelsOverlap(0, false));
    EXPECT_FALSE(shape.labelsOverlapAnything(0, true));
    // A segment through the first label.
    inner->addElement(new MSimpleLineSegment(0, -1000, 0, 1000, ""));
    EXPECT_TRUE(shape.labelsOverlapAnything(0, true));
    // A second label on top of the first.
    MShape crowded;
    crowded.addElement(new MLabel("one", MPoint(0, 0), 68, ""));
    // Offset by only (30, 10), the second label covers the first.
    crowded.addElement(new MLabel("two", MPoint(30, 10), 68, ""));
    EXPECT_TRUE(crowded.labelsOverlap(0, true));
    EXPECT_FALSE(crowded.labelsHaveIllegalItem());
    EXPECT_FALSE(crowded.labelsContainExpressionType(1));
}

TEST(ShapeQueries, LargestLabelValue)
{
    MShape shape;
    shape.addElement(valueLabel(3, MPoint(0, 0)));
    shape.addElement(new MShape(valueLabel(7, MPoint(100, 0)), "inner"));
    double out = 0;
    // The maximum is taken across nested shapes, so 7 from the inner label beats 3.
    ASSERT_TRUE(shape.maxLabelValue(out));
    EXPECT_EQ(out, 7);
    // A text label without a number makes the query fail.
    shape.addElement(new MLabel("word", MPoint(0, 0), 68, ""));
    EXPECT_FALSE(shape.maxLabelValue(out));
    // A nested shape without labels makes the answer false as well.
    MShape withEmpty;
    withEmpty.addElement(valueLabel(3, MPoint(0, 0)));
    withEmpty.addElement(new MShape("empty"));
    EXPECT_FALSE(withEmpty.maxLabelValue(out));
}

TEST(ShapeQueries, PolygonSidesCompareAsLeaves)
{
    const MPolygon a(4, 100, "a");
    MPolygon b(4, 100, "b");
    EXPECT_TRUE(a.isEqual(&b));
    // Two regular squares with different names are equal through their side leaves; moving vertex
    // 2 to (1, 100) breaks the match.
    b.moveVertex(2, MPoint(1, 100));
    EXPECT_FALSE(a.isEqual(&b));
}

} // namespace queries_test
