// "Writing logs in terms of others": the stored options byte for byte,
// options read from damaged files, the descriptions, and the questions of
// every preset over many seeds, each answer recomputed by factoring the
// shown argument over the given numbers and the base and summing their
// logarithms' values or letters.

#include "explog_support.h"
#include "trig_support.h"

#include "Common/containers/MVerticalList.h"
#include "Common/relations/MApproximation.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/explog/MLogGameTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace log_game_test {

namespace {

using Record = MLogGameTRVOptionsRecord;
using Set = MLogGameTRVGenerator;

// The random generator is reseeded before each question so that a question is tied to its seed,
// which the checks below print when they fail; the caller owns the returned question.
std::unique_ptr<MExpQuestion> make(Set& set, unsigned seed)
{
    runtimeSrand(seed);
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.produceQuestion()));
}

// A failed evaluation gives NaN rather than a stale value, and every comparison with NaN is false,
// so a match against an unreadable argument or sum cannot succeed.
double value(const MExpression& e)
{
    double v = NAN;
    return e.evaluate(v) ? v : NAN;
}

// What the question shows: the three givens log_b(n) and their values, and
// the logarithm to find.
struct Shown
{
    // One base for all three givens: readQuestion writes it once per given, so the base kept is
    // the one read from the third line.
    int base = 0;
    int numbers[3] = {0, 0, 0};
    // The right side of each given: a rounded decimal when the givens are numbers, a letter when
    // they are letters.
    MExpression values[3];
    MExpression find;
};

// Accepts only a single vertical list of exactly four lines: three relations whose left side is a
// logarithm with integer base and argument, then the text "Find " followed by one expression. Any
// other shape returns false, possibly after part of out has been filled.
bool readQuestion(const MMathList& question, Shown& out)
{
    const MVerticalList* lines =
        question.getCount() == 1 ? question.getAt(0)->verticalList() : nullptr;
    if (!lines || lines->getCount() != 4)
        return false;
    for (int i = 0; i < 3; ++i) {
        const MMathObject* item = lines->line(i)->getAt(0);
        // A given is tried as an approximation first, then as an equation; either way only its two
        // sides are read.
        const MBinaryRelation* relation = item->approximation();
        if (!relation)
            relation = item->equation();
        if (!relation || relation->lhs().nodeType() != MExpression::Logarithm)
            return false;
        // A base or argument that is not an integer rejects the whole question.
        if (!relation->lhs().child(0)->getInteger(out.base) ||
            !relation->lhs().child(1)->getInteger(out.numbers[i]))
            return false;
        out.values[i] = relation->rhs();
    }
    const MMathList* last = lines->line(3);
    // The last line must hold exactly two objects, text then expression, before the text is
    // compared.
    if (last->getCount() != 2 || !last->getAt(0)->text() || !last->getAt(1)->expression())
        return false;
    if (QByteArray(last->getAt(0)->text()->constData()) != "Find ")
        return false;
    out.find = *last->getAt(1)->expression();
    return true;
}

} // namespace

TEST(LogGame, OptionBytesAfterTheBaseRecord)
{
    Set set;
    // The first byte, 1, is the only leading value the loader accepts (a 2 is refused below); the
    // second follows the answer format, which becomes 1 for multiple choice; the last four are the
    // record's fields in order, so {0, 1, 2, 0} is stored as 0, 1, 2, 0.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 1, 0, 0, 1}).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    set.record = {0, 1, 2, 0};
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 0, 1, 2, 0}).toHex());
}

TEST(LogGame, OptionsReadFromAFileTakeTheDialogsRules)
{
    struct Case
    {
        QByteArray stored, normalised;
    };
    // Each field outside its range takes its default from the first test (logBase 1, given 0,
    // complexity 0, baseAsFactor 1): in the last case logBase 2 becomes 1, given 5 becomes 0 and
    // baseAsFactor 9 becomes 1, while complexity 1 is kept.
    const Case cases[] = {
        {ints({1, 0, 0, 1, 2, 0}), ints({1, 0, 0, 1, 2, 0})},
        // The complexity indexes the target table: outside it, one operation.
        {ints({1, 0, 1, 0, 3, 1}), ints({1, 0, 1, 0, 0, 1})},
        {ints({1, 0, 1, 0, -1, 1}), ints({1, 0, 1, 0, 0, 1})},
        {ints({1, 1, 2, 5, 1, 9}), ints({1, 1, 1, 0, 1, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.optionBytes().toHex(), c.normalised.toHex());
        // A normalised record must still produce a question for each of ten seeds.
        for (unsigned seed = 1; seed <= 10; ++seed) {
            ASSERT_NE(make(set, seed), nullptr);
        }
    }
    // A refused load must leave the record as it was: the complexity set beforehand is still 2
    // afterwards.
    Set set;
    set.record.complexity = 2;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 1, 0, 0, 1})), set));
    EXPECT_EQ(set.record.complexity, 2);
}

// The description follows logBase (0 gives "Common") and complexity (n gives n + 1 operations),
// the directions follow whether the givens are numbers or letters, and the prompt is the same for
// every case; a null directions entry skips that check.
TEST(LogGame, DirectionsAndDescriptions)
{
    struct Case
    {
        Record options;
        const char* description;
        const char* directions;
    };
    const Case cases[] = {
        {{0, 0, 0, 0},
         "Rewriting Common Logarithms in Terms of Another (1-Operation)",
         "Use the properties of logarithms and the values below to find the logarithm "
         "indicated.  Do not use a calculator to evaluate the logs."},
        {{1, 1, 2, 1},
         "Rewriting Logarithms in Terms of Another (3-Operations)",
         "Use the properties of logarithms and the logarithms provided to rewrite each "
         "logarithm in terms of the variables given."},
        {{1, 0, 1, 1}, "Rewriting Logarithms in Terms of Another (2-Operations)", nullptr},
    };
    for (const Case& c : cases) {
        Set set;
        set.record = c.options;
        const auto q = make(set, 1);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(set.description(), CString(c.description));
        if (c.directions) {
            EXPECT_EQ(set.defaultDirections(), CString(c.directions));
        }
        EXPECT_EQ(q->prompt(), CString("Use properties of logarithms: "));
    }
}

// Every preset and both kinds of givens over many seeds. The numbers never
// divide one another or the base, two of them share a factor, base 10
// never shows 2, 5 or 10, and the argument to find factors over the given
// numbers (and the base, when allowed) with exponents from -3 to 4 (three
// operations on one number reach its cube over or its fourth power): the
// answer is the matching sum of the given values (rough answers: of the
// rounded decimals, so within 0.05 a factor of the true logarithm) or of
// the letters, the base counting 1.
TEST(LogGame, AnswersSumTheGivenValuesOfAFactoring)
{
    const Record cases[] = {{0, 0, 0, 0}, {1, 0, 1, 1}, {1, 1, 2, 1},
                            {0, 1, 1, 1}, {1, 0, 2, 1}, {1, 1, 0, 0}};
    const int seeds = scaledSeeds(250, 20);
    for (const Record& options : cases) {
        SCOPED_TRACE(testing::Message() << options.logBase << options.given << options.complexity
                                        << options.baseAsFactor);
        Set set;
        set.record = options;
        set.setAnswerFormat(MQuestion::kMultipleChoice);
        // Set when any matching factoring uses a nonzero power of the base; required for presets
        // that allow the base as a factor.
        bool usedBase = false;
        for (int seed = 1; seed <= seeds; ++seed) {
            const auto q = make(set, seed);
            ASSERT_NE(q, nullptr);
            Shown shown;
            ASSERT_TRUE(readQuestion(q->question(), shown)) << seed;
            const int b = shown.base;
            if (options.logBase == 0) {
                EXPECT_EQ(b, 10);
            }
            // Counts pairs of given numbers with a common factor greater than 1; each question
            // needs at least one such pair.
            int sharing = 0;
            for (int i = 0; i < 3; ++i) {
                const int n = shown.numbers[i];
                // Neither a given number nor the base may divide the other.
                EXPECT_NE(n % b, 0);
                EXPECT_NE(b % n, 0);
                if (b == 10) {
                    EXPECT_TRUE(n != 2 && n != 5 && n != 10) << n;
                }
                for (int j = 0; j < i; ++j) {
                    EXPECT_NE(n % shown.numbers[j], 0);
                    EXPECT_NE(shown.numbers[j] % n, 0);
                    sharing += gcd(n, shown.numbers[j]) != 1;
                }
            }
            EXPECT_GT(sharing, 0);

            ASSERT_EQ(shown.find.nodeType(), MExpression::Logarithm) << seed;
            const double argument = value(*shown.find.child(1));
            const MMathList& answerList = q->choice(q->answerIndex());
            ASSERT_EQ(answerList.getCount(), 1);
            // Rough givens: the key is a number to tenths; letters: an
            // expression in them.
            const std::optional<ShownNumber> key = shownNumber(answerList);
            const MExpression* answer = answerList.getAt(0)->expression();
            if (options.given == 0) {
                ASSERT_TRUE(key) << seed;
            } else {
                ASSERT_NE(answer, nullptr);
            }
            // The base's exponent runs from -3 to 4 only when the base may be a factor; otherwise
            // it is fixed at 0.
            const int baseRange = options.baseAsFactor ? 4 : 0;
            bool matched = false;
            // Tries every exponent choice until one both reproduces the argument and gives the
            // answer; a factoring that reproduces the argument but not the answer does not stop
            // the search.
            for (int e0 = -3; e0 <= 4 && !matched; ++e0)
                for (int e1 = -3; e1 <= 4 && !matched; ++e1)
                    for (int e2 = -3; e2 <= 4 && !matched; ++e2)
                        for (int e3 = -std::min(3, baseRange); e3 <= baseRange && !matched; ++e3) {
                            const int e[4] = {e0, e1, e2, e3};
                            double product = std::pow(double(b), e3);
                            for (int i = 0; i < 3; ++i)
                                product *= std::pow(double(shown.numbers[i]), e[i]);
                            // The product is built from powers in doubles, so it is compared with
                            // a tolerance relative to the argument.
                            if (std::fabs(product - argument) > 1e-9 * argument)
                                continue;
                            // The sum starts at the base's exponent because log_b b = 1.
                            MExpression sum(e3);
                            for (int i = 0; i < 3; ++i)
                                sum = sum + MExpression(e[i]) * shown.values[i];
                            sum.simplifyWith(600);
                            if (options.given == 0) {
                                // The key is worked out from the rounded givens, so the sum of
                                // those same rounded values must equal it to within 1e-9.
                                matched = std::fabs(value(sum) - key->value) < 1e-9;
                                if (matched) {
                                    int terms = std::abs(e3);
                                    for (int i = 0; i < 3; ++i)
                                        terms += std::abs(e[i]);
                                    // Each rounded given is within 0.05 of its true logarithm, so
                                    // the error can grow by 0.05 per factor: exponents 2 and -1 on
                                    // two numbers plus one base factor make 4 terms and a
                                    // tolerance of 0.2.
                                    EXPECT_NEAR(key->value,
                                                std::log(argument) / std::log(double(b)),
                                                0.05 * terms + 1e-9);
                                }
                            } else {
                                // With letters the sum must be equivalent to the answer as an
                                // expression, not merely equal in value.
                                matched = sum.isEquivalent(*answer);
                            }
                            if (matched && e3 != 0)
                                usedBase = true;
                        }
            EXPECT_TRUE(matched) << seed << ": " << shown.find.editableText(false).constData()
                                 << " -> " << MMathList(answerList).plainText().constData();
        }
        if (options.baseAsFactor) {
            EXPECT_TRUE(usedBase);
        }
    }
}

// Numbers that hang together (4 * 9 = 6^2) give two ways to one logarithm.
// With log_5 4 ~ 0.9, log_5 6 ~ 1.1 and log_5 9 ~ 1.4, log_5 36 came to 2.2
// by 2 log_5 6 and to 2.3 by log_5 4 + log_5 9, and 2.3 was offered as
// wrong. Every way of making the argument with at most four factors of the
// given numbers and the base (log_b b = 1) gives the key; with letters, no
// wrong choice is such a way.
TEST(LogGame, EveryWayToTheArgumentGivesTheKeyAndNoWrongChoice)
{
    // Each preset is run under both answer formats below, since the wrong choices exist only in
    // multiple choice while the key must hold in both.
    const Record cases[] = {{1, 0, 0, 0}, {1, 0, 1, 1}, {1, 0, 2, 0},
                            {1, 1, 0, 0}, {1, 1, 1, 1}, {0, 0, 1, 0}};
    for (const Record& options : cases) {
        SCOPED_TRACE(testing::Message() << options.logBase << options.given << options.complexity
                                        << options.baseAsFactor);
        for (int multipleChoice : {0, 1}) {
            Set set;
            set.record = options;
            set.setAnswerFormat(multipleChoice ? MQuestion::kMultipleChoice
                                               : MQuestion::kFreeResponse);
            for (int seed = 1; seed <= std::max(200, propertySeeds()); ++seed) {
                const auto q = make(set, seed);
                ASSERT_NE(q, nullptr);
                Shown shown;
                ASSERT_TRUE(readQuestion(q->question(), shown)) << seed;
                const double argument = value(*shown.find.child(1));
                // The base is the fourth factor; its logarithm is 1, which is why each way's sum
                // starts at e[3].
                const double numbers[4] = {double(shown.numbers[0]), double(shown.numbers[1]),
                                           double(shown.numbers[2]), double(shown.base)};
                const MMathList& keyList = q->choice(q->answerIndex());
                const MExpression* key = keyList.getExpression();
                const std::optional<ShownNumber> keyNumber = shownNumber(keyList);
                if (options.given == 0) {
                    ASSERT_TRUE(keyNumber) << seed;
                } else {
                    ASSERT_NE(key, nullptr);
                }
                std::vector<MExpression> ways;
                int e[4];
                // Every exponent from -4 to 4 on each of the four factors, 6561 in all, kept only
                // when the absolute exponents add up to at most four.
                for (e[0] = -4; e[0] <= 4; ++e[0])
                    for (e[1] = -4; e[1] <= 4; ++e[1])
                        for (e[2] = -4; e[2] <= 4; ++e[2])
                            for (e[3] = -4; e[3] <= 4; ++e[3]) {
                                const int factors = std::abs(e[0]) + std::abs(e[1]) +
                                                    std::abs(e[2]) + std::abs(e[3]);
                                if (factors > 4)
                                    continue;
                                double product = 1;
                                for (int i = 0; i < 4; ++i)
                                    product *= std::pow(numbers[i], e[i]);
                                if (std::fabs(product - argument) > 1e-9 * argument)
                                    continue;
                                MExpression sum(e[3]);
                                for (int i = 0; i < 3; ++i)
                                    sum = sum + MExpression(e[i]) * shown.values[i];
                                sum.simplifyWith(600);
                                ways.push_back(sum);
                            }
                // At least one way must exist, since the generator builds the argument from these
                // factors.
                ASSERT_FALSE(ways.empty()) << seed;
                const std::string found = shown.find.editableText(false).constData();
                // With rounded givens, every way must give the key: 36 as 6 squared and as 4 times
                // 9 must round to the same value. With letters the key itself is not compared
                // here.
                for (const MExpression& way : ways) {
                    if (options.given == 0) {
                        EXPECT_NEAR(value(way), keyNumber->value, 1e-9)
                            << "seed " << seed << ": " << found << " is also "
                            << way.editableText(false).constData();
                    }
                }
                // No wrong choice may coincide with any way: in value to within 1e-9 for numbers,
                // by equivalence for letters.
                for (int i = 0; i < q->numChoices(); ++i) {
                    if (i == q->answerIndex())
                        continue;
                    const MExpression* wrong = q->choice(i).getExpression();
                    const std::optional<ShownNumber> wrongNumber = shownNumber(q->choice(i));
                    if (options.given == 0) {
                        ASSERT_TRUE(wrongNumber) << seed;
                    } else {
                        ASSERT_NE(wrong, nullptr);
                    }
                    const std::string offered = q->choice(i).plainText().constData();
                    for (const MExpression& way : ways) {
                        const bool same = options.given == 0
                                              ? std::fabs(value(way) - wrongNumber->value) < 1e-9
                                              : way.isEquivalent(*wrong);
                        EXPECT_FALSE(same) << "seed " << seed << ": " << found << " offers "
                                           << offered << ", which is "
                                           << way.editableText(false).constData();
                    }
                }
            }
        }
    }
}

// The givens are rounded to tenths, and every choice worked out from them
// shows its tenths: 3.0 (from 2 x 1.5) beside 3.1, 2.9 and 3.3, never 3.
TEST(LogGame, RoundedChoicesShowTheirTenths)
{
    // Every complexity with rounded givens and the base allowed as a factor.
    for (int complexity = 0; complexity <= 2; ++complexity) {
        Set set;
        set.record = {1, 0, complexity, 1};
        set.setAnswerFormat(MQuestion::kMultipleChoice);
        int whole = 0;
        for (int seed = 1; seed <= scaledSeeds(200, 40); ++seed) {
            const auto q = make(set, seed);
            ASSERT_NE(q, nullptr);
            for (int i = 0; i < q->numChoices(); ++i) {
                const std::optional<ShownNumber> n = shownNumber(q->choice(i));
                ASSERT_TRUE(n) << seed;
                // Every choice, key or wrong, must show exactly one decimal place.
                EXPECT_EQ(n->places, 1) << "seed " << seed << ": "
                                        << q->choice(i).plainText().constData();
                // Whole-valued choices are counted so that the test fails if none ever appears,
                // which would leave "3.0 rather than 3" unchecked.
                whole += n->value == std::round(n->value) ? 1 : 0;
            }
        }
        // Whole values come up, and show as 3.0.
        EXPECT_GT(whole, 0) << complexity;
    }
}

} // namespace log_game_test
