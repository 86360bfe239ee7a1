/*
 * Builds one definition-of-the-derivative question: a function of x of an enabled kind, its
 * derivative as the answer, and four wrong derivatives as choices. buildQuestion draws the
 * function, differentiates it with code 0, and gets the wrong choices from wrongDerivativeChoices,
 * which uses the engine's error codes. Any failing step sets restart and returns, leaving the
 * question to be started again. All wrong choices are added with the question, so makeWrongAnswer
 * only asks for a restart. directionsFor gives the directions text, and promptFor turns it into
 * the question prompt.
 */
#include "generators/calculus/MDifferentiationDefinitionTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/expression/FractionalPowersAsRoots.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/DerivativeAnswers.h"
#include "generators/common/functions/RandomPolynomials.h"
#include "util/core/Random.h"

#include <vector>

namespace {

// Built once on first use and returned by reference, so every caller shares the same x.
const MExpression& variableX()
{
    static const MExpression x("x");
    return x;
}

// Drops trailing periods and spaces, then adds ": ". For example, "Find y. " gives "Find y: ", and
// an empty or all-dot text gives ": ".
CString promptFor(const CString& directions)
{
    QString t(directions);
    while (!t.isEmpty() && (t.endsWith(QLatin1Char('.')) || t.endsWith(QLatin1Char(' '))))
        t.chop(1);
    return CString(t + QStringLiteral(": "));
}

} // namespace

M_IMPLEMENT_SERIAL(MDifferentiationDefinitionTRVGenerator, CObject, 1)

MDifferentiationDefinitionTRVGenerator::MDifferentiationDefinitionTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections(directionsFor(record));
    setDescription("Definition of the Derivative");
}

MDifferentiationDefinitionTRVGenerator::~MDifferentiationDefinitionTRVGenerator() = default;

// d is taken by value, so the caller's expression is left unchanged. Only the square-root kind
// gets the second rewrite to radicals.
MExpression MDifferentiationDefinitionTRVGenerator::shownDerivative(MExpression d, int kind)
{
    if (kind == kSquareRoot) {
        d.simplifyWith(641);
        rewriteFractionalPowersAsRoots(d);
    } else {
        d.simplifyWith(600);
    }
    return d;
}

MMathList MDifferentiationDefinitionTRVGenerator::answerLine(bool lagrange,
                                                             const MExpression& derivative)
{
    MMathList line;
    // Lagrange passes 1 and the name f, Leibniz passes 0 and y, both in x.
    addDerivativeAnswer(0, lagrange ? 1 : 0, CString(lagrange ? "f" : "y"), variableX(), derivative,
                        MExpression(0), &line);
    return line;
}

std::vector<MMathList> MDifferentiationDefinitionTRVGenerator::wrongDerivativeChoices(
    const MExpression& g, int kind, bool lagrange, const MMathList& answer)
{
    // The wrong derivatives by error code, in order, each unlike the answer
    // and the earlier ones in value. Past 399 every code gives the true
    // derivative, so the search stops there.
    std::vector<MMathList> wrong;
    for (int code = kFirstErrorCode; code <= kLastErrorCode && int(wrong.size()) < kWrongChoices;
         ++code) {
        // A fresh copy for each code, because derivative rewrites w in place.
        MExpression w = g;
        // A code whose derivative fails gives no choice.
        if (!w.derivative('x', code))
            continue;
        w = shownDerivative(w, kind);
        if (!w.isWellFormed())
            continue;
        const MMathList candidate = answerLine(lagrange, w);
        // A candidate is kept only if it differs in value from the answer and from every choice
        // already kept.
        bool fresh = !equalInValue(candidate, answer);
        for (const MMathList& earlier : wrong)
            fresh = fresh && !equalInValue(candidate, earlier);
        if (fresh)
            wrong.push_back(candidate);
    }
    return wrong;
}

bool MDifferentiationDefinitionTRVGenerator::drawFunction()
{
    const MExpression& x = variableX();
    MExpression g;
    switch (m_kind) {
    case kPureQuadratic:
        // The two quadratic kinds differ only in the last argument. On any failure, m_function
        // keeps its old value.
        if (!randomQuadraticPolynomial(x, 1, -5, 5, -5, 5, g, 1))
            return false;
        break;
    case kFullQuadratic:
        if (!randomQuadraticPolynomial(x, 1, -5, 5, -5, 5, g, 3))
            return false;
        break;
    case kSquareRoot: {
        MExpression line;
        if (!randomLinearPolynomial(x, 1, -5, 5, -5, 5, line, 1))
            return false;
        // The square root of a random line.
        g = makeRoot(MExpression(2), line);
        break;
    }
    case kRational:
        if (!randomRationalFunction(30, x, 1, 2, 2, g))
            return false;
        break;
    // kLinear and any other index.
    default:
        if (!randomLinearPolynomial(x, 1, -5, 5, -5, 5, g, 1))
            return false;
        break;
    }
    m_function = g;
    return true;
}

void MDifferentiationDefinitionTRVGenerator::buildQuestion(bool variant)
{
    Q_UNUSED(variant);
    const MDifferentiationDefinitionTRVOptionsRecord o = activeOptions();
    // kLagrange always uses Lagrange, the either setting uses it half the time, and any other
    // value uses Leibniz.
    m_lagrange = o.notation == MDifferentiationDefinitionTRVOptionsRecord::kLagrange ||
                 (o.notation == MDifferentiationDefinitionTRVOptionsRecord::kEitherNotation &&
                  randomChance(50));
    // The arguments follow the order of the kind constants, so the index returned serves as
    // m_kind.
    m_kind =
        randomEnabledIndex(o.linear, o.pureQuadratic, o.fullQuadratic, o.squareRoot, o.rational);
    if (!drawFunction()) {
        restart = true;
        return;
    }
    MExpression d = m_function;
    // Code 0 gives the derivative used as the answer.
    if (!d.derivative('x', 0)) {
        restart = true;
        return;
    }
    m_derivative = shownDerivative(d, m_kind);

    const MExpression left =
        m_lagrange ? makeEvaluation(MExpression("f"), variableX()) : MExpression("y");
    questionContent = MMathList(MMathObject(MEquation(left, m_function)));
    answerContent = answerLine(m_lagrange, m_derivative);
    // The hashes are cast to int.
    signature[0] = int(m_function.hash());
    signature[1] = int(m_derivative.hash());

    const std::vector<MMathList> wrong =
        wrongDerivativeChoices(m_function, m_kind, m_lagrange, answerContent);
    // Without four distinct wrong derivatives the choices cannot be filled, so the draw starts
    // over.
    if (int(wrong.size()) < kWrongChoices) {
        restart = true;
        return;
    }
    for (const MMathList& w : wrong)
        addDeferredChoice(w);

    // Multiple choice leaves fixed space; otherwise the room is as tall as the answer plus a
    // margin.
    setSpaceTrailing(activeMultipleChoice() ? kMultipleChoiceSpace
                                            : answerContent.measure().height() + kSpaceBelowAnswer);
}

MMathList MDifferentiationDefinitionTRVGenerator::makeWrongAnswer()
{
    // Every wrong choice was offered with the question; one refused there
    // starts the question again.
    restart = true;
    return MMathList();
}

CString MDifferentiationDefinitionTRVGenerator::directionsFor(
    const MDifferentiationDefinitionTRVOptionsRecord& o)
{
    // Any nonzero otherVariables picks the wording with a general variable instead of [x].
    if (o.otherVariables != 0)
        return CString("Use the definition of the derivative to find the derivative of each "
                       "function with respect to the given variable.");
    return CString("Use the definition of the derivative to find the derivative of each "
                   "function with respect to [x].");
}

void MDifferentiationDefinitionTRVGenerator::updateDirections()
{
    const CString directions = directionsFor(activeOptions());
    setDefaultDirections(directions);
    setDescription("Definition of the Derivative");
    // The prompt is refreshed only when a question exists.
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(promptFor(directions));
}
