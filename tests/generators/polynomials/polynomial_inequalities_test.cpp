// "Polynomial inequalities": the stored options byte for byte, options read
// from damaged files, and the questions of every preset over many seeds,
// each answer checked against the shown inequality itself.

#include "poly_graph_support.h"

#include "document/MExpQuestion.h"
#include "document/MQuestion.h"
#include "generators/polynomials/MPolynomialInequalitiesGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace polynomial_inequalities_test {

namespace {

using Set = MPolynomialInequalitiesGenerator;
using Record = MPolynomialInequalitiesOptionsRecord;

// Builds a stored option record: an int version of 1 and the multiple-choice value, then one byte
// per flag, then the inequality form as an int. The defaults and the easy() bytes asserted below
// give the flag order: quadratic, cubic, quartic, quintic, leading coefficients, negative factors,
// multiplicities.
QByteArray record(int multipleChoice, std::initializer_list<int> flags, int form)
{
    return ints({1, multipleChoice}) + bytes(flags) + ints({form});
}

// Cubic is added to the default quadratic, with no leading coefficients, negative factors or
// repeated zeros, and form 0.
Record easy()
{
    Record r;
    r.useCubic = true;
    r.allowLeadingCoefficients = false;
    r.allowNegativeFactors = false;
    r.allowMultiplicities = false;
    r.inequalityForm = 0;
    return r;
}

// Keeps every default except form 2, which the "both sides" preset also uses.
Record hard()
{
    Record r;
    r.inequalityForm = 2;
    return r;
}

// Turns on every degree; the quadratic default stays on.
Record everyDegree(int form)
{
    Record r;
    r.useCubic = r.useQuartic = r.useQuintic = true;
    r.inequalityForm = form;
    return r;
}

} // namespace

TEST(PolynomialInequalities, OptionBytesAfterTheBaseRecord)
{
    Set set;
    // A fresh generator writes version 1, no multiple choice, only quadratic of the degrees, all
    // three allowances on, and form 1.
    EXPECT_EQ(set.optionBytes().toHex(), record(0, {1, 0, 0, 0, 1, 1, 1}, 1).toHex());
    // Both the answer format and the record reach the bytes: multiple choice turns its int to 1,
    // and easy() gives flags 1,1,0,0,0,0,0 and form 0.
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    set.record = easy();
    EXPECT_EQ(set.optionBytes().toHex(), record(1, {1, 1, 0, 0, 0, 0, 0}, 0).toHex());
}

TEST(PolynomialInequalities, OptionsReadFromAFileAreNormalised)
{
    struct Case
    {
        QByteArray stored;
        bool quadratic;
        int form;
    };
    // Normalising on load: no degree selected falls back to quadratic, a form outside 0..2 becomes
    // 1, and any non-zero flag byte reads as true.
    const Case cases[] = {
        {record(1, {0, 1, 0, 1, 0, 0, 1}, 2), false, 2},  // as stored
        {record(0, {0, 0, 0, 0, 1, 1, 1}, 1), true, 1},   // no degree: quadratic
        {record(0, {1, 0, 0, 0, 1, 1, 1}, 3), true, 1},   // form past the radio group
        {record(0, {1, 0, 0, 0, 1, 1, 1}, -7), true, 1},  // a negative form
        {record(0, {9, 0, 0, 0, 1, 1, 1}, 0), true, 0},   // any non-zero byte is true
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set set;
        // Asserted rather than expected, because the checks below read the loaded record.
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.record.useQuadratic, c.quadratic);
        EXPECT_EQ(set.record.inequalityForm, c.form);
        // Even the normalised options must still produce a question.
        std::unique_ptr<MQuestion> q(set.produceQuestion());
        EXPECT_NE(q, nullptr);
    }
    // A newer version and a record cut short change nothing.
    const QByteArray damaged[] = {
        withOptionBytes<Set>(ints({2, 0}) + bytes({0, 1, 1, 1, 0, 0, 0}) + ints({2})),
        withOptionBytes<Set>(ints({1, 0}) + bytes({0, 1})),
    };
    // A version-2 record and a truncated one must both be rejected, and the record must stay
    // exactly default-constructed.
    for (const QByteArray& stored : damaged) {
        Set set;
        EXPECT_FALSE(tryLoadObject(stored, set));
        EXPECT_TRUE(set.record == Record());
    }
}

TEST(PolynomialInequalities, AnswersHoldAtEveryPointOfTheLine)
{
    struct Preset
    {
        const char* name;
        Record options;
    };
    const Preset presets[] = {{"easy", easy()},
                              {"medium", Record()},
                              {"hard", hard()},
                              {"every degree factored", everyDegree(0)},
                              {"every degree both sides", everyDegree(2)}};
    for (const Preset& preset : presets) {
        SCOPED_TRACE(preset.name);
        Set set;
        set.record = preset.options;
        // Multiple choice, so the question has five choices and a keyed answer to check.
        set.multipleChoice = 1;
        const int seeds = scaledSeeds(300);
        for (int seed = 1; seed <= seeds; ++seed) {
            // Reseeding per iteration ties each question to its seed, so the reported seed
            // reproduces a failure.
            runtimeSrand(unsigned(seed));
            std::unique_ptr<MQuestion> made(set.produceQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << seed;
            const MInequality* inequality = q->question().getInequality();
            ASSERT_NE(inequality, nullptr) << seed;
            // Zeros lie in [-8, 8]; fractional ones are halves and thirds.
            for (int i = 0; i < set.criticalPoints.getCount(); ++i) {
                MExpression zero;
                set.criticalPoints.getSolution(i, zero);
                double value = 0;
                ASSERT_TRUE(zero.evaluate(value));
                EXPECT_LE(std::fabs(value), 8.0);
                // Without leading coefficients, every critical point must be an integer.
                if (!preset.options.allowLeadingCoefficients) {
                    EXPECT_EQ(value, std::round(value)) << seed;
                }
            }
            // The keyed choice is parsed into pieces and compared with the inequality; any value
            // in wrong is a point where they disagree, and it is printed with the inequality and
            // the answer.
            const auto pieces = answerPieces(q->choice(q->answerIndex()));
            ASSERT_TRUE(pieces.has_value()) << seed;
            const auto wrong = firstDisagreement(*inequality, *pieces);
            EXPECT_FALSE(wrong.has_value())
                << "seed " << seed << ": " << inequality->plainText().constData() << " -> "
                << answerText(q->choice(q->answerIndex())) << " fails at " << *wrong;
            // Five distinct choices.
            std::set<std::string> shown;
            // Choices go in as text, so two choices that print alike count once and make the size
            // fall short of 5.
            for (int c = 0; c < 5; ++c)
                shown.insert(answerText(q->choice(c)));
            EXPECT_EQ(shown.size(), 5u) << seed;
            // The first signature entry must be 5016 for every question, and entry 6 must equal
            // the degree the generator chose.
            EXPECT_EQ(q->signature()[0], 5016);
            EXPECT_EQ(q->signature()[6], set.degree);
            EXPECT_EQ(q->spaceTrailing(), 300);
            // Stops at the first failing seed, so hundreds of repeats do not bury the first
            // message.
            if (HasFailure())
                return;
        }
    }
}

TEST(PolynomialInequalities, FractionalZerosAreHalvesAndThirds)
{
    Set set;
    // Quintic only, which has leading coefficients on by default and so can give fractional zeros.
    set.record.useQuintic = true;
    set.record.useQuadratic = false;
    std::set<std::string> fractions;
    for (int seed = 1; seed <= scaledSeeds(200); ++seed) {
        runtimeSrand(unsigned(seed));
        std::unique_ptr<MQuestion> made(set.produceQuestion());
        ASSERT_NE(made, nullptr);
        for (int i = 0; i < set.criticalPoints.getCount(); ++i) {
            MExpression zero;
            set.criticalPoints.getSolution(i, zero);
            double value = 0;
            ASSERT_TRUE(zero.evaluate(value));
            // Only non-integer zeros are collected, by their plain text form.
            if (value != std::round(value))
                fractions.insert(plain(zero));
        }
    }
    const std::set<std::string> allowed = {"1/2", "3/2", "5/2", "7/2",
                                           "1/3", "2/3", "4/3", "5/3"};
    for (const std::string& f : fractions)
        EXPECT_EQ(allowed.count(f), 1u) << f;
    // At least six of the eight allowed fractions must appear across the seeds, so the generator
    // is not stuck on a few.
    EXPECT_GE(fractions.size(), 6u);
}

} // namespace polynomial_inequalities_test
