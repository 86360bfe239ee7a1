/*
 * Builds the "instantaneous rates of change" questions. buildQuestion reads the active options,
 * then draws a function and a point t, then takes the derivative and evaluates f(t) and f'(t). If
 * any step fails, it sets restart and returns. The question shows the function with either t or
 * the point (t, f(t)), and the answer is either the slope or the tangent line. makeWrongAnswer
 * reuses m_slope, m_t and m_ft as buildQuestion left them, so it only makes sense after a
 * successful build.
 */
#include "generators/calculus/MDifferentiationInstROCTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/NumericTests.h"
#include "util/core/Random.h"

M_IMPLEMENT_SERIAL(MDifferentiationInstROCTRVGenerator, CObject, 1)

MDifferentiationInstROCTRVGenerator::MDifferentiationInstROCTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections(directionsFor(record));
    setDescription("Instantaneous Rates of Change");
}

MDifferentiationInstROCTRVGenerator::~MDifferentiationInstROCTRVGenerator() = default;

// Draws the step and t together, up to kRatesDrawAttempts times, and keeps the first pair where
// both t and t plus the step lie inside kSmallWindow.
bool MDifferentiationInstROCTRVGenerator::drawPoint()
{
    const MRatesFunction& fn = m_function;
    for (int tries = 0; tries < kRatesDrawAttempts; ++tries) {
        // One chance test picks ratesStep(1, 2). If it fails, a second test picks between
        // ratesStep(1, 3) and ratesStep(1, 4).
        if (randomChance(33))
            m_step = ratesStep(1, 2);
        else if (randomChance(50))
            m_step = ratesStep(1, 3);
        else
            m_step = ratesStep(1, 4);
        // Non-rational functions take t from randomInt(-5, 3). For a rational function, t is
        // offset from the pole by an amount drawn from a positive range: below a positive pole,
        // above any other pole. For example, pole 4 gives t = 4 - randomInt(2, 6).
        int t = 0;
        if (!fn.rational)
            t = randomInt(-5, 3);
        else if (fn.pole > 0)
            t = fn.pole - randomInt(2, 6);
        else
            t = fn.pole + randomInt(1, 2);
        m_t = MExpression(t);
        // Both ends are checked, because the step also goes into the signature.
        const MExpression end = simplifiedIn(m_t + m_step, 600);
        if (fitsGraphWindow(fn.f, end, kSmallWindow) && fitsGraphWindow(fn.f, m_t, kSmallWindow))
            return true;
    }
    // Every attempt missed the window; buildQuestion turns this into a restart.
    return false;
}

void MDifferentiationInstROCTRVGenerator::buildQuestion(bool variant)
{
    Q_UNUSED(variant);
    const MDifferentiationInstROCTRVOptionsRecord o = activeOptions();
    // Line mode asks for the tangent line; otherwise the question asks for the rate itself.
    m_lineMode = o.complexity == MDifferentiationInstROCTRVOptionsRecord::kLine;
    if (!drawRatesFunction(o, m_function) || !drawPoint()) {
        restart = true;
        return;
    }
    const MExpression& f = m_function.f;
    MExpression derivative = f;
    // Code 0 asks for the plain derivative; the sibling power-rule generator passes its error
    // codes in this same argument.
    if (!derivative.derivative('x', 0)) {
        restart = true;
        return;
    }
    derivative.simplifyWith(600);
    // f(t) and f'(t) are kept in members for the answer, the tangent and the wrong choices.
    m_ft = simplifiedIn(f.substituted(m_t), 600);
    m_slope = simplifiedIn(derivative.substituted(m_t), 600);
    if (!m_ft.isWellFormed() || !m_slope.isWellFormed()) {
        restart = true;
        return;
    }

    // In line mode the question gives the point (t, f(t)); otherwise it gives only t.
    MMathList line = ratesFunctionLine(m_function);
    if (m_lineMode) {
        line.add(MMathObject(";  "));
        line.add(MMathObject(MOrderedPair(m_t, m_ft)));
    } else {
        line.add(MMathObject(";   "));
        line.add(MMathObject(m_t));
    }
    questionContent = wrappedLine(line);
    // The tangent is only drawn on the graph in line mode; otherwise addRatesGraphs gets nullptr.
    const MExpression tangent = lineExpression(m_slope, m_t, m_ft);
    answerContent =
        wrappedLine(m_lineMode ? lineThrough(m_slope, m_t, m_ft) : MMathList(MMathObject(m_slope)));
    // Every signature slot is cleared first, so only the function's hash and the combined hash of
    // t plus the step and t tell questions apart.
    for (int& s : signature)
        s = 0;
    signature[0] = int(f.hash());
    const MExpression end = simplifiedIn(m_t + m_step, 600);
    signature[1] = hashSum(int(end.hash()), int(m_t.hash()));

    addRatesGraphs(currentQuestion(), o, m_function, m_lineMode ? &tangent : nullptr, kLineCurve,
                   kLineMarks);
    setSpaceTrailing(activeMultipleChoice() ? kMultipleChoiceSpace
                                            : answerContent.measure().height() + kSpaceBelowAnswer);
}

// The sentence about the graph is added only when a graph is provided and it is not the graph of
// the function.
CString
MDifferentiationInstROCTRVGenerator::directionsFor(const MDifferentiationInstROCTRVOptionsRecord& o)
{
    CString text(o.complexity == MDifferentiationInstROCTRVOptionsRecord::kLine
                     ? "For each problem, find the equation of the tangent line to the function "
                       "at the given point."
                     : "For each problem, find the instantaneous rate of change of the function "
                       "at the given value.");
    if (o.provideGraph && !o.graphOfFunction)
        text += "  You may use the provided graph to sketch the function.";
    return text;
}

// Rebuilds the directions from the current options and, if a question exists, rewrites its prompt
// to match.
void MDifferentiationInstROCTRVGenerator::updateDirections()
{
    const CString directions = directionsFor(activeOptions());
    setDefaultDirections(directions);
    setDescription("Instantaneous Rates of Change");
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(ratesPrompt(directions));
}

// The wrong slope keeps the stored t and f(t), so in line mode every wrong line still passes
// through the given point.
MMathList MDifferentiationInstROCTRVGenerator::makeWrongAnswer()
{
    const MExpression g = wrongSlope(m_slope);
    if (m_lineMode)
        return wrappedLine(lineThrough(g, m_t, m_ft));
    return wrappedLine(MMathList(MMathObject(g)));
}
