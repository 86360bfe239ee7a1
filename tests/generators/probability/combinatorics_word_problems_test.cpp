// "Permutations vs combinations": the stored options byte for byte, options
// read from damaged files, the answer lists, and the questions over many
// seeds: each story's kind and count are worked out again from n and k read
// back from its words.

#include "probability_support.h"

#include "generators/probability/MCombinatoricsWordProblemsTRVGenerator.h"
#include "generators/probability/StoryTemplate.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/NumberWords.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace combinatorics_word_problems_test {

namespace {

using Set = MCombinatoricsWordProblemsTRVGenerator;
using Record = MCombinatoricsWordProblemsTRVOptionsRecord;

// What each fill of a story tells: 'n' the items, 'k' the number taken, 'r'
// the items left (n - k), 'D' the digits of the lock, '-' a name, pronoun,
// group, sport or job. The number taken, when no fill gives it, is in the
// story's own words: a fixed count, one per office or trip told (2 for the
// first text, 3 and 4 for the others), or every item.
constexpr int kByVariant = -2;
// kAll takes k = n, and kByVariant takes k = variant + 2. Any other value above 0 is k itself, and
// 0 means a 'k' or 'r' fill gives it.
constexpr int kAll = -1;
// fills holds one character per placeholder, in the template's order, and k is how the number
// taken is found when no fill gives it.
struct Roles
{
    const char* fills;
    int k;
};
// Indexed by scenario number minus one. For example, {"nD", kAll} is the lock story: n is in
// words, the digit string follows, and every item is taken.
const Roles kPermutationRoles[9] = {{"n", 3},      {"n", kByVariant}, {"--n", kByVariant},
                                    {"-n-", kAll}, {"n-", 2},         {"n", kByVariant},
                                    {"n-", 2},     {"nD", kAll},      {"kn", 0}};
// Indexed by scenario number minus one. For the third story, {"--rn", 0}, filling {"Ann", "Raj",
// "one", 5} gives n = 5 and r = 1, so k = 4.
const Roles kCombinationRoles[10] = {{"nk", 0},  {"n", kByVariant}, {"--rn", 0}, {"kn", 0},
                                     {"nk", 0},  {"-n-k", 0},       {"n-", 2},   {"nk-", 0},
                                     {"n-k", 0}, {"kn", 0}};

// Runs of whitespace become one space and the ends are trimmed, so template and question compare
// equal despite line breaks or the lock text's double space.
QString collapsed(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// Builds an anchored regular expression from a printf-style template: %s becomes a lazy capture of
// any text, %li a capture of digits, and every other character is escaped to match literally. For
// example, "%li out of %li students" captures 3 and 9.
QRegularExpression patternOf(const char* format)
{
    QString pattern;
    const QString text = collapsed(QString::fromUtf8(format));
    for (int i = 0; i < text.size(); ++i) {
        if (text.mid(i, 2) == "%s") {
            pattern += "(.+?)";
            ++i;
        } else if (text.mid(i, 3) == "%li") {
            pattern += "(\\d+)";
            i += 2;
        } else {
            pattern += QRegularExpression::escape(text.mid(i, 1));
        }
    }
    return QRegularExpression('^' + pattern + '$');
}

// Parses a fill given in digits directly; otherwise it looks the fill up, case-insensitively,
// among the words numberToWords gives for 0 to 100. That table is built once, on the first call.
// Returns -1 when the fill is neither.
int numberOf(const QString& fill)
{
    static std::map<QString, int> words;
    if (words.empty())
        for (int i = 0; i <= 100; ++i) {
            CString digits;
            digits.Format("%d", i);
            words[numberToWords(digits).toQString().toLower()] = i;
        }
    bool ok = false;
    const int digits = fill.toInt(&ok);
    if (ok)
        return digits;
    auto it = words.find(fill.toLower());
    return it == words.end() ? -1 : it->second;
}

// A story read back: n and k, or found = false.
struct Story
{
    // Set only when a template matched with exactly as many captures as the story's roles list.
    bool found = false;
    int variant = 0, n = -1, k = -1;
    QString digits;
};

// Tries the story's template variants in order until one is null, and the first whose pattern
// matches the collapsed text decides the result. An out-of-range scenario or no matching variant
// leaves found false.
Story readStory(const QString& text, int combination, int scenario)
{
    Story story;
    if (scenario < 1 || scenario > Set::scenarioCount(combination))
        return story;
    const Roles& roles =
        combination ? kCombinationRoles[scenario - 1] : kPermutationRoles[scenario - 1];
    const QString shown = collapsed(text);
    for (int variant = 0; variant < 3; ++variant) {
        const char* format = Set::scenarioTemplate(combination, scenario, variant);
        if (!format)
            break;
        const QRegularExpressionMatch m = patternOf(format).match(shown);
        if (!m.hasMatch())
            continue;
        story.found = int(strlen(roles.fills)) == m.lastCapturedIndex();
        story.variant = variant;
        int left = -1;
        for (int i = 0; roles.fills[i]; ++i) {
            const QString fill = m.captured(i + 1);
            switch (roles.fills[i]) {
            case 'n':
                story.n = numberOf(fill);
                break;
            case 'k':
                story.k = numberOf(fill);
                break;
            case 'r':
                left = numberOf(fill);
                break;
            case 'D':
                story.digits = fill;
                break;
            default:
                break;
            }
        }
        // The story's own rule comes after the fills. With kByVariant, variant 1 gives k = 3.
        if (roles.k == kByVariant)
            story.k = variant + 2;
        else if (roles.k == kAll)
            story.k = story.n;
        else if (roles.k > 0)
            story.k = roles.k;
        // A fill for the items left overrides every other rule: n = 5 with one left gives k = 4.
        if (left >= 0)
            story.k = story.n - left;
        return story;
    }
    return story;
}

// A count as a choice shows it, after the kind's name when there is one.
qint64 countOf(const QString& choice, bool* ok)
{
    QString digits = choice;
    const int semicolon = digits.indexOf(';');
    if (semicolon >= 0)
        digits = digits.mid(semicolon + 1);
    return shownCount(digits.trimmed(), ok);
}

} // namespace

TEST(CombinatoricsWordProblems, OptionBytesAndStoredOptions)
{
    EXPECT_NE(createByName<Set>("MCombinatoricsWordProblemsTRVGenerator"), nullptr);
    Set set;
    // The defaults are version 1, no multiple choice, complexity 1 and type 2.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 1, 2}).toHex());
    EXPECT_EQ(set.spaceTrailing(), 480);
    struct Case
    {
        QByteArray stored, normalised;
    };
    // In-range options load unchanged. An out-of-range complexity (5 or -2) comes back as 1, and
    // an out-of-range type (-1 or 3) comes back as 2.
    const Case cases[] = {
        {ints({1, 1, 0, 0}), ints({1, 1, 0, 0})},
        {ints({1, 0, 2, 1}), ints({1, 0, 2, 1})},
        {ints({1, 0, 5, -1}), ints({1, 0, 1, 2})},
        {ints({1, 1, -2, 3}), ints({1, 1, 1, 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(5);
        const auto q = make(read);
        ASSERT_NE(q, nullptr);
        // Even options repaired on load must give a question whose right answer has a positive
        // count.
        EXPECT_GT(q->choice(q->answerIndex()).getCount(), 0);
    }
    Set newer;
    // A version byte above 1 fails to load.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 1, 2})), newer));
}

TEST(CombinatoricsWordProblems, AnswerListsAndCounts)
{
    struct Case
    {
        int complexity, combination, count;
        const char* shown;
    };
    // Complexity 0 shows only the kind, 1 shows the kind and then the count with digit grouping,
    // and 2 shows the count alone. With complexity 0 the count does not appear.
    const Case cases[] = {
        {0, 0, 720, "Permutation"},       {0, 1, 720, "Combination"},
        {1, 0, 720, "Permutation; 720"},  {1, 1, 4845, "Combination; 4,845"},
        {2, 0, 239500800, "239,500,800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(Set::makeAnswerList(c.complexity, c.combination, c.count).plainText(),
                  CString(c.shown));
    }
    // The smallest and largest counts of the catalogue, and the race
    // finalists (n = 20 to 50 by fives, k = 5 to 12) whose combinations do
    // not fit and are drawn again.
    EXPECT_EQ(permutationCount(3, 3), 6);
    EXPECT_EQ(binomialCoefficient(4, 1), 4);
    // 12! / 2! = 239,500,800.
    EXPECT_EQ(permutationCount(12, 10), 239500800);
    int overflowing = 0;
    // There are 7 values of n and 8 of k, so 56 pairs, of which 15 have a binomial coefficient
    // that comes back as 0 because it does not fit.
    for (int n = 20; n <= 50; n += 5)
        for (int k = 5; k <= 12; ++k)
            overflowing += binomialCoefficient(n, k) == 0 ? 1 : 0;
    EXPECT_EQ(overflowing, 15);
}

TEST(CombinatoricsWordProblems, EveryStoryIsToldWithAllItsFills)
{
    // A fixed seed keeps the 600 draws, and so the set of stories reached, the same on every run.
    runtimeSrand(23);
    std::set<std::tuple<int, int, int>> seen;
    for (int draw = 0; draw < 600; ++draw) {
        for (int combination : {0, 1}) {
            const Set::Scenario s =
                combination ? Set::drawCombinationScenario() : Set::drawPermutationScenario();
            ASSERT_TRUE(s.valid);
            const QString text = s.text.toQString();
            // Any '%' left behind would be a placeholder that was never filled.
            EXPECT_FALSE(text.contains('%')) << text.toStdString();
            const Story story = readStory(text, combination, s.number);
            ASSERT_TRUE(story.found) << text.toStdString();
            EXPECT_EQ(story.n, s.n) << text.toStdString();
            EXPECT_EQ(story.k, s.k) << text.toStdString();
            EXPECT_GE(s.n, s.k);
            EXPECT_GE(s.k, 1);
            // Only the lock story fills a digit string, and it must have one digit per item.
            if (!story.digits.isEmpty()) {
                EXPECT_EQ(story.digits.size(), s.n);
            }
            seen.insert({combination, s.number, story.variant});
        }
    }
    // 15 permutation texts and 12 combination texts.
    EXPECT_EQ(seen.size(), 27u);
}

TEST(CombinatoricsWordProblems, AnswersFollowFromTheStory)
{
    const int seeds = propertySeeds(40);
    for (int complexity = 0; complexity < 3; ++complexity)
        for (int type = 0; type < 3; ++type)
            for (int multiple : {0, 1}) {
                Set set;
                set.record.complexity = complexity;
                set.record.type = type;
                set.multipleChoice = multiple;
                for (int seed = 0; seed < seeds; ++seed) {
                    SCOPED_TRACE(testing::Message() << "complexity " << complexity << " type "
                                                    << type << " seed " << seed);
                    runtimeSrand(uint(seed));
                    const auto q = make(set);
                    ASSERT_NE(q, nullptr);
                    const QStringList lines = linesOf(q->question());
                    const QString text =
                        lines.isEmpty() ? q->question().plainText().toQString() : lines.join(' ');
                    // Read here as the kind code, the combination flag, the scenario number, n and
                    // k.
                    const qint32* sig = q->signature();
                    ASSERT_EQ(sig[0], Set::kKindCode);
                    const int combination = sig[1];
                    // With type 2 either kind may be drawn, so only types 0 and 1 fix the flag.
                    if (type < 2) {
                        EXPECT_EQ(combination, type);
                    }
                    const Story story = readStory(text, combination, sig[2]);
                    ASSERT_TRUE(story.found) << text.toStdString();
                    EXPECT_EQ(sig[3], story.n);
                    EXPECT_EQ(sig[4], story.k);
                    // The expected count is computed again here from the n and k read back from
                    // the words, not taken from the generator.
                    const qint64 count = combination ? exactCombinations(story.n, story.k)
                                                     : exactPermutations(story.n, story.k);
                    const QString answer = q->choice(q->answerIndex()).plainText().toQString();
                    const QString kind = combination ? "Combination" : "Permutation";
                    const QList<MMathList> choices = choicesOf(*q);
                    // At complexity 0 the answer is just the kind's name, and both names are
                    // offered as the only two choices.
                    if (complexity == 0) {
                        EXPECT_EQ(answer, kind);
                        ASSERT_EQ(choices.size(), 2);
                        QSet<QString> kinds;
                        for (const MMathList& c : choices)
                            kinds.insert(c.plainText().toQString());
                        EXPECT_EQ(kinds, (QSet<QString>{"Permutation", "Combination"}));
                        continue;
                    }
                    bool ok = false;
                    EXPECT_EQ(countOf(answer, &ok), count) << text.toStdString();
                    EXPECT_TRUE(ok);
                    // At complexity 1 the answer reads "Kind; count", and at complexity 2 it is
                    // the count alone.
                    EXPECT_EQ(answer.startsWith(kind), complexity == 1);
                    EXPECT_EQ(answer.contains(';'), complexity == 1);
                    EXPECT_EQ(choices.size(), 5);
                    QSet<QString> texts;
                    for (const MMathList& c : choices) {
                        const QString shown = c.plainText().toQString();
                        texts.insert(shown);
                        // Every wrong count is a count: 1 or more, and
                        // within the int range.
                        const qint64 value = countOf(shown, &ok);
                        EXPECT_TRUE(ok) << shown.toStdString();
                        EXPECT_GE(value, 1) << shown.toStdString();
                        EXPECT_LE(value, qint64(INT_MAX)) << shown.toStdString();
                        EXPECT_EQ(shown.contains(';'), complexity == 1);
                    }
                    // The five choices must all differ.
                    EXPECT_EQ(texts.size(), 5);
                    EXPECT_EQ(q->spaceTrailing(), 480);
                }
            }
}

TEST(CombinatoricsWordProblems, OtherKindsCountIsOfferedOnlyWhenItFits)
{
    // Race finalists: most of their permutation counts do not fit, and such
    // a count is never offered (it showed as 0); the ones that fit are.
    Set set;
    // Complexity 1 shows "Kind; count", so the other kind's count can be recognised among the
    // choices, and type 1 draws only combination stories.
    set.record.complexity = 1;
    set.record.type = 1;
    int races = 0;
    int overflowing = 0;
    int offered = 0;
    for (int seed = 0; seed < 600; ++seed) {
        runtimeSrand(uint(seed));
        const auto q = make(set);
        ASSERT_NE(q, nullptr);
        const qint32* sig = q->signature();
        // Combination scenario 1 is the race-finalists story.
        if (sig[2] != 1)
            continue;
        ++races;
        const int n = sig[3];
        const int k = sig[4];
        // permutationCount gives 0 or less for a count that does not fit.
        const bool fits = permutationCount(n, k) > 0;
        overflowing += fits ? 0 : 1;
        for (const MMathList& c : choicesOf(*q)) {
            const QString shown = c.plainText().toQString();
            // A choice ending "; 0" would be an overflowed permutation count offered as a wrong
            // answer.
            EXPECT_FALSE(shown.endsWith("; 0")) << shown.toStdString();
            bool ok = false;
            EXPECT_GE(countOf(shown, &ok), 1) << shown.toStdString();
            EXPECT_TRUE(ok) << shown.toStdString();
            // Counts the draws where the permutation count fits and is offered as a wrong answer.
            if (fits && shown == QString("Permutation; ") +
                                     formatInteger(permutationCount(n, k), true).toQString())
                ++offered;
        }
    }
    EXPECT_GT(races, 20);
    EXPECT_GT(overflowing, 10);
    EXPECT_GT(offered, 0);
}

TEST(CombinatoricsWordProblems, CatalogueTextsAsTheyStand)
{
    // Kept word for word: one country left over reads "one countries", and
    // the car story has no full stop.
    CString trips;
    // n = 5 with one country left over fills the text to "one countries".
    ASSERT_TRUE(fillStoryTemplate(Set::scenarioTemplate(1, 3), {"Ann", "Raj", numberInWords(1), 5L},
                                  trips));
    EXPECT_NE(trips.toQString().indexOf("planning trips to one countries this year."), -1);
    CString car;
    ASSERT_TRUE(fillStoryTemplate(Set::scenarioTemplate(1, 4), {3L, 9L}, car));
    EXPECT_EQ(car, CString("3 out of 9 students will ride in a car instead of a van"));
    CString lock;
    // The template has two spaces after the full stop, and fillStoryTemplate keeps them.
    ASSERT_TRUE(fillStoryTemplate(Set::scenarioTemplate(0, 8), {numberInWords(4), "3817"}, lock));
    EXPECT_NE(lock.toQString().indexOf("on a four-digit lock.  You want to use the numbers 3817 "),
              -1);
}

} // namespace combinatorics_word_problems_test
