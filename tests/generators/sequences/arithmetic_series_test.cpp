// "Arithmetic series": the stored options, the count a number-of-terms
// question asks for being the only one its givens fit, and every question
// over many seeds checked by S = n (a_1 + a_n) / 2 from what it shows.

#include "sequence_support.h"

#include "Common/composite/MSummation.h"
#include "document/MExpQuestion.h"
#include "generators/sequences/MArithmeticSeriesTRVGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>

namespace arithmetic_series_test {

namespace {

using Record = MArithmeticSeriesOptionsRecord;
using Set = MArithmeticSeriesTRVGenerator;
using Dialog = MArithmeticSeriesTRVOptions;

// Renders a list as its shown text, used only in failure traces.
std::string str(const MMathList& list)
{
    return shownText(list);
}

// The sum of a sigma's body over its index, term by term in exact
// rationals; the upper bound given apart when the sigma shows n.
std::optional<Rational> sigmaSum(const MSummation& sigma, std::optional<int> upperGiven)
{
    int lower = 0;
    int upper = 0;
    if (!sigma.start()->rhs().getIntegerValue(lower))
        return std::nullopt;
    if (upperGiven)
        upper = *upperGiven;
    else if (!sigma.upper()->getIntegerValue(upper))
        return std::nullopt;
    // The index letter is the first character of the start equation's left side. valueAt evaluates
    // the body with that letter set to k. For example, k from 1 to 4 of 2k + 1 gives 3 + 5 + 7 + 9
    // = 24.
    const char letter = sigma.start()->lhs().plainText().constData()[0];
    Rational sum(0);
    // When upper is below lower the loop never runs, and the sum is 0.
    for (int k = lower; k <= upper; ++k) {
        const auto term = valueAt(*sigma.body(), k, letter);
        // One term that cannot be evaluated makes the whole sum unknown rather than partial.
        if (!term)
            return std::nullopt;
        sum = sum + *term;
    }
    return sum;
}

struct Givens
{
    std::optional<Rational> first, last, difference, value;
    std::optional<int> count;
    std::vector<Rational> opening; // the beginning's terms
};

// Matches the left side's plain text exactly, so "a1", "a_n" and "S_n" must be spelled as the
// question writes them. The first match wins, and no match gives nothing.
std::optional<Rational> equationValue(const std::vector<MEquation>& eqs, const char* left)
{
    for (const MEquation& e : eqs)
        if (std::string(e.leftSide().plainText().constData()) == left)
            return exactValue(e.rightSide());
    return std::nullopt;
}

} // namespace

// The default options are seven values, and multiple choice flips only the second. Stored values
// in range load unchanged. Out-of-range values are normalised field by field: for example {1, 0,
// -1, -1, -1, 0, 1} becomes {1, 0, 0, 0, 0, 0, 1}, keeping the in-range 0 and 1. Every loaded set
// must still produce a question.
TEST(ArithmeticSeries, OptionBytesAndDamagedRecords)
{
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 0, 0, 0, 1, 1}).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 0, 0, 0, 1, 1}).toHex());
    const struct
    {
        QByteArray stored, normalised;
    } cases[] = {
        {ints({1, 0, 1, 4, 3, 0, 0}), ints({1, 0, 1, 4, 3, 0, 0})},
        {ints({1, 2, 2, 5, 4, 7, -1}), ints({1, 1, 0, 0, 0, 1, 1})},
        {ints({1, 0, -1, -1, -1, 0, 1}), ints({1, 0, 0, 0, 0, 0, 1})},
    };
    for (const auto& c : cases) {
        Set loaded;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), loaded));
        EXPECT_EQ(loaded.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(2);
        EXPECT_NE(std::unique_ptr<MQuestion>(loaded.produceQuestion()), nullptr);
    }
    // A leading 2 instead of 1, or six values instead of seven, makes loading fail. A failed load
    // leaves the target's questionKind of 1 as it was.
    for (const QByteArray& damaged : {withOptionBytes<Set>(ints({2, 0, 0, 0, 0, 1, 1})),
                                      withOptionBytes<Set>(ints({1, 0, 0, 0, 0, 1}))}) {
        Set untouched;
        untouched.record.questionKind = 1;
        EXPECT_FALSE(tryLoadObject(damaged, untouched));
        EXPECT_EQ(untouched.record.questionKind, 1);
    }
    EXPECT_NE(createByName<Set>("MArithmeticSeriesTRVGenerator"), nullptr);
}

// Worked example: 10, 8, 6, 4, 2 sums to 30, and the sixth term is 0, so six terms also sum to 30.
// With end terms -6 and 6 shown, n(a1 + an)/2 is 0 for every n, so 7 is not unique. With -6 and 8
// shown, eight terms give n, which only 8 fits.
TEST(ArithmeticSeries, AskedCountsAreTheOnlyOnesTheGivensFit)
{
    const struct
    {
        double first, difference;
        int count;
        bool endTerms, unique;
    } cases[] = {
        // 10 + 8 + ... : 5 terms and 6 terms both sum to 30 (the sixth is 0).
        {10, -2, 5, false, false},
        {10, -2, 6, false, false},
        // 9 + 6 + 3 + 0 + -3 + ...: 3 terms sum to 18, and so do 4.
        {9, -3, 3, false, false},
        {9, -3, 7, false, true},
        {3, 4, 10, false, true},
        {0.5, 1.5, 12, false, true},
        // End terms that cancel leave any count with the sum 0.
        {-6, 2, 7, true, false},
        {-6, 2, 8, true, true},
        {5, 3, 9, true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Set::countIsUnique(c.first, c.difference, c.count, c.endTerms), c.unique)
            << c.first << " " << c.difference << " " << c.count;
}

// Covers kind 0 with each evaluateGiven from 0 to 4 and kind 1 with each lengthGiven from 0 to 3.
// Each combination is run in both answer formats over many seeds. The expected answer is
// recomputed from the shown question alone.
TEST(ArithmeticSeries, EveryAnswerFollowsFromTheGivens)
{
    struct Case
    {
        int kind, evaluateGiven, lengthGiven;
    };
    std::vector<Case> cases;
    for (int e = 0; e <= 4; ++e)
        cases.push_back({0, e, 0});
    for (int l = 0; l <= 3; ++l)
        cases.push_back({1, 0, l});
    for (const Case& c : cases) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " given "
                                            << (c.kind ? c.lengthGiven : c.evaluateGiven)
                                            << " multiple choice " << multipleChoice);
            Set set;
            Dialog* dialog = set.dialog();
            ASSERT_NE(dialog, nullptr);
            dialog->answerFormatIndex = multipleChoice;
            // At least 20 seeds, or a third of propertySeeds() when that is larger.
            const int seeds = std::max(20, propertySeeds() / 3);
            for (int seed = 1; seed <= seeds; ++seed) {
                Record& o = dialog->record;
                o.questionKind = c.kind;
                o.evaluateGiven = c.evaluateGiven;
                o.lengthGiven = c.lengthGiven;
                // integersOnly alternates every seed and sigmaStartsAtOne every two seeds. Seeds 1
                // to 4 give (1,0), (0,1), (1,1), (0,0), so all four pairs recur every four seeds.
                o.integersOnly = seed % 2;
                o.sigmaStartsAtOne = (seed / 2) % 2;
                // Seeding just before produceQuestion makes any failure reproducible from the
                // traced seed alone.
                runtimeSrand(unsigned(seed));
                const std::unique_ptr<MQuestion> made(set.produceQuestion());
                const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << str(q->question())
                                                << " -> " << str(q->choice(q->answerIndex())));
                const MMathList& question = q->question();
                const MMathList& answer = q->choice(q->answerIndex());
                const std::vector<MEquation> eqs = equationItems(question);

                // The value and the count from the givens alone.
                std::optional<Rational> value;
                std::optional<int> count;
                if (c.kind == 0) {
                    // For kind 0 the count comes from an equation whose left side reads "n" and
                    // whose value is an integer; otherwise it stays empty.
                    count = [&]() -> std::optional<int> {
                        for (const MEquation& e : eqs)
                            if (std::string(e.leftSide().plainText().constData()) == "n")
                                if (const auto v = exactValue(e.rightSide()); v && v->isInteger())
                                    return int(v->num);
                        return std::nullopt;
                    }();
                }
                // The shown terms (4 to 7 of them) must form an arithmetic run. The sum is n(t1 +
                // tn)/2; for example, 2, 5, 8, 11 gives 4 × 13 / 2 = 26.
                if (c.kind == 0 && c.evaluateGiven == Record::kRelatedSequence) {
                    const std::vector<MExpression> terms = expressionItems(question);
                    ASSERT_GE(terms.size(), 4u);
                    ASSERT_LE(terms.size(), 7u);
                    EXPECT_TRUE(isArithmeticRun(terms.data(), int(terms.size())));
                    const auto t1 = exactValue(terms.front());
                    const auto tn = exactValue(terms.back());
                    ASSERT_TRUE(t1 && tn);
                    value = Rational((long long)terms.size()) * (*t1 + *tn) / Rational(2);
                } else if (c.kind == 0 && c.evaluateGiven == Record::kEvaluateSigma) {
                    ASSERT_EQ(question.getCount(), 1);
                    const MExpression* item = question.getAt(0)->expression();
                    ASSERT_NE(item, nullptr);
                    const MSummation* sigma = item->summation();
                    ASSERT_NE(sigma, nullptr);
                    int lower = 0;
                    ASSERT_TRUE(sigma->start()->rhs().getIntegerValue(lower));
                    if (o.sigmaStartsAtOne)
                        EXPECT_EQ(lower, 1);
                    else
                        EXPECT_TRUE(lower >= 2 && lower <= 5);
                    value = sigmaSum(*sigma, std::nullopt);
                } else if (c.kind == 1 && c.lengthGiven == Record::kLengthSigma) {
                    ASSERT_EQ(eqs.size(), 1u);
                    const MSummation* sigma = eqs[0].lhs().summation();
                    ASSERT_NE(sigma, nullptr);
                    EXPECT_EQ(std::string(sigma->upper()->plainText().constData()), "n");
                    const std::string letter = sigma->start()->lhs().plainText().constData();
                    EXPECT_NE(letter, "n");
                    int lower = 0;
                    ASSERT_TRUE(sigma->start()->rhs().getIntegerValue(lower));
                    EXPECT_EQ(lower, 1);
                    const auto shown = exactValue(eqs[0].rightSide());
                    ASSERT_TRUE(shown.has_value());
                    // The counts from 1 to 60 whose sum is the value shown.
                    std::vector<int> fits;
                    for (int n = 1; n <= 60; ++n)
                        if (sigmaSum(*sigma, n) == shown)
                            fits.push_back(n);
                    ASSERT_EQ(fits.size(), 1u) << "counts that fit: " << fits.size();
                    count = fits[0];
                    value = shown;
                } else {
                    // a_1 and a_n, or a_1 and d, or the beginning; then n or S_n.
                    std::optional<Rational> a1 = equationValue(eqs, "a1");
                    std::optional<Rational> d = equationValue(eqs, "d");
                    const std::optional<Rational> an = equationValue(eqs, "a_n");
                    const std::optional<Rational> sn = equationValue(eqs, "S_n");
                    const bool beginning = c.kind == 0
                                               ? c.evaluateGiven == Record::kEvaluateBeginning
                                               : c.lengthGiven == Record::kLengthBeginning;
                    // The first item is a written sum of four terms, and the second starts with
                    // "...,  ". a1 is the first term and d is the second minus the first; for
                    // example, 3 + 7 + 11 + 15 gives a1 3 and d 4.
                    if (beginning) {
                        const MExpression* sum = question.getAt(0)->expression();
                        ASSERT_NE(sum, nullptr);
                        EXPECT_EQ(leadingText(MMathList(*question.getAt(1))), "...,  ");
                        // The four terms of the written sum, read off its text.
                        const std::string text = sum->plainText().constData();
                        std::vector<MExpression> parts;
                        for (int i = 0; i < sum->childCount(); ++i)
                            parts.push_back(*sum->child(i));
                        ASSERT_EQ(parts.size(), 4u) << text;
                        EXPECT_TRUE(isArithmeticRun(parts.data(), 4)) << text;
                        a1 = exactValue(parts[0]);
                        d = *exactValue(parts[1]) - *a1;
                    }
                    ASSERT_TRUE(a1.has_value());
                    if (c.kind == 0) {
                        ASSERT_TRUE(count.has_value());
                        // The last term is a_n when shown, else a1 + (n - 1)d. For example, a1 3,
                        // d 4, n 10 gives last 39 and value 10 × 42 / 2 = 210.
                        const Rational last = an ? *an : *a1 + Rational(*count - 1) * *d;
                        value = Rational(*count) * (*a1 + last) / Rational(2);
                    } else {
                        // S_n must be shown, and exactly one count from 1 to 60 may reproduce it.
                        ASSERT_TRUE(sn.has_value());
                        value = sn;
                        std::vector<int> fits;
                        for (int n = 1; n <= 60; ++n) {
                            const Rational last = an ? *an : *a1 + Rational(n - 1) * *d;
                            // With a_n shown, one term is only possible when a1 equals a_n;
                            // otherwise n(a1 + an)/2 at n = 1 would wrongly test their average.
                            if (an && n == 1 && *a1 != *an)
                                continue;
                            if (Rational(n) * (*a1 + last) / Rational(2) == *sn)
                                fits.push_back(n);
                        }
                        ASSERT_EQ(fits.size(), 1u) << "counts that fit: " << fits.size();
                        count = fits[0];
                    }
                }
                ASSERT_TRUE(value.has_value());
                if (c.kind == 0) {
                    EXPECT_EQ(exactValue(answer).value_or(Rational(-987654321)), *value);
                } else {
                    // The answer is the count. The count and every choice must be integers of at
                    // least 5.
                    ASSERT_TRUE(count.has_value());
                    EXPECT_EQ(exactValue(answer).value_or(Rational(-1)), Rational(*count));
                    EXPECT_GE(*count, 5);
                    for (int i = 0; i < q->numChoices(); ++i) {
                        const auto choice = exactValue(q->choice(i));
                        ASSERT_TRUE(choice && choice->isInteger());
                        EXPECT_GE(choice->num, 5);
                    }
                }
                // With integersOnly set, the sum itself must come out whole.
                if (o.integersOnly) {
                    EXPECT_TRUE(value->isInteger());
                }
                // All choices must differ pairwise.
                for (int i = 0; i < q->numChoices(); ++i)
                    for (int j = i + 1; j < q->numChoices(); ++j)
                        EXPECT_NE(q->choice(i), q->choice(j));
                if (multipleChoice) {
                    EXPECT_EQ(q->spaceTrailing(), 400);
                }
            }
        }
    }
}

} // namespace arithmetic_series_test
