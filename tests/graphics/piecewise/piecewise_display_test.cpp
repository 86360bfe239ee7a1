// The printed form of a piecewise function and its markup tag: a brace
// before a table of pieces and conditions, one figure on the text line that
// writes the function back as markup, LaTeX and AsciiMath.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "graphics/elements/MLabel.h"
#include "graphics/piecewise/MPiecewiseFunction.h"
#include "graphics/shapes/MShape.h"
#include "support/object_archive.h"
#include "support/printable_ink_check.h"

#include <gtest/gtest.h>

namespace piecewise_display_test {

namespace {

const char* const kSquareOrDouble = "[piecewise function [ x^2 ] if [x < 0], [ 2x ] if [x >= 0]]";

MMathList markup(const CString& text)
{
    MMathList list;
    list.setMarkup(text, 8640, nullptr);
    return list;
}

// The one figure of a list, or null.
const MShape* onlyFigure(const MMathList& list)
{
    return list.getCount() == 1 ? list.getAt(0)->shape() : nullptr;
}

} // namespace

TEST(PiecewiseDisplay, ABraceBeforeATableOfPiecesAndConditions)
{
    MPiecewiseFunction f;
    ASSERT_TRUE(f.parse(kSquareOrDouble));
    const MMathList list = f.toMathList();
    const MShape* figure = onlyFigure(list);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->GetRuntimeClass(), RUNTIME_CLASS(MShape));
    EXPECT_EQ(figure->alignment(), 3);
    EXPECT_EQ(figure->manualEditText(), f.toMarkup());

    // One label at the origin holding a left-braced vertical list whose one
    // line is the table's figure.
    ASSERT_EQ(figure->elementCount(), 1);
    const auto* label = dynamic_cast<const MLabel*>(figure->elementAt(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->anchorFlags(), 17);
    EXPECT_EQ(label->anchor().x, 0);
    EXPECT_EQ(label->anchor().y, 0);
    ASSERT_EQ(label->text().getCount(), 1);
    const MVerticalList* braced = label->text().getAt(0)->verticalList();
    ASSERT_NE(braced, nullptr);
    EXPECT_EQ(braced->bracketStyle(), MVerticalList::LeftBrace);
    ASSERT_EQ(braced->getCount(), 1);
    const MShape* table = onlyFigure(*braced->line(0));
    ASSERT_NE(table, nullptr);
    // Two rows of two cells.
    EXPECT_EQ(table->elementCount(), 4);

    // Centred on the math axis: it reaches above and below the baseline,
    // more above.
    CPoint at(0, 0);
    const MExtent extent = list.getAt(0)->draw(nullptr, at, true);
    EXPECT_GT(extent.descent(), 0);
    EXPECT_GT(extent.ascent(), extent.descent());
    expectDrawingMatchesExtent(*list.getAt(0), "piecewise figure");

    // A function whose condition cannot be written keeps an empty name.
    MPiecewiseFunction unwritable;
    MMathList condition;
    condition.add(new MShape("a figure"));
    unwritable.addPiece(MExpression("x"), condition);
    ASSERT_TRUE(unwritable.toMarkup().IsEmpty());
    const MMathList unnamed = unwritable.toMathList();
    ASSERT_NE(onlyFigure(unnamed), nullptr);
    EXPECT_TRUE(onlyFigure(unnamed)->name().IsEmpty());

    // Without pieces the table is empty, and says so.
    const MMathList empty = MPiecewiseFunction().toMathList();
    const MShape* none = onlyFigure(empty);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->manualEditText() == "[piecewise function ]");
}

TEST(PiecewiseDisplay, TheTagReadsIntoOneFigureThatWritesItsMarkupBack)
{
    const MMathList list = markup(CString("f(x) = ") + kSquareOrDouble + " for all x");
    ASSERT_EQ(list.getCount(), 3);
    const MMathObject* item = list.getAt(1);
    ASSERT_EQ(item->kind(), MMathObject::ShapeKind);
    MPiecewiseFunction f;
    ASSERT_TRUE(f.parse(kSquareOrDouble));
    EXPECT_EQ(item->toMarkup(), f.toMarkup());
    EXPECT_TRUE(item->hasMarkupForm());

    // Written back and read again, it is the same text; stored and loaded,
    // the same bytes.
    const CString written = list.toMarkup();
    EXPECT_EQ(markup(written).toMarkup(), written);
    const QByteArray bytes = storeObject(list);
    MMathList back;
    ASSERT_TRUE(tryLoadObject(bytes, back));
    EXPECT_EQ(storeObject(back), bytes);
    EXPECT_EQ(back.toMarkup(), written);

    // Exported, it is the function's LaTeX and AsciiMath.
    const MShape* figure = item->shape();
    EXPECT_EQ(figure->markupText(0), f.markupText(0));
    EXPECT_EQ(figure->markupText(1), f.markupText(1));
    EXPECT_TRUE(figure->hasMarkupText(0));
    EXPECT_TRUE(figure->hasMarkupText(1));
    EXPECT_TRUE(figure->markupText(0).startsWith("\\begin{cases}"));
}

TEST(PiecewiseDisplay, OtherTagsReadAsBefore)
{
    struct Case
    {
        const char* markup;
        bool figure;
    };
    const Case cases[] = {
        {"[piecewise [x] if [x > 0]]", true},
        {"[Piecewise Function if [x > 0] [x]]", true},
        {"[ piecewise   [x]  if [x > 0] ]", true},
        {"[piecewise [x]]", false}, // no condition
        {"[piecewise]", false},
        {"[piecewisely [x] if [x > 0]]", true}, // the prefix is all it asks
        {"[x^2 + 1]", false},
        {"[segment AB]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const MMathList list = markup(c.markup);
        ASSERT_EQ(list.getCount(), 1);
        EXPECT_EQ(list.getAt(0)->kind() == MMathObject::ShapeKind, c.figure);
    }
    // A condition that is not a relation is kept and written back.
    const MMathList odd = markup("[piecewise [x] if [hello]]");
    ASSERT_NE(onlyFigure(odd), nullptr);
    EXPECT_EQ(markup(odd.toMarkup()).toMarkup(), odd.toMarkup());
}

TEST(PiecewiseDisplay, AFunctionWhoseMarkupWouldPassTheLimitStaysAsTyped)
{
    // Each power tower is written back three times as long as typed.
    const CString piece("[x^x^x^x^x^x^x^x^x^x] if [x<1], ");
    CString typed("[piecewise ");
    for (int i = 0; i < 170; ++i)
        typed += piece;
    typed += "]";
    ASSERT_LT(typed.GetLength(), MMathList::kMaxMarkupLength);
    MPiecewiseFunction f;
    ASSERT_TRUE(f.parse(typed));
    ASSERT_GT(f.toMarkup().GetLength(), MMathList::kMaxMarkupLength);

    const MMathList list = markup(typed);
    ASSERT_EQ(list.getCount(), 1);
    EXPECT_NE(list.getAt(0)->kind(), MMathObject::ShapeKind);
    const CString written = list.toMarkup();
    EXPECT_LE(written.GetLength(), MMathList::kMaxMarkupLength);
    EXPECT_EQ(markup(written).toMarkup(), written);
}

TEST(PiecewiseDisplay, NestedInItsOwnConditionsEndsQuickly)
{
    // Far too deep: the whole function is refused and kept as it was
    // typed, marked as text that does not read; drawing it ends too.
    CString deep("[x < 0]");
    for (int i = 0; i < 200; ++i)
        deep = "[piecewise [x] if " + deep + "]";
    MMathList list;
    list.parseMarkup(deep);
    ASSERT_EQ(list.getCount(), 1);
    EXPECT_TRUE(list.getAt(0)->isUnreadableText());
    EXPECT_EQ(list.getAt(0)->plainText(), deep);
    CPoint at(0, 0);
    list.getAt(0)->draw(nullptr, at, true);

    // Within the bound, functions hold functions and read back.
    CString shallow("[x < 0]");
    for (int i = 0; i < 3; ++i)
        shallow = "[piecewise function [ x ] if " + shallow + "]";
    const MMathList nested = markup(shallow);
    ASSERT_NE(onlyFigure(nested), nullptr);
    EXPECT_EQ(nested.toMarkup(), shallow);
}

} // namespace piecewise_display_test
