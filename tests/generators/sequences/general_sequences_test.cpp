// "General sequences": the stored options and their rules, convergence by
// ratio, and every question over many seeds checked against the terms
// recomputed from what the question shows.

#include "sequence_support.h"

#include "document/MExpQuestion.h"
#include "generators/sequences/MGeneralSequencesTRVGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace general_sequences_test {

namespace {

using Record = MGeneralSequencesOptionsRecord;
using Set = MGeneralSequencesTRVGenerator;
using Dialog = MGeneralSequencesTRVOptions;

// Returns the list as `shownText` renders it; the traces use it to print each question and its
// answer.
std::string str(const MMathList& list)
{
    return shownText(list);
}

// True only when the list holds exactly one item and that item carries text equal to `text`. A
// list with two items, or with an expression in place of text, gives false.
bool isText(const MMathList& list, const char* text)
{
    return list.getCount() == 1 && list.getAt(0)->text() &&
           std::string(list.getAt(0)->text()->constData()) == text;
}

// Terms 1..count of a formula: explicit by substitution, recursive by
// iteration from a_1.
std::optional<std::vector<Rational>> termsOfFormula(const MEquation& formula,
                                                    std::optional<Rational> first, int count)
{
    // For an explicit formula (no `first`), term n is the right side evaluated at n for n =
    // 1..count. For a recursive one, the step is applied `count - 1` times starting from `first`.
    // Any term without an exact value makes the whole result `nullopt`.
    std::vector<Rational> terms;
    if (!first) {
        for (int n = 1; n <= count; ++n) {
            const auto v = valueAt(formula.rightSide(), n);
            if (!v)
                return std::nullopt;
            terms.push_back(*v);
        }
        return terms;
    }
    // A formula from which `recursiveStep` cannot take a step gives no terms at all, not a partial
    // list.
    const auto step = recursiveStep(formula);
    if (!step)
        return std::nullopt;
    const bool forward = isForwardForm(formula);
    terms.push_back(*first);
    for (int k = 2; k <= count; ++k) {
        // The index passed with the step depends on the form. For a_2, a forward form is evaluated
        // at k - 1 = 1, the index of the term it starts from, and any other form at k = 2.
        const auto v = nextTerm(*step, terms.back(), forward ? k - 1 : k);
        if (!v)
            return std::nullopt;
        terms.push_back(*v);
    }
    return terms;
}

// With fewer than three terms the loop never runs, so the answer is true. The comparison is exact
// on rationals: 2, 5, 8, 11 passes, and 2, 5, 9 fails at i = 2.
bool constantDifferences(const std::vector<Rational>& t)
{
    for (size_t i = 2; i < t.size(); ++i)
        if (t[i] - t[i - 1] != t[1] - t[0])
            return false;
    return true;
}

bool constantRatios(const std::vector<Rational>& t)
{
    // A zero term rules out a geometric reading at once, which also keeps every division below
    // from dividing by 0.
    for (const Rational& r : t)
        if (r.num == 0)
            return false;
    for (size_t i = 2; i < t.size(); ++i)
        if (t[i] / t[i - 1] != t[1] / t[0])
            return false;
    return true;
}

// Differences are tested before ratios, so a constant sequence such as 3, 3, 3 is named
// "Arithmetic" even though its ratios are also constant. Only a sequence that passes neither test
// is "Neither".
const char* kindOf(const std::vector<Rational>& t)
{
    return constantDifferences(t) ? "Arithmetic" : constantRatios(t) ? "Geometric" : "Neither";
}

// A shown expression without an exact value becomes -987654321. Any comparison against terms
// computed from a formula then fails, where the failing value would otherwise be silently dropped.
std::vector<Rational> exactTerms(const std::vector<MExpression>& shown)
{
    std::vector<Rational> terms;
    for (const MExpression& e : shown)
        terms.push_back(exactValue(e).value_or(Rational(-987654321)));
    return terms;
}

// Convergence read from the formula far out: explicit at n = 10^6 and
// 10^6 + 1 (or nearer where that leaves the doubles), recursive after 300 steps; an alternating or
// growing value, or one that leaves the doubles, diverges.
bool convergesByFormula(const MEquation& formula, std::optional<double> first)
{
    // Two values count as close when both are finite and differ by at most 1e-4 times the larger
    // of 1 and |a|. For example, 500 and 500.04 are close, but 500 and 500.1 are not.
    auto close = [](double a, double b) {
        return std::isfinite(a) && std::isfinite(b) &&
               std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(a));
    };
    // The first distance at which both neighbouring values evaluate to finite numbers decides the
    // result, and nearer distances are not tried after it. For 1/n at 10^6 the two values differ
    // by about 1e-12, so the sequence converges. For (-1)^n they are 1 and -1, so it diverges. A
    // value with |a| of 1000 or more also counts as diverging.
    if (!first) {
        // As far out as the doubles reach (2^n and 10^n leave them early).
        for (int far : {1000000, 1000, 200}) {
            double a = 0;
            double b = 0;
            MExpression x = formula.rightSide();
            MExpression y = formula.rightSide();
            x.substitute('n', MExpression(far), 1);
            y.substitute('n', MExpression(far + 1), 1);
            if (x.evaluate(a) && y.evaluate(b) && std::isfinite(a) && std::isfinite(b))
                return close(a, b) && std::fabs(a) < 1e3;
        }
        // No distance gave two finite values, so the sequence leaves the doubles even at n = 200
        // and counts as divergent.
        return false;
    }
    const auto step = recursiveStep(formula);
    if (!step)
        return false;
    double value = *first;
    double previous = value;
    // The loop stops early once a value is no longer finite. That non-finite value then fails
    // `close` below, so the sequence counts as divergent.
    for (int n = 2; n <= 300 && std::isfinite(value); ++n) {
        // A fresh copy of the step is taken each round: 'p' is replaced by the latest value and
        // 'n' by the index of the term being made.
        MExpression e = *step;
        e.substitute('p', MExpression(value), 1);
        e.substitute('n', MExpression(n), 1);
        previous = value;
        if (!e.evaluate(value))
            return false;
    }
    // Only the last two iterates are compared. A sequence that settles to within the tolerance by
    // term 300 converges; one that alternates or keeps growing does not.
    return close(previous, value);
}

} // namespace

TEST(GeneralSequences, OptionBytesAndTheirRulesOnLoad)
{
    // A fresh set stores five option bytes. Switching to multiple choice changes only the second
    // byte, from 0 to 1.
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 0, 0, 2}).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 0, 0, 2}).toHex());

    struct Case
    {
        QByteArray stored;
        QByteArray normalised;
    };
    // Each stored row is loaded and expected back as its normalised row. Values that break the
    // rules or fall out of range are replaced, as the last two rows show: 5, 3, -1 and 7 come back
    // as 1, 0, 0 and 2.
    const Case cases[] = {
        {ints({1, 1, 2, 1, 6}), ints({1, 1, 2, 1, 6})},
        // A formula shown never asks for a formula or the next three terms:
        // the explicit formula would be answered by the recursive one.
        {ints({1, 0, 1, 0, 2}), ints({1, 0, 1, 0, 3})},
        {ints({1, 0, 1, 0, 4}), ints({1, 0, 1, 0, 3})},
        {ints({1, 0, 2, 0, 5}), ints({1, 0, 2, 0, 3})},
        {ints({1, 0, 2, 1, 4}), ints({1, 0, 2, 1, 3})},
        // Five terms shown never ask for the first four.
        {ints({1, 0, 0, 0, 1}), ints({1, 0, 0, 0, 2})},
        {ints({1, 5, 3, -1, 7}), ints({1, 1, 0, 0, 2})},
        {ints({1, 0, -2, 2, -1}), ints({1, 0, 0, 0, 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set loaded;
        // After each normalised load the set must still produce a question. The seed is fixed so
        // that the run repeats exactly.
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), loaded));
        EXPECT_EQ(loaded.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(4);
        EXPECT_NE(std::unique_ptr<MQuestion>(loaded.produceQuestion()), nullptr);
    }
    // Three damaged stores are tried: a first byte of 2, only four option bytes, and a store cut
    // to nine bytes. Each must fail to load.
    for (const QByteArray& damaged :
         {withOptionBytes<Set>(ints({2, 0, 0, 0, 2})), withOptionBytes<Set>(ints({1, 0, 0, 0})),
          withOptionBytes<Set>(ints({1, 0, 0, 0, 2})).left(9)}) {
        Set untouched;
        // The record is set to a non-default value first, so the check after the load shows that a
        // failed load leaves the existing options unchanged.
        untouched.record.askedFor = Record::kConvergence;
        EXPECT_FALSE(tryLoadObject(damaged, untouched));
        EXPECT_EQ(untouched.record.askedFor, Record::kConvergence);
    }
    // The set must also be creatable from its class name.
    EXPECT_NE(createByName<Set>("MGeneralSequencesTRVGenerator"), nullptr);
}

TEST(GeneralSequences, ConvergenceByRatio)
{
    const struct
    {
        // A ratio of magnitude below 1 converges. Ratios of 1, -1 and anything larger in magnitude
        // do not, and an expression with no numeric value, such as "x", also counts as not
        // converging.
        const char* ratio;
        bool converges;
    } cases[] = {{"1/2", true}, {"-1/2", true}, {"0.9", true}, {"2", false},
                 {"-2", false}, {"1", false},   {"-1", false}, {"x", false}};
    for (const auto& c : cases)
        EXPECT_EQ(Set::ratioConverges(MExpression(c.ratio)), c.converges) << c.ratio;
}

TEST(GeneralSequences, EveryAnswerFollowsFromWhatIsShown)
{
    std::map<std::string, int> kinds;
    std::map<std::string, int> wrongFirsts;
    // Only the (given, asked) pairs that `Record::allows` accepts are tried, each with both answer
    // formats.
    for (int given = 0; given <= 2; ++given) {
        for (int asked = 0; asked <= 6; ++asked) {
            if (!Record::allows(given, asked))
                continue;
            for (int multipleChoice : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "given " << given << " asked " << asked
                                                << " multiple choice " << multipleChoice);
                Set set;
                Dialog* dialog = set.dialog();
                ASSERT_NE(dialog, nullptr);
                dialog->answerFormatIndex = multipleChoice;
                // At least 20 seeds per combination, or a third of `propertySeeds()` when that is
                // larger.
                const int seeds = std::max(20, propertySeeds() / 3);
                for (int seed = 1; seed <= seeds; ++seed) {
                    // The options are written to the dialog's record before each question.
                    // `recursiveForm` alternates with the seed's parity, which the recursive case
                    // below checks against the form of the answer.
                    dialog->record.given = given;
                    dialog->record.askedFor = asked;
                    dialog->record.recursiveForm = seed % 2;
                    runtimeSrand(unsigned(seed));
                    const std::unique_ptr<MQuestion> made(set.produceQuestion());
                    const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
                    ASSERT_NE(q, nullptr) << seed;
                    SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << str(q->question())
                                                    << " -> " << str(q->choice(q->answerIndex())));
                    const MMathList& answer = q->choice(q->answerIndex());

                    // What is shown: five terms, or a formula and its terms.
                    std::vector<Rational> terms;
                    std::optional<MEquation> formula;
                    std::optional<Rational> first;
                    // Five shown terms are read exactly. The question's item at index 9 must begin
                    // with ", ..." after them.
                    if (given == Record::kFirstFiveTerms) {
                        const std::vector<MExpression> shown = expressionItems(q->question());
                        ASSERT_EQ(shown.size(), 5u);
                        terms = exactTerms(shown);
                        EXPECT_EQ(leadingText(MMathList(*q->question().getAt(9))), ", ...");
                    } else if (given == Record::kExplicitFormula) {
                        const auto eqs = equationItems(q->question());
                        ASSERT_EQ(eqs.size(), 1u);
                        formula = eqs[0];
                    } else {
                        // A recursive definition is shown as a vertical list. Its first line holds
                        // the step and its second line gives a_1, which must have an exact value.
                        const MVerticalList* lines = onlyVerticalList(q->question());
                        ASSERT_NE(lines, nullptr);
                        formula = equationItems(*lines->line(0)).at(0);
                        first = exactValue(equationItems(*lines->line(1)).at(0).rightSide());
                        ASSERT_TRUE(first.has_value());
                    }
                    if (formula) {
                        // Ten terms are computed from a shown formula so that the tenth-term
                        // answer can be checked. When five terms are shown, `terms` holds only
                        // those five.
                        const auto computed = termsOfFormula(*formula, first, 10);
                        ASSERT_TRUE(computed.has_value()) << formula->plainText().constData();
                        terms = *computed;
                    }
                    // Every shown or asked term within 32 bits.
                    for (const Rational& t : terms)
                        EXPECT_LT(std::llabs(t.num), 2147483647LL);

                    // The kind is read from all the terms available: ten for a shown formula, five
                    // otherwise.
                    const char* kind = kindOf(terms);
                    switch (asked) {
                    case Record::kKind:
                        EXPECT_TRUE(isText(answer, kind));
                        // A question about the kind offers three choices, and each kind found is
                        // tallied for the balance check after the loops.
                        EXPECT_EQ(q->maxChoices(), 3);
                        ++kinds[kind];
                        break;
                    case Record::kFirstFour:
                        // The answer's expressions must be the first four terms in order. The
                        // answer list as a whole holds seven items.
                        EXPECT_EQ(exactTerms(expressionItems(answer)),
                                  std::vector<Rational>(terms.begin(), terms.begin() + 4));
                        EXPECT_EQ(answer.getCount(), 7);
                        break;
                    case Record::kNextThree: {
                        // Five shown terms fix the next three only when they
                        // are arithmetic or geometric.
                        const std::vector<Rational> next = exactTerms(expressionItems(answer));
                        ASSERT_EQ(next.size(), 3u);
                        std::vector<Rational> all = terms;
                        all.insert(all.end(), next.begin(), next.end());
                        // The three terms given as the answer, appended to the shown ones, must
                        // keep an arithmetic or geometric kind. A "Neither" sequence is not
                        // checked.
                        if (std::string(kind) != "Neither") {
                            EXPECT_STREQ(kindOf(all), kind);
                        }
                        break;
                    }
                    case Record::kTenthTerm: {
                        const auto eqs = equationItems(answer);
                        ASSERT_EQ(eqs.size(), 1u);
                        EXPECT_EQ(termIndex(eqs[0].leftSide()).value_or(0), 10);
                        // The value is checked only when a formula was shown. With five shown
                        // terms, `terms` has no tenth entry to compare with.
                        if (formula) {
                            EXPECT_EQ(exactValue(eqs[0].rightSide()).value_or(Rational(-1)),
                                      terms[9]);
                        }
                        break;
                    }
                    case Record::kExplicit: {
                        const auto eqs = equationItems(answer);
                        ASSERT_EQ(eqs.size(), 1u);
                        // Only five terms of the answer's formula are computed. The comparison
                        // therefore holds only when `terms` has five entries, that is, when five
                        // terms were shown.
                        const auto computed = termsOfFormula(eqs[0], std::nullopt, 5);
                        ASSERT_TRUE(computed.has_value());
                        EXPECT_EQ(*computed, terms);
                        break;
                    }
                    case Record::kRecursive: {
                        const MVerticalList* lines = onlyVerticalList(answer);
                        ASSERT_NE(lines, nullptr);
                        const MEquation f = equationItems(*lines->line(0)).at(0);
                        // The answer uses the forward form exactly on odd seeds, the ones on which
                        // `recursiveForm` was set to 1.
                        EXPECT_EQ(isForwardForm(f), seed % 2 == 1) << f.plainText().constData();
                        const auto a1 =
                            exactValue(equationItems(*lines->line(1)).at(0).rightSide());
                        const auto computed = termsOfFormula(f, a1, 5);
                        ASSERT_TRUE(computed.has_value()) << f.plainText().constData();
                        EXPECT_EQ(*computed, terms);
                        // A wrong choice is a sequence of its own, first term
                        // included, and not the question's.
                        for (int i = 0; multipleChoice && i < q->numChoices(); ++i) {
                            if (i == q->answerIndex())
                                continue;
                            const MVerticalList* wrong = onlyVerticalList(q->choice(i));
                            ASSERT_NE(wrong, nullptr);
                            const MEquation wf = equationItems(*wrong->line(0)).at(0);
                            const auto w1 =
                                exactValue(equationItems(*wrong->line(1)).at(0).rightSide());
                            ASSERT_TRUE(w1.has_value());
                            const auto wrongTerms = termsOfFormula(wf, w1, 5);
                            ASSERT_TRUE(wrongTerms.has_value()) << wf.plainText().constData();
                            EXPECT_NE(*wrongTerms, terms) << wf.plainText().constData();
                            ++wrongFirsts[*w1 == *a1 ? "same" : "own"];
                        }
                        break;
                    }
                    default: {
                        // A convergence question offers exactly two choices.
                        EXPECT_EQ(q->maxChoices(), 2);
                        bool converges = false;
                        if (formula) {
                            std::optional<double> start;
                            // For a recursive formula the exact a_1 is turned into a double to
                            // start the iteration.
                            if (first)
                                start = double(first->num) / double(first->den);
                            converges = convergesByFormula(*formula, start);
                        } else if (std::string(kind) == "Neither") {
                            break;
                        } else {
                            // Only a geometric sequence with |r| below 1 is expected to converge.
                            // For 8, 4, 2, 1, 1/2 the ratio is 1/2, so "Converges" is expected;
                            // any arithmetic sequence is expected to diverge.
                            const Rational r = terms[1] / terms[0];
                            converges = std::string(kind) == "Geometric" &&
                                        std::llabs(r.num) < std::llabs(r.den);
                        }
                        EXPECT_TRUE(isText(answer, converges ? "Converges" : "Diverges"));
                        break;
                    }
                    }
                    // No two choices of any question may be equal.
                    for (int i = 0; i < q->numChoices(); ++i)
                        for (int j = i + 1; j < q->numChoices(); ++j)
                            EXPECT_NE(q->choice(i), q->choice(j));
                    if (multipleChoice) {
                        // Multiple-choice questions leave a trailing space of 400.
                        EXPECT_EQ(q->spaceTrailing(), 400);
                    }
                }
            }
        }
    }
    // Asked for the kind, the three kinds each come about a third of the time.
    const int total = kinds["Arithmetic"] + kinds["Geometric"] + kinds["Neither"];
    // Each kind must make up more than a sixth of the kind questions, half of its even third.
    for (const char* kind : {"Arithmetic", "Geometric", "Neither"})
        EXPECT_GT(kinds[kind], total / 6) << kind;
    // Wrong recursive definitions show their own first terms, not always the
    // answer's.
    EXPECT_GT(wrongFirsts["own"], wrongFirsts["same"] / 4);
}

} // namespace general_sequences_test
