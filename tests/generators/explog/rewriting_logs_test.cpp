// "Exponents and logarithms": the stored options byte for byte, options
// read from damaged files, the descriptions, and the questions of every
// preset over many seeds: the answer holds the question's base, exponent
// and argument in the other form, and a numeric triple is true.

#include "trig_support.h"

#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/explog/MRewritingLogsTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace rewriting_logs_test {

namespace {

using Record = MRewritingLogsTRVOptionsRecord;
using Set = MRewritingLogsTRVGenerator;

// Seeds the runtime generator first, so a given seed and set of options always yield the same
// question; the produced question is taken as an MExpQuestion without a runtime check.
std::unique_ptr<MExpQuestion> make(Set& set, unsigned seed)
{
    runtimeSrand(seed);
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.produceQuestion()));
}

// The (base, exponent, argument) an equation states in either form; false
// for any other equation.
bool readTriple(const MEquation& eq, MExpression& b, MExpression& y, MExpression& x)
{
    const MExpression& l = eq.lhs();
    // An lhs with other than two children is neither form, so the equation gives no triple and the
    // function returns false.
    if (l.childCount() != 2)
        return false;
    // Logarithm form log_b(x) = y: child 0 is the base, child 1 the argument, and the rhs is the
    // exponent, so log_2 8 = 3 gives b = 2, x = 8, y = 3.
    if (l.nodeType() == MExpression::Logarithm) {
        b = *l.child(0);
        x = *l.child(1);
        y = eq.rhs();
        return true;
    }
    // Exponential form b^y = x: child 0 is the base, child 1 the exponent, and the rhs the
    // argument, so 2^3 = 8 gives the same triple as log_2 8 = 3. This lets the test compare the
    // two forms member by member.
    if (l.nodeType() == MExpression::Power) {
        b = *l.child(0);
        y = *l.child(1);
        x = eq.rhs();
        return true;
    }
    return false;
}

} // namespace

TEST(RewritingLogs, OptionBytesAfterTheBaseRecord)
{
    Set set;
    // The four ints are a leading 1, the multiple-choice flag, then the record's numericAlgebraic
    // and rewriteForm. A fresh set has zero in the last three.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 0, 0}).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    set.record = {2, 1};
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 2, 1}).toHex());
}

TEST(RewritingLogs, OptionsReadFromAFileTakeTheDialogsRules)
{
    struct Case
    {
        QByteArray stored, normalised;
    };
    // In-range values are kept as stored. An out-of-range pair such as (3, 2) resets both to 0. A
    // flag of 4 becomes 1, and the negatives become 0. Each normalised set must still make a
    // question for ten seeds.
    const Case cases[] = {
        {ints({1, 0, 1, 1}), ints({1, 0, 1, 1})},
        {ints({1, 0, 3, 2}), ints({1, 0, 0, 0})},
        {ints({1, 4, -1, -1}), ints({1, 1, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.optionBytes().toHex(), c.normalised.toHex());
        for (unsigned seed = 1; seed <= 10; ++seed) {
            ASSERT_NE(make(set, seed), nullptr);
        }
    }
    // A leading 2 is refused, and the failed load leaves the rewriteForm of 1 already set in
    // place.
    Set set;
    set.record.rewriteForm = 1;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 0, 0})), set));
    EXPECT_EQ(set.record.rewriteForm, 1);
}

TEST(RewritingLogs, DirectionsAndDescriptions)
{
    struct Case
    {
        Record options;
        const char* description;
        const char* directions;
        const char* prompt;
    };
    // numericAlgebraic 0 or 1 puts Numeric or Algebraic into the description, while 2 leaves it
    // out. rewriteForm 0 asks for exponential form and 1 for logarithmic form.
    const Case cases[] = {
        {{0, 0},
         "Rewriting Numeric Logarithmic Equations in Exponential Form",
         "Rewrite each equation in exponential form.",
         "Rewrite in exponential form: "},
        {{1, 1},
         "Rewriting Algebraic Exponential Equations in Logarithmic Form",
         "Rewrite each equation in logarithmic form.",
         "Rewrite in logarithmic form: "},
        {{2, 0},
         "Rewriting Logarithmic Equations in Exponential Form",
         "Rewrite each equation in exponential form.",
         "Rewrite in exponential form: "},
        {{2, 1},
         "Rewriting Exponential Equations in Logarithmic Form",
         "Rewrite each equation in logarithmic form.",
         "Rewrite in logarithmic form: "},
    };
    for (const Case& c : cases) {
        Set set;
        set.record = c.options;
        const auto q = make(set, 1);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(set.description(), CString(c.description));
        EXPECT_EQ(set.defaultDirections(), CString(c.directions));
        EXPECT_EQ(q->prompt(), CString(c.prompt));
    }
}

// log_b(x) = y is answered by b^y = x and b^y = x by log_b(x) = y, with
// the same three members; a numeric triple holds (b^y = x in value); the
// wrong choices are equations too. A numeric exponent of 1 (log_5 5 = 1)
// turns up.
TEST(RewritingLogs, TheAnswerHoldsTheSameTripleInTheOtherForm)
{
    const Record cases[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    const int seeds = scaledSeeds(300, 20);
    for (const Record& options : cases) {
        SCOPED_TRACE(testing::Message() << options.numericAlgebraic << options.rewriteForm);
        Set set;
        set.record = options;
        set.setAnswerFormat(MQuestion::kMultipleChoice);
        bool exponentOne = false;
        for (int seed = 1; seed <= seeds; ++seed) {
            const auto q = make(set, seed);
            ASSERT_NE(q, nullptr);
            const MEquation* shown = q->question().getAt(0)->equation();
            const MEquation* answer = q->choice(q->answerIndex()).getAt(0)->equation();
            ASSERT_TRUE(shown && answer);
            // rewriteForm 0 shows a logarithm to be rewritten as a power, and 1 shows a power. The
            // answer's lhs must be of the other type.
            const int shownType =
                options.rewriteForm == 0 ? MExpression::Logarithm : MExpression::Power;
            EXPECT_EQ(shown->lhs().nodeType(), shownType);
            EXPECT_NE(answer->lhs().nodeType(), shownType);
            MExpression b1, y1, x1, b2, y2, x2;
            ASSERT_TRUE(readTriple(*shown, b1, y1, x1));
            ASSERT_TRUE(readTriple(*answer, b2, y2, x2));
            EXPECT_TRUE(b1.isEquivalent(b2));
            EXPECT_TRUE(y1.isEquivalent(y2));
            EXPECT_TRUE(x1.isEquivalent(x2));
            // When all three members evaluate, b^y must equal x within a relative 1e-9. A member
            // with no value is allowed only when numericAlgebraic is not 0.
            double b = 0, y = 0, x = 0;
            if (b1.evaluate(b) && y1.evaluate(y) && x1.evaluate(x)) {
                EXPECT_NEAR(std::pow(b, y), x, 1e-9 * std::max(1.0, std::fabs(x))) << seed;
                // Records whether any seed gave y = 1. For numeric options, at least one such
                // question must appear over all the seeds.
                exponentOne = exponentOne || y == 1;
            } else {
                EXPECT_NE(options.numericAlgebraic, 0);
            }
            // Every one of the five choices, wrong ones included, must hold an equation rather
            // than a bare expression.
            for (int i = 0; i < 5; ++i) {
                EXPECT_NE(q->choice(i).getAt(0)->equation(), nullptr);
            }
        }
        if (options.numericAlgebraic == 0) {
            EXPECT_TRUE(exponentOne);
        }
    }
}

} // namespace rewriting_logs_test
