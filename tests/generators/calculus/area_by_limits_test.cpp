// "Area under a curve by limit of sums": the stored options byte for byte
// (a newer version refused), hostile option values, known questions, the
// working lines, and the questions over many seeds: every closed form
// checked against the sum added up term by term (Faulhaber's sums), every
// area against the integral of f (Simpson's rule, exact for cubics) and
// against the closed form at a large n, and no wrong choice equal to the
// answer in value.

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/calculus/MIntegrationAreaByLimitsTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace area_by_limits_test {

namespace {

using Record = MIntegrationAreaByLimitsTRVOptionsRecord;
using Set = MIntegrationAreaByLimitsTRVGenerator;

// Takes ownership of the produced question as an MExpQuestion. A null result comes back empty,
// which the tests assert against.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

double valueOf(const MExpression& e)
{
    // Starting at NaN means a failed evaluation also fails every later numeric comparison, not
    // just this EXPECT.
    double v = std::nan("");
    EXPECT_TRUE(e.evaluate(v)) << e.plainText().constData();
    return v;
}

// Evaluates the set's current function in x. It reflects whichever question the set produced last.
double f(const Set& set, double t)
{
    double v = std::nan("");
    EXPECT_TRUE(set.function().evaluateAt(t, v, 'x'));
    return v;
}

// Evaluates the closed form in n. The argument is a double, so a large n such as 1e6 can stand in
// for the limit.
double closedAt(const Set& set, double n)
{
    double v = std::nan("");
    EXPECT_TRUE(set.closedForm().evaluateAt(n, v, 'n')) << set.closedForm().plainText().constData();
    return v;
}

int lineCountOf(const MMathList& choice)
{
    // Returns -1 unless the choice is a single vertical list. That way a malformed choice never
    // equals an expected line count.
    if (choice.getCount() != 1 || choice.getAt(0)->verticalList() == nullptr)
        return -1;
    return choice.getAt(0)->verticalList()->getCount();
}

// The first question of the options whose f and b are the ones asked for.
std::unique_ptr<MExpQuestion> findQuestion(Set& set, const char* function, int b)
{
    // Tries seeds 1 to 2000 and returns the first question whose function is equivalent to the one
    // asked for and whose upper limit equals b, or nullptr if none matches. Each try overwrites
    // the set's function and limits, so after a match the caller reads that question's values.
    const MExpression wanted(function);
    for (int seed = 1; seed <= 2000; ++seed) {
        runtimeSrand(unsigned(seed));
        auto q = make(set);
        if (q && set.function().isEquivalent(wanted) && set.upper().equalsInteger(b))
            return q;
    }
    return nullptr;
}

} // namespace

TEST(AreaByLimitsOptions, StoredFormByteForByte)
{
    Set set;
    // The layout is a leading 1, then multipleChoice, then problemType, linear, quadratic, cubic,
    // numberOfTerms, startAtZero, provideGraph, graphOfFunction and showWork. The default {1,0,
    // 0,1,1,0,1,0,0,0,0} is the sum skill with linear and quadratic, one term index and no graphs.
    EXPECT_EQ(set.optionBytes(), ints({1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0}));
    set.multipleChoice = 1;
    set.record.problemType = 4;
    set.record.linear = 0;
    set.record.cubic = 1;
    set.record.numberOfTerms = 2;
    set.record.startAtZero = 1;
    set.record.provideGraph = 1;
    set.record.graphOfFunction = 1;
    set.record.showWork = 1;
    const QByteArray bytes = set.optionBytes();
    EXPECT_EQ(bytes, ints({1, 1, 4, 0, 1, 1, 2, 1, 1, 1, 1}));
    Set read;
    loadObject(storeObject(set), read);
    EXPECT_EQ(read.optionBytes(), bytes);
    EXPECT_TRUE(read.record == set.record);

    // The same options with a leading 2 instead of 1 fail to load.
    Set refused;
    EXPECT_FALSE(
        tryLoadObject(withOptionBytes<Set>(ints({2, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0})), refused));
}

TEST(AreaByLimitsOptions, HostileOptionsNormaliseAndGenerate)
{
    const struct
    {
        const char* name;
        std::initializer_list<qint32> fields;
        Record expected;
    } rows[] = {
        {"skill 9", {9, 1, 1, 0, 1, 0, 1, 1, 0}, {0, 1, 1, 0, 1, 0, 0, 0, 0}},
        {"every family off", {2, 0, 0, 0, 1, 2, 1, 1, 1}, {2, 1, 0, 0, 1, 2, 1, 1, 1}},
        {"terms and start beyond", {4, 0, 0, 1, 7, -1, 0, 1, 5}, {4, 0, 0, 1, 1, 0, 0, 0, 1}},
        {"lower sum not from 0", {3, 1, 1, 1, 2, 2, 1, 0, 0}, {3, 1, 1, 1, 2, 0, 1, 0, 0}},
        {"graph with a limit", {1, 0, 1, 0, 0, 0, 1, 1, 1}, {1, 0, 1, 0, 0, 0, 0, 0, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Set set;
        loadObject(withOptionBytes<Set>(ints({1, 0}) + ints(row.fields)), set);
        EXPECT_TRUE(set.record == row.expected);
        runtimeSrand(13);
        // Every normalised set must still produce ten questions in a row under seed 13.
        for (int i = 0; i < 10; ++i)
            ASSERT_NE(make(set), nullptr);
    }
}

TEST(AreaByLimitsQuestions, KnownQuestions)
{
    {
        SCOPED_TRACE("limit of the sum for x^2 on [0, 3] is 9");
        Set set;
        set.record.problemType = Record::kLimit;
        set.record.linear = 0;
        set.record.numberOfTerms = 0;
        auto q = findQuestion(set, "x^2", 3);
        ASSERT_NE(q, nullptr);
        // The integral of x^2 from 0 to 3 is 27/3 = 9.
        EXPECT_TRUE(set.exactArea().equalsInteger(9)) << set.exactArea().plainText().constData();
        // (3k/n)^2 (3/n) = 27 k^2 / n^3.
        for (double n : {1.0, 2.0, 5.0})
            EXPECT_NEAR(closedAt(set, n), 27 * n * (n + 1) * (2 * n + 1) / 6 / (n * n * n), 1e-9);
        EXPECT_EQ(q->prompt(), CString("Evaluate each limit: "));
    }
    {
        SCOPED_TRACE("the sum for 2x with b = 3 is 18 n(n + 1)/2");
        Set set;
        set.record.quadratic = 0;
        set.record.numberOfTerms = 0;
        // With the default sum skill the term is f(3k)·3 = 18k, not divided by n. Adding up k =
        // 1..n gives 18 n(n+1)/2 = 9n(n+1), so 18 at n = 1.
        auto q = findQuestion(set, "2x", 3);
        ASSERT_NE(q, nullptr);
        for (double n : {1.0, 2.0, 7.0})
            EXPECT_NEAR(closedAt(set, n), 9 * n * (n + 1), 1e-9);
    }
}

TEST(AreaByLimitsQuestions, ShowWorkLinesRepeatedInEveryChoice)
{
    for (int type : {Record::kUpperSum, Record::kLowerSum, Record::kLimit, Record::kSum}) {
        SCOPED_TRACE(type);
        Set set;
        set.record.problemType = type;
        set.record.showWork = 1;
        set.multipleChoice = 1;
        runtimeSrand(21);
        auto q = make(set);
        ASSERT_NE(q, nullptr);
        // With show-work the answer has 6 lines for the area skills, 4 for the limit and 3 for the
        // sum. Area questions also hold two entries in question().
        const int expected = Record::isAreaType(type) ? 6 : type == Record::kLimit ? 4 : 3;
        const MMathList& answer = q->choice(q->answerIndex());
        EXPECT_EQ(lineCountOf(answer), expected);
        EXPECT_EQ(q->question().getCount(), Record::isAreaType(type) ? 2 : 1);
        for (int i = 0; i < 5; ++i) {
            // Empty choices are skipped, since fewer than five may be filled.
            if (i == q->answerIndex() || q->choice(i).getCount() == 0)
                continue;
            // Every wrong choice must have the same number of lines as the answer and must not
            // equal it in value.
            EXPECT_EQ(lineCountOf(q->choice(i)), expected);
            EXPECT_FALSE(equalInValue(q->choice(i), answer));
        }
    }
}

TEST(AreaByLimitsQuestions, SumsAndAreasRecomputedOverManySeeds)
{
    struct Preset
    {
        const char* name;
        int problemType, linear, quadratic, cubic, numberOfTerms, startAtZero;
    };
    const Preset presets[] = {
        {"easy", 0, 1, 1, 0, 1, 0},
        {"medium", 1, 1, 1, 0, 1, 0},
        {"hard", 2, 1, 1, 0, 1, 0},
        {"sum of cubes, either", 0, 0, 0, 1, 2, 0},
        {"upper, away from 0", 2, 1, 1, 1, 2, 1},
        {"lower", 3, 1, 1, 1, 1, 0},
        {"plain area, either start", 4, 0, 1, 1, 0, 2},
    };
    // The number of seeds comes from propertySeeds, given a base of 120.
    const int seeds = propertySeeds(120);
    for (const Preset& p : presets) {
        for (int multipleChoice = 0; multipleChoice <= 1; ++multipleChoice) {
            SCOPED_TRACE(p.name);
            SCOPED_TRACE(multipleChoice);
            Set set;
            Record& r = set.record;
            r.problemType = p.problemType;
            r.linear = p.linear;
            r.quadratic = p.quadratic;
            r.cubic = p.cubic;
            r.numberOfTerms = p.numberOfTerms;
            r.startAtZero = p.startAtZero;
            // A graph is only provided for the area skills. graphOfFunction follows
            // multipleChoice, so both settings are covered.
            r.provideGraph = Record::isAreaType(p.problemType) ? 1 : 0;
            r.graphOfFunction = multipleChoice;
            set.multipleChoice = multipleChoice;
            for (int seed = 1; seed <= seeds; ++seed) {
                runtimeSrand(unsigned(seed));
                auto q = make(set);
                ASSERT_NE(q, nullptr) << seed;
                const double a = valueOf(set.lower());
                const double b = valueOf(set.upper());
                EXPECT_GE(b - a, 1);
                EXPECT_LE(b - a, 9);
                // The curve's height at the right end stays below 14.1.
                EXPECT_LT(std::fabs(f(set, b)), 14.1);
                if (p.problemType == Record::kSum) {
                    EXPECT_EQ(a, 0);
                    // Faulhaber: the closed form against the sum added up.
                    for (int n = 1; n <= 6; ++n) {
                        double total = 0;
                        for (int k = 1; k <= n; ++k)
                            total += f(set, (b - a) * k) * (b - a);
                        EXPECT_NEAR(closedAt(set, n), total, 1e-9 * std::max(1.0, total))
                            << seed << " " << set.function().plainText().constData();
                    }
                } else {
                    // Simpson's rule is exact up to cubics. For x^2 on [0, 3] it gives 3/6·(0 +
                    // 4·2.25 + 9) = 9.
                    const double simpson =
                        (b - a) / 6 * (f(set, a) + 4 * f(set, (a + b) / 2) + f(set, b));
                    EXPECT_NEAR(valueOf(set.exactArea()), simpson, 1e-9 * std::max(1.0, simpson))
                        << seed;
                    // The sum's error shrinks like 1/n, so at n = 10^6 a relative tolerance of
                    // 1e-4 suffices.
                    EXPECT_NEAR(closedAt(set, 1e6), simpson, 1e-4 * std::max(1.0, simpson)) << seed;
                    if (p.problemType == Record::kLowerSum)
                        EXPECT_EQ(a, 0);
                }
                const MMathList& answer = q->choice(q->answerIndex());
                EXPECT_EQ(lineCountOf(answer), 1);
                if (multipleChoice) {
                    // Multiple choice leaves the set's fixed trailing space after the question.
                    EXPECT_EQ(q->spaceTrailing(), Set::kMultipleChoiceSpace);
                    for (int i = 0; i < 5; ++i) {
                        if (i == q->answerIndex() || q->choice(i).getCount() == 0)
                            continue;
                        EXPECT_FALSE(equalInValue(q->choice(i), answer)) << seed;
                        EXPECT_EQ(lineCountOf(q->choice(i)), 1);
                    }
                }
                if (Record::isAreaType(p.problemType)) {
                    // Area skills always carry a work shape. An answer shape is present only when
                    // the question is not multiple choice.
                    ASSERT_NE(q->workShape(), nullptr);
                    EXPECT_EQ(q->answerShape() != nullptr, multipleChoice == 0);
                } else {
                    EXPECT_EQ(q->workShape(), nullptr);
                }
            }
        }
    }
}

TEST(AreaByLimitsQuestions, Directions)
{
    Record o;
    // A default record is the sum skill, which gives the short direction.
    EXPECT_EQ(Set::directionsFor(o), CString("Evaluate each sum."));
    o.problemType = Record::kLowerSum;
    o.provideGraph = 1;
    EXPECT_EQ(Set::directionsFor(o),
              CString("For each problem, find the area under the curve over the given interval.  "
                      "Set up your solution using the limit as [n] goes to [infinity] of the "
                      "lower sum.  You may use the provided graph to sketch the curve."));
    // The plain area skill keeps only the first sentence, even with provideGraph and
    // graphOfFunction both set.
    o.problemType = Record::kArea;
    o.graphOfFunction = 1;
    EXPECT_EQ(Set::directionsFor(o),
              CString("For each problem, find the area under the curve over the given interval."));
}

// A set of ten questions: every one added, no two with one signature, each
// signature led by the kind code.
TEST(AreaByLimitsQuestions, ASetHoldsNoTwoQuestionsOfOneSignature)
{
    Set set;
    set.multipleChoice = 1;
    runtimeSrand(17);
    // At most 200 tries to fill ten questions. A question that addQuestion refuses stays with the
    // caller and is deleted here.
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
        // The first seven signature values, led by the kind code, must differ from those of every
        // earlier question in the set.
        EXPECT_TRUE(seen.insert(std::vector<int>(sig, sig + 7)).second) << i;
    }
}

} // namespace area_by_limits_test
