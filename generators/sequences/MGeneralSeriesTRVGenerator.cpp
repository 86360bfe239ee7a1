/*
 * Makes sigma-notation series questions from a random index letter, a drawn term formula and an
 * index range. buildQuestion runs drawGeneralTerm, setSeries and an expansion into the expanded
 * sum, then simplifies that sum into the value; the question kind picks which of series, sum and
 * value are question and answer. addTypicalMistakeChoices queues choices built from common
 * mistakes and saves the index range, which makeWrongAnswer later reads while it perturbs the
 * value or redraws the term and range in place. A failed expansion sets restart instead of
 * finishing the question.
 */
#include "generators/sequences/MGeneralSeriesTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/RandomValues.h"
#include "util/core/Random.h"

#include <cmath>
#include <utility>

namespace {

// The simplify and expand mode used throughout; only the product k(k + c) is simplified with 601
// instead.
constexpr int kStandard = 600;

MExpression letterExpression(char letter)
{
    const char text[2] = {letter, '\0'};
    return MExpression(text);
}

MSummation sigmaOf(const MExpression& index, int lower, int upper, const MExpression& body)
{
    // The lower bound is written as the equation index = lower, e.g. k = 0, and the upper bound as
    // a bare number.
    return MSummation(MEquation(index, MExpression(lower)), MExpression(upper), body);
}

} // namespace

M_IMPLEMENT_SERIAL(MGeneralSeriesTRVGenerator, CObject, 1)

MGeneralSeriesTRVGenerator::MGeneralSeriesTRVGenerator() : m_indexVariable("k")
{
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("General Series");
}

MGeneralSeriesTRVGenerator::~MGeneralSeriesTRVGenerator() = default;

void MGeneralSeriesTRVGenerator::applyStartCorrection()
{
    // Acts only on a dividing term whose range starts at 0 or below; a term starting at 1 or later
    // is left as drawn.
    if (!m_dividesByIndex || m_firstIndex > 0)
        return;
    if (m_lastIndex <= 3)
        m_lastIndex = 4;
    // Every start of 1 leaves four terms up to 4, so the draw ends.
    for (int round = 0; round < kMaxRedraws; ++round) {
        // Starts 1 to 5 with weights 30, 10, 10, 10, 15; first + 2 < last means at least four
        // terms, e.g. start 2 with end 6 gives terms 2 to 6, while start 3 with end 5 is redrawn.
        m_firstIndex = randomWeightedValue(30, 10, 10, 10, 15, 1, 2, 3, 4, 5);
        if (m_firstIndex + 2 < m_lastIndex)
            return;
    }
    // After kMaxRedraws failed draws the start falls back to 1.
    m_firstIndex = 1;
}

void MGeneralSeriesTRVGenerator::drawGeneralTerm()
{
    const MGeneralSeriesOptionsRecord& o = m_options;
    const MExpression& k = m_indexVariable;
    const bool evaluate = o.questionKind == MGeneralSeriesOptionsRecord::kEvaluate;
    // Reset here so a term that never divides by the index cannot keep the flag of an earlier
    // draw.
    m_dividesByIndex = false;
    auto longRange = [&](int top) {
        // Long ranges end at 12 to 20, or at a multiple of 5 from 15 up to 5 * top, i.e. up to 50
        // for sums of k and 40 for sums of k squared.
        m_firstIndex = o.indexStartsAtOne ? 1 : (randomChance(50) ? 1 : 0);
        m_lastIndex = randomChance(50) ? randomInt(12, 20) : 5 * randomInt(3, top);
    };
    // Long sums come only with evaluation, each at a 25% chance, and return before the start
    // correction because k and k^2 never divide by the index.
    if (evaluate && o.longSumsOfN && randomChance(25)) {
        longRange(10);
        m_generalTerm = k;
        return;
    }
    if (evaluate && o.longSumsOfNSquared && randomChance(25)) {
        longRange(8);
        m_generalTerm = k ^ MExpression(2);
        return;
    }
    // Short ranges start at 0 to 5 with weights 30, 30, 10, 10, 10, 15 and hold 5 to 7 terms for
    // evaluation or 4 to 6 otherwise, e.g. start 2 plus 5 ends at 7.
    m_firstIndex =
        o.indexStartsAtOne ? 1 : randomWeightedValue(30, 30, 10, 10, 10, 15, 0, 1, 2, 3, 4, 5);
    m_lastIndex = m_firstIndex + (evaluate ? randomInt(4, 6) : randomInt(3, 5));

    // Writing in sigma notation always takes family A; the other kinds take it 30% of the time.
    const bool familyA =
        o.questionKind == MGeneralSeriesOptionsRecord::kWriteSigma || randomChance(30);
    if (familyA) {
        // With integersOnly only the positive cases come up, all of them integer-valued; the
        // negative cases give fractions.
        int g = o.integersOnly ? randomInt(1, 5) : randomInt(-4, 5, true);
        // A start of 2 or more redraws case 5 as one of cases 1 to 4, so c^k appears only with a
        // start of 0 or 1.
        if (g == 5 && m_firstIndex >= 2)
            g = randomInt(1, 4);
        switch (g) {
        case 1:
            m_generalTerm = k;
            break;
        case 2:
            m_generalTerm = k * k;
            break;
        case 3:
            m_generalTerm = MExpression(randomInt(2, 5)) * k;
            break;
        case 4:
            m_generalTerm = k + MExpression(100 * randomInt(1, 6));
            break;
        case 5:
            m_generalTerm = MExpression(randomInt(2, 5)) ^ k;
            break;
        case -1:
            m_generalTerm = MExpression(1) / k;
            m_dividesByIndex = true;
            break;
        case -2:
            m_generalTerm = MExpression(randomInt(2, 10)) / k;
            m_dividesByIndex = true;
            break;
        case -3:
            // k/(k+1) stays defined at 0, so it leaves the divides flag unset.
            m_generalTerm = k / (k + MExpression(1));
            break;
        // Any other drawn value, -4 among them, gives 1/c^k.
        default:
            m_generalTerm = MExpression(1) / (MExpression(randomInt(2, 5)) ^ k);
            break;
        }
        m_generalTerm.simplify(kStandard);
    } else {
        // In family B, integersOnly keeps cases 1 to 4; -1 and the default give k + 1/k and a
        // multiple of 30 over k.
        const int h = o.integersOnly ? randomInt(1, 4) : randomInt(-2, 4, true);
        auto tensOrHundreds = [] {
            const bool tens = randomChance(50);
            return tens ? 10 * randomInt(1, 5) : 100 * randomInt(1, 5);
        };
        int mode = kStandard;
        switch (h) {
        case 1:
            m_generalTerm = k * (k + MExpression(randomInt(-2, 2, true)));
            mode = 601;
            break;
        case 2: {
            const int a = randomInt(2, 5);
            const int b = randomInt(-4, 4);
            m_generalTerm = MExpression(a) * k * k + MExpression(b);
            break;
        }
        case 3:
            m_generalTerm = MExpression(tensOrHundreds()) - k;
            break;
        case 4:
            m_generalTerm = MExpression(tensOrHundreds()) - k * k;
            break;
        case -1:
            m_generalTerm = k + MExpression(1) / k;
            m_dividesByIndex = true;
            break;
        default:
            m_generalTerm = MExpression(30 * randomInt(2, 10)) / k;
            m_dividesByIndex = true;
            break;
        }
        m_generalTerm.simplify(mode);
    }
    // Runs after both families, so a dividing term drawn with a start of 0 is moved to a start of
    // 1 to 5.
    applyStartCorrection();
}

void MGeneralSeriesTRVGenerator::setSeries()
{
    // Rebuilds the series from the current letter, range and term; any change to them needs this
    // call before the next expansion.
    m_series = sigmaOf(m_indexVariable, m_firstIndex, m_lastIndex, m_generalTerm);
}

MMathList MGeneralSeriesTRVGenerator::answerText() const
{
    // Expansion is answered with the sum, evaluation with its simplified value, and writing in
    // sigma notation with the series itself.
    switch (m_options.questionKind) {
    case MGeneralSeriesOptionsRecord::kExpand:
        return MMathList(MMathObject(m_expandedSum));
    case MGeneralSeriesOptionsRecord::kEvaluate:
        return MMathList(MMathObject(m_seriesValue));
    default:
        return MMathList(MMathObject(MExpression(m_series)));
    }
}

void MGeneralSeriesTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    const MGeneralSeriesOptionsRecord& o = m_options;
    // Deferred choices from the previous question are dropped before new ones are queued.
    clearDeferredChoices();
    m_indexVariable = letterExpression(randomVariableLetter("makn"));
    drawGeneralTerm();
    setSeries();
    // If the series will not expand, restart is set and the question and answer content are left
    // untouched.
    if (!m_series.expand(m_expandedSum, kStandard, true)) {
        restart = true;
        return;
    }
    m_seriesValue = m_expandedSum;
    m_seriesValue.simplify(kStandard);
    // For writing in sigma notation the sum is shown and the series is the answer; every other
    // kind shows the series.
    if (o.questionKind == MGeneralSeriesOptionsRecord::kWriteSigma)
        questionContent = MMathList(MMathObject(m_expandedSum));
    else
        questionContent = MMathList(MMathObject(MExpression(m_series)));
    answerContent = answerText();
    // The range and the term's hash make up the question's signature.
    signature[0] = m_firstIndex;
    signature[1] = m_lastIndex;
    signature[2] = int(m_generalTerm.hash());
    addTypicalMistakeChoices();
}

void MGeneralSeriesTRVGenerator::addTypicalMistakeChoices()
{
    const MGeneralSeriesOptionsRecord& o = m_options;
    const int kind = o.questionKind;
    // The first and last term only; the sum started at 1; the upper bound
    // taken for the number of terms.
    for (int variant = 1; variant <= 3; ++variant) {
        MExpression mistaken;
        // Each variant expands a fresh copy of the series; a failed variant, or a 30% chance,
        // skips it, and writing in sigma notation takes none of them.
        MSummation copy = m_series;
        if (!copy.expandVariant(mistaken, variant, kStandard, true) || randomChance(30))
            continue;
        if (kind == MGeneralSeriesOptionsRecord::kExpand) {
            addDeferredChoice(mistaken);
        } else if (kind == MGeneralSeriesOptionsRecord::kEvaluate) {
            mistaken.simplify(kStandard);
            addDeferredChoice(mistaken);
        }
    }
    // Saved for makeWrongAnswer, which overwrites the live range.
    m_savedFirstIndex = m_firstIndex;
    m_savedLastIndex = m_lastIndex;
    if (kind == MGeneralSeriesOptionsRecord::kExpand) {
        // Index ranges shifted by up to two at either end.
        for (int twice = 0; twice < 2; ++twice) {
            for (int round = 0; round < kMaxRedraws; ++round) {
                // Each end shifts by -2 to 2 and a start below 1 becomes 1; a range equal to the
                // question's, or with fewer than 2 or more than 5 terms, is redrawn, e.g. 0 to 4
                // shifted to -1 and 5 gives 1 to 5, five terms, accepted.
                int first = m_savedFirstIndex + randomInt(-2, 2);
                if (first <= 0)
                    first = 1;
                const int last = m_savedLastIndex + randomInt(-2, 2);
                const int count = last - first + 1;
                if ((first == m_savedFirstIndex && last == m_savedLastIndex) || count < 2 ||
                    count > 5)
                    continue;
                MExpression shifted;
                if (sigmaOf(m_indexVariable, first, last, m_generalTerm)
                        .expand(shifted, kStandard, true))
                    addDeferredChoice(shifted);
                // The first acceptable range ends the tries even when its expansion fails, so each
                // round adds at most one choice.
                break;
            }
        }
    } else if (kind == MGeneralSeriesOptionsRecord::kEvaluate) {
        // Sums stopping one term early or one late, each offered at an 80% chance.
        for (int upper : {m_lastIndex - 1, m_lastIndex + 1}) {
            MExpression value;
            if (randomChance(80) && sigmaOf(m_indexVariable, m_firstIndex, upper, m_generalTerm)
                                        .expand(value, kStandard, true)) {
                value.simplify(kStandard);
                addDeferredChoice(value);
            }
        }
    } else {
        // Wrong sigma forms at 65% each: the term count taken as upper bound, and for starts other
        // than 1 the sum started at 1 with either end; e.g. 3 to 7 offers 3 to 5, 1 to 7 and 1 to
        // 5.
        const int count = m_lastIndex - m_firstIndex + 1;
        auto offer = [&](int lower, int upper) {
            addDeferredChoice(MExpression(sigmaOf(m_indexVariable, lower, upper, m_generalTerm)));
        };
        if (randomChance(65))
            offer(m_firstIndex, count);
        if (m_firstIndex != 1) {
            if (randomChance(65))
                offer(1, m_lastIndex);
            if (randomChance(65))
                offer(1, count);
        }
        if (randomChance(65)) {
            // A term that divides by the index never starts at 0.
            const int lower = randomInt(m_dividesByIndex ? 1 : 0, 4);
            const int upper = randomInt(5, 10);
            offer(lower, upper);
        }
    }
}

MMathList MGeneralSeriesTRVGenerator::makeWrongAnswer()
{
    const int kind = m_options.questionKind;
    if (kind == MGeneralSeriesOptionsRecord::kEvaluate) {
        // The value is perturbed in place, so each further wrong answer perturbs the previous
        // wrong value again.
        m_seriesValue.perturbByPercent(30, 5, 75, true);
        // A changed denominator may be 0: the value shown unsimplified is
        // still legal, but stands for nothing.
        MExpression simplified = m_seriesValue;
        simplified.simplify(kStandard);
        double value = 0;
        // An illegal or non-finite value sets restart and returns an empty list.
        if (!m_seriesValue.isLegal() || !simplified.isLegal() || !simplified.evaluate(value) ||
            !std::isfinite(value)) {
            restart = true;
            return MMathList();
        }
        return answerText();
    }
    // For expansion, 40% of the time the answer is one of the three mistaken expansions of the
    // question's own series, written into the expanded sum.
    if (kind == MGeneralSeriesOptionsRecord::kExpand && randomChance(40)) {
        const int variant = randomInt(1, 3);
        if (m_series.expandVariant(m_expandedSum, variant, kStandard, true))
            return MMathList(MMathObject(m_expandedSum));
    }
    drawGeneralTerm();
    // Otherwise a new term and range are drawn, and each end independently goes back to the saved
    // value at 80% for expansion or 20% for writing in sigma notation; evaluation has already
    // returned above.
    const int keep = kind == MGeneralSeriesOptionsRecord::kExpand ? 80 : 20;
    if (randomChance(keep))
        m_firstIndex = m_savedFirstIndex;
    if (randomChance(keep))
        m_lastIndex = m_savedLastIndex;
    // The question's own start may be 0: a term that divides by the index
    // takes its start correction again.
    applyStartCorrection();
    if (kind == MGeneralSeriesOptionsRecord::kExpand) {
        // An expansion keeps the start below the end and at most six terms, e.g. 2 to 10 becomes 2
        // to 7.
        if (m_firstIndex > m_lastIndex)
            std::swap(m_firstIndex, m_lastIndex);
        if (m_lastIndex - m_firstIndex + 1 > 6)
            m_lastIndex = m_firstIndex + 5;
    }
    setSeries();
    // Only expansion needs a new expanded sum; a sigma-notation answer is the rebuilt series.
    if (kind == MGeneralSeriesOptionsRecord::kExpand &&
        !m_series.expand(m_expandedSum, kStandard, true)) {
        restart = true;
        return MMathList();
    }
    return answerText();
}

void MGeneralSeriesTRVGenerator::updateDirections()
{
    const char* prompt = nullptr;
    switch (activeOptions().questionKind) {
    case MGeneralSeriesOptionsRecord::kExpand:
        prompt = "Write as a sum: ";
        setDefaultDirections("Rewrite each series as a sum.");
        setDescription("General Series: Expanding from Sigma Notation");
        break;
    case MGeneralSeriesOptionsRecord::kEvaluate:
        prompt = "Evaluate: ";
        setDefaultDirections("Evaluate each series.");
        setDescription("Evaluating General Series");
        break;
    default:
        prompt = "Write using sigma notation: ";
        setDefaultDirections("Rewrite each series using sigma notation.");
        setDescription("Writing General Series Using Sigma Notation");
        break;
    }
    // Multiple choice leaves 400 behind it, and the set keeps that.
    if (activeMultipleChoice())
        setSpaceTrailing(400);
    // The prompt and trailing space go to the current question only when one exists.
    if (MExpQuestion* q = currentQuestion()) {
        q->setPrompt(prompt);
        q->setSpaceTrailing(spaceTrailing());
    }
}
