// "Logarithmic equations, hard": the stored options in their archive order,
// options read from damaged files (all three kinds off among them), the
// factor pairs of the quadratic problems with an extraneous root, and the
// questions of every preset over many seeds: every answer substituted into
// the equation shown, and the answer complete (the logarithms combined, the
// polynomial equation solved on its own, the roots kept where every
// argument is positive).

#include "trig_support.h"

#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MExpQuestion.h"
#include "generators/explog/MLogEquationsHardTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace log_equations_hard_test {

namespace {

using Record = MLogEquationsHardTRVOptionsRecord;
using Set = MLogEquationsHardTRVGenerator;

std::unique_ptr<MExpQuestion> make(Set& set, unsigned seed)
{
    runtimeSrand(seed);
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.produceQuestion()));
}

std::vector<double> setValues(const MMathList& list)
{
    std::vector<double> values;
    const MSolutionSet* set = list.getCount() == 1 ? list.getAt(0)->solutionSet() : nullptr;
    EXPECT_NE(set, nullptr);
    for (int i = 0; set && i < set->getCount(); ++i) {
        MExpression v;
        set->getSolution(i, v);
        double x = NAN;
        EXPECT_TRUE(v.evaluate(x)) << v.editableText(false).constData();
        values.push_back(x);
    }
    std::sort(values.begin(), values.end());
    return values;
}

void collectLogs(const MExpression& e, std::vector<const MExpression*>& out)
{
    if (e.nodeType() == MExpression::Logarithm) {
        out.push_back(&e);
        return;
    }
    for (int i = 0; i < e.childCount(); ++i)
        collectLogs(*e.child(i), out);
}

double value(const MExpression& e)
{
    double v = NAN;
    return e.evaluate(v) ? v : NAN;
}

// The side with every logarithm replaced by a letter, evaluated with the
// letters set: the side is linear in its logarithms, so this gives each
// one's coefficient and the constant rest.
double withLetters(const MExpression& side, const std::vector<const MExpression*>& logs,
                   const std::vector<double>& letters)
{
    const char names[] = "uvw";
    MExpression copy = side;
    for (size_t i = 0; i < logs.size(); ++i)
        copy.replaceFactor(*logs[i], MExpression(QByteArray(1, names[i]).constData()));
    for (size_t i = 0; i < logs.size(); ++i)
        copy.substitute(names[i], MExpression(int(letters[i])), 0);
    return value(copy);
}

struct Combined
{
    std::vector<double> roots;   // of the polynomial equation
    std::vector<double> defined; // where every argument is positive
};

// lhs − rhs = Σ c_i log_b(A_i) − C = 0 with c_i = ±1 becomes
// Π_{c=+1} A_i − b^C Π_{c=−1} A_i = 0, a polynomial of degree at most 2.
Combined combine(const MEquation& eq, double b)
{
    const MExpression difference = eq.lhs() - eq.rhs();
    std::vector<const MExpression*> logs;
    collectLogs(eq.lhs(), logs);
    collectLogs(eq.rhs(), logs);
    // Constant logarithms (log_b n, log_b A) stay numbers.
    std::vector<const MExpression*> variableLogs;
    for (const MExpression* l : logs)
        if (l->variableCount(true, true) > 0)
            variableLogs.push_back(l);
    EXPECT_GE(variableLogs.size(), 1u);
    EXPECT_LE(variableLogs.size(), 2u);
    std::vector<double> zero(variableLogs.size(), 0);
    const double rest = withLetters(difference, variableLogs, zero);
    std::vector<int> sign;
    for (size_t i = 0; i < variableLogs.size(); ++i) {
        std::vector<double> unit = zero;
        unit[i] = 1;
        const double c = withLetters(difference, variableLogs, unit) - rest;
        EXPECT_NEAR(std::fabs(c), 1, 1e-9);
        sign.push_back(c > 0 ? 1 : -1);
    }
    const double factor = std::pow(b, -rest);
    auto poly = [&](double x) {
        double plus = 1, minus = 1;
        for (size_t i = 0; i < variableLogs.size(); ++i) {
            double a = 0;
            EXPECT_TRUE(variableLogs[i]->child(1)->evaluateAt(x, a, 'x'));
            (sign[i] > 0 ? plus : minus) *= a;
        }
        return plus - factor * minus;
    };
    const double c0 = poly(0), c1 = (poly(1) - poly(-1)) / 2, c2 = (poly(1) + poly(-1)) / 2 - c0;
    // Degree at most 2.
    EXPECT_NEAR(poly(2), c0 + 2 * c1 + 4 * c2, 1e-6 * std::max(1.0, std::fabs(poly(2))));
    Combined out;
    if (std::fabs(c2) < 1e-9 * std::max(1.0, std::fabs(c1))) {
        out.roots.push_back(-c0 / c1);
    } else {
        const double disc = c1 * c1 - 4 * c2 * c0;
        if (disc >= -1e-9) {
            const double s = std::sqrt(std::max(0.0, disc));
            out.roots.push_back((-c1 - s) / (2 * c2));
            // A double root counts once.
            if (s > 1e-6 * std::max(1.0, std::fabs(c1)))
                out.roots.push_back((-c1 + s) / (2 * c2));
        }
    }
    for (double x : out.roots) {
        bool positive = true;
        for (const MExpression* l : logs) {
            double a = 0;
            positive = positive && l->child(1)->evaluateAt(x, a, 'x') && a > 1e-12;
        }
        if (positive)
            out.defined.push_back(x);
    }
    std::sort(out.defined.begin(), out.defined.end());
    return out;
}

} // namespace

TEST(LogEquationsHard, OptionBytesInTheirArchiveOrder)
{
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 3, 1, 1, 1, 1, 1, 1, 1}).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    // base, precision, extraneous, integers, steps, linear, rational, quadratic
    set.record = {2, 0, 0, 0, 3, 1, 0, 1};
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 2, 0, 0, 0, 3, 1, 0, 1}).toHex());
}

TEST(LogEquationsHard, OptionsReadFromAFileTakeTheDialogsRules)
{
    struct Case
    {
        QByteArray stored, normalised;
    };
    const Case cases[] = {
        {ints({1, 0, 1, 0, 1, 0, 3, 1, 1, 0}), ints({1, 0, 1, 0, 1, 0, 3, 1, 1, 0})},
        // All three kinds off: linear comes back on, as the dialog does.
        {ints({1, 0, 3, 1, 0, 1, 1, 0, 0, 0}), ints({1, 0, 3, 1, 0, 1, 1, 1, 0, 0})},
        // A base outside the group; steps past "Don't care".
        {ints({1, 0, 4, 1, 1, 1, 7, 1, 1, 1}), ints({1, 0, 3, 1, 1, 1, 1, 1, 1, 1})},
        // Without linear problems: integers only and some steps.
        {ints({1, 0, 0, 0, 1, 0, 0, 0, 1, 0}), ints({1, 0, 0, 0, 1, 1, 1, 0, 1, 0})},
        // Only linear problems have no extraneous roots.
        {ints({1, 1, 1, 0, 1, 0, 2, 1, 0, 0}), ints({1, 1, 1, 0, 0, 0, 2, 1, 0, 0})},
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
    set.record.stepsInside = 2;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 3, 1, 1, 1, 1, 1, 1, 1})), set));
    EXPECT_EQ(set.record.stepsInside, 2);
}

// (x − p)(x − q) = N: p + u is a root with x − p > 0, p − v one with
// x − p < 0.
TEST(LogEquationsHard, FactorPairsGiveOneValidAndOneExtraneousRoot)
{
    struct Case
    {
        int n, p;
    };
    for (const Case& c : {Case{7, 0}, Case{12, 3}, Case{100, -5}, Case{36, 16}, Case{8, -16}}) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.p);
        for (unsigned seed = 1; seed <= 10; ++seed) {
            runtimeSrand(seed);
            int q = 0, r1 = 0, r2 = 0;
            ASSERT_TRUE(Set::splitFactorPair(c.n, c.p, q, r1, r2));
            for (int r : {r1, r2}) {
                EXPECT_EQ((r - c.p) * (r - q), c.n);
            }
            EXPECT_GT(r1 - c.p, 0);
            EXPECT_LT(r2 - c.p, 0);
            EXPECT_LE(r1 - c.p, c.p - r2); // u <= v
        }
    }
}

TEST(LogEquationsHard, Descriptions)
{
    struct Case
    {
        Record options;
        const char* description;
    };
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 1, 1, 1},
         "Natural Log Equations w/ Properties Forming Linear, Rational, Quadratic Equations"},
        {{0, 0, 0, 1, 0, 1, 0, 0}, "Common Log Equations w/ Properties Forming Linear Equations"},
        {{3, 1, 1, 1, 2, 0, 1, 1},
         "Log Equations w/ Properties Forming Rational, Quadratic Equations"},
    };
    for (const Case& c : cases) {
        Set set;
        set.record = c.options;
        ASSERT_NE(make(set, 2), nullptr);
        EXPECT_EQ(set.description(), CString(c.description));
    }
}

// Every preset and more over many seeds. Each answer is exactly the set of
// roots of the combined equation at which every logarithm is defined; each
// substituted balances the equation; extraneous roots occur only with the
// option and never for linear problems; with base 2 the constant
// arguments are never 2, 4, 8 or 16.
TEST(LogEquationsHard, AnswersAreTheDefinedRootsOfTheCombinedEquation)
{
    struct Case
    {
        Record options;
        const char* name;
    };
    const Case cases[] = {
        {{0, 0, 0, 1, 0, 1, 0, 0}, "easy"},
        {{3, 1, 1, 1, 1, 1, 1, 1}, "medium"},
        {{1, 1, 1, 1, 2, 1, 1, 1}, "hard"},
        {{3, 0, 1, 0, 3, 1, 1, 1}, "rounded, decimals, don't care"},
        {{3, 1, 1, 1, 2, 0, 0, 1}, "quadratic only"},
        {{2, 0, 1, 1, 3, 0, 1, 0}, "rational only"},
    };
    const int seeds = scaledSeeds(200, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set set;
        set.record = c.options;
        set.setAnswerFormat(MQuestion::kMultipleChoice);
        int extraneous = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            const auto q = make(set, seed);
            ASSERT_NE(q, nullptr) << seed;
            const MEquation* eq = q->question().getAt(0)->equation();
            ASSERT_NE(eq, nullptr);
            const double b = value(set.base);
            const std::vector<double> shown = setValues(q->choice(q->answerIndex()));
            const Combined combined = combine(*eq, b);
            ASSERT_EQ(shown.size(), combined.defined.size())
                << seed << ": " << eq->plainText().constData() << " -> "
                << q->choice(q->answerIndex()).plainText().constData();
            const double tolerance = c.options.precision == 0 ? 0.6e-4 : 1e-7;
            for (size_t i = 0; i < shown.size(); ++i) {
                EXPECT_NEAR(shown[i], combined.defined[i],
                            tolerance * std::max(1.0, std::fabs(shown[i])))
                    << seed;
            }
            if (c.options.precision == 1) {
                for (double v : shown) {
                    double l = 0, r = 0;
                    ASSERT_TRUE(eq->lhs().evaluateAt(v, l, 'x'));
                    ASSERT_TRUE(eq->rhs().evaluateAt(v, r, 'x'));
                    EXPECT_NEAR(l, r, 1e-7 * std::max(1.0, std::fabs(r))) << seed;
                }
            }
            if (combined.defined.size() < combined.roots.size()) {
                ++extraneous;
                EXPECT_NE(set.family, Set::kLinearFamily);
            }
            if (b == 2) {
                std::vector<const MExpression*> logs;
                collectLogs(eq->lhs(), logs);
                for (const MExpression* l : logs) {
                    int n = 0;
                    if (l->child(1)->getInteger(n)) {
                        EXPECT_TRUE(n != 2 && n != 4 && n != 8 && n != 16) << n;
                    }
                }
            }
        }
        if (!c.options.extraneous) {
            EXPECT_EQ(extraneous, 0);
        } else {
            EXPECT_GT(extraneous, 0);
        }
    }
}

} // namespace log_equations_hard_test
