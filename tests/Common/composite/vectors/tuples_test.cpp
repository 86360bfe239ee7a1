// Ordered pairs and n-tuples: texts, comparison, hashing, archive records,
// drawing, and their kinds in the math-object holder.

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedNTuple.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/composite/MPoint.h"
#include "Common/expression/MExpression.h"
#include "object/CArchive.h"
#include "object/MException.h"

#include "support/object_archive.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace tuples_test {

namespace {

// Parses text into an expression; it is shorthand for the tables below.
MExpression ex(const char* text)
{
    return MExpression(text);
}

MOrderedNTuple tupleOf(std::initializer_list<const char*> texts)
{
    MOrderedNTuple t;
    // The tuple is resized before any component is set, because setAt refuses indexes outside the
    // current size.
    t.resize(int(texts.size()));
    int i = 0;
    for (const char* text : texts) {
        t.setAt(i++, ex(text));
    }
    return t;
}

// The advance that painting a printable moves the position by.
int paintedAdvance(const MPrintable& p)
{
    // The image serves only as a paint target. The result is how far draw moved position.x from 0.
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    CPoint position(0, 0);
    p.draw(&painter, position, false);
    return position.x;
}

} // namespace

TEST(OrderedPair, Texts)
{
    struct Case
    {
        const char* x;
        const char* y;
        const char* plain;
        const char* editable;
        const char* latex;
        const char* ascii;
    };
    // Plain text separates with ", ", editable text wraps the pair in "[( )]", and both markup
    // texts drop the spaces.
    const Case cases[] = {
        {"1", "-2", "(1, -2)", "[(1, -2)]", "(1,-2)", "(1,-2)"},
        {"x+1", "y", "(x + 1, y)", "[(x + 1, y)]", "(x+1,y)", "(x+1,y)"},
    };
    for (const Case& c : cases) {
        const MOrderedPair p(ex(c.x), ex(c.y));
        EXPECT_EQ(p.plainText(), CString(c.plain));
        EXPECT_EQ(p.editableText(), CString(c.editable));
        EXPECT_EQ(p.markupText(MPrintable::kLatex), CString(c.latex));
        EXPECT_EQ(p.markupText(MPrintable::kAsciiMath), CString(c.ascii));
        EXPECT_TRUE(p.hasMarkupText(MPrintable::kLatex));
    }
    // A stacked fraction needs stretching parentheses in LaTeX only.
    const MOrderedPair tall(ex("1/2"), ex("3"));
    const CString latex = tall.markupText(MPrintable::kLatex);
    // Because the 1/2 coordinate is a stacked fraction, the LaTeX form must open with \left( and
    // close with \right).
    EXPECT_TRUE(latex.startsWith("\\left(")) << latex.constData();
    EXPECT_TRUE(latex.endsWith("\\right)")) << latex.constData();
    // The AsciiMath form keeps plain parentheses.
    const CString ascii = tall.markupText(MPrintable::kAsciiMath);
    EXPECT_TRUE(ascii.startsWith("(") && ascii.endsWith(")")) << ascii.constData();
}

TEST(OrderedPair, FromPointComparisonHashAndLargestNumber)
{
    // Converting from a point turns 2.0 into an integer constant and 0.5 into a decimal constant.
    const MOrderedPair p{MPoint(2.0, 0.5)};
    int whole = 0;
    EXPECT_TRUE(p.x.getInteger(whole));
    EXPECT_EQ(whole, 2);
    EXPECT_TRUE(p.y.isDecimalConstant());
    EXPECT_EQ(p.y.plainText(), CString("0.5"));

    // Coordinates compare by equivalence, so 2x+1 equals 1+2x, but swapping the coordinates gives
    // a different pair.
    EXPECT_EQ(MOrderedPair(ex("2x+1"), ex("3")), MOrderedPair(ex("1+2x"), ex("3")));
    EXPECT_NE(MOrderedPair(ex("1"), ex("2")), MOrderedPair(ex("2"), ex("1")));
    const MOrderedPair q(ex("x"), ex("7"));
    // The hash is x's hash times 5 plus y's hash, computed in unsigned arithmetic so any overflow
    // wraps before the conversion to int.
    EXPECT_EQ(q.hash(), int(ex("x").hash() * 5u + ex("7").hash()));

    double largest = -1;
    // largestNumber yields the largest absolute value: 8 for (3, -8).
    EXPECT_TRUE(MOrderedPair(ex("3"), ex("-8")).largestNumber(largest));
    EXPECT_EQ(largest, 8.0);
    largest = -1;
    // With an illegal coordinate, largestNumber returns false and leaves the output at -1.
    EXPECT_FALSE(MOrderedPair(ex("3"), makeIllegal()).largestNumber(largest));
    EXPECT_EQ(largest, -1.0);
}

TEST(OrderedPair, IllegalAnywhereInACoordinate)
{
    EXPECT_FALSE(MOrderedPair(ex("x + 1"), ex("sqrt(2)")).isIllegal());
    EXPECT_TRUE(MOrderedPair(makeIllegal(), ex("1")).isIllegal());
    // An illegal node below the top of a coordinate counts as well.
    EXPECT_TRUE(MOrderedPair(ex("1"), ex("x") + makeIllegal()).isIllegal());
    // Simplifying 1/0 yields an illegal value. Multiplying it by 2 places that value below the top
    // node of the coordinate.
    MExpression quotient = ex("1/0");
    quotient.simplify(600);
    EXPECT_TRUE(MOrderedPair(ex("2") * quotient, ex("1")).isIllegal());
}

TEST(OrderedNTuple, TextsOfFullAndEmptyTuples)
{
    const MOrderedNTuple t(ex("1"), ex("x"), ex("-3"));
    EXPECT_EQ(t.plainText(), CString("(1, x, -3)"));
    EXPECT_EQ(t.editableText(), CString("[(1, x, -3)]"));
    EXPECT_EQ(t.markupText(MPrintable::kLatex), CString("(1,x,-3)"));
    EXPECT_EQ(t.markupText(MPrintable::kAsciiMath), CString("(1,x,-3)"));

    // The empty tuple has placeholder texts and reports no LaTeX markup, though markupText still
    // returns "()". Its hash is 0, it has no largest number, and it still measures a positive
    // width.
    const MOrderedNTuple empty;
    EXPECT_EQ(empty.plainText(), CString("(Empty n-tuple)"));
    EXPECT_EQ(empty.editableText(), CString("[(Empty n-tuple)]"));
    EXPECT_FALSE(empty.hasMarkupText(MPrintable::kLatex));
    EXPECT_EQ(empty.markupText(MPrintable::kLatex), CString("()"));
    EXPECT_EQ(empty.hash(), 0);
    double largest = 0;
    EXPECT_FALSE(empty.largestNumber(largest));
    EXPECT_GT(empty.measure().width(), 0);
}

TEST(OrderedNTuple, AccessConversionAndEquality)
{
    MOrderedNTuple t = tupleOf({"1", "2"});
    // The tuple has two slots, so index 2 is out of range on one side and -1 on the other.
    MExpression out(5);
    EXPECT_FALSE(t.setAt(2, ex("9")));
    EXPECT_FALSE(t.setAt(-1, ex("9")));
    // A failed getAt leaves its output at 5.
    EXPECT_FALSE(t.getAt(2, out));
    EXPECT_TRUE(out.equalsInteger(5));
    // at() returns 0 for out-of-range index 7 instead of failing.
    EXPECT_TRUE(t.at(7).equalsInteger(0));
    EXPECT_TRUE(t.at(1).equalsInteger(2));

    MOrderedPair pair(ex("7"), ex("8"));
    // Only a two-component tuple converts to a pair; a longer tuple returns false and leaves the
    // pair as it was.
    EXPECT_TRUE(t.toOrderedPair(pair));
    EXPECT_EQ(pair.plainText(), CString("(1, 2)"));
    MOrderedPair untouched(ex("7"), ex("8"));
    EXPECT_FALSE(tupleOf({"1", "2", "3"}).toOrderedPair(untouched));
    EXPECT_EQ(untouched.plainText(), CString("(7, 8)"));

    // Tuples of different lengths are unequal even when the extra component is 0.
    EXPECT_NE(tupleOf({"1", "2"}), tupleOf({"1", "2", "0"}));
    EXPECT_EQ(MOrderedNTuple(), MOrderedNTuple());
    // Components compare by equivalence, so 2/4 matches 1/2 and x*2 matches 2x.
    EXPECT_EQ(tupleOf({"2x", "1/2"}), tupleOf({"x*2", "2/4"}));

    // Self-assignment and setting from the tuple's own components are safe.
    MOrderedNTuple s = tupleOf({"a", "b", "c"});
    s = *&s;
    // The arguments come from s itself; the expected (c, b, a) shows that set used the old
    // components, not ones it had already overwritten.
    s.set(s.at(2), s.at(1), s.at(0));
    EXPECT_EQ(s.plainText(), CString("(c, b, a)"));

    // For two components the hash works out to y's hash minus 3 times x's hash, computed in
    // unsigned arithmetic.
    EXPECT_EQ(tupleOf({"x", "y"}).hash(), int(ex("y").hash() - 3u * ex("x").hash()));
    EXPECT_TRUE(tupleOf({"x", "y"}).containsType(MExpression::TermNode));
    MOrderedNTuple bad = tupleOf({"1"});
    EXPECT_FALSE(bad.isIllegal());
    // Setting a single component to an illegal expression makes the whole tuple illegal.
    bad.setAt(0, makeIllegal());
    EXPECT_TRUE(bad.isIllegal());
}

TEST(OrderedNTuple, RecordsRoundTripByteForByte)
{
    MOrderedNTuple t = tupleOf({"1/2", "sqrt(x)", "-4"});
    const QByteArray bytes = storeObject(t);
    // A tuple record begins with schema 1 and then the component count, 3.
    EXPECT_EQ(bytes.left(8), RecordBytes().i32(1).i32(3).bytes());
    MOrderedNTuple loaded;
    loadObject(bytes, loaded);
    EXPECT_EQ(loaded, t);
    // Storing the loaded tuple again must reproduce the exact bytes.
    EXPECT_EQ(storeObject(loaded), bytes);

    MOrderedPair p(ex("x^2"), ex("3y"));
    const QByteArray pairBytes = storeObject(p);
    // A pair record begins with schema 1 and stores no count.
    EXPECT_EQ(pairBytes.left(4), RecordBytes().i32(1).bytes());
    MOrderedPair loadedPair;
    loadObject(pairBytes, loadedPair);
    EXPECT_EQ(storeObject(loadedPair), pairBytes);
}

TEST(OrderedNTuple, DamagedRecordsAreRefusedBeforeAllocating)
{
    MOrderedNTuple t = tupleOf({"5", "6"});
    const QByteArray bytes = storeObject(t);
    struct Case
    {
        const char* name;
        QByteArray record;
    };
    // Each of these records must throw an MException. The count of 0x7fffffff and the count of
    // 1000 in a record far too short must be refused rather than used to build components.
    const Case cases[] = {
        {"newer schema", RecordBytes().i32(2).i32(1).bytes()},
        {"negative count", RecordBytes().i32(1).i32(-1).bytes()},
        {"huge count", RecordBytes().i32(1).i32(0x7fffffff).bytes()},
        {"count beyond the bytes", RecordBytes().i32(1).i32(1000).bytes()},
        {"truncated", bytes.left(bytes.size() - 3)},
    };
    for (const Case& c : cases) {
        MOrderedNTuple target = tupleOf({"9"});
        EXPECT_THROW(loadObject(c.record, target), MException) << c.name;
    }
    // A refused newer record changes nothing.
    MOrderedNTuple kept = tupleOf({"9"});
    // A schema of 2 alone is enough for refusal. The target keeps its old component 9, and the
    // pair below keeps (1, 2).
    EXPECT_THROW(loadObject(RecordBytes().i32(2).bytes(), kept), MLoadingFutureVersionException);
    EXPECT_EQ(kept.plainText(), CString("(9)"));
    MOrderedPair pair(ex("1"), ex("2"));
    EXPECT_THROW(loadObject(RecordBytes().i32(2).bytes(), pair), MLoadingFutureVersionException);
    EXPECT_EQ(pair.plainText(), CString("(1, 2)"));
}

TEST(OrderedNTuple, MeasuredWidthIsThePaintedAdvance)
{
    const MOrderedPair p(ex("1/2"), ex("x^2"));
    const MOrderedNTuple t = tupleOf({"1", "y", "sqrt(2)"});
    const MOrderedNTuple empty;
    for (const MPrintable* printable :
         {static_cast<const MPrintable*>(&p), static_cast<const MPrintable*>(&t),
          static_cast<const MPrintable*>(&empty)}) {
        // For the pair, the tuple and the empty tuple, the measured extent must be positive and
        // its width must equal the distance that painting advances.
        const MExtent e = printable->measure();
        EXPECT_GT(e.width(), 0);
        EXPECT_GT(e.height(), 0);
        EXPECT_EQ(paintedAdvance(*printable), e.width());
    }
    // A pair is wider than its coordinates and the comma between them.
    EXPECT_GT(p.measure().width(), p.x.measure().width() + p.y.measure().width());
}

TEST(OrderedNTuple, HeldByTheMathObject)
{
    // The holder wraps a pair or a tuple and reports its kind. toMarkup gives the editable text,
    // fingerprint equals the pair's own hash, and the children are the two coordinates.
    const MMathObject pair{MOrderedPair(ex("1"), ex("-2"))};
    const MMathObject tuple{tupleOf({"1", "2", "3"})};
    EXPECT_EQ(pair.kind(), MMathObject::OrderedPairKind);
    EXPECT_EQ(tuple.kind(), MMathObject::OrderedNTupleKind);
    EXPECT_EQ(pair.plainText(), CString("(1, -2)"));
    EXPECT_EQ(pair.toMarkup(), CString("[(1, -2)]"));
    EXPECT_EQ(tuple.toMarkup(), CString("[(1, 2, 3)]"));
    EXPECT_TRUE(pair.holdsMath());
    EXPECT_EQ(pair.markupText(MPrintable::kLatex), CString("(1,-2)"));
    EXPECT_EQ(pair.fingerprint(), pair.orderedPair()->hash());
    EXPECT_EQ(pair.children().size(), 2);

    for (const MMathObject* o : {&pair, &tuple}) {
        const MMathObject copy(*o);
        EXPECT_EQ(copy, *o);
        // storeObject takes a non-const object, hence the const_cast. The loaded holder must
        // rebuild the same kind from the record, and storing it again must reproduce the bytes.
        const QByteArray bytes = storeObject(const_cast<MMathObject&>(*o));
        MMathObject loaded;
        loadObject(bytes, loaded);
        EXPECT_EQ(loaded.kind(), o->kind());
        EXPECT_EQ(loaded, *o);
        EXPECT_EQ(storeObject(loaded), bytes);
    }
    // Holders whose pairs differ in one coordinate are unequal.
    EXPECT_NE(pair, MMathObject(MOrderedPair(ex("1"), ex("2"))));
}

} // namespace tuples_test
