/*
 * Checks powerSumForms, which turns a summand in k into two forms: one built from summations and a
 * closed one with no summation in it. Both forms are evaluated for n from 1 to 7 and compared with
 * the sum over k = 1..n computed term by term. valueAt puts in n, writes every summation node out
 * as its terms and evaluates the result. directSum adds up the summand's value at each k.
 * countSummations counts summation nodes. Refused summands must return false and leave both
 * outputs as they were, and a summand that cancels must give 0 in both forms.
 */
#include "Common/composite/MSummation.h"
#include "Common/expression/MExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace power_sum_forms_test {

namespace {

// The expression with n set to the number and every summation written out
// term by term, evaluated.
bool valueAt(MExpression e, int n, double& out)
{
    // n is put in before the walk so that factors outside any summation also become numbers.
    e.replaceFactor(MExpression("n"), MExpression(n));
    std::function<bool(MExpression&)> expandSums = [&](MExpression& node) -> bool {
        if (node.nodeType() == MExpression::SummationNode) {
            // The summation is copied out of the node, so its bound can change without touching
            // the tree; the node is replaced only once the written form exists.
            MSummation s = *node.summation();
            MExpression upper = *s.upper();
            // The upper bound may hold n, for example n or 2n, so n is put in and the bound
            // simplified; with n = 3 the bound 2n becomes the plain number 6 before expand sees
            // it.
            upper.replaceFactor(MExpression("n"), MExpression(n));
            upper.simplify(600);
            s.setUpper(upper);
            MExpression written;
            // If writing out any one summation fails, the whole value fails, and the calling
            // ASSERT reports which n it was.
            if (!s.expand(written, 0, false))
                return false;
            // The written terms can still hold n from the summand itself, such as 27*k^2/n^3, so
            // the number is put in a second time.
            written.replaceFactor(MExpression("n"), MExpression(n));
            node = written;
            return true;
        }
        // A node that is not a summation is searched child by child, and the first failure stops
        // the walk.
        for (int i = 0; i < node.childCount(); ++i) {
            if (!expandSums(*node.child(i)))
                return false;
        }
        return true;
    };
    if (!expandSums(e))
        return false;
    return e.evaluate(out);
}

// The sum of the summand over k = 1..n, computed directly.
double directSum(const MExpression& summand, int n)
{
    double total = 0;
    for (int k = 1; k <= n; ++k) {
        // Each term starts from an unchanged copy, so n put into one term never carries into the
        // next; for the summand 5 and n = 3 the total is 15.
        MExpression term = summand;
        term.replaceFactor(MExpression("n"), MExpression(n));
        double v = 0;
        // EXPECT, not ASSERT: a term that fails to evaluate marks the test failed, and the loop
        // still finishes the sum.
        EXPECT_TRUE(term.evaluate(v, 'k', k));
        total += v;
    }
    return total;
}

// A summation counts once and is not searched further, so summations nested inside it are not
// counted.
int countSummations(const MExpression& e)
{
    if (e.nodeType() == MExpression::SummationNode)
        return 1;
    int count = 0;
    for (int i = 0; i < e.childCount(); ++i)
        count += countSummations(*e.child(i));
    return count;
}

struct SummandCase
{
    const char* name;
    const char* summand;
    // The number of summation nodes that the sums form of this summand must hold.
    int summations;
};

} // namespace

TEST(PowerSumForms, BothFormsAgreeWithTheSumTermByTerm)
{
    const SummandCase cases[] = {
        {"constant", "5", 1},
        {"linear times width", "2*(3*k)*3", 1},
        {"square over a power of n", "27*k^2/n^3", 1},
        {"two terms over one denominator", "(27*k^2 + 6*n^2)/n^3", 2},
        {"shifted cube", "(2 + 3*k/n)^3*(3/n)", 4},
        {"left endpoints", "((k - 1)*2/n)^2*(2/n)", 3},
        {"coefficient holding n", "n*k + k^3/n^4", 2},
    };
    for (const SummandCase& c : cases) {
        // Every failure inside the loop is labelled with the case name, and the streamed n tells
        // which n it was.
        SCOPED_TRACE(c.name);
        const MExpression summand(c.summand);
        ASSERT_TRUE(summand.isWellFormed());
        MExpression sums;
        MExpression closed;
        ASSERT_TRUE(summand.powerSumForms(sums, closed));
        const int summations = countSummations(sums);
        EXPECT_EQ(summations, c.summations);
        // The closed form may hold no summation node at any depth, not only at its top.
        EXPECT_FALSE(closed.treeContainsType(MExpression::SummationNode));
        for (int n = 1; n <= 7; ++n) {
            const double expected = directSum(summand, n);
            double fromSums = 0;
            double fromClosed = 0;
            ASSERT_TRUE(valueAt(sums, n, fromSums)) << n;
            ASSERT_TRUE(valueAt(closed, n, fromClosed)) << n;
            // The tolerance grows with the size of the value: for an expected 15 it is 1.6e-9.
            EXPECT_NEAR(fromSums, expected, 1e-9 * (1 + std::fabs(expected))) << n;
            EXPECT_NEAR(fromClosed, expected, 1e-9 * (1 + std::fabs(expected))) << n;
        }
    }
}

TEST(PowerSumForms, RefusesOtherPowersOfKAndLeavesTheOutputs)
{
    const char* refused[] = {"k^4", "k^2*k^2", "1/k", "n/(k + 1)", "sin(k)", "2^k", "(k + 1)^5"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        // The outputs start as 7 and 8, so any write to them on refusal shows up as a changed
        // integer.
        MExpression sums(7);
        MExpression closed(8);
        EXPECT_FALSE(MExpression(text).powerSumForms(sums, closed));
        EXPECT_TRUE(sums.equalsInteger(7));
        EXPECT_TRUE(closed.equalsInteger(8));
    }
}

TEST(PowerSumForms, ZeroSummandGivesZero)
{
    MExpression sums;
    MExpression closed;
    // The summand k - k cancels, and both outputs must be exactly the integer 0, not a summation
    // of zero terms.
    ASSERT_TRUE(MExpression("k - k").powerSumForms(sums, closed));
    EXPECT_TRUE(sums.equalsInteger(0));
    EXPECT_TRUE(closed.equalsInteger(0));
}

} // namespace power_sum_forms_test
