/*
 * Builds one geometric-series question from the active options. buildQuestion() sets the
 * given-form flags and the index letter, retries drawSeries() up to kMaxRedraws times, then fills
 * the question text, the answer, the signature and deferred wrong choices. drawSeries() shares its
 * results with questionText() and makeWrongAnswer() through members: m_sequence, m_series,
 * m_value, m_beginning, m_termCount and m_converges. makeWrongAnswer() and updateDirections() read
 * state left by the last buildQuestion(), so they are only meaningful after it.
 */
#include "generators/sequences/MGeometricSeriesTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/numbers/MNumber.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/RandomValues.h"
#include "util/core/Random.h"

#include <cmath>

namespace {

// The one level passed to every simplify and to the expansion of the first four terms.
constexpr int kStandard = 600;

MMathObject equationItem(const MExpression& left, const MExpression& right)
{
    return MMathObject(MEquation(left, right));
}

// a_1 / (1 - r): the infinite sum's formula, whether or not it applies.
MExpression infiniteFormula(const MExpression& first, const MExpression& ratio)
{
    // Example: a_1 = 3, r = 1/2 gives 3 / (1/2) = 6; with r = 3 and a_1 = 2 it gives −1, though
    // that series has no sum.
    MExpression value = first / (MExpression(1) - ratio);
    value.simplify(kStandard);
    return value;
}

} // namespace

M_IMPLEMENT_SERIAL(MGeometricSeriesTRVGenerator, CObject, 1)

MGeometricSeriesTRVGenerator::MGeometricSeriesTRVGenerator()
{
    // updateDirections() later replaces these directions and this description with ones for the
    // chosen kind.
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Geometric Series");
}

MGeometricSeriesTRVGenerator::~MGeometricSeriesTRVGenerator() = default;

bool MGeometricSeriesTRVGenerator::infiniteKind() const
{
    // True for the convergence, infinite-evaluation and ratio-from-sum kinds, the kinds from
    // kConvergence up.
    return m_options.seriesKind >= MGeometricSeriesOptionsRecord::kConvergence;
}

bool MGeometricSeriesTRVGenerator::drawSeries(bool wishConverges)
{
    const MGeometricSeriesOptionsRecord& o = m_options;
    bool drawn = false;
    // Finite kinds draw a plain sequence. The ratio kind always passes true as the wish, so the
    // sum it needs exists. Convergence and infinite evaluation pass the wish that buildQuestion()
    // drew.
    if (o.seriesKind <= MGeometricSeriesOptionsRecord::kNumberOfTerms)
        drawn = m_sequence.randomize(o.integersOnly != 0);
    else if (o.seriesKind == MGeometricSeriesOptionsRecord::kRatioFromSum)
        drawn = m_sequence.randomizeForSeries(false, true, true, true);
    else
        drawn = m_sequence.randomizeForSeries(o.integersOnly != 0, true, wishConverges, false);
    if (!drawn)
        return false;
    // Half of the sigma questions start from a first term of 1.
    if (m_givenSigma && randomChance(50))
        m_sequence.firstTerm = MExpression(1);

    if (infiniteKind()) {
        // Upper limit 0 is the form used for the infinite summation; infiniteSum() reports whether
        // it converges and stores the sum in m_value.
        m_series = m_sequence.summation(1, 0, m_indexLetter);
        m_converges = m_sequence.infiniteSum(m_value, 1);
        // A ratio-from-sum question states the sum, so a diverging draw is useless.
        if (o.seriesKind == MGeometricSeriesOptionsRecord::kRatioFromSum && !m_converges)
            return false;
        if (m_converges && m_value.hasNumberLargerThan(kValueBound))
            return false;
    } else {
        // Number-of-terms questions draw 5 to 9 terms when the beginning is given, otherwise 3 to
        // 7. A related sequence draws 4 or 5 terms, a series beginning 6 to 9, and any other form
        // 7 to 10.
        if (o.seriesKind == MGeometricSeriesOptionsRecord::kNumberOfTerms)
            m_termCount = m_givenBeginning ? randomInt(5, 9) : randomInt(3, 7);
        else if (m_givenRelatedSequence)
            m_termCount = randomInt(4, 5);
        else if (m_givenBeginning)
            m_termCount = randomInt(6, 9);
        else
            m_termCount = randomInt(7, 10);
        // Checks the first term and the last term; this keeps the others within kValueBound as
        // long as the terms grow or shrink steadily.
        if (m_sequence.exceedsBound(kValueBound, 1) ||
            m_sequence.exceedsBound(kValueBound, m_termCount))
            return false;
        m_series = m_sequence.summation(1, m_termCount, m_indexLetter);
        // Expands the finite summation into its value; a failed expansion fails the draw.
        if (!m_series.expand(m_value, 0, false))
            return false;
        m_value.simplify(kStandard);
        if (!m_value.isLegal() || m_value.hasNumberLargerThan(kValueBound))
            return false;
        m_converges = false;
    }
    // A value past twelve significant digits could not be shown exactly.
    if (m_converges || !infiniteKind())
        if (m_value.hasHiddenDigits())
            return false;
    // The first four terms are always expanded into m_beginning, and a failure here rejects the
    // draw even for forms that never show the beginning.
    const MSummation opening = m_sequence.summation(1, 4, m_indexLetter);
    return opening.expand(m_beginning, kStandard, true);
}

void MGeometricSeriesTRVGenerator::buildQuestion(bool)
{
    // Copies the options once so the draw, the text and the wrong answers all read the same
    // record.
    m_options = activeOptions();
    const MGeometricSeriesOptionsRecord& o = m_options;
    clearDeferredChoices();
    const int kind = o.seriesKind;
    // At most one of the three given-form flags is set. They steer the term count in drawSeries(),
    // the first term of 1 and the suffix in updateDirections().
    m_givenSigma = (kind == MGeometricSeriesOptionsRecord::kEvaluateFinite &&
                    o.finiteGiven == MGeometricSeriesOptionsRecord::kFiniteSigma) ||
                   (kind == MGeometricSeriesOptionsRecord::kNumberOfTerms &&
                    o.lengthGiven == MGeometricSeriesOptionsRecord::kLengthSigma) ||
                   (kind == MGeometricSeriesOptionsRecord::kConvergence &&
                    o.convergeGiven == MGeometricSeriesOptionsRecord::kInfiniteSigma) ||
                   (kind == MGeometricSeriesOptionsRecord::kEvaluateInfinite &&
                    o.infiniteGiven == MGeometricSeriesOptionsRecord::kInfiniteSigma);
    m_givenRelatedSequence = kind == MGeometricSeriesOptionsRecord::kEvaluateFinite &&
                             o.finiteGiven == MGeometricSeriesOptionsRecord::kRelatedSequence;
    m_givenBeginning = (kind == MGeometricSeriesOptionsRecord::kEvaluateFinite &&
                        o.finiteGiven == MGeometricSeriesOptionsRecord::kFiniteBeginning) ||
                       (kind == MGeometricSeriesOptionsRecord::kNumberOfTerms &&
                        o.lengthGiven == MGeometricSeriesOptionsRecord::kLengthBeginning) ||
                       (kind == MGeometricSeriesOptionsRecord::kConvergence &&
                        o.convergeGiven == MGeometricSeriesOptionsRecord::kInfiniteBeginning) ||
                       (kind == MGeometricSeriesOptionsRecord::kEvaluateInfinite &&
                        o.infiniteGiven == MGeometricSeriesOptionsRecord::kInfiniteBeginning);

    // n is what a sigma question of the number of terms asks for.
    m_indexLetter =
        randomVariableLetter(kind == MGeometricSeriesOptionsRecord::kNumberOfTerms &&
                                     o.lengthGiven == MGeometricSeriesOptionsRecord::kLengthSigma
                                 ? "ikm"
                                 : "iknm");
    // The wish biases the draw: 50% for convergence, 85% for infinite evaluation, and false for
    // the finite kinds.
    bool wish = false;
    if (kind == MGeometricSeriesOptionsRecord::kConvergence)
        wish = randomChance(50);
    else if (kind == MGeometricSeriesOptionsRecord::kEvaluateInfinite)
        wish = randomChance(85);
    bool drawn = false;
    for (int round = 0; round < kMaxRedraws && !drawn; ++round)
        drawn = drawSeries(wish);
    // Every try failed, so the question is flagged for a restart and left unfinished.
    if (!drawn) {
        restart = true;
        return;
    }

    questionContent = questionText();
    switch (kind) {
    case MGeometricSeriesOptionsRecord::kEvaluateFinite:
        answerContent = MMathList(MMathObject(m_value));
        break;
    case MGeometricSeriesOptionsRecord::kNumberOfTerms:
        answerContent = MMathList(MMathObject(MExpression(m_termCount)));
        break;
    case MGeometricSeriesOptionsRecord::kConvergence:
        answerContent = MMathList(MMathObject(m_converges ? "Converges" : "Diverges"));
        break;
    case MGeometricSeriesOptionsRecord::kEvaluateInfinite:
        answerContent = m_converges ? MMathList(MMathObject(m_value))
                                    : MMathList(MMathObject("No sum"));
        break;
    default:
        // The ratio-from-sum answer is the ratio, the same expression questionText() shows as r.
        answerContent = MMathList(MMathObject(m_sequence.copySecondExpression()));
        break;
    }

    // The signature combines the sequence hash, the series fingerprint and the kind.
    signature[0] = m_sequence.hash();
    signature[1] = m_series.fingerprint();
    signature[2] = kind;

    choiceCount = 5;
    // A convergence question has two choices, the answer and its opposite, and needs no walking
    // wrong answers.
    if (kind == MGeometricSeriesOptionsRecord::kConvergence) {
        choiceCount = 2;
        addDeferredChoice(CString(m_converges ? "Diverges" : "Converges"));
        return;
    }
    // Must come before the plausible() calls below, which read m_positiveTerms.
    m_positiveTerms = positiveTerms();
    // A diverging infinite series has no value, so m_value becomes the formula's value (made
    // positive for positive terms) and serves as a distractor and as the start of the walk.
    if (infiniteKind() && !m_converges)
        m_value = plausible(infiniteFormula(m_sequence.firstTerm, m_sequence.ratio));
    m_walkValue = m_value;
    if (kind == MGeometricSeriesOptionsRecord::kEvaluateInfinite) {
        // With 80% chance the other outcome is offered: "No sum" when the series converges, or the
        // formula value when it diverges.
        if (randomChance(80)) {
            if (m_converges)
                addDeferredChoice(CString("No sum"));
            else if (m_value.isLegal())
                addDeferredChoice(m_value);
        }
        // A distractor that uses 1 in place of the first term: 1 / (1 − r), made positive where
        // plausible() applies.
        if (randomChance(80)) {
            const MExpression unitFirst =
                plausible(infiniteFormula(MExpression(1), m_sequence.ratio));
            if (unitFirst.isLegal())
                addDeferredChoice(unitFirst);
        }
    } else if (kind == MGeometricSeriesOptionsRecord::kEvaluateFinite) {
        // The infinite sum's formula applied to a finite series.
        const MExpression formula =
            plausible(infiniteFormula(m_sequence.firstTerm, m_sequence.ratio));
        // Only a legal value is offered, for example not one with a zero denominator when r = 1.
        if (formula.isLegal())
            addDeferredChoice(formula);
    }
}

bool MGeometricSeriesTRVGenerator::positiveTerms() const
{
    // False when either the first term or the ratio does not evaluate to a number.
    double first = 0;
    double ratio = 0;
    return m_sequence.firstTerm.evaluate(first) && m_sequence.ratio.evaluate(ratio) && first > 0 &&
           ratio > 0;
}

MExpression MGeometricSeriesTRVGenerator::plausible(const MExpression& value) const
{
    // a_1 / (1 - r) with r > 1 is negative; a student who slips with it
    // still expects a positive sum of positive terms, a_1 / (r - 1).
    double number = 0;
    // The value is kept as it is unless the terms are positive and the value is legal, evaluates
    // to a number and is below 0. Example: a_1 = 2, r = 3 gives −1, which becomes 1 = 2 / (3 − 1).
    if (!m_positiveTerms || !value.isLegal() || !value.evaluate(number) || number >= 0)
        return value;
    MExpression negated = -value;
    negated.simplify(kStandard);
    return negated;
}

MMathList MGeometricSeriesTRVGenerator::questionText() const
{
    const MGeometricSeriesOptionsRecord& o = m_options;
    const MExpression first = m_sequence.firstTerm;
    // a_1 and r are built once and shared by the forms that show them.
    const MMathObject a1 = equationItem(subscriptedSymbol(1), first);
    const MMathObject r = equationItem(MExpression("r"), m_sequence.copySecondExpression());
    const MMathObject sep(",  ");
    const MExpression n("n");
    MMathList list;
    switch (o.seriesKind) {
    case MGeometricSeriesOptionsRecord::kEvaluateFinite:
        switch (o.finiteGiven) {
        case MGeometricSeriesOptionsRecord::kRelatedSequence:
            list = m_sequence.termList(1, m_termCount);
            break;
        case MGeometricSeriesOptionsRecord::kFiniteSigma:
            list.add(MMathObject(MExpression(m_series)));
            break;
        case MGeometricSeriesOptionsRecord::kFirstLastRatio:
        case MGeometricSeriesOptionsRecord::kFirstLastRatioCount:
            list.add(a1);
            list.add(sep);
            // kFirstLastRatio labels the last term a_n, hiding the count; kFirstLastRatioCount
            // labels it with the count, for example a_7.
            list.add(equationItem(o.finiteGiven == MGeometricSeriesOptionsRecord::kFirstLastRatio
                                      ? subscriptedSymbol("n")
                                      : subscriptedSymbol(m_termCount),
                                  m_sequence.nthTerm(m_termCount)));
            list.add(sep);
            list.add(r);
            break;
        case MGeometricSeriesOptionsRecord::kFirstRatioCount:
            list.add(a1);
            list.add(sep);
            list.add(r);
            list.add(sep);
            list.add(equationItem(n, MExpression(m_termCount)));
            break;
        // Any other finite form shows the first four terms, an ellipsis and n.
        default:
            list.add(MMathObject(m_beginning));
            list.add(MMathObject("...,  "));
            list.add(equationItem(n, MExpression(m_termCount)));
            break;
        }
        break;
    case MGeometricSeriesOptionsRecord::kNumberOfTerms: {
        const MMathObject sum = equationItem(subscriptedSymbol("n", 'S'), m_value);
        if (o.lengthGiven == MGeometricSeriesOptionsRecord::kLengthFirstRatio) {
            list.add(a1);
            list.add(sep);
            list.add(r);
            list.add(sep);
            list.add(sum);
        } else if (o.lengthGiven == MGeometricSeriesOptionsRecord::kLengthBeginning) {
            list.add(MMathObject(m_beginning));
            list.add(MMathObject("...,  "));
            list.add(sum);
        } else {
            // A copy of the series with the upper limit set to n, the unknown the question asks
            // for, so the index letter was drawn without n.
            MSummation toN = m_series;
            toN.setUpper(n);
            list.add(MMathObject(MEquation(MExpression(toN), m_value)));
        }
        break;
    }
    case MGeometricSeriesOptionsRecord::kConvergence:
    case MGeometricSeriesOptionsRecord::kEvaluateInfinite: {
        // Convergence and infinite evaluation share their given-form order, so one branch serves
        // both.
        const int given = o.seriesKind == MGeometricSeriesOptionsRecord::kConvergence
                              ? o.convergeGiven
                              : o.infiniteGiven;
        if (given == MGeometricSeriesOptionsRecord::kInfiniteFirstRatio) {
            list.add(a1);
            list.add(sep);
            list.add(r);
        } else if (given == MGeometricSeriesOptionsRecord::kInfiniteBeginning) {
            list.add(MMathObject(m_beginning));
            list.add(MMathObject("... "));
        } else {
            list.add(MMathObject(MExpression(m_series)));
        }
        break;
    }
    // The ratio-from-sum question shows a_1 and S, the value drawInfinite found.
    default:
        list.add(a1);
        list.add(sep);
        list.add(equationItem(MExpression("S"), m_value));
        break;
    }
    return list;
}

MMathList MGeometricSeriesTRVGenerator::makeWrongAnswer()
{
    const int kind = m_options.seriesKind;
    // The only wrong answer is the opposite outcome.
    if (kind == MGeometricSeriesOptionsRecord::kConvergence)
        return MMathList(MMathObject(m_converges ? "Diverges" : "Converges"));
    if (kind == MGeometricSeriesOptionsRecord::kNumberOfTerms) {
        // A wrong count drawn near the true count; a value that is not finite flags a restart.
        const double wrong = randomNearbyValue(m_termCount, 1, 0.25, 4, 999, false, 4, 4);
        if (!std::isfinite(wrong)) {
            restart = true;
            return MMathList();
        }
        return MMathList(MMathObject(MExpression(MNumber(wrong))));
    }
    // Alters m_sequence itself, so each call moves the ratio on from the last wrong ratio.
    if (kind == MGeometricSeriesOptionsRecord::kRatioFromSum) {
        m_sequence.perturb();
        return MMathList(MMathObject(m_sequence.copySecondExpression()));
    }
    // The value walks away step by step; an illegal step is taken back.
    const MExpression saved = m_walkValue;
    // Each accepted step becomes the start of the next call. A step is compared only with the
    // value it walked from, not with earlier choices.
    for (int round = 0; round < kMaxRedraws; ++round) {
        MExpression next = m_walkValue;
        next.perturbByPercent(20, 3, 50, false);
        next.simplify(kStandard);
        // An illegal step is dropped, and the round moves on from the same value.
        if (!next.isLegal())
            continue;
        // A sum of positive terms is positive: no choice says otherwise.
        double number = 0;
        // A step that does not evaluate to a number is dropped as well when the terms are
        // positive.
        if (m_positiveTerms && (!next.evaluate(number) || number <= 0))
            continue;
        if (!next.isEquivalent(saved)) {
            m_walkValue = next;
            return MMathList(MMathObject(m_walkValue));
        }
    }
    // No usable step within kMaxRedraws rounds flags the question for a restart.
    restart = true;
    return MMathList();
}

void MGeometricSeriesTRVGenerator::updateDirections()
{
    // Reads the options afresh, while the suffix flags come from the last buildQuestion().
    const MGeometricSeriesOptionsRecord o = activeOptions();
    CString suffix;
    // At most one suffix applies, since at most one flag is set.
    if (m_givenSigma)
        suffix = " Given Sigma Notation";
    else if (m_givenRelatedSequence)
        suffix = " Given the Related Sequence";
    else if (m_givenBeginning)
        suffix = " Given the Series Beginning";
    const char* prompt = nullptr;
    switch (o.seriesKind) {
    case MGeometricSeriesOptionsRecord::kEvaluateFinite:
        prompt = "Evaluate the series: ";
        setDefaultDirections(o.finiteGiven == MGeometricSeriesOptionsRecord::kRelatedSequence
                                 ? "Evaluate the related series of each sequence."
                                 : "Evaluate each geometric series described.");
        setDescription("Evaluating Finite Geometric Series" + suffix);
        break;
    case MGeometricSeriesOptionsRecord::kNumberOfTerms:
        prompt = "Determine the number of terms in the geometric series: ";
        setDefaultDirections("Determine the number of terms [n] in each geometric series.");
        setDescription("Find Length of Geometric Series" + suffix);
        break;
    case MGeometricSeriesOptionsRecord::kConvergence:
        prompt = "Converge or diverge? : ";
        setDefaultDirections("Determine if each geometric series converges or diverges.");
        setDescription("Convergence of Infinite Geometric Series" + suffix);
        break;
    case MGeometricSeriesOptionsRecord::kEvaluateInfinite:
        prompt = "Evaluate the series: ";
        setDefaultDirections("Evaluate each infinite geometric series described.");
        setDescription("Evaluating Infinite Geometric Series" + suffix);
        break;
    default:
        prompt = "Find the common ratio from the infinite geometric series: ";
        setDefaultDirections("Determine the common ratio of the infinite geometric series.");
        // The ratio kind's description has no suffix.
        setDescription("Find Common Ratio of Infinite Geometric Series");
        break;
    }
    // Multiple choice leaves 400 behind it, and the set keeps that.
    if (activeMultipleChoice())
        setSpaceTrailing(400);
    // The prompt and trailing space are set only when there is a current question.
    if (MExpQuestion* q = currentQuestion()) {
        q->setPrompt(prompt);
        q->setSpaceTrailing(spaceTrailing());
    }
}
