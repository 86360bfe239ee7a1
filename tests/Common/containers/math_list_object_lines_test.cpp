// One object appended as a new last line, or at the end of the last line.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/relations/MEquation.h"
#include "container_support.h"

#include <gtest/gtest.h>

namespace math_list_object_lines_test {

namespace {

// Builds an item holding an equation of two parsed sides. It serves both as the object to append
// and as the expected value compared with ==.
MMathObject equationItem(const char* lhs, const char* rhs)
{
    return MMathObject(MEquation(MExpression(lhs), MExpression(rhs)));
}

TEST(MathListObjectLines, AnEquationAfterALabelAndAnotherOnANewLine)
{
    MMathList answer(textItem("Parent: "));
    // appendObjectToLastLine puts the equation after the label on the one existing line.
    // appendObjectLine then starts a second line holding only the other equation.
    answer.appendObjectToLastLine(equationItem("y", "x^2"));
    answer.appendObjectLine(equationItem("y", "(x-3)^2"));

    ASSERT_EQ(answer.lineCount(), 2);
    const MMathList* first = answer.line(0);
    ASSERT_EQ(first->getCount(), 2);
    EXPECT_EQ(first->getAt(0)->kind(), int(MMathObject::TextKind));
    EXPECT_NE(first->getAt(1)->equation(), nullptr);
    EXPECT_TRUE(*first->getAt(1) == equationItem("y", "x^2"));
    const MMathList* second = answer.line(1);
    ASSERT_EQ(second->getCount(), 1);
    EXPECT_TRUE(*second->getAt(0) == equationItem("y", "(x-3)^2"));
}

TEST(MathListObjectLines, AnEmptyListGetsItsFirstLine)
{
    MMathList asLine;
    asLine.appendObjectLine(textItem("only"));
    MMathList atEnd;
    atEnd.appendObjectToLastLine(textItem("only"));
    for (MMathList* list : {&asLine, &atEnd}) {
        ASSERT_EQ(list->lineCount(), 1);
        EXPECT_EQ(str(list->line(0)->plainText()), "only");
    }
}

TEST(MathListObjectLines, AValueAndThenItsEquationUnderIt)
{
    MMathList answer(MMathObject(MExpression("2x+1")));
    answer.appendObjectLine(equationItem("u", "2x+1+w"));
    ASSERT_EQ(answer.lineCount(), 2);
    EXPECT_TRUE(*answer.line(0)->getAt(0) == MMathObject(MExpression("2x+1")));
    EXPECT_TRUE(*answer.line(1)->getAt(0) == equationItem("u", "2x+1+w"));
    answer.appendObjectToLastLine(textItem(" !"));
    EXPECT_EQ(answer.line(1)->getCount(), 2);
    EXPECT_EQ(answer.line(0)->getCount(), 1);
}

// The list copies the object before it changes shape, so an item of the list
// itself can be appended again.
TEST(MathListObjectLines, AnItemOfTheListItselfIsCopiedFirst)
{
    MMathList list(textItem("twice"));
    // The argument is a reference to the list's own item, and it must still read correctly while
    // the one-line list becomes two lines.
    list.appendObjectLine(*list.getAt(0));
    ASSERT_EQ(list.lineCount(), 2);
    EXPECT_EQ(str(list.line(1)->plainText()), "twice");
    list.appendObjectToLastLine(*list.line(0)->getAt(0));
    EXPECT_EQ(str(list.line(1)->plainText()), "twicetwice");
    EXPECT_EQ(str(list.line(0)->plainText()), "twice");
}

} // namespace

} // namespace math_list_object_lines_test
