// Deeply nested fractions, as teachers type them into custom questions: the
// simplifier's work must grow with the nesting, not double with every level,
// and the result must keep the value of the text.

#include "Common/expression/MExpression.h"
#include "Common/expression/MWorkBudget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace simplify_nesting_test {

namespace {

// 1/(1+1/(1+ ... 1/(1+x))) with `levels` fraction bars.
std::string continuedFraction(int levels, const std::string& innermost)
{
    std::string text = innermost;
    for (int k = 0; k < levels; ++k) {
        text = "1/(1+" + text + ")";
    }
    return text;
}

// (x+1)/((x+2)/((x+3)/ ... (x+levels+1))).
std::string quotientChain(int levels)
{
    std::string text = "(x+" + std::to_string(levels + 1) + ")";
    for (int k = levels; k >= 1; --k) {
        text = "(x+" + std::to_string(k) + ")/(" + text + ")";
    }
    return text;
}

} // namespace

TEST(SimplifyNesting, TwentyLevelsAreQuickAndKeepTheValue)
{
    const std::string texts[] = {continuedFraction(20, "x"), continuedFraction(20, "1"),
                                 quotientChain(20)};
    for (const std::string& text : texts) {
        const MExpression original(text.c_str());
        ASSERT_TRUE(original.isLegal()) << text;
        for (int mode : {600, 601}) {
            MExpression e(original);
            // When every level doubled the work, 20 levels took minutes
            // with the sanitizers; now they take a fraction of a second.
            // The work is counted in steps, so that a loaded machine cannot
            // fail the test: finished within the request's budget, and with
            // half of it to spare.
            const MWorkBudget counting(qint64(1) << 60);
            ASSERT_EQ(e.simplify(mode, nullptr), 0) << mode << " " << text;
            EXPECT_LT(counting.spent(), MWorkBudget::kDefaultSteps / 2) << mode << " " << text;
            ASSERT_TRUE(e.isLegal()) << mode << " " << text;
            for (double x : {0.5, 2.0, 3.7}) {
                double want = 0.0;
                double got = 0.0;
                ASSERT_TRUE(original.evaluate(want, 'x', x)) << text;
                ASSERT_TRUE(e.evaluate(got, 'x', x)) << mode << " " << e.plainText().constData();
                EXPECT_NEAR(got, want, 1e-9 * std::fabs(want)) << mode << " " << text;
            }
        }
    }
}

TEST(SimplifyNesting, ContinuedFractionOfOnesIsTheFibonacciRatio)
{
    // 1/(1+1/(1+...1/(1+1))) with n bars is F(n+1)/F(n+2); the exact value
    // shows that no level was dropped or simplified twice.
    MExpression e(continuedFraction(20, "1").c_str());
    e.simplify(600, nullptr);
    EXPECT_EQ(CString(e.plainText()), "10946 / 17711");
}

} // namespace simplify_nesting_test
