// The check for an answer that is the odd one out: what it reads from a
// choice, which choice it finds odd, and the bound it holds a topic to.

#include "odd_choice.h"
#include "topic_shards.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "document/MQuestion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace odd_choice_test {

namespace {

// Parses `text` as an expression and wraps it as the single object of a list, the shape lookOf
// reads for a typed choice.
MMathList typed(const char* text)
{
    return MMathList(MMathObject(MExpression(text)));
}

// Gives the choice as plain text, not a parsed expression, so lookOf must find numbers, decimals,
// degree signs and line breaks in the text itself.
MMathList worded(const char* text)
{
    return MMathList(MMathObject(text));
}

MMathList equation(const char* lhs, const char* rhs)
{
    return MMathList(MMathObject(MEquation(MExpression(lhs), MExpression(rhs))));
}

// Stacks both choices in a vertical list so the choice shows two lines; the case built with it
// expects lines == 2 and the letters of both lines merged once, as "x".
MMathList twoLines(const MMathList& first, const MMathList& second)
{
    MVerticalList lines;
    lines.addLine(first);
    lines.addLine(second);
    return MMathList(MMathObject(lines));
}

// Puts the words first and then copies each object of `math` after them, so the choice mixes words
// and math and must not read as words alone.
MMathList wordsThen(const char* words, const MMathList& math)
{
    MMathList list{MMathObject(words)};
    for (int i = 0; i < math.getCount(); ++i)
        list.add(*math.getAt(i));
    return list;
}

// One row of the reading test: `has` lists the flags expected set, and every other flag is
// expected clear.
struct LookCase
{
    const char* name;
    std::function<MMathList()> choice;
    std::vector<LookFeature> has;
    QByteArray letters;
    int lines;
};

TEST(OddChoice, ReadsWhatTheChoiceShows)
{
    SKIP_UNLESS_FIRST_SHARD();
    using F = LookFeature;
    const std::vector<LookCase> cases{
        {"whole", [] { return typed("7"); }, {F::Whole}, "", 1},
        {"negative whole", [] { return typed("-7"); }, {F::Whole, F::Negative}, "", 1},
        {"decimal", [] { return typed("2.5"); }, {F::Decimal}, "", 1},
        {"fraction", [] { return typed("3/4"); }, {F::Fraction}, "", 1},
        {"radical", [] { return typed("2*root(2, 3)"); }, {F::Radical}, "", 1},
        {"letters sorted", [] { return typed("y + 2x"); }, {}, "xy", 1},
        {"sum led by a minus", [] { return typed("-3 + x"); }, {F::Negative}, "x", 1},
        {"imaginary", [] { return typed("3 + 2i"); }, {F::Imaginary}, "", 1},
        {"pi", [] { return typed("2PI"); }, {F::Pi}, "", 1},
        {"named value", [] { return equation("x", "-3"); }, {F::Whole, F::Negative}, "x", 1},
        {"degrees in text", [] { return worded("90\xC2\xB0"); }, {F::Whole, F::Degrees}, "", 1},
        {"decimal degrees in text",
         [] { return worded("88.49\xC2\xB0"); },
         {F::Decimal, F::Degrees},
         "",
         1},
        {"two lines",
         [] { return twoLines(equation("x", "1"), equation("x", "2")); },
         {F::Whole},
         "x",
         2},
        {"a line break in text", [] { return worded("2 back\n3 up"); }, {F::Whole}, "", 2},
        {"words around math",
         [] { return wordsThen("Jump at ", equation("x", "0")); },
         {F::Whole},
         "x",
         1},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ChoiceLook look = lookOf(c.choice());
        EXPECT_FALSE(look.words);
        // Lines and Letters are skipped here because they are checked through the `lines` count
        // and the `letters` string below, not through the flag loop.
        for (int f = 0; f < kLookFeatures; ++f) {
            if (LookFeature(f) == F::Lines || LookFeature(f) == F::Letters)
                continue;
            const bool expected =
                std::find(c.has.begin(), c.has.end(), LookFeature(f)) != c.has.end();
            EXPECT_EQ(look.has(LookFeature(f)), expected) << lookFeatureName(LookFeature(f));
        }
        // Letters compare as a sorted set, so "y + 2x" expects "xy".
        EXPECT_EQ(look.letters, c.letters);
        EXPECT_EQ(look.lines, c.lines);
    }
    // Words alone are compared with no other choice; a number makes a
    // choice more than words.
    EXPECT_TRUE(lookOf(worded("Mutually exclusive")).words);
    EXPECT_TRUE(lookOf(worded("Does not exist.")).words);
    // A digit in text makes the choice more than words, so these two are still compared with the
    // other choices.
    EXPECT_FALSE(lookOf(worded("2 back, 3 right")).words);
    EXPECT_FALSE(lookOf(worded("{(H, T), (T, H)}")).words);
}

// Choices whose only difference is a decimal point where `decimal` is set.
std::vector<ChoiceLook> decimals(const std::vector<bool>& decimal)
{
    std::vector<ChoiceLook> looks;
    for (bool d : decimal)
        looks.push_back(lookOf(typed(d ? "2.5" : "3")));
    return looks;
}

TEST(OddChoice, FindsTheChoiceThatAloneDiffers)
{
    SKIP_UNLESS_FIRST_SHARD();
    // Each row gives which choices show a decimal and the index oddOneIn should return; {false,
    // true, true, true} gives 0, so a lone whole number among decimals is odd just as a lone
    // decimal is.
    const struct
    {
        std::vector<bool> decimal;
        int odd;
    } cases[] = {
        {{false, false, true, false}, 2},
        {{true, false, false, false, false}, 0},
        {{false, true, true, true}, 0},
        {{true, false, false}, 0},
        {{false, false, false, true}, 3},
        // Two against two, all alike, too few to split.
        {{true, true, false, false}, -1},
        {{false, false, false, false}, -1},
        {{true, false}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(oddOneIn(decimals(c.decimal), LookFeature::Decimal), c.odd)
            << ::testing::PrintToString(c.decimal);
}

TEST(OddChoice, BoundsTheAnswerByChance)
{
    SKIP_UNLESS_FIRST_SHARD();
    // Two draws at 0.5: at least one happens with 1 - 0.5 * 0.5 = 0.75, at least zero is certain,
    // and three of two is impossible.
    EXPECT_DOUBLE_EQ(chanceOfAtLeast({0.5, 0.5}, 1), 0.75);
    EXPECT_DOUBLE_EQ(chanceOfAtLeast({0.5, 0.5}, 0), 1.0);
    EXPECT_DOUBLE_EQ(chanceOfAtLeast({0.5, 0.5}, 3), 0.0);
    // The sum covers the three ways to reach two: the first two whatever the third does, the first
    // and third without the second, and the second and third without the first.
    EXPECT_NEAR(chanceOfAtLeast({0.2, 0.25, 0.5}, 2),
                0.2 * 0.25 + 0.2 * 0.75 * 0.5 + 0.8 * 0.25 * 0.5, 1e-12);

    // The first pairs mark the shortest all-answer run that fails: at chance 0.2, 9 of 9 has
    // probability 0.2^9 = 5.12e-7, under kOddChoiceChance, while 8 of 8 has 2.56e-6; likewise
    // 0.25^10 against 0.25^9, and (1/3)^13 against (1/3)^12. With 400 splits at 0.2 chance expects
    // 80, so 100 is not twice that, while 170 is.
    const struct
    {
        int splits;
        double chance;
        int answerOdd;
        bool tooOften;
    } cases[] = {
        // The least evidence that fails, and one split less that passes.
        {9, 0.2, 9, true},
        {8, 0.2, 8, false},
        {10, 0.25, 10, true},
        {9, 0.25, 9, false},
        {13, 1.0 / 3, 13, true},
        {12, 1.0 / 3, 12, false},
        // Many splits: a small excess passes, twice chance and unlikely fails.
        {400, 0.2, 100, false},
        {400, 0.2, 170, true},
        {80, 0.25, 20, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(oddTooOften(std::vector<double>(size_t(c.splits), c.chance), c.answerOdd),
                  c.tooOften)
            << c.answerOdd << " of " << c.splits << " at " << c.chance;
}

// A question "n + 1" whose answer is the whole number among decimals when
// `answerAlone`, else the decimal among whole numbers.
std::unique_ptr<MExpQuestion> question(int n, bool answerAlone)
{
    // Four choices from n + 1 to n + 4; only choice 0 is passed true, so it is the answer.
    auto q = std::make_unique<MExpQuestion>();
    q->setQuestion(typed(QByteArray::number(n).prepend("1+").constData()));
    for (int i = 0; i < 4; ++i) {
        const QByteArray whole = QByteArray::number(n + 1 + i);
        // With answerAlone, choices 1 to 3 get ".5" and the answer is the lone whole number;
        // otherwise only choice 3 does, so the odd one is wrong. For n = 1: "2", "3.5", "4.5",
        // "5.5".
        const bool decimal = answerAlone ? i != 0 : i == 3;
        q->addChoice(i, typed(decimal ? (whole + ".5").constData() : whole.constData()), i == 0);
    }
    q->setAnswerFormat(MQuestion::kMultipleChoice);
    return q;
}

TEST(OddChoice, FlagsATopicWhoseAnswerStandsOut)
{
    SKIP_UNLESS_FIRST_SHARD();
    OddChoiceTally alone;
    OddChoiceTally sound;
    OddChoiceTally repeated;
    // Each tally sees twelve questions; `alone` splits twelve times with the answer odd every
    // time, where chance expects 12 × 1/4 = 3.0.
    for (int n = 1; n <= 12; ++n) {
        alone.count(*question(n, true), "seed " + std::to_string(n));
        sound.count(*question(n, false), "seed " + std::to_string(n));
        repeated.count(*question(1, true), "seed " + std::to_string(n));
    }
    const std::vector<std::string> failures = alone.failures("MHandMade");
    // Two failures, because the lone whole answer splits two features: Decimal, and Whole, since
    // each choice either shows a decimal or is wholly whole.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("MHandMade: the answer is the one choice unlike the rest in "
                               "decimal in 12 of 12"),
              std::string::npos)
        << failures[0];
    EXPECT_NE(failures[1].find("whole number in 12 of 12"), std::string::npos) << failures[1];
    // The failure quotes an example by its `where` name and its choices, with the answer marked.
    EXPECT_NE(failures[0].find("seed 1: *[ 2 ] | [ 3.5 ]"), std::string::npos) << failures[0];

    EXPECT_TRUE(sound.failures("MHandMade").empty());
    // In the sound topic the odd one is always choice 3, a wrong choice, so the answer is odd in 0
    // of 12 splits against 3.0 by chance.
    EXPECT_EQ(sound.summary(), "decimal 0/12 (chance 3.0), whole number 0/12 (chance 3.0)");
    // The same question over and over is one piece of evidence.
    EXPECT_TRUE(repeated.failures("MHandMade").empty());
    // Twelve counts of one identical question give one split, because a question seen again counts
    // once.
    EXPECT_EQ(repeated.counts()[size_t(LookFeature::Decimal)].splits, 1);

    // Tallies of several presets add up.
    OddChoiceTally both;
    both.add(sound);
    both.add(alone);
    // The twelve questions of each tally differ in n or in their choices, so none merge and the
    // splits add to 24.
    EXPECT_EQ(both.counts()[size_t(LookFeature::Decimal)].splits, 24);
}

TEST(OddChoice, LeavesChoicesInWordsOut)
{
    SKIP_UNLESS_FIRST_SHARD();
    // "Undefined" is no number to compare; the other three do not split.
    MExpQuestion q;
    q.setQuestion(typed("1/0"));
    q.addChoice(0, worded("Undefined"), true);
    q.addChoice(1, typed("0"), false);
    q.addChoice(2, typed("1"), false);
    q.addChoice(3, typed("2"), false);
    q.setAnswerFormat(MQuestion::kMultipleChoice);
    OddChoiceTally tally;
    // Counting the same question twenty times still gives one question, and it has no split, so
    // the summary reads "no split".
    for (int i = 0; i < 20; ++i)
        tally.count(q, "seed");
    EXPECT_EQ(tally.summary(), "no split");
}

} // namespace

} // namespace odd_choice_test
