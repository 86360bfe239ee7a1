// "Limits at infinity": the stored options byte for byte (the first
// version's single graph flag, a newer version refused, the field without a
// control kept), hostile option values, the examples of the families (the
// window of L x / (x - a), a root quotient at minus infinity, the
// oscillating answer), and the questions over many seeds with each answer
// worked out again from values of f far out, or by sampling when f
// oscillates.

#include "negated_choice.h"

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "document/MExpQuestion.h"
#include "document/MGeneratorThreadController.h"
#include "document/widgets/MGenerateProgress.h"
#include "generators/common/functions/LimitValues.h"
#include "generators/limits/MLimitsAtInfinityTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace limits_infinity_test {

namespace {

using Record = MLimitsAtInfinityTRVOptionsRecord;
using Set = MLimitsAtInfinityTRVGenerator;

// version, multiple choice, reserved, the graph, the nine families, then
// the function graph (version 2).
QByteArray optionBytes(std::initializer_list<qint32> values)
{
    return ints(values);
}

std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

void setFamilies(Record& r, const int (&families)[9])
{
    int* flags[9] = {&r.rationalLimit,  &r.radicalQuotientLimit, &r.logExpLimit,
                     &r.trigLimit,      &r.polynomialInfinite,   &r.rationalInfinite,
                     &r.logExpInfinite, &r.trigInfinite,         &r.trigOscillates};
    for (int i = 0; i < 9; ++i)
        *flags[i] = families[i];
}

TEST(LimitsInfinityOptions, StoredFormByteForByte)
{
    Set set;
    EXPECT_EQ(set.optionBytes(), optionBytes({2, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0}));
    set.multipleChoice = 1;
    set.record.reservedOption = 41;
    set.record.provideGraph = 1;
    set.record.graphOfFunction = 1;
    setFamilies(set.record, {0, 1, 1, 0, 0, 0, 1, 1, 1});
    const QByteArray bytes = set.optionBytes();
    EXPECT_EQ(bytes, optionBytes({2, 1, 41, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1}));
    // The field without a control comes back as it was stored.
    Set read;
    loadObject(storeObject(set), read);
    EXPECT_EQ(read.optionBytes(), bytes);
    EXPECT_EQ(read.record, set.record);

    // The first version had one graph flag for both graphs.
    for (int graph : {0, 1}) {
        Set first;
        loadObject(withOptionBytes<Set>(optionBytes({1, 0, 0, graph, 0, 0, 0, 1, 0, 0, 0, 0, 0})),
                   first);
        EXPECT_EQ(first.record.provideGraph, graph);
        EXPECT_EQ(first.record.graphOfFunction, graph);
        EXPECT_EQ(first.record.trigLimit, 1);
        EXPECT_EQ(first.record.rationalLimit, 0);
    }
    Set refused;
    refused.record.trigOscillates = 1;
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(optionBytes({3, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0})), refused));
    EXPECT_EQ(refused.record.trigOscillates, 1);
}

TEST(LimitsInfinityOptions, HostileOptionsGenerateWithinTheBound)
{
    const struct
    {
        const char* name;
        std::initializer_list<qint32> values;
    } rows[] = {
        {"every family off", {2, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"values beyond the boxes", {2, 7, INT_MIN, -1, 2, INT_MAX, -5, 9, 3, 4, 5, 6, 7, 8}},
        {"function graph without a graph", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {"version 0", {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& row : rows) {
        Set set;
        loadObject(withOptionBytes<Set>(optionBytes(row.values)), set);
        EXPECT_TRUE(set.record.anyFamily()) << row.name;
        EXPECT_TRUE(set.record.graphOfFunction <= set.record.provideGraph) << row.name;
        runtimeSrand(13);
        for (int i = 0; i < 20; ++i)
            ASSERT_NE(make(set), nullptr) << row.name;
    }
    // Every family off: the rational family with a finite limit.
    Set none;
    loadObject(withOptionBytes<Set>(optionBytes(rows[0].values)), none);
    EXPECT_EQ(none.record.reservedOption, 0);
    for (int seed = 1; seed <= 20; ++seed) {
        runtimeSrand(unsigned(seed));
        ASSERT_NE(make(none), nullptr);
        EXPECT_EQ(none.family(), Set::kRationalLimit);
    }
}

// L x / (x - a) with a = 2 and L = -3: the limit -3 and the window 16 wide
// and high around (2, -3).
TEST(LimitsInfinityExamples, RationalWindowAroundTheAsymptotes)
{
    Set set;
    set.record.polynomialInfinite = set.record.rationalInfinite = 0;
    set.record.provideGraph = set.record.graphOfFunction = 1;
    bool met = false;
    for (int seed = 1; seed <= 5000 && !met; ++seed) {
        runtimeSrand(unsigned(seed));
        auto q = make(set);
        ASSERT_NE(q, nullptr);
        if (set.branch() != 0 || set.centreX() != 2 || set.centreY() != -3)
            continue;
        met = true;
        EXPECT_TRUE(set.function().isEquivalent(MExpression("-3x/(x-2)")))
            << set.function().plainText();
        EXPECT_TRUE(set.limitValue().isEquivalent(MExpression(-3)));
        ASSERT_NE(q->workShape(), nullptr);
        const int* window = set.graphWindow();
        const int xMin = window[0], xMax = window[1], yMin = window[2], yMax = window[3];
        EXPECT_EQ(xMin, -6);
        EXPECT_EQ(xMax, 10);
        EXPECT_EQ(yMin, -11);
        EXPECT_EQ(yMax, 5);
        EXPECT_EQ(set.graphXUnits(), 1);
        EXPECT_EQ(q->answerShape(), nullptr);
        EXPECT_EQ(q->prompt(), CString("Evaluate each limit: "));
    }
    EXPECT_TRUE(met);
}

// sqrt(a x^2 + k) is |x| sqrt(a): at minus infinity the quotient's limit
// takes the opposite sign.
TEST(LimitsInfinityExamples, RootQuotientAtMinusInfinity)
{
    const struct
    {
        int a, k, b, p;
        bool rootOnTop, minusInfinity;
        const char* limit;
    } rows[] = {
        {2, 3, 3, -1, true, true, "-(sqrt(2)/3)"},
        {2, 3, 3, -1, true, false, "sqrt(2)/3"},
        {4, 1, 1, 2, false, true, "-1/2"},
        {3, 2, 2, 0, false, false, "2/sqrt(3)"},
    };
    for (const auto& row : rows) {
        MExpression f;
        MExpression limit;
        Set::rootQuotient(row.a, row.k, row.b, row.p, row.rootOnTop, row.minusInfinity, f, limit);
        MExpression expected(row.limit);
        expected.simplifyWith(600);
        EXPECT_TRUE(limit.isEquivalent(expected)) << row.limit << " " << limit.plainText();
        double value = 0;
        double far = 0;
        ASSERT_TRUE(limit.evaluate(value));
        ASSERT_TRUE(f.evaluateAt(row.minusInfinity ? -1e7 : 1e7, far, 0));
        EXPECT_NEAR(far, value, 1e-6) << f.plainText();
    }
}

// The oscillating family's answer is a text; its first wrong answer is an
// integer, and the graph of every trigonometric family has the fixed
// window in radians.
TEST(LimitsInfinityExamples, OscillatingAnswerAndTrigonometricWindow)
{
    Set set;
    setFamilies(set.record, {0, 0, 0, 0, 0, 0, 0, 0, 1});
    set.record.provideGraph = 1;
    set.multipleChoice = 1;
    for (int seed = 1; seed <= 10; ++seed) {
        runtimeSrand(unsigned(seed));
        auto q = make(set);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->choice(q->answerIndex()).plainText(), CString("Does not exist.  Oscillates."));
        ASSERT_NE(q->workShape(), nullptr);
        const int* window = set.graphWindow();
        const int xMin = window[0], xMax = window[1], yMin = window[2], yMax = window[3];
        EXPECT_EQ(xMin, -8);
        EXPECT_EQ(xMax, 8);
        EXPECT_EQ(yMin, -8);
        EXPECT_EQ(yMax, 8);
        EXPECT_EQ(set.graphXUnits(), 3);
        // The blank grid is the question's; the curve is the answer's.
        EXPECT_NE(q->answerShape(), nullptr);
        EXPECT_EQ(q->spaceTrailing(), Set::kMultipleChoiceSpace);
        EXPECT_EQ(set.spaceTrailing(), Set::kMultipleChoiceSpace);
        EXPECT_EQ(q->prompt(), CString("Evaluate each limit.  You may use the provided graph to "
                                       "sketch the function: "));
    }
    EXPECT_EQ(set.defaultDirections(),
              CString("Evaluate each limit.  You may use the provided graph to sketch the "
                      "function."));
    EXPECT_EQ(set.description(), CString("Limits - At Infinity"));
}

bool valueAt(const MExpression& f, double x, double& out)
{
    return f.evaluateAt(x, out, 0) && std::isfinite(out);
}

// Two points far out toward the approach: 1e6 and 1e7, or 50 and 100 where
// an exponential overflows there.
bool farValues(const MExpression& f, double sign, double& near, double& far)
{
    if (valueAt(f, sign * 1e6, near) && valueAt(f, sign * 1e7, far))
        return true;
    return valueAt(f, sign * 50, near) && valueAt(f, sign * 100, far);
}

// Values at many points far out that come near neither one number nor one
// infinity: some above 0.3 and some below -0.3, at both scales.
bool oscillatesFarOut(const MExpression& f, double sign)
{
    for (double scale : {1e6, 1e7}) {
        bool above = false;
        bool below = false;
        for (int i = 0; i < 200; ++i) {
            double v = 0;
            if (!valueAt(f, sign * (scale + 0.37 * i), v))
                continue;
            above = above || v > 0.3;
            below = below || v < -0.3;
        }
        if (!above || !below)
            return false;
    }
    return true;
}

TEST(LimitsInfinityQuestions, AnswersFollowTheValuesFarOutOverManySeeds)
{
    struct Preset
    {
        const char* name;
        int families[9];
        int multipleChoice;
        int graph;
    };
    const Preset presets[] = {
        {"easy free", {1, 0, 0, 0, 1, 1, 0, 0, 0}, 0, 1},
        {"easy choice", {1, 0, 0, 0, 1, 1, 0, 0, 0}, 1, 0},
        {"medium free", {0, 1, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
        {"medium choice", {0, 1, 0, 0, 0, 0, 0, 0, 0}, 1, 1},
        {"hard free", {0, 0, 1, 1, 0, 0, 1, 1, 1}, 0, 1},
        {"hard choice", {0, 0, 1, 1, 0, 0, 1, 1, 1}, 1, 0},
    };
    const int seeds = propertySeeds(200);
    for (const Preset& p : presets) {
        Set set;
        setFamilies(set.record, p.families);
        set.record.provideGraph = p.graph;
        set.multipleChoice = p.multipleChoice;
        std::set<int> families;
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            auto q = make(set);
            ASSERT_NE(q, nullptr) << p.name << " seed " << seed;
            families.insert(set.family());
            EXPECT_EQ(p.families[set.family()], 1) << p.name;
            const MExpression& f = set.function();
            const double sign = set.towardMinusInfinity() ? -1.0 : 1.0;
            const MExpression& limit = set.limitValue();
            const CString answer = q->choice(q->answerIndex()).plainText();
            const std::string what = std::string(p.name) + " family " +
                                     std::to_string(set.family()) + " " +
                                     f.plainText().constData() + " at " +
                                     (sign < 0 ? "-inf" : "inf") + ": " + answer.constData();
            if (set.family() == Set::kTrigOscillates) {
                EXPECT_EQ(answer, CString("Does not exist.  Oscillates.")) << what;
                EXPECT_TRUE(oscillatesFarOut(f, sign)) << what;
            } else {
                double near = 0;
                double far = 0;
                ASSERT_TRUE(farValues(f, sign, near, far)) << what;
                if (limit.isEquivalent(plusInfinity()) || limit.isEquivalent(minusInfinity())) {
                    const double s = limit.isEquivalent(plusInfinity()) ? 1.0 : -1.0;
                    EXPECT_GT(s * far, 1e3) << what;
                    EXPECT_GT(s * far, s * near) << what;
                    EXPECT_GE(set.family(), Set::kPolynomialInfinite) << what;
                } else {
                    double value = 0;
                    ASSERT_TRUE(limit.evaluate(value)) << what;
                    EXPECT_NEAR(far, value, 1e-4 * std::max(1.0, std::fabs(value))) << what;
                    EXPECT_NEAR(near, value, 1e-3 * std::max(1.0, std::fabs(value))) << what;
                    EXPECT_LT(set.family(), Set::kPolynomialInfinite) << what;
                }
            }
            EXPECT_EQ(q->signature()[0], Set::kKindCode);
            EXPECT_EQ(q->spaceTrailing(),
                      p.multipleChoice ? Set::kMultipleChoiceSpace : Set::kFreeResponseSpace);
            EXPECT_EQ(q->workShape() != nullptr, p.graph == 1) << what;
            if (p.multipleChoice) {
                const MMathList& right = q->choice(q->answerIndex());
                for (int i = 0; i < 5; ++i)
                    if (i != q->answerIndex() && q->choice(i).getCount() > 0)
                        EXPECT_FALSE(equalInValue(q->choice(i), right)) << what;
            }
        }
        int enabled = 0;
        for (int flag : p.families)
            enabled += flag;
        // Every enabled family comes up over a hundred seeds.
        EXPECT_GE(int(families.size()), seeds >= 100 ? enabled : std::min(enabled, 2)) << p.name;
    }
}

// The trigonometric families with a limit offer "Does not exist.
// Oscillates." among their wrong choices; an infinite answer is offered the
// other infinity.
TEST(LimitsInfinityQuestions, WrongChoicesTakeTurns)
{
    Set set;
    setFamilies(set.record, {0, 0, 0, 1, 0, 0, 0, 1, 0});
    set.multipleChoice = 1;
    for (int seed = 1; seed <= 20; ++seed) {
        runtimeSrand(unsigned(seed));
        auto q = make(set);
        ASSERT_NE(q, nullptr);
        bool oscillates = false;
        bool plus = false;
        bool minus = false;
        for (int i = 0; i < 5; ++i) {
            const MMathList& c = q->choice(i);
            oscillates = oscillates || c.plainText() == CString("Does not exist.  Oscillates.");
            const MExpression* e = c.getCount() == 1 ? c.getAt(0)->expression() : nullptr;
            if (e) {
                plus = plus || e->isEquivalent(plusInfinity());
                minus = minus || e->isEquivalent(minusInfinity());
            }
        }
        EXPECT_TRUE(oscillates) << seed;
        EXPECT_TRUE(plus && minus) << seed;
    }
}

TEST(LimitsInfinityQuestions, AFractionOrRootAnswerHasItsNegationAmongTheChoices)
{
    Set set;
    setFamilies(set.record, {1, 1, 1, 1, 1, 1, 1, 1, 1});
    set.multipleChoice = 1;
    limit_choices::expectNegatedAnswersOffered([&] { return make(set); });
}

// A set made on the workers holds no two questions of one signature.
TEST(LimitsInfinityQuestions, ASetMadeOnTheWorkersHasDistinctSignatures)
{
    Set set;
    setFamilies(set.record, {0, 0, 1, 1, 0, 0, 1, 1, 1});
    set.multipleChoice = 1;
    runtimeSrand(7);
    MRegenerateThreadController controller(true);
    controller.setTimeBudget(60);
    controller.addJob(&set, 12);
    runGeneration(controller, true);
    ASSERT_EQ(set.questionCount(), 12);
    std::set<std::vector<qint32>> signatures;
    for (int i = 0; i < set.questionCount(); ++i) {
        const qint32* s = set.questionAt(i)->signature();
        signatures.insert(std::vector<qint32>(s, s + 7));
    }
    EXPECT_EQ(int(signatures.size()), 12);
    EXPECT_EQ(set.defaultDirections(), CString("Evaluate each limit."));
    EXPECT_EQ(set.spaceTrailing(), Set::kMultipleChoiceSpace);
}

} // namespace

} // namespace limits_infinity_test
