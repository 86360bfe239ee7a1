/*
 * Builds "average rate of change" and "secant line" questions. buildQuestion draws a function with
 * drawRatesFunction, then drawInterval picks a step and a start t whose interval fits the graph
 * window. It then computes f(t), f(t + step) and the difference quotient. In line mode the
 * question lists the two points and the answer is the line through them; otherwise the question
 * gives the interval and the answer is the slope alone. makeWrongAnswer reads m_slope, m_t and
 * m_ft, so it depends on the last buildQuestion having succeeded.
 */
#include "generators/calculus/MDifferentiationSecantsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/NumericComparisons.h"
#include "generators/common/functions/NumericTests.h"
#include "util/core/Random.h"

M_IMPLEMENT_SERIAL(MDifferentiationSecantsTRVGenerator, CObject, 1)

MDifferentiationSecantsTRVGenerator::MDifferentiationSecantsTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    // The directions start from the default options in record; updateDirections replaces them when
    // the active options change.
    setDefaultDirections(directionsFor(record));
    setDescription("Average Rates of Change");
}

MDifferentiationSecantsTRVGenerator::~MDifferentiationSecantsTRVGenerator() = default;

bool MDifferentiationSecantsTRVGenerator::drawInterval()
{
    const MRatesFunction& fn = m_function;
    // Each outer try draws a new step and then up to kRatesDrawAttempts starts for it. A step
    // whose placed interval leaves the graph window is dropped for a fresh step.
    for (int tries = 0; tries < kRatesDrawAttempts; ++tries) {
        // Each branch is reached only when every earlier randomChance fails, so the later steps
        // come up only after several misses in a row.
        if (randomChance(17))
            m_step = ratesStep(3, 1);
        else if (randomChance(20))
            m_step = ratesStep(2, 1);
        else if (randomChance(25))
            m_step = ratesStep(1, 1);
        else if (randomChance(33))
            m_step = ratesStep(1, 2);
        else if (randomChance(50))
            m_step = ratesStep(1, 3);
        else
            m_step = ratesStep(1, 4);
        // The interval of a quadratic ends below 5; that of a rational
        // function at least 1 left of its asymptote when the asymptote is
        // right of 0, else right of it.
        MExpression end;
        bool placed = false;
        // Example for a quadratic: t is drawn from -5 to 3. With t = 3 and a step of 3 the end is
        // 6, which is not below kQuadraticEnd, so t is drawn again. For a pole at 4, t runs from
        // -2 to 2 and the end must stay below 3. For a pole at or left of 0, t is 1 or 2 past the
        // pole and is always accepted.
        for (int draws = 0; draws < kRatesDrawAttempts && !placed; ++draws) {
            int t = 0;
            if (!fn.rational)
                t = randomInt(-5, 3);
            else if (fn.pole > 0)
                t = fn.pole - randomInt(2, 6);
            else
                t = fn.pole + randomInt(1, 2);
            m_t = MExpression(t);
            end = simplifiedIn(m_t + m_step, 600);
            if (!fn.rational)
                placed = !isNumericallyGreaterOrEquivalent(end, MExpression(kQuadraticEnd));
            else if (fn.pole > 0)
                placed = !isNumericallyGreaterOrEquivalent(end, MExpression(fn.pole - 1));
            else
                placed = true;
        }
        // Both ends must lie inside the small window, so both plotted points show on the graph.
        if (placed && fitsGraphWindow(fn.f, end, kSmallWindow) &&
            fitsGraphWindow(fn.f, m_t, kSmallWindow))
            return true;
    }
    // Every try failed; buildQuestion then sets restart.
    return false;
}

void MDifferentiationSecantsTRVGenerator::buildQuestion(bool variant)
{
    Q_UNUSED(variant);
    const MDifferentiationInstROCTRVOptionsRecord o = activeOptions();
    m_lineMode = o.complexity == MDifferentiationInstROCTRVOptionsRecord::kLine;
    // A failed draw sets restart and returns, leaving the earlier content fields unchanged.
    if (!drawRatesFunction(o, m_function) || !drawInterval()) {
        restart = true;
        return;
    }
    const MExpression& f = m_function.f;
    // This recomputes the same end that drawInterval tested, from the stored m_t and m_step.
    const MExpression end = simplifiedIn(m_t + m_step, 600);
    m_ft = simplifiedIn(f.substituted(m_t), 600);
    const MExpression fEnd = simplifiedIn(f.substituted(end), 600);
    // Example: f = x^2 on [1, 3] gives (9 - 1) / (3 - 1) = 4.
    m_slope = simplifiedIn((fEnd - m_ft) / (end - m_t), 600);
    // Any value that did not simplify to a well-formed expression discards the whole question.
    if (!m_ft.isWellFormed() || !fEnd.isWellFormed() || !m_slope.isWellFormed()) {
        restart = true;
        return;
    }

    MMathList line = ratesFunctionLine(m_function);
    if (m_lineMode) {
        line.add(MMathObject(";  "));
        line.add(MMathObject(MOrderedPair(m_t, m_ft)));
        line.add(MMathObject(", "));
        line.add(MMathObject(MOrderedPair(end, fEnd)));
    } else {
        line.add(MMathObject(";   ["));
        line.add(MMathObject(m_t));
        line.add(MMathObject(", "));
        line.add(MMathObject(end));
        line.add(MMathObject("]"));
    }
    questionContent = wrappedLine(line);
    // The secant is drawn on the graphs only in line mode; in rate mode a null pointer is passed
    // instead.
    const MExpression secant = lineExpression(m_slope, m_t, m_ft);
    answerContent =
        wrappedLine(m_lineMode ? lineThrough(m_slope, m_t, m_ft) : MMathList(MMathObject(m_slope)));
    // The signature is cleared first, then set from the function and the interval. Two questions
    // with the same function and interval therefore get equal signatures.
    for (int& s : signature)
        s = 0;
    signature[0] = int(f.hash());
    signature[1] = hashSum(int(end.hash()), int(m_t.hash()));

    addRatesGraphs(currentQuestion(), o, m_function, m_lineMode ? &secant : nullptr, kLineCurve,
                   kLineMarks);
    // A multiple-choice question reserves a fixed space. Otherwise the space is the measured
    // answer height plus kSpaceBelowAnswer.
    setSpaceTrailing(activeMultipleChoice() ? kMultipleChoiceSpace
                                            : answerContent.measure().height() + kSpaceBelowAnswer);
}

CString
MDifferentiationSecantsTRVGenerator::directionsFor(const MDifferentiationInstROCTRVOptionsRecord& o)
{
    // Only kRate asks for the rate; every other complexity asks for the secant line.
    CString text(o.complexity == MDifferentiationInstROCTRVOptionsRecord::kRate
                     ? "For each problem, find the average rate of change of the function over "
                       "the given interval."
                     : "For each problem, find the equation of the secant line that intersects "
                       "the given points on the function.");
    if (o.provideGraph && !o.graphOfFunction)
        text += "  You may use the provided graph to sketch the function.";
    return text;
}

void MDifferentiationSecantsTRVGenerator::updateDirections()
{
    const CString directions = directionsFor(activeOptions());
    setDefaultDirections(directions);
    setDescription("Average Rates of Change");
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(ratesPrompt(directions));
}

MMathList MDifferentiationSecantsTRVGenerator::makeWrongAnswer()
{
    // The wrong choice keeps the first point (t, f(t)) and changes only the slope. Its form
    // matches the right answer's: a line or a number.
    const MExpression g = wrongSlope(m_slope);
    if (m_lineMode)
        return wrappedLine(lineThrough(g, m_t, m_ft));
    return wrappedLine(MMathList(MMathObject(g)));
}
