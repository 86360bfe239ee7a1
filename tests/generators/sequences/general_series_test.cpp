// "General series": the stored options (the kind of question last), and
// every question over many seeds checked by summing the sigma's body term
// by term in exact rationals; no choice ever divides by an index of 0.

#include "sequence_support.h"

#include "Common/composite/MSummation.h"
#include "document/MExpQuestion.h"
#include "generators/sequences/MGeneralSeriesTRVGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>

namespace general_series_test {

namespace {

using Record = MGeneralSeriesOptionsRecord;
using Set = MGeneralSeriesTRVGenerator;
using Dialog = MGeneralSeriesTRVOptions;

// Returns the list as `shownText` renders it, for the traces.
std::string str(const MMathList& list)
{
    return shownText(list);
}

// The terms of a sigma, each the body at one index, exactly; nothing when
// a term has no value (an index of 0 under a division).
std::optional<std::vector<Rational>> sigmaTerms(const MSummation& sigma)
{
    // Both bounds must be integers. If either is not, there are no terms. When the lower bound is
    // above the upper, the loop never runs and the result is an empty list rather than `nullopt`.
    int lower = 0;
    int upper = 0;
    if (!sigma.start()->rhs().getIntegerValue(lower) || !sigma.upper()->getIntegerValue(upper))
        return std::nullopt;
    // The index letter is the first character of the start's left side, and the body is evaluated
    // at each index by that letter.
    const char letter = sigma.start()->lhs().plainText().constData()[0];
    std::vector<Rational> terms;
    for (int k = lower; k <= upper; ++k) {
        const auto term = valueAt(*sigma.body(), k, letter);
        if (!term)
            return std::nullopt;
        terms.push_back(*term);
    }
    return terms;
}

// The terms of a written sum, each addend exactly.
std::optional<std::vector<Rational>> sumTerms(const MExpression& sum)
{
    std::vector<Rational> terms;
    // Any node type other than 10 is read as one term whose exact value is the whole expression.
    // Otherwise each child is read as an addend, and any addend without an exact value makes the
    // result `nullopt`.
    if (sum.nodeType() != 10) {
        const auto only = exactValue(sum);
        if (!only)
            return std::nullopt;
        return std::vector<Rational>{*only};
    }
    for (int i = 0; i < sum.childCount(); ++i) {
        const auto term = exactValue(*sum.child(i));
        if (!term)
            return std::nullopt;
        terms.push_back(*term);
    }
    return terms;
}

Rational total(const std::vector<Rational>& terms)
{
    // Sums exactly in rationals, starting from 0, so an empty list totals 0.
    Rational sum(0);
    for (const Rational& t : terms)
        sum = sum + t;
    return sum;
}

const MSummation* sigmaOf(const MMathList& list)
{
    // Only a list of exactly one expression item can yield a sigma. Anything else gives null.
    const MExpression* e = list.getCount() == 1 ? list.getAt(0)->expression() : nullptr;
    return e ? e->summation() : nullptr;
}

} // namespace

TEST(GeneralSeries, OptionBytesKeepTheKindLast)
{
    Set set;
    // A fresh set stores seven option bytes with the question kind last. Multiple choice changes
    // the second byte, and write-sigma sets the last byte to 2.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 0, 0, 1, 1, 1}).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    set.record.questionKind = Record::kWriteSigma;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 0, 0, 1, 1, 2}).toHex());
    // Out-of-range values come back as 1: for example 3, 4, -1, 2, 9 and 7 become all 1s, and a
    // kind of -2 becomes 1.
    const struct
    {
        QByteArray stored, normalised;
    } cases[] = {
        {ints({1, 0, 1, 1, 0, 0, 0}), ints({1, 0, 1, 1, 0, 0, 0})},
        {ints({1, 3, 4, -1, 2, 9, 7}), ints({1, 1, 1, 1, 1, 1, 1})},
        {ints({1, 0, 0, 0, 0, 0, -2}), ints({1, 0, 0, 0, 0, 0, 1})},
    };
    for (const auto& c : cases) {
        Set loaded;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), loaded));
        EXPECT_EQ(loaded.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(6);
        EXPECT_NE(std::unique_ptr<MQuestion>(loaded.produceQuestion()), nullptr);
    }
    Set untouched;
    untouched.record.questionKind = Record::kExpand;
    // Both a first byte of 2 and a store one byte short must fail. The earlier value of
    // `questionKind` survives both.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 0, 0, 1, 1, 1})), untouched));
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({1, 0, 0, 0, 1, 1})), untouched));
    EXPECT_EQ(untouched.record.questionKind, Record::kExpand);
    EXPECT_NE(createByName<Set>("MGeneralSeriesTRVGenerator"), nullptr);
}

TEST(GeneralSeries, EveryAnswerIsTheSigmaSummedTermByTerm)
{
    for (int kind = 0; kind <= 2; ++kind) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << kind << " multiple choice " << multipleChoice);
            Set set;
            Dialog* dialog = set.dialog();
            ASSERT_NE(dialog, nullptr);
            dialog->answerFormatIndex = multipleChoice;
            // At least 30 seeds per kind and format, or half of `propertySeeds()` when that is
            // larger.
            const int seeds = std::max(30, propertySeeds() / 2);
            int longSums = 0;
            for (int seed = 1; seed <= seeds; ++seed) {
                Record& o = dialog->record;
                o.questionKind = kind;
                // The seed's low bits vary the options. Bit 0 sets integers only, bit 1 sets the
                // start at 1, and bit 2 turns both long-sum options on or off together.
                o.integersOnly = seed % 2;
                o.indexStartsAtOne = (seed / 2) % 2;
                o.longSumsOfN = o.longSumsOfNSquared = (seed / 4) % 2;
                runtimeSrand(unsigned(seed));
                const std::unique_ptr<MQuestion> made(set.produceQuestion());
                const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << str(q->question())
                                                << " -> " << str(q->choice(q->answerIndex())));
                const MMathList& answer = q->choice(q->answerIndex());
                // The sigma is taken from the answer when a sigma is to be written, and otherwise
                // from the question.
                const MSummation* sigma =
                    kind == Record::kWriteSigma ? sigmaOf(answer) : sigmaOf(q->question());
                ASSERT_NE(sigma, nullptr);
                const auto terms = sigmaTerms(*sigma);
                ASSERT_TRUE(terms.has_value());
                int lower = 0;
                sigma->start()->rhs().getIntegerValue(lower);
                // A lower bound of 1 is checked only when the start at 1 is asked for. Otherwise
                // either start is accepted.
                if (o.indexStartsAtOne) {
                    EXPECT_EQ(lower, 1);
                }
                // A sigma of more than seven terms counts as a long sum.
                if (terms->size() > 7)
                    ++longSums;
                if (o.integersOnly) {
                    for (const Rational& t : *terms) {
                        EXPECT_TRUE(t.isInteger());
                    }
                }
                // Each question kind is checked against the sigma's own terms. An expansion must
                // list them in order, an evaluation must equal their exact total, and a written
                // sum in the question must match them.
                if (kind == Record::kExpand) {
                    const auto written = sumTerms(*answer.getAt(0)->expression());
                    ASSERT_TRUE(written.has_value());
                    EXPECT_EQ(*written, *terms);
                } else if (kind == Record::kEvaluate) {
                    EXPECT_EQ(exactValue(answer).value_or(Rational(-987654321)), total(*terms));
                } else {
                    // The answer's sigma expands to the written sum.
                    const auto written = sumTerms(*q->question().getAt(0)->expression());
                    ASSERT_TRUE(written.has_value());
                    EXPECT_EQ(*written, *terms);
                }
                // Every choice has a value: no term divides by an index of 0.
                for (int i = 0; i < q->numChoices(); ++i) {
                    const MMathList& choice = q->choice(i);
                    if (const MSummation* s = sigmaOf(choice)) {
                        int from = 0;
                        int to = 0;
                        s->start()->rhs().getIntegerValue(from);
                        s->upper()->getIntegerValue(to);
                        if (from <= to) {
                            const auto choiceTerms = sigmaTerms(*s);
                            EXPECT_TRUE(choiceTerms.has_value()) << str(choice);
                            if (choiceTerms && i != q->answerIndex()) {
                                EXPECT_NE(*choiceTerms, *terms) << str(choice);
                            }
                        }
                    } else {
                        ASSERT_EQ(choice.getCount(), 1);
                        const MExpression* e = choice.getAt(0)->expression();
                        ASSERT_NE(e, nullptr);
                        double value = 0;
                        EXPECT_TRUE(e->isLegal() && e->evaluate(value) && std::isfinite(value))
                            << str(choice);
                    }
                    for (int j = i + 1; j < q->numChoices(); ++j)
                        EXPECT_NE(q->choice(i), q->choice(j));
                }
                if (multipleChoice) {
                    EXPECT_EQ(q->spaceTrailing(), 400);
                }
            }
            // Long sums appear only in evaluate questions, even though bit 2 turns the long-sum
            // options on for the other kinds too.
            if (kind == Record::kEvaluate)
                EXPECT_GT(longSums, 0);
            else
                EXPECT_EQ(longSums, 0);
        }
    }
}

namespace {

// Whether some quotient in the tree divides by 0.
bool dividesByZero(const MExpression& e)
{
    // A quotient counts only when its denominator evaluates to exactly 0. A denominator that
    // cannot be evaluated is not counted, and the children are searched either way.
    if (e.nodeType() == MExpression::Quotient && e.childCount() == 2) {
        double denominator = 1;
        if (e.child(1)->evaluate(denominator) && denominator == 0)
            return true;
    }
    for (int i = 0; i < e.childCount(); ++i)
        if (dividesByZero(*e.child(i)))
            return true;
    return false;
}

} // namespace

// A wrong value is the sum with its numbers changed, one change after the
// other; a changed denominator may reach 0 ("25 / 0" beside 25/2 for the
// sum of 6/n from 1 to 4), and such a value is never offered. The walk is
// followed well past the four choices a question needs.
TEST(GeneralSeries, NoValueOfferedIsUndefined)
{
    Set set;
    Dialog* dialog = set.dialog();
    ASSERT_NE(dialog, nullptr);
    // Wrong answers are made for multiple-choice evaluate questions, with the options varied by
    // the seed's bits as in the test above.
    dialog->answerFormatIndex = 1;
    Record& o = dialog->record;
    o.questionKind = Record::kEvaluate;
    int walked = 0;
    // At least 500 seeds, or `propertySeeds()` when that is larger.
    for (int seed = 1; seed <= std::max(500, propertySeeds()); ++seed) {
        o.indexStartsAtOne = (seed / 2) % 2;
        o.longSumsOfN = o.longSumsOfNSquared = (seed / 4) % 2;
        o.integersOnly = (seed / 8) % 2;
        runtimeSrand(unsigned(seed));
        // Each seed builds one question, and then up to 12 wrong answers are drawn from it in
        // turn, further than the four choices a question needs.
        set.buildQuestion(false);
        for (int step = 0; step < 12; ++step) {
            // Each wrong answer must be a single expression with no quotient by 0 and a finite
            // value.
            const MMathList wrong = set.makeWrongAnswer();
            if (wrong.getCount() == 0)
                break; // the question would be made again
            ++walked;
            const MExpression* e = wrong.getExpression();
            ASSERT_NE(e, nullptr) << seed;
            double value = 0;
            EXPECT_TRUE(!dividesByZero(*e) && e->evaluate(value) && std::isfinite(value))
                << "seed " << seed << ": the walk reaches " << str(wrong);
        }
    }
    // More than 1000 wrong answers must have been checked across all the seeds, so the walk cannot
    // pass by ending too early.
    EXPECT_GT(walked, 1000);
}

} // namespace general_series_test
