// The conformance checks catch what they are for: topics broken on purpose
// fail them with a message that names the class and the seed, and a sound
// topic passes them all.

#include "conformance.h"
#include "topic_shards.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "document/MRestartGenerator.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace broken_topics_test {

namespace {

// Wraps a parsed expression as a one-item math list, the form the questions and choices take here.
MMathList typed(const char* text)
{
    return MMathList(MMathObject(MExpression(text)));
}

// Asks "n + 1" for a drawn n, with the choices the subclass gives.
class MHandMadeTopic : public MStandardGenerator
{
public:
    // Draws n in 1–50 and asks 1 + n. It adds five choices n + 1 + i, with choice 0 marked as the
    // answer, and takes the format from multipleChoice.
    MQuestion* makeQuestion() override
    {
        const int n = randomInt(1, 50);
        auto* q = new MExpQuestion();
        q->setQuestion(typed(QByteArray::number(n).prepend("1+").constData()));
        for (int i = 0; i < 5; ++i)
            q->addChoice(i, choice(n, i), i == 0);
        q->setSignature(901, n, 0, 0, 0, 0, 0);
        q->setAnswerFormat(multipleChoice ? MQuestion::kMultipleChoice
                                          : MQuestion::kFreeResponse);
        return q;
    }
    // The hand-made topics have no options dialog, so both transfers do nothing.
    void optionsToDialog() override {}
    void dialogToOptions() override {}

protected:
    // Choice i of the question about n; choice 0 is the answer.
    virtual MMathList choice(int n, int i) const
    {
        return typed(QByteArray::number(n + 1 + i).constData());
    }
};

// Behaves exactly like the base. The serial macros give it the runtimeClass whose className check
// uses to name the case.
class MSoundTopic : public MHandMadeTopic
{
    M_DECLARE_SERIAL(MSoundTopic)
};
M_IMPLEMENT_SERIAL(MSoundTopic, CObject, 1)

// Its second choice is the answer written again, as a text with a decimal
// point: a different list of the same value.
class MEqualChoiceTopic : public MHandMadeTopic
{
    M_DECLARE_SERIAL(MEqualChoiceTopic)

protected:
    // For n = 4 the answer is 5 and choice 1 is the text "5.0", not a parsed expression.
    MMathList choice(int n, int i) const override
    {
        if (i == 1)
            return MMathList(MMathObject(QByteArray::number(n + 1).append(".0").constData()));
        return MHandMadeTopic::choice(n, i);
    }
};
M_IMPLEMENT_SERIAL(MEqualChoiceTopic, CObject, 1)

class MEmptyAnswerTopic : public MHandMadeTopic
{
    M_DECLARE_SERIAL(MEmptyAnswerTopic)

protected:
    MMathList choice(int n, int i) const override
    {
        // The answer is a single space, which the test expects to be reported as empty in both
        // formats.
        return i == 0 ? MMathList(MMathObject(" ")) : MHandMadeTopic::choice(n, i);
    }
};
M_IMPLEMENT_SERIAL(MEmptyAnswerTopic, CObject, 1)

// Its questions are free response whatever the set says.
class MFormatIgnoringTopic : public MHandMadeTopic
{
    M_DECLARE_SERIAL(MFormatIgnoringTopic)

public:
    MQuestion* makeQuestion() override
    {
        MQuestion* q = MHandMadeTopic::makeQuestion();
        // The override runs after the base has set the format, so a question in a multiple-choice
        // set still claims free response.
        q->setAnswerFormat(MQuestion::kFreeResponse);
        return q;
    }
};
M_IMPLEMENT_SERIAL(MFormatIgnoringTopic, CObject, 1)

// Has no wrong choices: the set turns multiple choice down, and its
// questions follow the set.
class MFreeResponseOnlyTopic : public MHandMadeTopic
{
    M_DECLARE_SERIAL(MFreeResponseOnlyTopic)

public:
    // Whatever format is asked for, only free response reaches the base.
    void setAnswerFormat(int) override { MHandMadeTopic::setAnswerFormat(MQuestion::kFreeResponse); }
};
M_IMPLEMENT_SERIAL(MFreeResponseOnlyTopic, CObject, 1)

// Asks for polar form; each choice is r(cos t + i sin t) but the third,
// which is the bare modulus when `bare` is set.
class MPolarFormTopic : public MHandMadeTopic
{
    M_DECLARE_SERIAL(MPolarFormTopic)

public:
    MPolarFormTopic() { setDefaultDirections("Simplify.  Write your answer in polar form."); }
    bool bare = false;

protected:
    MMathList choice(int n, int i) const override
    {
        // For n = 4 choice 2 is 7*(cos(30)+i*sin(30)), or just 7 when bare is set.
        const QByteArray r = QByteArray::number(n + 1 + i);
        if (bare && i == 2)
            return typed(r.constData());
        return typed((r + "*(cos(30)+i*sin(30))").constData());
    }
};
M_IMPLEMENT_SERIAL(MPolarFormTopic, CObject, 1)

// Its choices are equations "x = n + 1 + i" or lists of two values; the
// third choice shows the fault asked for.
class MChoiceFaultTopic : public MHandMadeTopic
{
    M_DECLARE_SERIAL(MChoiceFaultTopic)

public:
    // Most faults change only the third choice (i = 2). OtherWords adds words to the answer (i =
    // 0), and OtherMarks frames every choice but frames the third differently.
    enum Fault
    {
        None,
        StrayVariable,  // x = z + ...
        OtherWords,     // the answer alone "x = ... ft"
        OtherMarks,     // at: x = ... among "at x = ..."
        WordsOnly,      // "No solution", sound
        DivisionByZero, // x = 25 / 0
        SidesSwapped,   // n + 1 = x
        OtherOrder,     // x = n, x = n + 1 among "x = n + 1 + i, x = n"
        BareOtherOrder, // n, n + 1: values in the order asked for, sound
        ZerosOtherOrder, // n, n + 1 when the zeros are asked for
    };
    Fault fault = None;

protected:
    MMathList choice(int n, int i) const override
    {
        const QByteArray value = QByteArray::number(n + 1 + i);
        const bool faulty = i == 2;
        // Each choice here is a two-item list joined by ", ". The others read n + 1 + i, n, and
        // the third reads n, n + 1, the answer's values swapped. Only OtherOrder writes each item
        // as x = value.
        if (fault == OtherOrder || fault == BareOtherOrder || fault == ZerosOtherOrder) {
            auto item = [&](int v) {
                const MExpression e(QByteArray::number(v).constData());
                return fault != OtherOrder ? MMathObject(e)
                                               : MMathObject(MEquation(MExpression("x"), e));
            };
            MMathList list(item(faulty ? n : n + 1 + i));
            list.add(MMathObject(", "));
            list.add(item(faulty ? n + 1 : n));
            return list;
        }
        // "No solution" is wording rather than math, and the test expects no failure from it.
        if (faulty && fault == WordsOnly)
            return MMathList(MMathObject("No solution"));
        MExpression x("x");
        MExpression right(value.constData());
        if (faulty && fault == StrayVariable)
            right = MExpression((value + "+z").constData());
        if (faulty && fault == DivisionByZero)
            right = MExpression("25/0");
        // Writes n + 1 = x, which is the answer with its sides swapped.
        if (faulty && fault == SidesSwapped)
            return MMathList(MMathObject(MEquation(MExpression(QByteArray::number(n + 1).constData()), x)));
        MMathList list(MMathObject(MEquation(x, right)));
        if (i == 0 && fault == OtherWords)
            list.add(MMathObject(" ft"));
        // Every choice is framed by "at ", but the third is framed by "at: ", so the frames
        // disagree.
        if (fault == OtherMarks) {
            MMathList framed(MMathObject(faulty ? "at: " : "at "));
            framed.append(list);
            return framed;
        }
        return list;
    }
};
M_IMPLEMENT_SERIAL(MChoiceFaultTopic, CObject, 1)

// Every build asks for another: the restart loop gives up at its bound.
class MNeverFinishingTopic : public MRestartGenerator
{
    M_DECLARE_SERIAL(MNeverFinishingTopic)

public:
    void buildQuestion(bool) override { restart = true; }
    void updateDirections() override {}
    void optionsToDialog() override {}
    void dialogToOptions() override {}
};
M_IMPLEMENT_SERIAL(MNeverFinishingTopic, CObject, 1)

template <class Topic> ConformanceResult check(bool multipleChoice, int seeds = 4)
{
    // The case names the class, with 0 and the format. checkTopic receives a factory that builds a
    // new set and sets its format before any question is made.
    const ConformanceCase c{Topic::runtimeClass()->className().constData(), 0, multipleChoice};
    return checkTopic(c, seeds, [multipleChoice] {
        auto set = std::make_unique<Topic>();
        set->setAnswerFormat(multipleChoice ? MQuestion::kMultipleChoice
                                            : MQuestion::kFreeResponse);
        return std::unique_ptr<MGenerator>(std::move(set));
    });
}

// Every failure names the class and a seed and says what is wrong.
void expectFailures(const ConformanceResult& result, const std::string& className,
                    const std::string& what)
{
    // A passing result stops the test. Otherwise every message must hold "<class>, defaults, ", ",
    // seed " and the expected wording.
    ASSERT_FALSE(result.failures.empty()) << className << " passed";
    for (const std::string& failure : result.failures) {
        EXPECT_NE(failure.find(className + ", defaults, "), std::string::npos) << failure;
        EXPECT_NE(failure.find(", seed "), std::string::npos) << failure;
        EXPECT_NE(failure.find(what), std::string::npos) << failure;
    }
}

} // namespace

TEST(ConformanceChecks, SoundTopicPasses)
{
    SKIP_UNLESS_FIRST_SHARD();
    for (bool mc : {false, true}) {
        // Twenty seeds in each format must give no failure of either kind and one question per
        // seed. Every collected formula must be accepted, which shows as an empty list back from
        // formulasTeXRefuses.
        const ConformanceResult result = check<MSoundTopic>(mc, 20);
        EXPECT_TRUE(result.failures.empty()) << result.failures.front();
        EXPECT_TRUE(result.choiceFailures.empty()) << result.choiceFailures.front();
        EXPECT_EQ(result.questions, 20);
        EXPECT_FALSE(result.formulas.empty());
        std::string unavailable;
        EXPECT_TRUE(formulasTeXRefuses(result.formulas, unavailable).empty());
    }
}

TEST(ConformanceChecks, QuestionsTakeTheFormatTheirSetKeeps)
{
    SKIP_UNLESS_FIRST_SHARD();
    // Asked for multiple choice, the free-response-only set passes, since its questions match what
    // it keeps, while the format-ignoring set fails.
    EXPECT_TRUE(check<MFreeResponseOnlyTopic>(true).failures.empty());
    expectFailures(check<MFormatIgnoringTopic>(true), "MFormatIgnoringTopic",
                   "the question's format is 9");
}

TEST(ConformanceChecks, BrokenTopicsFailNamingClassAndSeed)
{
    SKIP_UNLESS_FIRST_SHARD();
    // Both calls check every message, so each failure of the equal-choice set must carry both
    // wordings.
    expectFailures(check<MEqualChoiceTopic>(true), "MEqualChoiceTopic",
                   "are equal in value");
    expectFailures(check<MEqualChoiceTopic>(true), "MEqualChoiceTopic",
                   "the answer stands twice");
    expectFailures(check<MEmptyAnswerTopic>(false), "MEmptyAnswerTopic", "the answer is empty");
    expectFailures(check<MEmptyAnswerTopic>(true), "MEmptyAnswerTopic", "the answer is empty");
    // Two seeds are enough, since every build restarts.
    expectFailures(check<MNeverFinishingTopic>(true, 2), "MNeverFinishingTopic",
                   "no question within the loop's bounds");
    // The question text leads the teacher to the case.
    const ConformanceResult equal = check<MEqualChoiceTopic>(true, 1);
    ASSERT_FALSE(equal.failures.empty());
    EXPECT_NE(equal.failures.front().find("seed 1, question \"[ 1 + "), std::string::npos)
        << equal.failures.front();
}

TEST(ConformanceChecks, SharedAndMissingKeyboardLettersAreFound)
{
    SKIP_UNLESS_FIRST_SHARD();
    // Easy and Edit both claim Alt+E. Hard has no &, and the group uses Alt+T.
    QWidget window;
    auto* easy = new QPushButton(QStringLiteral("&Easy"), &window);
    easy->setObjectName(QStringLiteral("easy"));
    auto* edit = new QCheckBox(QStringLiteral("&Edit the graph"), &window);
    edit->setObjectName(QStringLiteral("edit"));
    auto* hard = new QPushButton(QStringLiteral("Hard"), &window);
    hard->setObjectName(QStringLiteral("hard"));
    auto* group = new QGroupBox(QStringLiteral("Question &type"), &window);
    group->setObjectName(QStringLiteral("typeGroup"));
    // A label counts only with a buddy; a hidden control not at all.
    new QLabel(QStringLiteral("&Top"), &window);
    auto* hidden = new QPushButton(QStringLiteral("&Hide"), &window);
    hidden->hide();
    EXPECT_EQ(sharedMnemonics(window), std::vector<std::string>{"Alt+E: easy, edit"});
    // Only the listed names are checked. Hard lacks a mnemonic, and absent, which is not in the
    // window, is not reported.
    EXPECT_EQ(controlsWithoutMnemonic(window, {"easy", "hard", "typeGroup", "absent"}),
              std::vector<std::string>{"hard"});
    // With a buddy the &Title label counts, and its T clashes with the group's Question &type, a
    // second shared letter.
    auto* label = new QLabel(QStringLiteral("&Title:"), &window);
    label->setBuddy(hard);
    EXPECT_EQ(sharedMnemonics(window).size(), 2u);
}

TEST(ConformanceChecks, ChoicesAreInTheFormAskedFor)
{
    SKIP_UNLESS_FIRST_SHARD();
    for (bool bare : {false, true}) {
        const ConformanceCase c{"MPolarFormTopic", 0, true};
        const ConformanceResult result = checkTopic(c, 4, [bare] {
            auto set = std::make_unique<MPolarFormTopic>();
            set->bare = bare;
            set->setAnswerFormat(MQuestion::kMultipleChoice);
            return std::unique_ptr<MGenerator>(std::move(set));
        });
        // Without bare every choice is in polar form and the set passes. With bare the third
        // choice is only the modulus.
        if (!bare) {
            EXPECT_TRUE(result.failures.empty()) << result.failures.front();
            continue;
        }
        expectFailures(result, "MPolarFormTopic", "choice 3 is not in the polar form asked for");
    }
}

TEST(ConformanceChecks, WrongChoicesThatGiveTheAnswerAwayOrAreTheAnswerFail)
{
    SKIP_UNLESS_FIRST_SHARD();
    using Fault = MChoiceFaultTopic::Fault;
    // An empty wording marks a fault that is sound, so no choice failure is expected. Each other
    // fault must give one choice failure per seed, four in all, with its wording, while ordinary
    // failures stay empty.
    const std::pair<Fault, const char*> cases[] = {
        {Fault::None, ""},
        {Fault::WordsOnly, ""},
        {Fault::BareOtherOrder, ""},
        {Fault::StrayVariable, "choice 3 uses the variable z"},
        {Fault::OtherMarks, "choice 3 frames its math with \":\", choice 1 with \"\""},
        {Fault::DivisionByZero, "choice 3 shows a division by zero"},
        {Fault::SidesSwapped, "choice 3 is the answer with its sides swapped"},
        {Fault::OtherOrder, "choice 3 is the answer's values in another order"},
        {Fault::ZerosOtherOrder, "choice 3 is the answer's values in another order"},
    };
    for (const auto& [fault, what] : cases) {
        const ConformanceCase c{"MChoiceFaultTopic", 0, true};
        // fault = fault copies the structured binding, which C++17 does not let a lambda capture
        // directly. ZerosOtherOrder asks for zeros, so bare values in another order count as the
        // fault, unlike BareOtherOrder.
        const ConformanceResult result = checkTopic(c, 4, [fault = fault] {
            auto set = std::make_unique<MChoiceFaultTopic>();
            set->fault = fault;
            if (fault == Fault::ZerosOtherOrder)
                set->setDefaultDirections("Find the zeros.");
            set->setAnswerFormat(MQuestion::kMultipleChoice);
            return std::unique_ptr<MGenerator>(std::move(set));
        });
        EXPECT_TRUE(result.failures.empty()) << what << ": " << result.failures.front();
        if (*what == '\0') {
            EXPECT_TRUE(result.choiceFailures.empty()) << result.choiceFailures.front();
            continue;
        }
        ASSERT_EQ(result.choiceFailures.size(), 4u) << what;
        for (const std::string& failure : result.choiceFailures) {
            EXPECT_NE(failure.find("MChoiceFaultTopic, defaults, "), std::string::npos) << failure;
            EXPECT_NE(failure.find(what), std::string::npos) << failure;
        }
    }
}

TEST(ConformanceChecks, AnAnswerWordedAloneIsCounted)
{
    SKIP_UNLESS_FIRST_SHARD();
    for (const auto fault : {MChoiceFaultTopic::None, MChoiceFaultTopic::OtherWords}) {
        const ConformanceCase c{"MChoiceFaultTopic", 0, true};
        const ConformanceResult result = checkTopic(c, 4, [fault] {
            auto set = std::make_unique<MChoiceFaultTopic>();
            set->fault = fault;
            set->setAnswerFormat(MQuestion::kMultipleChoice);
            return std::unique_ptr<MGenerator>(std::move(set));
        });
        EXPECT_TRUE(result.choiceFailures.empty()) << result.choiceFailures.front();
        // With OtherWords each seed's answer carries the words " ft". That is no choice failure,
        // but it is counted once per seed in answerAloneInWords.
        EXPECT_EQ(result.answerAloneInWords, fault == MChoiceFaultTopic::None ? 0 : 4);
    }
}

TEST(ConformanceChecks, SentinelsAreWholeWords)
{
    SKIP_UNLESS_FIRST_SHARD();
    // Only whole words count as sentinels. "infinitely", "financial" and "Nanometres" hold inf or
    // nan inside a word and give an empty result, and "no solution" is no sentinel.
    const std::pair<const char*, const char*> cases[] = {
        {"x = nan", "nan"},         {"ERROR in step", "ERROR"}, {"Invalid", "Invalid"},
        {"-inf", "inf"},            {"Error", "Error"},         {"infinitely many", ""},
        {"the financial year", ""}, {"Nanometres", ""},         {"no solution", ""},
    };
    for (const auto& [text, found] : cases)
        EXPECT_EQ(sentinelIn(QString::fromUtf8(text)), found) << text;
}

} // namespace broken_topics_test
