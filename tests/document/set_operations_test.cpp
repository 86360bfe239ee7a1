// The document's operations on its sets: regenerating all, scaling to a new
// total, carrying directions over, merging, regrouping and scrambling.

#include "document_support.h"
#include "framework_topics.h"

#include "document/MReadOnlyGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace set_operations_test {

namespace {

// The teacher's own questions are told apart by their registered name; this
// program has no such topic, so a pool set stands in under that name.
class OwnQuestionsTestSet : public MPoolTestGenerator
{
public:
    // Hiding MPoolTestGenerator's record with this one makes GetRuntimeClass report the name
    // registered below, so these sets behave like pool sets but carry the own-questions name.
    static CRuntimeClass record;
    CRuntimeClass* GetRuntimeClass() const override { return &record; }
};

// Registered under the own-questions name, with a factory that builds this test class.
CRuntimeClass OwnQuestionsTestSet::record(
    "MCustomQuestionGenerator", "CObject", []() -> CObject* { return new OwnQuestionsTestSet; }, 1);

// The questions' values (signature slot 1) tell where a question came from.
int valueOf(const MQuestion* question)
{
    // makeTestQuestion stores its value as the second signature field, so a question made from 205
    // returns 205; the expected numbers below rest on this.
    return question->signature()[1];
}

// Adds count questions valued firstValue, firstValue+1 and on, then sets the directions; returning
// the set lets it be built and appended in one expression.
template <class Set> Set* filled(Set* set, int count, int firstValue, const char* directions)
{
    for (int i = 0; i < count; ++i)
        set->addQuestion(makeTestQuestion(firstValue + i));
    set->setDirections(directions);
    return set;
}

std::vector<int> counts(const MDocument& document)
{
    std::vector<int> result;
    for (int i = 0; i < document.setCount(); ++i)
        result.push_back(document.setAt(i)->questionCount());
    return result;
}

// Collects effectiveDirections rather than defaultDirections, so directions changed by the
// document's operations are what get compared.
std::vector<CString> directionsOf(const MDocument& document)
{
    std::vector<CString> result;
    for (int i = 0; i < document.setCount(); ++i)
        result.push_back(document.setAt(i)->effectiveDirections());
    return result;
}

class SetOperationsTest : public DocumentTest
{
protected:
    // The supply is reset and the random source seeded with a fixed 8, so every test draws the
    // same new questions and the same shuffles.
    void SetUp() override
    {
        DocumentTest::SetUp();
        MPoolTestGenerator::resetSupply();
        runtimeSrand(8);
    }
    // Reset again so supply state left by this test does not reach the next.
    void TearDown() override
    {
        MPoolTestGenerator::resetSupply();
        DocumentTest::TearDown();
    }
};

} // namespace

TEST_F(SetOperationsTest, ScalingSharesTheTotalByTheSetsSizes)
{
    enum Kind
    {
        Generated,
        Own,
        ReadOnly
    };
    struct Case
    {
        const char* name;
        std::vector<std::pair<Kind, int>> sets;
        int target;
        bool changed;
        std::vector<int> after;
        const char* message;
    };
    // Sets of 10 and 5 keep their 2:1 ratio, as 20 and 10 for 30 and as 2 and 1 for 3. An own set
    // keeps its 1, so the pool set takes the other 19 of 20. An empty set still gets 1, leaving 5
    // for the set of 4. Two sets have a minimum of 2 and two pool sets a maximum of 200, so 1 and
    // 201 are refused with a message.
    const Case cases[] = {
        {"grow", {{Generated, 10}, {Generated, 5}}, 30, true, {20, 10}, ""},
        {"shrink", {{Generated, 10}, {Generated, 5}}, 3, true, {2, 1}, ""},
        {"own questions stay", {{Own, 1}, {Generated, 9}}, 20, true, {1, 19}, ""},
        {"read-only cannot grow", {{ReadOnly, 4}}, 5, false, {4}, "Quantity Too High"},
        {"read-only shortened", {{ReadOnly, 4}}, 2, true, {2}, ""},
        {"same total", {{Generated, 10}, {Generated, 5}}, 15, false, {10, 5}, ""},
        {"below the minimum",
         {{Generated, 3}, {Generated, 3}},
         1,
         false,
         {3, 3},
         "Quantity Too Low"},
        {"above the maximum",
         {{Generated, 100}, {Generated, 100}},
         201,
         false,
         {100, 100},
         "Quantity Too High"},
        {"even halves", {{Generated, 100}, {Generated, 100}}, 150, true, {75, 75}, ""},
        {"an empty set gets its minimum", {{Generated, 4}, {Generated, 0}}, 6, true, {5, 1}, ""},
        {"every set empty: equal shares", {{Generated, 0}, {Generated, 0}}, 6, true, {3, 3}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so infoTitles holds only this case's messages; an empty join matches
        // the empty message of the cases that expect none.
        reporter().clear();
        MDocument document;
        int value = 1;
        for (const auto& [kind, count] : c.sets) {
            MGenerator* set = nullptr;
            if (kind == Generated)
                set = filled(new MPoolTestGenerator, count, value, "Add one.");
            else if (kind == Own)
                set = filled(new OwnQuestionsTestSet, count, value, "Yours.");
            else
                set = filled(new MReadOnlyGenerator, count, value, "Read.");
            // Sets start 200 values apart, so set i's question q has the value 1 + 200*i + q
            // unless it was replaced.
            value += 200;
            document.appendSet(set);
        }
        document.renumber();
        const std::vector<int> before = counts(document);
        EXPECT_EQ(document.scaleTo(c.target), c.changed);
        EXPECT_EQ(counts(document), c.after);
        EXPECT_EQ(reporter().infoTitles.join(','), QString(c.message));
        for (int i = 0; i < document.setCount(); ++i) {
            const MGenerator* set = document.setAt(i);
            // A read-only set is never regenerated, even when the scale changed it: the shortened
            // read-only case keeps its first two questions.
            const bool regenerated = c.changed && c.sets[size_t(i)].first != ReadOnly;
            // Regenerated sets hold only new questions (the supply counts
            // from 1000); the others keep their first questions.
            for (int q = 0; q < set->questionCount(); ++q) {
                if (regenerated)
                    EXPECT_GE(valueOf(set->questionAt(q)), 1000) << i;
                else
                    EXPECT_EQ(valueOf(set->questionAt(q)), 1 + 200 * i + q) << i;
            }
            if (!c.changed) {
                EXPECT_EQ(set->questionCount(), before[size_t(i)]);
            }
        }
    }
}

// Current is the sum 7 + 1 + 4. The expected minimum of 3 is one per set; the maximum of 105
// counts the own and read-only sets at their sizes, 1 and 4, with 100 for the pool set.
TEST_F(SetOperationsTest, ScaleTotals)
{
    MDocument document;
    document.appendSet(filled(new MPoolTestGenerator, 7, 1, "A"));
    document.appendSet(filled(new OwnQuestionsTestSet, 1, 100, "B"));
    document.appendSet(filled(new MReadOnlyGenerator, 4, 200, "C"));
    document.renumber();
    int current = 0;
    int minimum = 0;
    int maximum = 0;
    document.scaleTotals(current, minimum, maximum);
    EXPECT_EQ(current, 12);
    EXPECT_EQ(minimum, 3);
    EXPECT_EQ(maximum, 105);
    // An empty document refuses quietly.
    MDocument empty;
    EXPECT_FALSE(empty.scaleTo(5));
    EXPECT_TRUE(reporter().infoTitles.isEmpty());
}

// Only the pool set with questions gets new ones; the read-only set keeps its value 201, the empty
// pool set stays empty, and true reports that something was regenerated.
TEST_F(SetOperationsTest, RegenerateAllSkipsReadOnlySets)
{
    MDocument document;
    document.appendSet(filled(new MPoolTestGenerator, 3, 1, "A"));
    document.appendSet(filled(new MReadOnlyGenerator, 2, 201, "B"));
    document.appendSet(filled(new MPoolTestGenerator, 0, 0, "C"));
    EXPECT_TRUE(document.regenerateAll(false));
    EXPECT_EQ(counts(document), (std::vector<int>{3, 2, 0}));
    for (int q = 0; q < 3; ++q)
        EXPECT_GE(valueOf(document.setAt(0)->questionAt(q)), 1000);
    EXPECT_EQ(valueOf(document.setAt(1)->questionAt(0)), 201);

    // No set that can be regenerated has a question.
    MDocument readOnly;
    readOnly.appendSet(filled(new MReadOnlyGenerator, 2, 1, "B"));
    readOnly.appendSet(filled(new MPoolTestGenerator, 0, 0, "C"));
    EXPECT_FALSE(readOnly.regenerateAll(false));
}

TEST_F(SetOperationsTest, DirectionsCarryOverToTheRunThatSharedThem)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> directions;
        bool yes;
        bool alreadyAsked;
        std::vector<const char*> after;
        int questions;
    };
    // The edited set always takes the new directions. Yes carries them over the following sets
    // that had the old ones, no leaves those, and an earlier ask carries them over without asking
    // again. The run ends at the first set with other directions; with no following set of the old
    // directions nothing is asked.
    const Case cases[] = {
        {"yes", {"Old.", "Old.", "Old."}, true, false, {"New.", "New.", "New."}, 1},
        {"no", {"Old.", "Old.", "Old."}, false, false, {"New.", "Old.", "Old."}, 1},
        {"asked before", {"Old.", "Old.", "Old."}, false, true, {"New.", "New.", "New."}, 0},
        {"other directions end the run",
         {"Old.", "Old.", "Other.", "Old."},
         true,
         false,
         {"New.", "New.", "Other.", "Old."},
         1},
        {"nothing follows", {"Old.", "Other."}, true, false, {"New.", "Other."}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reporter().clear();
        reporter().answerYes = c.yes;
        MDocument document;
        // A set before the edited one is left alone.
        document.appendSet(filled(new MPoolTestGenerator, 1, 1, "Old."));
        for (const char* d : c.directions)
            document.appendSet(filled(new MPoolTestGenerator, 1, 1, d));
        // The edited set is the first of the case's sets, since one set stands before them.
        MGenerator* edited = document.setAt(1);
        EXPECT_TRUE(document.propagateDirections(edited, "Old.", "New.", c.alreadyAsked));
        std::vector<CString> expected = {"Old."};
        for (const char* d : c.after)
            expected.push_back(d);
        EXPECT_EQ(directionsOf(document), expected);
        EXPECT_EQ(reporter().questionTitles.size(), c.questions);
    }
    MDocument document;
    document.appendSet(filled(new MPoolTestGenerator, 1, 1, "Same."));
    EXPECT_FALSE(document.propagateDirections(document.setAt(0), "Same.", "Same.", false));
}

// The two pool sets with directions A merge though B lies between them, the second's questions
// following the first's; the two own-question sets with A stay apart, which gives counts 4, 1, 1,
// 1.
TEST_F(SetOperationsTest, ConsolidateMergesSetsOfTheSameKindOnly)
{
    MDocument document;
    document.setStartNum(1);
    document.appendSet(filled(new MPoolTestGenerator, 2, 1, "A"));
    document.appendSet(filled(new MPoolTestGenerator, 1, 201, "B"));
    document.appendSet(filled(new MPoolTestGenerator, 2, 401, "A"));
    document.appendSet(filled(new OwnQuestionsTestSet, 1, 601, "A"));
    document.appendSet(filled(new OwnQuestionsTestSet, 1, 801, "A"));
    EXPECT_TRUE(document.consolidate());
    ASSERT_EQ(counts(document), (std::vector<int>{4, 1, 1, 1}));
    const int values[] = {1, 2, 401, 402};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(valueOf(document.setAt(0)->questionAt(i)), values[i]);
    // Numbering runs on from the start number across the merged sets: the fourth question of the
    // first set is 4 and the next set begins at 5.
    EXPECT_EQ(document.setAt(0)->questionAt(3)->number(), 4);
    EXPECT_EQ(document.setAt(1)->questionAt(0)->number(), 5);
    EXPECT_FALSE(document.consolidate());
}

TEST_F(SetOperationsTest, RegroupingMovesEqualDirectionsTogether)
{
    MDocument document;
    document.setStartNum(1);
    const char* order[] = {"A", "B", "A", "D", "B"};
    // Set i holds the single value 100*i, so a value tells the set's original position.
    for (int i = 0; i < 5; ++i)
        document.appendSet(filled(new MPoolTestGenerator, 1, 100 * i, order[i]));
    EXPECT_TRUE(document.regroupByDirections());
    EXPECT_EQ(directionsOf(document), (std::vector<CString>{"A", "A", "B", "B", "D"}));
    // Within a group the earlier set stays first.
    EXPECT_EQ(valueOf(document.setAt(1)->questionAt(0)), 200);
    EXPECT_EQ(valueOf(document.setAt(3)->questionAt(0)), 400);
    // The last set's question is numbered 5, so the regrouped sets were renumbered from 1.
    EXPECT_EQ(document.setAt(4)->questionAt(0)->number(), 5);
    EXPECT_FALSE(document.regroupByDirections());
}

TEST_F(SetOperationsTest, ScramblingAcrossSetsMakesOneSetPerRun)
{
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        runtimeSrand(unsigned(seed));
        MDocument document;
        document.setStartNum(1);
        MGenerator* a = filled(new MPoolTestGenerator, 3, 100, "A");
        MGenerator* b = filled(new MPoolTestGenerator, 3, 200, "B");
        document.appendSet(a);
        document.appendSet(b);
        // An empty set of other directions drops out (and is deleted).
        document.appendSet(filled(new MPoolTestGenerator, 0, 0, "C"));
        EXPECT_TRUE(document.scrambleAllQuestions());
        int total = 0;
        bool seenA = false;
        bool seenB = false;
        QList<int> values;
        for (int i = 0; i < document.setCount(); ++i) {
            const MGenerator* set = document.setAt(i);
            ASSERT_GT(set->questionCount(), 0);
            // Values 100 to 102 come from set a and 200 to 202 from b, so the hundreds give origin
            // 1 or 2.
            const int origin = valueOf(set->questionAt(0)) / 100;
            // Each set is one run of questions from one origin, with the
            // origin's directions; the first run of each is the set itself.
            for (int q = 0; q < set->questionCount(); ++q) {
                EXPECT_EQ(valueOf(set->questionAt(q)) / 100, origin);
                values << valueOf(set->questionAt(q));
                EXPECT_EQ(set->questionAt(q)->number(), ++total);
            }
            EXPECT_EQ(set->effectiveDirections(), CString(origin == 1 ? "A" : "B"));
            bool& seen = origin == 1 ? seenA : seenB;
            // A set object is reused for its origin's first run only; each later run of that
            // origin is a different set.
            EXPECT_EQ(set == (origin == 1 ? a : b), !seen);
            seen = true;
            // Two neighbouring runs of one origin would have been a single set, so neighbours must
            // differ.
            if (i > 0) {
                EXPECT_NE(valueOf(document.setAt(i - 1)->questionAt(0)) / 100, origin);
            }
        }
        std::sort(values.begin(), values.end());
        // Sorting checks that no question was lost or duplicated, whatever order the scramble
        // chose.
        EXPECT_EQ(values, (QList<int>{100, 101, 102, 200, 201, 202}));
    }

    // One set of five: one set, the same questions.
    MDocument single;
    single.appendSet(filled(new MPoolTestGenerator, 5, 1, "A"));
    EXPECT_TRUE(single.scrambleAllQuestions());
    ASSERT_EQ(single.setCount(), 1);
    EXPECT_EQ(single.setAt(0)->questionCount(), 5);
    // One set of one question: nothing to do.
    MDocument one;
    one.appendSet(filled(new MPoolTestGenerator, 1, 1, "A"));
    EXPECT_FALSE(one.scrambleAllQuestions());
    EXPECT_FALSE(one.scrambleByDirections());
}

TEST_F(SetOperationsTest, ScramblingByDirectionsStaysWithinEachRun)
{
    MDocument document;
    document.appendSet(filled(new MPoolTestGenerator, 2, 100, "A"));
    document.appendSet(filled(new MPoolTestGenerator, 2, 200, "A"));
    document.appendSet(filled(new MPoolTestGenerator, 2, 300, "B"));
    document.appendSet(filled(new MPoolTestGenerator, 2, 400, "A"));
    EXPECT_TRUE(document.scrambleByDirections());
    // The sets of A before B, then B, then the last A: no question crosses
    // into another run.
    QStringList runs;
    for (int i = 0; i < document.setCount(); ++i) {
        const MGenerator* set = document.setAt(i);
        for (int q = 0; q < set->questionCount(); ++q) {
            const int origin = valueOf(set->questionAt(q)) / 100;
            // Origins 1 and 2 form the first run of A, 3 the run of B and 4 the A after B; listing
            // each run when first seen gives exactly three only if no question crossed a run's
            // border.
            const QString run = origin <= 2 ? "A1" : origin == 3 ? "B" : "A2";
            if (runs.isEmpty() || runs.last() != run)
                runs << run;
        }
    }
    EXPECT_EQ(runs, (QStringList{"A1", "B", "A2"}));
}

TEST_F(SetOperationsTest, AFurtherVersionKeepsEveryQuestionAndRenumbers)
{
    MDocument document;
    document.setStartNum(1);
    document.appendSet(filled(new MPoolTestGenerator, 4, 100, "A"));
    document.appendSet(filled(new MPoolTestGenerator, 4, 200, "B"));
    document.appendSet(filled(new MPoolTestGenerator, 4, 300, "A"));
    document.renumber();
    // The flag values are applied one after another to the same document, so each starts from the
    // last one's result; each must keep all twelve questions and number them 1 to 12 in order.
    for (int flags : {0x02 | 0x04, 0x08, 0x10}) {
        SCOPED_TRACE(flags);
        document.applyVersionChanges(flags);
        QList<int> values;
        int number = 0;
        for (int i = 0; i < document.setCount(); ++i) {
            for (int q = 0; q < document.setAt(i)->questionCount(); ++q) {
                const MQuestion* question = document.setAt(i)->questionAt(q);
                values << valueOf(question);
                EXPECT_EQ(question->number(), ++number);
            }
        }
        std::sort(values.begin(), values.end());
        EXPECT_EQ(values, (QList<int>{100, 101, 102, 103, 200, 201, 202, 203, 300, 301, 302, 303}));
    }
}

} // namespace set_operations_test
