// "Instantaneous rates of change" and "Average rates of change": the stored
// options byte for byte (the complexity before the graph of the function, a
// newer version refused), hostile option values, the draws the topics
// promise, and the questions over many seeds: each slope worked out again
// by numbers (a central difference, a difference quotient), each line
// checked at two points, every choice laid out alike and none equal to the
// answer in value, and no two questions of a set with one signature.

#include "rates_support.h"

#include "Common/containers/ChoiceValues.h"
#include "generators/calculus/MDifferentiationInstROCTRVGenerator.h"
#include "generators/calculus/MDifferentiationSecantsTRVGenerator.h"
#include "generators/common/functions/LimitValues.h"
#include "graphics/shapes/MShape.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

namespace rates_of_change_test {

namespace {

using Record = MDifferentiationInstROCTRVOptionsRecord;
using Instant = MDifferentiationInstROCTRVGenerator;
using Secants = MDifferentiationSecantsTRVGenerator;

// On failure the expectation is recorded and NaN is returned; since NaN fails every comparison,
// any near() check that uses it fails too.
double valueOf(const MExpression& e)
{
    double v = NAN;
    EXPECT_TRUE(constantValue(e, v)) << e.plainText().constData();
    return v;
}

// The function is evaluated in the variable 'x'; a failed evaluation also yields NaN.
double at(const MExpression& f, double x)
{
    double v = NAN;
    EXPECT_TRUE(f.evaluateAt(x, v, 'x')) << f.plainText().constData() << " at " << x;
    return v;
}

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b));
}

// version, multiple choice, notation, reserved, quadratic, rational,
// provideGraph, complexity, graphOfFunction
template <class Set> void storedFormByteForByte(int defaultNotation)
{
    Set set;
    // A fresh set stores version 1 with Quadratic on; only the notation default differs between
    // the topics.
    EXPECT_EQ(set.optionBytes(), ints({1, 0, defaultNotation, 0, 1, 0, 0, 0, 0}));
    set.multipleChoice = 1;
    set.record.notation = 2;
    set.record.reservedOption = -7;
    set.record.rational = 1;
    set.record.provideGraph = 1;
    set.record.complexity = 1;
    set.record.graphOfFunction = 0;
    // Complexity sits in the eighth field and graphOfFunction in the ninth.
    EXPECT_EQ(set.optionBytes(), ints({1, 1, 2, -7, 1, 1, 1, 1, 0}));
    set.record.complexity = 0;
    // Swapping the two values swaps the last two fields, which proves they are stored in this
    // order and not the other way round.
    set.record.graphOfFunction = 1;
    const QByteArray bytes = set.optionBytes();
    EXPECT_EQ(bytes, ints({1, 1, 2, -7, 1, 1, 1, 0, 1}));
    Set read;
    loadObject(storeObject(set), read);
    EXPECT_EQ(read.optionBytes(), bytes);
    EXPECT_EQ(read.record.complexity, 0);
    EXPECT_EQ(read.record.graphOfFunction, 1);

    Set stored;
    // Bytes built by hand, with complexity 1 and the graph of the function 0, land in the named
    // fields, which checks the reading order as well.
    loadObject(withOptionBytes<Set>(ints({1, 0, 0, 0, 1, 0, 1, 1, 0})), stored);
    EXPECT_EQ(stored.record.complexity, 1);
    EXPECT_EQ(stored.record.graphOfFunction, 0);

    Set refused;
    // A version-2 store is refused, and the set keeps all of its defaults.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 0, 0, 1, 0, 0, 0, 0})), refused));
    EXPECT_EQ(refused.optionBytes(), ints({1, 0, defaultNotation, 0, 1, 0, 0, 0, 0}));
}

TEST(RatesOfChangeOptions, StoredFormByteForByte)
{
    // Instant defaults to notation 0 and Secants to notation 1.
    storedFormByteForByte<Instant>(0);
    storedFormByteForByte<Secants>(1);
}

// Each row gives the raw stored fields and the values expected after loading.
template <class Set> void hostileOptionsGenerate(int defaultNotation)
{
    const struct
    {
        const char* name;
        std::initializer_list<qint32> fields;
        int notation, quadratic, rational, graphOfFunction, complexity;
    } rows[] = {
        {"every kind off", {1, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 1, 0, 0, 0},
        {"beyond the boxes", {1, 5, 9, 99, 9, -4, 9, 9, 9}, defaultNotation, 1, 1, 1, 0},
        {"negative choices", {1, 1, -1, 0, -1, 0, 0, -3, 1}, defaultNotation, 1, 0, 0, 0},
        {"function graph alone", {1, 0, 2, 0, 0, 1, 0, 1, 1}, 2, 0, 1, 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Set set;
        loadObject(withOptionBytes<Set>(ints(row.fields)), set);
        EXPECT_EQ(set.record.notation, row.notation);
        EXPECT_EQ(set.record.quadratic, row.quadratic);
        EXPECT_EQ(set.record.rational, row.rational);
        EXPECT_EQ(set.record.graphOfFunction, row.graphOfFunction);
        EXPECT_EQ(set.record.complexity, row.complexity);
        // Reseeded for every row so each row draws the same questions; all 20 must still generate.
        runtimeSrand(7);
        for (int i = 0; i < 20; ++i)
            ASSERT_NE(makeRatesQuestion(set), nullptr);
    }
}

TEST(RatesOfChangeOptions, HostileOptionsLoadNormalisedAndGenerate)
{
    hostileOptionsGenerate<Instant>(0);
    hostileOptionsGenerate<Secants>(1);
}

// With the pole at 0 the rational function must be 1/x or -1/x, and its x value must be 1 or 2.
TEST(InstantaneousRates, RationalWithThePoleAtZeroGivesPlusOrMinusOneOverX)
{
    Instant set;
    set.record.quadratic = 0;
    set.record.rational = 1;
    std::set<int> points;
    for (int seed = 1; seed <= 400; ++seed) {
        runtimeSrand(unsigned(seed));
        ASSERT_NE(makeRatesQuestion(set), nullptr);
        // Only draws whose pole is at 0 are checked.
        if (set.function().pole != 0)
            continue;
        const MExpression& f = set.function().f;
        // f(1) gives the sign, which is then checked against sign / x at three more points, one of
        // them negative.
        const double sign = at(f, 1);
        EXPECT_TRUE(sign == 1 || sign == -1) << f.plainText().constData();
        for (double x : {-3.5, 0.25, 2.0})
            EXPECT_TRUE(near(at(f, x), sign / x)) << f.plainText().constData();
        points.insert(int(valueOf(set.xValue())));
    }
    // Both points 1 and 2 must turn up over the 400 seeds, not just one of them.
    EXPECT_EQ(points, (std::set<int>{1, 2}));
}

// With a slope of 0 the wrong values scale 1 (never 0, which would be a
// second right answer); a slope of 0 is refused no more.
TEST(InstantaneousRates, AZeroSlopeStartsTheWrongValuesAtOne)
{
    Instant set;
    set.multipleChoice = 1;
    // The allowed wrong values are ±2, ±3 and ±4 and their reciprocals.
    const std::set<double> allowed = {-4,   -3,      -2,  -0.5, -1.0 / 3, -0.25,
                                      0.25, 1.0 / 3, 0.5, 2,    3,        4};
    int zeroSlopes = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        runtimeSrand(unsigned(seed));
        auto q = makeRatesQuestion(set);
        ASSERT_NE(q, nullptr);
        if (!set.slope().isEquivalent(MExpression(0)))
            continue;
        ++zeroSlopes;
        for (int i = 0; i < 5; ++i) {
            if (i == q->answerIndex())
                continue;
            const MMathList* line = ratesOnlyLine(q->choice(i));
            ASSERT_NE(line, nullptr);
            // false asks for the shown value in rate mode rather than a line.
            const MExpression* shown = ratesShownExpression(*line, false);
            ASSERT_NE(shown, nullptr);
            const double v = valueOf(*shown);
            bool found = false;
            for (double a : allowed)
                found = found || near(v, a);
            EXPECT_TRUE(found) << v;
        }
    }
    // More than 10 zero slopes must turn up, so the check above is not empty.
    EXPECT_GT(zeroSlopes, 10);
}

TEST(AverageRates, StepsAndStartsStayClearOfTheBounds)
{
    Secants rational;
    rational.record.quadratic = 0;
    rational.record.rational = 1;
    Secants quadratic;
    std::set<int> startsOfThree;
    int quadraticThrees = 0;
    for (int seed = 1; seed <= 600; ++seed) {
        runtimeSrand(unsigned(seed));
        ASSERT_NE(makeRatesQuestion(rational), nullptr);
        const double s = valueOf(rational.step());
        const double t = valueOf(rational.xValue());
        // For a pole above 0 the interval must end at least 1 below it; otherwise the start lies
        // to the right of the pole.
        const int a = rational.function().pole;
        if (a > 0)
            EXPECT_LT(t + s, a - 1 + 1e-9);
        else
            EXPECT_GT(t, a);
        // With the pole at 3 and a step of 3, t + 3 <= 2 gives t <= -1; exactly the starts -3 and
        // -2 are expected.
        if (a == 3 && s == 3)
            startsOfThree.insert(int(t));
        ASSERT_NE(makeRatesQuestion(quadratic), nullptr);
        const double qs = valueOf(quadratic.step());
        const double qt = valueOf(quadratic.xValue());
        // Quadratic intervals end below 5, so a step of 3 must start at 1 or lower, and such steps
        // must occur more than 5 times.
        EXPECT_LT(qt + qs, 5);
        if (qs == 3) {
            ++quadraticThrees;
            EXPECT_LE(qt, 1);
        }
        // The ends are exact: an integer start, a step of a whole number or
        // a half, third or quarter.
        EXPECT_EQ(qt, std::round(qt));
        // 12 is a common multiple of 2, 3 and 4, so a half, a third or a quarter times 12 is
        // whole: 1/3 * 12 = 4.
        EXPECT_TRUE(near(qs * 12, std::round(qs * 12)));
    }
    EXPECT_EQ(startsOfThree, (std::set<int>{-3, -2}));
    EXPECT_GT(quadraticThrees, 5);
}

// In function notation the question states f(x), but the tangent line it asks for is still written
// as y =.
TEST(RatesOfChangeQuestions, FunctionNotationInLineModeStillAnswersInY)
{
    Instant set;
    set.record.notation = Record::kNotationFunction;
    set.record.complexity = Record::kLine;
    runtimeSrand(11);
    auto q = makeRatesQuestion(set);
    ASSERT_NE(q, nullptr);
    const MMathList* line = ratesOnlyLine(q->question());
    ASSERT_NE(line, nullptr);
    const MEquation* given = line->getAt(0)->equation();
    ASSERT_NE(given, nullptr);
    EXPECT_TRUE(given->lhs().isEquivalent(makeEvaluation(MExpression("f"), MExpression("x"))));
    const MMathList* answer = ratesOnlyLine(q->choice(q->answerIndex()));
    ASSERT_NE(answer, nullptr);
    const MEquation* tangent = answer->getAt(0)->equation();
    ASSERT_NE(tangent, nullptr);
    EXPECT_TRUE(tangent->lhs().isEquivalent(MExpression("y")));
}

// The work shape exists only with provideGraph; the answer shape is empty only for the row with a
// function graph in rate mode.
TEST(RatesOfChangeQuestions, GraphsFollowTheOptions)
{
    struct Row
    {
        int provideGraph, graphOfFunction, complexity;
        bool answerEmpty;
    };
    for (const Row& row :
         {Row{1, 1, 0, true}, Row{1, 1, 1, false}, Row{1, 0, 0, false}, Row{0, 0, 1, false}}) {
        Instant set;
        set.record.provideGraph = row.provideGraph;
        set.record.graphOfFunction = row.graphOfFunction;
        set.record.complexity = row.complexity;
        runtimeSrand(5);
        auto q = makeRatesQuestion(set);
        ASSERT_NE(q, nullptr);
        if (!row.provideGraph) {
            EXPECT_EQ(q->workShape(), nullptr);
            EXPECT_EQ(q->answerShape(), nullptr);
            continue;
        }
        ASSERT_NE(q->workShape(), nullptr);
        ASSERT_NE(q->answerShape(), nullptr);
        EXPECT_EQ(q->answerShape()->elementCount() == 0, row.answerEmpty);
    }
}

// The directions must match the stored text exactly, including the two spaces before the graph
// sentence.
TEST(RatesOfChangeQuestions, DirectionsAndPrompt)
{
    const struct
    {
        bool average;
        int complexity, provideGraph, graphOfFunction;
        const char* directions;
    } rows[] = {
        {false, 0, 0, 0,
         "For each problem, find the instantaneous rate of change of the function at the given "
         "value."},
        {false, 1, 1, 0,
         "For each problem, find the equation of the tangent line to the function at the given "
         "point.  You may use the provided graph to sketch the function."},
        {true, 0, 1, 1,
         "For each problem, find the average rate of change of the function over the given "
         "interval."},
        {true, 1, 0, 0,
         "For each problem, find the equation of the secant line that intersects the given points "
         "on the function."},
    };
    for (const auto& row : rows) {
        Record o;
        o.complexity = row.complexity;
        o.provideGraph = row.provideGraph;
        o.graphOfFunction = row.graphOfFunction;
        EXPECT_EQ(row.average ? Secants::directionsFor(o) : Instant::directionsFor(o),
                  CString(row.directions));
    }
    Secants set;
    set.record.complexity = 1;
    runtimeSrand(3);
    auto q = makeRatesQuestion(set);
    ASSERT_NE(q, nullptr);
    // The prompt is the same sentence, ending in ": " instead of a full stop.
    EXPECT_EQ(q->prompt(), CString("For each problem, find the equation of the secant line that "
                                   "intersects the given points on the function: "));
    // description() must read "Average Rates of Change" for the average set.
    EXPECT_EQ(set.description(), CString("Average Rates of Change"));
}

// Kinds and complexity for each preset, the same values the dialog presets set.
struct Preset
{
    const char* name;
    int quadratic, rational, complexity;
};
const Preset kPresets[] = {
    {"easy", 1, 0, 0},
    {"medium", 0, 1, 0},
    {"hard", 1, 1, 1},
};

// The answer's slope and, in line mode, its line at x = t and one more
// point; every choice one line of one item of the answer's kind, none equal
// to the answer in value.
template <class Set, class Check>
void checkOverSeeds(const char* topic, bool average, const Check& recompute)
{
    // The number of seeds comes from propertySeeds, with 300 passed to it.
    const int seeds = propertySeeds(300);
    for (const Preset& p : kPresets) {
        for (int mc = 0; mc < 2; ++mc) {
            SCOPED_TRACE(std::string(topic) + " " + p.name + (mc ? " choice" : " free"));
            Set set;
            set.record.quadratic = p.quadratic;
            set.record.rational = p.rational;
            set.record.complexity = p.complexity;
            // Notation 2 and graph on for every preset, so the most options are exercised at once.
            set.record.notation = 2;
            set.record.provideGraph = 1;
            set.multipleChoice = mc;
            const bool lineMode = p.complexity == 1;
            for (int seed = 1; seed <= seeds; ++seed) {
                runtimeSrand(unsigned(seed));
                auto q = makeRatesQuestion(set);
                ASSERT_NE(q, nullptr) << "seed " << seed;
                const MExpression& f = set.function().f;
                const double t = valueOf(set.xValue());
                const double s = valueOf(set.step());
                // Both ends lie in the window.
                for (double x : {t, t + s}) {
                    // Both ends of the interval and their function values must lie within 7.1 of
                    // 0.
                    EXPECT_LT(std::fabs(x), 7.1);
                    EXPECT_LT(std::fabs(at(f, x)), 7.1);
                }
                double slope = 0;
                double otherX = 0;
                double otherY = 0;
                // recompute works out the slope, and a second point on the right line,
                // independently of the generator.
                recompute(f, t, s, slope, otherX, otherY);

                const MMathList& answer = q->choice(q->answerIndex());
                const MMathList* line = ratesOnlyLine(answer);
                ASSERT_NE(line, nullptr);
                const MExpression* shown = ratesShownExpression(*line, lineMode);
                ASSERT_NE(shown, nullptr) << "seed " << seed;
                if (lineMode) {
                    // A line answer must meet f at t and pass through the recomputed second point.
                    EXPECT_TRUE(near(at(*shown, t), at(f, t))) << shown->plainText().constData();
                    EXPECT_TRUE(near(at(*shown, otherX), otherY))
                        << "seed " << seed << " " << shown->plainText().constData();
                } else {
                    // The tolerance here is 1e-5, looser than near(), to absorb the error of the
                    // numeric derivative.
                    EXPECT_TRUE(std::fabs(valueOf(*shown) - slope) <
                                1e-5 * std::max(1.0, std::fabs(slope)))
                        << "seed " << seed << " " << f.plainText().constData() << " at " << t;
                }
                // The trailing space is the multiple-choice amount exactly when the set is
                // multiple choice.
                EXPECT_EQ(q->spaceTrailing() == Set::kMultipleChoiceSpace, mc == 1);
                if (!mc)
                    continue;
                for (int i = 0; i < 5; ++i) {
                    if (i == q->answerIndex())
                        continue;
                    const MMathList& choice = q->choice(i);
                    const MMathList* wrong = ratesOnlyLine(choice);
                    ASSERT_NE(wrong, nullptr) << "seed " << seed << " choice " << i;
                    const MExpression* value = ratesShownExpression(*wrong, lineMode);
                    ASSERT_NE(value, nullptr);
                    // No wrong choice may equal the answer in value, even when it is written
                    // differently.
                    EXPECT_FALSE(equalInValue(choice, answer)) << "seed " << seed;
                    // Wrong lines pass through the first point.
                    if (lineMode) {
                        EXPECT_TRUE(near(at(*value, t), at(f, t)));
                    }
                }
            }
        }
    }
}

TEST(InstantaneousRates, SlopeIsTheDerivativeOverManySeeds)
{
    checkOverSeeds<Instant>(
        "instantaneous", false,
        [](const MExpression& f, double t, double, double& slope, double& otherX, double& otherY) {
            // A central difference with h = 1e-6; the second point is one step along the tangent,
            // at (t + 1, f(t) + slope).
            const double h = 1e-6;
            slope = (at(f, t + h) - at(f, t - h)) / (2 * h);
            otherX = t + 1;
            otherY = at(f, t) + slope;
        });
}

TEST(AverageRates, SlopeIsTheDifferenceQuotientOverManySeeds)
{
    checkOverSeeds<Secants>("average", true,
                            [](const MExpression& f, double t, double s, double& slope,
                               double& otherX, double& otherY) {
                                // The exact difference quotient, and the second point is the other
                                // end of the interval, lying on the curve.
                                slope = (at(f, t + s) - at(f, t)) / s;
                                otherX = t + s;
                                otherY = at(f, t + s);
                            });
}

template <class Set> void fillsWithDistinctSignatures(const Preset& p, int wanted)
{
    Set set;
    set.record.quadratic = p.quadratic;
    set.record.rational = p.rational;
    set.record.complexity = p.complexity;
    // At most 5 * wanted attempts are made; when addQuestion refuses a question, the test deletes
    // it itself.
    for (int attempt = 0; attempt < 5 * wanted && set.questionCount() < wanted; ++attempt) {
        MQuestion* q = set.produceQuestion();
        ASSERT_NE(q, nullptr);
        if (!set.addQuestion(q))
            delete q;
    }
    ASSERT_EQ(set.questionCount(), wanted);
    // The key is the first 7 signature values, the first of which is the set's kind code.
    std::set<std::array<qint32, 7>> seen;
    for (int i = 0; i < set.questionCount(); ++i) {
        const qint32* s = set.questionAt(i)->signature();
        EXPECT_EQ(s[0], set.kKindCode);
        std::array<qint32, 7> key{};
        for (int j = 0; j < 7; ++j)
            key[size_t(j)] = s[j];
        // insert returns false for a key already seen, so a repeated signature fails here.
        EXPECT_TRUE(seen.insert(key).second);
    }
}

TEST(RatesOfChangeQuestions, SetsFillWithDistinctSignatures)
{
    // One seed covers both topics and all three presets, with 12 questions each.
    runtimeSrand(21);
    for (const Preset& p : kPresets) {
        SCOPED_TRACE(p.name);
        fillsWithDistinctSignatures<Instant>(p, 12);
        fillsWithDistinctSignatures<Secants>(p, 12);
    }
}

} // namespace

} // namespace rates_of_change_test
