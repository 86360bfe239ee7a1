// "Exponential equations not requiring logarithms": the stored options byte
// for byte, options read from damaged files, the descriptions, and the
// questions of every preset over many seeds. Both sides are powers of one
// base, so the logarithm of each side is linear in the variable: the
// answer is recomputed from those two lines, which also decides the special
// cases (all real numbers, no solution).

#include "trig_support.h"

#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MExpQuestion.h"
#include "generators/explog/MExponentialEquationsNoLogsTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace exponential_no_logs_test {

namespace {

using Record = MExponentialEquationsNoLogsTRVOptionsRecord;
using Set = MExponentialEquationsNoLogsTRVGenerator;

std::unique_ptr<MExpQuestion> make(Set& set, unsigned seed)
{
    runtimeSrand(seed);
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.produceQuestion()));
}

// A constant side: a number, or a power of two numbers with an exponent of
// at least 2 (0, 1 and negative exponents always show their value).
void expectConstantSideShownRight(const MExpression& side)
{
    if (side.variableCount(true, true) > 0)
        return;
    if (side.nodeType() == MExpression::Power) {
        int exponent = 0;
        ASSERT_TRUE(side.child(1)->getInteger(exponent));
        EXPECT_GE(exponent, 2) << side.editableText(false).constData();
    }
}

// The sizes |k| of the powers base^k a side is written with: each written
// base of a power of the variable, each constant other than 1.
void writtenExponents(const MExpression& e, double base, std::vector<double>& out)
{
    if (e.variableCount(true, true) == 0) {
        double c = 0;
        ASSERT_TRUE(e.evaluate(c));
        if (std::fabs(c - 1) > 1e-12)
            out.push_back(std::fabs(std::log(c) / std::log(base)));
        return;
    }
    if (e.nodeType() == MExpression::Power && e.child(0)->variableCount(true, true) == 0) {
        double w = 0;
        ASSERT_TRUE(e.child(0)->evaluate(w));
        out.push_back(std::fabs(std::log(w) / std::log(base)));
        return;
    }
    for (int i = 0; i < e.childCount(); ++i)
        writtenExponents(*e.child(i), base, out);
}

} // namespace

TEST(ExponentialNoLogs, OptionBytesAfterTheBaseRecord)
{
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 1, 0, 1, 1}).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    set.record = {2, 1, 0, 0};
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 2, 1, 0, 0}).toHex());
}

TEST(ExponentialNoLogs, OptionsReadFromAFileTakeTheDialogsRules)
{
    struct Case
    {
        QByteArray stored, normalised;
    };
    const Case cases[] = {
        {ints({1, 0, 2, 2, 0, 1}), ints({1, 0, 2, 2, 0, 1})},
        {ints({1, 0, 3, -1, 4, 0}), ints({1, 0, 1, 0, 1, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.optionBytes().toHex(), c.normalised.toHex());
        for (unsigned seed = 1; seed <= 10; ++seed)
            ASSERT_NE(make(set, seed), nullptr);
    }
    Set set;
    set.record.baseChange = 2;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 1, 0, 1, 1})), set));
    EXPECT_EQ(set.record.baseChange, 2);
}

TEST(ExponentialNoLogs, Descriptions)
{
    struct Case
    {
        int baseChange, combine;
        const char* description;
    };
    const Case cases[] = {
        {0, 0, "Exponential Equations Not Requiring Logs"},
        {1, 1, "Exponential Equations Not Requiring Logs, Base Change, Combine Exponents"},
        {2, 0, "Exponential Equations Not Requiring Logs, Base Change"},
        {0, 2, "Exponential Equations Not Requiring Logs, Combine Exponents"},
    };
    for (const Case& c : cases) {
        Set set;
        set.record = {c.baseChange, c.combine, 1, 1};
        const auto q = make(set, 2);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(set.description(), CString(c.description));
        EXPECT_EQ(set.defaultDirections(), CString("Solve each equation."));
        EXPECT_EQ(q->prompt(), CString("Solve: "));
    }
}

// ln(left) − ln(right) is a line in the variable: a nonzero slope gives the
// one solution, a zero slope all real numbers or none. Special cases occur
// only with the option, and about one question in ten then; constant
// sides show 1 and fractions, never a power of exponent 0, 1 or below; with
// neither base change nor combining the exponent is never the bare
// variable; with base change always the counted exponents differ in size.
TEST(ExponentialNoLogs, AnswersFollowFromTheLogarithmsOfBothSides)
{
    const Record cases[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 1, 1},
                            {2, 0, 1, 1}, {0, 2, 1, 0}, {0, 0, 1, 1}};
    const int seeds = scaledSeeds(300, 20);
    for (const Record& options : cases) {
        SCOPED_TRACE(testing::Message() << options.baseChange << options.combineExponents
                                        << options.negativeExponents << options.specialCases);
        Set set;
        set.record = options;
        set.setAnswerFormat(MQuestion::kMultipleChoice);
        int special = 0;
        // How often special cases come is measured over enough questions to
        // tell one in ten from one in thirty, whatever the seed count.
        const int count = options.specialCases ? std::max(seeds, 200) : seeds;
        for (int seed = 1; seed <= count; ++seed) {
            const auto q = make(set, seed);
            ASSERT_NE(q, nullptr);
            const MEquation* eq = q->question().getAt(0)->equation();
            ASSERT_NE(eq, nullptr);
            const char letter = set.variable.editableText(false).constData()[0];
            auto f = [&](double x) {
                double l = 0, r = 0;
                EXPECT_TRUE(eq->lhs().evaluateAt(x, l, letter) &&
                            eq->rhs().evaluateAt(x, r, letter));
                EXPECT_GT(l, 0);
                EXPECT_GT(r, 0);
                return std::log(l) - std::log(r);
            };
            // Near 0, where no power leaves the range of doubles.
            const double f0 = f(0), f1 = f(0.25), slope = (f1 - f0) / 0.25;
            EXPECT_NEAR(f(0.5), f0 + 0.5 * slope, 1e-7 * std::max(1.0, std::fabs(f0)));
            const MSolutionSet* answer = q->choice(q->answerIndex()).getAt(0)->solutionSet();
            ASSERT_NE(answer, nullptr);
            const double scale = std::max(1.0, std::fabs(f0) + std::fabs(f1));
            if (std::fabs(slope) > 1e-9 * scale) {
                ASSERT_EQ(answer->getKind(), MSolutionSet::Listed);
                ASSERT_EQ(answer->getCount(), 1) << seed;
                MExpression s;
                answer->getSolution(0, s);
                double v = 0;
                ASSERT_TRUE(s.evaluate(v));
                EXPECT_NEAR(v, -f0 / slope, 1e-9 * std::max(1.0, std::fabs(v))) << seed;
            } else if (std::fabs(f0) < 1e-9 * scale) {
                ++special;
                EXPECT_EQ(answer->getKind(), MSolutionSet::AllReals) << seed;
            } else {
                ++special;
                EXPECT_EQ(answer->getKind(), MSolutionSet::Listed);
                EXPECT_EQ(answer->getCount(), 0) << seed;
            }
            expectConstantSideShownRight(eq->rhs());
            if (options.baseChange == 0 && options.combineExponents == 0) {
                const MExpression& power = eq->lhs();
                ASSERT_EQ(power.nodeType(), MExpression::Power);
                EXPECT_FALSE(power.child(1)->isEquivalent(set.variable)) << seed;
            }
            if (options.baseChange == 2) {
                // 4^(x+1) = 8 (sizes 2 and 3 over base 2), never 4^x = 4.
                std::vector<double> sizes;
                writtenExponents(eq->lhs(), set.base, sizes);
                writtenExponents(eq->rhs(), set.base, sizes);
                bool differ = false;
                for (double k : sizes)
                    differ = differ || std::fabs(k - sizes.front()) > 1e-9;
                EXPECT_TRUE(differ) << seed << ": " << eq->plainText().constData();
            }
            if (!options.negativeExponents) {
                double small = 0;
                EXPECT_TRUE(eq->rhs().variableCount(true, true) > 0 ||
                            (eq->rhs().evaluate(small) && small >= 1));
            }
        }
        if (options.specialCases) {
            EXPECT_GT(special, count / 30);
            EXPECT_LT(special, count / 5);
        } else {
            EXPECT_EQ(special, 0);
        }
    }
}

} // namespace exponential_no_logs_test
