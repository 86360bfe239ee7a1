// Sign analysis: boundary points, critical points, extrema and intervals of
// increase and decrease.

#include "generators/common/functions/SignAnalysis.h"

#include "function_samples.h"
#include "generators/common/functions/ExtremaFunctions.h"
#include "generators/common/functions/SmoothFunctions.h"
#include "tests/support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

namespace sign_analysis_test {

namespace {

const double inf = std::numeric_limits<double>::infinity();

MSolutionSet setOf(std::initializer_list<const char*> values)
{
    MSolutionSet set;
    for (const char* v : values)
        set.append(MExpression(v), 1);
    return set;
}

using Pairs = std::vector<std::pair<double, double>>;

void expectPairs(const MMathList& list, const Pairs& expected, const char* what)
{
    const Pairs got = pairValues(list);
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_DOUBLE_EQ(got[i].first, expected[i].first) << what << " #" << i;
        EXPECT_DOUBLE_EQ(got[i].second, expected[i].second) << what << " #" << i;
    }
}

TEST(SignBoundaries, MergeTakesEachPointOnceAscending)
{
    // A zero that is also a hole (2), values beyond any sentinel (10000) and
    // values without a number (y, 1/0) once hung the merge.
    struct Case
    {
        const char* name;
        MSolutionSet zeros, holes, asymptotes;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"tie", setOf({"0", "2"}), setOf({"2"}), setOf({"-1"}), {-1, 0, 2}},
        {"tie in all three", setOf({"3"}), setOf({"3"}), setOf({"3"}), {3}},
        {"large", setOf({"10000"}), setOf({}), setOf({"-1", "20000"}), {-1, 10000, 20000}},
        {"no value", setOf({"1", "y"}), setOf({"1/0"}), setOf({"1/2"}), {0.5, 1}},
        {"empty", setOf({}), setOf({}), setOf({}), {}},
    };
    for (const Case& c : cases) {
        MSolutionSet boundaries;
        mergeSignBoundaries(c.zeros, c.holes, c.asymptotes, boundaries);
        EXPECT_EQ(setValues(boundaries), c.expected) << c.name;
    }
}

TEST(SignBoundaries, FunctionsSortedAndSplitByKind)
{
    MSolutionSet boundaries, zeros, holes, asymptotes;
    findSignBoundaries(MExpression("(x-10000)/(x+1)"), boundaries, zeros, holes, asymptotes);
    EXPECT_EQ(setValues(boundaries), (std::vector<double>{-1, 10000}));
    EXPECT_EQ(setValues(zeros), std::vector<double>{10000});
    EXPECT_EQ(setValues(asymptotes), std::vector<double>{-1});

    MSolutionSet b2, z2, h2, a2;
    findSignBoundaries(MExpression("(x^2+1)/(x-3)"), b2, z2, h2, a2); // no real zero
    EXPECT_EQ(setValues(b2), std::vector<double>{3});
}

TEST(CriticalPoints, ByFlag)
{
    struct Case
    {
        const char* f;
        const char* g;
        bool flag;
        std::vector<double> critical;   // findCriticalPoints(f, g, flag)
        std::vector<double> signChange; // findSignChangePoints(f, g, flag)
    };
    const Case cases[] = {
        {"x^3-3x", "3x^2-3", true, {-1, 1}, {-1, 1}},
        {"x^3-3x", "3x^2-3", false, {-1, 1}, {-1, 1}},
        {"x^3", "3x^2", false, {0}, {}},
        {"x^3", "3x^2", true, {}, {0}},
        // 0 is an asymptote of g where f itself is undefined.
        {"1/x", "-1/x^2", false, {}, {}},
        {"1/x", "-1/x^2", true, {}, {}},
        // x^(2/3): g undefined at 0, f defined there, a sign change.
        {"x^(2/3)", "(2/3)x^(-1/3)", true, {0}, {0}},
        {"x^2+1", "2", false, {}, {}},
    };
    for (const Case& c : cases) {
        const MExpression f(c.f);
        const MExpression g(c.g);
        MSolutionSet critical;
        findCriticalPoints(f, g, critical, c.flag);
        EXPECT_EQ(setValues(critical), c.critical) << c.f << " critical, flag " << c.flag;
        MSolutionSet changes;
        findSignChangePoints(f, g, changes, c.flag);
        EXPECT_EQ(setValues(changes), c.signChange) << c.f << " sign changes, flag " << c.flag;
        EXPECT_TRUE(f.isIdentical(MExpression(c.f)));
    }
}

TEST(ClassifyExtremum, ByMode)
{
    struct Case
    {
        const char* f;
        const char* x;
        int mode;
        Pairs minima, maxima;
    };
    const Case cases[] = {
        {"x^3-3x", "-1", 0, {}, {{-1, 2}}},
        {"x^3-3x", "1", 0, {{1, -2}}, {}},
        // f(19) exceeds 2 and f(-19) lies below -2: relative, not absolute.
        {"x^3-3x", "-1", 1, {}, {{-1, 2}}},
        {"x^3-3x", "1", 1, {{1, -2}}, {}},
        {"x^3-3x", "-1", 2, {}, {}},
        {"x^3-3x", "1", 2, {}, {}},
        {"x^2-4", "0", 0, {{0, -4}}, {}},
        {"x^2-4", "0", 1, {}, {}},
        {"x^2-4", "0", 2, {{0, -4}}, {}},
        {"5-x^2", "0", 2, {}, {{0, 5}}},
        {"x^3", "0", 0, {}, {}}, // no extremum
        {"x^2", "0", 3, {}, {}}, // no such mode
        // Not real left of 0: nothing is appended.
        {"sqrt(x)", "0", 0, {}, {}},
    };
    for (const Case& c : cases) {
        MMathList minima, maxima;
        classifyExtremumAt(MExpression(c.f), MExpression(c.x), minima, maxima, false, c.mode);
        expectPairs(minima, c.minima, c.f);
        expectPairs(maxima, c.maxima, c.f);
    }
}

TEST(IncreaseDecrease, IntervalsByRule)
{
    struct Case
    {
        const char* f;
        const char* g;
        const char* testPoint;
        Pairs increasing, decreasing;
    };
    const double e = 2.718281828459045;
    const Case cases[] = {
        {"x^3-3x", "3x^2-3", "0", {{-inf, -1}, {1, inf}}, {{-1, 1}}},
        // A zero of g where it keeps its sign does not split the interval.
        {"x^3", "3x^2", "0", {{-inf, inf}}, {}},
        // An asymptote of g where it keeps its sign does.
        {"1/x", "-1/x^2", "0", {}, {{-inf, 0}, {0, inf}}},
        {"2x+1", "2", "0", {{-inf, inf}}, {}},
        {"4-3x", "-3", "0", {}, {{-inf, inf}}},
        {"5", "0", "0", {}, {}},
        // f undefined left of its first boundary: the first interval starts there.
        {"sqrt(x)", "1/(2sqrt(x))", "1", {{0, inf}}, {}},
        // Euler's number in f and g.
        {"(x-e)^2", "2(x-e)", "0", {{e, inf}}, {{-inf, e}}},
    };
    for (const Case& c : cases) {
        MMathList increasing, decreasing;
        findIncreaseDecreaseIntervals(MExpression(c.f), MExpression(c.g), increasing, decreasing,
                                      MExpression(c.testPoint), false, 0);
        expectPairs(increasing, c.increasing, c.f);
        expectPairs(decreasing, c.decreasing, c.f);
    }
}

} // namespace

namespace {

// The intervals and extrema of random smooth and extrema functions agree
// with dense samples of f and of its derivative.
TEST(SignAnalysisProperty, IntervalsAndExtremaBySampling)
{
    const int seeds = propertySeeds() / 3 + 1;
    const MExpression x("x");
    for (int seed = 1; seed <= seeds; ++seed) {
        runtimeSrand(unsigned(seed));
        MExpression f;
        const int shape = seed % 5;
        if (shape == 4)
            randomExtremaFunction(x, f, false, false);
        else
            randomSmoothFunction(shape + 2, x, f, 0, shape == 2 ? 2 : shape == 3 ? 1 : 0, 0);
        MExpression g(f);
        g.derivative('x', 0);
        g.simplify(600);
        SCOPED_TRACE(std::string(f.plainText().constData()));

        MMathList increasing, decreasing;
        findIncreaseDecreaseIntervals(f, g, increasing, decreasing, MExpression(0), false, 0);
        for (const auto& [list, sign] : {std::make_pair(&increasing, 1.0),
                                         std::make_pair(&decreasing, -1.0)}) {
            for (const auto& [lo, hi] : pairValues(*list)) {
                ASSERT_LT(lo, hi);
                const double from = std::max(lo, -10.0) + 0.02;
                const double to = std::min(hi, 10.0) - 0.02;
                std::optional<double> previous = finiteValueAt(f, from);
                for (double t = from + 0.02; t <= to; t += 0.02) {
                    const auto v = finiteValueAt(f, t);
                    ASSERT_TRUE(v && previous) << t;
                    EXPECT_GT(sign * (*v - *previous), -1e-9) << "at " << t;
                    previous = v;
                }
            }
        }
        MSolutionSet critical;
        findCriticalPoints(f, g, critical, false);
        for (int mode : {0, 2}) {
            MMathList minima, maxima;
            for (int i = 0; i < critical.getCount(); ++i) {
                MExpression p;
                critical.getSolution(i, p);
                classifyExtremumAt(f, p, minima, maxima, false, mode);
            }
            const double span = mode == 0 ? 0.09 : 25.0;
            for (const auto& [list, sign] : {std::make_pair(&minima, -1.0),
                                             std::make_pair(&maxima, 1.0)}) {
                for (const auto& [px, py] : pairValues(*list)) {
                    ASSERT_NEAR(*finiteValueAt(f, px), py, 1e-9);
                    for (double t = px - span; t <= px + span; t += span / 50) {
                        const auto v = finiteValueAt(f, t);
                        if (v) {
                            EXPECT_LE(sign * (*v - py), 1e-9) << "at " << t << " mode " << mode;
                        }
                    }
                }
            }
        }
    }
}

} // namespace

namespace {

// A caller asks for each mode in turn at one point, then moves on: the
// answers do not depend on what was asked before, on this function or
// another one at the same point.
TEST(Extremum, AnswersDoNotDependOnEarlierQuestions)
{
    auto ask = [](const char* f, const char* x, int mode) {
        MMathList minima, maxima;
        classifyExtremumAt(MExpression(f), MExpression(x), minima, maxima, false, mode);
        return std::make_pair(pairValues(minima), pairValues(maxima));
    };
    const char* const functions[] = {"x^2-4", "5-x^2", "x^3-3x", "sqrt(x)", "x^2-4"};
    for (const char* x : {"0", "-1", "1"}) {
        for (int mode = 0; mode < 3; ++mode) {
            for (const char* f : functions) {
                const auto first = ask(f, x, mode);
                EXPECT_EQ(ask(f, x, mode), first) << f << " at " << x;
                for (const char* other : functions)
                    ask(other, x, (mode + 1) % 3);
                EXPECT_EQ(ask(f, x, mode), first) << f << " at " << x;
            }
        }
    }
    // The derivative's boundaries are kept for the intervals after the
    // critical points; another derivative gets its own.
    MSolutionSet critical;
    findCriticalPoints(MExpression("x^3-3x"), MExpression("3x^2-3"), critical, false);
    MMathList increasing, decreasing;
    findIncreaseDecreaseIntervals(MExpression("x^2"), MExpression("2x"), increasing, decreasing,
                                  MExpression(0), false, 0);
    EXPECT_EQ(pairValues(increasing), (Pairs{{0, inf}}));
    EXPECT_EQ(pairValues(decreasing), (Pairs{{-inf, 0}}));
}

} // namespace

} // namespace sign_analysis_test
