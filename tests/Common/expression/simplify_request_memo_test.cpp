// Whole simplify() requests kept in a memo across calls: a kept result must
// be exactly what the request makes afresh, and only requests that nothing
// around them can change are kept.

#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyMemo.h"
#include "Common/expression/MSimplifyOptions.h"
#include "Common/expression/MWorkBudget.h"

#include <gtest/gtest.h>

#include <string>

namespace simplify_request_memo_test {

namespace {

constexpr int kStandard = 600;
constexpr int kFactored = 601;

// Node types, states, display codes and terms, node by node.
void expectSameTree(const MExpression& a, const MExpression& b, const std::string& where)
{
    ASSERT_TRUE(a.isIdentical(b)) << where;
    EXPECT_EQ(a.state(), b.state()) << where;
    EXPECT_EQ(a.quotientStyle(), b.quotientStyle()) << where;
    EXPECT_EQ(a.angleUnit(), b.angleUnit()) << where;
    ASSERT_EQ(a.childCount(), b.childCount()) << where;
    for (int i = 0; i < a.childCount(); ++i) {
        expectSameTree(*a.child(i), *b.child(i), where + "/" + std::to_string(i));
    }
}

// A request heavy enough to run out of a small budget: a product of
// binomials to multiply out.
std::string binomialProduct(int factors)
{
    std::string s;
    for (int i = 1; i <= factors; ++i) {
        s += (i > 1 ? "*(x+" : "(x+") + std::to_string(i) + ")";
    }
    return s;
}

} // namespace

TEST(SimplifyRequestMemo, AKeptResultIsTheOneTheRequestMakesAfresh)
{
    // The later texts hold earlier ones, whose passes the memo kept.
    const char* texts[] = {"sin(x)^2/(1-cos(x))",
                           "(tan(x)+cot(x))/sec(x)^2",
                           "(x^2-1)/(x+1)",
                           "2*sin(x)*cos(x)/(1+cos(2*x))",
                           "(x+1)^3-x^3",
                           "1/(1/x+1/(x+1))",
                           "(sin(x)^2/(1-cos(x)))^2-(x^2-1)/(x+1)",
                           "((tan(x)+cot(x))/sec(x)^2)/(1/(1/x+1/(x+1)))"};
    MSimplifyRequestMemo memo(100000);
    size_t kept = 0;
    for (const char* text : texts) {
        for (int mode : {kStandard, kFactored}) {
            const std::string where = std::string(text) + " in mode " + std::to_string(mode);
            MExpression afresh(text);
            const int afreshStatus = afresh.simplify(mode);
            MExpression first(text);
            MExpression second(text);
            int firstStatus = 0;
            int secondStatus = 0;
            {
                const MSimplifyRequestMemo::Scope scope(&memo);
                firstStatus = first.simplify(mode);
                EXPECT_EQ(memo.size(), ++kept) << where;
                secondStatus = second.simplify(mode);
            }
            // The second request was served: nothing new was kept.
            EXPECT_EQ(memo.size(), kept) << where;
            EXPECT_EQ(firstStatus, afreshStatus) << where;
            EXPECT_EQ(secondStatus, afreshStatus) << where;
            expectSameTree(first, afresh, where);
            expectSameTree(second, afresh, where);
        }
    }
    // Outside the scope nothing reaches the memo.
    MExpression outside(texts[0]);
    outside.simplify(kStandard);
    EXPECT_EQ(memo.size(), kept);
}

TEST(SimplifyRequestMemo, OnlyRequestsNothingAroundCanChangeAreKept)
{
    MSimplifyRequestMemo memo(100000);
    const MSimplifyRequestMemo::Scope scope(&memo);
    {
        // Inside an open budget a request gets what the budget has left.
        const MWorkBudget budget;
        MExpression e("(x^2-1)/(x-1)");
        e.simplify(kFactored);
    }
    {
        // A caller's options are not part of the key.
        MSimplifyOptions options;
        MExpression e("(x^2-1)/(x-1)");
        e.simplify(kFactored, &options);
    }
    EXPECT_EQ(memo.size(), 0u);

    // A request that runs out of its budget gives its tree back refused and
    // is not kept; the same request with the default budget is kept, under
    // a key of its own.
    const std::string heavy = binomialProduct(8);
    {
        const MWorkBudget::DefaultSteps small(100);
        MExpression e(heavy.c_str());
        EXPECT_EQ(e.simplify(kStandard), kWorkBudgetExhausted);
        EXPECT_EQ(memo.size(), 0u);
    }
    MExpression e(heavy.c_str());
    EXPECT_NE(e.simplify(kStandard), kWorkBudgetExhausted);

    EXPECT_EQ(memo.size(), 1u);
    {
        const MWorkBudget::DefaultSteps small(100);
        MExpression again(heavy.c_str());
        EXPECT_EQ(again.simplify(kStandard), kWorkBudgetExhausted);
    }
}

TEST(SimplifyRequestMemo, PastItsBoundItStartsAgain)
{
    MSimplifyRequestMemo memo(40);
    const MSimplifyRequestMemo::Scope scope(&memo);
    for (int i = 1; i <= 30; ++i) {
        const std::string text = "(x+" + std::to_string(i) + ")^2/(x-" + std::to_string(i) + ")";
        MExpression e(text.c_str());
        e.simplify(kStandard);
        // Whole results and the passes' results, each within the bound.
        EXPECT_LE(memo.storedNodes(), 80);
        EXPECT_GE(memo.size(), 1u);
    }
    EXPECT_LT(memo.size(), 30u);
    // A result larger than the whole bound is never kept.
    const size_t before = memo.size();
    MExpression large(binomialProduct(4).c_str());
    large.simplify(kFactored);
    MExpression larger("(x+1)^9+(x+2)^9");
    larger.simplify(kStandard);
    EXPECT_LE(memo.size(), before + 1);
    EXPECT_LE(memo.storedNodes(), 80);
}

} // namespace simplify_request_memo_test
