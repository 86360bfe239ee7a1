#include "Common/expression/MExpression.h"
#include "Common/expression/MSubexpressionIndex.h"
#include "Common/numbers/MTerm.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace subexpression_index_test {

// The index answers what the tree's own walk answers, for every target asked
// of one index in turn (the subtrees' standard forms are made at the first
// and reused by the later ones).
TEST(SubexpressionIndex, AnswersAsTheTreesOwnWalk)
{
    const struct
    {
        const char* tree;
        std::vector<std::pair<const char*, bool>> targets; // target, contained
    } cases[] = {
        {"3sin(x)^2cos(x)+1",
         {{"sin(x)^2", true}, {"cos(x)", true}, {"tan(x)", false}, {"x", true}, {"cos(x)^2", false}}},
        // Equivalent only once brought to the standard form.
        {"(1+x)^2-sin(2x+3x)", {{"x+1", true}, {"5x", true}, {"x+2", false}, {"y", false}}},
        // A term whose variables hold the target's.
        {"sin(3x^2)+cos(x)", {{"x^2", true}, {"x^3", false}, {"4", false}}},
    };
    for (const auto& c : cases) {
        const MExpression e(c.tree);
        MSubexpressionIndex index(e);
        for (const auto& [text, contained] : c.targets) {
            SCOPED_TRACE(std::string(text) + " in " + c.tree);
            const MExpression target(text);
            EXPECT_EQ(e.containsSubexpression(target), contained);
            EXPECT_EQ(index.contains(target, target.comparisonForm()), contained);
        }
    }
}

// Comparing through forms made beforehand gives what comparing makes them
// for, whichever side is already in the standard form.
TEST(SubexpressionIndex, GivenFormsCompareAsMadeOnes)
{
    const char* pairs[][2] = {
        {"x+1", "1+x"}, {"2x+3x", "5x"}, {"x*x", "x^2"}, {"(x+1)/(x+1)", "1"},
        {"x+1", "x+2"}, {"sin(x)^2", "sin(x)*sin(x)"}, {"sin(x)", "cos(x)"}, {"2^3", "8"},
    };
    for (const auto& pair : pairs) {
        for (bool simplifyFirst : {false, true}) {
            SCOPED_TRACE(std::string(pair[0]) + " vs " + pair[1] +
                         (simplifyFirst ? ", the first simplified" : ""));
            MExpression a(pair[0]);
            const MExpression b(pair[1]);
            if (simplifyFirst)
                a.simplify(600);
            const MComparisonForm aForm = a.comparisonForm();
            const MComparisonForm bForm = b.comparisonForm();
            EXPECT_TRUE(aForm.reached);
            EXPECT_EQ(a.isEquivalent(b, aForm, bForm), a.isEquivalent(b));
            EXPECT_EQ(b.isEquivalent(a, bForm, aForm), b.isEquivalent(a));
        }
    }
    // A form the budget did not let be made shows nothing equivalent.
    const MExpression x("x+1");
    MComparisonForm unreached = x.comparisonForm();
    unreached.reached = false;
    EXPECT_FALSE(x.isEquivalent(MExpression("1+x"), unreached, x.comparisonForm()));
}

} // namespace subexpression_index_test
