// "Mutually exclusive events, word problems": the stories as data, the
// stored options byte for byte, and the questions over many seeds: each
// story's outcomes are rebuilt from its words, the "or" event counted over
// them, and the verdict checked against whether the two events share an
// outcome.

#include "probability_support.h"

#include "Common/expression/MExpression.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/probability/ExclusiveScenarios.h"
#include "generators/probability/MProbabilityMutuallyExclusiveWordProblemsTRVGenerator.h"
#include "story_support.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace exclusive_words_test {

namespace {

using Set = MProbabilityMutuallyExclusiveWordProblemsTRVGenerator;
using Record = MProbabilityMutuallyExclusiveWordProblemsTRVOptionsRecord;

// The texts as the stories read: the eleven mutually exclusive stories
// (0 to 10), the overlapping die (11), the numbered items compared (12) and
// by parity (13), then each two-kind story followed by its four event
// sentences (14 to 43).
const char* const kTexts[] = {
    "You roll a fair six-sided die.  The die shows a %s or a %s",
    "A spinner has an equal chance of landing on each of its %s numbered regions.  After spinning, "
    "it lands in region %s or %s.",
    "A jar contains %s balls, numbered from one to %s.  You randomly pick a ball.  It is numbered "
    "%s or %s.",
    "A magazine contains %s pages.  You open to a random page.  The page number is %s or %s.",
    "A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  You randomly pick a "
    "marble.  The marble is red or blue.",
    "There are %s shirts in your closet, %s blue, %s green, and %s red.  You randomly select one "
    "to wear.  It is blue or green.",
    "A basket contains %s apples, %s peaches, and %s pears.  You randomly select a piece of fruit. "
    " It is an apple or a peach.",
    "There are %s nickels, %s dimes, and %s quarters in your pocket.  You randomly pick a coin.  "
    "It is a nickel or a dime.",
    "A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white chocolates. "
    " You randomly select a chocolate.  It is a milk chocolate or a dark chocolate.",
    "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and "
    "%s fruit-punch flavored.  You randomly grab a bottle.  It is a lemon-lime or an orange.",
    "A litter of kittens consists of %s gray kittens, %s black kittens, and %s mixed-color "
    "kittens.  You randomly pick one kitten.  The kitten is gray or mixed-color.",
    "You roll a fair six-sided die.  The die shows an %s number or a number %s than %s.",
    "A %s contains %s %s numbered one to %s.  The %s also contains %s %s numbered one to %s.  You "
    "randomly pick a %s.  It is %s or has a number %s than %s.",
    "A %s contains %s %s numbered one to %s.  The %s also contains %s %s numbered one to %s.  You "
    "randomly pick a %s.  It is %s or has an %s number.",
    "A basket contains %s apples and %s peaches.  %s of the apples and %s of the peaches are "
    "rotten.  You randomly pick a piece of fruit.  ",
    "It is fresh or it is an apple.",
    "It is fresh or it is a peach.",
    "It is rotten or it is an apple.",
    "It is rotten or it is a peach.",
    "A cooler contains %s sports drinks: %s lemon-lime and %s orange.  %s of the lemon-lime and %s "
    "of the orange drinks are cold.  The others are still warm.  You randomly grab a bottle.  ",
    "It is lemon-lime flavored or warm.",
    "It is orange flavored or warm.",
    "It is lemon-lime flavored or cold.",
    "It is orange flavored or cold.",
    "A box of chocolates contains %s milk chocolates and %s dark chocolates.  %s of the milk "
    "chocolates and %s of the dark chocolates have peanuts inside.  You randomly select and eat a "
    "chocolate.  ",
    "It is a milk chocolate or has no peanuts inside.",
    "It is a dark chocolate or has no peanuts inside.",
    "It is a milk chocolate or has peanuts inside.",
    "It is a dark chocolate or has peanuts inside.",
    "There are %s shirts in your closet, %s blue and %s green.  %s of the blue shirts and %s of "
    "the green shirts fit well.  The others are too big.  You randomly select a shirt to wear.  ",
    "It is blue or is too big.",
    "It is green or is too big.",
    "It is blue or fits well.",
    "It is green or fits well.",
    "There are %s nickels and %s dimes in your pocket.  %s of the nickels and %s of the dimes are "
    "Canadian.  The others are US currency. You randomly select a coin from your pocket.  ",
    "It is a nickel or is US currency.",
    "It is a dime or is US currency.",
    "It is a nickel or is Canadian currency.",
    "It is a dime or is Canadian currency.",
    "A litter of kittens consists of %s %s, %s %s, %s %s, and %s %s.  You randomly pick one "
    "kitten.  ",
    "The kitten is gray or male.",
    "The kitten is black or male.",
    "The kitten is gray or female.",
    "The kitten is black or female.",
};

// One outcome of a pick: its kind (group, colour or face), whether it has
// the story's attribute, and its number.
struct Outcome
{
    int kind = 0;
    bool attribute = false;
    // Numbers start at 1 within each kind. The numbered-item stories compare this number against a
    // threshold or its parity.
    int number = 0;
};

// What a story says: its outcomes and its two events.
struct Story
{
    // True only for the first eleven forms. wellFormed turns false when a stated total disagrees
    // with its parts, a number falls outside its range, or a word is the wrong one.
    bool exclusiveStory = false;
    std::vector<Outcome> outcomes;
    // Predicates over one outcome; the story's "or" event is their union.
    std::function<bool(const Outcome&)> first, second;
    bool wellFormed = true;
};

// Gives count outcomes of one kind numbered 1..count, or none when count is 0.
std::vector<Outcome> numbered(int count, int kind)
{
    std::vector<Outcome> out;
    for (int i = 1; i <= count; ++i)
        out.push_back({kind, false, i});
    return out;
}

// Kind k gets sizes[k] outcomes numbered from 1 within that kind. For example, {2, 1} gives (0,1),
// (0,2), (1,1).
std::vector<Outcome> groups(const std::vector<int>& sizes)
{
    std::vector<Outcome> out;
    for (size_t k = 0; k < sizes.size(); ++k)
        for (int i = 0; i < sizes[k]; ++i)
            out.push_back({int(k), false, i + 1});
    return out;
}

// A kind with `with` of its `count` items having the attribute.
void addKind(std::vector<Outcome>& out, int kind, int count, int with)
{
    // The first `with` items carry the attribute. For example, count 4 with 3 gives three with and
    // one without.
    for (int i = 0; i < count; ++i)
        out.push_back({kind, i < with, i + 1});
}

// The story of a text read back from its words (every run of blanks read
// as one); nothing when no story reads so.
std::optional<Story> readStory(const QString& text)
{
    // c and w are indexed by placeholder position in the shape; numeric placeholders appear in
    // both. Each attempt clears them, so a failed shape leaves nothing behind.
    Counts c;
    QStringList w;
    auto match = [&](const QString& shape) {
        c.clear();
        w.clear();
        return matchStory(text, shape.toUtf8().constData(), c, &w, true);
    };
    // The eleven mutually exclusive shapes, tried in order; the first match decides.
    for (int i = 0; i < 11; ++i) {
        if (!match(kTexts[i]))
            continue;
        Story s;
        s.exclusiveStory = true;
        // The die always has 6 faces, while the other numbered stories take n from the first
        // count. The last two counts are the two named numbers. The jar states its size twice, and
        // both must agree. For example, "six balls, numbered from one to six … one or three" gives
        // n = 6, x = 1, y = 3.
        if (i <= 3) {
            const int n = i == 0 ? 6 : c[0];
            const int x = c[c.size() - 2];
            const int y = c[c.size() - 1];
            if (i == 2)
                s.wellFormed = c[0] == c[1];
            s.outcomes = numbered(n, 0);
            s.first = [x](const Outcome& o) { return o.number == x; };
            s.second = [y](const Outcome& o) { return o.number == y; };
            s.wellFormed = s.wellFormed && x >= 1 && y <= n;
        } else {
            // Shirts (5) and the cooler (9) state a total before the three group sizes. The sizes
            // skip it, and the total must equal their sum: thirteen = 5 + 3 + 5.
            const bool total = i == 5 || i == 9;
            const Counts sizes = total ? c.mid(1) : c;
            s.outcomes = groups({sizes[0], sizes[1], sizes[2]});
            if (total)
                s.wellFormed = c[0] == sizes[0] + sizes[1] + sizes[2];
            // The kittens story names gray and mixed-color, the first and third groups. Every
            // other story names the first two.
            const int other = i == 10 ? 2 : 1;
            s.first = [](const Outcome& o) { return o.kind == 0; };
            s.second = [other](const Outcome& o) { return o.kind == other; };
        }
        return s;
    }
    // Placeholders are the parity word, the comparison word and the threshold. For "odd … less
    // than four", odd gives {1,3,5} and less than four gives {1,2,3}. The union is 4 of 6, and 1
    // and 3 are shared.
    if (match(kTexts[11])) {
        Story s;
        s.outcomes = numbered(6, 0);
        const bool odd = w[0] == "odd";
        const bool greater = w[1] == "greater";
        const int t = c[2];
        s.wellFormed = (odd || w[0] == "even") && (greater || w[1] == "less");
        s.first = [odd](const Outcome& o) { return (o.number % 2 == 1) == odd; };
        s.second = [greater, t](const Outcome& o) { return greater ? o.number > t : o.number < t; };
        return s;
    }
    // Placeholders 0 to 11 are: container, first count, first item phrase, its top number, the
    // repeated container, second count, second phrase, its top number, singular item, named
    // colour, comparison or parity word, and threshold. A phrase must be colour + item + "s", as
    // in "yellow tennis balls".
    for (int form : {12, 13}) {
        if (!match(kTexts[form]))
            continue;
        Story s;
        const QString container = w[0];
        const int a = c[1];
        const int b = c[5];
        const QString item = w[8];
        const QString firstColour = w[2].section(' ', 0, 0);
        const QString secondColour = w[6].section(' ', 0, 0);
        s.wellFormed = c[3] == a && c[7] == b && w[4] == container &&
                       w[2] == firstColour + ' ' + item + 's' &&
                       w[6] == secondColour + ' ' + item + 's';
        // Kind 0 is the first colour numbered 1..a, and kind 1 is the second numbered 1..b.
        // Numbers repeat across colours, so a threshold or parity event can cover both.
        s.outcomes = numbered(a, 0);
        for (const Outcome& o : numbered(b, 1))
            s.outcomes.push_back(o);
        const int named = w[9] == firstColour ? 0 : 1;
        s.wellFormed = s.wellFormed && (w[9] == firstColour || w[9] == secondColour);
        s.first = [named](const Outcome& o) { return o.kind == named; };
        const QString word = w[10];
        // For the golden "yellow or less than three" with 4 yellow and 6 green, the union is 4
        // yellow plus green 1 and 2. That gives 6 of 10, with yellow 1 and 2 shared.
        if (form == 12) {
            const int t = c[11];
            s.second = [word, t](const Outcome& o) {
                return word == "greater" ? o.number > t : o.number < t;
            };
        } else {
            s.second = [word](const Outcome& o) { return (o.number % 2 == 1) == (word == "odd"); };
        }
        return s;
    }
    for (int story = 0; story < 6; ++story)
        for (int sentence = 0; sentence < 4; ++sentence) {
            // The six two-kind stories sit at 14, 19, … 39. Each template is followed by its four
            // sentences, and template and sentence are matched as one text.
            const int at = 14 + story * 5;
            if (!match(QString(kTexts[at]) + kTexts[at + 1 + sentence]))
                continue;
            Story s;
            int a = 0, b = 0, with1 = 0, with2 = 0;
            // Counts come in the order gray female, gray male, black female, black male. Gray is
            // kind 0 and black is kind 1. For example, "one gray female, two gray males, two black
            // females, and one black male" with "gray or male" gives 3 gray plus 1 black male,
            // which is 4 of 6.
            if (story == 5) {
                // Kittens: females have the attribute; a label is singular
                // for one.
                a = c[0] + c[2];
                b = c[4] + c[6];
                with1 = c[0];
                with2 = c[4];
                const char* labels[4] = {"gray female", "gray male", "black female", "black male"};
                for (int i = 0; i < 4; ++i) {
                    const QString expected = QString(labels[i]) + (c[2 * i] == 1 ? "" : "s");
                    s.wellFormed = s.wellFormed && w[2 * i + 1] == expected;
                }
            } else {
                // The cooler (1) and shirts (3) state a total first. The counts are then the two
                // kind sizes followed by how many of each have the attribute.
                const bool total = story == 1 || story == 3;
                const Counts v = total ? c.mid(1) : c;
                a = v[0];
                b = v[1];
                with1 = v[2];
                with2 = v[3];
                if (total)
                    s.wellFormed = c[0] == a + b;
                // The first of the two attribute counts begins a sentence.
                const QString head = w[total ? 3 : 2];
                s.wellFormed = s.wellFormed && head[0].isUpper();
            }
            addKind(s.outcomes, 0, a, with1);
            addKind(s.outcomes, 1, b, with2);
            // Even sentences name kind 0 and odd ones kind 1. Sentences 0 and 1 pair with lacking
            // the attribute, and 2 and 3 with having it. For example, "fresh or apple" with seven
            // apples, seven peaches and three rotten peaches gives 7 + 4 = 11 of 14.
            const int kind = sentence % 2;
            const bool has = sentence >= 2;
            s.first = [kind](const Outcome& o) { return o.kind == kind; };
            s.second = [has](const Outcome& o) { return o.attribute == has; };
            return s;
        }
    // None of the 35 shapes read the text.
    return std::nullopt;
}

// The number of outcomes in the "or" event and whether the two events share
// an outcome.
struct Counted
{
    int favourable = 0, total = 0;
    bool shared = false;
};

// favourable counts each outcome once even when both events hold. shared becomes true as soon as
// one outcome satisfies both.
Counted count(const Story& s)
{
    Counted out;
    out.total = int(s.outcomes.size());
    for (const Outcome& o : s.outcomes) {
        const bool a = s.first(o);
        const bool b = s.second(o);
        out.favourable += a || b;
        out.shared = out.shared || (a && b);
    }
    return out;
}

} // namespace

TEST(ExclusiveWords, OptionBytesAndStoredOptions)
{
    EXPECT_NE(createByName<Set>("MProbabilityMutuallyExclusiveWordProblemsTRVGenerator"), nullptr);
    Set set;
    // The default set stores {1, 0, 2, 0}, so events default to 2 and complexity to 0. Those are
    // the values out-of-range fields fall back to: -5 becomes 2, and 3 or 9 become 0.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 2, 0}).toHex());
    struct Case
    {
        QByteArray stored, normalised;
    };
    const Case cases[] = {
        {ints({1, 1, 0, 2}), ints({1, 1, 0, 2})},
        {ints({1, 0, 1, 1}), ints({1, 0, 1, 1})},
        // A complexity without a radio had no answers, so no question was
        // ever accepted; values without a radio take the defaults.
        {ints({1, 0, 2, 3}), ints({1, 0, 2, 0})},
        {ints({1, 1, -5, 9}), ints({1, 1, 2, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        // Each stored form must load, normalise, and still produce a question with a non-empty
        // answer choice.
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(3);
        const auto q = make(read);
        ASSERT_NE(q, nullptr);
        EXPECT_GT(q->choice(q->answerIndex()).getCount(), 0);
    }
    Set newer;
    // A leading 2 is not accepted, so such bytes fail to load.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 2, 0})), newer));
}

// Every template is the story's text word for word, with as many fills as
// placeholders; every draw reads back as a story whose "or" event has the
// drawn probability, in (0, 1], and whose events share an outcome exactly
// when the story is an overlapping one.
TEST(ExclusiveWords, EveryStoryReadsBack)
{
    // The template functions count from 1 while kTexts counts from 0. Overlapping story k for k ≥
    // 3 sits at 14 + (k − 3)·5, with its four sentences right after.
    for (int i = 0; i < 11; ++i)
        EXPECT_STREQ(exclusiveStoryTemplate(i + 1), kTexts[i]);
    EXPECT_STREQ(overlappingStoryTemplate(1), kTexts[11]);
    EXPECT_STREQ(overlappingStoryTemplate(2), kTexts[12]);
    EXPECT_STREQ(numberedItemsParityTemplate(), kTexts[13]);
    for (int story = 3; story <= 8; ++story) {
        EXPECT_STREQ(overlappingStoryTemplate(story), kTexts[14 + (story - 3) * 5]);
        for (int sentence = 0; sentence < 4; ++sentence)
            EXPECT_STREQ(eventSentence(story, sentence),
                         kTexts[14 + (story - 3) * 5 + 1 + sentence]);
    }
    EXPECT_EQ(exclusiveScenarioCount(true), 11);
    EXPECT_EQ(exclusiveScenarioCount(false), 8);
    // There are 11 + 8 stories and 60 seeds each. Every draw must fill every placeholder and read
    // back well-formed. Its events must overlap exactly when the story is not exclusive, and its
    // probability must equal favourable / total.
    for (bool exclusive : {true, false})
        for (int number = 1; number <= exclusiveScenarioCount(exclusive); ++number)
            for (int seed = 0; seed < 60; ++seed) {
                SCOPED_TRACE(testing::Message() << exclusive << " #" << number << " seed " << seed);
                runtimeSrand(uint(seed));
                MStoryDraw d = drawExclusiveScenario(exclusive, number);
                ASSERT_FALSE(d.failed);
                EXPECT_EQ(storyPlaceholderCount(d.storyTemplate), int(d.fills.size()));
                const QString text = d.text().toQString();
                // simplified() collapses the double spaces between sentences, which readStory
                // accepts.
                const std::optional<Story> s = readStory(text.simplified());
                ASSERT_TRUE(s.has_value()) << text.toStdString();
                EXPECT_TRUE(s->wellFormed) << text.toStdString();
                EXPECT_EQ(s->exclusiveStory, exclusive);
                const Counted n = count(*s);
                EXPECT_EQ(n.shared, !exclusive) << text.toStdString();
                d.probability.simplify(600);
                double value = 0;
                ASSERT_TRUE(d.probability.evaluate(value));
                EXPECT_NEAR(value, double(n.favourable) / n.total, 1e-12) << text.toStdString();
                EXPECT_GT(value, 0);
                EXPECT_LE(value, 1);
            }
}

// "Greater than t" in the numbered items must reach the named colour's
// numbers: six yellow and three green with "green or greater than four"
// were two events that cannot happen together, yet called overlapping.
TEST(ExclusiveWords, NumberedItemsGreaterThresholdOverlapsTheNamedColour)
{
    int seen = 0;
    for (int seed = 0; seed < 3000; ++seed) {
        runtimeSrand(uint(seed));
        const MStoryDraw d = drawExclusiveScenario(false, 2);
        // The threshold form has 12 fills and the parity form 11. fills[10] is the comparison
        // word, and signature[0..2] holds a, b and t.
        if (d.fills.size() < 12 || d.fills[10] != CString("greater"))
            continue;
        ++seen;
        const int a = d.signature[0];
        const int b = d.signature[1];
        const int t = d.signature[2];
        EXPECT_GE(t, 2);
        // t < min(a, b) means both colours have numbers above t, so the named colour always shares
        // an outcome with "greater than t".
        EXPECT_LT(t, std::min(a, b)) << d.text().constData();
    }
    // More than 100 matching draws ensure the check is not passed vacuously.
    EXPECT_GT(seen, 100);
}

// The worked examples of the stories.
TEST(ExclusiveWords, WorkedExamples)
{
    // The mutually exclusive die: one third, without a full stop.
    runtimeSrand(5);
    // Two faces of six give 1/3. The first exclusive template has no closing full stop.
    MStoryDraw die = drawExclusiveScenario(true, 1);
    die.probability.simplify(600);
    EXPECT_EQ(die.probability.plainText().toQString(), QString("1 / 3"));
    EXPECT_FALSE(die.text().toQString().endsWith('.'));
    // A die "odd or greater than one" covers every face: 1 alone.
    bool seenAll = false;
    // Odd {1,3,5} together with greater than one {2..6} covers every face, so the answer
    // simplifies to 1. This case carries code 201.
    for (int seed = 0; seed < 2000 && !seenAll; ++seed) {
        runtimeSrand(uint(seed));
        MStoryDraw d = drawExclusiveScenario(false, 1);
        if (d.text() != CString("You roll a fair six-sided die.  The die shows an odd number or a "
                                "number greater than one."))
            continue;
        seenAll = true;
        d.probability.simplify(600);
        EXPECT_EQ(approximationAnswerList(d.probability, 1000, false).plainText().toQString(),
                  QString("1"));
        EXPECT_EQ(d.code, 201);
    }
    EXPECT_TRUE(seenAll);
    // Kittens always two black ones; a playing card keeps code 2 (52
    // compared); a shirts story of 4, 4 and 3 begins with eleven.
    bool card = false;
    bool shirts = false;
    for (int seed = 0; seed < 3000; ++seed) {
        runtimeSrand(uint(seed));
        // Placeholder 1 is the black kitten count, which must read "two" under every seed.
        const MStoryDraw kittens = drawExclusiveScenario(true, 11);
        EXPECT_EQ(kittens.fills[1], CString("two"));
        const MStoryDraw items = drawExclusiveScenario(false, 2);
        if (items.fills[8] == CString("playing card")) {
            card = true;
            // The card case keeps code 52 in the threshold form (12 fills) and 2 in the parity
            // form.
            EXPECT_EQ(items.code, items.fills.size() == 12 ? 52 : 2);
        }
        const MStoryDraw s = drawExclusiveScenario(true, 6);
        // The shirts sizes 4, 4 and 3 must be written as a total of eleven at the start.
        if (s.signature[0] == 4 && s.signature[1] == 4 && s.signature[2] == 3) {
            shirts = true;
            EXPECT_TRUE(s.text().toQString().startsWith("There are eleven shirts in your closet"));
        }
    }
    EXPECT_TRUE(card);
    EXPECT_TRUE(shirts);
}

// Over many seeds per options and answer format: the verdict says whether
// the story's two events share an outcome, the probability is the "or"
// event's count over the outcomes the story states, the choices distinct.
TEST(ExclusiveWords, AnswersFollowFromTheStory)
{
    const int seeds = propertySeeds(30);
    // The easy, medium and hard presets, then each kind of story alone.
    const int kOptions[][2] = {{2, 0}, {2, 1}, {2, 2}, {0, 2}, {1, 2}, {1, 1}};
    for (const auto& v : kOptions)
        for (int multiple : {0, 1}) {
            const int events = v[0];
            const int complexity = v[1];
            Set set;
            set.record.events = events;
            set.record.complexity = complexity;
            set.multipleChoice = multiple;
            for (int seed = 0; seed < seeds; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << events << complexity << multiple << " seed " << seed);
                runtimeSrand(uint(seed));
                const auto q = make(set);
                ASSERT_NE(q, nullptr);
                const QString text = storyText(q->question());
                const std::optional<Story> s = readStory(text);
                ASSERT_TRUE(s.has_value()) << text.toStdString();
                const Counted n = count(*s);
                // With events 2 either kind may be drawn, so overlap is only forced for 0 and 1.
                if (events != 2) {
                    EXPECT_EQ(n.shared, events == 1);
                }
                const MMathList answer = q->choice(q->answerIndex());
                const QString verdict = n.shared ? "Not mutually exclusive" : "Mutually exclusive";
                const QList<MMathList> choices = choicesOf(*q);
                if (complexity == 0) {
                    EXPECT_EQ(answer.plainText().toQString(), verdict);
                    EXPECT_EQ(choices.size(), 2);
                } else {
                    // In complexity 2 the answer is the verdict, the separator ";   ", then the
                    // probability at index 2. Complexity 1 starts with the probability.
                    const int first = complexity == 2 ? 2 : 0;
                    if (complexity == 2) {
                        EXPECT_EQ(answer.getAt(0)->plainText().toQString(), verdict);
                        EXPECT_EQ(answer.getAt(1)->plainText().toQString(), QString(";   "));
                    }
                    ASSERT_GT(answer.getCount(), first);
                    EXPECT_NEAR(answerValue(*answer.getAt(first)), double(n.favourable) / n.total,
                                1e-12)
                        << text.toStdString();
                    // A verdict-only question offers its two verdicts, and any probability
                    // question offers five choices.
                    EXPECT_EQ(choices.size(), 5);
                }
                for (int i = 0; i < choices.size(); ++i)
                    for (int j = 0; j < i; ++j)
                        EXPECT_FALSE(choices[i] == choices[j]);
                const qint32* sig = q->signature();
                // The signature carries the kind code and the overlap flag. For verdict-only
                // questions, entries 3 to 6 stay 0.
                EXPECT_EQ(sig[0], Set::kKindCode);
                EXPECT_EQ(sig[1], n.shared ? 1 : 0);
                if (complexity == 0) {
                    for (int i = 3; i <= 6; ++i) {
                        EXPECT_EQ(sig[i], 0);
                    }
                }
                EXPECT_EQ(q->spaceTrailing(), 800);
            }
        }
}

// One draw of every story, word for word: the story seeded with its number.
TEST(ExclusiveWords, GoldenTextOfEachStory)
{
    struct Case
    {
        bool exclusive;
        int number;
        const char* text;
    };
    const Case cases[] = {
        {true, 1, "You roll a fair six-sided die.  The die shows a three or a five"},
        {true, 2,
         "A spinner has an equal chance of landing on each of its seven numbered regions.  After "
         "spinning, it lands in region five or six."},
        {true, 3,
         "A jar contains six balls, numbered from one to six.  You randomly pick a ball.  It is "
         "numbered one or three."},
        {true, 4,
         "A magazine contains thirteen pages.  You open to a random page.  The page number is one "
         "or thirteen."},
        {true, 5,
         "A bag contains four red marbles, three blue marbles, and five yellow marbles.  You "
         "randomly pick a marble.  The marble is red or blue."},
        {true, 6,
         "There are thirteen shirts in your closet, five blue, three green, and five red.  You "
         "randomly select one to wear.  It is blue or green."},
        {true, 7,
         "A basket contains four apples, five peaches, and five pears.  You randomly select a "
         "piece of fruit.  It is an apple or a peach."},
        {true, 8,
         "There are four nickels, five dimes, and five quarters in your pocket.  You randomly pick "
         "a coin.  It is a nickel or a dime."},
        {true, 9,
         "A box of chocolates contains three milk chocolates, four dark chocolates, and four white "
         "chocolates.  You randomly select a chocolate.  It is a milk chocolate or a dark "
         "chocolate."},
        {true, 10,
         "A cooler contains thirteen bottles of sports drink: four lemon-lime flavored, five "
         "orange flavored, and four fruit-punch flavored.  You randomly grab a bottle.  It is a "
         "lemon-lime or an orange."},
        {true, 11,
         "A litter of kittens consists of three gray kittens, two black kittens, and two "
         "mixed-color kittens.  You randomly pick one kitten.  The kitten is gray or mixed-color."},
        {false, 1,
         "You roll a fair six-sided die.  The die shows an odd number or a number less than four."},
        {false, 2,
         "A bag contains four yellow tennis balls numbered one to four.  The bag also contains six "
         "green tennis balls numbered one to six.  You randomly pick a tennis ball.  It is yellow "
         "or has a number less than three."},
        {false, 3,
         "A basket contains seven apples and seven peaches.  Four of the apples and three of the "
         "peaches are rotten.  You randomly pick a piece of fruit.  It is fresh or it is an "
         "apple."},
        {false, 4,
         "A cooler contains eleven sports drinks: five lemon-lime and six orange.  Four of the "
         "lemon-lime and two of the orange drinks are cold.  The others are still warm.  You "
         "randomly grab a bottle.  It is lemon-lime flavored or warm."},
        {false, 5,
         "A box of chocolates contains seven milk chocolates and five dark chocolates.  Three of "
         "the milk chocolates and two of the dark chocolates have peanuts inside.  You randomly "
         "select and eat a chocolate.  It is a milk chocolate or has peanuts inside."},
        {false, 6,
         "There are thirteen shirts in your closet, six blue and seven green.  Three of the blue "
         "shirts and one of the green shirts fit well.  The others are too big.  You randomly "
         "select a shirt to wear.  It is green or fits well."},
        {false, 7,
         "There are four nickels and six dimes in your pocket.  Three of the nickels and five of "
         "the dimes are Canadian.  The others are US currency. You randomly select a coin from "
         "your pocket.  It is a nickel or is Canadian currency."},
        {false, 8,
         "A litter of kittens consists of one gray female, two gray males, two black females, and "
         "one black male.  You randomly pick one kitten.  The kitten is gray or male."},
    };
    for (const Case& c : cases) {
        // Each story is seeded with its own number, so changing the draw order or the wording of
        // any story changes its golden text.
        runtimeSrand(uint(c.number));
        EXPECT_STREQ(drawExclusiveScenario(c.exclusive, c.number).text().constData(), c.text);
    }
}

} // namespace exclusive_words_test
