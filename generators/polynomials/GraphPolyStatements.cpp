// The texts and graphs of the polynomial-graph questions: the question with
// its graphs, the statements of a polynomial (turns, zeros, intercepts, end
// behaviour) and the answer graph that carries them.

#include "generators/polynomials/MGraphPolyFunctionsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "graphics/elements/MLabel.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"
#include "util/core/Scanning.h"

#include <memory>

namespace {

constexpr int kLabelFontSize = -140;
// The label's left edge beyond the graph's right edge, in layout units.
constexpr int kLabelGap = 204;

MExpression infinity(int sign)
{
    return MExpression(MTerm(MSymbol::Infinity, 1, sign));
}

MMathList text(const char* words)
{
    return MMathList(MMathObject(words));
}

MExpression functionOfX()
{
    return makeEvaluation(MExpression("f"), MExpression("x"), 1);
}

} // namespace

// A square graph, size by size, over −8 to 8 on both axes; the caller takes the new object.
MGeometryGraph* MGraphPolyFunctionsTRVGenerator::newGraph(int size)
{
    return new MGeometryGraph(-8, 8, -8, 8, size, size, 1, 1, 1, 1, CString(),
                              MGeometryGraph::PlainNumbers, MGeometryGraph::PlainNumbers, 0);
}

MMathList MGraphPolyFunctionsTRVGenerator::questionList()
{
    MMathList list;
    // The first line of every question is f(x) = the polynomial.
    list.add(MMathObject(MEquation(functionOfX(), polynomial)));
    if (m_options.graphFunction && m_options.provideBlankGraph) {
        // Both graphs have the work size; the work graph stays blank for the student.
        std::unique_ptr<MGeometryGraph> work(newGraph(kWorkGraph));
        std::unique_ptr<MGeometryGraph> overlay(newGraph(kWorkGraph));
        // The overlay keeps only what the drawing adds, in red: over the
        // blank graph it is the answer.
        const int own = overlay->elementCount();
        drawFunctionOnGraph(*overlay, polynomial, kWorkGraph);
        overlay->setColor(kOverlayColour, nullptr, true);
        // setColor has already tinted everything, so deleting index 0 `own` times removes the
        // elements the graph started with, and only the drawn ones stay red.
        for (int i = 0; i < own; ++i)
            overlay->deleteElementAt(0);
        // Without a current question, both graphs are freed when the unique_ptrs leave scope.
        if (MExpQuestion* q = currentQuestion()) {
            q->setWorkShape(work.release());
            q->setAnswerShape(overlay.release());
        }
    }
    if (m_options.provideFunctionGraph) {
        auto* graph = newGraph(kQuestionGraph);
        graph->plotFunction(polynomial, kCurveColour, kAsymptoteColour, 1, 0, 0, 0, 0.01, nullptr);
        list.appendLine(MMathList(MMathObject(static_cast<MShape*>(graph))));
    }
    return list;
}

MMathList MGraphPolyFunctionsTRVGenerator::answerList(const MExpression& f, bool wrong)
{
    // Text answers are the statements themselves; for a wrong choice they are perturbed.
    if (!m_options.graphFunction)
        return propertiesList(f, wrong);
    // A graph answer always carries the right statements of its polynomial.
    std::unique_ptr<MGeometryGraph> graph(newGraph(kChoiceGraph));
    drawFunctionOnGraph(*graph, f, kChoiceGraph);
    graph->alignToTextLine(240);
    MMathList list;
    list.add(MMathObject(static_cast<const MShape&>(*graph)));
    return list;
}

void MGraphPolyFunctionsTRVGenerator::drawFunctionOnGraph(MGeometryGraph& graph,
                                                          const MExpression& f, int size)
{
    // The curve is drawn only for graph answers, but the statements label is added whenever
    // statementCount is positive.
    if (m_options.graphFunction)
        graph.plotFunction(f, kCurveColour, kAsymptoteColour, 1, 0, 0, 0, 0.01, nullptr);
    if (statementCount <= 0)
        return;
    MMathList statements = propertiesList(f, false);
    statements.setFontSize(kLabelFontSize);
    // s is half the size: for a size of 600 the label sits at (504, 300).
    const int s = size / 2;
    // Level with the top edge, beside the right one.
    auto* label = new MLabel(statements, MPoint(s + kLabelGap, s), MVector(0, 0), CString());
    label->setAnchor(0);
    graph.addElement(label);
}

MMathList MGraphPolyFunctionsTRVGenerator::limitLine(int side, const MExpression& value) const
{
    MMathList line;
    // With several parts, each limit line is indented three spaces under the "End behavior"
    // heading.
    if (partCount > 1)
        line.add(MMathObject("   "));
    const MExpression x("x");
    const MExpression limit = makeLimit(x, infinity(side < 0 ? -1 : 1), functionOfX(), 0);
    line.add(MMathObject(MEquation(limit, value)));
    return line;
}

MMathList MGraphPolyFunctionsTRVGenerator::propertiesList(const MExpression& f, bool wrong)
{
    // A statement gets its heading only when more than one part is shown.
    const bool headings = partCount > 1;
    MVerticalList lines;
    auto headed = [headings](const char* heading) {
        return headings ? text(heading) : MMathList();
    };

    if (m_options.stateTurns) {
        // At most degree − 1 turns. Half the time a wrong answer moves this by one either way:
        // degree 4 gives 3, shown wrong as 2 or 4.
        int turns = f.degree(false, false) - 1;
        if (wrong && randomChance(50))
            turns += randomInt(-1, 1, true);
        const CString number = formatCString("%i", turns);
        lines.addLine(text(headings ? ("Max # turns: " + number).constData() : number.constData()));
    }

    bool listAll = false;
    if (m_options.asksZeros()) {
        // zeroSet is a member refilled on each call; the zeros line and both intercept lines read
        // this one solve.
        zeroSet.clear();
        zeroSet.setShowMultiplicity(true);
        f.solveEqualsZero(zeroSet, nullptr);
        zeroSet.removeNonReal();
        if (wrong && randomChance(50))
            zeroSet.perturbSolutions(600, 2, 40, false);
        // Half the time a wrong answer ignores multiplicity and lists every zero under both
        // intercept headings.
        if (wrong)
            listAll = randomChance(50);
    }
    if (m_options.findZeros) {
        MMathList line = headed("Real zeros: ");
        if (zeroSet.getCount() > 0)
            line.add(MMathObject(zeroSet));
        else
            line.add(MMathObject("None"));
        lines.addLine(line);
    }
    // The zeros of odd (crosses) or even multiplicity, or all of them.
    auto intercepts = [&](const char* heading, bool odd) {
        MMathList line = headed(heading);
        int listed = 0;
        for (int i = 0; i < zeroSet.getCount(); ++i) {
            MExpression zero;
            int multiplicity = 1;
            zeroSet.getSolution(i, zero, multiplicity);
            // Odd multiplicity crosses and even multiplicity touches: for zeros 1 (multiplicity 2)
            // and −3 (multiplicity 1), "crosses" lists −3 and "doesn't cross" lists 1.
            if (!listAll && (multiplicity % 2 != 0) != odd)
                continue;
            if (listed++ > 0)
                line.add(MMathObject(", "));
            line.add(MMathObject(zero));
        }
        if (listed == 0)
            line.add(MMathObject("None"));
        lines.addLine(line);
    };
    if (m_options.stateCrosses)
        intercepts("x-int, crosses: ", true);
    if (m_options.stateBounces)
        intercepts("x-int, doesn't cross: ", false);

    if (m_options.describeEndBehavior) {
        // The signs far out; 0 counts as positive.
        double left = 0;
        double right = 0;
        // The signs at ±20 give the limits: for −x^3, f(−20) = 8000 and f(20) = −8000, giving +∞
        // on the left and −∞ on the right.
        f.evaluateAt(-20, left, 'x');
        f.evaluateAt(20, right, 'x');
        // Each end of a wrong answer flips independently, half the time.
        if (wrong && randomChance(50))
            left = -left;
        if (wrong && randomChance(50))
            right = -right;
        MMathList ends;
        // With headings, the heading line comes before the left limit; otherwise the left limit
        // opens the block.
        if (headings) {
            ends = text("End behavior: ");
            ends.appendLine(limitLine(-1, infinity(left < 0 ? -1 : 1)));
        } else {
            ends = limitLine(-1, infinity(left < 0 ? -1 : 1));
        }
        ends.appendLine(limitLine(1, infinity(right < 0 ? -1 : 1)));
        lines.addLine(ends);
    }
    return MMathList(MMathObject(lines));
}
