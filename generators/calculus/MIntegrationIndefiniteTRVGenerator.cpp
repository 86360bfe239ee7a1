/*
 * Builds one indefinite-integral question at a time. buildQuestion picks the term count from the
 * options and calls drawFunction up to kFunctionDraws times. Each call draws power terms of the
 * antiderivative, differentiates each into an integrand term, sorts and sums both sides, and may
 * rewrite the integrand as one combined expression. The question shows the integral of m_integrand
 * in x, and the answer is m_antiderivative + C. makeWrongAnswer walks the derivative error codes
 * from m_nextCode, which buildQuestion resets, so it must follow a buildQuestion; when draws or
 * codes run out, restart is set instead.
 */
#include "generators/calculus/MIntegrationIndefiniteTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MIntegral.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/expression/MSimplifyOptions.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/NumericComparisons.h"
#include "generators/common/functions/RandomTerms.h"
#include "util/core/Random.h"

namespace {

// Builds the x expression once, on first use, and hands back the same static object on every later
// call.
const MExpression& variableX()
{
    static const MExpression x("x");
    return x;
}

// Term kinds, 1 to 5 as the draw numbers them.
constexpr int kInteger = 1;
constexpr int kNegative = 2;
constexpr int kReciprocal = 3;
constexpr int kRational = 4;
constexpr int kRadical = 5;

// The exponent kind of randomTerm, its range and the tidying of the
// integrand term, by term kind.
struct KindRule
{
    // Passed as randomTerm's first argument; a tidyMode of 0 means the integrand term is left
    // untidied.
    int exponentKind;
    int tidyMode;
};

// kInteger and any unknown kind fall to {1, 0}, so no tidying. For example, kRadical gives
// exponent kind 9 and tidy mode 603.
KindRule ruleOf(int kind)
{
    switch (kind) {
    case kNegative:
        return {2, 610};
    case kReciprocal:
        return {2, 603};
    case kRational:
        return {8, 670};
    case kRadical:
        return {9, 603};
    default:
        return {1, 0};
    }
}

// The exponent bound given to randomTerm, taken from R. With R = 5, integer terms get 6, negative
// and reciprocal terms get 4, and rational and radical terms keep 5.
int highestExponent(int kind, int r)
{
    switch (kind) {
    case kInteger:
        return r + 1;
    case kNegative:
    case kReciprocal:
        return r - 1;
    default:
        return r;
    }
}

const char* const kDirections = "Evaluate each indefinite integral.";

} // namespace

M_IMPLEMENT_SERIAL(MIntegrationIndefiniteTRVGenerator, CObject, 1)

MIntegrationIndefiniteTRVGenerator::MIntegrationIndefiniteTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    // Each build already tries kFunctionDraws functions: options that allow
    // no question end soon.
    setRestartBounds(kMaxRounds, kMaxBuilds);
    setDefaultDirections(CString(kDirections));
    setDescription("Indefinite Integrals");
}

MIntegrationIndefiniteTRVGenerator::~MIntegrationIndefiniteTRVGenerator() = default;

bool MIntegrationIndefiniteTRVGenerator::drawFunction(
    const MIntegrationIndefiniteTRVOptionsRecord& o)
{
    const MExpression& x = variableX();
    const int r = o.rangeBound();
    // Decided once per drawFunction call, so each redraw of the function rolls the 50% chance
    // again.
    const bool combine = o.combineIntegrand == 2 || (o.combineIntegrand == 1 && randomChance(50));
    // Indexed by kind 1..5, with slot 0 unused. It pairs negative with reciprocal and rational
    // with radical: once one of a pair is drawn, its partner is disabled for the rest of this
    // function.
    bool drawn[6] = {};
    bool rootTerm = false;
    // Three slots cover the largest m_termCount, which is 3. The loop condition stops at
    // m_termCount, so accepted never passes it.
    MExpression antiderivatives[3];
    MExpression integrands[3];
    int accepted = 0;
    int refusedInARow = 0;
    // Ends after kTermDraws draws, once m_termCount terms are accepted, or after kRefusalsInARow
    // refusals in a row.
    for (int draw = 0; draw < kTermDraws && accepted < m_termCount; ++draw) {
        // Kinds that cannot give another power (one partner kind at a small
        // range, say) are given up on soon.
        if (refusedInARow == kRefusalsInARow)
            break;
        // Raised before any check, so every continue below counts as a refusal. An accepted term
        // resets it to 0.
        ++refusedInARow;
        const int kind = 1 + randomEnabledIndex(o.integerExponents,
                                                o.negativeExponents && !drawn[kReciprocal],
                                                o.reciprocalPowers && !drawn[kNegative],
                                                o.rationalExponents && !drawn[kRadical],
                                                o.radicalPowers && !drawn[kRational]);
        // A drawn kind stays excluded for its partner even when its term is
        // refused.
        drawn[kind] = true;
        const KindRule rule = ruleOf(kind);
        MExpression term;
        // The coefficient is drawn from -r..r. A term that randomTerm cannot produce counts as a
        // refusal.
        if (!randomTerm(rule.exponentKind, 1, 1, highestExponent(kind, r), -r, r, x, &term))
            continue;
        // A second or third term whose order key nearly matches an earlier one is refused. The
        // count check after sorting still catches any terms that merge.
        if (accepted == 1 && orderKeysNearlyEqual(antiderivatives[0], term, '0', '0'))
            continue;
        if (accepted == 2 &&
            anyTwoOrderKeysNearlyEqual(antiderivatives[0], antiderivatives[1], term, '0', '0'))
            continue;
        // The integrand term is the plain derivative (code 0). makeWrongAnswer differentiates with
        // codes 301 and up instead.
        MExpression d = term;
        if (!d.derivative('x', 0))
            continue;
        // Mode 670 alone leaves a whole coefficient over the exponent's
        // denominator unreduced (12 x^(1/3) / 3): 630 first multiplies it
        // out.
        if (rule.tidyMode == 670)
            d.simplifyWith(630);
        if (rule.tidyMode != 0)
            d.simplifyWith(rule.tidyMode);
        // A term is refused when its tidied derivative is not well formed, even if the
        // antiderivative term itself was fine.
        if (!d.isWellFormed())
            continue;
        // Records that a rational or radical term was accepted. This later lifts the complexity
        // window used when combining.
        rootTerm = rootTerm || kind == kRational || kind == kRadical;
        antiderivatives[accepted] = term;
        integrands[accepted] = d;
        ++accepted;
        refusedInARow = 0;
    }
    if (accepted < m_termCount)
        return false;
    int count = accepted;
    // sumsAndSortTerms writes the sum into its output and lowers the count when terms merge or
    // drop. Either side ending with fewer than accepted terms refuses the whole function.
    sortAndSumTerms(antiderivatives, m_antiderivative, count, false, false, 0);
    int integrandCount = accepted;
    sortAndSumTerms(integrands, m_integrand, integrandCount, false, false, 1);
    if (count != accepted || integrandCount != accepted)
        return false;
    m_combined = false;
    // A one-term integrand is never combined, so m_combined stays false.
    if (combine && accepted > 1) {
        MExpression together = m_integrand;
        MSimplifyOptions options;
        options.exponentsToRoots = 0;
        together.simplifyWith(601, &options);
        const int before = m_integrand.complexity();
        const int after = together.complexity();
        // A combination that fails, or leaves the complexity unchanged, refuses the whole
        // function. So when combine is chosen, every accepted function of two or three terms ends
        // up combined.
        if (!together.isWellFormed() || after == before)
            return false;
        if (!rootTerm) {
            // Without root terms, the combined complexity must land in 6..8 for two terms or 8..11
            // for three. For example, a complexity of 9 with two terms is refused.
            const bool fits = accepted == 2 ? after >= 6 && after <= 8 : after >= 8 && after <= 11;
            if (!fits)
                return false;
        }
        m_integrand = together;
        m_combined = true;
    }
    // Mode 644 matches wrongDerivative, so the right choice is tidied the same way as the wrong
    // ones.
    m_antiderivative.simplifyWith(644);
    return m_antiderivative.isWellFormed() && m_integrand.isWellFormed();
}

bool MIntegrationIndefiniteTRVGenerator::wrongDerivative(const MExpression& a, int code,
                                                         MExpression& out)
{
    // Works on a copy of a; the derivative with the error code is taken in place on out.
    out = a;
    if (!out.derivative('x', code))
        return false;
    out.simplifyWith(644);
    return out.isWellFormed();
}

MMathList MIntegrationIndefiniteTRVGenerator::choiceFor(const MExpression& a)
{
    MMathList list;
    // An antiderivative equivalent to 0 leaves only "C" in the choice.
    if (a.isNotEquivalent(MExpression(0))) {
        list.add(MMathObject(a));
        list.add(MMathObject(" + "));
    }
    list.add(MMathObject(MExpression("C")));
    return list;
}

void MIntegrationIndefiniteTRVGenerator::buildQuestion(bool variant)
{
    Q_UNUSED(variant);
    const MIntegrationIndefiniteTRVOptionsRecord o = activeOptions();
    // Complexity 0, 1 and 2 give 1, 2 and 3 terms; complexity 3 draws a count from 1..3 for each
    // question.
    m_termCount = o.complexity == 3 ? randomInt(1, 3) : o.complexity + 1;
    // Resets the error codes and the earlier wrong choices, so makeWrongAnswer starts again at 301
    // for this question.
    m_nextCode = kFirstErrorCode;
    m_wrong.clear();
    bool found = false;
    for (int draw = 0; draw < kFunctionDraws && !found; ++draw)
        found = drawFunction(o);
    if (!found) {
        // No function passed, so restart is set and the question content is left as it was.
        restart = true;
        return;
    }

    // No bounds: an indefinite integral in x.
    MIntegral integral;
    integral.setParts(m_integrand, variableX());
    questionContent = MMathList(MMathObject(MExpression(integral)));
    answerContent = choiceFor(m_antiderivative);
    // Clears every signature slot, then fills only the first two, from the hashes of the
    // antiderivative and the integrand.
    for (int& s : signature)
        s = 0;
    signature[0] = int(m_antiderivative.hash());
    signature[1] = int(m_integrand.hash());

    // Multiple choice gets a fixed trailing space; otherwise the space is the answer's measured
    // height plus kSpaceBelowAnswer.
    if (activeMultipleChoice())
        setSpaceTrailing(kMultipleChoiceSpace);
    else
        setSpaceTrailing(answerContent.measure().height() + kSpaceBelowAnswer);
}

MMathList MIntegrationIndefiniteTRVGenerator::makeWrongAnswer()
{
    // m_nextCode persists across calls, so each error code is tried at most once per question.
    while (m_nextCode <= kLastErrorCode) {
        const int code = m_nextCode++;
        MExpression w;
        if (!wrongDerivative(m_antiderivative, code, w))
            continue;
        // A bare "C" would stand apart from the other choices.
        bool refused = w.isEquivalent(MExpression(0)) || equalInValue(w, m_antiderivative);
        // Compared by value against every earlier wrong choice, so no two choices repeat and none
        // equals the right answer.
        for (const MExpression& earlier : m_wrong)
            refused = refused || equalInValue(w, earlier);
        if (refused)
            continue;
        m_wrong.push_back(w);
        return choiceFor(w);
    }
    // The codes are spent: a new function.
    restart = true;
    return MMathList();
}

void MIntegrationIndefiniteTRVGenerator::updateDirections()
{
    // Sets the same directions and description as the constructor.
    setDefaultDirections(CString(kDirections));
    setDescription("Indefinite Integrals");
    // The prompt is only set when a current question exists.
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt("Evaluate each indefinite integral: ");
}
