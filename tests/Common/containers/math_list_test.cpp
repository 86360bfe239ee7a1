/*
 * Tests MMathList, the row of math items, and the vertical lists it holds. Covered are measurement
 * and its cache, line operations that turn a row into several lines, fingerprints, equality,
 * queries, LaTeX, MathJax and markup texts, answer colouring, ink bounds and solution-set layout.
 * Archive tests store a list with storeObject, reload it and require byte-identical output.
 * Truncated, bit-flipped and oversized input fed to tryLoadObject must fail and leave the target
 * unchanged. Size and depth limits are checked on both sides: saving throws the ToSave exceptions,
 * and reading refuses bytes written past the limits.
 */
#include "container_support.h"

#include "Common/containers/MFancyText.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MSolutionSet.h"
#include "object/MException.h"
#include "support/printable_ink_check.h"

#include <gtest/gtest.h>

#include <memory>

namespace math_list_test {

namespace {

TEST(MathListTest, EmptyListMeasuresZeroAndHasTrivialTexts)
{
    MMathList list;
    EXPECT_EQ(list.measure(), MExtent());
    EXPECT_EQ(list.lineCount(), 0);
    // With no items, markupText is empty, hasMarkupText is true for formats 0 and 1, and maxValue
    // finds no number.
    EXPECT_EQ(str(list.markupText(0)), "");
    EXPECT_TRUE(list.hasMarkupText(0));
    EXPECT_TRUE(list.hasMarkupText(1));
    double value = 0;
    EXPECT_FALSE(list.maxValue(value));
}

TEST(MathListTest, MeasurementIsCachedUntilASizeChange)
{
    MMathList list(textItem("abc"));
    const MExtent first = list.measure();
    // An item changed behind the list's back does not show until the list is
    // told: the second measurement came from the cache.
    list.getAt(0)->setFontSize(600);
    EXPECT_EQ(list.measure(), first);
    // Colour and underline do not affect size, so they must keep the cached extent, which still
    // hides the item's own size change.
    list.setTextColor(255);
    EXPECT_EQ(list.measure(), first) << "a colour change keeps the cached extent";
    list.setUnderline(true);
    EXPECT_EQ(list.measure(), first) << "underline keeps the cached extent";
    // Setting the size through the list changes the item and drops the cache, so the new measure
    // reflects size 600.
    list.setFontSize(600);
    EXPECT_GT(list.measure().width(), first.width()) << "a size change drops it";
    const MExtent big = list.measure();
    // A weight change also drops the cache, and the extent differs from the bold-free one.
    list.setFontWeight(700);
    EXPECT_NE(list.measure(), big);
    // resetStyles returns colour, underline, size and weight to their defaults, so the measure
    // equals the very first extent again.
    list.resetStyles();
    EXPECT_EQ(list.getAt(0)->textColor(), 0);
    EXPECT_EQ(list.getAt(0)->underline(), 0);
    EXPECT_EQ(list.measure(), first);
}

TEST(MathListTest, ItemsStandEdgeToEdgeOnOneBaseline)
{
    MMathList list;
    list.add(textItem("ab"));
    list.add(MMathObject(MExpression("x^2/3"), 1));
    list.add(textItem(" cd"));
    const MExtent total = list.measure();
    int width = 0;
    int ascent = 0;
    int descent = 0;
    for (int i = 0; i < list.getCount(); ++i) {
        // The static measure takes one item and a null second argument. The summed widths and the
        // larger ascent and descent must equal the list's extent, because items share one baseline
        // with no gaps.
        const MExtent e = MMathList::measure(*list.getAt(i), nullptr);
        width += e.width();
        ascent = qMax(ascent, e.ascent());
        descent = qMax(descent, e.descent());
    }
    EXPECT_EQ(total.width(), width);
    EXPECT_EQ(total.ascent(), ascent);
    EXPECT_EQ(total.descent(), descent);
    expectDrawingMatchesExtent(list, "mixed list");
}

TEST(MathListTest, LineOperationsMakeAMultiLineList)
{
    MMathList list;
    list.add(textItem("a"));
    list.add(textItem("b"));
    MMathList* third = list.line(2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getCount(), 0);
    EXPECT_EQ(list.getCount(), 1);
    EXPECT_EQ(list.lineCount(), 3);
    EXPECT_EQ(str(list.line(0)->plainText()), "ab");
    EXPECT_EQ(list.line(1)->getCount(), 0);

    MMathList empty;
    empty.appendLine(MMathList(textItem("first")));
    EXPECT_EQ(empty.lineCount(), 1);
    EXPECT_EQ(str(empty.line(0)->plainText()), "first");

    MMathList single(textItem("one"));
    single.appendLine(MMathList(textItem("two")));
    ASSERT_EQ(single.lineCount(), 2);
    EXPECT_EQ(str(single.line(0)->plainText()), "one");
    EXPECT_EQ(str(single.line(1)->plainText()), "two");
    single.appendToLastLine(MMathList(textItem("!")));
    single.addToLine(0, textItem("?"));
    EXPECT_EQ(str(single.line(1)->plainText()), "two!");
    EXPECT_EQ(str(single.line(0)->plainText()), "one?");
    EXPECT_EQ(str(single.toMarkup()), "one?\r\ntwo!");
}

TEST(MathListTest, FingerprintFollowsTheFormulaAndWraps)
{
    MMathList two;
    two.add(textItem("first"));
    two.add(textItem("second"));
    const quint32 a = quint32(MMathObject("first").fingerprint());
    const quint32 b = quint32(MMathObject("second").fingerprint());
    // For two items the fingerprint is b - 3a in unsigned arithmetic, cast back to int; with a = 1
    // and b = 10 it would be 7. Unsigned arithmetic keeps any wrap-around defined.
    EXPECT_EQ(two.fingerprint(), int(b - 3u * a));

    MMathList swapped;
    swapped.add(textItem("second"));
    swapped.add(textItem("first"));
    // The first item is weighted by -3 and the second by 1, so swapping them changes the result.
    EXPECT_NE(swapped.fingerprint(), two.fingerprint());
    EXPECT_EQ(MMathList(two).fingerprint(), two.fingerprint());

    // Long lists of long texts overflow any signed sum; the sanitizers make
    // signed wrap-around fatal.
    MMathList many;
    // 60 copies of a long text push the combined value far past 32 bits. Only equality with a copy
    // is checked, since the point is that the computation finishes without signed overflow.
    for (int i = 0; i < 60; ++i) {
        many.add(textItem("a rather long answer text that hashes large"));
    }
    EXPECT_EQ(many.fingerprint(), MMathList(many).fingerprint());
}

TEST(MathListTest, EqualityAndQueries)
{
    MMathList a;
    a.add(MMathObject(MExpression("2x+2"), 1));
    a.add(textItem(" apples"));
    MMathList b;
    b.add(MMathObject(MExpression("2(x+1)"), 1));
    b.add(textItem(" apples"));
    // Equality compares the math, not the typed form: 2x+2 and 2(x+1) count as equal.
    EXPECT_TRUE(a == b);
    b.add(textItem("."));
    EXPECT_TRUE(a != b);

    EXPECT_TRUE(a.containsMath());
    EXPECT_FALSE(MMathList(textItem("t")).containsMath());
    EXPECT_TRUE(a.containsNodeType(11) || a.containsNodeType(10));
    double value = 0;
    EXPECT_FALSE(a.maxValue(value)) << "a text item has no largest number";
    MMathList numbers;
    numbers.add(MMathObject(MExpression("3x-7"), 1));
    numbers.add(MMathObject(MExpression("5"), 1));
    ASSERT_TRUE(numbers.maxValue(value));
    // The largest number appearing in the items: 3x-7 holds 3 and 7, the other item 5, giving 7.
    EXPECT_DOUBLE_EQ(value, 7);
    EXPECT_TRUE(a.isMarkupEditable(false));
}

TEST(MathListTest, LatexAndAsciiMathTexts)
{
    const MExpression fraction("x^2/3");
    MMathList single(MMathObject(fraction, 1));
    // For a one-item list, formats 0 and 1 give exactly the expression's own text in that format,
    // and it is not empty.
    for (int format : {0, 1}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(str(single.markupText(format)), str(fraction.markupText(format)));
        EXPECT_FALSE(single.markupText(format).IsEmpty());
    }
    MMathList text(textItem("plain"));
    EXPECT_TRUE(text.hasMarkupText(0));
    EXPECT_EQ(str(text.markupText(0)), "") << "plain text has no LaTeX of its own";

    MMathList two;
    two.add(textItem("Solve "));
    two.add(MMathObject(fraction, 1));
    EXPECT_EQ(str(two.markupText(0)), "") << "only a single item has markup";
    // MathJax and markup texts join the items' own texts in order, so the words come straight
    // before the math.
    EXPECT_EQ(str(two.mathJaxText(0)), "Solve " + str(MMathObject(fraction, 1).mathJaxText(0)));
    EXPECT_EQ(str(two.toMarkup()), "Solve " + str(MMathObject(fraction, 1).toMarkup()));

    MMathList italic(textItem("<note>"));
    italic.setItalic(true);
    // Italic text is wrapped in an italic span, and its angle brackets are escaped as HTML
    // entities.
    EXPECT_EQ(str(italic.mathJaxText(0)), "<span style=\"font-style:italic\">&lt;note&gt;</span>");
    MMathList escaped(textItem("a[1]"));
    // A literal bracket in text is written with a backslash before it, so it reads back as text
    // and not as a tag.
    EXPECT_EQ(str(escaped.toMarkup()), "a\\[1]");
}

TEST(MathListTest, RemoveAndGettersRefuseBadIndexes)
{
    MMathList list;
    list.add(textItem("a"));
    list.add(MMathObject(MExpression("x+1"), 1));
    // Out-of-range indexes give null from getAt and 0 from removeAt; a removal that succeeds
    // returns 1.
    EXPECT_EQ(list.getAt(-1), nullptr);
    EXPECT_EQ(list.getAt(2), nullptr);
    EXPECT_EQ(list.removeAt(5), 0);
    EXPECT_EQ(list.removeAt(-1), 0);
    // getExpression gives null while the text item is present, and an expression once removing the
    // text leaves the expression alone.
    EXPECT_EQ(list.getExpression(), nullptr);
    EXPECT_EQ(list.removeAt(0), 1);
    ASSERT_NE(list.getExpression(), nullptr);
}

TEST(MathListTest, MarkAsAnswerColoursStyledTextAndVerticalLists)
{
    MMathList list;
    list.add(MMathObject(MFancyText("word", 0, 12, "Times New Roman", 0)));
    MVerticalList stack;
    stack.addLine(textItem("line"));
    stack.setBracketStyle(1);
    list.add(MMathObject(stack));
    // markAsAnswer colours the styled text 0x0000FF and the bracketed list's brackets 255, which
    // is the same value in decimal.
    list.markAsAnswer();
    EXPECT_EQ(list.getAt(0)->fancyText()->colour(), 0x0000FF);
    EXPECT_EQ(list.getAt(1)->verticalList()->bracketColour(), 255);
    // The brackets follow the item's text colour, so setting it to 0 makes them black again.
    list.getAt(1)->setTextColor(0);
    EXPECT_EQ(list.getAt(1)->verticalList()->bracketColour(), 0)
        << "a black text colour leaves black brackets";
}

TEST(MathListTest, MarkupEditabilityOfVerticalLists)
{
    MVerticalList plain;
    plain.addLine(textItem("top"));
    plain.addLine(MMathObject(MExpression("x+1"), 1));
    // The copy is taken before the bracket style is set, so plain keeps no brackets.
    MVerticalList bracketed = plain;
    bracketed.setBracketStyle(1);

    MMathList alone{MMathObject(plain)};
    MMathList withText(textItem("Solve "));
    withText.add(MMathObject(plain));
    struct Case
    {
        const char* name;
        const MMathList& list;
        bool allowVerticalList;
        bool editable;
    };
    const MMathList empty;
    const MMathList bracketedAlone{MMathObject(bracketed)};
    // A vertical list is markup-editable only alone, unbracketed, and when the caller allows
    // vertical lists. An empty list is editable even when vertical lists are not allowed.
    const Case cases[] = {
        {"empty", empty, false, true},
        {"lines alone, allowed", alone, true, true},
        {"lines alone, not allowed", alone, false, false},
        {"lines after text", withText, true, false},
        {"bracketed lines", bracketedAlone, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.list.isMarkupEditable(c.allowVerticalList), c.editable) << c.name;
    }
}

TEST(MathListTest, InkLiesInsideTheMeasuredBox)
{
    MMathList list;
    list.add(textItem("Hgy "));
    list.add(MMathObject(MExpression("x^2/(y+1)"), 1));
    const MExtent measured = list.measure();
    const MExtent ink = list.inkExtent();
    EXPECT_GT(ink.width(), 0);
    // The ink may exceed the measured box by at most 2 units each way, and must cover more than a
    // third of its height.
    EXPECT_LE(ink.width(), measured.width() + 2);
    EXPECT_LE(ink.height(), measured.height() + 2);
    EXPECT_GT(ink.height(), measured.height() / 3);
    const CRect rect = list.inkRect(2.0);
    // inkRect measures y upward from the baseline: top is positive, bottom is negative for the
    // hanging denominator, and top minus bottom equals the ink height.
    EXPECT_EQ(rect, list.inkRect(1.0)) << "the scale does not change the rectangle";
    EXPECT_GE(rect.left, 0);
    EXPECT_EQ(rect.right, ink.width());
    EXPECT_LT(rect.bottom, 0) << "the fraction's denominator hangs below the baseline";
    EXPECT_GT(rect.top, 0);
    EXPECT_EQ(rect.top - rect.bottom, ink.height());

    // A list too large to paint sensibly (sizes come from documents) stands
    // for its own ink instead of allocating gigabytes.
    MMathList huge(textItem("Huge"));
    // Size 144000 makes the box over 30000 units tall. At that size the list reports its measured
    // box as its ink rather than painting to find it.
    huge.setFontSize(144000);
    const MExtent box = huge.measure();
    ASSERT_GT(box.height(), 30000);
    EXPECT_EQ(huge.inkExtent(), box);
    // The rectangle is then the whole box: left 0, top the ascent, right the width, bottom minus
    // the descent.
    EXPECT_EQ(huge.inkRect(1.0), CRect(0, box.ascent(), box.width(), -box.descent()));
}

// One row of the solution-set table: kind and values build the set, style picks the layout, and
// plain is compared only when the result is a single line.
struct SolutionSetCase
{
    const char* name;
    int kind;
    std::vector<const char*> values;
    int style;
    const char* plain;
    int lines;
};

TEST(MathListTest, FormatSolutionSetTable)
{
    // Style 1 joins values with commas; style 2 joins two values with 'and' but three with commas;
    // style 3 puts listed or excepted values on their own line, while All real numbers stays on
    // one line.
    const SolutionSetCase cases[] = {
        {"two values joined by and", MSolutionSet::Listed, {"2", "5"}, 2, "2 and 5", 1},
        {"two values in a list", MSolutionSet::Listed, {"2", "5"}, 1, "2, 5", 1},
        {"three values with style 2", MSolutionSet::Listed, {"1", "2", "3"}, 2, "1, 2, 3", 1},
        {"all reals", MSolutionSet::AllReals, {}, 3, "All real numbers", 1},
        {"all but one", MSolutionSet::AllRealsExcept, {"3"}, 1, "All reals except 3", 1},
        {"all but one, lines", MSolutionSet::AllRealsExcept, {"3"}, 3, "", 2},
        {"values one per line", MSolutionSet::Listed, {"1", "-4"}, 3, "", 2},
    };
    for (const SolutionSetCase& c : cases) {
        SCOPED_TRACE(c.name);
        MSolutionSet set;
        set.setKind(c.kind);
        for (const char* v : c.values) {
            set.append(MExpression(v), -1);
        }
        MMathList list = MMathList::formatSolutionSet(set, c.style);
        EXPECT_EQ(list.lineCount(), c.lines);
        if (c.lines == 1) {
            EXPECT_EQ(str(list.plainText()), c.plain);
        }
    }

    MSolutionSet allBut;
    allBut.setKind(MSolutionSet::AllRealsExcept);
    allBut.append(MExpression("3"), -1);
    MMathList lines = MMathList::formatSolutionSet(allBut, 3);
    ASSERT_EQ(lines.lineCount(), 2);
    // With style 3 the except case gives a label line ending in a colon, then a line whose value
    // is an expression.
    EXPECT_EQ(str(lines.line(0)->plainText()), "All reals except:");
    ASSERT_NE(lines.line(1)->getExpression(), nullptr);
    EXPECT_EQ(str(lines.line(1)->plainText()), "3");

    // Style 2 on the same set gives one line of two items: the label, then the value as an
    // expression item.
    MMathList values = MMathList::formatSolutionSet(allBut, 2);
    ASSERT_EQ(values.getCount(), 2);
    EXPECT_NE(values.getAt(1)->expression(), nullptr) << "values are expression items";

    MSolutionSet none;
    none.setEmptyText("no solution");
    // The set's empty text is shown with its first letter capitalised, so 'no solution' becomes
    // 'No solution'.
    EXPECT_EQ(str(MMathList::formatSolutionSet(none, 1).plainText()), "No solution");
}

TEST(MathListArchiveTest, RoundTripsAreByteIdentical)
{
    MMathList list;
    list.add(textItem("Solve "));
    MMathObject expression(MExpression("3x^2-2x+1"), 1);
    expression.setTextColor(255);
    expression.setFontWeight(700);
    list.add(expression);
    list.add(MMathObject(MFancyText("styled", 5, 14, "Arial", 0x123456)));
    MVerticalList stack;
    stack.addLine(textItem("top"));
    stack.addLine(MMathObject(MExpression("sqrt(x)"), 1));
    stack.setBracketStyle(4);
    stack.setLineSpacing(30);
    list.add(MMathObject(stack));
    list.line(3)->add(textItem("last"));

    // Storing, loading and storing again must give identical bytes. This covers colour, weight,
    // the styled font, bracket style, line spacing and the fourth line that line(3) created.
    const QByteArray bytes = storeObject(list);
    MMathList loaded;
    loadObject(bytes, loaded);
    EXPECT_EQ(storeObject(loaded), bytes);
    EXPECT_TRUE(loaded == list);
    EXPECT_EQ(str(loaded.plainText()), str(list.plainText()));

    QByteArray viaHelper;
    {
        QBuffer buffer(&viaHelper);
        buffer.open(QIODevice::WriteOnly);
        CArchive ar(&buffer, CArchive::store);
        // archiveMathList must write exactly the bytes that storing the object does, so either
        // path can be used.
        archiveMathList(ar, list);
        ar.Close();
    }
    EXPECT_EQ(viaHelper, bytes);
}

TEST(MathListArchiveTest, HostileBytesAreRefusedAndChangeNothing)
{
    MMathList list;
    list.add(textItem("keep me"));
    list.add(MMathObject(MExpression("x/2"), 1));
    MVerticalList stack;
    stack.addLine(textItem("a"));
    list.add(MMathObject(stack));
    const QByteArray good = storeObject(list);

    MMathList target(textItem("untouched"));
    // Every truncation fails cleanly and leaves the target as it was.
    for (int n = 0; n < good.size(); ++n) {
        EXPECT_FALSE(tryLoadObject(good.left(n), target)) << "prefix " << n;
        ASSERT_EQ(str(target.plainText()), "untouched");
    }
    // Every single-bit flip either loads or fails, never crashes or leaks.
    for (int i = 0; i < good.size(); ++i) {
        // Bits 0, 3 and 6 of every byte are flipped in turn. The result is ignored, since a
        // flipped record may still be valid data.
        for (int bit = 0; bit < 8; bit += 3) {
            QByteArray bad = good;
            bad[i] = static_cast<char>(bad[i] ^ (1 << bit));
            MMathList scratch;
            tryLoadObject(bad, scratch);
        }
    }
    // A huge count is refused before anything is allocated.
    QByteArray hugeCount;
    {
        QBuffer buffer(&hugeCount);
        buffer.open(QIODevice::WriteOnly);
        CArchive ar(&buffer, CArchive::store);
        // The leading value 1 as in a good record, then a count near the int maximum with no items
        // after it, must be refused.
        ar << qint32(1);
        ar.WriteCount(0x7FFFFFFFu);
        ar.Close();
    }
    EXPECT_FALSE(tryLoadObject(hugeCount, target));
    // A newer schema is refused.
    QByteArray future = good;
    // Setting the first byte to 2 gives a schema the reader must refuse, and the target keeps its
    // text.
    future[0] = 2;
    EXPECT_FALSE(tryLoadObject(future, target));
    EXPECT_EQ(str(target.plainText()), "untouched");
}

// Every question, choice and label is typed as one markup text: a list whose
// texts together, its lines' included, are longer than typed markup may be
// was written by no editor, and is refused before anything lays it out.
TEST(MathListArchiveTest, TextsLongerThanTypedMarkupAreRefused)
{
    // Each case sums the text bytes of all items, lines nested at any depth included, and compares
    // the sum with limit. limit/2 - 10, 10 and limit/2 add up to at most limit, so that case
    // passes.
    const int limit = MMathList::kMaxMarkupLength;
    auto text = [](int bytes) { return MMathObject(std::string(size_t(bytes), 'w').c_str()); };
    auto lines = [](std::initializer_list<MMathObject> items) {
        MVerticalList stack;
        for (const MMathObject& item : items)
            stack.addLine(item);
        return MMathObject(stack);
    };
    struct Case
    {
        const char* name;
        std::vector<MMathObject> items;
        bool refused;
    };
    const Case cases[] = {
        {"one text at the limit", {text(limit)}, false},
        {"one text a byte over", {text(limit + 1)}, true},
        {"texts and math at the limit together",
         {text(limit / 2), MMathObject(MExpression("x+1"), 1), text(limit / 2)},
         false},
        {"two texts over together", {text(limit / 2), text(limit / 2 + 1)}, true},
        {"styled text a byte over",
         {MMathObject(
             MFancyText(CString(std::string(size_t(limit + 1), 's').c_str()), 1, 12, "Arial", 0))},
         true},
        {"a font family of 2 KB",
         {MMathObject(MFancyText("s", 1, 12, CString(std::string(2048, 'f').c_str()), 0))},
         true},
        {"lines over together", {lines({text(limit / 2), text(limit / 2 + 1)})}, true},
        {"lines within lines over together",
         {text(limit / 2), lines({text(10), lines({text(limit / 2)})})},
         true},
        {"lines at the limit together",
         {text(limit / 2 - 10), lines({text(10), lines({text(limit / 2)})})},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MMathList list;
        for (const MMathObject& item : c.items)
            list.add(item);
        QByteArray bytes;
        if (c.refused) {
            // Never saved; written anyway, reading refuses it.
            EXPECT_THROW(storeObject(list), MArchiveTextTooLongToSave);
            // With an UncheckedWritingForTest object alive, the same store succeeds past the
            // limit, so the reader's own check can be tried on such bytes.
            const MMathList::UncheckedWritingForTest unchecked;
            bytes = storeObject(list);
        } else {
            bytes = storeObject(list);
        }
        MMathList target(textItem("untouched"));
        if (!c.refused) {
            ASSERT_TRUE(tryLoadObject(bytes, target));
            EXPECT_TRUE(target == list);
            continue;
        }
        // Reading throws MArchiveTextTooLong and the target keeps its text, so the check comes
        // before the target is replaced.
        EXPECT_THROW(loadObject(bytes, target), MArchiveTextTooLong);
        EXPECT_EQ(str(target.plainText()), "untouched");
    }
}

TEST(MathListArchiveTest, DeepNestingIsRefused)
{
    // A vertical list inside a math list inside a vertical list ... far
    // deeper than any document: reading would refuse it, so saving does.
    MMathList list(textItem("core"));
    // Each pass wraps the whole list as a line of a new vertical list and makes that the list's
    // only item: 300 levels in all. adopt takes the item that owns the stack, released from the
    // unique_ptr.
    for (int i = 0; i < 300; ++i) {
        auto stack = std::make_unique<MVerticalList>();
        stack->addLine(list);
        list.clear();
        list.adopt(new MMathObject(stack.release()));
    }
    // Saving throws MArchiveTooDeepToSave, so no record is written that reading would refuse for
    // its depth.
    EXPECT_THROW(storeObject(list), MArchiveTooDeepToSave);
}

} // namespace

} // namespace math_list_test
