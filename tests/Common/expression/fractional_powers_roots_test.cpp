// Fractional powers written as roots: the shapes rewritten and left alone,
// bottom-up in nested powers, and the value unchanged.

#include "Common/expression/FractionalPowersAsRoots.h"
#include "Common/expression/MExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace fractional_powers_roots_test {

namespace {

// Equal values at a few x > 0 (where every root is defined).
void expectSameValues(const MExpression& a, const MExpression& b)
{
    for (double x : {0.4, 1.7, 3.0, 5.2}) {
        double va = 0;
        double vb = 0;
        ASSERT_TRUE(a.evaluateAt(x, va, 'x')) << a.plainText();
        ASSERT_TRUE(b.evaluateAt(x, vb, 'x')) << b.plainText();
        EXPECT_NEAR(va, vb, 1e-9 * std::max(1.0, std::fabs(va))) << x;
    }
}

TEST(FractionalPowersAsRoots, PowersBecomeRootsOfPowers)
{
    const struct
    {
        const char* text;
        int index;    // 0: the top node is not rewritten
        bool bareBase; // the radicand is the base itself (p = 1)
    } rows[] = {
        {"x^(3/2)", 2, false}, {"x^(1/3)", 3, true},  {"x^(-1/2)", 2, false},
        {"x^(2/7)", 7, false}, {"x^2", 0, false},      {"x^(4/2)", 0, false},
        {"x^(2/4)", 2, true},
        {"x", 0, false},       {"2^(1/2)", 2, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const MExpression before(row.text);
        MExpression after = before;
        rewriteFractionalPowersAsRoots(after);
        expectSameValues(before, after);
        if (row.index == 0) {
            EXPECT_FALSE(after.containsType(MExpression::Root)) << after.plainText();
            continue;
        }
        ASSERT_EQ(after.nodeType(), MExpression::Root) << after.plainText();
        double index = 0;
        ASSERT_TRUE(after.child(0)->evaluate(index));
        EXPECT_EQ(index, row.index);
        EXPECT_EQ(after.child(1)->nodeType() == MExpression::Power, !row.bareBase)
            << after.plainText();
    }
}

TEST(FractionalPowersAsRoots, RewritesInsideSumsProductsAndNestedPowers)
{
    for (const char* text : {"3*x^(5/2) - 4*x^(1/2) + 1", "(x^(1/2) + 1)^(2/3)",
                             "x^(1/2) / (2*x^(3/4))", "sin(x^(1/2))"}) {
        SCOPED_TRACE(text);
        const MExpression before(text);
        MExpression after = before;
        rewriteFractionalPowersAsRoots(after);
        expectSameValues(before, after);
        EXPECT_TRUE(after.containsType(MExpression::Root)) << after.plainText();
        // Nothing of a fractional exponent is left.
        MExpression again = after;
        rewriteFractionalPowersAsRoots(again);
        EXPECT_EQ(again.plainText(), after.plainText());
    }
}

} // namespace

} // namespace fractional_powers_roots_test
