// The restart loop: building until legal, configuring the question, the
// deferred choices, wrong answers made or taken from variant builds, the
// bounds in work that end a topic that can never succeed, and the format the
// question takes from the dialog or the set.

#include "document_support.h"
#include "framework_topics.h"

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "document/MPreferences.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace restart_loop_test {

namespace {

// The shown and hidden choices' plain texts, in order.
QStringList choiceTexts(const MExpQuestion& q)
{
    QStringList texts;
    for (int i = 0; i < 5; ++i)
        texts << q.choice(i).plainText().toQString();
    return texts;
}

std::unique_ptr<MExpQuestion> make(MLoopTestGenerator& topic)
{
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(topic.makeQuestion()));
}

class RestartLoopTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        runtimeSrand(11);
    }
};

} // namespace

TEST_F(RestartLoopTest, AQuestionIsConfiguredFromTheBuild)
{
    MLoopTestGenerator topic;
    topic.setSpaceTrailing(777);
    topic.setAnswersRevealed(true);
    const auto q = make(topic);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(topic.builds, 1);
    EXPECT_EQ(q->question().plainText(), CString("1 + 10"));
    EXPECT_EQ(q->choice(q->answerIndex()).plainText(), CString("11"));
    // No options dialog: free response.
    EXPECT_EQ(q->answerFormat(), MQuestion::kFreeResponse);
    EXPECT_EQ(q->signature()[0], 4242);
    EXPECT_EQ(q->signature()[1], 10);
    EXPECT_EQ(q->spaceTrailing(), 777);
    EXPECT_TRUE(q->answersShown());
    // Default preference: five choices made, four shown, all distinct.
    EXPECT_EQ(q->numChoices(), 4);
    EXPECT_EQ(topic.wrongAnswers, 4);
    EXPECT_EQ(choiceTexts(*q).removeDuplicates(), 0);
    EXPECT_EQ(topic.currentQuestion(), nullptr);
}

TEST_F(RestartLoopTest, ChoiceCountsModesAndPreference)
{
    struct Case
    {
        const char* name;
        int choiceCount;
        int choiceMode;
        int numChoicesPreference;
        QList<int> deferred;
        int wrongAnswers;
        int variantBuilds;
        int shown;
        QStringList mustHave;
    };
    const Case cases[] = {
        // Deferred choices are still offered from index 1.
        {"count 1", 1, 0, 4, {7}, 0, 0, 4, {"11", "7"}},
        {"count 3", 3, 0, 4, {}, 2, 0, 3, {"11", "100001", "100002"}},
        // The topic fills the choices itself: deferred ones are not offered.
        {"mode 2", 5, 2, 4, {7}, 0, 0, 4, {"11"}},
        {"NumChoices 4 of 5", 5, 0, 4, {}, 4, 0, 4, {"11", "100001", "100004"}},
        {"NumChoices 5", 5, 0, 5, {}, 4, 0, 5, {"11", "100004"}},
        {"deferred first", 5, 0, 4, {7, 8}, 2, 0, 4, {"11", "7", "8", "100002"}},
        // Variant builds give wrong answers shaped like the right one.
        {"variant", 5, 1, 4, {}, 0, 4, 4, {"11", "21", "31", "41", "51"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        appContext().preferences().numChoices = c.numChoicesPreference;
        MLoopTestGenerator topic;
        topic.setChoiceCount(c.choiceCount);
        topic.setChoiceMode(c.choiceMode);
        topic.deferredValues = c.deferred;
        const auto q = make(topic);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(topic.wrongAnswers, c.wrongAnswers);
        EXPECT_EQ(topic.variantBuilds, c.variantBuilds);
        EXPECT_EQ(q->numChoices(), c.shown);
        // The question keeps the text of its own build.
        EXPECT_EQ(q->question().plainText(), CString("1 + 10"));
        const QStringList texts = choiceTexts(*q);
        for (const QString& wanted : c.mustHave)
            EXPECT_TRUE(texts.contains(wanted)) << wanted.toStdString();
        if (c.choiceMode == 2) {
            EXPECT_FALSE(texts.contains("7"));
        }
        EXPECT_EQ(q->choice(q->answerIndex()).plainText(), CString("11"));
    }
}

TEST_F(RestartLoopTest, DeferredModesAndPercent)
{
    struct Case
    {
        int mode;
        int percent;
        QStringList expected; // indexes 1 to 3 after the offer; "" for shuffled
        int taken;
    };
    const Case cases[] = {
        {0, 0, {"7", "8", "9"}, 3},
        {0, 100, {"7", "8", "9"}, 3},
        {1, 0, {"7", "8", "9"}, 3},
        {1, 100, {"7", "8", "9"}, 3},
        {2, 0, {}, 3},
        {2, 100, {}, 3},
        {3, 0, {}, 0},
        {3, 100, {"7", "8", "9"}, 3},
        {4, 0, {}, 0},
        {4, 100, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " percent " << c.percent);
        MLoopTestGenerator topic;
        for (int value : {7, 8, 9})
            topic.addDeferredChoice(MExpression(value));
        // A repeat of an earlier choice is refused and does not use an index.
        topic.addDeferredChoice(MExpression(8));
        MExpQuestion q;
        q.addChoice(0, mathList("11"), true);
        int next = 1;
        topic.moveDeferredChoicesTo(next, &q, c.mode, c.percent);
        EXPECT_EQ(next, 1 + c.taken);
        QStringList offered;
        for (int i = 1; i < next; ++i)
            offered << q.choice(i).plainText().toQString();
        if (c.expected.isEmpty() && c.taken > 0) {
            offered.sort();
            EXPECT_EQ(offered, QStringList({"7", "8", "9"}));
        } else {
            EXPECT_EQ(offered, c.expected);
        }
    }

    // Up to index 4 whatever the choice count; nothing from index 5.
    MLoopTestGenerator topic;
    for (int value : {1, 2, 3, 4, 5, 6})
        topic.addDeferredChoice(MExpression(value));
    MExpQuestion q;
    int next = 1;
    topic.moveDeferredChoicesTo(next, &q, 1, 50);
    EXPECT_EQ(next, 5);
    next = 5;
    topic.moveDeferredChoicesTo(next, &q, 1, 50);
    EXPECT_EQ(next, 5);
}

TEST_F(RestartLoopTest, RebuildsUntilLegalAndAfterTooManyRefusals)
{
    {
        SCOPED_TRACE("illegal answers");
        MLoopTestGenerator topic;
        topic.illegalBuilds = 3;
        const auto q = make(topic);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(topic.builds, 4);
        EXPECT_FALSE(q->isIllegal());
        EXPECT_EQ(q->question().plainText(), CString("1 + 40"));
    }
    {
        SCOPED_TRACE("200 refused candidates");
        MLoopTestGenerator topic;
        topic.refusedWrongAnswers = 201;
        const auto q = make(topic);
        ASSERT_NE(q, nullptr);
        // The 201st candidate of choice 1 ends the first question.
        EXPECT_EQ(topic.builds, 2);
        EXPECT_EQ(topic.wrongAnswers, 201 + 4);
        EXPECT_EQ(q->question().plainText(), CString("1 + 20"));
        EXPECT_EQ(topic.lastRounds(), 2);
        EXPECT_EQ(topic.lastBuilds(), 2);
        EXPECT_EQ(topic.lastCandidates(), 201 + 4);
    }
    {
        SCOPED_TRACE("199 refused candidates");
        MLoopTestGenerator topic;
        topic.refusedWrongAnswers = 199;
        const auto q = make(topic);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(topic.builds, 1);
        EXPECT_EQ(topic.lastRounds(), 1);
    }
}

TEST_F(RestartLoopTest, ATopicThatNeverSucceedsEndsAtABoundInWork)
{
    {
        SCOPED_TRACE("builds");
        MLoopTestGenerator topic;
        topic.neverSucceeds = true;
        topic.setRestartBounds(1000, 50);
        EXPECT_EQ(topic.makeQuestion(), nullptr);
        EXPECT_EQ(topic.builds, 50);
        EXPECT_EQ(topic.lastBuilds(), 50);
        EXPECT_EQ(topic.currentQuestion(), nullptr);
    }
    {
        SCOPED_TRACE("whole rebuilds");
        MLoopTestGenerator topic;
        topic.refusedWrongAnswers = 1 << 30;
        topic.setRestartBounds(3, 1000);
        EXPECT_EQ(topic.makeQuestion(), nullptr);
        EXPECT_EQ(topic.builds, 3);
        EXPECT_EQ(topic.wrongAnswers, 3 * 201);
        EXPECT_EQ(topic.lastRounds(), 3);
    }
    {
        SCOPED_TRACE("builds count over every round");
        MLoopTestGenerator topic;
        topic.refusedWrongAnswers = 1 << 30;
        topic.setRestartBounds(1000, 4);
        EXPECT_EQ(topic.makeQuestion(), nullptr);
        EXPECT_EQ(topic.builds, 4);
        EXPECT_EQ(topic.lastRounds(), 5);
    }
    {
        SCOPED_TRACE("variant builds count too");
        MLoopTestGenerator topic;
        topic.setChoiceMode(1);
        topic.illegalVariants = true;
        topic.setRestartBounds(1000, 30);
        EXPECT_EQ(topic.makeQuestion(), nullptr);
        EXPECT_EQ(topic.builds, 30);
        EXPECT_EQ(topic.variantBuilds, 29);
    }
    {
        SCOPED_TRACE("wrong-answer candidates");
        MLoopTestGenerator topic;
        topic.refusedWrongAnswers = 1 << 30;
        topic.setRestartBounds(1000, 1000, 500);
        EXPECT_EQ(topic.makeQuestion(), nullptr);
        // Checked between rounds: the round that passes 500 is the last.
        EXPECT_EQ(topic.builds, 3);
        EXPECT_EQ(topic.lastCandidates(), 3 * 201);
    }
    {
        SCOPED_TRACE("the set gives null too");
        MLoopTestGenerator topic;
        topic.neverSucceeds = true;
        topic.setRestartBounds(1000, 20);
        EXPECT_EQ(topic.produceQuestion(), nullptr);
    }
    {
        SCOPED_TRACE("the default bounds end it");
        MLoopTestGenerator topic;
        topic.neverSucceeds = true;
        EXPECT_EQ(topic.makeQuestion(), nullptr);
        EXPECT_EQ(topic.builds, MRestartGenerator::kDefaultMaxBuilds);
    }
}

namespace {

// Asks for a + b with a > b, drawn from 1 to 9: most builds restart, and the
// wrong answers are draws that the question refuses when they repeat. With
// slowBuildMs every build takes that long, as on a busy machine.
class MDrawingLoopTopic : public MRestartGenerator
{
public:
    void buildQuestion(bool) override
    {
        if (slowBuildMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(slowBuildMs));
        const int a = randomInt(1, 9);
        const int b = randomInt(1, 9);
        if (a <= b) {
            restart = true;
            return;
        }
        const QByteArray text = QByteArray::number(a) + '+' + QByteArray::number(b);
        questionContent = mathList(text.constData());
        answerContent = mathList(QByteArray::number(a + b).constData());
        signature[0] = a;
        signature[1] = b;
    }
    MMathList makeWrongAnswer() override
    {
        const int wrong = randomInt(2, 18);
        return mathList(QByteArray::number(wrong).constData());
    }
    void updateDirections() override {}
    void optionsToDialog() override {}
    void dialogToOptions() override {}

    int slowBuildMs = 0;
};

// The questions, with their choices in order, that a worker seeded with
// `seed` makes.
QStringList seededQuestions(unsigned seed, int slowBuildMs)
{
    QStringList made;
    std::thread worker([&] {
        runtimeSrand(seed);
        MDrawingLoopTopic topic;
        topic.slowBuildMs = slowBuildMs;
        for (int i = 0; i < 12; ++i) {
            std::unique_ptr<MQuestion> q(topic.makeQuestion());
            const auto* e = dynamic_cast<const MExpQuestion*>(q.get());
            made << (e ? e->question().plainText().toQString() + " | " + choiceTexts(*e).join(' ')
                       : QStringLiteral("null"));
        }
    });
    worker.join();
    return made;
}

} // namespace

// A seeded worker makes the same questions however busy the machine is: the
// loop counts builds and candidates, never the time they take.
TEST_F(RestartLoopTest, ASeededWorkerMakesTheSameQuestionsOnALoadedMachine)
{
    const QStringList idle = seededQuestions(77, 0);
    ASSERT_FALSE(idle.contains("null"));

    // Every core kept busy, and every build slowed down.
    std::atomic<bool> busy{true};
    std::vector<std::thread> load;
    const unsigned cores = qBound(1u, std::thread::hardware_concurrency(), 8u);
    for (unsigned i = 0; i < cores; ++i)
        load.emplace_back([&busy] {
            volatile unsigned long spin = 0;
            while (busy.load(std::memory_order_relaxed))
                spin = spin + 1;
        });
    const QStringList loaded = seededQuestions(77, 3);
    busy = false;
    for (std::thread& t : load)
        t.join();

    EXPECT_EQ(loaded, idle);
    EXPECT_NE(seededQuestions(78, 0), idle);
}

TEST_F(RestartLoopTest, AStopFlagEndsTheLoopFromAnotherThread)
{
    MLoopTestGenerator topic;
    topic.neverSucceeds = true;
    topic.setRestartBounds(1 << 30, 1 << 30, 1 << 30);
    std::atomic<bool> stop{false};
    topic.setStopFlag(&stop);
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        stop = true;
    });
    EXPECT_EQ(topic.makeQuestion(), nullptr);
    stopper.join();
    EXPECT_GT(topic.builds, 0);
    EXPECT_EQ(topic.currentQuestion(), nullptr);
    // Once set, no build starts.
    const int builds = topic.builds;
    EXPECT_EQ(topic.makeQuestion(), nullptr);
    EXPECT_EQ(topic.builds, builds);
    topic.setStopFlag(nullptr);
    topic.neverSucceeds = false;
    const auto q = make(topic);
    EXPECT_NE(q, nullptr);
}

TEST_F(RestartLoopTest, TheFormatFollowsTheSet)
{
    MLoopTestGenerator topic;
    topic.addQuestion(makeTestQuestion(1, 0, MQuestion::kFreeResponse));
    topic.setAnswerFormat(MQuestion::kMultipleChoice);
    EXPECT_EQ(topic.multipleChoice, 1);
    EXPECT_EQ(topic.answerFormat(), MQuestion::kMultipleChoice);
    topic.setAnswerFormat(MQuestion::kFreeResponse);
    EXPECT_EQ(topic.multipleChoice, 0);
    topic.setAnswerFormat(MQuestion::kFormatNotSet);
    EXPECT_EQ(topic.multipleChoice, 0);
    EXPECT_EQ(topic.answerFormat(), MQuestion::kFreeResponse);
}

namespace {

// A topic whose dialog offers no choice between free response and multiple
// choice.
class MPlainDialogTopic : public MModernGenerator<MQueryOptions>
{
public:
    void buildQuestion(bool) override
    {
        questionContent = mathList("1+1");
        answerContent = mathList("2");
    }
    void updateDirections() override {}
    void optionsToDialog() override {}
    void dialogToOptions() override {}
};

// The format of a question that `make` builds on a thread where no dialog
// may be made (as when a set is read or copied without widgets).
template <class Topic, class Setup> int formatOffTheGuiThread(Setup setup)
{
    int format = -1;
    std::thread worker([&] {
        Topic topic;
        setup(topic);
        EXPECT_EQ(topic.options(), nullptr);
        std::unique_ptr<MQuestion> q(topic.makeQuestion());
        format = q ? q->answerFormat() : -1;
    });
    worker.join();
    return format;
}

template <class Topic> int formatWithDialog(Topic& topic)
{
    EXPECT_NE(topic.ensureOptions(), nullptr);
    std::unique_ptr<MQuestion> q(topic.makeQuestion());
    return q ? q->answerFormat() : -1;
}

} // namespace

TEST_F(RestartLoopTest, MultipleChoiceOnlyWhereTheDialogOffersIt)
{
    const int fr = MQuestion::kFreeResponse;
    const int mc = MQuestion::kMultipleChoice;
    // A standard dialog: its radio group while it exists, else the set's
    // flag, which the dialog is filled from.
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        MOptionsTestGenerator set;
        set.multipleChoice = 1 - index;
        set.ensureOptions();
        set.dialog()->answerFormatIndex = index;
        EXPECT_EQ(formatWithDialog(set), index ? mc : fr);
        EXPECT_EQ(formatOffTheGuiThread<MOptionsTestGenerator>(
                      [index](MOptionsTestGenerator& t) { t.multipleChoice = index; }),
                  index ? mc : fr);
    }
    // A dialog of another kind, or none at all: free response whatever the
    // set's flag says, with or without the dialog.
    MPlainDialogTopic plain;
    plain.multipleChoice = 1;
    EXPECT_EQ(formatWithDialog(plain), fr);
    EXPECT_EQ(formatOffTheGuiThread<MPlainDialogTopic>(
                  [](MPlainDialogTopic& t) { t.multipleChoice = 1; }),
              fr);
    MLoopTestGenerator bare;
    bare.multipleChoice = 1;
    EXPECT_EQ(make(bare)->answerFormat(), fr);
    // The set's flag still changes the questions it holds.
    bare.addQuestion(makeTestQuestion(1, 0, fr));
    bare.setAnswerFormat(mc);
    EXPECT_EQ(bare.answerFormat(), mc);
}

} // namespace restart_loop_test
