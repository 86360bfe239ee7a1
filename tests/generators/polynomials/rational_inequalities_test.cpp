// "Rational inequalities": the stored options byte for byte, options read
// from damaged files, the two forms that combine terms, and the questions of
// every form over many seeds, each answer checked against the shown
// inequality itself.

#include "poly_graph_support.h"

#include "document/MExpQuestion.h"
#include "document/MQuestion.h"
#include "generators/polynomials/MRationalInequalitiesGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace rational_inequalities_test {

namespace {

using Set = MRationalInequalitiesGenerator;
using Record = MRationalInequalitiesOptionsRecord;

// Builds the stored option bytes in the order the generator writes them: the version 1 and the
// multiple-choice flag as ints, the fractions and multiplicities flags as single bytes, then the
// complexity as an int; record(0, 0, 0, 1) is a new set's options.
QByteArray record(int multipleChoice, int fractions, int multiplicities, int complexity)
{
    return ints({1, multipleChoice}) + bytes({fractions, multiplicities}) + ints({complexity});
}

// Lists every solution as many times as its multiplicity, so a double zero 3 gives {3, 3}; the
// count can then be compared with zeroCount, and a repeat shows as fewer distinct values than
// listed ones.
std::vector<double> valuesOf(const MSolutionSet& set)
{
    std::vector<double> values;
    for (int i = 0; i < set.getCount(); ++i) {
        MExpression v;
        int multiplicity = 1;
        set.getSolution(i, v, multiplicity);
        double value = 0;
        // EXPECT rather than ASSERT, since a gtest ASSERT cannot be used in a function that
        // returns a value; a failed evaluation is recorded and 0 is pushed.
        EXPECT_TRUE(v.evaluate(value));
        for (int k = 0; k < multiplicity; ++k)
            values.push_back(value);
    }
    return values;
}

// Evaluates in the variable x; a failed evaluation is recorded as a test failure and gives 0.
double valueAt(const MExpression& e, double x)
{
    double value = 0;
    EXPECT_TRUE(e.evaluateAt(x, value, 'x'));
    return value;
}

} // namespace

TEST(RationalInequalities, OptionBytesAfterTheBaseRecord)
{
    Set set;
    // A new set stores free response, no fractions, no multiplicities and form 1.
    EXPECT_EQ(set.optionBytes().toHex(), record(0, 0, 0, 1).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    set.record.allowFractions = true;
    set.record.allowMultiplicities = true;
    set.record.complexity = 6;
    EXPECT_EQ(set.optionBytes().toHex(), record(1, 1, 1, 6).toHex());
}

TEST(RationalInequalities, OptionsReadFromAFileAreNormalised)
{
    struct Case
    {
        QByteArray stored;
        bool fractions, multiplicities;
        int complexity;
    };
    // Every fallback to form 1 also clears the multiplicities flag; a fractions byte of 2 or a
    // multiplicities byte of 0x80 reads as true.
    const Case cases[] = {
        {record(1, 1, 1, 5), true, true, 5},
        {record(0, 0, 1, 7), false, false, 1},       // past the form table
        {record(0, 0, 1, -1), false, false, 1},      // a negative form
        {record(0, 2, 1, 4), true, false, 4},        // no repeat in this form
        {record(0, 0, 0x80, 3), false, true, 3},     // any non-zero byte is true
        {record(0, 0, 1, INT_MAX), false, false, 1}, // far past the table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.record.allowFractions, c.fractions);
        EXPECT_EQ(set.record.allowMultiplicities, c.multiplicities);
        EXPECT_EQ(set.record.complexity, c.complexity);
        // Each normalised record must still produce a question.
        std::unique_ptr<MQuestion> q(set.produceQuestion());
        EXPECT_NE(q, nullptr);
    }
    // A version 2 record and a record cut off after the fractions byte both fail to load, and the
    // set keeps its default options.
    for (const QByteArray& stored : {withOptionBytes<Set>(ints({2, 0}) + bytes({1, 1}) + ints({5})),
                                     withOptionBytes<Set>(ints({1, 0}) + bytes({1}))}) {
        Set set;
        EXPECT_FALSE(tryLoadObject(stored, set));
        EXPECT_TRUE(set.record == Record());
    }
}

// The forms that combine terms: the two sides' difference is the quotient
// of the factors of the drawn zeros, up to a constant factor.
TEST(RationalInequalities, CombiningFormsRewriteToTheirFactors)
{
    // Forms 1 and 4 are the combining forms: form 1 draws one numerator zero and one pole and
    // keeps a non-zero right side, form 4 draws one numerator zero and two poles.
    for (int complexity : {1, 4}) {
        SCOPED_TRACE(complexity);
        Set set;
        set.record.complexity = complexity;
        set.record.allowFractions = true;
        // The second pole moves next to the first, and on when that is taken.
        int neighbours = 0;
        const int seeds = scaledSeeds(100);
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            std::unique_ptr<MQuestion> made(set.produceQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr);
            const MInequality* inequality = q->question().getInequality();
            ASSERT_NE(inequality, nullptr);
            // The drawn zeros are read from the set after produceQuestion, so they belong to the
            // question just made.
            const std::vector<double> num = valuesOf(set.numeratorZeros);
            const std::vector<double> den = valuesOf(set.denominatorZeros);
            ASSERT_EQ(num.size(), 1u);
            ASSERT_EQ(den.size(), complexity == 1 ? 1u : 2u);
            if (complexity == 1)
                EXPECT_FALSE(inequality->rhs().equalsInteger(0)) << seed;
            else
                neighbours += std::fabs(den[1] - den[0]) == 1.0;
            MExpression difference = inequality->lhs() - inequality->rhs();
            difference.simplifyWith(600);
            // difference / factors is one constant, not 0.
            double ratio = 0;
            // At each sample point the difference is divided by (x - n) / ((x - b1)(x - b2)...);
            // the first quotient becomes the reference and the rest must match it to a relative
            // 1e-9, e.g. 2(x - 1)/(x + 3) against the factors of 1 and -3 gives 2 everywhere.
            for (double x : {-9.37, -2.71, 0.113, 4.29, 9.61}) {
                double factors = x - num[0];
                for (double b : den)
                    factors /= x - b;
                const double r = valueAt(difference, x) / factors;
                if (ratio == 0)
                    ratio = r;
                EXPECT_NEAR(r, ratio, 1e-9 * std::fabs(ratio)) << seed << " at " << x;
            }
            // A reference of 0 would make every match above trivial, so the constant must be
            // non-zero.
            EXPECT_GT(std::fabs(ratio), 1e-9) << seed;
            if (HasFailure())
                return;
        }
        if (complexity == 4) {
            // With 100 seeds, more than 75 questions must have their two poles exactly 1 apart.
            EXPECT_GT(neighbours, seeds * 3 / 4);
        }
    }
}

TEST(RationalInequalities, AnswersHoldAtEveryPointOfTheLine)
{
    for (int complexity = 0; complexity < Record::kFormCount; ++complexity) {
        for (bool extras : {false, true}) {
            SCOPED_TRACE(complexity * 10 + int(extras));
            Set set;
            set.record.complexity = complexity;
            set.record.allowFractions = extras;
            set.record.allowMultiplicities = extras;
            // Normalised as a loaded record is, so a form without repeats drops the multiplicities
            // flag before questions are drawn.
            set.record.normalise();
            set.multipleChoice = extras ? 1 : 0;
            bool repeatSeen = false;
            const int seeds = scaledSeeds(150);
            for (int seed = 1; seed <= seeds; ++seed) {
                runtimeSrand(unsigned(seed));
                std::unique_ptr<MQuestion> made(set.produceQuestion());
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                const MInequality* inequality = q->question().getInequality();
                ASSERT_NE(inequality, nullptr) << seed;
                const std::vector<double> critical = valuesOf(set.criticalPoints);
                std::set<double> distinct(critical.begin(), critical.end());
                // A repeat takes the place of a new value.
                EXPECT_EQ(int(critical.size()), set.zeroCount) << seed;
                repeatSeen |= critical.size() > distinct.size();
                // Critical points lie in (-10, 8] and are whole numbers unless fractions are
                // allowed.
                for (double v : distinct) {
                    EXPECT_GT(v, -10.0);
                    EXPECT_LE(v, 8.0);
                    if (!extras) {
                        EXPECT_EQ(v, std::round(v)) << seed;
                    }
                }
                const auto pieces = answerPieces(q->choice(q->answerIndex()));
                ASSERT_TRUE(pieces.has_value()) << seed;
                // The answer's pieces are compared with the inequality itself; gtest streams the
                // message only when the expectation fails, so *wrong is read only when a
                // disagreement exists.
                const auto wrong = firstDisagreement(*inequality, *pieces, 1e7);
                EXPECT_FALSE(wrong.has_value())
                    << "seed " << seed << ": " << inequality->plainText().constData() << " -> "
                    << answerText(q->choice(q->answerIndex())) << " fails at " << *wrong;
                std::set<std::string> shown;
                // All five choices must read differently, in free response as well as multiple
                // choice.
                for (int c = 0; c < 5; ++c)
                    shown.insert(answerText(q->choice(c)));
                EXPECT_EQ(shown.size(), 5u) << seed;
                EXPECT_EQ(q->signature()[0], 5017);
                // The trailing space is 300 for the multiple-choice runs and 1000 for free
                // response.
                EXPECT_EQ(q->spaceTrailing(), extras ? 300 : 1000);
                // Stops at the first failing seed so one fault does not repeat over every seed.
                if (HasFailure())
                    return;
            }
            // Only forms that allow repeats must show one, and only when at least 100 seeds were
            // run.
            if (extras && Record::formRepeats(complexity) && seeds >= 100) {
                EXPECT_TRUE(repeatSeen);
            }
        }
    }
}

} // namespace rational_inequalities_test
