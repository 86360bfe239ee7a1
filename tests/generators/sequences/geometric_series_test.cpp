// "Geometric series": the stored options and their rules on load, and every
// question over many seeds checked from what it shows: a_1 (1 - r^n) / (1 - r)
// for a finite series, a_1 / (1 - r) when |r| < 1, n from the sum, and
// r = 1 - a_1 / S.

#include "sequence_support.h"

#include "Common/composite/MSummation.h"
#include "document/MExpQuestion.h"
#include "generators/sequences/MGeometricSeriesTRVGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>

namespace geometric_series_test {

namespace {

using Record = MGeometricSeriesOptionsRecord;
using Set = MGeometricSeriesTRVGenerator;
using Dialog = MGeometricSeriesTRVOptions;

// Renders a list as its shown text so that trace messages print the question and the answer the
// way a reader would see them.
std::string str(const MMathList& list)
{
    return shownText(list);
}

// Raises r to the power n by repeated exact multiplication, for example (2/3)^3 = 8/27. When n is
// 0 or negative the loop does not run and the result is 1.
Rational power(Rational r, int n)
{
    Rational p(1);
    for (int i = 0; i < n; ++i)
        p = p * r;
    return p;
}

// Closed form of a finite geometric series. The precondition r != 1 holds because 1 - r is the
// divisor. For example, a1 = 3, r = 2, n = 4 gives 3 (1 - 16) / (1 - 2) = 45, which is 3 + 6 + 12
// + 24.
Rational finiteSum(Rational a1, Rational r, int n)
{
    return a1 * (Rational(1) - power(r, n)) / (Rational(1) - r);
}

// Tests |r| < 1 by comparing the absolute numerator with the denominator, which holds when the
// denominator is positive. For example, -3/4 gives 3 < 4 and 5/4 gives 5 < 4, which is false.
bool belowOne(Rational r)
{
    return (r.num < 0 ? -r.num : r.num) < r.den;
}

// What a question shows: the first term and ratio, and whichever of the
// count, the last term, the sum are given.
struct Givens
{
    // An empty optional means the question did not show that value. The checks then either derive
    // it or assert that it is there.
    std::optional<Rational> a1, r, last, sum;
    // lastIndex is set only when a term a_k with k other than 1 is given as an equation; k is the
    // index read from its left side.
    std::optional<int> count, lastIndex;
    // Set when a sigma's upper bound is neither an integer nor "n", or when a four-term beginning
    // is followed by "... ".
    bool infinite = false;
    // A sigma's index letter and upper bound as shown.
    bool sigma = false;
    // sigmaLetter and sigmaUpper are kept so that the count question can check that its unknown
    // bound is "n" and is not also the index letter.
    char sigmaLetter = 0;
    std::string sigmaUpper;
};

// a_1 and r from the first two terms of a sigma's body.
void readSigma(const MSummation& sigma, Givens& g)
{
    // The lower bound must read as an integer, or the test stops. It is then expected to be 1, so
    // that t1 and t2 are really a_1 and a_2.
    int lower = 0;
    ASSERT_TRUE(sigma.start()->rhs().getIntegerValue(lower));
    EXPECT_EQ(lower, 1);
    // The index letter is the first character of the start equation's left side, for example k in
    // k = 1.
    const char letter = sigma.start()->lhs().plainText().constData()[0];
    const auto t1 = valueAt(*sigma.body(), 1, letter);
    const auto t2 = valueAt(*sigma.body(), 2, letter);
    // t1 must be non-zero because the ratio divides by it. For example, a body that gives 3 and 6
    // at the first two indexes yields a1 = 3 and r = 2.
    ASSERT_TRUE(t1 && t2 && t1->num != 0);
    g.a1 = t1;
    g.r = *t2 / *t1;
    int upper = 0;
    // An integer upper bound is the count. A bound of "n" leaves the count unset because the count
    // question asks for it. Any other bound marks the series as infinite.
    if (sigma.upper()->getIntegerValue(upper))
        g.count = upper;
    else if (std::string(sigma.upper()->plainText().constData()) != "n")
        g.infinite = true;
    g.sigma = true;
    g.sigmaLetter = letter;
    g.sigmaUpper = sigma.upper()->plainText().constData();
}

// Tries the question's layouts in a fixed order: a lone sigma, a sigma equal to a sum, four or
// more listed terms, then a four-term sum. Equations are read last, except after the first three
// layouts, which return early.
void readQuestion(const MMathList& question, Givens& g)
{
    const std::vector<MEquation> eqs = equationItems(question);
    const std::vector<MExpression> items = expressionItems(question);
    if (eqs.empty() && items.size() == 1 && items[0].summation()) {
        readSigma(*items[0].summation(), g);
        return;
    }
    // A sigma set equal to a value gives the sum that the count and ratio questions work back
    // from.
    if (eqs.size() == 1 && eqs[0].lhs().summation()) {
        readSigma(*eqs[0].lhs().summation(), g);
        g.sum = exactValue(eqs[0].rightSide());
        return;
    }
    // The listed terms must form a geometric run; their count is the number of terms, and a_1 and
    // r come from the first two.
    if (eqs.empty() && items.size() >= 4) {
        // The related sequence: every term of the series.
        ASSERT_TRUE(isGeometricRun(items.data(), int(items.size())));
        g.a1 = exactValue(items[0]);
        g.r = *exactValue(items[1]) / *g.a1;
        g.count = int(items.size());
        return;
    }
    // A first item with exactly four children is read as a + ar + ar^2 + ar^3. The item after it
    // decides whether the series continues without end.
    if (!items.empty() && items[0].childCount() == 4) {
        // The beginning, written as a sum of four terms.
        std::vector<MExpression> parts;
        for (int i = 0; i < 4; ++i)
            parts.push_back(*items[0].child(i));
        ASSERT_TRUE(isGeometricRun(parts.data(), 4)) << items[0].plainText().constData();
        g.a1 = exactValue(parts[0]);
        g.r = *exactValue(parts[1]) / *g.a1;
        g.infinite = leadingText(MMathList(*question.getAt(1))) == "... ";
    }
    // This branch does not return, so the equations after a four-term beginning also fill in r, n,
    // S or a term. A value that does not read exactly stops the test.
    for (const MEquation& e : eqs) {
        const std::string left = e.leftSide().plainText().constData();
        const auto value = exactValue(e.rightSide());
        ASSERT_TRUE(value.has_value()) << left;
        if (left == "r")
            g.r = value;
        else if (left == "n")
            g.count = int(value->num);
        else if (left == "S_n" || left == "S")
            g.sum = value;
        else if (left == "a_n")
            g.last = value;
        else if (const auto index = termIndex(e.leftSide())) {
            // An a_1 equation counts as the first term only when no earlier layout has set a1. Any
            // other indexed term becomes the last term, for example a_6 = 96 sets last = 96 and
            // lastIndex = 6.
            if (*index == 1 && !g.a1) {
                g.a1 = value;
            } else {
                g.last = value;
                g.lastIndex = *index;
            }
        }
    }
}

// True only for a list of exactly one plain-text item equal to text. This is how "Converges",
// "Diverges" and "No sum" are recognised.
bool isText(const MMathList& list, const char* text)
{
    return list.getCount() == 1 && list.getAt(0)->text() &&
           std::string(list.getAt(0)->text()->constData()) == text;
}

} // namespace

TEST(GeometricSeries, OptionBytesAndTheirRulesOnLoad)
{
    Set set;
    // The eight default option values. Switching to multiple choice changes only the second one,
    // from 0 to 1.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 0, 5, 0, 1, 2, 1}).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 0, 5, 0, 1, 2, 1}).toHex());
    const struct
    {
        const char* why;
        QByteArray stored, normalised;
    } cases[] = {
        {"as stored", ints({1, 0, 1, 3, 2, 0, 1, 0}), ints({1, 0, 1, 3, 2, 0, 1, 0})},
        {"combo indexes past their lists", ints({1, 0, 0, 6, 3, 3, 3, 1}),
         ints({1, 0, 0, 5, 0, 1, 2, 1})},
        {"negative indexes", ints({1, 1, -1, -1, -1, -1, -1, -1}),
         ints({1, 1, 0, 5, 0, 1, 2, 1})},
        {"a kind past the list", ints({1, 0, 5, 0, 0, 0, 0, 1}), ints({1, 0, 0, 0, 0, 0, 0, 1})},
        // The dialog clears "integers only" for the infinite kinds.
        {"integers only with an infinite kind", ints({1, 0, 3, 0, 0, 0, 1, 1}),
         ints({1, 0, 3, 0, 0, 0, 1, 0})},
    };
    // Each stored set must load, come back in its normalised form, and still produce a question
    // from a fixed seed, so a clamped index is never used out of range.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Set loaded;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), loaded));
        EXPECT_EQ(loaded.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(2);
        EXPECT_NE(std::unique_ptr<MQuestion>(loaded.produceQuestion()), nullptr);
    }
    // A first value of 2, or a record one value short, must fail to load. The seriesKind of 4 set
    // beforehand shows that a failed load leaves the record as it was.
    for (const QByteArray& damaged : {withOptionBytes<Set>(ints({2, 0, 1, 5, 0, 1, 2, 1})),
                                      withOptionBytes<Set>(ints({1, 0, 1, 5, 0, 1, 2}))}) {
        Set untouched;
        untouched.record.seriesKind = 4;
        EXPECT_FALSE(tryLoadObject(damaged, untouched));
        EXPECT_EQ(untouched.record.seriesKind, 4);
    }
    EXPECT_NE(createByName<Set>("MGeometricSeriesTRVGenerator"), nullptr);
}

TEST(GeometricSeries, DirectionsDescriptionAndPromptByKind)
{
    const struct
    {
        int kind, given;
        const char *directions, *description, *prompt;
    } cases[] = {
        {0, 0, "Evaluate the related series of each sequence.",
         "Evaluating Finite Geometric Series Given the Related Sequence", "Evaluate the series: "},
        {0, 3, "Evaluate each geometric series described.", "Evaluating Finite Geometric Series",
         "Evaluate the series: "},
        {1, 2, "Determine the number of terms [n] in each geometric series.",
         "Find Length of Geometric Series Given Sigma Notation",
         "Determine the number of terms in the geometric series: "},
        {2, 1, "Determine if each geometric series converges or diverges.",
         "Convergence of Infinite Geometric Series Given the Series Beginning",
         "Converge or diverge? : "},
        {3, 0, "Evaluate each infinite geometric series described.",
         "Evaluating Infinite Geometric Series", "Evaluate the series: "},
        {4, 0, "Determine the common ratio of the infinite geometric series.",
         "Find Common Ratio of Infinite Geometric Series",
         "Find the common ratio from the infinite geometric series: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Set set;
        // All four "given" fields get the same value, so whichever field a kind reads, it sees
        // c.given.
        set.record.seriesKind = c.kind;
        set.record.finiteGiven = set.record.lengthGiven = set.record.convergeGiven =
            set.record.infiniteGiven = c.given;
        // The seed is fixed before producing, so the directions, description and prompt come from
        // a known draw.
        runtimeSrand(4);
        const std::unique_ptr<MQuestion> q(set.produceQuestion());
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(std::string(set.defaultDirections().constData()), c.directions);
        EXPECT_EQ(std::string(set.description().constData()), c.description);
        EXPECT_EQ(std::string(q->prompt().constData()), c.prompt);
    }
}

TEST(GeometricSeries, EveryAnswerFollowsFromTheGivens)
{
    struct Case
    {
        int kind, given;
    };
    std::vector<Case> cases;
    // Kind 0 has six given layouts, kinds 1 to 3 have three each, and kind 4 has one. In both
    // answer formats that makes 32 runs.
    for (int g = 0; g <= 5; ++g)
        cases.push_back({0, g});
    for (int kind = 1; kind <= 3; ++kind)
        for (int g = 0; g <= 2; ++g)
            cases.push_back({kind, g});
    cases.push_back({4, 0});
    for (const Case& c : cases) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " given " << c.given
                                            << " multiple choice " << multipleChoice);
            Set set;
            Dialog* dialog = set.dialog();
            ASSERT_NE(dialog, nullptr);
            dialog->answerFormatIndex = multipleChoice;
            int converging = 0;
            // At least 20 seeds per run, so a small propertySeeds() still gives both parities of
            // integersOnly and enough converging draws.
            const int seeds = std::max(20, propertySeeds() / 3);
            for (int seed = 1; seed <= seeds; ++seed) {
                Record& o = dialog->record;
                o.seriesKind = c.kind;
                o.finiteGiven = o.lengthGiven = o.convergeGiven = o.infiniteGiven = c.given;
                // Odd seeds ask for integers only, so both settings appear in every run.
                o.integersOnly = seed % 2;
                runtimeSrand(unsigned(seed));
                const std::unique_ptr<MQuestion> made(set.produceQuestion());
                const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << str(q->question())
                                                << " -> " << str(q->choice(q->answerIndex())));
                const MMathList& answer = q->choice(q->answerIndex());
                Givens g;
                readQuestion(q->question(), g);
                // The ratio is what kind 4 asks for.
                ASSERT_TRUE(g.a1 && (g.r || c.kind == 4));
                const Rational a1 = *g.a1;
                // When kind 4 hides the ratio, r falls back to 0. That case's check uses only a1
                // and the sum.
                const Rational r = g.r.value_or(Rational(0));
                switch (c.kind) {
                case 0: {
                    int n = g.count.value_or(0);
                    if (!g.count) {
                        // a_1, a_n and r: the count from the last term.
                        ASSERT_TRUE(g.last.has_value());
                        // Counts stay within 10; larger powers leave 64-bit rationals.
                        for (int k = 1; k <= 11 && !n; ++k)
                            if (a1 * power(r, k - 1) == *g.last)
                                n = k;
                    } else if (g.last) {
                        EXPECT_EQ(a1 * power(r, n - 1), *g.last);
                    }
                    ASSERT_GT(n, 0);
                    // The related-sequence layout lists four or five terms.
                    if (c.given == 0) {
                        EXPECT_TRUE(n == 4 || n == 5);
                    }
                    const Rational value = finiteSum(a1, r, n);
                    // The value -999999 is used when the answer does not read exactly, so a
                    // missing value fails the comparison instead of matching by chance.
                    EXPECT_EQ(exactValue(answer).value_or(Rational(-999999)), value);
                    EXPECT_LE(double(value.num) / double(value.den), 1e6);
                    // Integers only must make both a_1 and r whole, which makes every term whole.
                    if (o.integersOnly) {
                        EXPECT_TRUE(a1.isInteger() && r.isInteger());
                    }
                    break;
                }
                case 1: {
                    // The count question must show the sum. For example, a1 = 2, r = 3 and S = 80
                    // fit only n = 4, since 2 (1 - 81) / (1 - 3) = 80.
                    ASSERT_TRUE(g.sum.has_value());
                    if (g.sigma) {
                        EXPECT_EQ(g.sigmaUpper, "n");
                        EXPECT_NE(g.sigmaLetter, 'n');
                    }
                    std::vector<int> fits;
                    for (int n = 1; n <= 11; ++n)
                        if (finiteSum(a1, r, n) == *g.sum)
                            fits.push_back(n);
                    // Exactly one n from 1 to 11 may fit, or the question would have more than one
                    // answer.
                    ASSERT_EQ(fits.size(), 1u);
                    EXPECT_EQ(exactValue(answer).value_or(Rational(-1)), Rational(fits[0]));
                    break;
                }
                // Two choices, with the key matching |r| < 1 and the other choice saying the
                // opposite.
                case 2:
                    EXPECT_TRUE(isText(answer, belowOne(r) ? "Converges" : "Diverges"));
                    EXPECT_EQ(q->maxChoices(), 2);
                    EXPECT_TRUE(isText(q->choice(1 - q->answerIndex()),
                                       belowOne(r) ? "Diverges" : "Converges"));
                    converging += belowOne(r) ? 1 : 0;
                    break;
                case 3:
                    // With |r| < 1 the sum is a_1 / (1 - r), for example a1 = 6, r = 1/3 gives 9.
                    // Otherwise the key must be "No sum".
                    if (belowOne(r))
                        EXPECT_EQ(exactValue(answer).value_or(Rational(-999999)),
                                  a1 / (Rational(1) - r));
                    else
                        EXPECT_TRUE(isText(answer, "No sum"));
                    break;
                default:
                    // The ratio is worked back from a_1 and S: a1 = 6 and S = 9 give r = 1 - 6/9 =
                    // 1/3.
                    ASSERT_TRUE(g.sum.has_value());
                    EXPECT_EQ(exactValue(answer).value_or(Rational(-999999)),
                              Rational(1) - a1 / *g.sum);
                    break;
                }
                // No two choices may be equal, in either answer format.
                for (int i = 0; i < q->numChoices(); ++i)
                    for (int j = i + 1; j < q->numChoices(); ++j)
                        EXPECT_NE(q->choice(i), q->choice(j));
                // Free response keeps the set's space.
                EXPECT_EQ(q->spaceTrailing(), multipleChoice ? 400 : 480);
            }
            // Across the seeds, both outcomes must appear: more than a quarter converge, and not
            // all of them.
            if (c.kind == 2) {
                EXPECT_GT(converging, seeds / 4);
                EXPECT_LT(converging, seeds);
            }
        }
    }
}

// A sum of positive terms is positive: a negative or zero value among the
// choices (a_1 / (1 - r) with r > 1 gives -1/4 for 1 + 5 + 25 + ...) is
// wrong on sight and points at the key.
TEST(GeometricSeries, PositiveTermsAreNeverOfferedANegativeSum)
{
    struct Case
    {
        int kind, given;
    };
    std::vector<Case> cases;
    // Kinds are given by their Record names here: three layouts for the infinite kind and four for
    // the finite one.
    for (int g = 0; g <= 2; ++g)
        cases.push_back({Record::kEvaluateInfinite, g});
    for (int g : {0, 1, 4, 5})
        cases.push_back({Record::kEvaluateFinite, g});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " given " << c.given);
        Set set;
        Dialog* dialog = set.dialog();
        ASSERT_NE(dialog, nullptr);
        // Index 1 is multiple choice, so the distractors are checked as well as the key.
        dialog->answerFormatIndex = 1;
        int positive = 0;
        for (int seed = 1; seed <= std::max(150, propertySeeds() / 2); ++seed) {
            Record& o = dialog->record;
            o.seriesKind = c.kind;
            o.finiteGiven = o.infiniteGiven = c.given;
            o.integersOnly = seed % 2;
            runtimeSrand(unsigned(seed));
            const std::unique_ptr<MQuestion> made(set.produceQuestion());
            const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << seed;
            Givens g;
            readQuestion(q->question(), g);
            ASSERT_TRUE(g.a1 && g.r);
            // Only questions whose first term and ratio both have positive numerators are checked.
            // The count afterwards makes sure at least one such question was drawn.
            if (g.a1->num <= 0 || g.r->num <= 0)
                continue;
            ++positive;
            for (int i = 0; i < q->numChoices(); ++i) {
                // A single text choice carries no number to check.
                if (q->choice(i).getCount() == 1 && q->choice(i).getAt(0)->text())
                    continue; // "No sum"
                const auto value = exactValue(q->choice(i));
                ASSERT_TRUE(value.has_value()) << seed << ": " << str(q->choice(i));
                EXPECT_GT(value->num, 0) << "seed " << seed << ": " << str(q->question())
                                         << " offers " << str(q->choice(i));
            }
        }
        EXPECT_GT(positive, 0);
    }
}

} // namespace geometric_series_test
