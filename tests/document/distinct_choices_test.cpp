// The restart loop takes no wrong choice equal in value to the answer or to
// another choice (0.5 beside 1/2), whether the topic made it or deferred it;
// such a candidate counts as refused, as an equal list does.

#include "document_support.h"

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "document/MRestartGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace distinct_choices_test {

namespace {

MMathList expr(const char* text)
{
    return MMathList(MMathObject(MExpression(text)));
}

MMathList text(const char* t)
{
    return MMathList(MMathObject(t));
}

// Asks for 1/4 + 1/4 with the answer 1/2; its wrong answers come from a
// queue, then count up from 100.
class MValueChoicesTopic : public MRestartGenerator
{
public:
    void buildQuestion(bool) override
    {
        ++builds;
        questionContent = expr("1/4+1/4");
        answerContent = expr("1/2");
        for (const MMathList& d : deferred)
            addDeferredChoice(d);
    }
    void updateDirections() override {}
    MMathList makeWrongAnswer() override
    {
        ++wrongAnswers;
        if (!queue.empty()) {
            MMathList next = queue.front();
            queue.pop_front();
            return next;
        }
        if (repeatHalf > 0) {
            --repeatHalf;
            return text("0.50");
        }
        return MMathList(MMathObject(MExpression(100 + wrongAnswers)));
    }
    void optionsToDialog() override {}
    void dialogToOptions() override {}

    std::deque<MMathList> queue;
    std::vector<MMathList> deferred;
    // Wrong answers equal in value to the answer before the queue's end.
    int repeatHalf = 0;
    int builds = 0;
    int wrongAnswers = 0;
};

QStringList shownTexts(const MExpQuestion& q)
{
    QStringList texts;
    for (int i = 0; i < 5; ++i)
        texts << q.choice(i).plainText().toQString();
    return texts;
}

class DistinctChoicesTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        runtimeSrand(3);
    }
};

} // namespace

TEST_F(DistinctChoicesTest, WrongAnswersEqualInValueAreRefused)
{
    MValueChoicesTopic topic;
    topic.queue = {text("0.5"), expr("3"), expr("2/4"), text("3.0"), expr("6/2"),
                   expr("4"),   expr("5"), text("4.00"), expr("7")};
    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(topic.makeQuestion()));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(topic.builds, 1);
    // Every candidate of the queue was asked for; five were refused.
    EXPECT_EQ(topic.wrongAnswers, 9);
    QStringList texts = shownTexts(*q);
    texts.sort();
    EXPECT_EQ(texts, QStringList({"1 / 2", "3", "4", "5", "7"}));
    EXPECT_EQ(q->choice(q->answerIndex()).plainText(), CString("1 / 2"));
}

TEST_F(DistinctChoicesTest, DeferredChoicesEqualInValueAreNotTaken)
{
    MValueChoicesTopic topic;
    topic.deferred = {text("0.5"), expr("3"), text("3.00"), expr("1/3")};
    MExpQuestion q;
    q.addChoice(0, expr("1/2"), true);
    topic.buildQuestion(false);
    int next = 1;
    topic.moveDeferredChoicesTo(next, &q, 1, 50);
    EXPECT_EQ(next, 3);
    EXPECT_EQ(q.choice(1).plainText(), CString("3"));
    EXPECT_EQ(q.choice(2).plainText(), CString("1 / 3"));
}

TEST_F(DistinctChoicesTest, TooManyCandidatesEqualInValueRebuildTheQuestion)
{
    // As with equal lists: the 201st candidate of one choice ends the
    // question and the whole question is built again.
    MValueChoicesTopic topic;
    topic.repeatHalf = MRestartGenerator::kMaxCandidates + 1;
    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(topic.makeQuestion()));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(topic.builds, 2);
    EXPECT_EQ(topic.wrongAnswers, MRestartGenerator::kMaxCandidates + 1 + 4);

    MValueChoicesTopic patient;
    patient.repeatHalf = MRestartGenerator::kMaxCandidates - 1;
    std::unique_ptr<MExpQuestion> kept(static_cast<MExpQuestion*>(patient.makeQuestion()));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(patient.builds, 1);
}

} // namespace distinct_choices_test
