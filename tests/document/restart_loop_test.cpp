// The restart loop: building until legal, configuring the question, the
// deferred choices, wrong answers made or taken from variant builds, and the
// bounds that end a topic that can never succeed.

#include "document_support.h"
#include "framework_topics.h"

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "document/MPreferences.h"
#include "util/core/Random.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <memory>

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
    }
    {
        SCOPED_TRACE("199 refused candidates");
        MLoopTestGenerator topic;
        topic.refusedWrongAnswers = 199;
        const auto q = make(topic);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(topic.builds, 1);
    }
}

TEST_F(RestartLoopTest, ATopicThatNeverSucceedsEndsAtTheBound)
{
    {
        SCOPED_TRACE("draws per build");
        MLoopTestGenerator topic;
        topic.neverSucceeds = true;
        topic.setRestartBounds(1000, 50, 60000);
        EXPECT_EQ(topic.makeQuestion(), nullptr);
        EXPECT_EQ(topic.builds, 50);
        EXPECT_EQ(topic.currentQuestion(), nullptr);
    }
    {
        SCOPED_TRACE("whole rebuilds");
        MLoopTestGenerator topic;
        topic.refusedWrongAnswers = 1 << 30;
        topic.setRestartBounds(3, 1000, 60000);
        EXPECT_EQ(topic.makeQuestion(), nullptr);
        EXPECT_EQ(topic.builds, 3);
        EXPECT_EQ(topic.wrongAnswers, 3 * 201);
    }
    {
        SCOPED_TRACE("time");
        MLoopTestGenerator topic;
        topic.neverSucceeds = true;
        topic.setRestartBounds(1 << 30, 1 << 30, 40);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(topic.makeQuestion(), nullptr);
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_GT(topic.builds, 0);
    }
    {
        SCOPED_TRACE("the set gives null too");
        MLoopTestGenerator topic;
        topic.neverSucceeds = true;
        topic.setRestartBounds(1000, 20, 60000);
        EXPECT_EQ(topic.produceQuestion(), nullptr);
    }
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
