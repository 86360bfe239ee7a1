// "Sum and Difference Identities": the stored options byte for byte, the
// sub-kind, the expansion formulas, the worked examples, and every preset's
// questions against answers recomputed independently.

#include "identities_support.h"

#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/identities/MSumDifferenceIdentitiesTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace sum_difference_test {

namespace {

using Record = MSumDifferenceOptionsRecord;
using Set = MSumDifferenceIdentitiesTRVGenerator;

// Builds the expected option bytes: a leading 1 and the multiple-choice flag as ints, then the
// sine, cosine and tangent flags as single bytes, then units and complexity as ints.
QByteArray stored(int multipleChoice, int s, int c, int t, int units, int complexity)
{
    return ints({1, multipleChoice}) + byte(s) + byte(c) + byte(t) + ints({units, complexity});
}

// Fills every field that the tests compare, so a whole record can be checked at once; for example,
// recordOf(true, true, true, 1, 2) is what a refused load must leave behind.
Record recordOf(bool s, bool c, bool t, int units, int complexity)
{
    Record r;
    r.sine = s;
    r.cosine = c;
    r.tangent = t;
    r.units = units;
    r.complexity = complexity;
    return r;
}

// Function code 0 is sine, 1 is cosine, and any other code is tangent; this matches the function
// argument given to sumDifferenceExpansion.
double functionValue(int function, double radians)
{
    return function == 0 ? std::sin(radians) : function == 1 ? std::cos(radians) : std::tan(radians);
}

// The plain text of each line of a list.
QStringList lineTexts(MMathList list)
{
    QStringList lines;
    for (int i = 0; i < list.lineCount(); ++i)
        lines << list.line(i)->plainText().toQString();
    return lines;
}

} // namespace

// The default set has all three functions on, with units 2 and complexity 2. The proofs class,
// created by name, differs only in its last int, complexity 4, and switching it to multiple choice
// changes only the second int.
TEST(SumDifference, OptionBytesAfterTheBaseRecord)
{
    EXPECT_EQ(Set().optionBytes().toHex(), stored(0, 1, 1, 1, 2, 2).toHex());
    const auto proofs = createByName<Set>("MSumDifferenceIdentitiesTrigProofsGenerator");
    ASSERT_NE(proofs, nullptr);
    EXPECT_EQ(proofs->className(), CString("MSumDifferenceIdentitiesTrigProofsGenerator"));
    EXPECT_EQ(proofs->optionBytes().toHex(), stored(0, 1, 1, 1, 2, 4).toHex());
    // A verification set may be multiple choice.
    proofs->setAnswerFormat(MQuestion::kMultipleChoice);
    EXPECT_EQ(proofs->optionBytes().toHex(), stored(1, 1, 1, 1, 2, 4).toHex());
    ASSERT_NE(proofs->dialog(), nullptr);
    EXPECT_EQ(proofs->dialog()->record.complexity, Record::kVerify);
    // The tagged round trip must bring back the proofs class rather than the base generator,
    // because the class name is the only thing that tells the two apart.
    const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(proofs.get()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetRuntimeClass(),
              CRuntimeClass::FromName("MSumDifferenceIdentitiesTrigProofsGenerator"));
}

TEST(SumDifference, OptionsReadFromAFile)
{
    struct Case
    {
        QByteArray stored;
        QByteArray normalised;
    };
    // Out-of-range values fall back to the defaults: units 3 and complexity -1 become 2 and 2, and
    // complexity 9 becomes 2. Units 0 and 1 and complexity 3 are kept as stored.
    const Case cases[] = {
        {stored(1, 0, 1, 0, 1, 3), stored(1, 0, 1, 0, 1, 3)},
        {stored(0, 1, 0, 0, 3, -1), stored(0, 1, 0, 0, 2, 2)},
        // No function on: sine.
        {stored(0, 0, 0, 0, 0, 9), stored(0, 1, 0, 0, 0, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.optionBytes().toHex(), c.normalised.toHex());
        // A fixed seed makes the draw repeatable; the options as normalised must still yield a
        // question.
        runtimeSrand(5);
        EXPECT_NE(std::unique_ptr<MQuestion>(set.produceQuestion()), nullptr);
    }
    // Two inputs are refused: one has its first option byte changed to 2, and one is cut to its
    // first 14 bytes.
    for (const QByteArray& bad : {withOptionBytes<Set>(stored(0, 1, 1, 1, 0, 4).replace(0, 1, "\x02")),
                                  withOptionBytes<Set>(stored(0, 1, 1, 1, 0, 4).left(14))}) {
        Set set;
        // Radians is set before the load so the test can see that a refused read leaves the record
        // untouched; the expected units of 1 is that value.
        set.record.units = Record::kRadians;
        EXPECT_FALSE(tryLoadObject(bad, set));
        EXPECT_EQ(set.record, recordOf(true, true, true, 1, 2));
    }
}

// The expansion of f(x + sign·b) is built with x left symbolic and then evaluated at x = a. For
// example, sine with sign -1 must give sin(0.7 + 1.9) = sin(2.6).
TEST(SumDifference, ExpansionsAreTheFormulas)
{
    const double a = 0.7;
    const double b = -1.9;
    for (int function : {0, 1, 2}) {
        for (int sign : {1, -1}) {
            const MExpression e =
                sumDifferenceExpansion(sign, function, MExpression("x"), MExpression(b));
            MExpression radians = e;
            // Every angle is marked as radians so the value can be compared with std::sin,
            // std::cos and std::tan on plain radian arguments.
            radians.setDisplayCodeEverywhere(MExpression::AngleRadians);
            const auto v = valueAt(radians, a);
            ASSERT_TRUE(v) << shown(e).toStdString();
            EXPECT_NEAR(*v, functionValue(function, a + sign * b), 1e-12)
                << function << " " << sign;
        }
    }
    // Function code 3 is past the three functions, and its expansion is the integer 0.
    EXPECT_TRUE(sumDifferenceExpansion(1, 3, MExpression("x"), MExpression("x")).equalsInteger(0));
}

TEST(SumDifference, WorkedExamples)
{
    // sin 75° = (√6 + √2)/4.
    const MMathList sin75 = Set::exactValueList(75, 0);
    ASSERT_NE(onlyExpression(sin75), nullptr);
    ASSERT_TRUE(valueOf(*onlyExpression(sin75)));
    EXPECT_NEAR(*valueOf(*onlyExpression(sin75)), (std::sqrt(6.0) + std::sqrt(2.0)) / 4, 1e-12);
    // A mask of 0 means no trig function is left in the exact value.
    EXPECT_EQ(onlyExpression(sin75)->trigFunctionMask(), 0);

    // sin(90° + θ) = cos θ in four lines.
    Set set;
    set.makeVerifyQuestionForTest(90, 0, 1, 90, false);
    EXPECT_EQ(lineTexts(set.answerForTest()).join(" | ").toStdString(),
              "sin((90DEGREES + THETA)) | = (sin(90DEGREES) * cos(THETA)) + (cos(90DEGREES) * "
              "sin(THETA)) | = (1 * cos(THETA)) + (0 * sin(THETA)) | = cos(THETA)");

    // 30 - 45 is shown as -15° or -π/12.
    std::set<QString> negative;
    // With units 2 the set draws both degree and radian forms, so seeds are tried, up to 399,
    // until both shown forms of the -15 question have turned up.
    for (unsigned seed = 1; seed < 400 && negative.size() < 2; ++seed) {
        runtimeSrand(seed);
        Set angles;
        angles.record = recordOf(true, false, false, 2, 0);
        std::unique_ptr<MQuestion> made(angles.produceQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(q, nullptr);
        // Questions are picked out by a second signature entry of -15, which is the 30 - 45
        // difference.
        if (q->signature()[1] == -15)
            negative.insert(shown(*onlyExpression(q->question())));
    }
    EXPECT_EQ(negative, (std::set<QString>{"sin(-15DEGREES)", "sin((-PI / 12))"}));
}

// Every preset and kind, free response and multiple choice: the answer
// against a value recomputed from what the question shows.
struct Config
{
    // Label used only in the trace output.
    const char* name;
    Record options;
};
// For each config, both answer formats are run over the scaled number of seeds. Every question
// must be an MExpQuestion whose signature holds the kind code first and the complexity in entry 6.
// The choice at answerIndex is checked even in free response, where it holds the answer.
void checkAnswers(std::initializer_list<Config> configs, int seeds)
{
    for (const Config& config : configs) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message() << config.name << " multiple choice " << multipleChoice);
            Set set;
            set.record = config.options;
            set.multipleChoice = multipleChoice;
            for (unsigned seed = 1; seed <= unsigned(scaledSeeds(seeds)); ++seed) {
                runtimeSrand(seed);
                std::unique_ptr<MQuestion> made(set.produceQuestion());
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                EXPECT_EQ(q->signature()[0], Set::kKindCode);
                EXPECT_EQ(q->signature()[6], config.options.complexity);
                const MMathList& answerList = q->choice(q->answerIndex());
                const int kind = config.options.complexity;
                // Verification answers have four lines: the identity's left side, then three "=
                // ..." lines.
                if (kind == Record::kVerify) {
                    // The first line is the left side, the last the right;
                    // every line is worth the left side.
                    MMathList lines = answerList;
                    ASSERT_EQ(lines.lineCount(), 4) << seed;
                    ASSERT_NE(q->question().getEquation(), nullptr);
                    if (multipleChoice) {
                        // Only the middle lines differ between the choices.
                        for (int i = 0; i < q->numChoices(); ++i) {
                            MMathList choice = q->choice(i);
                            ASSERT_EQ(choice.lineCount(), 4);
                            EXPECT_EQ(choice.line(0)->plainText(), lines.line(0)->plainText());
                            EXPECT_EQ(choice.line(3)->plainText(), lines.line(3)->plainText());
                        }
                    }
                    const MEquation& identity = *q->question().getEquation();
                    EXPECT_TRUE(lines.line(0)->getExpression()->isIdentical(identity.lhs()));
                    // Item 1 of each later line is the expression after the leading "= ", as in
                    // the sin(90° + θ) example above.
                    const MExpression* last = lines.line(3)->getAt(1)->expression();
                    ASSERT_NE(last, nullptr);
                    EXPECT_TRUE(last->isIdentical(identity.rhs()));
                    for (double x : {0.3, 1.1, 2.0}) {
                        // When angleUnit is 90, the samples 0.3, 1.1 and 2.0 become 17.1, 62.7 and
                        // 114.
                        const double theta = set.angleUnit == 90 ? x * 57 : x;
                        const auto left = valueAt(identity.lhs(), theta);
                        ASSERT_TRUE(left) << seed;
                        for (int i = 1; i < 4; ++i) {
                            const MExpression* e = lines.line(i)->getAt(1)->expression();
                            ASSERT_NE(e, nullptr);
                            const auto v = valueAt(*e, theta);
                            ASSERT_TRUE(v) << seed << " line " << i;
                            EXPECT_TRUE(near(*v, *left, 1e-9)) << seed << " line " << i;
                        }
                    }
                    // A verification answer has no single expression, so the checks below do not
                    // apply to it.
                    continue;
                }
                const MExpression* question = onlyExpression(q->question());
                const MExpression* answer = onlyExpression(answerList);
                ASSERT_TRUE(question && answer) << seed;
                SCOPED_TRACE(testing::Message() << seed << ": " << shown(*question).toStdString()
                                                << " -> " << shown(*answer).toStdString());
                // Kinds up to kNumericExpression (complexities 0 and 1 in the presets) ask for a
                // number, so the answer must be exact and free of trig functions.
                if (kind <= Record::kNumericExpression) {
                    // An exact value, worth the question.
                    EXPECT_EQ(answer->trigFunctionMask(), 0);
                    const auto v = valueOf(*answer);
                    const auto expected = valueOf(*question);
                    ASSERT_TRUE(v && expected);
                    EXPECT_TRUE(near(*v, *expected, 1e-9)) << *v << " " << *expected;
                } else {
                    // Worth the question wherever both are defined in (0, 5).
                    int compared = 0;
                    for (double x : {0.13, 0.37, 0.71, 1.3, 2.9, 4.1}) {
                        // Under kSimplify the samples are scaled by 40, giving 5.2 up to 164. A
                        // sample where either side has no value, such as a tangent pole, is
                        // skipped.
                        const auto a = valueAt(*question, kind == Record::kSimplify ? x * 40 : x);
                        const auto b = valueAt(*answer, kind == Record::kSimplify ? x * 40 : x);
                        if (!a || !b)
                            continue;
                        ++compared;
                        EXPECT_TRUE(near(*a, *b, 1e-7)) << x << ": " << *a << " " << *b;
                    }
                    // Only kSimplify must be defined at all six samples; other kinds may skip some
                    // of them.
                    if (kind == Record::kSimplify) {
                        EXPECT_EQ(compared, 6);
                    }
                }
            }
        }
    }
}

TEST(SumDifference, NumericAnglesAreExactValues)
{
    checkAnswers({{"easy", recordOf(true, false, false, 0, 0)},
                  {"angles, radians", recordOf(true, true, true, 1, 0)}},
                 100);
}

TEST(SumDifference, NumericExpressionsAreExactValues)
{
    checkAnswers({{"expressions", recordOf(true, true, true, 2, 1)}}, 150);
}

TEST(SumDifference, SimplifiedExpressionsAreWorthTheQuestion)
{
    checkAnswers({{"medium", recordOf(true, true, true, 2, 2)}}, 150);
}

TEST(SumDifference, AlgebraicFormsAreWorthTheQuestion)
{
    // Each answer is simplified twice, and a choice is a whole new draw:
    // fewer seeds keep the test within a minute under the sanitizers.
    checkAnswers({{"trig to algebra", recordOf(true, true, true, 2, 3)}}, 25);
}

TEST(SumDifference, ProofLinesAreWorthTheLeftSide)
{
    checkAnswers({{"hard", recordOf(true, true, true, 2, 4)}}, 100);
}

} // namespace sum_difference_test
