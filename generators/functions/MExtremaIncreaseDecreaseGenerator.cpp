/*
 * Generates questions that give a function by equation, graph or both and ask for its extrema, its
 * intervals of increase and decrease, or both. buildQuestion draws a function through
 * randomFunction, stores the simplified form in m_function, and passes analyse's lists to
 * buildAnswer, which writes one line per kind of result. makeWrongAnswer runs the same draw,
 * analyse and build path on new functions. directionsFor picks the wording from the options, and
 * updateDirections reuses that text as the prompt.
 */
#include "generators/functions/MExtremaIncreaseDecreaseGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MVerticalList.h"
#include "Common/numbers/MTerm.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MExpQuestion.h"
#include "generators/common/ChoiceFormat.h"
#include "generators/common/functions/ExtremaFunctions.h"
#include "generators/common/functions/FunctionsAtPoints.h"
#include "generators/common/functions/RandomPolynomials.h"
#include "generators/common/functions/SignAnalysis.h"
#include "generators/common/functions/SmoothFunctions.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <QByteArray>

namespace {

using Set = MExtremaIncreaseDecreaseGenerator;

// Colours are 0x00BBGGRR.
constexpr int kCurveColour = 0xAA0000;
constexpr int kMarkColour = 0xFF0000;

MExpression simplified(MExpression e, int mode)
{
    e.simplifyWith(mode);
    return e;
}

int randomNonZeroCoefficient()
{
    return randomInt(-5, 5, true);
}

bool isInfinite(const MExpression& e)
{
    const MExpression infinity{MTerm(char(3), 1, 1)};
    // Both the term and its negation match, so an interval end on either side stays exact instead
    // of being evaluated.
    return e.isEquivalent(infinity) || e.isEquivalent(simplified(MExpression(-1) * infinity, 600));
}

MExpression roundedCoordinate(const MExpression& e)
{
    if (isInfinite(e))
        return e;
    double v = 0;
    // Anything that does not evaluate to a number stays symbolic. The rest becomes a rounded
    // value, so answers show approximations as the directions ask.
    if (!e.evaluate(v))
        return e;
    return MExpression(roundToFraction(v, 10));
}

// The rounded pairs of a list, ", " between them, appended to the line.
void appendPairs(MMathList& line, const MMathList& pairs)
{
    for (int i = 0; i < pairs.getCount(); ++i) {
        // Members of the list that are not ordered pairs are skipped.
        const MOrderedPair* pair = pairs.getAt(i)->orderedPair();
        if (!pair)
            continue;
        if (i > 0)
            line.add(MMathObject(", "));
        line.add(MMathObject(Set::roundedPair(*pair)));
    }
}

// The singular label for one pair, the plural for more, none for none.
void appendLabelled(MMathList& line, const MMathList& pairs, const char* singular,
                    const char* plural)
{
    // With no pairs nothing is added here; buildAnswer writes its own text for that case first.
    if (pairs.getCount() == 1)
        line.add(MMathObject(singular));
    else if (pairs.getCount() > 1)
        line.add(MMathObject(plural));
    appendPairs(line, pairs);
}

} // namespace

M_IMPLEMENT_SERIAL(MExtremaIncreaseDecreaseGenerator, CObject, 1)

MExtremaIncreaseDecreaseGenerator::MExtremaIncreaseDecreaseGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Approximating Extrema");
}

MExtremaIncreaseDecreaseGenerator::~MExtremaIncreaseDecreaseGenerator() = default;

bool MExtremaIncreaseDecreaseGenerator::randomFunction(
    const MExtremaIncreaseDecreaseOptionsRecord& options, const MExpression& x, MExpression& out)
{
    const bool extremaOnly = options.m_nFind == MExtremaIncreaseDecreaseOptionsRecord::kFindExtrema;
    const bool allHave = options.m_bAllHaveExtrema != 0;
    // Two of the flags follow extremaOnly, so the families open to the draw depend on what the
    // question asks for.
    const int family = randomEnabledIndex(true, true, true, false, true, extremaOnly, false,
                                          false, false, false, extremaOnly);
    switch (family) {
    case 1:
        // A cubic may have no turning point. It is drawn only when not every function must have
        // extrema, and then one time in five.
        if (!allHave && randomChance(20)) {
            if (!randomCubicPolynomial(x, 1, -3, 3, 0, 0, out, 4))
                return false;
            out.simplifyWith(603);
            return true;
        }
        return randomSmoothFunction(3, x, out, 0, 0, 0);
    case 2:
        return randomSmoothFunction(4, x, out, 0, 2, 0);
    case 4: {
        if (randomChance(75)) {
            const int kind = 5 + randomEnabledIndex(!allHave, true, false, false, true);
            const int e = kind == 5 ? randomNonZeroCoefficient() : randomInt(-4, 4, true);
            return randomFunctionAtPoints(kind, x, MExpression(e), MExpression(0), out);
        }
        // This builds x^2/(a·x + a·c). Since d = a·c, the denominator is a(x + c), which is zero
        // at x = -c. For example, a=3, c=-2 gives x^2/(3x - 6).
        const int a = randomInt(2, 4);
        const int c = randomInt(-2, 2, true);
        const MExpression d = simplified(MExpression(a) * MExpression(c), 600);
        out = (x ^ MExpression(2)) / (MExpression(a) * x + d);
        if (randomChance(50))
            out = -out;
        return true;
    }
    case 5: {
        const bool even = randomChance(50);
        MExpression exponent;
        int a = 0;
        // A cube root of a linear term only rises or only falls, so it has no extremum. The 2/3
        // power has a cusp at the zero of a·x + d, which is why it is forced when every function
        // must have extrema.
        if (even || allHave) {
            a = randomInt(-7, 7, true);
            exponent = MExpression(2) / MExpression(3);
        } else {
            a = randomInt(1, 7);
            exponent = MExpression(1) / MExpression(3);
        }
        const int c = randomInt(-6, 6, true);
        // d = a·c again puts the zero of a·x + d at x = -c.
        const MExpression d = simplified(MExpression(a) * MExpression(c), 604);
        out = (MExpression(a) * x + d) ^ exponent;
        if (randomChance(50))
            out = -out;
        return true;
    }
    case 10:
        randomExtremaFunction(x, out, false, false);
        return true;
    default:
        return randomSmoothFunction(2, x, out, 0, 0, 0);
    }
}

Set::Analysis MExtremaIncreaseDecreaseGenerator::analyse(const MExpression& f)
{
    Analysis found;
    MExpression derivative = f;
    const CString symbols = f.variableSymbols(true, true);
    // The derivative is taken in the function's first letter, or in x when it has none.
    const char symbol = symbols.IsEmpty() ? 'x' : symbols[0];
    if (!derivative.differentiate(symbol, 0))
        return found;
    derivative.simplifyWith(600);
    MSolutionSet critical;
    findCriticalPoints(f, derivative, critical, false);
    for (int i = 0; i < critical.getCount(); ++i) {
        MExpression p;
        if (!critical.getSolution(i, p))
            continue;
        // Each critical point is classified three times. The last argument selects which pair of
        // lists receives it: all relative, relative only, or absolute.
        classifyExtremumAt(f, p, found.relativeMinima, found.relativeMaxima, false, 0);
        classifyExtremumAt(f, p, found.relativeOnlyMinima, found.relativeOnlyMaxima, false, 1);
        classifyExtremumAt(f, p, found.absoluteMinima, found.absoluteMaxima, false, 2);
    }
    findIncreaseDecreaseIntervals(f, derivative, found.increasing, found.decreasing,
                                  MExpression(0), false, 0);
    return found;
}

MOrderedPair MExtremaIncreaseDecreaseGenerator::roundedPair(const MOrderedPair& pair)
{
    return MOrderedPair(roundedCoordinate(pair.x), roundedCoordinate(pair.y));
}

MMathList
MExtremaIncreaseDecreaseGenerator::buildAnswer(const MExtremaIncreaseDecreaseOptionsRecord& options,
                                               const Analysis& a)
{
    MVerticalList lines;
    if (options.m_nFind == MExtremaIncreaseDecreaseOptionsRecord::kFindExtrema ||
        options.m_nFind == MExtremaIncreaseDecreaseOptionsRecord::kFindBoth) {
        // Without differentiation there is one line for minima and one for maxima, each opening
        // with its no-result text when empty.
        if (!options.m_bDifferentiateExtrema) {
            MMathList minima;
            if (a.relativeMinima.getCount() == 0)
                minima.add(MMathObject("No relative minima."));
            appendLabelled(minima, a.relativeMinima, "Relative minimum: ", "Relative minima: ");
            lines.addLine(minima);
            MMathList maxima;
            if (a.relativeMaxima.getCount() == 0)
                maxima.add(MMathObject("No relative maxima."));
            appendLabelled(maxima, a.relativeMaxima, "Relative maximum: ", "Relative maxima: ");
            lines.addLine(maxima);
        } else {
            MMathList relativeMinima;
            // The no-result text depends on the full relative list, while the pairs come from the
            // relative-only list. The line is dropped when it ends up empty.
            if (a.relativeMinima.getCount() == 0)
                relativeMinima.add(MMathObject("No absolute or relative minima."));
            appendLabelled(relativeMinima, a.relativeOnlyMinima, "Relative minimum: ",
                           "Relative minima: ");
            if (relativeMinima.getCount() > 0)
                lines.addLine(relativeMinima);
            MMathList absoluteMinima;
            appendLabelled(absoluteMinima, a.absoluteMinima, "Absolute minimum: ",
                           "Absolute minima: ");
            lines.addLine(absoluteMinima);
            MMathList relativeMaxima;
            if (a.relativeMaxima.getCount() == 0)
                relativeMaxima.add(MMathObject("No absolute or relative maxima."));
            appendLabelled(relativeMaxima, a.relativeOnlyMaxima, "Relative maximum: ",
                           "Relative maxima: ");
            if (relativeMaxima.getCount() > 0)
                lines.addLine(relativeMaxima);
            MMathList absoluteMaxima;
            appendLabelled(absoluteMaxima, a.absoluteMaxima, "Absolute maximum: ",
                           "Absolute maxima: ");
            lines.addLine(absoluteMaxima);
        }
    }
    if (options.m_nFind == MExtremaIncreaseDecreaseOptionsRecord::kFindIntervals ||
        options.m_nFind == MExtremaIncreaseDecreaseOptionsRecord::kFindBoth) {
        MMathList intervals;
        // Increase and decrease share one line, each with its own no-result text.
        intervals.add(MMathObject("Increasing: "));
        if (a.increasing.getCount() == 0)
            intervals.add(MMathObject("No intervals exist."));
        appendPairs(intervals, a.increasing);
        intervals.add(MMathObject("  Decreasing: "));
        if (a.decreasing.getCount() == 0)
            intervals.add(MMathObject("No intervals exist."));
        appendPairs(intervals, a.decreasing);
        lines.addLine(intervals);
    }
    return MMathList(MMathObject(lines));
}

void MExtremaIncreaseDecreaseGenerator::buildQuestion(bool)
{
    const MExtremaIncreaseDecreaseOptionsRecord options = activeOptions();
    // Notation 1 always uses f(x), 2 chooses per question, and any other value uses y.
    bool functionNotation = options.m_nNotation == 1;
    if (options.m_nNotation == 2)
        functionNotation = randomChance(50);
    const MExpression x("x");
    MExpression f;
    if (!randomFunction(options, x, f)) {
        restart = true;
        return;
    }
    // The unsimplified form is what the equation displays. The simplified f is the one graphed,
    // analysed and hashed.
    const MExpression shown = f;
    f.simplifyWith(603);
    m_function = f;

    MMathList question;
    // Given graph hides the equation and given equation hides the graph. Any other value shows
    // both, with the graph on a line of its own.
    if (options.m_nGiven != MExtremaIncreaseDecreaseOptionsRecord::kGivenGraph) {
        const MExpression left = functionNotation ? makeEvaluation(MExpression("f"), x)
                                                  : MExpression("y");
        MVerticalList equation;
        equation.addLine(MMathObject(MEquation(left, shown)));
        question.add(MMathObject(equation));
    }
    if (options.m_nGiven != MExtremaIncreaseDecreaseOptionsRecord::kGivenEquation) {
        // The window runs from -8 to 8 on both axes.
        MGeometryGraph graph(-8, 8, -8, 8, kGraphSize, kGraphSize, CString());
        graph.setXVariable("x");
        graph.setYVariable(functionNotation ? "f(x)" : "y");
        graph.buildAxesAndGrid(1, 1, 1, 1, MGeometryGraph::PlainNumbers,
                               MGeometryGraph::PlainNumbers, 0);
        graph.plotFunction(f, kCurveColour, kMarkColour, 1, 1, 1, 1, 0.01, nullptr);
        if (question.getCount() == 0)
            question.add(MMathObject(graph));
        else
            question.appendObjectLine(MMathObject(graph));
    }
    questionContent = question;
    answerContent = buildAnswer(options, analyse(f));
    signature[0] = int(f.hash());
    // Multiple choice takes a fixed space. Otherwise the space is the answer's measured height
    // plus a margin.
    setSpaceTrailing(activeMultipleChoice()
                         ? kMultipleChoiceSpace
                         : answerContent.measure().height() + kSpaceBelowAnswer);
}

MMathList MExtremaIncreaseDecreaseGenerator::makeWrongAnswer()
{
    // The framework counts this candidate already; from the 81st to the
    // 98th a number stands in, in case the functions run out of answers
    // that differ.
    const int attempt = candidateCount - 1;
    // With candidateCount 81 the attempt is 80, the first of 18 attempts that return a plain
    // integer from -10 to 10. From candidateCount 99 on, functions are drawn again.
    if (attempt >= 80 && attempt <= 97)
        return MMathList(MMathObject(MExpression(randomInt(-10, 10))));
    const MExtremaIncreaseDecreaseOptionsRecord options = activeOptions();
    // Until one wrong choice shows its numbers as the answer does (whole
    // numbers and tenths in the same places), a few functions are tried for
    // one that does, so that the answer is not the only choice of its look.
    const CString answerFormat = numberFormat(answerContent);
    bool matched = false;
    // Choices 1 to 4 of the current question are checked; an empty choice never counts as a match.
    if (const MExpQuestion* q = currentQuestion())
        for (int i = 1; i < 5 && !matched; ++i)
            matched = q->choice(i).getCount() > 0 && numberFormat(q->choice(i)) == answerFormat;
    // Once some choice matches, a single draw is enough. Otherwise up to kFormatTries draws look
    // for a candidate with the answer's format.
    const int tries = matched ? 1 : kFormatTries;
    MMathList candidate;
    for (int i = 0; i < tries; ++i) {
        MExpression g;
        if (!randomFunction(options, MExpression("x"), g))
            continue;
        g.simplifyWith(603);
        candidate = buildAnswer(options, analyse(g));
        if (matched || numberFormat(candidate) == answerFormat)
            break;
    }
    // If no draw matched, the last one built is returned. If every draw failed, candidate is
    // empty.
    return candidate;
}

const char* MExtremaIncreaseDecreaseGenerator::directionsFor(
    const MExtremaIncreaseDecreaseOptionsRecord& options)
{
    // Every Given value except equation-only shows a graph, and then the directions leave out the
    // graphing calculator.
    const bool graph = options.m_nGiven != MExtremaIncreaseDecreaseOptionsRecord::kGivenEquation;
    const bool absolute = options.m_bDifferentiateExtrema != 0;
    switch (options.m_nFind) {
    case MExtremaIncreaseDecreaseOptionsRecord::kFindExtrema:
        if (absolute)
            return graph ? "Approximate all points of relative and absolute extrema of each "
                           "function."
                         : "Use a graphing calculator to approximate all points of relative and "
                           "absolute extrema of each function.";
        return graph ? "Approximate all points of relative extrema of each function."
                     : "Use a graphing calculator to approximate all points of relative extrema "
                       "of each function.";
    case MExtremaIncreaseDecreaseOptionsRecord::kFindIntervals:
        return graph ? "Approximate the intervals where each function is increasing and "
                       "decreasing."
                     : "Use a graphing calculator to approximate the open intervals where each "
                       "function is increasing and decreasing.";
    // The default case covers finding both and any other m_nFind value.
    default:
        if (absolute)
            return graph ? "Approximate all points of relative and absolute extrema of each "
                           "function.  Then approximate the open intervals where each function "
                           "is increasing and decreasing."
                         : "Use a graphing calculator to approximate all points of relative and "
                           "absolute extrema of each function.  Then approximate the open "
                           "intervals where each function is increasing and decreasing.";
        return graph ? "Approximate all points of relative extrema of each function.  Then "
                       "approximate the open intervals where each function is increasing and "
                       "decreasing."
                     : "Use a graphing calculator to approximate all points of relative extrema "
                       "of each function.  Then approximate the open intervals where each "
                       "function is increasing and decreasing.";
    }
}

void MExtremaIncreaseDecreaseGenerator::updateDirections()
{
    const MExtremaIncreaseDecreaseOptionsRecord options = activeOptions();
    const char* directions = directionsFor(options);
    setDefaultDirections(directions);
    switch (options.m_nFind) {
    case MExtremaIncreaseDecreaseOptionsRecord::kFindExtrema:
        setDescription("Approximating Extrema");
        break;
    case MExtremaIncreaseDecreaseOptionsRecord::kFindIntervals:
        setDescription("Approximating Intervals of Increase/Decrease");
        break;
    default:
        setDescription("Approximating Extrema and Intervals of Increase/Decrease");
        break;
    }
    QByteArray prompt(directions);
    // Example: "...of each function." loses its trailing period and then gains ": " to become the
    // prompt.
    while (!prompt.isEmpty() && (prompt.endsWith('.') || prompt.endsWith(' ')))
        prompt.chop(1);
    prompt += ": ";
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(prompt.constData());
}

// A preset subkind: the same generator, with its record starting at finding intervals only.
M_IMPLEMENT_PRESET_SUBKIND(MFunctionsIncreaseDecreaseGenerator, MExtremaIncreaseDecreaseGenerator)
{
    record.m_nFind = MExtremaIncreaseDecreaseOptionsRecord::kFindIntervals;
}
