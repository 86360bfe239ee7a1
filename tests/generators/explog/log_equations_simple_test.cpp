// "Logarithmic equations, simple": the stored options byte for byte,
// options read from damaged files, descriptions and signatures, and the
// questions of every family over many seeds: every answer substituted into
// the equation shown, and the answer complete (the arguments' equation
// solved on its own, keeping the roots at which both logs are defined).

#include "trig_support.h"

#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MExpQuestion.h"
#include "generators/explog/MLogEquationsSimpleTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace log_equations_simple_test {

namespace {

using Record = MLogEquationsSimpleTRVOptionsRecord;
using Set = MLogEquationsSimpleTRVGenerator;

std::unique_ptr<MExpQuestion> make(Set& set, unsigned seed)
{
    runtimeSrand(seed);
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.produceQuestion()));
}

// The values of a choice that is one solution set.
std::vector<double> setValues(const MMathList& list, int* kind = nullptr)
{
    std::vector<double> values;
    const MSolutionSet* set = list.getCount() == 1 ? list.getAt(0)->solutionSet() : nullptr;
    EXPECT_NE(set, nullptr);
    if (!set)
        return values;
    if (kind)
        *kind = set->getKind();
    for (int i = 0; i < set->getCount(); ++i) {
        MExpression v;
        set->getSolution(i, v);
        double x = NAN;
        EXPECT_TRUE(v.evaluate(x)) << v.editableText(false).constData();
        values.push_back(x);
    }
    std::sort(values.begin(), values.end());
    return values;
}

// The argument of a logarithm node; null for any other node.
const MExpression* logArgument(const MExpression& e)
{
    return e.nodeType() == MExpression::Logarithm && e.childCount() == 2 ? e.child(1) : nullptr;
}

// Every logarithm's argument in the tree.
void collectArguments(const MExpression& e, std::vector<const MExpression*>& out)
{
    if (const MExpression* a = logArgument(e))
        out.push_back(a);
    for (int i = 0; i < e.childCount(); ++i)
        collectArguments(*e.child(i), out);
}

} // namespace

TEST(LogEquationsSimple, OptionBytesAfterTheBaseRecord)
{
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 3, 1, 0, 1, 1, 1, 1}).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    set.record = {2, 0, 2, 0, 2, 0, 0};
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 2, 0, 2, 0, 2, 0, 0}).toHex());
}

TEST(LogEquationsSimple, OptionsReadFromAFileTakeTheDialogsRules)
{
    struct Case
    {
        QByteArray stored, normalised;
    };
    const Case cases[] = {
        {ints({1, 0, 1, 0, 0, 2, 2, 1, 0}), ints({1, 0, 1, 0, 0, 2, 2, 1, 0})},
        // A base outside the group is any base, not an unset one.
        {ints({1, 0, 4, 1, 0, 1, 1, 1, 1}), ints({1, 0, 3, 1, 0, 1, 1, 1, 1})},
        {ints({1, 0, -7, 1, 0, 1, 1, 1, 1}), ints({1, 0, 3, 1, 0, 1, 1, 1, 1})},
        // Quadratic problems are exact with integers only.
        {ints({1, 0, 0, 0, 1, 1, 1, 1, 0}), ints({1, 0, 0, 1, 1, 1, 1, 1, 1})},
        // Multi-step problems have no extraneous solutions; steps past 2.
        {ints({1, 1, 1, 1, 2, 3, -1, 1, 1}), ints({1, 1, 1, 1, 2, 1, 1, 0, 1})},
        {ints({1, 0, 1, 5, 9, 1, 1, 7, 1}), ints({1, 0, 1, 1, 0, 1, 1, 1, 1})},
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
    set.record.complexity = 2;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 3, 1, 0, 1, 1, 1, 1})), set));
    EXPECT_EQ(set.record.complexity, 2);
}

TEST(LogEquationsSimple, DescriptionsAndPrompts)
{
    struct Case
    {
        int base, precision, complexity, inside, outside;
        const char* description;
    };
    const Case cases[] = {
        {3, 1, 0, 1, 1, "Linear Log = Log Equations"},
        {0, 1, 1, 1, 1, "Quadratic Log = Log Equations"},
        {3, 0, 2, 0, 0, "1-Step Log Equations"},
        {1, 1, 2, 1, 0, "2-Step Natural Log Equations"},
        {0, 0, 2, 1, 1, "3-Step Common Log Equations"},
        {2, 1, 2, 2, 1, "4-Step Common or Natural Log Equations"},
        {3, 1, 2, 2, 2, "5-Step Log Equations"},
    };
    for (const Case& c : cases) {
        Set set;
        set.record = {c.base, c.precision, c.complexity, c.inside, c.outside, 0, 1};
        const auto q = make(set, 4);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(set.description(), CString(c.description));
        EXPECT_EQ(
            q->prompt(),
            CString(c.precision ? "Solve: " : "Solve.  Round to the ten-thousandths place: "));
    }
}

// The listed answer's kind and count make the third signature value: one
// solution -299, none -300.
TEST(LogEquationsSimple, SignaturesCountTheListedSolutions)
{
    Set set;
    set.record = {3, 1, Record::kLinear, 1, 1, 1, 1};
    std::set<int> seen;
    for (unsigned seed = 1; seed <= 300 && seen.size() < 2; ++seed) {
        const auto q = make(set, seed);
        ASSERT_NE(q, nullptr);
        const int count = int(setValues(q->choice(q->answerIndex())).size());
        EXPECT_EQ(q->signature()[3], -300 + count);
        seen.insert(q->signature()[3]);
    }
    EXPECT_EQ(seen, (std::set<int>{-300, -299}));
}

// The arguments of the quadratic shapes differ by (x − r1)(x − r2); with
// a = 1 and r1 = −r2 shape 1 leaves F constant, a draw the topic refuses.
TEST(LogEquationsSimple, QuadraticShapes)
{
    const MExpression x("x");
    for (int shape = 1; shape <= 3; ++shape)
        for (int a : {-3, -1, 1, 2}) {
            MExpression f, g;
            Set::quadraticArguments(4, -1, shape, a, x, f, g);
            for (double at : {-2.5, 0.0, 3.0}) {
                double fv = 0, gv = 0;
                ASSERT_TRUE(f.evaluateAt(at, fv, 'x'));
                ASSERT_TRUE(g.evaluateAt(at, gv, 'x'));
                EXPECT_NEAR(fv - gv, (at - 4) * (at + 1), 1e-9);
            }
        }
    MExpression f, g;
    Set::quadraticArguments(3, -3, 1, 1, x, f, g);
    EXPECT_EQ(f.variableCount(true, true), 0);
}

// Every family and option over many seeds: each solution makes every
// logarithm's argument positive and balances the equation; for log = log
// the solutions are exactly the roots of F = G at which F and G are
// positive; multi-step problems have one solution; no quadratic problem
// has a logarithm of a constant.
TEST(LogEquationsSimple, AnswersAreTheDefinedRootsOfTheEquationShown)
{
    struct Case
    {
        Record options;
        const char* name;
    };
    const Case cases[] = {
        {{0, 1, 0, 1, 1, 0, 1}, "easy"},
        {{3, 1, 2, 1, 1, 0, 1}, "medium"},
        {{3, 1, 1, 1, 1, 1, 1}, "hard"},
        {{3, 0, 0, 1, 1, 1, 0}, "linear, rounded, decimals"},
        {{1, 1, 2, 2, 2, 0, 1}, "multi-step, base e, exact"},
        {{2, 0, 2, 2, 2, 0, 0}, "multi-step, rounded, decimals"},
        {{3, 1, 1, 1, 1, 0, 1}, "quadratic without extraneous roots"},
    };
    const int seeds = scaledSeeds(300, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set set;
        set.record = c.options;
        set.setAnswerFormat(MQuestion::kMultipleChoice);
        int extraneous = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            const auto q = make(set, seed);
            ASSERT_NE(q, nullptr);
            const MEquation* eq = q->question().getAt(0)->equation();
            ASSERT_NE(eq, nullptr);
            const char letter = set.variable.editableText(false).constData()[0];
            int kind = 0;
            const std::vector<double> shown = setValues(q->choice(q->answerIndex()), &kind);
            EXPECT_EQ(kind, MSolutionSet::Listed);
            std::vector<const MExpression*> arguments;
            collectArguments(eq->lhs(), arguments);
            collectArguments(eq->rhs(), arguments);
            if (c.options.complexity == Record::kQuadratic)
                for (const MExpression* a : arguments) {
                    EXPECT_GT(a->variableCount(true, true), 0) << seed;
                }
            const double tolerance = 1e-7;
            for (double v : shown) {
                if (c.options.precision == 0) {
                    EXPECT_NEAR(v * 10000, std::round(v * 10000), 1e-6);
                }
                for (const MExpression* a : arguments) {
                    double av = 0;
                    EXPECT_TRUE(a->evaluateAt(v, av, letter));
                    EXPECT_GT(av, 0) << seed;
                }
                auto residual = [&](double x, bool& ok) {
                    double l = 0, r = 0;
                    ok = eq->lhs().evaluateAt(x, l, letter) && eq->rhs().evaluateAt(x, r, letter);
                    return l - r;
                };
                bool ok = false;
                const double at = residual(v, ok);
                ASSERT_TRUE(ok) << seed;
                if (c.options.precision == 0) {
                    // The root lies within half a ten-thousandth of the
                    // rounded answer: the sides cross between its
                    // neighbours (where both are defined).
                    bool lowOk = false, highOk = false;
                    const double low = residual(v - 0.6e-4, lowOk);
                    const double high = residual(v + 0.6e-4, highOk);
                    if (lowOk && highOk) {
                        EXPECT_LE(low * high, 0) << seed;
                    }
                } else {
                    EXPECT_NEAR(at, 0, tolerance) << seed;
                }
            }
            if (c.options.complexity == Record::kMultiStep) {
                EXPECT_EQ(shown.size(), 1u) << seed;
                continue;
            }
            // log_b F = log_b G: F − G is at most quadratic.
            const MExpression* f = logArgument(eq->lhs());
            const MExpression* g = logArgument(eq->rhs());
            ASSERT_TRUE(f && g) << seed;
            auto d = [&](double x) {
                double fv = 0, gv = 0;
                EXPECT_TRUE(f->evaluateAt(x, fv, letter) && g->evaluateAt(x, gv, letter));
                return fv - gv;
            };
            const double c0 = d(0), c1 = (d(1) - d(-1)) / 2, c2 = (d(1) + d(-1)) / 2 - c0;
            std::vector<double> roots;
            if (std::fabs(c2) < 1e-9) {
                ASSERT_GT(std::fabs(c1), 1e-9);
                roots.push_back(-c0 / c1);
            } else {
                const double disc = c1 * c1 - 4 * c2 * c0;
                if (disc >= 0) {
                    roots.push_back((-c1 - std::sqrt(disc)) / (2 * c2));
                    if (disc > 1e-9)
                        roots.push_back((-c1 + std::sqrt(disc)) / (2 * c2));
                }
            }
            std::vector<double> defined;
            for (double x : roots) {
                double fv = 0, gv = 0;
                if (f->evaluateAt(x, fv, letter) && g->evaluateAt(x, gv, letter) && fv > 1e-12 &&
                    gv > 1e-12)
                    defined.push_back(x);
            }
            std::sort(defined.begin(), defined.end());
            if (defined.size() < roots.size())
                ++extraneous;
            ASSERT_EQ(shown.size(), defined.size()) << seed;
            for (size_t i = 0; i < shown.size(); ++i) {
                EXPECT_NEAR(shown[i], defined[i], 1e-4) << seed;
            }
            if (c.options.complexity == Record::kQuadratic && !c.options.extraneous) {
                EXPECT_EQ(shown.size(), 2u);
            }
        }
        if (c.options.extraneous && c.options.complexity != Record::kMultiStep) {
            EXPECT_GT(extraneous, 0);
        }
        if (!c.options.extraneous) {
            EXPECT_EQ(extraneous, 0);
        }
    }
}

// A multi-step problem whose exponent is a decimal: -7.1 log(3.5 - 5x) - 8 =
// 5.49 (seed 662) once had the key 0.7, where the logarithm's argument is 0;
// its root is 0.6975.
TEST(LogEquationsSimple, ADecimalExponentGivesTheRootNotARoundedNeighbour)
{
    Set set;
    set.record = {2, 0, 2, 2, 2, 0, 0};
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    const auto q = make(set, 662);
    ASSERT_NE(q, nullptr);
    const MEquation* eq = q->question().getAt(0)->equation();
    ASSERT_NE(eq, nullptr);
    const char letter = set.variable.editableText(false).constData()[0];
    std::vector<const MExpression*> arguments;
    collectArguments(eq->lhs(), arguments);
    const std::vector<double> shown = setValues(q->choice(q->answerIndex()), nullptr);
    ASSERT_EQ(shown.size(), 1u);
    for (const MExpression* a : arguments) {
        double av = 0;
        ASSERT_TRUE(a->evaluateAt(shown[0], av, letter));
        EXPECT_GT(av, 0) << q->questionMarkup().toQString().toStdString();
    }
    double l = 0, r = 0;
    ASSERT_TRUE(eq->lhs().evaluateAt(shown[0], l, letter) &&
                eq->rhs().evaluateAt(shown[0], r, letter));
    EXPECT_NEAR(l, r, 0.05) << q->questionMarkup().toQString().toStdString();
}

} // namespace log_equations_simple_test
