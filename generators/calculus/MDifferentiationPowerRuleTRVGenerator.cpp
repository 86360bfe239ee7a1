/*
 * Builds power-rule questions. buildQuestion draws one to three terms, sums them into f and
 * differentiates it. makeWrongAnswer then differentiates the same f again under error codes 301 to
 * 399, in order, and skips any result whose value matches the answer or an earlier wrong choice.
 * The answer and every wrong choice are laid out by choiceFor. choiceFor reads m_lagrange,
 * m_options and m_answerHasSecondLine, so buildQuestion must set these before any choice is made.
 */
#include "generators/calculus/MDifferentiationPowerRuleTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/DerivativeAnswers.h"
#include "generators/common/functions/NumericComparisons.h"
#include "generators/common/functions/RandomTerms.h"
#include "util/core/Random.h"

namespace {

// One shared expression x, built on first use.
const MExpression& variableX()
{
    static const MExpression x("x");
    return x;
}

// The derivative as the question writes it.
bool differentiated(const MExpression& f, int code, MExpression& out)
{
    out = f;
    if (!out.derivative('x', code))
        return false;
    out.simplifyWith(630);
    out.simplifyWith(660);
    return out.isWellFormed();
}

// The second form: simplified further, highest power first.
MExpression secondForm(const MExpression& d)
{
    MExpression s = d;
    s.simplifyWith(670);
    s.sortTermsByDegree();
    return s;
}

// Strips trailing periods and spaces before adding ": ", so "Differentiate each function with
// respect to [x]." becomes "Differentiate each function with respect to [x]: ".
CString promptOf(const CString& directions)
{
    CString prompt = directions;
    prompt.TrimRight(". ");
    prompt += ": ";
    return prompt;
}

} // namespace

M_IMPLEMENT_SERIAL(MDifferentiationPowerRuleTRVGenerator, CObject, 1)

MDifferentiationPowerRuleTRVGenerator::MDifferentiationPowerRuleTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections(directionsFor(record));
    setDescription("Power Rule for Differentiation");
}

MDifferentiationPowerRuleTRVGenerator::~MDifferentiationPowerRuleTRVGenerator() = default;

// Makes up to kTermDraws draws, stopping once m_termCount terms are accepted. A term is dropped
// when randomTerm fails or its order key nearly matches an accepted term's key.
bool MDifferentiationPowerRuleTRVGenerator::drawFunction(
    const MDifferentiationPowerRuleTRVOptionsRecord& o)
{
    const MExpression& x = variableX();
    const int r = o.coefficientBound();
    const int e = o.exponentBound();
    MExpression terms[3];
    int accepted = 0;
    for (int draw = 0; draw < kTermDraws && accepted < m_termCount; ++draw) {
        // The kind is a 1-based position among the flags passed here; the coefficient list passes
        // false in its third place, so that position is never drawn.
        const int kind =
            1 + randomEnabledIndex(o.integerExponents, o.negativeExponents, o.reciprocalPowers,
                                   o.rationalExponents, o.radicalPowers, o.constantTerms,
                                   o.letterExponents);
        const int coefficientKind =
            1 + randomEnabledIndex(o.integerCoefficients, o.rationalCoefficients, false,
                                   o.radicalCoefficients, o.letterCoefficients);
        // When both draws land on the fourth flag passed (rational exponents with radical
        // coefficients), the lowest value handed to randomTerm rises from 1 to 3.
        const int lowest = kind == 4 && coefficientKind == 4 ? 3 : 1;
        MExpression term;
        if (!randomTerm(kind, coefficientKind, lowest, e, -r, r, x, &term))
            continue;
        if (accepted == 1 && orderKeysNearlyEqual(terms[0], term, '0', '0'))
            continue;
        if (accepted == 2 && anyTwoOrderKeysNearlyEqual(terms[0], terms[1], term, '0', '0'))
            continue;
        terms[accepted++] = term;
    }
    // Fewer terms than asked for are still used; only zero accepted terms fails the draw.
    if (accepted == 0)
        return false;
    int count = accepted;
    // count is checked after the call, and the derivative is only taken when it is still above 0.
    sortAndSumTerms(terms, m_function, count, false, false, 0);
    return count > 0 && differentiated(m_function, 0, m_derivative);
}

MMathList MDifferentiationPowerRuleTRVGenerator::choiceFor(const MExpression& d) const
{
    // The second form is computed only when answerForm asks for it, either alone (1) or alongside
    // the first form (2).
    const bool withSecond = m_options.answerForm != 0;
    const MExpression s = withSecond ? secondForm(d) : MExpression();
    MMathList first;
    addDerivativeAnswer(0, m_lagrange ? 1 : 0, CString(m_lagrange ? "f" : "y"), variableX(),
                        m_options.answerForm == 1 ? s : d, MExpression(), &first);
    MVerticalList lines;
    lines.addLine(first);
    // Every choice has the answer's lines, so the layout never singles the
    // answer out.
    if (m_options.answerForm == 2 && m_answerHasSecondLine) {
        MMathList second;
        second.add(MMathObject(m_lagrange ? "          = " : "      = "));
        second.add(MMathObject(s));
        lines.addLine(second);
    }
    return MMathList(MMathObject(lines));
}

void MDifferentiationPowerRuleTRVGenerator::buildQuestion(bool variant)
{
    Q_UNUSED(variant);
    m_options = activeOptions();
    const MDifferentiationPowerRuleTRVOptionsRecord& o = m_options;
    // Notation 2 tosses a coin for each question.
    m_lagrange = o.notation == 1 || (o.notation == 2 && randomChance(50));
    // Complexity 0 to 2 gives 1 to 3 terms; complexity 3 draws the count.
    m_termCount = o.complexity == 3 ? randomInt(1, 3) : o.complexity + 1;
    // Resets the wrong-answer walk before a new function can be drawn.
    m_nextCode = kFirstErrorCode;
    m_wrong.clear();
    if (!drawFunction(o)) {
        restart = true;
        return;
    }
    // With answer form 2, the second line appears only when the second form's hash differs from
    // the derivative's hash.
    m_answerHasSecondLine =
        o.answerForm == 2 && secondForm(m_derivative).hash() != m_derivative.hash();

    const MExpression left =
        m_lagrange ? makeEvaluation(MExpression("f"), variableX()) : MExpression("y");
    questionContent = MMathList(MMathObject(MEquation(left, m_function)));
    answerContent = choiceFor(m_derivative);
    for (int& s : signature)
        s = 0;
    signature[0] = int(m_function.hash());
    signature[1] = int(m_derivative.hash());

    // Multiple choice needs the same space whatever the answer form; free response gets more room
    // when two forms are shown.
    if (activeMultipleChoice())
        setSpaceTrailing(kMultipleChoiceSpace);
    else
        setSpaceTrailing(o.answerForm == 2 ? kTwoFormsSpace : kFreeResponseSpace);
}

// m_nextCode survives between calls, so each call resumes after the last code it used.
MMathList MDifferentiationPowerRuleTRVGenerator::makeWrongAnswer()
{
    while (m_nextCode <= kLastErrorCode) {
        const int code = m_nextCode++;
        MExpression w;
        if (!differentiated(m_function, code, w))
            continue;
        // A candidate is dropped if its value equals the answer or any earlier wrong choice.
        bool known = equalInValue(w, m_derivative);
        for (const MExpression& earlier : m_wrong)
            known = known || equalInValue(w, earlier);
        if (known)
            continue;
        m_wrong.push_back(w);
        return choiceFor(w);
    }
    // The codes are spent: a new function.
    restart = true;
    return MMathList();
}

CString MDifferentiationPowerRuleTRVGenerator::directionsFor(
    const MDifferentiationPowerRuleTRVOptionsRecord& o)
{
    // The "[x]" sentence is used unless otherVariables is set. The sentence about constants a, b
    // and c is added when letters can appear as coefficients or exponents.
    CString text(o.otherVariables ? "Differentiate each function with respect to the given variable."
                                  : "Differentiate each function with respect to [x].");
    if (o.letterCoefficients || o.letterExponents)
        text += "  Problems may contain constants a, b, and c.";
    return text;
}

// Rebuilds the directions from the current options and, if a question exists, rewrites its prompt
// to match.
void MDifferentiationPowerRuleTRVGenerator::updateDirections()
{
    const CString directions = directionsFor(activeOptions());
    setDefaultDirections(directions);
    setDescription("Power Rule for Differentiation");
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(promptOf(directions));
}
