// "Exponential equations requiring logarithms": the stored options byte for
// byte, options read from damaged files, the descriptions, and the questions
// of every preset over many seeds: each answer recomputed from the drawn
// numbers and checked by substitution into the equation shown.

#include "explog_support.h"
#include "trig_support.h"

#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/explog/MExponentialEquationsTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace exponential_equations_test {

namespace {

using Record = MExponentialEquationsTRVOptionsRecord;
using Set = MExponentialEquationsTRVGenerator;

double numberOf(const MExpression& e)
{
    double v = 0;
    return e.evaluate(v) ? v : NAN;
}

QString textOf(const MMathList& list)
{
    return list.plainText().toQString();
}

std::unique_ptr<MExpQuestion> make(Set& set, unsigned seed)
{
    runtimeSrand(seed);
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.produceQuestion()));
}

} // namespace

TEST(ExponentialEquations, OptionBytesAfterTheBaseRecord)
{
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 3, 0, 1, 1, 0, 0}).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    set.record = {1, 1, 2, 0, 1, 1};
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 1, 1, 2, 0, 1, 1}).toHex());
}

TEST(ExponentialEquations, OptionsReadFromAFileTakeTheDialogsRules)
{
    struct Case
    {
        QByteArray stored, normalised;
    };
    const Case cases[] = {
        {ints({1, 0, 2, 0, 2, 0, 1, 0}), ints({1, 0, 2, 0, 2, 0, 1, 0})},
        // A base outside the group is any base, not an unset one.
        {ints({1, 0, 4, 0, 1, 1, 0, 0}), ints({1, 0, 3, 0, 1, 1, 0, 0})},
        {ints({1, 0, -1, 0, 1, 1, 0, 0}), ints({1, 0, 3, 0, 1, 1, 0, 0})},
        // Steps past the groups, exact answers without integers only.
        {ints({1, 1, 0, 1, 3, -2, 5, 0}), ints({1, 1, 0, 1, 1, 1, 1, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.optionBytes().toHex(), c.normalised.toHex());
        for (unsigned seed = 1; seed <= 20; ++seed) {
            ASSERT_NE(make(set, seed), nullptr);
        }
    }
    Set set;
    set.record.base = 1;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 0, 0, 1, 1, 0, 0})), set));
    EXPECT_EQ(set.record.base, 1);
}

TEST(ExponentialEquations, DescriptionsCountTheStepsAndNameTheBase)
{
    struct Case
    {
        int base, inside, outside, precision;
        const char* description;
        const char* prompt;
    };
    const Case cases[] = {
        {3, 0, 0, 0, "1-Step Exponential Equations Requiring Logs",
         "Solve.  Round to the ten-thousandths place: "},
        {1, 1, 1, 1, "3-Step Exponential Equations Requiring Natural Logs", "Solve: "},
        {0, 2, 2, 0, "5-Step Exponential Equations Requiring Common Logs",
         "Solve.  Round to the ten-thousandths place: "},
        {2, 0, 1, 1, "2-Step Exponential Equations Requiring Common or Natural Logs", "Solve: "},
    };
    for (const Case& c : cases) {
        Set set;
        set.record.base = c.base;
        set.record.stepsInside = c.inside;
        set.record.stepsOutside = c.outside;
        set.record.precision = c.precision;
        const auto q = make(set, 3);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(set.description(), CString(c.description));
        EXPECT_EQ(q->prompt(), CString(c.prompt));
        EXPECT_EQ(set.defaultDirections(),
                  CString(c.precision ? "Solve each equation."
                                      : "Solve each equation.  Round your answers to the "
                                        "nearest ten-thousandth."));
    }
}

// Every preset and both precisions over many seeds. The answer is
// (log_b((f − k)/a) − d)/c, recomputed with natural logarithms, or
// "No solution." exactly when (f − k)/a <= 0; substituted into the equation
// shown it balances it (rounded answers lie within 1e-4 of the root). Every
// exact wrong choice has a value: no logarithm of base 1 or 0.
TEST(ExponentialEquations, AnswersSolveTheEquationShown)
{
    struct Case
    {
        Record options;
        const char* name;
    };
    const Case cases[] = {
        {{3, 0, 0, 0, 0, 1}, "easy"},
        {{3, 0, 1, 1, 0, 1}, "medium"},
        {{1, 0, 2, 2, 1, 0}, "hard"},
        {{3, 1, 0, 0, 0, 1}, "exact, no steps"},
        {{3, 1, 2, 2, 1, 1}, "exact, all steps"},
        {{2, 1, 1, 2, 1, 1}, "exact, 10 or e"},
        {{0, 0, 2, 1, 1, 0}, "rounded, base 10"},
    };
    const int seeds = scaledSeeds(250, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set set;
        set.record = c.options;
        set.setAnswerFormat(MQuestion::kMultipleChoice);
        int withoutSolution = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            const auto q = make(set, seed);
            ASSERT_NE(q, nullptr);
            const auto& p = set.problem;
            const double a = numberOf(p.a), b = numberOf(p.b), k = numberOf(p.k), f = numberOf(p.f),
                         cc = numberOf(p.c), d = numberOf(p.d);
            const MMathList& answer = q->choice(q->answerIndex());
            const double ratio = (f - k) / a;
            if (c.options.stepsOutside == 0) {
                EXPECT_EQ(a, 1);
                EXPECT_EQ(k, 0);
            }
            EXPECT_NE(a, 0);
            EXPECT_NE(cc, 0);
            if (ratio <= 0) {
                ++withoutSolution;
                EXPECT_EQ(textOf(answer), QString("No solution.")) << seed;
                continue;
            }
            const std::optional<ShownNumber> number = shownNumber(answer);
            ASSERT_TRUE(number) << textOf(answer).toStdString();
            const std::optional<double> shown = number->value;
            const double v = (std::log(ratio) / std::log(b) - d) / cc;
            // The equation shown, in its own variable.
            const MEquation* eq = q->question().getAt(0)->equation();
            ASSERT_NE(eq, nullptr);
            const char letter = set.variable.editableText(false).constData()[0];
            auto residual = [&](double x) {
                double left = 0;
                EXPECT_TRUE(eq->lhs().evaluateAt(x, left, letter));
                return left - numberOf(eq->rhs());
            };
            if (c.options.precision == 0) {
                EXPECT_NEAR(*shown, v, 0.5e-4 + 1e-9) << seed;
                // The solutions with base 10 and with base e are offered
                // (the question's own base excepted).
                for (double other : {10.0, std::exp(1.0)}) {
                    if (std::fabs(b - other) < 1e-12)
                        continue;
                    const double wrong =
                        std::round((std::log(ratio) / std::log(other) - d) / cc * 10000) / 10000;
                    if (std::fabs(wrong - *shown) < 1e-9)
                        continue;
                    bool offered = false;
                    for (int i = 0; i < 5; ++i) {
                        const std::optional<ShownNumber> choice = shownNumber(q->choice(i));
                        offered = offered || (choice && std::fabs(choice->value - wrong) < 1e-9);
                    }
                    EXPECT_TRUE(offered) << seed << " base " << other;
                }
                EXPECT_NEAR(*shown * 10000, std::round(*shown * 10000), 1e-6);
                // Rounded to the ten-thousandth, every value shows four
                // places: -6.6990, never -6.699 beside -6.6646.
                for (int i = 0; i < 5; ++i) {
                    if (textOf(q->choice(i)) == "No solution.")
                        continue;
                    const std::optional<ShownNumber> choice = shownNumber(q->choice(i));
                    ASSERT_TRUE(choice) << seed << ": " << textOf(q->choice(i)).toStdString();
                    EXPECT_EQ(choice->places, 4) << seed << ": " << textOf(q->choice(i)).toStdString();
                }
                EXPECT_LE(residual(*shown - 1e-4) * residual(*shown + 1e-4), 0) << seed;
            } else {
                EXPECT_NEAR(*shown, v, 1e-9 * std::max(1.0, std::fabs(v))) << seed;
                EXPECT_NEAR(residual(*shown), 0, 1e-6 * std::max(1.0, std::fabs(f))) << seed;
                for (int i = 0; i < 5; ++i) {
                    if (textOf(q->choice(i)) == "No solution.")
                        continue;
                    EXPECT_TRUE(expressionValue(q->choice(i)))
                        << seed << ": " << textOf(q->choice(i)).toStdString();
                }
            }
        }
        if (!c.options.noSolution && c.options.stepsOutside == 0) {
            EXPECT_LT(withoutSolution, seeds / 20 + 3);
        }
        if (c.options.noSolution) {
            EXPECT_GT(withoutSolution, 0);
        }
    }
}

// With no steps the equation is b^v = f: f = 0 gives "No solution." even
// with problems without solution off.
TEST(ExponentialEquations, ZeroRightSideWithoutStepsHasNoSolution)
{
    Set set;
    set.record = {3, 1, 0, 0, 0, 1};
    int zeros = 0;
    for (int seed = 1; seed <= 3000 && zeros < 3; ++seed) {
        const auto q = make(set, seed);
        ASSERT_NE(q, nullptr);
        if (!set.problem.f.isEquivalent(MExpression(0)))
            continue;
        ++zeros;
        EXPECT_EQ(textOf(q->choice(q->answerIndex())), QString("No solution."));
    }
    EXPECT_GT(zeros, 0);
}

// After the permutations of the exact wrong answers b may be -1: its
// absolute value 1 is no base, so the saved base stands in.
TEST(ExponentialEquations, WrongExactAnswersNeverUseABaseOfOneOrZero)
{
    struct Case
    {
        int b;
        double expected; // log_3(8) or log_b(8)
    };
    const Case cases[] = {{-1, std::log(8.0) / std::log(3.0)},
                          {1, std::log(8.0) / std::log(3.0)},
                          {0, std::log(8.0) / std::log(3.0)},
                          {-2, std::log(8.0) / std::log(2.0)},
                          {5, std::log(8.0) / std::log(5.0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b);
        Set::Parameters p;
        p.b = MExpression(c.b);
        p.f = MExpression(8);
        const MExpression wrong = Set::wrongExactSolution(p, MExpression(3));
        EXPECT_NEAR(numberOf(wrong), c.expected, 1e-9);
    }
}

} // namespace exponential_equations_test
