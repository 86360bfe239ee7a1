// "Sample spaces and The Fundamental Counting Principle": the stored options
// byte for byte, the catalogues' texts and sets as a teacher reads them, the
// set writer's layouts, and questions over many seeds whose answers are
// found again from the story: counts from the numbers its words state,
// sample spaces as products of the stated outcome lists.

#include "probability_support.h"

#include "generators/probability/MProbabilitySampleSpaceWordProblemsTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <map>

namespace sample_space_test {

namespace {

using Set = MProbabilitySampleSpaceWordProblemsTRVGenerator;
using Record = MProbabilitySampleSpaceWordProblemsTRVOptionsRecord;
namespace ss = sample_space;

// Each line of a set as its text.
QStringList linesOfSet(const MMathList& set)
{
    // Reads the lines from a copy of the set; each line becomes its plain text, so a set laid out
    // over two lines gives two strings.
    MMathList copy(set);
    QStringList lines;
    for (int i = 0; i < copy.lineCount(); ++i)
        lines << copy.line(i)->plainText().toQString();
    return lines;
}

QString textOf(const MMathList& set)
{
    // Lines joined with nothing between them, so the blank that opens a following line, as in "
    // (T, R), (T, B)}", stays in the text.
    return linesOfSet(set).join(QString());
}

// The question as read, its lines joined and blanks run together (the
// wrapping breaks lines at them).
QString storyOf(const MExpQuestion& q)
{
    // Lines joined with one blank and runs of blanks collapsed, so a story that wrapped across
    // lines compares equal to its unwrapped text.
    return linesOfSet(q.question()).join(QLatin1Char(' ')).simplified();
}

// A number the story writes in words, from "one" to "twenty".
int numberOfWord(const QString& word)
{
    // The index in this table is one less than the number: "one" is at 0, "twenty" at 19.
    static const char* const words[] = {"one",     "two",       "three",    "four",     "five",
                                        "six",     "seven",     "eight",    "nine",     "ten",
                                        "eleven",  "twelve",    "thirteen", "fourteen", "fifteen",
                                        "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    for (int i = 0; i < 20; ++i)
        if (word.compare(QLatin1String(words[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    // Any other word gives 0, which numbersInWords skips.
    return 0;
}

// The numbers a text states in words, in order.
QList<int> numbersInWords(const QString& text)
{
    QList<int> numbers;
    // Splitting at every run of non-letters drops digits and breaks hyphenated words, so
    // "six-sided die" yields "six" and counts as 6, while "You flip a coin once" yields nothing.
    for (const QString& word : text.split(QRegularExpression("[^A-Za-z]+"), Qt::SkipEmptyParts))
        if (const int n = numberOfWord(word))
            numbers << n;
    return numbers;
}

// The pairs of a written set of pairs, "(a, b)" each.
QList<QPair<QString, QString>> pairsOf(const QString& set)
{
    QList<QPair<QString, QString>> pairs;
    // A pair is "(" then an item, a comma and one blank, then a second item and ")"; neither item
    // may hold a comma or a parenthesis, so "(H, T, H, T)" gives no pair.
    static const QRegularExpression pair("\\(([^(),]+), ([^(),]+)\\)");
    auto it = pair.globalMatch(set);
    while (it.hasNext()) {
        const auto m = it.next();
        pairs << qMakePair(m.captured(1), m.captured(2));
    }
    return pairs;
}

// The outcomes of a one-line set "{a, b, c}".
QStringList outcomesOf(const QString& set)
{
    // Drops the first and last characters, the braces, and splits the rest at ", ": "{3, 5, 7}"
    // gives three outcomes.
    QString inner = set;
    inner.remove(0, 1);
    inner.chop(1);
    return inner.split(QStringLiteral(", "));
}

// Repeated multiplication in double; an exponent of 0 or less gives 1, which is also what a
// missing number (n returning -1) yields.
double power(int base, int exponent)
{
    double p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= base;
    return p;
}

// The count of a many-stage story, from the numbers its words and digits
// state and what each experiment's stages are.
double countOfStory(const QString& story, int row)
{
    // Each case rebuilds the count from the story's number words. For example, row 8's "six
    // different colors" and "four optional features" give w = [6, 4], so 2 * 6 * 2^4 = 192, and
    // row 1's "twelve times" gives 2^12 = 4096.
    const QList<int> w = numbersInWords(story);
    // The stated choices per stage beyond the counted ones: "A spinner can
    // land on either red or blue" (2), "red, blue, or green" (3), ...
    auto n = [&w](int i) { return i < w.size() ? w[i] : -1; };
    // Rows sharing a case share a formula; the constant factors are the stage sizes the stories
    // write out as lists, such as two models or three sandwiches.
    switch (row) {
    case 1:
    case 2:
    case 9:
    case 12:
    case 13:
    case 19:
        return power(2, n(0));
    case 3:
    case 10:
    case 11:
    case 14:
        return power(3, n(0));
    case 4:
    case 5:
        return 6 * power(2, n(0));
    // Three sandwiches: the words "three" then the toppings.
    case 7:
        return 3 * 2 * power(2, n(1));
    case 6:
        return 2 * power(2, n(0));
    case 8:
        return 2 * n(0) * power(2, n(1));
    // "fitted with one of seven gemstones".
    case 15:
        // The last number word is used because the story's "one of" would also be read as a
        // number.
        return 2.0 * n(0) * w.last();
    case 16:
        return power(10, n(0));
    case 17:
        return 3 * 3 * n(0);
    case 18:
        return 4 * 3 * n(0);
    case 20:
        return power(4, n(0));
    case 21:
    case 22: {
        // Rows 21 and 22 state their bound in digits. Values are counted from 2 for odd numbers,
        // so 1 stays out ("greater than 1"), and from 1 for even ones: for "odd ... less than 9"
        // that is 3, 5 and 7, and four presses give 3^4 = 81.
        static const QRegularExpression bound("less than (\\d+)");
        const int m = bound.match(story).captured(1).toInt();
        const bool even = story.contains(QLatin1String("even number greater than 0"));
        int values = 0;
        for (int k = even ? 1 : 2; k < m; ++k)
            values += (k % 2 == 0) == even ? 1 : 0;
        return power(values, n(0));
    }
    // "One at a time, you pick five tickets".
    case 23: {
        double p = 1;
        // Tickets 0 to 9 drawn without return: 10 * 9 * ... for w.last() picks, so five picks give
        // 30240; the last word is used because "One at a time" comes first.
        for (int i = 0; i < w.last(); ++i)
            p *= 10 - i;
        return p;
    }
    case 24: {
        double p = 1;
        // Arranging n(0) items in order: n(0)!, so seven books give 5040.
        for (int i = 2; i <= n(0); ++i)
            p *= i;
        return p;
    }
    default:
        // An unknown row gives -1, which no count of outcomes can match.
        return -1;
    }
}

// Builds each stages/complexity pair and keeps only those that normalise leaves unchanged; many
// stages with set notation becomes counted when normalised, so it is dropped instead of being run
// twice as the same record.
std::vector<Record> everyOptionSet()
{
    std::vector<Record> all;
    for (int stages = 0; stages < 3; ++stages)
        for (int complexity = 0; complexity < 2; ++complexity) {
            Record r;
            r.stages = stages;
            r.complexity = complexity;
            r.normalise();
            if (r.complexity == complexity)
                all.push_back(r);
        }
    return all;
}

} // namespace

// The set must be creatable by its class name, start from the options {1, 0, 0, 0} and trail 1200
// of space.
TEST(SampleSpace, OptionBytesAndStoredOptions)
{
    EXPECT_NE(createByName<Set>("MProbabilitySampleSpaceWordProblemsTRVGenerator"), nullptr);
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 0, 0}).toHex());
    EXPECT_EQ(set.spaceTrailing(), 1200);
    struct Case
    {
        QByteArray stored, normalised;
    };
    // Values out of range fall back to defaults: stages 7 and complexity -2 become 0, and multiple
    // choice 5 becomes 1 with complexity 3 becoming 0.
    const Case cases[] = {
        {ints({1, 1, 1, 0}), ints({1, 1, 1, 0})},
        {ints({1, 0, 2, 1}), ints({1, 0, 2, 1})},
        // Many stages list no sample space: they are counted.
        {ints({1, 1, 2, 0}), ints({1, 1, 2, 1})},
        {ints({1, 0, 7, -2}), ints({1, 0, 0, 0})},
        {ints({1, 5, 1, 3}), ints({1, 1, 1, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(5);
        const auto q = make(read);
        ASSERT_NE(q, nullptr);
        // Each set as loaded, with normalised options, must still produce a question whose answer
        // choice is not empty.
        EXPECT_GT(q->choice(q->answerIndex()).getCount(), 0);
    }
    Set newer;
    // A stored leading value of 2 is refused instead of being read.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 0, 0})), newer));
}

TEST(SampleSpace, OneStageRowsAsWritten)
{
    struct Case
    {
        int row;
        bool chessClub;
        const char* text;
        const char* space;
        int outcomes;
        const char* wrong[5];
    };
    // Row 25 is read with the band wording (chessClub false); the others use the chess-club
    // wording, which is the same text for rows with only one wording.
    const Case cases[] = {
        {1,
         true,
         "You flip a coin once.",
         "{heads, tails}",
         2,
         {"{coin, heads, tails}", "{heads, heads}", "{tails, tails}", "{heads}", "{tails}"}},
        {12,
         true,
         "An ice cream stand offers four flavors: strawberry, chocolate, vanilla, and mint "
         "chocolate chip.",
         "{strawberry, chocolate, vanilla, mint cc}",
         4,
         {"{ice cream, strawberry, chocolate, vanilla, mint cc}", "{ice cream, strawberry}",
          "{bowl, cone}", "{strawberry, vanilla, mint cc}", "{vanilla}"}},
        {15,
         true,
         "A new car is available in red, white, and green.",
         "{red, white, green}",
         3,
         {"{car, red, white, green}", "{car, white}", "{red}", "{car white}",
          "{car, color, red, white, green}"}},
        {25,
         false,
         "The band must decide when to meet for a practice.  The possible times are 3, 4, or 5 "
         "p.m.",
         "{3, 4, 5}",
         3,
         {"{time, 3, 4, 5}", "{time, 3}", "{3, 4, 5, 6}", "{4, 5, 6}", "{3}"}},
        {27,
         true,
         "The chess club must decide when to meet for a practice.  The possible days are "
         "Tuesday, Wednesday, or Thursday.",
         "{Tuesday, Wednesday, Thursday}",
         3,
         {"{date, Tuesday, Wednesday, Thursday}", "{date, Tuesday}", "{Wednesday}",
          "{Tuesday, Thursday}", "{Friday}"}},
        {28,
         true,
         "You roll a six-sided die.",
         "{1, 2, 3, 4, 5, 6}",
         6,
         {"{six-sided die, 1, 2, 3, 4, 5, 6}", "{six-sided die, 6}", "{1, 2, 3}", "{1, 3, 5}",
          "{2, 4, 6}"}},
        {29,
         true,
         "When a button is pressed, a computer program outputs a random odd number greater than "
         "1 and less than 11.  You press the button once.",
         "{3, 5, 7, 9}",
         4,
         {"{1, 3, 5, 7, 9, 11}", "{press, 1, 11}", "{computer, 3, 5, 7, 9}",
          "{2, 3, 4, 5, 6, 7, 8, 9, 10}", "{computer, program, press, 5}"}},
        {30,
         true,
         "When a button is pressed, a computer program outputs a random odd number greater than "
         "1 and less than 13.  You press the button once.",
         "{3, 5, 7, 9, 11}",
         5,
         {"{press, 3, 5, 7, 9, 11}", "{odd,, 3, 5, 7, 9, 11}", "{program, 3, 5}", "{4, 6, 8, 10}",
          "{1, 11}"}},
        {34,
         true,
         "A basket contains two apples and three peaches.  You randomly pick a piece of fruit.",
         "{apple₁, apple₂, peach₁, peach₂, peach₃}",
         5,
         {"{apple₁, apple₂, peach}", "{fruit, apple₁, apple₂, peach₁, peach₂, peach₃}",
          "{fruit, apple}", "{apple₁, apple₂, apple₃, peach₁, peach₂}",
          "{apple₁, apple₂, peach₁, peach₂}"}},
        {40,
         true,
         "There are two girls and a boy on a trivia team.  One team member is randomly picked to "
         "answer a question.",
         "{girl₁, girl₂, boy}",
         3,
         {"{girl}", "{boy}", "{question}", "{question, girl}", "{girl, boy₁, boy₂}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        MSampleSpaceScenario s;
        ss::oneStageScenario(c.row, c.chessClub, s);
        EXPECT_EQ(s.number, c.row);
        EXPECT_EQ(s.text.toQString(), QString::fromUtf8(c.text));
        EXPECT_EQ(linesOfSet(s.sampleSpace), QStringList{QString::fromUtf8(c.space)});
        EXPECT_EQ(s.outcomes, c.outcomes);
        // One-stage scenarios set neither first nor second.
        EXPECT_EQ(s.first + s.second, 0);
        for (int v = 0; v < 5; ++v) {
            MMathList wrong;
            Set::wrongSampleSpace(0, v, c.row, wrong);
            EXPECT_EQ(textOf(wrong), QString::fromUtf8(c.wrong[v])) << v;
        }
        MMathList beyond;
        // Only wrong-set variants 0 to 4 exist; variant 5 leaves the list empty.
        Set::wrongSampleSpace(0, 5, c.row, beyond);
        EXPECT_EQ(beyond.getCount(), 0);
    }
}

TEST(SampleSpace, EveryOneStageRowHasFiveDistinctWrongSets)
{
    // For every one-stage row, the answer is one braced line whose outcomes are distinct and match
    // the stated count.
    for (int row = 1; row <= ss::kOneStageRows; ++row) {
        SCOPED_TRACE(row);
        MSampleSpaceScenario s;
        ss::oneStageScenario(row, true, s);
        const QString space = textOf(s.sampleSpace);
        EXPECT_TRUE(space.startsWith('{') && space.endsWith('}'));
        const QStringList outcomes = outcomesOf(space);
        EXPECT_EQ(s.outcomes, outcomes.size());
        EXPECT_EQ(QSet<QString>(outcomes.begin(), outcomes.end()).size(), s.outcomes);
        QSet<QString> seen{space};
        for (int v = 0; v < 5; ++v) {
            MMathList wrong;
            Set::wrongSampleSpace(0, v, row, wrong);
            seen.insert(textOf(wrong));
        }
        // The answer and its five wrong sets are six different texts, so no wrong set repeats the
        // answer or another wrong set.
        EXPECT_EQ(seen.size(), 6);
        // Only rows 25 to 27 have a second wording.
        EXPECT_EQ(ss::oneStageHasTwoWordings(row), row >= 25 && row <= 27);
    }
}

TEST(SampleSpace, TwoStageSetsAndTheirWrongForms)
{
    // Row 6: heads or tails, then red or blue.
    MSampleSpaceScenario s;
    // Pairs are laid out one line per first outcome, with each line after the first starting with
    // a blank.
    ss::twoStageScenario(6, true, s);
    EXPECT_EQ(s.text.toQString(),
              QString("A spinner can land on either red or blue.  You flip a coin and then spin "
                      "the spinner."));
    EXPECT_EQ(linesOfSet(s.sampleSpace), (QStringList{"{(H, R), (H, B), ", " (T, R), (T, B)}"}));
    EXPECT_EQ(s.outcomes, 4);
    struct Form
    {
        int row, form;
        QStringList lines;
    };
    // Forms 1 and 2 keep one first or one second outcome; forms 3 and 4 pair one stage with
    // itself; forms 5 to 7 give other broken sets; form 0 gives all nine pairs with repeats for
    // row 41.
    const Form forms[] = {
        {6, 1, {"{(H, R), (H, B)}"}},
        {6, 2, {"{(H, R),  (T, R)}"}},
        {6, 3, {"{(H, H), (H, T), ", " (T, H), (T, T)}"}},
        {6, 4, {"{(R, R), (R, B), ", " (B, R), (B, B)}"}},
        {1, 1, {"{(H, H), (H, T)}"}},
        {1, 2, {"{(H, H),  (T, H)}"}},
        {1, 5, {"{(H, H),  (T, T)}"}},
        // Both stages over the same labels: all pairs would be the answer,
        // so form 3 leaves out the pairs that repeat a label, laid out as
        // the answer is.
        {1, 3, {"{(H, T), ", " (T, H)}"}},
        {3, 3, {"{(R, B), (R, G), ", " (B, R), (B, G), ", " (G, R), (G, B)}"}},
        {1, 6, {"{(H, T, H, T)}"}},
        {1, 7, {"{(H, T)}"}},
        {7, 5, {"{(H, R),  (T, B)}"}},
        {41,
         0,
         {"{(R, R), (R, G), (R, B), ", " (G, R), (G, G), (G, B), ", " (B, R), (B, G), (B, B)}"}},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(testing::Message() << f.row << " form " << f.form);
        MMathList wrong;
        Set::wrongSampleSpace(1, f.form, f.row, wrong);
        EXPECT_EQ(linesOfSet(wrong), f.lines);
    }
    // Beyond the forms: one random whole number between "{(" and ")}".
    runtimeSrand(2);
    MMathList other;
    // Form 8 is past the fixed forms and gives one number drawn under seed 2.
    Set::wrongSampleSpace(1, 8, 6, other);
    ASSERT_EQ(other.getCount(), 1);
    const QString shown = textOf(other);
    ASSERT_TRUE(shown.startsWith("{(") && shown.endsWith(")}")) << shown.toStdString();
    // mid(2, size - 4) strips "{(" and ")}", leaving only the number.
    const int k = shown.mid(2, shown.size() - 4).toInt();
    EXPECT_TRUE(k >= 1 && k <= 20) << shown.toStdString();

    // Rows 41 to 50 as written, the second subscript missing in row 42.
    struct Fixed
    {
        int row;
        const char* text;
        QStringList lines;
    };
    // Rows 41, 42 and 50 draw two of three items without putting the first back, so there are six
    // pairs and none repeats an item.
    const Fixed fixed[] = {
        {41,
         "A bag contains one red marble, one green marble, and one blue marble.  You randomly "
         "pick a marble to play with.  Then your friend picks a marble.",
         {"{(R, G), (R, B), ", " (G, R), (G, B), ", " (B, R), (B, G)}"}},
        {42,
         "A bag contains one red marble and two green marbles.  You randomly pick a marble to "
         "play with.  Then your friend picks a marble.",
         {QString::fromUtf8("{(R, G₁), (R, G₂), "), QString::fromUtf8(" (G₁, R), (G1, G₂), "),
          QString::fromUtf8(" (G₂, R), (G₂, G₁)}")}},
        {50,
         "Three chocolates remain in a box of chocolates.  One has cherry filling and the other "
         "two have nuts inside.  You randomly pick a piece for yourself.  Then you pick a piece "
         "for your friend.",
         {QString::fromUtf8("{(C, P₁), (C, P₂), "), QString::fromUtf8(" (P₁, C), (P₁, P₂), "),
          QString::fromUtf8(" (P₂, C), (P₂, P₁)}")}},
    };
    for (const Fixed& f : fixed) {
        SCOPED_TRACE(f.row);
        ss::twoStageScenario(f.row, true, s);
        EXPECT_EQ(s.text.toQString(), QString::fromUtf8(f.text));
        EXPECT_EQ(linesOfSet(s.sampleSpace), f.lines);
        EXPECT_EQ(s.outcomes, 6);
    }
    // Row 37 has a second wording, the band wording, and still has six outcomes.
    ss::twoStageScenario(37, false, s);
    EXPECT_EQ(s.text.toQString(),
              QString("The band must decide when to meet for a practice.  The possible days are "
                      "Tuesday or Wednesday.  The possible times are 3, 4, or 5 p.m."));
    EXPECT_EQ(s.outcomes, 6);
}

TEST(SampleSpace, EveryTwoStageRowIsAProductOfItsStages)
{
    // For every two-stage row, the number of pairs read from the written set must equal the stated
    // count.
    for (int row = 1; row <= ss::kTwoStageRows; ++row) {
        SCOPED_TRACE(row);
        MSampleSpaceScenario s;
        ss::twoStageScenario(row, true, s);
        const QStringList lines = linesOfSet(s.sampleSpace);
        auto pairs = pairsOf(lines.join(QString()));
        EXPECT_EQ(s.outcomes, pairs.size());
        // Row 42 writes one G₁ as "G1".
        if (row >= ss::kFirstWithoutReplacementRow)
            for (auto& p : pairs)
                p.first.replace(QLatin1String("G1"), QString::fromUtf8("G₁"));
        QStringList firsts;
        QStringList seconds;
        for (const auto& p : pairs) {
            if (!firsts.contains(p.first))
                firsts << p.first;
            if (!seconds.contains(p.second))
                seconds << p.second;
        }
        // One line per first outcome.
        EXPECT_EQ(lines.size(), firsts.size());
        if (row < ss::kFirstWithoutReplacementRow) {
            // With replacement, every first outcome meets every second one: 2 firsts and 2 seconds
            // give 4 pairs.
            EXPECT_EQ(pairs.size(), firsts.size() * seconds.size());
        } else {
            // Two different items of three: the first is not put back
            // (row 42's "G1" stands for G₁).
            EXPECT_EQ(pairs.size(), 6);
            EXPECT_EQ(firsts.size(), 3);
            for (const auto& p : pairs)
                EXPECT_NE(p.first, p.second);
        }
        // Only rows 36 to 38 have a second wording.
        EXPECT_EQ(ss::twoStageHasTwoWordings(row), row >= 36 && row <= 38);
    }
}

TEST(SampleSpace, ManyStageTemplatesAndCounts)
{
    // As many fills as placeholders, of their kinds, at both ends of every
    // range.
    static const QRegularExpression placeholder("%(l?i|s|d)");
    for (int row = 1; row <= ss::kManyStageRows; ++row) {
        SCOPED_TRACE(row);
        QString kinds;
        auto it = placeholder.globalMatch(QString::fromUtf8(ss::manyStageTemplate(row)));
        while (it.hasNext())
            kinds += it.next().captured(1).right(1);
        EXPECT_EQ(kinds, QString(ss::manyStageFills(row)));
        int nLo = 0, nHi = 0, mLo = 0, mHi = 0;
        // nLo..nHi and mLo..mHi are the ranges of the two numbers a row is filled with; both ends
        // of each range are tried.
        ss::manyStageRanges(row, nLo, nHi, mLo, mHi);
        for (int end = 0; end < 2; ++end) {
            MSampleSpaceScenario s;
            const int n = end == 0 ? nLo : nHi;
            const int m = end == 0 ? mLo : mHi;
            ss::manyStageScenario(row, n, m, s);
            EXPECT_FALSE(s.text.toQString().contains('%')) << s.text.constData();
            EXPECT_GE(s.outcomes, 1);
            // The stated count must match the one rebuilt from the filled story's words, so a
            // wrong word or a wrong formula shows here.
            EXPECT_EQ(double(s.outcomes), countOfStory(s.text.toQString(), row))
                << s.text.constData();
            // Many-stage scenarios list no sample space; they are only counted.
            EXPECT_EQ(s.sampleSpace.getCount(), 0);
            EXPECT_EQ(s.first, n);
        }
    }
    struct Case
    {
        int row, n, m;
        const char* text;
        int outcomes, second;
    };
    // second holds m for rows 21, 22 and 8 but stays 0 for rows 1, 24, 7, 23, 16 and 13, even
    // where m = 3 is passed, as in row 13.
    const Case cases[] = {
        {1, 12, 0, "You flip a coin twelve times.", 4096, 0},
        {21, 5, 10,
         "When a button is pressed, a computer program outputs a random even number greater than "
         "0 and less than 10.  You press the button five times.",
         1024, 10},
        {8, 6, 4,
         "A new car is available in a sedan model and a hatchback model.  It is available in six "
         "different colors.  Customers can choose to add any combination of four optional "
         "features.",
         192, 4},
        {24, 7, 0,
         "Seven books need to be placed on a shelf.  You randomly arrange the books on the shelf "
         "from left to right.",
         5040, 0},
        {7, 4, 0,
         "A sandwich shop has three types of sandwiches: ham, turkey, and chicken.  Each sandwich "
         "can be ordered with white bread or multi-grain bread.  Customers can add any "
         "combination of the four available toppings",
         96, 0},
        {22, 4, 9,
         "When a button is pressed, a computer program outputs a random odd number greater than 1 "
         "and less than 9.  You press the button four times.",
         81, 9},
        {23, 5, 0,
         "A bag contains tickets numbered 0 to 9.  One at a time, you pick five tickets without "
         "returning the tickets to the bag.  To create a password, you write down each number in "
         "the order picked.",
         30240, 0},
        {16, 6, 0, "A padlock's combination is six digits long.", 1000000, 0},
        {13, 5, 3,
         "Five rooms in a house need to be painted.  Each room can be painted white or yellow.", 32,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        MSampleSpaceScenario s;
        ss::manyStageScenario(c.row, c.n, c.m, s);
        EXPECT_EQ(s.text.toQString(), QString(c.text));
        EXPECT_EQ(s.outcomes, c.outcomes);
        EXPECT_EQ(s.first, c.n);
        EXPECT_EQ(s.second, c.second);
    }
}

TEST(SampleSpace, CountingAQuestion)
{
    // "You flip a coin once." counted: 2, and four other whole numbers up to
    // 7.
    Set set;
    // Counting in multiple choice; seeds run until row 1 has been drawn five times, or until 400
    // seeds have been tried.
    set.record.complexity = 1;
    set.multipleChoice = 1;
    int seen = 0;
    for (int seed = 0; seed < 400 && seen < 5; ++seed) {
        runtimeSrand(uint(seed));
        const auto q = make(set);
        ASSERT_NE(q, nullptr);
        if (set.lastScenario().number != 1)
            continue;
        ++seen;
        EXPECT_EQ(storyOf(*q), QString("You flip a coin once."));
        EXPECT_EQ(q->choice(q->answerIndex()).plainText().toQString(), QString("2"));
        QSet<int> values;
        for (const MMathList& c : choicesOf(*q)) {
            bool ok = false;
            const int v = c.plainText().toQString().toInt(&ok);
            // Each choice must be a whole number from 0 to 7, and all five must differ.
            EXPECT_TRUE(ok && v >= 0 && v <= 7) << v;
            values.insert(v);
        }
        EXPECT_EQ(values.size(), 5);
        // signature[1] holds the row drawn, here 1.
        EXPECT_EQ(q->signature()[0], 572);
        EXPECT_EQ(q->signature()[1], 1);
    }
    EXPECT_GT(seen, 0);
}

TEST(SampleSpace, AnswersFollowFromTheStory)
{
    // propertySeeds sets how many seeds each record runs; 40 is the value passed to it.
    const int seeds = propertySeeds(40);
    for (const Record& o : everyOptionSet())
        for (int multiple : {0, 1}) {
            Set set;
            set.record = o;
            set.multipleChoice = multiple;
            // The same draw set out as a sample space, where there is one.
            Set listed;
            listed.record = o;
            listed.record.complexity = 0;
            listed.multipleChoice = multiple;
            std::map<int, int> wordings;
            for (int seed = 0; seed < seeds; ++seed) {
                SCOPED_TRACE(testing::Message() << "stages " << o.stages << " complexity "
                                                << o.complexity << " seed " << seed);
                runtimeSrand(uint(seed));
                const auto q = make(set);
                ASSERT_NE(q, nullptr);
                const MSampleSpaceScenario& s = set.lastScenario();
                const QString story = storyOf(*q);
                // The scenario text is simplified the same way as the story before it is searched
                // for.
                EXPECT_TRUE(story.contains(s.text.toQString().simplified()));
                // signature[1] to [3] hold the row and the scenario's first and second values.
                EXPECT_EQ(q->signature()[1], s.number);
                EXPECT_EQ(q->signature()[2], s.first);
                EXPECT_EQ(q->signature()[3], s.second);
                EXPECT_EQ(q->spaceTrailing(), 1200);
                const MMathList answer = q->choice(q->answerIndex());
                const QList<MMathList> choices = choicesOf(*q);
                EXPECT_EQ(choices.size(), 5);
                // The five choices must be pairwise different.
                for (int i = 0; i < choices.size(); ++i)
                    for (int j = i + 1; j < choices.size(); ++j)
                        EXPECT_FALSE(choices[i] == choices[j]);
                // Counts which wording each draw used; it is checked after the seeds, when there
                // are enough of them.
                if (story.contains("chess club"))
                    ++wordings[1];
                else if (story.contains("The band"))
                    ++wordings[0];
                if (o.complexity == 1) {
                    bool ok = false;
                    const int count = answer.plainText().toQString().toInt(&ok);
                    ASSERT_TRUE(ok) << answer.plainText().constData();
                    if (o.stages == 2) {
                        // Many stages list nothing, so the count is checked against the one
                        // rebuilt from the story itself.
                        EXPECT_EQ(double(count), countOfStory(story, s.number))
                            << story.toStdString();
                    } else {
                        // The same seed lists the sample space: count its
                        // outcomes.
                        runtimeSrand(uint(seed));
                        const auto l = make(listed);
                        ASSERT_NE(l, nullptr);
                        // Holds only if the listed set draws the same row under the same seed; if
                        // it does not, the comparison would be meaningless.
                        ASSERT_EQ(listed.lastScenario().number, s.number);
                        const QString space = textOf(l->choice(l->answerIndex()));
                        EXPECT_EQ(count,
                                  o.stages == 0 ? outcomesOf(space).size() : pairsOf(space).size())
                            << space.toStdString();
                    }
                    for (const MMathList& c : choices) {
                        const int v = c.plainText().toQString().toInt(&ok);
                        EXPECT_TRUE(ok && v >= 0);
                    }
                    // Counted questions have no set to check below.
                    continue;
                }
                const QString space = textOf(answer);
                if (o.stages == 0) {
                    const QStringList outcomes = outcomesOf(space);
                    // A one-stage answer lists no outcome twice.
                    EXPECT_EQ(QSet<QString>(outcomes.begin(), outcomes.end()).size(),
                              outcomes.size());
                    continue;
                }
                // Two stages: a product of the stated outcome lists, or for
                // the last rows every order of two different items.
                auto pairs = pairsOf(space);
                // Row 42 writes one G₁ as "G1"; rewriting it lets the pairs compare as the same
                // items.
                for (auto& p : pairs)
                    p.first.replace(QLatin1String("G1"), QString::fromUtf8("G₁"));
                QStringList firsts, seconds;
                for (const auto& p : pairs) {
                    if (!firsts.contains(p.first))
                        firsts << p.first;
                    if (!seconds.contains(p.second))
                        seconds << p.second;
                }
                if (s.number < ss::kFirstWithoutReplacementRow) {
                    // With replacement, every first outcome meets every second one, and each first
                    // outcome has its own line.
                    EXPECT_EQ(pairs.size(), firsts.size() * seconds.size());
                    EXPECT_EQ(linesOfSet(answer).size(), firsts.size());
                } else {
                    EXPECT_EQ(pairs.size(), 6);
                    // The set with the first item put back is offered as a
                    // wrong choice.
                    bool withReplacement = false;
                    for (const MMathList& c : choices)
                        withReplacement |= pairsOf(textOf(c)).size() == 9;
                    EXPECT_TRUE(withReplacement);
                }
            }
            // Needs at least 200 seeds, and only for one or two stages listed, where some rows
            // have two wordings; both wordings must then appear.
            if (o.stages < 2 && o.complexity == 0 && seeds >= 200) {
                EXPECT_GT(wordings[0], 0);
                EXPECT_GT(wordings[1], 0);
            }
        }
}

TEST(SampleSpace, DirectionsFollowTheComplexity)
{
    Set set;
    runtimeSrand(1);
    ASSERT_NE(make(set), nullptr);
    // Listing directions and description come from the default options, counting ones from stage 2
    // with complexity 1; each is read after a question has been made.
    EXPECT_EQ(set.defaultDirections().toQString(),
              QString("Represent the sample space using set notation."));
    EXPECT_EQ(set.description().toQString(), QString("Representing Sample Spaces"));
    set.record.stages = 2;
    set.record.complexity = 1;
    ASSERT_NE(make(set), nullptr);
    EXPECT_EQ(set.defaultDirections().toQString(),
              QString("Find the number of possible outcomes in the sample space."));
    EXPECT_EQ(set.description().toQString(), QString("Fundamental Counting Principle"));
}

namespace {

// Every row of the three catalogues as a teacher reads it: the texts of
// both wordings, the sample space line by line and the wrong sets; the
// many-stage rows at both ends of their ranges with their counts.
QStringList catalogueAsRead()
{
    // Lines are "one", "two" or "many" with the row and its text, then "  | " for each line of the
    // sample space and the count; the wrong sets are written only under the chess-club wording,
    // once per row.
    QStringList out;
    auto space = [&out](const MMathList& set) {
        for (const QString& line : linesOfSet(set))
            out << "  | " + line;
    };
    for (int row = 1; row <= ss::kOneStageRows; ++row)
        for (bool chessClub : {true, false}) {
            if (!chessClub && !ss::oneStageHasTwoWordings(row))
                continue;
            MSampleSpaceScenario s;
            ss::oneStageScenario(row, chessClub, s);
            out << QString("one %1: %2").arg(row).arg(s.text.toQString());
            space(s.sampleSpace);
            out << QString("  outcomes %1").arg(s.outcomes);
            for (int v = 0; v < 5 && chessClub; ++v) {
                MMathList wrong;
                Set::wrongSampleSpace(0, v, row, wrong);
                out << "  wrong " + textOf(wrong);
            }
        }
    for (int row = 1; row <= ss::kTwoStageRows; ++row)
        for (bool chessClub : {true, false}) {
            if (!chessClub && !ss::twoStageHasTwoWordings(row))
                continue;
            MSampleSpaceScenario s;
            ss::twoStageScenario(row, chessClub, s);
            out << QString("two %1: %2").arg(row).arg(s.text.toQString());
            space(s.sampleSpace);
            out << QString("  outcomes %1").arg(s.outcomes);
        }
    for (int row = 1; row <= ss::kManyStageRows; ++row) {
        int nLo = 0, nHi = 0, mLo = 0, mHi = 0;
        ss::manyStageRanges(row, nLo, nHi, mLo, mHi);
        for (int end = 0; end < 2; ++end) {
            MSampleSpaceScenario s;
            // Each many-stage row is filled at both ends of its ranges, and its line shows the
            // count with first and second.
            ss::manyStageScenario(row, end == 0 ? nLo : nHi, end == 0 ? mLo : mHi, s);
            out << QString("many %1: %2").arg(row).arg(s.text.toQString());
            out << QString("  outcomes %1 (%2, %3)").arg(s.outcomes).arg(s.first).arg(s.second);
        }
    }
    return out;
}

} // namespace

// The stored catalogue text (tests/data/sample_space_catalogue.txt) is the
// reviewed one: a changed word, blank or subscript shows here.
TEST(SampleSpace, CatalogueTextsAsReviewed)
{
    // MT_TEST_DATA is the test-data directory the build supplies.
    QFile file(MT_TEST_DATA "/sample_space_catalogue.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList stored =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList made = catalogueAsRead();
    // Stops at the first line that differs and reports its number counted from 1; the size check
    // afterwards catches lines added or missing at the end.
    for (int i = 0; i < qMin(stored.size(), made.size()); ++i)
        ASSERT_EQ(made[i].toStdString(), stored[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(made.size(), stored.size());
    // Reached only when the file opened and every shared line matched, since the ASSERTs above
    // return before it; it then writes the made catalogue to the path the variable names, one line
    // each with a final newline.
    if (qEnvironmentVariableIsSet("MT_WRITE_SAMPLE_SPACE_CATALOGUE")) {
        QFile out(qEnvironmentVariable("MT_WRITE_SAMPLE_SPACE_CATALOGUE"));
        if (out.open(QIODevice::WriteOnly | QIODevice::Text))
            out.write((made.join('\n') + '\n').toUtf8());
    }
}

TEST(SampleSpace, WrongChoiceSearchIsBounded)
{
    const MMathList answer(MMathObject("{heads, tails}"));
    std::vector<MMathList> picked;
    // Only the answer, nothing and three other sets on offer: the search
    // gives up instead of looping, and the question is drawn again.
    int calls = 0;
    // A cycle of five: the answer, an empty list and three distinct wrong sets, while four wrong
    // choices are needed, so the search must fail.
    const char* const offered[] = {"{heads, tails}", "", "{heads}", "{tails}", "{coin}"};
    EXPECT_FALSE(Set::pickWrongChoices(
        answer,
        [&calls, &offered] {
            const char* text = offered[calls++ % 5];
            return *text ? MMathList(MMathObject(text)) : MMathList();
        },
        picked));
    // The number of candidates asked for stays within four times kMaxWrongCandidates.
    EXPECT_LE(calls, 4 * Set::kMaxWrongCandidates);
    // Repeats in value count as repeats: 0.5 beside 1/2.
    calls = 0;
    EXPECT_FALSE(Set::pickWrongChoices(
        MMathList(MMathObject(MExpression(2))),
        [&calls] {
            ++calls;
            // Alternates 0.5 with 1/2; both have the same value, so only the first is kept and the
            // search fails.
            return MMathList(
                MMathObject(calls % 2 ? MExpression(0.5) : MExpression(1) / MExpression(2)));
        },
        picked));
    // picked ends with one entry, so picks from the earlier call do not carry over.
    EXPECT_EQ(picked.size(), 1u);
    // Four distinct sets after refused ones are found in order.
    const char* const enough[] = {"{heads, tails}", "{coin}",        "", "{heads}", "{coin}",
                                  "{tails}",        "{heads, heads}"};
    calls = 0;
    ASSERT_TRUE(Set::pickWrongChoices(
        answer,
        [&calls, &enough] {
            const char* text = enough[calls++ % 7];
            return *text ? MMathList(MMathObject(text)) : MMathList();
        },
        picked));
    QStringList shown;
    for (const MMathList& c : picked)
        shown << c.plainText().toQString();
    EXPECT_EQ(shown, (QStringList{"{coin}", "{heads}", "{tails}", "{heads, heads}"}));
}

} // namespace sample_space_test
