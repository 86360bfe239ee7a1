// "Motion along a line": the stored options byte for byte (a newer version
// refused), hostile option values, the worked examples of the drawing and of
// the graph windows, the question line and graphs, and the questions over
// many seeds: each velocity checked against a numeric derivative of the
// shown position function, v(T) an exact integer, no wrong choice equal to
// the answer.

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MExpQuestion.h"
#include "generators/calculus/MDiffAppMotionLineTRVGenerator.h"
#include "generators/common/functions/SignAnalysis.h"
#include "graphics/shapes/MShape.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace motion_line_test {

namespace {

using Record = MDiffAppMotionLineTRVOptionsRecord;
using Set = MDiffAppMotionLineTRVGenerator;

// produceQuestion's result is cast down. The pointer is null when nothing is produced or the
// object is not an MExpQuestion, and the unique_ptr deletes the question when the test ends.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// The only line of a list holding one vertical list; empty otherwise.
MMathList onlyLine(const MMathList& list)
{
    MMathList line;
    const MMathObject* item = list.getAt(0);
    if (list.getCount() != 1 || !item || item->kind() != MMathObject::VerticalListKind)
        return line;
    const MVerticalList* lines = item->verticalList();
    // A vertical list of more than one line also gives an empty line, so a caller's later null or
    // count check fails instead of reading the wrong line.
    if (lines->getCount() == 1)
        lines->getLine(0, line);
    return line;
}

// Null when nothing stands at index. Otherwise it is whatever the item's equation() gives, which
// every caller checks against null.
const MEquation* equationAt(const MMathList& line, int index)
{
    const MMathObject* item = line.getAt(index);
    return item ? item->equation() : nullptr;
}

// Central difference in t with h = 1e-5, error of order h squared. For s = t^2 - 15t + 44 at t =
// 7.5, both sides give the same value and the slope is 0. A failed evaluation is recorded as a
// test failure, but a number is still returned.
double slopeAt(const MExpression& s, double t)
{
    const double h = 1e-5;
    double a = 0;
    double b = 0;
    EXPECT_TRUE(s.evaluateAt(t - h, a, 't'));
    EXPECT_TRUE(s.evaluateAt(t + h, b, 't'));
    return (b - a) / (2 * h);
}

// On failure, the expression's text goes into the failure message and 0 is returned, so the
// caller's own check fails too.
double valueOf(const MExpression& e)
{
    double v = 0;
    EXPECT_TRUE(e.evaluate(v)) << e.plainText();
    return v;
}

TEST(MotionLineOptions, StoredFormByteForByte)
{
    Set set;
    // Read against the assignments below, the eight integers are version 1, multiple choice, graph
    // paper, graph of s, Quadratic, Cubic, Quartic and complexity.
    EXPECT_EQ(set.optionBytes(), ints({1, 0, 0, 0, 1, 0, 0, 0}));
    set.multipleChoice = 1;
    set.record.provideGraph = 1;
    set.record.graphOfFunction = 1;
    set.record.quadratic = 0;
    set.record.quartic = 1;
    set.record.complexity = 1;
    const QByteArray bytes = set.optionBytes();
    EXPECT_EQ(bytes, ints({1, 1, 1, 1, 0, 0, 1, 1}));
    Set read;
    // Storing and loading must reproduce both the bytes and the record field for field.
    loadObject(storeObject(set), read);
    EXPECT_EQ(read.optionBytes(), bytes);
    EXPECT_EQ(read.record, set.record);

    Set refused;
    // Version 2 must be refused, and the record must be left at its defaults rather than half
    // read.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 0, 0, 1, 0, 0, 0})), refused));
    EXPECT_EQ(refused.record, Record());
}

TEST(MotionLineOptions, HostileOptionsGenerateWithinTheBound)
{
    // Each row gives eight integers in the stored layout and the complexity expected after
    // loading. A complexity of 9 or INT32_MIN reads as 0, and 1 stays 1.
    const struct
    {
        const char* name;
        std::initializer_list<qint32> fields;
        int complexity;
    } rows[] = {
        {"no degree", {1, 1, 0, 0, 0, 0, 0, 0}, 0},
        {"graph of s without paper, complexity beyond", {1, 0, 0, 1, 1, 1, 1, 9}, 0},
        {"values beyond the boxes", {1, 5, -3, 7, 9, -9, 2, 1}, 1},
        {"negative complexity", {1, 0, 1, 0, 0, 0, 1, INT32_MIN}, 0},
    };
    for (const auto& row : rows) {
        Set set;
        loadObject(withOptionBytes<Set>(ints(row.fields)), set);
        // Every row must leave at least one degree ticked. The second row stores a graph of s with
        // no paper, which must be cleared on loading.
        EXPECT_TRUE(set.record.anyFamily()) << row.name;
        EXPECT_EQ(set.record.complexity, row.complexity) << row.name;
        EXPECT_TRUE(set.record.provideGraph || !set.record.graphOfFunction) << row.name;
        // The seed is reset per row so each row draws the same sequence, and each of eight
        // questions must be produced.
        runtimeSrand(5);
        for (int i = 0; i < 8; ++i)
            EXPECT_NE(make(set), nullptr) << row.name;
    }
}

TEST(MotionLineDrawing, WorkedExamples)
{
    // a = 11, b = 4: s = (t - 4)(t - 11), v = 2t - 15, one critical time 7.5;
    // |s(0)| = 44 gives 176, and with no turning time |v(16)| = 17 gives 34.
    const MExpression s = Set::positionFunction(Set::kQuadratic, 11, 4, false);
    EXPECT_TRUE(s.isEquivalent(MExpression("t^2 - 15t + 44"))) << s.plainText();
    const MExpression v = Set::velocityOf(s);
    EXPECT_TRUE(v.isEquivalent(MExpression("2t - 15"))) << v.plainText();
    MSolutionSet critical;
    findCriticalPoints(s, v, critical, false);
    ASSERT_EQ(critical.getCount(), 1);
    MExpression k;
    ASSERT_TRUE(critical.getSolution(0, k));
    EXPECT_DOUBLE_EQ(valueOf(k), 7.5);
    EXPECT_EQ(Set::yRange(s, critical), 176);
    // An empty solution set leaves only the ends of the drawing window to set the range.
    EXPECT_EQ(Set::yRange(v, MSolutionSet()), 34);

    // The quartic t^3 (t - 8): critical times 0 and 6, only 6 inside (0, 16);
    // the velocity turns at 4.
    const MExpression quartic = Set::positionFunction(Set::kQuartic, 8, 0, false);
    const MExpression qv = Set::velocityOf(quartic);
    MSolutionSet quarticCritical;
    findCriticalPoints(quartic, qv, quarticCritical, false);
    quarticCritical.restrictToInterval(0, false, 16, false);
    ASSERT_EQ(quarticCritical.getCount(), 1);
    ASSERT_TRUE(quarticCritical.getSolution(0, k));
    EXPECT_DOUBLE_EQ(valueOf(k), 6);
    MSolutionSet turning;
    // The sign changes of v' = 12t^2 - 48t = 12t(t - 4) are at 0 and 4, and only 4 survives the
    // restriction.
    findSignChangePoints(quartic, Set::velocityOf(qv), turning, false);
    turning.restrictToInterval(0, false, 16, false);
    ASSERT_EQ(turning.getCount(), 1);
    ASSERT_TRUE(turning.getSolution(0, k));
    EXPECT_DOUBLE_EQ(valueOf(k), 4);

    // Cubics: t (t - 8)^2 has rational critical times; t (t - 1)(t - 9) has
    // (10 +- sqrt 73) / 3. The drawing's test on the numbers agrees with
    // solving v = 0 for every a and b it can draw.
    EXPECT_TRUE(Set::hasRationalCriticalTimes(Set::kCubic, 8, 8));
    EXPECT_FALSE(Set::hasRationalCriticalTimes(Set::kCubic, 9, 1));
    // A pair counts as rational only when solving gives at least one time and no time holds a
    // Root. An empty solution set therefore counts as not rational.
    for (int a = 8; a <= 15; ++a) {
        for (int b = -8; b <= 15; ++b) {
            const MExpression cs = Set::positionFunction(Set::kCubic, a, b, b % 2 != 0);
            MSolutionSet times;
            findCriticalPoints(cs, Set::velocityOf(cs), times, false);
            bool rational = times.getCount() > 0;
            for (int i = 0; i < times.getCount(); ++i) {
                ASSERT_TRUE(times.getSolution(i, k));
                rational = rational && !k.containsType(MExpression::Root);
            }
            EXPECT_EQ(rational, Set::hasRationalCriticalTimes(Set::kCubic, a, b))
                << a << ", " << b << ": " << cs.plainText();
        }
    }
}

TEST(MotionLineQuestions, VelocityAtAGivenTime)
{
    Set set;
    // Complexity 1 asks for the velocity at one time. The question line must be five items, with
    // ";  at " second, " = " fourth and the time T last.
    set.record.complexity = 1;
    runtimeSrand(11);
    auto q = make(set);
    ASSERT_NE(q, nullptr);
    const MMathList line = onlyLine(q->question());
    ASSERT_EQ(line.getCount(), 5);
    EXPECT_TRUE(line.getAt(1)->textEquals(CString(";  at "), true));
    EXPECT_TRUE(line.getAt(3)->textEquals(CString(" = "), true));
    const MExpression* T = line.getAt(4)->expression();
    ASSERT_NE(T, nullptr);
    EXPECT_TRUE(T->isEquivalent(set.givenTime()));
    const MMathList answerLine = onlyLine(q->choice(q->answerIndex()));
    const MEquation* answer = equationAt(answerLine, 0);
    ASSERT_NE(answer, nullptr);
    // The answer's left side must be v evaluated at the same T that the question shows and that
    // givenTime() reports.
    EXPECT_TRUE(answer->lhs().isEquivalent(makeEvaluation(MExpression("v"), *T)));
    const QString prompt(q->prompt());
    EXPECT_TRUE(prompt.endsWith(QString(" at the given value for [t]: "))) << q->prompt();
    EXPECT_TRUE(QString(set.defaultDirections()).endsWith(" at the given value for [t]."));
}

TEST(MotionLineQuestions, AnIntegerStandInIsNeverASecondAnswer)
{
    // The integers that stand in for wrong velocities late in the search
    // are refused when they are the velocity asked for.
    Set set;
    set.record.complexity = 1;
    set.multipleChoice = 1;
    runtimeSrand(17);
    auto q = make(set);
    ASSERT_NE(q, nullptr);
    const MMathList& answer = q->choice(q->answerIndex());
    const MMathList answerLine = onlyLine(answer);
    const MEquation* shown = equationAt(answerLine, 0);
    ASSERT_NE(shown, nullptr);
    // w is read from the answer's right side. integerStandIn(w) must equal the answer in value,
    // while integerStandIn(w + 1) must be a bare expression worth w + 1 that differs from it.
    const int w = int(valueOf(shown->rhs()));
    EXPECT_TRUE(equalInValue(set.integerStandIn(w), answer));
    const MMathList other = set.integerStandIn(w + 1);
    ASSERT_NE(other.getExpression(), nullptr);
    EXPECT_EQ(int(valueOf(*other.getExpression())), w + 1);
    EXPECT_FALSE(equalInValue(other, answer));
}

TEST(MotionLineQuestions, GraphPaperAndDirections)
{
    struct Case
    {
        int provideGraph;
        int graphOfFunction;
        // The work shape, when present, always holds two elements. answerGraphs counts the answer
        // shape's elements.
        int answerGraphs; // -1: no shapes at all
        const char* ending;
    };
    // Without paper the directions end by naming the velocity function. Paper alone lets both s
    // and v be sketched, so there are two answer graphs. Paper with the graph of s leaves one
    // graph to sketch.
    for (const Case& c :
         {Case{0, 0, -1, "the velocity function [eval(v,t)]."},
          Case{1, 0, 2, "  You may use the blank graphs to sketch [eval(s,t)] and [eval(v,t)]."},
          Case{1, 1, 1,
               "  The graph of [eval(s,t)] is provided.  Use the blank graph to sketch "
               "[eval(v,t)]."}}) {
        SCOPED_TRACE(c.ending);
        Set set;
        set.record.provideGraph = c.provideGraph;
        set.record.graphOfFunction = c.graphOfFunction;
        runtimeSrand(21);
        auto q = make(set);
        ASSERT_NE(q, nullptr);
        EXPECT_TRUE(QString(set.defaultDirections()).endsWith(QString(c.ending)));
        EXPECT_TRUE(QString(set.defaultDirections())
                        .startsWith("A particle moves along a horizontal line.  Its position "
                                    "function is [eval(s,t)] for [t>=0].  For each problem, "
                                    "find the "));
        if (c.answerGraphs < 0) {
            EXPECT_EQ(q->workShape(), nullptr);
            EXPECT_EQ(q->answerShape(), nullptr);
            // Without paper there are no shapes, so the shape checks below are skipped.
            continue;
        }
        ASSERT_NE(q->workShape(), nullptr);
        ASSERT_NE(q->answerShape(), nullptr);
        EXPECT_EQ(q->workShape()->elementCount(), 2);
        EXPECT_EQ(q->answerShape()->elementCount(), c.answerGraphs);
        EXPECT_TRUE(q->alwaysShowWorkShape());
        EXPECT_TRUE(q->showAnswerWithWorkShape());
    }
}

TEST(MotionLineQuestions, VelocityIsTheDerivativeOverManySeeds)
{
    struct Preset
    {
        const char* name;
        int families[3];
        int complexity;
        int multipleChoice;
        int graphs;
    };
    // The families are written through familyField in index order 0 to 2. graphs sets only the
    // paper, never the graph of s.
    const Preset presets[] = {
        {"easy free", {1, 0, 0}, 0, 0, 1},    {"easy choice", {1, 0, 0}, 0, 1, 0},
        {"medium free", {0, 1, 0}, 0, 0, 0},  {"medium choice", {0, 1, 0}, 0, 1, 1},
        {"hard free", {0, 1, 0}, 1, 0, 1},    {"hard choice", {0, 1, 0}, 1, 1, 0},
        {"quartic free", {0, 0, 1}, 1, 0, 0}, {"every degree, choice", {1, 1, 1}, 0, 1, 1},
    };
    // Seeds run from 1 to propertySeeds(120) for every preset.
    const int seeds = propertySeeds(120);
    for (const Preset& p : presets) {
        SCOPED_TRACE(p.name);
        Set set;
        for (int i = 0; i < 3; ++i)
            *set.record.familyField(i) = p.families[i];
        set.record.complexity = p.complexity;
        set.record.provideGraph = p.graphs;
        set.multipleChoice = p.multipleChoice;
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            auto q = make(set);
            ASSERT_NE(q, nullptr) << "seed " << seed;
            const MMathList questionLine = onlyLine(q->question());
            const MEquation* position = equationAt(questionLine, 0);
            ASSERT_NE(position, nullptr);
            const MExpression& s = position->rhs();
            const MMathList& answerList = q->choice(q->answerIndex());
            const MMathList answerLine = onlyLine(answerList);
            const MEquation* answer = equationAt(answerLine, 0);
            ASSERT_NE(answer, nullptr) << answerList.plainText();
            // At complexity 1, T must lie in [2, 8] and the answer must be an integer within 1e-3
            // of the numeric slope. Otherwise the answer is a function of t, checked at five times
            // across (0, 16] with a relative tolerance, for example 3e-4 when the expected slope
            // is 30.
            if (p.complexity == 1) {
                const double T = valueOf(set.givenTime());
                EXPECT_GE(T, 2);
                EXPECT_LE(T, 8);
                const double w = valueOf(answer->rhs());
                EXPECT_EQ(w, std::round(w)) << answer->rhs().plainText();
                EXPECT_NEAR(w, slopeAt(s, T), 1e-3) << s.plainText();
            } else {
                for (double t : {0.5, 2.25, 7.75, 11.5, 15.0}) {
                    double shown = 0;
                    ASSERT_TRUE(answer->rhs().evaluateAt(t, shown, 't'));
                    const double expected = slopeAt(s, t);
                    EXPECT_NEAR(shown, expected, 1e-5 * std::max(1.0, std::fabs(expected)))
                        << s.plainText() << " at " << t;
                }
            }
            // Multiple choice uses a fixed space, while free response reserves the answer's height
            // plus a margin.
            EXPECT_EQ(q->spaceTrailing(),
                      p.multipleChoice ? Set::kMultipleChoiceSpace
                                       : answerList.measure().height() + Set::kSpaceBelowAnswer);
            // Five choice slots are scanned, and empty ones are skipped. Every wrong choice must
            // differ from the answer in value and either start with the answer's left side or be a
            // bare expression.
            for (int i = 0; i < 5; ++i) {
                if (i == q->answerIndex() || q->choice(i).getCount() == 0)
                    continue;
                EXPECT_FALSE(equalInValue(q->choice(i), answerList)) << q->choice(i).plainText();
                // Laid out as the answer is, but for the integers that
                // stand in late in the search.
                const MMathList wrongLine = onlyLine(q->choice(i));
                const MEquation* wrong = equationAt(wrongLine, 0);
                if (wrong)
                    EXPECT_EQ(wrong->lhs().plainText(), answer->lhs().plainText());
                else
                    EXPECT_NE(q->choice(i).getExpression(), nullptr) << q->choice(i).plainText();
            }
        }
    }
}

} // namespace

} // namespace motion_line_test
