// "With permutations and combinations": the stored options byte for byte,
// options read from damaged files, the template filler, and the questions
// over many seeds: each probability is worked out again from the counts read
// back from the story's words.

#include "probability_support.h"

#include "Common/expression/MExpression.h"
#include "Common/relations/MApproximation.h"
#include "generators/probability/MCombinatoricsProbabilityTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/NumberWords.h"
#include "util/core/Random.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

namespace combinatorics_probability_test {

namespace {

using Set = MCombinatoricsProbabilityTRVGenerator;
using Record = MCombinatoricsProbabilityTRVOptionsRecord;

// An exact probability num / den in 64 bits.
struct Ratio
{
    qint64 num = 0, den = 1;
    double value() const { return double(num) / double(den); }
};

Ratio reduced(qint64 num, qint64 den)
{
    const qint64 g = std::gcd(num, den);
    return {num / g, den / g};
}

// The number a word of the story stands for ("twelve", "Twenty-one").
std::map<QString, int> numberWords()
{
    std::map<QString, int> words;
    for (int i = 0; i <= 100; ++i) {
        CString digits;
        digits.Format("%d", i);
        words[numberToWords(digits).toQString().toLower()] = i;
    }
    return words;
}

// What each fill of a scenario's template tells: per family, letters for
// the counts ('-' a name, pronoun or a count the answer does not need), and
// the counts the story fixes in its own words.
struct Roles
{
    const char* fills;
    int fixedK = 0, fixedG = 0, fixedN = 0, fixedB = 0, fixedS = 0;
};

// Ordered: 'n' the items, 'd' the items in digits, 'K' the number taken, 'L'
// the lottery ticket; the
// number taken is in the story ("both cars", "top three finishers").
const Roles kOrdered[10] = {{"n", 2},     {"nK", 2},    {"nd", 2}, {"n--", 3}, {"-n-", 3},
                            {"--n--", 3}, {"--n--", 2}, {"n-", 3}, {"n-", 3},  {"Lnd", 3}};
// Unordered, all of the picked being of the good kind: 'T' the total, 'g'
// the good, 'o' the others, 'k' the picked, 'd' the total in digits.
const Roles kUnordered[14] = {{"k-T--k-"},  {"Tok"},   {"gok"},       {"-go--k--"},   {"gok"},
                              {"Tok"},      {"gok"},   {"gok-"},      {"Tgo-k"},      {"Tgok"},
                              {"Td", 2, 2}, {"Tgo-k"}, {"-T-", 3, 3}, {"--T--", 2, 2}};
// Of a type: 'N' the population, 'b' the wanted type, 'f' the others, 's'
// the sample, 'M' the mode word, 'c' the asked count.
const Roles kType[11] = {
    {"NbsMc"},  {"bfsMc"},   {"-bf--s-Mc-"},         {"bfsMc"},  {"NbMcs"},  {"bfsMc"},
    {"fbs-Mc"}, {"Nbf-sMc"}, {"Mc", 0, 0, 52, 4, 5}, {"NbfsMc"}, {"Nbf-sMc"}};
// Trials: 'n' the trials, 'M' the mode word, 'k' the asked count.
const Roles kFair[5] = {{"nMk"}, {"nMkn"}, {"Mkn"}, {"nMk"}, {"nMk"}};
const Roles kUnfair[13] = {{"nMk"}, {"Mkn"}, {"Mkn"}, {"nMk"}, {"Mkn"}, {"Mkn"}, {"nMk"},
                           {"nMk"}, {"nMk"}, {"nMk"}, {"nMk"}, {"nMk"}, {"nMk"}};
// The unfair trials' chance of success as the story tells it.
const int kUnfairP[13][2] = {{1, 3}, {3, 5}, {4, 5}, {1, 4}, {3, 10}, {1, 4}, {5, 7},
                             {2, 7}, {1, 3}, {1, 4}, {1, 4}, {1, 4},  {1, 3}};

const Roles& rolesOf(int family, int scenario)
{
    switch (family) {
    case Set::Ordered:
        return kOrdered[scenario - 1];
    case Set::Unordered:
        return kUnordered[scenario - 1];
    case Set::TypeSelection:
        return kType[scenario - 1];
    case Set::FairTrial:
        return kFair[scenario - 1];
    default:
        return kUnfair[scenario - 1];
    }
}

QString collapsed(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// The template as a pattern that captures each fill (a mode word as one).
QRegularExpression patternOf(const char* format, const char* roles)
{
    QString pattern;
    int fill = 0;
    const QString text = collapsed(QString::fromUtf8(format));
    for (int i = 0; i < text.size(); ++i) {
        if (text.mid(i, 2) == "%s") {
            const bool mode = fill < int(strlen(roles)) && roles[fill] == 'M';
            pattern += mode ? "(exactly|at least|at most)" : "(.+?)";
            ++fill;
            ++i;
        } else if (text.mid(i, 3) == "%li") {
            pattern += "(\\d+)";
            ++fill;
            i += 2;
        } else if (text.mid(i, 2) == "%%") {
            pattern += '%';
            ++i;
        } else {
            pattern += QRegularExpression::escape(text.mid(i, 1));
        }
    }
    return QRegularExpression('^' + pattern + '$');
}

int modeOfWord(const QString& word)
{
    if (word == "exactly")
        return Set::Exactly;
    if (word == "at least")
        return Set::AtLeast;
    if (word == "at most")
        return Set::AtMost;
    return -1;
}

// A story read back: the template it fills and the counts its fills give,
// by role letter (a letter given twice must give one count).
struct Story
{
    int family = -1, scenario = 0, variant = 0;
    std::map<char, int> counts;
    bool consistent = true;
    QString ticket;
};

Story readStory(const QString& text, int tag, int scenario)
{
    static const std::map<QString, int> words = numberWords();
    Story story;
    const QString shown = collapsed(text);
    const std::vector<int> families =
        tag == 3 ? std::vector<int>{Set::FairTrial, Set::UnfairTrial} : std::vector<int>{tag};
    for (int family : families) {
        if (scenario < 1 || scenario > Set::scenarioCount(family))
            continue;
        for (int variant = 0; variant < 2; ++variant) {
            const char* format = Set::scenarioTemplate(family, scenario, variant);
            if (!format)
                continue;
            const char* roles = rolesOf(family, scenario).fills;
            static std::map<const char*, QRegularExpression> patterns;
            auto known = patterns.find(format);
            if (known == patterns.end())
                known = patterns.emplace(format, patternOf(format, roles)).first;
            const QRegularExpressionMatch m = known->second.match(shown);
            if (!m.hasMatch())
                continue;
            story.family = family;
            story.scenario = scenario;
            story.variant = variant;
            if (int(strlen(roles)) != m.lastCapturedIndex()) {
                story.consistent = false;
                return story;
            }
            for (int i = 0; roles[i]; ++i) {
                const char role = roles[i];
                if (role == '-')
                    continue;
                if (role == 'L') {
                    story.ticket = m.captured(i + 1);
                    continue;
                }
                const QString fill = m.captured(i + 1);
                int value = -1;
                if (role == 'M') {
                    value = modeOfWord(fill);
                } else if (role == 'd') {
                    bool ok = false;
                    value = fill.toInt(&ok);
                    if (!ok)
                        value = -1;
                } else {
                    auto it = words.find(fill.toLower());
                    value = it == words.end() ? -1 : it->second;
                }
                const char key = role == 'd' ? (family == Set::Ordered ? 'n' : 'T') : role;
                if (value < 0 || (story.counts.count(key) && story.counts[key] != value))
                    story.consistent = false;
                story.counts[key] = value;
            }
            return story;
        }
    }
    return story;
}

// The probability the story asks for, from its counts alone.
Ratio probabilityOf(const Story& s, int signature[6])
{
    std::map<char, int> c = s.counts;
    const Roles& roles = rolesOf(s.family, s.scenario);
    auto has = [&c](char k) { return c.count(k) > 0; };
    switch (s.family) {
    case Set::Ordered: {
        const int k = has('K') ? c['K'] : roles.fixedK;
        EXPECT_EQ(k, roles.fixedK);
        signature[2] = c['n'];
        signature[3] = k;
        return reduced(1, exactPermutations(c['n'], k));
    }
    case Set::Unordered: {
        const int k = has('k') ? c['k'] : roles.fixedK;
        int total = has('T') ? c['T'] : c['g'] + c['o'];
        int good = has('g') ? c['g'] : has('o') ? total - c['o'] : roles.fixedG ? roles.fixedG : k;
        signature[2] = total;
        // Choosing k of n is choosing the n - k left behind: either count
        // may sign it.
        signature[3] = -1;
        EXPECT_TRUE(signature[5] == k || signature[5] == total - k) << signature[5];
        return reduced(exactCombinations(good, k), exactCombinations(total, k));
    }
    case Set::TypeSelection: {
        const int b = has('b') ? c['b'] : roles.fixedB;
        const int total = has('N') ? c['N'] : roles.fixedN ? roles.fixedN : b + c['f'];
        const int f = total - b;
        const int sample = has('s') ? c['s'] : roles.fixedS;
        const int mode = c['M'];
        const int asked = c['c'];
        if (has('f')) {
            EXPECT_EQ(c['f'], f);
        }
        const int from = mode == Set::AtMost ? 0 : asked;
        const int to = mode == Set::AtLeast ? std::min(b, sample) : asked;
        qint64 favourable = 0;
        for (int i = from; i <= to; ++i)
            if (sample - i >= 0 && sample - i <= f)
                favourable += exactCombinations(b, i) * exactCombinations(f, sample - i);
        signature[2] = mode;
        signature[3] = total;
        signature[4] = sample;
        signature[5] = b + asked;
        return reduced(favourable, exactCombinations(total, sample));
    }
    default: {
        const int n = c['n'];
        const int mode = c['M'];
        const int k = c['k'];
        qint64 a = 1;
        qint64 b = 2;
        if (s.family == Set::UnfairTrial) {
            a = kUnfairP[s.scenario - 1][0];
            b = kUnfairP[s.scenario - 1][1];
        }
        const int from = mode == Set::AtMost ? 0 : k;
        const int to = mode == Set::AtLeast ? n : k;
        qint64 num = 0;
        qint64 den = 1;
        for (int i = 0; i < n; ++i)
            den *= b;
        for (int i = from; i <= to; ++i) {
            qint64 term = exactCombinations(n, i);
            for (int j = 0; j < i; ++j)
                term *= a;
            for (int j = 0; j < n - i; ++j)
                term *= b - a;
            num += term;
        }
        signature[2] = mode;
        signature[3] = n;
        signature[4] = k;
        return reduced(num, den);
    }
    }
}

// The story as one text: the wrapped lines joined.
QString storyText(const MMathList& question)
{
    const QStringList lines = linesOf(question);
    return lines.isEmpty() ? question.plainText().toQString() : lines.join(' ');
}

// The ranges the stories draw from: the lottery ticket holds no number
// above the balls, fair trials are 6 to 12 (6 to 15 but not 12 for "at
// most"), unfair trials 5 to 7, and the cards ask about two or three kings.
void checkRanges(const Story& s)
{
    std::map<char, int> c = s.counts;
    if (!s.ticket.isEmpty()) {
        const QStringList numbers = s.ticket.split('-');
        EXPECT_EQ(numbers.size(), 3);
        for (const QString& number : numbers) {
            EXPECT_GE(number.toInt(), 1);
            EXPECT_LE(number.toInt(), c['n']) << s.ticket.toStdString();
        }
    }
    if (s.family == Set::FairTrial) {
        EXPECT_GE(c['n'], 6);
        EXPECT_LE(c['n'], c['M'] == Set::AtMost ? 15 : 12);
        if (c['M'] == Set::AtMost) {
            EXPECT_NE(c['n'], 12);
        }
    }
    if (s.family == Set::UnfairTrial) {
        EXPECT_GE(c['n'], 5);
        EXPECT_LE(c['n'], 7);
    }
    if (s.family == Set::TypeSelection && s.scenario == 9) {
        EXPECT_TRUE(c['c'] == 2 || c['c'] == 3);
    }
}

// The percentage a choice shows (the number before its "%").
double shownPercent(const MMathList& choice, bool* ok)
{
    static const QRegularExpression number(QStringLiteral("([0-9]+(?:\\.[0-9]+)?)\\s*%\\s*$"));
    const QRegularExpressionMatch m = number.match(choice.plainText().toQString());
    *ok = m.hasMatch();
    return m.captured(1).toDouble();
}

// The families a problem kind draws from, and whether it asks "exactly".
bool kindFits(int kind, int family, int mode)
{
    switch (kind) {
    case 0:
        return family == Set::Ordered || family == Set::Unordered;
    case 1:
    case 2:
        return family == Set::FairTrial && (mode == Set::Exactly) == (kind == 1);
    case 3:
    case 4:
        return family == Set::TypeSelection && (mode == Set::Exactly) == (kind == 3);
    default:
        return family == Set::UnfairTrial && (mode == Set::Exactly) == (kind == 5);
    }
}

} // namespace

TEST(CombinatoricsProbability, OptionBytesAndStoredOptions)
{
    EXPECT_NE(createByName<Set>("MCombinatoricsProbabilityTRVGenerator"), nullptr);
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 0, 0}).toHex());
    EXPECT_EQ(set.spaceTrailing(), 1000);
    struct Case
    {
        QByteArray stored, normalised;
    };
    const Case cases[] = {
        {ints({1, 1, 7, 1}), ints({1, 1, 7, 1})},
        {ints({1, 0, 4, 0}), ints({1, 0, 4, 0})},
        // A kind outside the dialog's had no family of problems.
        {ints({1, 0, 8, 0}), ints({1, 0, 0, 0})},
        {ints({1, 1, -3, 5}), ints({1, 1, 0, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(5);
        const auto q = make(read);
        ASSERT_NE(q, nullptr);
        EXPECT_GT(q->choice(q->answerIndex()).getCount(), 0);
    }
    Set newer;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 0, 0})), newer));
}

TEST(CombinatoricsProbability, FillsTakePlaceholdersInKindAndNumber)
{
    struct Case
    {
        const char* format;
        std::vector<Set::Fill> fills;
        const char* expected;
    };
    const Case cases[] = {
        {"%s of %li at 50%% each", {"two", 12L}, "two of 12 at 50% each"},
        {"no fills", {}, "no fills"},
        {"%s and %s", {"one"}, nullptr},
        {"%s", {"one", "two"}, nullptr},
        {"#%li", {"seven"}, nullptr},
        {"%s", {7L}, nullptr},
        {"a %d", {7L}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        CString out;
        EXPECT_EQ(Set::fillTemplate(c.format, c.fills, out), c.expected != nullptr);
        if (c.expected) {
            EXPECT_EQ(out, CString(c.expected));
        }
    }
    // Every template of the catalogue is there, and no other.
    int templates = 0;
    for (int family = 0; family < Set::FamilyCount; ++family)
        for (int scenario = 1; scenario <= Set::scenarioCount(family); ++scenario) {
            ASSERT_NE(Set::scenarioTemplate(family, scenario), nullptr);
            templates += 1;
        }
    EXPECT_EQ(templates, 53);
    EXPECT_EQ(Set::scenarioTemplate(Set::Ordered, 11), nullptr);
}

TEST(CombinatoricsProbability, CatalogueTextsAsTheyStand)
{
    // Kept word for word, spelling included.
    EXPECT_NE(QString(Set::scenarioTemplate(Set::Ordered, 4)).indexOf("plants them abitrarily"),
              -1);
    EXPECT_NE(QString(Set::scenarioTemplate(Set::UnfairTrial, 9)).indexOf("that spinner lands"),
              -1);
    EXPECT_NE(QString(Set::scenarioTemplate(Set::UnfairTrial, 10)).indexOf("that spinner lands"),
              -1);
}

TEST(CombinatoricsProbability, EveryAnswerFollowsFromTheStory)
{
    const int seeds = propertySeeds(40);
    // Both answer formats, each with and without the exact value.
    for (int kind = 0; kind < Record::kKindCount; ++kind)
        for (int exact : {0, 1})
            for (int multiple : {0, 1}) {
                Set set;
                set.record.problemKind = kind;
                set.record.showExactAnswer = exact;
                set.multipleChoice = multiple;
                for (int seed = 0; seed < seeds; ++seed) {
                    SCOPED_TRACE(testing::Message()
                                 << "kind " << kind << " exact " << exact << " seed " << seed);
                    runtimeSrand(uint(seed));
                    const auto q = make(set);
                    ASSERT_NE(q, nullptr);
                    const QString text = storyText(q->question());
                    const qint32* sig = q->signature();
                    ASSERT_EQ(sig[0], Set::kKindCode);
                    const Story story = readStory(text, sig[2], sig[1]);
                    ASSERT_GE(story.family, 0) << text.toStdString();
                    ASSERT_TRUE(story.consistent) << text.toStdString();
                    const int mode = story.counts.count('M') ? story.counts.at('M') : 0;
                    if (kind < Record::kAnyKind) {
                        EXPECT_TRUE(kindFits(kind, story.family, mode)) << text.toStdString();
                    }
                    // Sentences begin with a capital letter.
                    EXPECT_FALSE(collapsed(text).contains(QRegularExpression("\\. [a-z]")))
                        << text.toStdString();

                    // The last place carries the signed count for the
                    // unordered family's check.
                    int expectedSig[6] = {story.scenario, sig[2], 0, 0, 0, 0};
                    if (story.family == Set::Unordered)
                        expectedSig[5] = sig[4];
                    const Ratio p = probabilityOf(story, expectedSig);
                    checkRanges(story);
                    ASSERT_GT(p.num, 0) << text.toStdString();
                    if (story.family == Set::Unordered)
                        expectedSig[5] = 0;
                    for (int i = 2; i < 6; ++i) {
                        if (expectedSig[i] >= 0) {
                            EXPECT_EQ(sig[i + 1], expectedSig[i]) << i << " " << text.toStdString();
                        }
                    }
                    const MMathList answer = q->choice(q->answerIndex());
                    bool ok = false;
                    const double percent = shownPercent(answer, &ok);
                    ASSERT_TRUE(ok) << answer.plainText().toQString().toStdString();
                    EXPECT_NEAR(percent, p.value() * 100, 0.0005 + 1e-9);
                    EXPECT_NEAR(percent * 1000, std::round(percent * 1000), 1e-6);
                    if (exact) {
                        const MMathObject* item = answer.getAt(0);
                        const MEquation* shown =
                            item->equation() ? item->equation() : item->approximation();
                        ASSERT_NE(shown, nullptr);
                        double value = 0;
                        ASSERT_TRUE(shown->lhs().evaluate(value));
                        EXPECT_NEAR(value, p.value(), 1e-12);
                        EXPECT_TRUE(shown->lhs().isNumericFraction());
                    } else {
                        EXPECT_EQ(answer.getCount(), 2);
                    }
                    const QList<MMathList> choices = choicesOf(*q);
                    EXPECT_EQ(choices.size(), 5);
                    QSet<QString> texts;
                    for (const MMathList& c : choices) {
                        EXPECT_TRUE(shownPercent(c, &ok) >= 0 && ok);
                        texts.insert(c.plainText().toQString());
                    }
                    EXPECT_EQ(texts.size(), 5);
                    // Wrong answers come from the question's own family: one
                    // in a count of selections, or a count over 2^n.
                    if (exact &&
                        (story.family <= Set::Unordered || story.family == Set::FairTrial)) {
                        for (const MMathList& c : choices) {
                            const MMathObject* item = c.getAt(0);
                            const MEquation* e =
                                item->equation() ? item->equation() : item->approximation();
                            ASSERT_NE(e, nullptr);
                            double value = 0;
                            ASSERT_TRUE(e->lhs().evaluate(value));
                            const double scaled =
                                story.family == Set::FairTrial ? value * 32768 : 1 / value;
                            EXPECT_NEAR(scaled, std::round(scaled), 1e-6)
                                << c.plainText().toQString().toStdString();
                        }
                    }
                    EXPECT_EQ(q->spaceTrailing(), 1000);
                }
            }
}

TEST(CombinatoricsProbability, EveryTemplateIsToldWithAllItsFills)
{
    // The builders straight: every template of the catalogue (both ways
    // where a scenario is told two ways) is filled whole and reads back.
    runtimeSrand(17);
    std::set<std::tuple<int, int, int>> seen;
    for (int draw = 0; draw < 400; ++draw) {
        const int mode = draw % 3;
        std::vector<Set::Problem> problems;
        problems.push_back(Set::orderedSelectionProblem());
        problems.push_back(Set::unorderedSelectionProblem());
        problems.push_back(Set::typeSelectionProblem(mode));
        problems.push_back(Set::fairTrialProblem(mode));
        problems.push_back(Set::binomialTrialProblem(mode));
        for (const Set::Problem& p : problems) {
            ASSERT_TRUE(p.valid);
            const QString text = p.text.toQString();
            EXPECT_FALSE(text.contains(QRegularExpression("%[sl%]"))) << text.toStdString();
            const Story story = readStory(text, p.signature[1], p.signature[0]);
            ASSERT_GE(story.family, 0) << text.toStdString();
            EXPECT_TRUE(story.consistent) << text.toStdString();
            checkRanges(story);
            seen.insert({story.family, story.scenario, story.variant});
        }
    }
    EXPECT_EQ(seen.size(), 56u);
}

TEST(CombinatoricsProbability, WrongValuesStayOfTheirKind)
{
    // Fresh values of each kind: probabilities, exact fractions, and within
    // the ranges of their families.
    runtimeSrand(11);
    for (int kind = 0; kind < 7; ++kind)
        for (int i = 0; i < 200; ++i) {
            const MExpression v = Set::makeWrongValue(kind);
            double value = 0;
            ASSERT_TRUE(v.evaluate(value)) << kind;
            EXPECT_GT(value, 0.0);
            EXPECT_LE(value, 1.0);
            EXPECT_TRUE(v.isNumericFraction()) << kind;
        }
}

TEST(CombinatoricsProbability, ChoicesShowPercentagesRounded)
{
    struct Case
    {
        int num, den;
        bool exact;
        const char* shown;
    };
    const Case cases[] = {
        {1, 8, false, "12.5%"},    {1, 3, false, "33.333%"},  {2, 3, false, "66.667%"},
        {1, 120, false, "0.833%"}, {1, 2598960, false, "0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        MExpression value =
            makeBinaryNode(MExpression::Quotient, MExpression(c.num), MExpression(c.den));
        value.simplify(601);
        EXPECT_EQ(collapsed(Set::valueChoice(value, c.exact).plainText().toQString()),
                  QString(c.shown));
    }
    MExpression third = makeBinaryNode(MExpression::Quotient, MExpression(1), MExpression(3));
    third.simplify(601);
    const MMathList exact = Set::valueChoice(third, true);
    ASSERT_NE(exact.getAt(0)->approximation(), nullptr);
    MExpression eighth = makeBinaryNode(MExpression::Quotient, MExpression(1), MExpression(8));
    eighth.simplify(601);
    EXPECT_EQ(Set::valueChoice(eighth, true).getAt(0)->approximation(), nullptr);
    EXPECT_NE(Set::valueChoice(eighth, true).getAt(0)->equation(), nullptr);
}

} // namespace combinatorics_probability_test
