/*
 * Builds one arithmetic-series question. buildQuestion copies the options into m_options, sets the
 * m_given flag that matches the chosen given, draws a sequence, a first index and a term count,
 * and expands the summation to get the value. A number-of-terms question is redrawn when another
 * positive whole count would give the same sum. questionText lays out the givens from that same
 * state, makeWrongAnswer walks m_walkValue or draws nearby counts, and updateDirections reads the
 * flags left by the last buildQuestion. Any failed step sets restart and returns early.
 */
#include "generators/sequences/MArithmeticSeriesTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/numbers/MNumber.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/RandomValues.h"
#include "util/core/Random.h"

#include <cmath>

namespace {

// Simplification mode passed to every simplify call here and to the expansion of the opening
// terms.
constexpr int kStandard = 600;

MMathObject equationItem(const MExpression& left, const MExpression& right)
{
    return MMathObject(MEquation(left, right));
}

// True when x lies within 1e-9 times max(1, |x|) of its nearest integer, so larger values get a
// wider tolerance: 4.0000000001 counts as whole, 4.001 does not.
bool nearlyWhole(double x)
{
    return std::fabs(x - std::round(x)) < 1e-9 * std::max(1.0, std::fabs(x));
}

} // namespace

M_IMPLEMENT_SERIAL(MArithmeticSeriesTRVGenerator, CObject, 1)

MArithmeticSeriesTRVGenerator::MArithmeticSeriesTRVGenerator()
{
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Arithmetic Series");
}

MArithmeticSeriesTRVGenerator::~MArithmeticSeriesTRVGenerator() = default;

// In the end-terms case S = n (a_1 + a_n) / 2 fixes n unless a_1 + a_n is zero, when every count
// sums to zero. Otherwise the other root of the quadratic comes from the root sum, and only a
// positive whole root other than count spoils uniqueness. Example: first -5, difference 2, count 2
// gives other = (2 + 10) / 2 - 2 = 4, and S_2 and S_4 are both -8, so the result is false.
bool MArithmeticSeriesTRVGenerator::countIsUnique(double first, double difference, int count,
                                                  bool endTerms)
{
    // The last of the count terms; only the end-terms test uses it.
    const double last = first + (count - 1) * difference;
    if (endTerms)
        return !(std::fabs(first + last) < 1e-9 * std::max(1.0, std::fabs(first)));
    // With no difference the quadratic degenerates, and the count is accepted without a check.
    if (difference == 0)
        return true;
    // d n^2 + (2 a - d) n - 2 S = 0: the roots add up to (d - 2 a) / d.
    const double other = (difference - 2 * first) / difference - count;
    // Comparing with count keeps a double root, where other equals count, unique; the 0.5 cut-off
    // ignores zero and negative roots.
    const long long whole = std::llround(other);
    return !(other > 0.5 && nearlyWhole(other) && whole != count);
}

// The bool argument is unused. questionText and makeWrongAnswer read the m_options copy taken
// here, not the active options.
void MArithmeticSeriesTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    const MArithmeticSeriesOptionsRecord& o = m_options;
    clearDeferredChoices();
    const bool evaluate = o.questionKind == MArithmeticSeriesOptionsRecord::kEvaluate;
    // An evaluate question reads evaluateGiven and a number-of-terms question reads lengthGiven;
    // the related sequence exists only for evaluate, so its flag is false otherwise.
    m_givenRelatedSequence =
        evaluate && o.evaluateGiven == MArithmeticSeriesOptionsRecord::kRelatedSequence;
    m_givenSigma = evaluate ? o.evaluateGiven == MArithmeticSeriesOptionsRecord::kEvaluateSigma
                            : o.lengthGiven == MArithmeticSeriesOptionsRecord::kLengthSigma;
    m_givenEndTerms = evaluate
                          ? o.evaluateGiven == MArithmeticSeriesOptionsRecord::kEvaluateEndTerms
                          : o.lengthGiven == MArithmeticSeriesOptionsRecord::kLengthEndTerms;
    m_givenFirstTermAndDifference =
        evaluate ? o.evaluateGiven == MArithmeticSeriesOptionsRecord::kEvaluateFirstAndDifference
                 : o.lengthGiven == MArithmeticSeriesOptionsRecord::kLengthFirstAndDifference;
    m_givenBeginning = evaluate
                           ? o.evaluateGiven == MArithmeticSeriesOptionsRecord::kEvaluateBeginning
                           : o.lengthGiven == MArithmeticSeriesOptionsRecord::kLengthBeginning;

    // The sequence is drawn non-negative in about 65 of 100 questions; a failed draw abandons the
    // question.
    const bool nonNegative = randomChance(65);
    if (!m_sequence.randomize(o.integersOnly != 0, 10, nonNegative)) {
        restart = true;
        return;
    }
    // Sigma notation starts at index 1 in every number-of-terms question and in evaluate questions
    // with sigmaStartsAtOne set; every other question starts at an index from 2 to 5.
    m_firstIndex = m_givenSigma && (!evaluate || o.sigmaStartsAtOne) ? 1 : randomInt(2, 5);
    // A listed sequence keeps to 4 to 7 terms and a written beginning to 7 to 20; other givens use
    // 5 to 15 terms, or in about 35 of 100 draws a multiple of 5 from 10 to 50.
    if (m_givenRelatedSequence)
        m_termCount = randomInt(4, 7);
    else if (m_givenBeginning)
        m_termCount = randomInt(7, 20);
    else if (randomChance(65))
        m_termCount = randomInt(5, 15);
    else
        m_termCount = 5 * randomInt(2, 10);
    // Inclusive: first index 3 with 10 terms gives last index 12.
    m_lastIndex = m_firstIndex + m_termCount - 1;
    // A number-of-terms question in sigma notation shows n as its upper limit, so n is left out of
    // the letters for its index.
    m_indexLetter = randomVariableLetter(
        !evaluate && o.lengthGiven == MArithmeticSeriesOptionsRecord::kLengthSigma ? "ikm"
                                                                                   : "iknm");
    m_series = m_sequence.summation(m_firstIndex, m_lastIndex, m_indexLetter);
    // The expanded and simplified sum is the answer of an evaluate question and the shown S_n of a
    // number-of-terms question.
    if (!m_series.expand(m_value, 0, false)) {
        restart = true;
        return;
    }
    m_value.simplify(kStandard);
    // The first four terms, shown as the written beginning of the series.
    const MSummation opening = m_sequence.summation(m_firstIndex, m_firstIndex + 3, m_indexLetter);
    if (!opening.expand(m_beginning, kStandard, true)) {
        restart = true;
        return;
    }

    if (!evaluate) {
        // Givens that a second count fits as well would make the asked
        // count one of two answers.
        double first = 0;
        double difference = 0;
        // Both givens must evaluate as doubles; an expression that does not evaluate also restarts
        // the question.
        if (!m_sequence.nthTerm(m_firstIndex).evaluate(first) ||
            !m_sequence.difference.evaluate(difference) ||
            !countIsUnique(first, difference, m_termCount, m_givenEndTerms)) {
            restart = true;
            return;
        }
    }

    questionContent = questionText();
    answerContent = evaluate ? MMathList(MMathObject(m_value))
                             : MMathList(MMathObject(MExpression(m_termCount)));
    // Wrong choices start from the value and each one perturbs the one before.
    m_walkValue = m_value;

    signature[0] = m_sequence.hash();
    signature[1] = o.questionKind;
    signature[2] = evaluate ? o.evaluateGiven : o.lengthGiven;
    // First and last index packed as first * 10000 + last, so indices 3 and 12 give 30012.
    signature[3] = m_firstIndex * 10000 + m_lastIndex;

    // Twice the value: the sum without the halving of n (a_1 + a_n) / 2.
    if (evaluate && randomChance(75)) {
        // Offered in about 75 of 100 evaluate questions.
        MExpression doubled = m_value * MExpression(2);
        doubled.simplify(kStandard);
        addDeferredChoice(doubled);
    }
}

// The first shown term is labelled a_1 whatever the first index is, and the last a_n. A
// number-of-terms question closes with S_n = value, an evaluate question with n = the count.
MMathList MArithmeticSeriesTRVGenerator::questionText()
{
    const MArithmeticSeriesOptionsRecord& o = m_options;
    const MExpression first = m_sequence.nthTerm(m_firstIndex);
    const MExpression last = m_sequence.nthTerm(m_lastIndex);
    const MExpression a1 = subscriptedSymbol(1);
    const MExpression an = subscriptedSymbol("n");
    const MExpression sn = subscriptedSymbol("n", 'S');
    const MExpression n("n");
    const bool evaluate = o.questionKind == MArithmeticSeriesOptionsRecord::kEvaluate;
    const MMathObject sep(",  ");
    const MMathObject closing =
        evaluate ? equationItem(n, MExpression(m_termCount)) : equationItem(sn, m_value);
    MMathList list;
    if (m_givenRelatedSequence) {
        list = m_sequence.termList(m_firstIndex, m_lastIndex);
    } else if (m_givenSigma) {
        if (evaluate) {
            list.add(MMathObject(MExpression(m_series)));
        } else {
            // This replaces the upper limit of m_series itself, so the member keeps n as its limit
            // afterwards.
            m_series.setUpper(n);
            list.add(MMathObject(MEquation(MExpression(m_series), m_value)));
        }
    } else if (m_givenEndTerms) {
        list.add(equationItem(a1, first));
        list.add(sep);
        list.add(equationItem(an, last));
        list.add(sep);
        list.add(closing);
    } else if (m_givenFirstTermAndDifference) {
        list.add(equationItem(a1, first));
        list.add(sep);
        list.add(equationItem(MExpression("d"), m_sequence.copySecondExpression()));
        list.add(sep);
        list.add(closing);
    } else {
        // The four opening terms followed by an ellipsis and the closing item.
        list.add(MMathObject(m_beginning));
        list.add(MMathObject("...,  "));
        list.add(closing);
    }
    return list;
}

// Evaluate questions perturb m_walkValue, doubling it in about 40 of 100 rounds, and accept the
// first result not equivalent to the walk value this call began with; the changes stay in
// m_walkValue even when every round fails. Number-of-terms questions draw a number near the count.
MMathList MArithmeticSeriesTRVGenerator::makeWrongAnswer()
{
    if (m_options.questionKind == MArithmeticSeriesOptionsRecord::kEvaluate) {
        const MExpression saved = m_walkValue;
        for (int round = 0; round < kMaxRedraws; ++round) {
            m_walkValue.perturbNumbers(10, 50, false, false);
            if (randomChance(40))
                m_walkValue *= MExpression(2);
            m_walkValue.simplify(kStandard);
            if (!m_walkValue.isEquivalent(saved))
                return MMathList(MMathObject(m_walkValue));
        }
        restart = true;
        return MMathList();
    }
    const double wrong = randomNearbyValue(m_termCount, 1, 0.25, 4, 999, false, 4, 4);
    // A non-finite draw abandons the question instead of being offered.
    if (!std::isfinite(wrong)) {
        restart = true;
        return MMathList();
    }
    return MMathList(MMathObject(MExpression(MNumber(wrong))));
}

// The given phrase comes from the m_given flags of the last buildQuestion, while the kind and the
// related-sequence directions come from the active options.
void MArithmeticSeriesTRVGenerator::updateDirections()
{
    const MArithmeticSeriesOptionsRecord o = activeOptions();
    const bool evaluate = o.questionKind == MArithmeticSeriesOptionsRecord::kEvaluate;
    CString given;
    // Sigma notation and the related sequence name the whole given; the other three add "Number of
    // Terms" for evaluate or "Series Value" for number-of-terms questions, as in "the End Terms
    // and Series Value".
    if (m_givenSigma) {
        given = "Sigma Notation";
    } else if (m_givenRelatedSequence) {
        given = "the Related Sequence";
    } else {
        if (m_givenEndTerms)
            given = "the End Terms and ";
        else if (m_givenFirstTermAndDifference)
            given = "the 1st Term, Common Difference, and ";
        else
            given = "the Series Beginning and ";
        given += evaluate ? "Number of Terms" : "Series Value";
    }
    const char* prompt = nullptr;
    if (evaluate) {
        prompt = "Evaluate the series: ";
        setDefaultDirections(o.evaluateGiven == MArithmeticSeriesOptionsRecord::kRelatedSequence
                                 ? "Evaluate the related series of each sequence."
                                 : "Evaluate each arithmetic series described.");
        setDescription("Evaluating Arithmetic Series Given " + given);
    } else {
        prompt = "Determine the number of terms in the arithmetic series: ";
        setDefaultDirections("Determine the number of terms [n] in each arithmetic series.");
        setDescription("Find Length of Arithmetic Series Given " + given);
    }
    // Multiple choice leaves 400 behind it, and the set keeps that.
    if (activeMultipleChoice())
        setSpaceTrailing(400);
    // The prompt and trailing space reach a question only when a current one exists.
    if (MExpQuestion* q = currentQuestion()) {
        q->setPrompt(prompt);
        q->setSpaceTrailing(spaceTrailing());
    }
}
