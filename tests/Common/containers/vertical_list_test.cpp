/*
 * Exercises MVerticalList as a stack of lines. Its extent is the widest line, the line heights
 * plus one gap, and the first line's baseline. Bracket styles 0 to 11 each draw on a fixed set of
 * sides. It writes markup and MathJax texts. Lines are created on demand, equality and fingerprint
 * ignore some settings, the text constructor wraps words to a width, and archives of older schemas
 * still load. Most tests start from twoLines.
 */
#include "container_support.h"

#include "Common/containers/MFancyText.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/MExpression.h"
#include "support/printable_ink_check.h"
#include "util/core/MathFonts.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Scanning.h"
#include "util/core/TextRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vertical_list_test {

namespace {

// A text line above a fraction, so the two lines differ in size; style 0 and spacing 0 mean no
// brackets and no gap.
MVerticalList twoLines(int style = 0, int spacing = 0)
{
    MVerticalList stack;
    stack.addLine(textItem("first line"));
    stack.addLine(MMathObject(MExpression("x^2/(x+1)"), 1));
    stack.setBracketStyle(style);
    stack.setLineSpacing(spacing);
    return stack;
}

TEST(VerticalListTest, StackGeometry)
{
    MVerticalList stack = twoLines(0, 45);
    const MExtent first = stack.line(0)->measure();
    const MExtent second = stack.line(1)->measure();
    const MExtent total = stack.measure();
    EXPECT_EQ(total.width(), qMax(first.width(), second.width()));
    // The spacing is added once, between the two lines: h1 + h2 + 45.
    EXPECT_EQ(total.height(), first.height() + second.height() + 45);
    EXPECT_EQ(total.ascent(), first.ascent()) << "the first line's baseline is the stack's";
    expectDrawingMatchesExtent(stack, "no brackets");

    MVerticalList none;
    EXPECT_EQ(none.measure(), MExtent());
    EXPECT_EQ(str(none.mathJaxText(0)), "");
}

TEST(VerticalListTest, BracketsStandOnTheirSides)
{
    const int content = twoLines().measure().width();
    struct Case
    {
        int style;
        bool left;
        bool right;
    };
    // The sides each bracket style draws: for example, 2 draws the left only, 3 the right only and
    // 0 neither.
    const Case cases[] = {{0, false, false}, {1, true, true},  {2, true, false}, {3, false, true},
                          {4, true, true},   {5, true, false}, {6, false, true}, {7, false, true},
                          {8, true, false},  {9, true, true},  {10, true, true}, {11, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        MVerticalList stack = twoLines(c.style);
        const MExtent total = stack.measure();
        EXPECT_EQ(total.width() > content, c.left || c.right);
        if (c.style != 0) {
            expectDrawingMatchesExtent(stack, "brackets");
        }
        // Measure the stack with its left bracket removed to find each side.
        MVerticalList rightOnly = twoLines(c.right ? 3 : 0);
        // Style 3 draws only a right bracket and style 0 none, so a left bracket must add width
        // beyond that.
        if (c.left) {
            EXPECT_GT(total.width(), rightOnly.measure().width());
        }
    }
    // Brackets only: an empty stack is as wide as its two brackets.
    MVerticalList empty;
    // Style 9 draws both sides according to the table, so even a stack with no lines has a
    // positive width.
    empty.setBracketStyle(9);
    EXPECT_GT(empty.measure().width(), 0);
}

TEST(VerticalListTest, TextsOfTheLines)
{
    MVerticalList stack;
    stack.addLine(textItem("one"));
    stack.addLine(textItem("two"));
    stack.addLine(textItem("three"));
    // Lines are joined with \r\n, and markupText(0) of a stack of several lines is empty.
    EXPECT_EQ(str(stack.toMarkup()), "one\r\ntwo\r\nthree");
    EXPECT_EQ(str(stack.markupText(0)), "");

    MVerticalList single;
    single.addLine(MMathObject(MExpression("x+1"), 1));
    EXPECT_EQ(str(single.mathJaxText(0)), str(single.line(0)->mathJaxText(0)))
        << "one line is written without a wrapper";
    EXPECT_EQ(str(single.markupText(1)), str(single.line(0)->markupText(1)));
    EXPECT_TRUE(single.hasMarkupText(0));
    single.setBracketStyle(1);
    // A single line gives its own markup only while there are no brackets.
    EXPECT_FALSE(single.hasMarkupText(0));

    MVerticalList two = twoLines();
    const CString jax = two.mathJaxText(1);
    // The expected baseline shift is (216 - ascent) / 274 to two decimals. An ascent of 150 gives
    // 66/274, about 0.24, written <V.24> once the leading zero is dropped. A shift near 0 keeps
    // the bare <V>.
    const double shift = roundToFraction((216 - two.measure().ascent()) / 274.0, 100);
    CString opening = "<V>";
    if (!nearlyEqual(shift, 0, 4)) {
        opening = formatCString("<V%.2f>", shift);
        opening.Replace("<V0.", "<V.");
        opening.Replace("<V-0.", "<V-.");
    }
    EXPECT_TRUE(jax.startsWith(opening.constData())) << str(jax);
    EXPECT_TRUE(jax.endsWith("</L></V>"));
    EXPECT_EQ(jax.Find("<L>first line</L>"), opening.GetLength());
}

TEST(VerticalListTest, LineAccessAndEquality)
{
    MVerticalList stack;
    EXPECT_EQ(stack.lineAt(2), nullptr);
    EXPECT_EQ(stack.line(0), nullptr);
    EXPECT_NE(stack.lineAt(2, true), nullptr);
    EXPECT_EQ(stack.getCount(), 3);
    stack.addToLine(4, textItem("five"));
    EXPECT_EQ(stack.getCount(), 5);
    MMathList out;
    EXPECT_TRUE(stack.getLine(4, out));
    EXPECT_EQ(str(out.plainText()), "five");
    EXPECT_FALSE(stack.getLine(5, out));
    EXPECT_TRUE(stack.containsLine(out));
    EXPECT_TRUE(stack.removeLine(4));
    EXPECT_FALSE(stack.removeLine(4));
    EXPECT_FALSE(stack.containsLine(out));

    MVerticalList a = twoLines(1, 0);
    MVerticalList b = twoLines(1, 90);
    b.setTextColor(255);
    EXPECT_TRUE(a == b) << "colour and spacing are not compared";
    b.setBracketStyle(2);
    EXPECT_TRUE(a != b);
    // a has style 1 and twoLines() has style 0, so the fingerprint ignores the bracket style too.
    EXPECT_EQ(a.fingerprint(), twoLines().fingerprint());
}

TEST(VerticalListTest, TextConstructorBreaksIntoFittingLines)
{
    const QFont& font = defaultMathFont();
    auto width = [&](const CString& text) {
        CPoint origin(0, 0);
        return drawTextRun(nullptr, font, text.toQString(), origin, true).width();
    };
    const char* text = "The quick brown fox jumps over the lazy dog\r\nand runs";
    // The limit is exactly the width of the first four words, so the first line must hold them and
    // no more.
    const int limit = width("The quick brown fox");
    MVerticalList stack(text, limit);
    ASSERT_GE(stack.getCount(), 3);
    EXPECT_EQ(str(stack.line(0)->plainText()), "The quick brown fox");
    CString joined;
    for (int i = 0; i < stack.getCount(); ++i) {
        const MFancyText* line = stack.line(i)->getAt(0)->fancyText();
        ASSERT_NE(line, nullptr);
        EXPECT_LE(width(line->text()), limit);
        // Rejoining the lines with single spaces gives back the text with its line break as a
        // space, so breaks fall at spaces and at the hard break and drop no word.
        joined += (i ? " " : "") + line->text();
    }
    EXPECT_EQ(str(joined), "The quick brown fox jumps over the lazy dog and runs");

    MVerticalList cut("Supercalifragilistic", width("Super"));
    ASSERT_GE(cut.getCount(), 2);
    EXPECT_TRUE(cut.line(0)->plainText().endsWith("-")) << "a word cut inside gets a hyphen";

    // A cut never splits a character of several bytes.
    MVerticalList accents("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
                          width("\xC3\xA9\xC3\xA9"));
    ASSERT_GE(accents.getCount(), 2);
    for (int i = 0; i < accents.getCount(); ++i) {
        const CString line = accents.line(i)->getAt(0)->fancyText()->text();
        // Converting through QString keeps the bytes unchanged only if the line is valid UTF-8.
        EXPECT_EQ(CString(line.toQString()), line) << "valid UTF-8 in line " << i;
    }

    MVerticalList blankLines("a\n\nb", 10000);
    ASSERT_EQ(blankLines.getCount(), 3);
    // The empty middle line is kept as one space; an empty text gives no lines at all.
    EXPECT_EQ(str(blankLines.line(1)->plainText()), " ");
    EXPECT_EQ(MVerticalList("", 100).getCount(), 0);
}

TEST(VerticalListArchiveTest, OlderSchemasAndRoundTrip)
{
    // The colour set as text colour is the one read back as bracketColour.
    MVerticalList stack = twoLines(10, 60);
    stack.setTextColor(0x00FF00);
    const QByteArray bytes = storeObject(stack);
    MVerticalList loaded;
    loadObject(bytes, loaded);
    EXPECT_EQ(storeObject(loaded), bytes);
    EXPECT_EQ(loaded.bracketStyle(), 10);
    EXPECT_EQ(loaded.bracketColour(), 0x00FF00);
    EXPECT_EQ(loaded.lineSpacing(), 60);

    // Schema 1: the lines alone; schema 2: style and colour, no spacing.
    for (qint32 schema : {1, 2}) {
        SCOPED_TRACE(schema);
        QByteArray old;
        {
            QBuffer buffer(&old);
            buffer.open(QIODevice::WriteOnly);
            CArchive ar(&buffer, CArchive::store);
            // Hand-written older streams hold the schema number, the line count and each line,
            // then for schema 2 the bracket style 9 and colour 255.
            ar << schema;
            ar.WriteCount(1);
            MMathList line(textItem("old"));
            ar.WriteObject(&line);
            if (schema == 2) {
                ar << qint32(9) << qint32(255);
            }
            ar.Close();
        }
        // The target starts with style 4 and spacing 30, so the checks show that loading replaces
        // them and resets to 0 every field the schema lacks.
        MVerticalList read = twoLines(4, 30);
        loadObject(old, read);
        ASSERT_EQ(read.getCount(), 1);
        EXPECT_EQ(str(read.line(0)->plainText()), "old");
        EXPECT_EQ(read.bracketStyle(), schema == 2 ? 9 : 0);
        EXPECT_EQ(read.bracketColour(), schema == 2 ? 255 : 0);
        EXPECT_EQ(read.lineSpacing(), 0);
    }

    QByteArray future = bytes;
    future[0] = 4;
    MVerticalList target = twoLines();
    // A changed first byte and every truncated prefix of a valid stream must fail, and the target
    // must still equal twoLines() afterwards.
    EXPECT_FALSE(tryLoadObject(future, target));
    for (int n = 0; n < bytes.size(); ++n) {
        EXPECT_FALSE(tryLoadObject(bytes.left(n), target)) << n;
    }
    EXPECT_TRUE(target == twoLines()) << "a failed read changes nothing";
}

} // namespace

} // namespace vertical_list_test
