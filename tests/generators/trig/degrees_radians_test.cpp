// "Radians and degrees": the stored options byte for byte, options read
// from damaged files, the sub-kinds, and the questions of every preset over
// many seeds checked against an independent conversion.

#include "trig_support.h"

#include "document/MExpQuestion.h"
#include "generators/trig/MDegreesAndRadiansGeneratorTRV.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>

namespace degrees_radians_test {

namespace {

using Record = MDegreesAndRadiansOptionsRecord;
using Set = MDegreesAndRadiansGeneratorTRV;

} // namespace

TEST(DegreesAndRadians, OptionBytesAfterTheBaseRecord)
{
    struct Case
    {
        const char* className;
        int answerFormat; // 0: leave
        QByteArray bytes;
    };
    const Case cases[] = {
        {"MDegreesAndRadiansGeneratorTRV", 0, ints({1, 0, 2, 1, 1})},
        {"MDegreesAndRadiansGeneratorTRV", MQuestion::kMultipleChoice, ints({1, 1, 2, 1, 1})},
        {"MDegreesToRadiansGenerator", 0, ints({1, 0, 0, 1, 1})},
        {"MRadiansToDegreesGenerator", MQuestion::kMultipleChoice, ints({1, 1, 1, 1, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const auto set = createByName<Set>(c.className);
        ASSERT_NE(set, nullptr);
        if (c.answerFormat)
            set->setAnswerFormat(c.answerFormat);
        EXPECT_EQ(set->optionBytes().toHex(), c.bytes.toHex());
    }
    // Other format codes leave the flag alone.
    Set set;
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    set.setAnswerFormat(11);
    EXPECT_EQ(set.multipleChoice, 1);
    set.setAnswerFormat(MQuestion::kFreeResponse);
    EXPECT_EQ(set.optionBytes(), ints({1, 0, 2, 1, 1}));
}

TEST(DegreesAndRadians, OptionsReadFromAFileTakeTheDialogsRules)
{
    struct Case
    {
        QByteArray stored;
        int multipleChoice, direction, negative, large;
    };
    const Case cases[] = {
        {ints({1, 1, 1, 0, 1}), 1, 1, 0, 1},  // as stored
        {ints({1, 3, 7, 5, -1}), 1, 2, 1, 1}, // a direction past the radio group
        {ints({1, 0, -1, 0, 0}), 0, 2, 0, 0}, // a negative index
        {ints({0, 0, 0, 0, 9}), 0, 0, 0, 1},  // schema 0 reads the same fields
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.multipleChoice, c.multipleChoice);
        EXPECT_EQ(set.record.direction, c.direction);
        EXPECT_EQ(set.record.includeNegative, c.negative);
        EXPECT_EQ(set.record.includeLarge, c.large);
        // What was read is written back normalised.
        EXPECT_EQ(set.optionBytes(), ints({1, c.multipleChoice, c.direction, c.negative, c.large}));
        // And makes questions from it.
        EXPECT_NE(std::unique_ptr<MQuestion>(set.produceQuestion()), nullptr);
    }
}

TEST(DegreesAndRadians, DamagedOrNewerRecordsChangeNoOption)
{
    const QByteArray damaged[] = {
        withOptionBytes<Set>(ints({2, 0, 1, 1, 1})),         // a newer version
        withOptionBytes<Set>(ints({1, 0, 1, 1})),            // cut short
        withOptionBytes<Set>(ints({1, 0, 1, 1, 1})).left(9), // inside the base record
    };
    for (const QByteArray& bytes : damaged) {
        Set set;
        set.record.direction = 0;
        set.record.includeLarge = 0;
        set.multipleChoice = 1;
        EXPECT_FALSE(tryLoadObject(bytes, set));
        EXPECT_EQ(set.record.direction, 0);
        EXPECT_EQ(set.record.includeNegative, 1);
        EXPECT_EQ(set.record.includeLarge, 0);
        EXPECT_EQ(set.multipleChoice, 1);
    }
}

TEST(DegreesAndRadians, SubKindsCarryTheirPresetsAndAreStoredAsThemselves)
{
    struct Case
    {
        const char* name;
        int direction;
    };
    for (const Case& c :
         {Case{"MDegreesToRadiansGenerator", 0}, Case{"MRadiansToDegreesGenerator", 1}}) {
        SCOPED_TRACE(c.name);
        const auto set = createByName<Set>(c.name);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->className(), CString(c.name));
        EXPECT_EQ(set->record.direction, c.direction);
        EXPECT_EQ(set->record.includeNegative, 1);
        EXPECT_EQ(set->record.includeLarge, 1);
        // Changed options survive the archive, and the class with them.
        set->record.direction = Record::kEither;
        set->record.includeLarge = 0;
        const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(set.get()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName(c.name));
        const auto* read = dynamic_cast<const Set*>(back.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->record.direction, Record::kEither);
        EXPECT_EQ(read->record.includeLarge, 0);
    }
}

// The drawn angles stay within what the options allow, and every measure
// is a multiple of 5 degrees.
TEST(DegreesAndRadians, AnglesFollowTheOptions)
{
    struct Case
    {
        int negative, large;
        int lowest, highest;
    };
    for (const Case& c : {Case{0, 0, 0, 360}, Case{1, 0, -360, 360}, Case{0, 1, 0, 1080},
                          Case{1, 1, -1080, 1080}}) {
        SCOPED_TRACE(testing::Message() << c.negative << c.large);
        Record options;
        options.includeNegative = c.negative;
        options.includeLarge = c.large;
        runtimeSrand(7);
        int seenLow = 0;
        int seenHigh = 0;
        for (int i = 0; i < 3000; ++i) {
            const int a = Set::drawAngle(options);
            ASSERT_GE(a, c.lowest);
            ASSERT_LE(a, c.highest);
            ASSERT_EQ(a % 5, 0) << a;
            seenLow = std::min(seenLow, a);
            seenHigh = std::max(seenHigh, a);
        }
        // The draw reaches beyond one turn and below 0 when it may.
        EXPECT_EQ(seenLow < 0, c.negative != 0);
        EXPECT_EQ(seenHigh > 360, c.large != 0);
    }
}

namespace {

// A question's measures, read back: the angle in degrees of the question
// and of each shown choice, by the conversion it asks for.
struct ReadQuestion
{
    int conversion = -1;
    std::optional<double> questionDegrees;
    std::optional<double> answerDegrees;
    // The shown choices of a multiple-choice question.
    std::vector<std::optional<double>> choiceDegrees;
};

std::optional<double> degreesOf(const MMathList& list, bool isRadianForm)
{
    if (!isRadianForm) {
        const std::optional<int> d = degreeTextValue(list);
        return d ? std::optional<double>(*d) : std::nullopt;
    }
    const std::optional<double> r = expressionValue(list);
    // The exact form names pi unless it is 0.
    const QString text = list.getExpression()->editableText(false).toQString();
    if (!r || (*r != 0 && !text.contains(QLatin1String("pi"), Qt::CaseInsensitive)))
        return std::nullopt;
    return *r * 180 / kPi;
}

ReadQuestion readQuestion(const MExpQuestion& q)
{
    ReadQuestion read;
    read.conversion = q.signature()[1];
    const bool toRadians = read.conversion == Record::kToRadians;
    read.questionDegrees = degreesOf(q.question(), !toRadians);
    read.answerDegrees = degreesOf(q.choice(q.answerIndex()), toRadians);
    if (q.answerFormat() == MQuestion::kMultipleChoice)
        for (int i = 0; i < q.numChoices(); ++i)
            read.choiceDegrees.push_back(degreesOf(q.choice(i), toRadians));
    return read;
}

} // namespace

// Every preset, free response and multiple choice, over 300 seeds: the
// answer converts the question's measure, the wrong choices are other
// measures, and a set never holds one signature twice.
TEST(DegreesAndRadians, EveryAnswerIsTheConversionOfItsQuestion)
{
    using Preset = void (MDegreesAndRadiansOptionsTRV::*)();
    struct Case
    {
        const char* name;
        Preset preset;
    };
    const Case presets[] = {{"Easy", &MDegreesAndRadiansOptionsTRV::setEasyOptions},
                            {"Medium", &MDegreesAndRadiansOptionsTRV::setMediumOptions},
                            {"Hard", &MDegreesAndRadiansOptionsTRV::setHardOptions}};
    for (const Case& preset : presets) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << preset.name << " multiple choice " << multipleChoice);
            Set set;
            MDegreesAndRadiansOptionsTRV* dialog = set.dialog();
            ASSERT_NE(dialog, nullptr);
            (dialog->*preset.preset)();
            dialog->answerFormatIndex = multipleChoice;
            const Record options = dialog->record;
            QSet<int> conversions;
            for (unsigned seed = 1; seed <= unsigned(scaledSeeds(300)); ++seed) {
                runtimeSrand(seed);
                std::unique_ptr<MQuestion> made(set.produceQuestion());
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                ASSERT_FALSE(q->isIllegal()) << seed;
                EXPECT_EQ(q->signature()[0], 551);
                EXPECT_EQ(q->answerFormat(),
                          multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
                const ReadQuestion read = readQuestion(*q);
                conversions.insert(read.conversion);
                if (options.direction != Record::kEither) {
                    ASSERT_EQ(read.conversion, options.direction);
                }
                EXPECT_EQ(CString(q->prompt()), read.conversion == Record::kToRadians
                                                    ? CString("Convert to radians: ")
                                                    : CString("Convert to degrees: "));
                ASSERT_TRUE(read.questionDegrees)
                    << seed << " " << q->question().plainText().constData();
                const double a = *read.questionDegrees;
                EXPECT_NEAR(a, std::round(a), 1e-9);
                EXPECT_EQ(int(std::round(a)), q->signature()[2]);
                if (!options.includeNegative) {
                    EXPECT_GE(a, 0);
                }
                EXPECT_LE(std::fabs(a), options.includeLarge ? 1080 : 360);

                const auto& values = read.choiceDegrees;
                ASSERT_TRUE(read.answerDegrees) << seed;
                EXPECT_TRUE(nearlySame(*read.answerDegrees, a))
                    << seed << ": " << q->choice(q->answerIndex()).plainText().constData()
                    << " for " << a;
                for (size_t i = 0; i < values.size(); ++i) {
                    ASSERT_TRUE(values[i]) << seed << " choice " << i;
                    for (size_t j = 0; j < i; ++j) {
                        EXPECT_FALSE(nearlySame(*values[i], *values[j])) << seed;
                        EXPECT_NE(q->choice(int(i)), q->choice(int(j))) << seed;
                    }
                }
                // The preferences' number of choices.
                EXPECT_EQ(int(values.size()), multipleChoice ? 4 : 0);
                if (multipleChoice) {
                    EXPECT_TRUE(nearlySame(*values[q->answerIndex()], a));
                }
            }
            EXPECT_EQ(conversions.size(), options.direction == Record::kEither ? 2 : 1);
        }
    }
}

TEST(DegreesAndRadians, ASetNeverHoldsOneSignatureTwice)
{
    Set set;
    // Angles within one turn, either way round: a few hundred questions in
    // all, so that 40 draws meet some twice.
    set.dialog()->setEasyOptions();
    set.dialog()->record.direction = Record::kEither;
    runtimeSrand(99);
    std::set<std::tuple<int, int>> seen;
    int refused = 0;
    for (int attempt = 0; attempt < 400 && set.questionCount() < 40; ++attempt) {
        MQuestion* q = set.produceQuestion();
        ASSERT_NE(q, nullptr);
        const auto key = std::make_tuple(q->signature()[1], q->signature()[2]);
        const bool fresh = seen.insert(key).second;
        const bool added = set.addQuestion(q) != 0;
        EXPECT_EQ(added, fresh) << std::get<0>(key) << " " << std::get<1>(key);
        if (!added) {
            ++refused;
            delete q;
        }
    }
    EXPECT_EQ(set.questionCount(), 40);
    EXPECT_GT(refused, 0);
    // The same angle asked the other way round is another question.
    bool bothWays = false;
    for (const auto& key : seen)
        bothWays |= seen.count(std::make_tuple(1 - std::get<0>(key), std::get<1>(key))) != 0;
    EXPECT_TRUE(bothWays);
}

// The angle 0 (x = 0 in the first quadrant): doubling it gives the answer
// again, which the question refuses; the nearby values still fill every
// choice.
TEST(DegreesAndRadians, TheAngleZeroStillHasFourDistinctChoices)
{
    Set set;
    set.dialog()->setEasyOptions();
    set.dialog()->answerFormatIndex = 1;
    int zeros = 0;
    for (unsigned seed = 1; seed <= 20000 && zeros < 3; ++seed) {
        runtimeSrand(seed);
        std::unique_ptr<MQuestion> made(set.produceQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(q, nullptr);
        if (q->signature()[2] != 0)
            continue;
        ++zeros;
        const ReadQuestion read = readQuestion(*q);
        ASSERT_EQ(read.choiceDegrees.size(), 4u);
        int atZero = 0;
        for (const auto& v : read.choiceDegrees) {
            ASSERT_TRUE(v);
            atZero += *v == 0 ? 1 : 0;
        }
        EXPECT_EQ(atZero, 1);
    }
    EXPECT_EQ(zeros, 3);
}

// A set and its copy through the archive make the same questions from the
// same seed: the options, not the dialog's defaults, reach the copy.
TEST(DegreesAndRadians, AStoredSetMakesTheSameQuestions)
{
    Set set;
    set.record.direction = Record::kToDegrees;
    set.record.includeNegative = 0;
    set.multipleChoice = 1;
    Set copy;
    ASSERT_TRUE(tryLoadObject(storeObject(set), copy));
    for (unsigned seed : {3u, 4u, 5u}) {
        runtimeSrand(seed);
        std::unique_ptr<MQuestion> a(set.produceQuestion());
        runtimeSrand(seed);
        std::unique_ptr<MQuestion> b(copy.produceQuestion());
        ASSERT_TRUE(a && b);
        auto* qa = static_cast<MExpQuestion*>(a.get());
        auto* qb = static_cast<MExpQuestion*>(b.get());
        EXPECT_EQ(qa->signature()[1], 1);
        EXPECT_GE(qa->signature()[2], 0);
        EXPECT_EQ(qa->question(), qb->question());
        EXPECT_EQ(qa->answerFormat(), MQuestion::kMultipleChoice);
        EXPECT_EQ(qb->answerFormat(), MQuestion::kMultipleChoice);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(qa->choice(i), qb->choice(i));
    }
}

} // namespace degrees_radians_test
