// The term two expanded sums share.

#include "generators/common/CommonAddend.h"

#include <gtest/gtest.h>

namespace common_addend_test {

namespace {

struct Case
{
    const char* a;
    const char* b;
    const char* common; // null: none
};

TEST(CommonAddend, TheFirstSharedTermAfterExpanding)
{
    const Case cases[] = {
        {"sin(x)^2+cos(x)", "cos(x)+1", "cos(x)"},
        {"(x+1)^2", "x^2+3", "x^2"}, // expanded first
        {"x", "x+1", "x"},           // a single term is a sum of one
        {"2x+1", "3x+1", "1"},
        {"2tan(x)+sec(x)", "sec(x)", "sec(x)"},
        {"2x+1", "3x+2", nullptr}, // like terms are not equal terms
        {"sin(x)", "cos(x)", nullptr},
        {"0", "0", "0"},
    };
    for (const Case& c : cases) {
        MExpression out(99);
        const bool found = commonAddend(MExpression(c.a), MExpression(c.b), out);
        EXPECT_EQ(found, c.common != nullptr) << c.a << " and " << c.b;
        if (c.common)
            EXPECT_TRUE(out.isEquivalent(MExpression(c.common)))
                << c.a << " and " << c.b << " give " << out.editableText(false).constData();
        else
            EXPECT_TRUE(out.isIdentical(MExpression(99))) << "untouched: " << c.a;
    }
}

// The term is taken in the first sum's order.
TEST(CommonAddend, TheFirstSumDecidesBetweenSeveral)
{
    MExpression out;
    ASSERT_TRUE(commonAddend(MExpression("x^2+x+1"), MExpression("1+x^2"), out));
    MExpression expanded("x^2+x+1");
    expanded.simplify(603);
    ASSERT_EQ(expanded.nodeType(), MExpression::Sum);
    const MExpression* first = expanded.child(0);
    const MExpression* expected = first->isEquivalent(MExpression("x")) ? expanded.child(1) : first;
    EXPECT_TRUE(out.isEquivalent(*expected));
}

} // namespace

} // namespace common_addend_test
