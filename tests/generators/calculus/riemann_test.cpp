// "Approximating area under a curve": the stored options byte for byte (a
// newer version refused), hostile option values, the rule table on known
// sums (a parabola turning inside a subinterval among them), and the
// questions over many seeds: each sum worked out again from f, [a, b], n and
// the rule, the exact area from an antiderivative, and no wrong choice equal
// to the answer in value.

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/calculus/MIntegrationRiemannTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace riemann_test {

namespace {

using Record = MIntegrationRiemannTRVOptionsRecord;
using Set = MIntegrationRiemannTRVGenerator;

std::unique_ptr<MExpQuestion> make(Set& set)
{
    // Takes ownership of the produced question; the pointer is null when produceQuestion returns
    // null or a question that is not an MExpQuestion.
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

double valueOf(const MExpression& e)
{
    // Starting from NaN makes a failed evaluation show as NaN in the later comparison, in addition
    // to the failed expectation that prints the expression.
    double v = std::nan("");
    EXPECT_TRUE(e.evaluate(v)) << e.plainText().constData();
    return v;
}

// The lines of a choice: one vertical list, its line count.
int lineCountOf(const MMathList& choice)
{
    // -1 stands for any layout other than one vertical list, so a choice laid out otherwise fails
    // the line-count expectations instead of matching them by chance.
    if (choice.getCount() != 1 || choice.getAt(0)->verticalList() == nullptr)
        return -1;
    return choice.getAt(0)->verticalList()->getCount();
}

TEST(RiemannOptions, StoredFormByteForByte)
{
    Set set;
    // The defaults, field by field: version 1, then multipleChoice, reservedOption, complexity,
    // sumMethod, exactArea, halfWidths, linear, quadratic, rational, provideGraph and
    // graphOfFunction. Only halfWidths, linear and quadratic start at 1.
    EXPECT_EQ(set.optionBytes(), ints({1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0}));
    set.multipleChoice = 1;
    // A negative value in reservedOption checks that the field keeps its sign when stored.
    set.record.reservedOption = -7;
    set.record.complexity = 2;
    set.record.sumMethod = 5;
    set.record.exactArea = 1;
    set.record.halfWidths = 0;
    set.record.linear = 0;
    set.record.rational = 1;
    set.record.provideGraph = 1;
    set.record.graphOfFunction = 1;
    const QByteArray bytes = set.optionBytes();
    // Traced against the order above: halfWidths 0 and linear 0 land at positions six and seven,
    // and quadratic keeps its default of 1 at position eight.
    EXPECT_EQ(bytes, ints({1, 1, -7, 2, 5, 1, 0, 0, 1, 1, 1, 1}));
    Set read;
    // A store and load round trip must give the same bytes and an equal record.
    loadObject(storeObject(set), read);
    EXPECT_EQ(read.optionBytes(), bytes);
    EXPECT_TRUE(read.record == set.record);

    Set refused;
    // Only the leading version field differs from the defaults; a version of 2 makes the load
    // fail.
    EXPECT_FALSE(
        tryLoadObject(withOptionBytes<Set>(ints({2, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0})), refused));
}

TEST(RiemannOptions, HostileOptionsNormaliseAndGenerate)
{
    // Each row gives the ten fields that follow version 1 and multipleChoice 1, in the stored
    // order. In these rows a complexity outside 0 to 2 becomes 0, a sumMethod of 9 or -2 becomes
    // 0, and with every family off a family is turned back on.
    const struct
    {
        const char* name;
        std::initializer_list<qint32> fields;
        int complexity;
        int sumMethod;
    } rows[] = {
        {"sum method 9", {0, 0, 9, 0, 1, 1, 1, 0, 0, 0}, 0, 0},
        {"negative sum method", {0, 1, -2, 1, 1, 0, 0, 1, 0, 0}, 1, 0},
        {"every family off", {0, 2, 3, 0, 1, 0, 0, 0, 1, 1}, 2, 3},
        {"complexity beyond", {5, 99, 4, 7, 9, 9, 9, 9, 9, 9}, 0, 4},
        {"negative complexity", {0, -3, 5, 0, 0, 0, 0, 1, 0, 1}, 0, 5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Set set;
        loadObject(withOptionBytes<Set>(ints({1, 1}) + ints(row.fields)), set);
        // "every family off" stores zeros for all three families, so anyFamily can only be true
        // here if loading turned one back on.
        EXPECT_TRUE(set.record.anyFamily());
        EXPECT_EQ(set.record.complexity, row.complexity);
        EXPECT_EQ(set.record.sumMethod, row.sumMethod);
        runtimeSrand(11);
        for (int i = 0; i < 10; ++i) {
            auto q = make(set);
            ASSERT_NE(q, nullptr);
            // Each produced question is checked to have taken at most 1000 candidates, even with
            // hostile options.
            EXPECT_LE(set.lastCandidates(), 1000);
        }
    }
}

TEST(RiemannSums, RuleTable)
{
    // riemannSum numbers its rules 0 left, 1 right, 2 midpoint, 3 trapezoid, 4 inscribed and 5
    // circumscribed, unlike the record's sumMethod, where 3 is inscribed, 4 circumscribed and 5
    // trapezoids.
    const MExpression x("x");
    // For x + 3 from -2 with three widths of 1, the pieces are [-2,-1], [-1,0] and [0,1]. Left
    // endpoints give 1+2+3 = 6, right give 2+3+4 = 9, and midpoint 1.5+2.5+3.5 and trapezoid
    // 1.5+2.5+3.5 both give 7.5.
    const struct
    {
        const char* name;
        const char* f;
        int rule;
        int a;
        int n;
        const char* w;
        double expected;
    } rows[] = {
        {"left", "x + 3", 0, -2, 3, "1", 6},
        {"right", "x + 3", 1, -2, 3, "1", 9},
        {"midpoint", "x + 3", 2, -2, 3, "1", 7.5},
        {"trapezoid", "x + 3", 3, -2, 3, "1", 7.5},
        {"inscribed, rising", "x + 3", 4, -2, 3, "1", 6},
        {"circumscribed, rising", "x + 3", 5, -2, 3, "1", 9},
        // The vertex at 0 lies inside [-1, 1]: the least value is 1, not 2.
        {"inscribed across a vertex", "x^2 + 1", 4, -1, 1, "2", 2},
        {"circumscribed across a vertex", "-x^2 + 13", 5, -1, 1, "2", 26},
        {"circumscribed over a minimum", "x^2 + 1", 5, -1, 1, "2", 4},
        // Vertex at 1 inside [1/2, 3/2] of width 1/2 each: [0, 1/2], [1/2, 1], ...
        {"inscribed, vertex at an end", "x^2 - 2*x + 2", 4, 0, 4, "1/2", 0.5 * (1.25 + 1 + 1 + 1.25)},
        {"half widths, k/x", "3/x", 0, 1, 4, "1/2", 0.5 * (3 + 2 + 1.5 + 1.2)},
    };
    // In the vertex rows there is one piece of width 2. x^2 + 1 has its least value, 1, at 0, so
    // inscribed is 2 and circumscribed over the end values 2 is 4. -x^2 + 13 peaks at 13, so
    // circumscribed is 26.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression w(row.w);
        // The width is simplified before it is passed, so "1/2" reaches riemannSum as one number.
        w.simplifyWith(600);
        const MExpression sum =
            Set::riemannSum(x, MExpression(row.f), row.rule, MExpression(row.a), row.n, w);
        // 1e-12 allows only rounding error, because each expected value is exact in doubles.
        EXPECT_NEAR(valueOf(sum), row.expected, 1e-12) << sum.plainText().constData();
    }
}

TEST(RiemannQuestions, KnownQuestionShowsSumAndExactArea)
{
    // x + 3 on [-2, 1], three left rectangles: 6, exact 15/2.
    const MExpression x("x");
    // The antiderivative x^2/2 + 3x gives 3.5 at 1 and -4 at -2, so the exact area is 7.5 against
    // the left sum of 6 and the right sum of 9.
    const MExpression sum =
        Set::riemannSum(x, MExpression("x + 3"), 0, MExpression(-2), 3, MExpression(1));
    EXPECT_TRUE(sum.equalsInteger(6));
    EXPECT_TRUE(
        Set::riemannSum(x, MExpression("x + 3"), 1, MExpression(-2), 3, MExpression(1)).equalsInteger(9));
    MExpression area;
    // replaceFactor puts each bound in place of x in a copy of the antiderivative, giving F(1) and
    // F(-2) without changing area.
    ASSERT_TRUE(MExpression("x + 3").antiderivative('x', area));
    MExpression F1 = area;
    F1.replaceFactor(x, MExpression(1));
    MExpression F0 = area;
    F0.replaceFactor(x, MExpression(-2));
    EXPECT_DOUBLE_EQ(valueOf(F1) - valueOf(F0), 7.5);
}

TEST(RiemannQuestions, ExactAreaOfKOverXIsOneLogarithm)
{
    MExpression F;
    // The area of 2/x over [a, b] is 2 ln(b/a). For example 2 ln 2 = ln 4 for [2, 4] and [3, 6],
    // and 2 ln 4 = ln 16 for [2, 8]. The complexity check asks for a result no more complex than
    // that single logarithm.
    ASSERT_TRUE(MExpression("2/x").antiderivative('x', F));
    const struct
    {
        int a, b;
        const char* shown;
    } rows[] = {{2, 4, "ln(4)"}, {3, 6, "ln(4)"}, {1, 6, "2*ln(6)"}, {2, 8, "ln(16)"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shown);
        MExpression area;
        ASSERT_TRUE(Set::exactAreaOf(F, MExpression(row.a), MExpression(row.b), area));
        EXPECT_NEAR(valueOf(area), 2 * std::log(double(row.b) / row.a), 1e-12);
        EXPECT_LE(area.complexity(), MExpression(row.shown).complexity())
            << area.plainText().constData();
    }
}

struct Preset
{
    const char* name;
    int complexity, sumMethod, exactArea, linear, quadratic, rational;
};

// Together the presets use every sumMethod from 0 to 5, with single families and mixed ones, and
// exact area on and off.
const Preset kPresets[] = {
    {"easy", 0, 0, 0, 1, 0, 0},
    {"medium", 1, 0, 0, 0, 1, 0},
    {"hard", 2, 0, 0, 0, 1, 0},
    {"right, all families, exact", 1, 1, 1, 1, 1, 1},
    {"midpoint", 2, 2, 0, 1, 1, 1},
    {"inscribed", 0, 3, 1, 0, 1, 0},
    {"circumscribed", 1, 4, 0, 0, 1, 1},
    {"trapezoids", 2, 5, 1, 1, 1, 1},
};

// f's value at t, by the families' forms.
double f(const Set& set, double t)
{
    // The generated function is evaluated in its variable x; a failed evaluation returns NaN and
    // fails here.
    double v = std::nan("");
    EXPECT_TRUE(set.function().evaluateAt(t, v, 'x'));
    return v;
}

// The sum worked out again in doubles: the rule over each subinterval, the
// least and greatest values searched over the whole subinterval (vertex from
// three values of the quadratic).
double recomputedSum(const Set& set, int sumMethod)
{
    // The pieces are rebuilt from lower, width and count alone, the same quantities riemannSum
    // receives.
    const double a = valueOf(set.lower());
    const double w = valueOf(set.width());
    double total = 0;
    for (int i = 0; i < set.count(); ++i) {
        const double u = a + w * i;
        const double v = u + w;
        double h = 0;
        switch (sumMethod) {
        // These cases follow the record's numbering, where 5 is trapezoids and 3 and 4 go to the
        // search for the least and greatest values.
        case 0: h = f(set, u); break;
        case 1: h = f(set, v); break;
        case 2: h = f(set, u + w / 2); break;
        case 5: h = (f(set, u) + f(set, v)) / 2; break;
        default: {
            double lo = std::min(f(set, u), f(set, v));
            double hi = std::max(f(set, u), f(set, v));
            if (set.family() == Set::kQuadratic) {
                // f = c2 t^2 + c1 t + c0.
                const double c0 = f(set, 0);
                const double c2 = (f(set, 1) + f(set, -1)) / 2 - c0;
                const double c1 = (f(set, 1) - f(set, -1)) / 2;
                const double vertex = -c1 / (2 * c2);
                // The inequalities are strict because a vertex at an end of the piece is already
                // among the end values.
                if (u < vertex && vertex < v) {
                    lo = std::min(lo, f(set, vertex));
                    hi = std::max(hi, f(set, vertex));
                }
            }
            // sumMethod 3 takes the least value (inscribed) and 4 the greatest (circumscribed).
            h = sumMethod == 3 ? lo : hi;
        }
        }
        total += h * w;
    }
    return total;
}

double recomputedArea(const Set& set)
{
    const double a = valueOf(set.lower());
    const double b = valueOf(set.upper());
    if (set.family() == Set::kRational) {
        // For the rational family f = k/x, so f(1) is k and the area is k(ln|b| - ln|a|).
        const double k = f(set, 1);
        return k * std::log(std::fabs(b)) - k * std::log(std::fabs(a));
    }
    // The other families are recovered as c2 t^2 + c1 t + c0 from three values; for a linear
    // function c2 comes out 0.
    const double c0 = f(set, 0);
    const double c2 = (f(set, 1) + f(set, -1)) / 2 - c0;
    const double c1 = (f(set, 1) - f(set, -1)) / 2;
    auto F = [&](double t) { return c2 * t * t * t / 3 + c1 * t * t / 2 + c0 * t; };
    return F(b) - F(a);
}

TEST(RiemannQuestions, SumsAndAreasRecomputedOverManySeeds)
{
    const int seeds = propertySeeds(150);
    for (const Preset& p : kPresets) {
        for (int multipleChoice = 0; multipleChoice <= 1; ++multipleChoice) {
            SCOPED_TRACE(p.name);
            SCOPED_TRACE(multipleChoice);
            Set set;
            Record& r = set.record;
            r.complexity = p.complexity;
            r.sumMethod = p.sumMethod;
            r.exactArea = p.exactArea;
            r.linear = p.linear;
            r.quadratic = p.quadratic;
            r.rational = p.rational;
            r.provideGraph = 1;
            // A graph of the function is asked for exactly when the question is multiple choice,
            // so both pairings are covered over the seeds.
            r.graphOfFunction = multipleChoice;
            set.multipleChoice = multipleChoice;
            for (int seed = 1; seed <= seeds; ++seed) {
                runtimeSrand(unsigned(seed));
                auto q = make(set);
                ASSERT_NE(q, nullptr) << seed;
                // The rectangle count is complexity plus three, from 3 to 5.
                EXPECT_EQ(set.count(), p.complexity + 3);
                const double a = valueOf(set.lower());
                const double b = valueOf(set.upper());
                // count widths must span [a, b] exactly.
                EXPECT_NEAR(b - a, valueOf(set.width()) * set.count(), 1e-12);
                EXPECT_GT(f(set, a), 0);
                EXPECT_GT(f(set, b), 0);
                EXPECT_LT(std::fabs(a), 7.1);
                EXPECT_LT(std::fabs(b), 7.1);
                const double sum = recomputedSum(set, p.sumMethod);
                // The tolerance is relative for large sums and absolute for sums below 1.
                EXPECT_NEAR(valueOf(set.sum()), sum, 1e-9 * std::max(1.0, sum))
                    << seed << " " << set.function().plainText().constData();
                const double area = recomputedArea(set);
                EXPECT_NEAR(valueOf(set.exactArea()), area, 1e-9 * std::max(1.0, area)) << seed;
                // The answer shows the sum rounded to thousandths.
                const MMathList& answer = q->choice(q->answerIndex());
                const int lines = lineCountOf(answer);
                // With exact area on, the answer holds a second line for the integral.
                EXPECT_EQ(lines, p.exactArea ? 2 : 1);
                // Trailing space equal to kMultipleChoiceSpace is tested to go with multiple
                // choice only.
                EXPECT_EQ(q->spaceTrailing() == Set::kMultipleChoiceSpace, multipleChoice == 1);
                if (multipleChoice) {
                    for (int i = 0; i < 5; ++i) {
                        // The answer and empty choices are skipped. Every other one of the five
                        // must differ from the answer in value and have the same number of lines,
                        // so layout does not give the answer away.
                        if (i == q->answerIndex() || q->choice(i).getCount() == 0)
                            continue;
                        EXPECT_FALSE(equalInValue(q->choice(i), answer)) << seed;
                        EXPECT_EQ(lineCountOf(q->choice(i)), lines) << seed;
                    }
                }
                ASSERT_NE(q->workShape(), nullptr);
                // An answer shape is expected only without multiple choice, and a work shape in
                // every question.
                EXPECT_EQ(q->answerShape() != nullptr, multipleChoice == 0);
            }
        }
    }
}

TEST(RiemannQuestions, DirectionsAndPrompt)
{
    Record o;
    // A default record gives 3 left endpoint rectangles with no extra sentences.
    EXPECT_EQ(Set::directionsFor(o),
              CString("For each problem, approximate the area under the curve over the given "
                      "interval using 3 left endpoint rectangles."));
    // complexity 2 gives 5, sumMethod 5 names trapezoids, and provideGraph and exactArea each add
    // one sentence, in that order.
    o.complexity = 2;
    o.sumMethod = 5;
    o.provideGraph = 1;
    o.exactArea = 1;
    EXPECT_EQ(Set::directionsFor(o),
              CString("For each problem, approximate the area under the curve over the given "
                      "interval using 5 trapezoids.  You may use the provided graph to sketch "
                      "the curve and trapezoids.  For comparison, also find the exact area "
                      "using integration."));
    Set set;
    runtimeSrand(5);
    auto q = make(set);
    ASSERT_NE(q, nullptr);
    // The prompt is the default directions with ": " in place of the final period.
    EXPECT_EQ(q->prompt(), CString("For each problem, approximate the area under the curve over "
                                   "the given interval using 3 left endpoint rectangles: "));
}

// A set of ten questions: every one added, no two with one signature, each
// signature led by the kind code.
TEST(RiemannQuestions, ASetHoldsNoTwoQuestionsOfOneSignature)
{
    Set set;
    set.multipleChoice = 1;
    runtimeSrand(17);
    // Up to 200 draws are made for ten questions; a question that addQuestion refuses is deleted
    // here.
    for (int attempt = 0; attempt < 200 && set.questionCount() < 10; ++attempt) {
        MQuestion* q = set.produceQuestion();
        ASSERT_NE(q, nullptr);
        if (!set.addQuestion(q))
            delete q;
    }
    ASSERT_EQ(set.questionCount(), 10);
    std::set<std::vector<int>> seen;
    for (int i = 0; i < set.questionCount(); ++i) {
        const qint32* sig = set.questionAt(i)->signature();
        EXPECT_EQ(sig[0], Set::kKindCode);
        // Each signature must lead with kKindCode, and its first seven values form the key; insert
        // fails on a repeat.
        EXPECT_TRUE(seen.insert(std::vector<int>(sig, sig + 7)).second) << i;
    }
}

} // namespace

} // namespace riemann_test
