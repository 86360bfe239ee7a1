// "Product-to-Sum Identities": the stored options byte for byte, the
// sub-kind, the worked examples of the identities, the question that keeps
// its functions under a coefficient, the late wrong answers of sum-to-product
// questions, and every preset's questions against their answers by value.

#include "identities_support.h"

#include "document/MExpQuestion.h"
#include "generators/identities/MProductToSumIdentitiesGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace product_to_sum_test {

namespace {

using Record = MProductToSumOptionsRecord;
using Set = MProductToSumIdentitiesGenerator;

// The stored options of a record: version 1, the flag, the byte, three ints.
QByteArray stored(int multipleChoice, int positive, int units, int angles, int complexity)
{
    return ints({1, multipleChoice}) + byte(positive) + ints({units, angles, complexity});
}

Record recordOf(bool positive, int units, int angles, int complexity)
{
    Record r;
    r.positiveArgumentsOnly = positive;
    r.units = units;
    r.angles = angles;
    r.complexity = complexity;
    return r;
}

// A set whose last draw is the one given.
struct Drawn
{
    MExpression question;
    MExpression answer;
};
Drawn drawn(const Record& options, int unit, bool algebraic, const MExpression& a,
            const MExpression& b, int k, int direction, int form)
{
    Set set;
    set.setDrawForTest(options, unit, algebraic, a, b, MExpression(k), direction, form);
    return {set.questionExpression(), set.answerExpression()};
}

// Opens the restart loop's candidate count to the test.
class CandidateCounter : public Set
{
public:
    void setCandidates(int n) { candidateCount = n; }
};

} // namespace

TEST(ProductToSum, OptionBytesAfterTheBaseRecord)
{
    struct Case
    {
        const char* className;
        int answerFormat; // 0: leave
        QByteArray bytes;
    };
    const Case cases[] = {
        {"MProductToSumIdentitiesGenerator", 0, stored(0, 1, 2, 2, 0)},
        {"MProductToSumIdentitiesGenerator", MQuestion::kMultipleChoice, stored(1, 1, 2, 2, 0)},
        {"MSumToProductIdentitiesGenerator", 0, stored(0, 1, 2, 2, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const auto set = createByName<Set>(c.className);
        ASSERT_NE(set, nullptr);
        if (c.answerFormat)
            set->setAnswerFormat(c.answerFormat);
        EXPECT_EQ(set->optionBytes().toHex(), c.bytes.toHex());
    }
}

TEST(ProductToSum, OptionsReadFromAFile)
{
    struct Case
    {
        QByteArray stored;
        QByteArray normalised;
    };
    const Case cases[] = {
        {stored(1, 0, 1, 0, 2), stored(1, 0, 1, 0, 2)},
        // Indexes past their groups take the defaults; a byte other than 0
        // is true.
        {stored(0, 7, 3, -1, 5), stored(0, 1, 2, 2, 0)},
        {stored(0, 0, -4, 9, -2), stored(0, 0, 2, 2, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(5);
        EXPECT_NE(std::unique_ptr<MQuestion>(set.produceQuestion()), nullptr);
    }
    // A newer version, or a record cut short, changes nothing.
    for (const QByteArray& bad : {withOptionBytes<Set>(stored(0, 0, 1, 0, 2).replace(0, 1, "\x02")),
                                  withOptionBytes<Set>(stored(0, 0, 1, 0, 2).left(12))}) {
        Set set;
        set.record.complexity = Record::kSumToProduct;
        EXPECT_FALSE(tryLoadObject(bad, set));
        EXPECT_EQ(set.record, recordOf(true, 2, 2, 1));
    }
}

TEST(ProductToSum, SubKindCarriesItsPresetAndIsStoredAsItself)
{
    const auto set = createByName<Set>("MSumToProductIdentitiesGenerator");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->className(), CString("MSumToProductIdentitiesGenerator"));
    EXPECT_EQ(set->record, recordOf(true, 2, 2, 1));
    ASSERT_NE(set->dialog(), nullptr);
    EXPECT_EQ(set->dialog()->record.complexity, Record::kSumToProduct);
    set->record = Record();
    const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(set.get()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName("MSumToProductIdentitiesGenerator"));
    const auto* read = dynamic_cast<const Set*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->record, Record());
}

TEST(ProductToSum, WorkedExamples)
{
    const Record exact = recordOf(false, 1, 0, 2);
    // sin 75° cos 15° in radians: 5π/12 and π/12, valued (2 + √3)/4.
    const Drawn radians = drawn(exact, 91, false, MExpression(75), MExpression(15), 1, 0, 2);
    const QString q = shown(radians.question);
    EXPECT_TRUE(q.contains("5") && q.contains("12")) << q.toStdString();
    EXPECT_EQ(radians.answer.trigFunctionMask(), 0) << shown(radians.answer).toStdString();
    ASSERT_TRUE(valueOf(radians.answer));
    EXPECT_NEAR(*valueOf(radians.answer), (2 + std::sqrt(3.0)) / 4, 1e-12);
    ASSERT_TRUE(valueOf(radians.question));
    EXPECT_NEAR(*valueOf(radians.question), (2 + std::sqrt(3.0)) / 4, 1e-12);
    // The same draw in degrees shows 75° and 15°.
    const Drawn degrees = drawn(recordOf(false, 0, 0, 2), 90, false, MExpression(75),
                                MExpression(15), 1, 0, 2);
    EXPECT_EQ(shown(degrees.question), QString("sin(75DEGREES) * cos(15DEGREES)"));
    ASSERT_TRUE(valueOf(degrees.answer));
    EXPECT_NEAR(*valueOf(degrees.answer), (2 + std::sqrt(3.0)) / 4, 1e-12);

    // sin 15° cos 55° with positive arguments: ½(sin 70° − sin 40°); without,
    // ½(sin 70° + sin(−40°)).
    const Drawn positive =
        drawn(recordOf(true, 0, 0, 0), 90, false, MExpression(15), MExpression(55), 1, 0, 2);
    const Drawn negative =
        drawn(recordOf(false, 0, 0, 0), 90, false, MExpression(15), MExpression(55), 1, 0, 2);
    EXPECT_EQ(shown(positive.answer), QString("(sin(70DEGREES) + (-1 * sin(40DEGREES))) / 2"));
    EXPECT_EQ(shown(negative.answer), QString("(sin(70DEGREES) + sin(-40DEGREES)) / 2"));
    const double value = std::sin(15 * kPi / 180) * std::cos(55 * kPi / 180);
    for (const Drawn& d : {positive, negative}) {
        ASSERT_TRUE(valueOf(d.answer));
        EXPECT_NEAR(*valueOf(d.answer), value, 1e-12);
        ASSERT_TRUE(valueOf(d.question));
        EXPECT_NEAR(*valueOf(d.question), value, 1e-12);
    }
}

// A coefficient in front of a product of special and other angles: the
// question shows both functions and is worth the same.
TEST(ProductToSum, QuestionWithACoefficientKeepsItsFunctions)
{
    for (int form : {0, 1, 2, 3}) {
        const Drawn d =
            drawn(recordOf(true, 0, 0, 0), 90, false, MExpression(45), MExpression(25), 3, 0, form);
        SCOPED_TRACE(shown(d.question).toStdString());
        EXPECT_EQ(d.question.trigFunctionMask(), form == 0 ? 1 : form == 1 ? 2 : 3);
        ASSERT_TRUE(valueOf(d.question) && valueOf(d.answer));
        EXPECT_NEAR(*valueOf(d.question), *valueOf(d.answer), 1e-12);
    }
}

// At the hundredth candidate a sum-to-product question's wrong answers take
// twice or three times the coefficient, once: a candidate of value 0 drawn
// then (cos 90° here) is drawn again without multiplying again.
TEST(ProductToSum, LateWrongAnswersMultiplyTheCoefficientOnce)
{
    std::set<int> seen;
    for (unsigned seed = 1; seed <= 80; ++seed) {
        runtimeSrand(seed);
        CandidateCounter set;
        set.setDrawForTest(recordOf(false, 0, 0, 2), 90, false, MExpression(150), MExpression(30),
                           MExpression(1), 1, 2);
        set.setCandidates(Set::kCoefficientChangeCandidate);
        const MMathList wrong = set.makeWrongAnswer();
        ASSERT_NE(onlyExpression(wrong), nullptr);
        EXPECT_FALSE(onlyExpression(wrong)->isEquivalent(MExpression(0)));
        int k = 0;
        ASSERT_TRUE(set.coefficient.getInteger(k));
        seen.insert(k);
        // Later candidates keep it.
        set.setCandidates(Set::kCoefficientChangeCandidate + 1);
        set.makeWrongAnswer();
        EXPECT_TRUE(set.coefficient.equalsInteger(k));
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3}));
}

// Every preset, free response and multiple choice: the question and the
// answer are worth the same (at sample points when they hold a variable),
// the question shows the functions of its form, an exact value has none,
// and the wrong choices are worth something else.
namespace {

struct Config
{
    const char* name;
    Record options;
};

void checkWorthTheSame(std::initializer_list<Config> configs)
{
    const double points[] = {0.37, 1.3, 2.9, 4.1};
    for (const Config& config : configs) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message() << config.name << " multiple choice " << multipleChoice);
            Set set;
            set.record = config.options;
            set.multipleChoice = multipleChoice;
            for (unsigned seed = 1; seed <= unsigned(scaledSeeds(100)); ++seed) {
                runtimeSrand(seed);
                std::unique_ptr<MQuestion> made(set.produceQuestion());
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                const MExpression* question = onlyExpression(q->question());
                const MExpression* answer = onlyExpression(q->choice(q->answerIndex()));
                ASSERT_TRUE(question && answer) << seed;
                SCOPED_TRACE(testing::Message() << seed << ": " << shown(*question).toStdString()
                                                << " = " << shown(*answer).toStdString());
                EXPECT_EQ(q->signature()[0], Set::kKindCode);
                const int masks[2][4] = {{1, 2, 3, 3}, {1, 1, 2, 2}};
                EXPECT_EQ(question->trigFunctionMask(), masks[set.direction][set.form]);
                if (config.options.complexity == Record::kExactValue) {
                    EXPECT_EQ(answer->trigFunctionMask(), 0);
                }
                for (double x : points) {
                    const auto a = valueAt(*question, x);
                    const auto b = valueAt(*answer, x);
                    ASSERT_TRUE(a && b) << x;
                    EXPECT_TRUE(near(*a, *b)) << x << ": " << *a << " " << *b;
                }
                if (multipleChoice) {
                    EXPECT_GE(q->numChoices(), 2);
                    for (int i = 0; i < q->numChoices(); ++i) {
                        if (i == q->answerIndex())
                            continue;
                        const MExpression* wrong = onlyExpression(q->choice(i));
                        ASSERT_NE(wrong, nullptr) << i;
                        bool differs = false;
                        for (double x : points) {
                            const auto a = valueAt(*answer, x);
                            const auto w = valueAt(*wrong, x);
                            differs = differs || !w || !near(*a, *w);
                        }
                        EXPECT_TRUE(differs) << shown(*wrong).toStdString();
                    }
                }
            }
        }
    }
}

} // namespace

TEST(ProductToSum, ProductsAsSumsAreWorthTheQuestion)
{
    checkWorthTheSame({{"defaults", Record()}, {"easy", recordOf(false, 0, 1, 0)}});
}

TEST(ProductToSum, SumsAsProductsAreWorthTheQuestion)
{
    checkWorthTheSame(
        {{"medium", recordOf(true, 2, 0, 1)}, {"sums, either angles", recordOf(false, 0, 2, 1)}});
}

TEST(ProductToSum, ExactValuesAreWorthTheQuestion)
{
    checkWorthTheSame(
        {{"hard", recordOf(false, 1, 0, 2)}, {"exact, either", recordOf(false, 2, 0, 2)}});
}

} // namespace product_to_sum_test
