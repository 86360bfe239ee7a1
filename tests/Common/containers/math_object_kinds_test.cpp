/*
 * Checks MMathObject kinds beyond plain text: a vertical list of lines, styled MFancyText, and the
 * kinds setFromText chooses for typed text. Tests build objects through constructors or
 * setFromText, then read back kind, plain text, markup, fingerprint, equality and attributes.
 * Records are stored and loaded through storeObject and loadObject, and expressions or equations
 * are turned into graph functions. MMathList's single-item getters and simplify are checked at the
 * end.
 */
#include "container_support.h"

#include "Common/containers/MFancyText.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/MExpression.h"

#include <gtest/gtest.h>

namespace math_object_kinds_test {

namespace {

MVerticalList sampleStack()
{
    // A fresh stack is built on each call, so separate stacks can be compared by fingerprint and
    // ==.
    MVerticalList stack;
    stack.addLine(textItem("top"));
    stack.addLine(MMathObject(MExpression("x^2+1"), 1));
    return stack;
}

TEST(MathObjectKindsTest, VerticalListAndStyledTextItems)
{
    const MMathObject stack(sampleStack());
    EXPECT_EQ(stack.kind(), MMathObject::VerticalListKind);
    // A vertical list's plain text is a fixed label, while its markup joins the lines with CR LF.
    EXPECT_EQ(str(stack.plainText()), "(VERTICAL LIST)");
    EXPECT_EQ(str(stack.toMarkup()),
              "top\r\n" + str(MMathObject(MExpression("x^2+1"), 1).toMarkup()));
    EXPECT_TRUE(stack.holdsMath());
    EXPECT_TRUE(stack.isEditable());
    EXPECT_EQ(stack.fingerprint(), sampleStack().fingerprint());
    EXPECT_TRUE(stack == MMathObject(sampleStack()));
    // Only the expression line adds a child; the text line adds none.
    EXPECT_EQ(stack.children().size(), 1) << "the expression of the second line";
    double value = 0;
    // maxValue fails for the whole list because one of its lines has no number.
    EXPECT_FALSE(stack.maxValue(value)) << "the text line has no number";

    // The object is built from a heap-allocated list. A font size set on the object must reach the
    // first item of its first line.
    MMathObject adopted(new MVerticalList(sampleStack()));
    adopted.setFontSize(300);
    EXPECT_EQ(adopted.verticalList()->line(0)->getAt(0)->fontSize(), 300)
        << "attributes pass on to the lines";

    const MMathObject styled(MFancyText("Hint", 2, 12, "Arial", 0));
    EXPECT_EQ(str(styled.plainText()), "Hint");
    // The match with "hint" succeeds only when the second argument is false.
    EXPECT_TRUE(styled.textEquals("hint", false));
    EXPECT_FALSE(styled.textEquals("hint", true));
    EXPECT_FALSE(styled.holdsMath());
    // Fingerprints agree for styled and plain "Hint", but == also compares kinds.
    EXPECT_EQ(styled.fingerprint(), MMathObject("Hint").fingerprint());
    EXPECT_FALSE(styled == MMathObject("Hint")) << "another kind";
}

TEST(MathObjectKindsTest, HtmlOfStyledTextKeepsDigitsAndEscapesOutsideText)
{
    // 126 points is 10.5 em; only a leading zero may go.
    const CString big = MMathObject(MFancyText("a", 0, 126, "Times New Roman", 0)).mathJaxText(0);
    // 126 / 12 = 10.5 em, and 10 / 12 is about 0.833, which must be written as .83 with no leading
    // zero.
    EXPECT_NE(big.Find("font-size:10.5em"), -1) << str(big);
    const CString small = MMathObject(MFancyText("a", 0, 10, "Times New Roman", 0)).mathJaxText(0);
    EXPECT_NE(small.Find("font-size:.83em"), -1) << str(small);
    // A family name from a document cannot close the attribute or open a tag.
    const CString hostile =
        MMathObject(MFancyText("a<b>", 0, 12, "X'\";}</span><script>", 0)).mathJaxText(0);
    EXPECT_EQ(hostile.Find("<script>"), -1) << str(hostile);
    EXPECT_EQ(hostile.Find("<b>"), -1) << str(hostile);
    // The first double quote after the opening style=" must be the one just before ">, so nothing
    // in the family ended the attribute early.
    EXPECT_EQ(hostile.Find("\"", hostile.Find("style=\"") + 7), hostile.Find("\">"))
        << "the style attribute ends where it should: " << str(hostile);
}

TEST(MathObjectKindsTest, RecordsOfTheNewKindsRoundTrip)
{
    MMathObject stack(sampleStack());
    stack.setTextColor(255);
    MMathObject styled(MFancyText("Hint", 5, 14, "Arial", 0x00FF00));
    styled.setUnderline(1);
    for (MMathObject* item : {&stack, &styled}) {
        const QByteArray bytes = storeObject(*item);
        MMathObject loaded;
        loadObject(bytes, loaded);
        // Storing the loaded copy must give the same bytes, and the copy must equal the original.
        EXPECT_EQ(storeObject(loaded), bytes);
        EXPECT_TRUE(loaded == *item);
        EXPECT_EQ(loaded.textColor(), item->textColor());
        MMathObject target("kept");
        // Every strict prefix of a record must fail to load. Because target still reads "kept"
        // afterwards, a failed load leaves its target unchanged.
        for (int n = 0; n < bytes.size(); ++n) {
            ASSERT_FALSE(tryLoadObject(bytes.left(n), target)) << n;
        }
        EXPECT_EQ(str(target.plainText()), "kept");
    }
}

TEST(MathObjectKindsTest, TypedMathTable)
{
    struct Case
    {
        const char* text;
        int kind;
    };
    // Square brackets mark typed math. Bracketed text that does not parse as one math kind, such
    // as "[$$]" or two pairs, falls back to styled text, while "1,2,3" needs no brackets to become
    // a tuple.
    const Case cases[] = {
        {"", MMathObject::TextKind},
        {"[", MMathObject::TextKind},
        {"[x+1]", MMathObject::ExpressionKind},
        {"[2x\r\n + \t3]", MMathObject::ExpressionKind},
        {"[$$]", MMathObject::FancyTextKind},
        {"[(1, 2)]", MMathObject::OrderedPairKind},
        {"1,2,3", MMathObject::OrderedNTupleKind},
        {"[(x + 1, root(3, 8))]", MMathObject::OrderedPairKind},
        {"[(1, 2), (3, 4)]", MMathObject::FancyTextKind},
        {"[x ~= 3.14]", MMathObject::ApproximationKind},
        {"[2 < x < 5]", MMathObject::CompoundInequalityKind},
        {"[x <> 3]", MMathObject::InequalityKind},
        {"[x =< 3]", MMathObject::InequalityKind},
        {"[y = 2x + 1]", MMathObject::EquationKind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MMathObject item;
        item.setFromText(c.text);
        EXPECT_EQ(item.kind(), c.kind);
    }
    MMathObject leading;
    leading.setFromText("~=3");
    EXPECT_NE(leading.kind(), MMathObject::ApproximationKind) << "the sign stands first";
    MMathObject twoSigns;
    twoSigns.setFromText("x = y = 3");
    EXPECT_NE(twoSigns.kind(), MMathObject::EquationKind);
    MMathObject call;
    call.setFromText("f(1,2)");
    EXPECT_NE(call.kind(), MMathObject::OrderedPairKind) << "its comma is inside parentheses";
    MMathObject bad;
    // The CR LF inside the brackets keeps this from parsing, so the styled text shows the input as
    // typed, in the highlight style.
    bad.setFromText("[$$\r\n]");
    ASSERT_NE(bad.fancyText(), nullptr);
    EXPECT_EQ(str(bad.fancyText()->text()), "[$$\r\n]") << "shown as typed";
    EXPECT_TRUE(bad.fancyText()->isHighlightStyle());
}

TEST(MathObjectKindsTest, GraphFunctionOfAnExpression)
{
    struct Case
    {
        const char* text;
        bool ok;
        int ofX;
    };
    // ofX is 1 for a function of x and 0 for a function of y, and "7" counts as a function of x.
    // "xy" has two variables and fails with the message below.
    const Case cases[] = {{"2x+1", true, 1}, {"y^2+1", true, 0}, {"7", true, 1}, {"xy", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MExpression out;
        int ofX = -1;
        CString error;
        EXPECT_EQ(MMathObject(MExpression(c.text), 1).toGraphFunction(out, ofX, &error), c.ok);
        if (c.ok) {
            EXPECT_EQ(ofX, c.ofX);
            EXPECT_TRUE(out.isEquivalent(MExpression(c.text)));
        } else {
            EXPECT_EQ(str(error), "Too many variables");
        }
    }
    MExpression out;
    int ofX = 0;
    EXPECT_FALSE(MMathObject("y = x").toGraphFunction(out, ofX, nullptr)) << "plain text";

    struct EquationCase
    {
        const char* text;
        bool ok;
        int ofX;
        const char* function;
    };
    // An equation converts when one side is x or y alone ("Y" counts as y), and the other side
    // becomes the function. "y = y + x" fails because y appears on both sides.
    const EquationCase equations[] = {{"y = 2x + 1", true, 1, "2x+1"},
                                      {"x^2 = Y", true, 1, "x^2"},
                                      {"x = y^2", true, 0, "y^2"},
                                      {"x + y = 1", false, 0, ""},
                                      {"y = y + x", false, 0, ""}};
    for (const EquationCase& c : equations) {
        SCOPED_TRACE(c.text);
        MMathObject equation;
        equation.setFromText(c.text);
        ASSERT_EQ(equation.kind(), MMathObject::EquationKind);
        CString error;
        EXPECT_EQ(equation.toGraphFunction(out, ofX, &error), c.ok);
        if (c.ok) {
            EXPECT_EQ(ofX, c.ofX);
            EXPECT_TRUE(out.isEquivalent(MExpression(c.function)));
        } else {
            EXPECT_EQ(str(error), "Isolate x or y on one side");
        }
    }
}

TEST(MathObjectKindsTest, SingleItemGettersAndSimplify)
{
    MMathList list;
    list.parseMarkup("[2x + 2x = 8]");
    ASSERT_NE(list.getEquation(), nullptr);
    EXPECT_EQ(list.getInequality(), nullptr);
    // This second parse adds to the list instead of replacing it, so the equation getter returns
    // null once the list has more than one item.
    list.parseMarkup(" and more");
    EXPECT_EQ(list.getEquation(), nullptr) << "only a list of one item";

    MMathList inequality;
    inequality.parseMarkup("[x + x < 3]");
    EXPECT_NE(inequality.getInequality(), nullptr);
    MMathList compound;
    compound.parseMarkup("[1 < x <= 4]");
    EXPECT_NE(compound.getCompoundInequality(), nullptr);
    MMathList approximation;
    approximation.parseMarkup("[pi ~= 3.14]");
    EXPECT_NE(approximation.getApproximation(), nullptr);

    MMathList sum(MMathObject(MExpression("x+x+3-1"), 1));
    // The list's text must match the same expression simplified directly with the same argument.
    sum.simplify(600);
    MExpression expected("2x+2");
    expected.simplifyWith(600);
    EXPECT_EQ(str(sum.plainText()), str(expected.plainText()));
}

} // namespace

} // namespace math_object_kinds_test
