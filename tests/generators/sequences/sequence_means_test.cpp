// "Arithmetic and geometric mean" and its sub-kind "Geometric mean": the
// stored options, the texts of the counts of missing terms, and every
// question over many seeds checked from its two given terms: d = (t_(m+2) -
// t_1) / (m + 1), or the positive r with r^(m+1) = t_(m+2) / t_1.

#include "sequence_support.h"

#include "document/MExpQuestion.h"
#include "generators/sequences/MSequenceMeanTRVGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace sequence_means_test {

namespace {

using Record = MSequenceMeanOptionsRecord;
using Set = MSequenceMeanTRVGenerator;
using Dialog = MSequenceMeanTRVOptions;

// Renders a math list as text for the trace and failure messages.
std::string str(const MMathList& list)
{
    return shownText(list);
}

// The positive rational k-th root of q, when it has one.
std::optional<Rational> positiveRoot(const Rational& q, int k)
{
    // A zero or negative value has no positive root, so the caller's check on r fails for it.
    if (q.num <= 0)
        return std::nullopt;
    // A floating-point guess can be off by one after rounding, so the candidates guess-1 to
    // guess+1 (never below 1) are tested by exact multiplication. For example, v = 36 and k = 2
    // give a guess of 6, and 6*6 = 36 returns 6.
    auto integerRoot = [k](long long v) -> std::optional<long long> {
        const long long guess = std::llround(std::pow(double(v), 1.0 / k));
        for (long long c = std::max(1LL, guess - 1); c <= guess + 1; ++c) {
            long long power = 1;
            for (int i = 0; i < k; ++i)
                power *= c;
            if (power == v)
                return c;
        }
        return std::nullopt;
    };
    // Both parts must be perfect k-th powers: with k = 2, 9/4 gives 3/2, and 2/1 gives no root.
    const auto num = integerRoot(q.num);
    const auto den = integerRoot(q.den);
    if (!num || !den)
        return std::nullopt;
    return Rational(*num, *den);
}

// Each missing term shows as an item whose text is exactly ",  ___", so this count is the number
// of terms to find.
int blanks(const MMathList& question)
{
    int count = 0;
    for (int i = 0; i < question.getCount(); ++i)
        if (question.getAt(i)->text() &&
            std::string(question.getAt(i)->text()->constData()) == ",  ___")
            ++count;
    return count;
}

} // namespace

TEST(SequenceMeans, OptionBytesAndTheSubKind)
{
    Set set;
    // In these bytes, index 2 follows meanType and indices 4 to 8 follow missing[0] to missing[4].
    // This can be seen where the sub-kind's byte 2 drops from 1 to 0 when meanType is set to 0,
    // and where missing[3] = 1 sets byte 7.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 0, 1, 1, 0, 0, 0, 0}).toHex());
    const auto geometric = createByName<Set>("MSequenceGeometricMeanTRVGenerator");
    ASSERT_NE(geometric, nullptr);
    EXPECT_EQ(geometric->optionBytes().toHex(), ints({1, 0, 1, 1, 1, 0, 0, 0, 0}).toHex());
    // Stored as itself, and a stored arithmetic choice survives the preset.
    geometric->record.meanType = 0;
    geometric->record.missing[3] = 1;
    // The round trip keeps the sub-kind's class name and the changed fields, so the geometric
    // preset is not applied again on load.
    const std::unique_ptr<CObject> copy(loadTaggedObject(storeTaggedObject(geometric.get())));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetRuntimeClass()->className(), CString("MSequenceGeometricMeanTRVGenerator"));
    EXPECT_EQ(dynamic_cast<Set*>(copy.get())->optionBytes().toHex(),
              ints({1, 0, 0, 1, 1, 0, 0, 1, 0}).toHex());
    const struct
    {
        const char* why;
        QByteArray stored, normalised;
    } cases[] = {
        {"as stored", ints({1, 1, 1, 0, 0, 1, 0, 1, 1}), ints({1, 1, 1, 0, 0, 1, 0, 1, 1})},
        // No count of missing terms would leave nothing to draw.
        {"no count allowed", ints({1, 0, 1, 1, 0, 0, 0, 0, 0}), ints({1, 0, 1, 1, 1, 0, 0, 0, 0})},
        {"out of range", ints({1, 0, 5, -1, 0, 9, 0, 0, -2}), ints({1, 0, 0, 1, 0, 1, 0, 0, 1})},
    };
    // Each normalised record must still produce a question. The out-of-range case maps 5 to 0, and
    // -1, 9 and -2 to 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Set loaded;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), loaded));
        EXPECT_EQ(loaded.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(2);
        EXPECT_NE(std::unique_ptr<MQuestion>(loaded.produceQuestion()), nullptr);
    }
    Set untouched;
    // A first byte of 2 makes the load fail, and the object keeps its default meanType of 0.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 1, 1, 1, 0, 0, 0, 0})), untouched));
    EXPECT_EQ(untouched.record.meanType, 0);
}

TEST(SequenceMeans, CountListsDescriptionsAndPrompts)
{
    const struct
    {
        int type;
        std::array<int, 5> missing;
        const char *list, *description, *prompt;
    } cases[] = {
        {0, {1, 0, 0, 0, 0}, "1", "Arithmetic Sequences Missing 1 Term",
         "Find the missing term in the arithmetic sequence: "},
        {1, {0, 1, 0, 1, 0}, "2 or 4", "Geometric Sequences Missing 2 or 4 Terms",
         "Find the missing terms in the geometric sequence: "},
        {1, {1, 1, 0, 1, 0}, "1, 2, or 4", "Geometric Sequences Missing 1, 2, or 4 Terms",
         "Find the missing term or terms in the geometric sequence: "},
        {0, {0, 0, 1, 0, 0}, "3", "Arithmetic Sequences Missing 3 Terms",
         "Find the missing terms in the arithmetic sequence: "},
    };
    // The list joins two counts with "or" and three with commas and ", or". The prompt says "term"
    // when only one term is missing, "terms" when one term is not allowed, and "term or terms"
    // when one term is allowed along with other counts.
    for (const auto& c : cases) {
        Record o;
        o.meanType = c.type;
        std::copy(c.missing.begin(), c.missing.end(), o.missing);
        EXPECT_EQ(Set::countList(o), CString(c.list));
        EXPECT_EQ(Set::descriptionFor(o), CString(c.description));
        EXPECT_EQ(Set::promptFor(o), CString(c.prompt));
    }
}

TEST(SequenceMeans, EveryAnswerFollowsFromTheGivenTerms)
{
    // Both classes are run in both answer formats, and the record's meanType at creation tells
    // which formula to check against.
    for (const char* className : {"MSequenceMeanTRVGenerator", "MSequenceGeometricMeanTRVGenerator"}) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message() << className << " multiple choice " << multipleChoice);
            const auto set = createByName<Set>(className);
            ASSERT_NE(set, nullptr);
            Dialog* dialog = set->dialog();
            ASSERT_NE(dialog, nullptr);
            dialog->answerFormatIndex = multipleChoice;
            const bool geometric = dialog->record.meanType == Record::kGeometric;
            const int seeds = propertySeeds();
            for (int seed = 1; seed <= seeds; ++seed) {
                // The options are drawn from one seed, then the generator is reseeded so that each
                // question starts from a fixed seed.
                runtimeSrand(unsigned(seed) * 31u);
                Record& o = dialog->record;
                o.integersOnly = seed % 2;
                for (int& on : o.missing)
                    on = randomChance(40) ? 1 : 0;
                // If every count was drawn off, normalise() turns one term back on, as the "no
                // count allowed" case shows.
                o.normalise();
                runtimeSrand(unsigned(seed));
                const std::unique_ptr<MQuestion> made(set->produceQuestion());
                const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << str(q->question())
                                                << " -> " << str(q->choice(q->answerIndex())));
                // The given terms are t_1 and t_(m+2), with m blanks between them.
                const int m = blanks(q->question());
                ASSERT_TRUE(m >= 1 && m <= 5);
                EXPECT_TRUE(o.allowsMissing(m));
                const std::vector<MExpression> given = expressionItems(q->question());
                ASSERT_EQ(given.size(), 2u);
                const auto first = exactValue(given[0]);
                const auto last = exactValue(given[1]);
                ASSERT_TRUE(first && last);
                std::vector<Rational> expected;
                if (geometric) {
                    ASSERT_NE(first->num, 0);
                    // For example, first 2, last 162 and m = 3 give 81 and r = 3, so the expected
                    // terms are 6, 18 and 54.
                    const auto r = positiveRoot(*last / *first, m + 1);
                    ASSERT_TRUE(r.has_value());
                    Rational t = *first;
                    for (int k = 0; k < m; ++k)
                        expected.push_back(t = t * *r);
                    // The last given term of a geometric question must have a magnitude of at most
                    // 10000.
                    EXPECT_LE(std::fabs(double(last->num) / double(last->den)), 10000.0);
                } else {
                    // For example, first 1, last 13 and m = 2 give d = 12/3 = 4, so the expected
                    // terms are 5 and 9.
                    const Rational d = (*last - *first) / Rational(m + 1);
                    for (int k = 1; k <= m; ++k)
                        expected.push_back(*first + Rational(k) * d);
                }
                const std::vector<MExpression> missing =
                    expressionItems(q->choice(q->answerIndex()));
                ASSERT_EQ(int(missing.size()), m);
                for (int k = 0; k < m; ++k) {
                    // value_or makes a term with no exact value fail the comparison instead of
                    // reading an empty optional.
                    EXPECT_EQ(exactValue(missing[k]).value_or(Rational(-999999)), expected[k]);
                    if (o.integersOnly) {
                        EXPECT_TRUE(expected[k].isInteger());
                    }
                }
                // Every choice lists m terms, and no two choices are equal.
                for (int i = 0; i < q->numChoices(); ++i) {
                    const std::vector<MExpression> terms = expressionItems(q->choice(i));
                    ASSERT_EQ(int(terms.size()), m);
                    // Wrong choices of geometric means keep a positive ratio.
                    if (geometric && m >= 2) {
                        const auto a = exactValue(terms[0]);
                        const auto b = exactValue(terms[1]);
                        ASSERT_TRUE(a && b && a->num != 0)
                            << terms[0].plainText().constData() << ", "
                            << terms[1].plainText().constData();
                        // A positive numerator in b/a means the first two terms share a sign.
                        EXPECT_GT((*b / *a).num, 0);
                    }
                    for (int j = i + 1; j < q->numChoices(); ++j)
                        EXPECT_NE(q->choice(i), q->choice(j));
                }
                // The space after the question depends only on the answer format: 400 for multiple
                // choice and 700 otherwise.
                EXPECT_EQ(q->spaceTrailing(), multipleChoice ? 400 : 700);
            }
        }
    }
}

// With an even number of steps between the given terms, -r fits them as
// well as r: 1, -6, 36 is as geometric as 1, 6, 36. The answer with every
// other sign changed is then right too and never a wrong choice (once 20
// questions of the first 200 offered -6 beside 6).
TEST(SequenceMeans, TheRunWithTheOppositeRatioIsNeverAWrongChoice)
{
    const auto set = createByName<Set>("MSequenceGeometricMeanTRVGenerator");
    ASSERT_NE(set, nullptr);
    Dialog* dialog = set->dialog();
    ASSERT_NE(dialog, nullptr);
    // Multiple choice is on, so there are wrong choices to compare against the answer.
    dialog->answerFormatIndex = 1;
    const struct
    {
        const char* why;
        std::array<int, 5> missing;
        int integersOnly;
    } cases[] = {
        {"one term, integers", {1, 0, 0, 0, 0}, 1},
        {"one term, fractions", {1, 0, 0, 0, 0}, 0},
        {"one, three or five terms", {1, 0, 1, 0, 1}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Record& o = dialog->record;
        std::copy(c.missing.begin(), c.missing.end(), o.missing);
        o.integersOnly = c.integersOnly;
        // At least 200 seeds are tried, even when propertySeeds() returns fewer.
        for (int seed = 1; seed <= std::max(200, propertySeeds()); ++seed) {
            runtimeSrand(unsigned(seed));
            const std::unique_ptr<MQuestion> made(set->produceQuestion());
            const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << seed;
            const std::vector<MExpression> answer = expressionItems(q->choice(q->answerIndex()));
            std::vector<Rational> opposite;
            for (size_t k = 0; k < answer.size(); ++k) {
                const auto t = exactValue(answer[k]);
                ASSERT_TRUE(t.has_value());
                // Negating the terms at even indices gives the run with ratio -r. For example, the
                // answer 2, 4, 8 between 1 and 16 becomes -2, 4, -8.
                opposite.push_back(k % 2 == 0 ? Rational(0) - *t : *t);
            }
            for (int i = 0; i < q->numChoices(); ++i) {
                if (i == q->answerIndex())
                    continue;
                const std::vector<MExpression> terms = expressionItems(q->choice(i));
                ASSERT_EQ(terms.size(), answer.size());
                // Only an odd count of missing terms makes m+1 even, and only then does -r fit the
                // given terms. With an even count, same starts false and the loop never runs.
                bool same = answer.size() % 2 == 1;
                for (size_t k = 0; k < terms.size() && same; ++k)
                    same = exactValue(terms[k]) == std::optional<Rational>(opposite[k]);
                EXPECT_FALSE(same)
                    << "seed " << seed << ": " << str(q->question()) << " offers "
                    << str(q->choice(i)) << " beside " << str(q->choice(q->answerIndex()));
            }
        }
    }
}

} // namespace sequence_means_test
