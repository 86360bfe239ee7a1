// Choices that draw figures are compared as drawn: two pictures alike fail
// whatever the values behind them, two that differ by a visible amount pass.

#include "conformance.h"
#include "drawn_choices.h"
#include "topic_shards.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MExpQuestion.h"
#include "document/MRestartGenerator.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/shapes/MShape.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>

namespace drawn_choices_test {

namespace {

// A plain segment (no arrowhead) from p to q as a choice; split, as two
// segments that meet halfway: another figure, the same picture.
MMathList segmentChoice(const MPoint& p, const MPoint& q, bool split = false)
{
    MShape shape;
    if (split) {
        const MPoint middle((p.x + q.x) / 2, (p.y + q.y) / 2);
        shape.addElement(new MSimpleLineSegment(p, middle, "First half"));
        shape.addElement(new MSimpleLineSegment(middle, q, "Second half"));
    } else {
        shape.addElement(new MSimpleLineSegment(p, q, "Whole"));
    }
    return MMathList(MMathObject(shape));
}

// Asks for the segment from the origin to (1000, 100 n); the wrong choices
// lean further. With `split`, choice 3 draws the answer's segment in two
// halves.
class MSegmentTopic : public MStandardGenerator
{
    M_DECLARE_SERIAL(MSegmentTopic)

public:
    bool split = false;

    MQuestion* makeQuestion() override
    {
        const int n = randomInt(1, 5);
        auto* q = new MExpQuestion();
        q->setQuestion(MMathList(MMathObject(MExpression(QByteArray::number(n).constData()))));
        const MPoint origin(0, 0);
        for (int i = 0; i < 5; ++i) {
            const MPoint end(1000, 100 * (n + 2 * i));
            const bool copy = split && i == 2;
            q->addChoice(i, segmentChoice(origin, copy ? MPoint(1000, 100 * n) : end, copy),
                         i == 0);
        }
        q->setSignature(902, n, 0, 0, 0, 0, 0);
        q->setAnswerFormat(multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
        return q;
    }
    void optionsToDialog() override {}
    void dialogToOptions() override {}
};
M_IMPLEMENT_SERIAL(MSegmentTopic, CObject, 1)

} // namespace

TEST(DrawnChoices, PicturesAreComparedAsDrawn)
{
    SKIP_UNLESS_FIRST_SHARD();
    const MMathList there = segmentChoice(MPoint(0, 0), MPoint(1000, 300));
    const MMathList halves = segmentChoice(MPoint(0, 0), MPoint(1000, 300), true);
    // Less than a hundredth of a degree away: no pixel tells them apart.
    const MMathList nudged = segmentChoice(MPoint(0, 0), MPoint(1000, 300.1));
    const MMathList leaning = segmentChoice(MPoint(0, 0), MPoint(1000, 340));
    MMathList labelled = there;
    labelled.add(MMathObject(" A"));
    EXPECT_TRUE(drawsFigure(there));
    EXPECT_FALSE(drawsFigure(MMathList(MMathObject(MExpression("1000")))));
    EXPECT_FALSE(there == halves);
    EXPECT_TRUE(drawnAlike(drawnImage(there), drawnImage(halves)));
    EXPECT_TRUE(drawnAlike(drawnImage(there), drawnImage(nudged)));
    EXPECT_FALSE(drawnAlike(drawnImage(there), drawnImage(leaning)));
    EXPECT_FALSE(drawnAlike(drawnImage(there), drawnImage(labelled)));
}

TEST(DrawnChoices, ChoicesDrawnAlikeFailNamingClassAndSeed)
{
    SKIP_UNLESS_FIRST_SHARD();
    for (bool split : {false, true}) {
        const ConformanceCase c{"MSegmentTopic", 0, true};
        const ConformanceResult result = checkTopic(c, 3, [split] {
            auto set = std::make_unique<MSegmentTopic>();
            set->split = split;
            set->setAnswerFormat(MQuestion::kMultipleChoice);
            return std::unique_ptr<MGenerator>(std::move(set));
        });
        if (!split) {
            EXPECT_TRUE(result.failures.empty()) << result.failures.front();
            continue;
        }
        ASSERT_EQ(result.failures.size(), 3u);
        for (const std::string& failure : result.failures) {
            EXPECT_NE(failure.find("MSegmentTopic, defaults, "), std::string::npos) << failure;
            EXPECT_NE(failure.find(", seed "), std::string::npos) << failure;
            EXPECT_NE(failure.find("are drawn alike: the answer is drawn twice"), std::string::npos)
                << failure;
        }
    }
}

} // namespace drawn_choices_test
