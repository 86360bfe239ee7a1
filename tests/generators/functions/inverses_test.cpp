// "Inverses": the stored options byte for byte, options read from damaged
// files, and the questions of every family and variety over many seeds,
// each answer checked by composing the two functions at sample points.

#include "functions_support.h"

#include "document/MExpQuestion.h"
#include "generators/functions/MFunctionInverseTRVGenerator.h"
#include "graphics/plane/MGeometryGraph.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace inverses_test {

namespace {

using Record = MFunctionInverseTRVOptionsRecord;
using Set = MFunctionInverseTRVGenerator;

// The cast yields null for a question of another kind, and callers assert that it is not null.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// The record's complexity field holds the variety: kState, kFind or kFindAndGraph. Exactly one
// family flag is set.
Record only(int family, int complexity)
{
    Record r;
    r.complexity = complexity;
    r.linear = family == 0;
    r.higher = family == 1;
    r.rational = family == 2;
    return r;
}

// f(g(x)) = x wherever g is defined and f is defined at g(x), and at least
// at some sample points.
::testing::AssertionResult composesToIdentity(const MExpression& f, const MExpression& g)
{
    // Points where g is undefined, or f is undefined at g(x), are skipped. The tolerance is
    // relative: 1e-6 at x = 0.37 and 4.69e-6 at x = 4.69.
    int checked = 0;
    for (double x : samplePoints()) {
        const std::optional<double> inner = valueAt(g, x);
        if (!inner)
            continue;
        const std::optional<double> outer = valueAt(f, *inner);
        if (!outer)
            continue;
        ++checked;
        if (std::fabs(*outer - x) > 1e-6 * std::max(1.0, std::fabs(x)))
            return ::testing::AssertionFailure()
                   << "f(g(" << x << ")) = " << *outer << " for f = "
                   << f.editableText(false).constData() << ", g = "
                   << g.editableText(false).constData();
    }
    // At least 3 of the 11 sample points must be checked, so functions whose domains barely
    // overlap cannot pass without testing anything.
    if (checked < 3)
        return ::testing::AssertionFailure() << "defined at only " << checked << " points";
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(FunctionInverses, OptionBytesAfterTheBaseRecord)
{
    Set set;
    // The changed positions follow the fields that are set. Multiple choice changes the second
    // byte, complexity 2 the third, Rational the sixth, and alwaysX the last.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 1, 1, 1, 1, 1, 0}).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    set.record.complexity = 2;
    set.record.rational = 0;
    set.record.alwaysX = 1;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 2, 1, 1, 0, 1, 1}).toHex());
    EXPECT_EQ(CString(set.GetRuntimeClass()->getBaseClassName()), CString("MGenerator"));
}

TEST(FunctionInverses, OptionsReadFromAFileTakeTheDialogsRules)
{
    struct Case
    {
        QByteArray stored;
        QByteArray normalised;
    };
    // A record that is valid comes back unchanged. A variety of 7 or -1 returns to 1. Flags of 5
    // and 9 become 1. A first byte of 0 is accepted and rewritten as 1.
    const Case cases[] = {
        {ints({1, 1, 0, 0, 1, 0, 0, 1}), ints({1, 1, 0, 0, 1, 0, 0, 1})},
        // A variety past the radio group would leave the answer empty.
        {ints({1, 0, 7, 1, 1, 1, 1, 0}), ints({1, 0, 1, 1, 1, 1, 1, 0})},
        {ints({1, 0, -1, 1, 0, 0, 1, 0}), ints({1, 0, 1, 1, 0, 0, 1, 0})},
        // No family: Linear, as the dialog's rule has it.
        {ints({1, 0, 2, 0, 0, 0, 5, 9}), ints({1, 0, 2, 1, 0, 0, 1, 1})},
        {ints({0, 3, 0, 0, 0, 1, 0, 0}), ints({1, 1, 0, 0, 0, 1, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(3);
        // Each normalised record must produce five questions.
        for (int i = 0; i < 5; ++i)
            ASSERT_NE(make(set), nullptr);
    }
}

TEST(FunctionInverses, DamagedOrNewerRecordsChangeNoOption)
{
    // One record has an unknown first byte and the other is one byte short. Both must be refused.
    const QByteArray damaged[] = {
        withOptionBytes<Set>(ints({2, 0, 1, 1, 1, 1, 1, 0})),
        withOptionBytes<Set>(ints({1, 0, 1, 1, 1, 1, 1})),
    };
    for (const QByteArray& bytes : damaged) {
        Set set;
        // These fields are set away from their defaults first. A partial read or a reset to
        // defaults would then show up as a change.
        set.record.complexity = 0;
        set.record.higher = 0;
        EXPECT_FALSE(tryLoadObject(bytes, set));
        EXPECT_EQ(set.record.complexity, 0);
        EXPECT_EQ(set.record.higher, 0);
        EXPECT_EQ(set.multipleChoice, 0);
    }
}

// Stating whether two functions are inverses: exactly the two choices "Yes"
// and "No", and the answer is right.
TEST(FunctionInverses, StatingHasYesAndNoAndTheRightOne)
{
    for (int family = 0; family < 3; ++family) {
        SCOPED_TRACE(family);
        auto set = setWith<Set>(only(family, Record::kState), 1);
        runtimeSrand(11 + family);
        int yes = 0;
        const int seeds = scaledSeeds(120);
        for (int i = 0; i < seeds; ++i) {
            const auto q = make(*set);
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->numChoices(), 2);
            std::set<QString> shown;
            for (int c = 0; c < 2; ++c)
                shown.insert(q->choice(c).plainText().toQString());
            // The choices are compared as a set, so the order of "Yes" and "No" does not matter.
            EXPECT_EQ(shown, (std::set<QString>{"Yes", "No"}));
            const std::vector<const MEquation*> given = equationsOf(q->question());
            ASSERT_EQ(given.size(), 2u);
            // The pair counts as inverses only when they compose to the identity in both orders.
            const bool inverses = composesToIdentity(given[0]->rhs(), given[1]->rhs()) &&
                                  composesToIdentity(given[1]->rhs(), given[0]->rhs());
            const QString answer = q->choice(q->answerIndex()).plainText().toQString();
            EXPECT_EQ(answer, inverses ? "Yes" : "No")
                << given[0]->rhs().editableText(false).constData() << " and "
                << given[1]->rhs().editableText(false).constData();
            yes += inverses;
            EXPECT_EQ(q->spaceTrailing(), Set::kMultipleChoiceSpace);
            EXPECT_EQ(CString(q->prompt()), CString("Are these function inverses?  "));
        }
        // About half of each.
        EXPECT_GT(yes, seeds / 4);
        EXPECT_LT(yes, seeds * 3 / 4);
    }
}

// Finding the inverse: the answer composes with the given function to the
// identity both ways; no wrong choice does.
TEST(FunctionInverses, EveryAnswerIsTheInverseAndNoWrongChoiceIs)
{
    for (int family = 0; family < 3; ++family) {
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
            SCOPED_TRACE(testing::Message() << family << " " << multipleChoice);
            Record options = only(family, Record::kFind);
            auto set = setWith<Set>(options, multipleChoice);
            runtimeSrand(100 + family * 2 + multipleChoice);
            // With alwaysX left at the record's default, at least one given function over the
            // seeds must use the letter n.
            bool sawN = false;
            for (int i = 0; i < scaledSeeds(150); ++i) {
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                EXPECT_EQ(q->spaceTrailing(), multipleChoice ? Set::kMultipleChoiceSpace
                                                             : Set::kFreeResponseSpace);
                const std::vector<const MEquation*> given = equationsOf(q->question());
                ASSERT_EQ(given.size(), 1u);
                const MExpression& f = given[0]->rhs();
                const std::vector<const MEquation*> answer =
                    equationsOf(q->choice(q->answerIndex()));
                ASSERT_EQ(answer.size(), 1u);
                const MExpression& g = answer[0]->rhs();
                EXPECT_TRUE(composesToIdentity(f, g));
                EXPECT_TRUE(composesToIdentity(g, f));
                sawN |= QByteArray(f.variableSymbols(true, true).constData()).contains('n');
                if (!multipleChoice)
                    continue;
                for (int c = 0; c < q->numChoices(); ++c) {
                    if (c == q->answerIndex())
                        continue;
                    const std::vector<const MEquation*> wrong = equationsOf(q->choice(c));
                    ASSERT_EQ(wrong.size(), 1u);
                    // A wrong choice fails if it composes to the identity with f in this one
                    // order.
                    EXPECT_FALSE(composesToIdentity(f, wrong[0]->rhs()));
                }
            }
            EXPECT_TRUE(sawN);
        }
    }
}

// Finding and graphing: the answer is the small graph; with a blank graph
// the question carries the large grid and the red overlay.
TEST(FunctionInverses, GraphingCarriesTheGraphsAsked)
{
    // With provideGraph on, the question must carry both a work shape and an answer shape. With it
    // off, it must carry neither.
    for (int provide = 0; provide < 2; ++provide) {
        Record options;
        options.complexity = Record::kFindAndGraph;
        options.provideGraph = provide;
        options.alwaysX = 1;
        auto set = setWith<Set>(options, 1);
        runtimeSrand(21 + provide);
        for (int i = 0; i < scaledSeeds(30, 10); ++i) {
            const auto q = make(*set);
            ASSERT_NE(q, nullptr);
            // The answer holds the graph as a figure (a plain shape copy).
            const MShape* answer = figureInText(q->choice(q->answerIndex()));
            ASSERT_NE(answer, nullptr);
            // The answer figure must hold more than two elements.
            EXPECT_GT(answer->elementCount(), 2);
            EXPECT_EQ(q->workShape() != nullptr, provide != 0);
            EXPECT_EQ(q->answerShape() != nullptr, provide != 0);
            if (const auto* work = dynamic_cast<const MGeometryGraph*>(q->workShape())) {
                // A work shape that is a graph must have the blank-graph width.
                EXPECT_EQ(work->deviceWidth(), Set::kBlankGraph);
            }
            // Every wrong graph differs from the answer's.
            for (int c = 0; c < q->numChoices(); ++c)
                if (c != q->answerIndex()) {
                    // Choices are compared with ==, so every wrong choice must differ from the
                    // answer as a whole.
                    EXPECT_FALSE(q->choice(c) == q->choice(q->answerIndex()));
                }
        }
    }
}

} // namespace inverses_test
