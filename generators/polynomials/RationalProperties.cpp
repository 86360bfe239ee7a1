// The texts and graphs of the rational-graph questions: the question with
// its graphs, the properties of a function (discontinuities, holes,
// asymptotes, intercepts, domain, one-sided limits) and the answer graph
// that carries them. Every property is found from the function itself.

#include "generators/polynomials/MGraphRationalTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "graphics/elements/MLabel.h"
#include "graphics/plane/MGeometryGraph.h"

#include <memory>

namespace {

constexpr int kLabelFontSize = -140;
// The label's left edge beyond the graph's right edge, in layout units.
constexpr int kLabelGap = 204;
// Beyond this value just beside an asymptote, the side limit is ∞.
constexpr double kInfiniteSide = 10;

// The term ∞ carrying sign: 1 gives ∞ and -1 gives -∞.
MExpression infinity(int sign)
{
    return MExpression(MTerm(MSymbol::Infinity, 1, sign));
}

MMathList text(const char* words)
{
    return MMathList(MMathObject(words));
}

// The expression f(x). It is the left side of the question's equation and the function inside each
// one-sided limit.
MExpression functionOfX()
{
    return makeEvaluation(MExpression("f"), MExpression("x"), 1);
}

// Takes e by value and returns a simplified copy, so the caller's expression is left as it was.
MExpression simplified(MExpression e, int mode)
{
    e.simplifyWith(mode);
    return e;
}

// The coefficient of x^k, simplified.
MExpression coefficient(const MExpression& p, int k)
{
    MExpression c;
    p.coefficientOfDegree(c, k, false, false);
    c.simplifyWith(600);
    return c;
}

// The line the function approaches far out: its polynomial part, or a
// constant when the numerator's degree does not exceed the denominator's.
MExpression endBehaviorAsymptote(const MExpression& f)
{
    // When g has a quotient form, the degrees choose the line. Equal degrees give the ratio of
    // leading coefficients, so (2x + 1)/(x - 3) gives y = 2. A lower numerator degree gives y = 0,
    // and a higher one keeps g itself. Without a quotient form, the expression is rebuilt from its
    // coefficients of x^2, x and 1.
    MExpression g = simplified(f, 603);
    MExpression e;
    MExpression n;
    MExpression d;
    if (g.getNumerator(n) && g.getDenominator(d)) {
        const int dn = n.degree(false, false);
        const int dd = d.degree(false, false);
        if (dn == 0 && dd == 0)
            e = g;
        else if (dn == 1 && dd == 1)
            e = coefficient(n, 1) / coefficient(d, 1);
        else if (dn > dd)
            e = g;
        else if (dn < dd)
            e = MExpression(0);
        else
            e = coefficient(n, dn) / coefficient(d, dd);
    } else {
        const MExpression x("x");
        e = coefficient(g, 2) * (x ^ MExpression(2)) + coefficient(g, 1) * x + coefficient(g, 0);
    }
    e.simplifyWith(603);
    return e;
}

} // namespace

// A square graph, size units on each side, spanning -8 to 8 on both axes: the window the generator
// fits its functions into. The caller owns it.
MGeometryGraph* MGraphRationalTRVGenerator::newGraph(int size)
{
    return new MGeometryGraph(-8, 8, -8, 8, size, size, 1, 1, 1, 1, CString(),
                              MGeometryGraph::PlainNumbers, MGeometryGraph::PlainNumbers, 0);
}

MMathList MGraphRationalTRVGenerator::questionList()
{
    MMathList list;
    list.add(MMathObject(MEquation(functionOfX(), function)));
    // The work graph stays blank. The overlay gets the curve and the property label, is recoloured
    // except for kSparedColour, and then loses its first own elements, the ones newGraph put there
    // before drawing. The question takes both graphs; when there is no current question, the
    // unique pointers delete them.
    if (m_options.graphFunction && m_options.provideBlankGraph) {
        std::unique_ptr<MGeometryGraph> work(newGraph(kWorkGraph));
        std::unique_ptr<MGeometryGraph> overlay(newGraph(kWorkGraph));
        const int own = overlay->elementCount();
        drawFunctionOnGraph(*overlay, function, kWorkGraph);
        const int spared = kSparedColour;
        overlay->setColor(kOverlayColour, &spared, true);
        for (int i = 0; i < own; ++i)
            overlay->deleteElementAt(0);
        if (MExpQuestion* q = currentQuestion()) {
            q->setWorkShape(work.release());
            q->setAnswerShape(overlay.release());
        }
    }
    if (m_options.provideFunctionGraph) {
        // The question's own graph shows the curve alone, with no property label.
        auto* graph = newGraph(kQuestionGraph);
        graph->plotFunction(function, kCurveColour, kAsymptoteColour, 1, 1, 1, 1, 0.01, nullptr);
        list.appendLine(MMathList(MMathObject(static_cast<MShape*>(graph))));
    }
    return list;
}

MMathList MGraphRationalTRVGenerator::answerList(const MExpression& f)
{
    // Without graphing, the answer is just the property lines. Otherwise it is a choice-size graph
    // carrying the curve and the label, and that graph is freed here after its MMathObject is
    // made.
    if (!m_options.graphFunction)
        return propertiesList(f);
    std::unique_ptr<MGeometryGraph> graph(newGraph(kChoiceGraph));
    drawFunctionOnGraph(*graph, f, kChoiceGraph);
    MMathList list;
    list.add(MMathObject(static_cast<const MShape&>(*graph)));
    return list;
}

// The curve is plotted only when graphing is asked for, and the label only when answerWeight is
// positive. The label sits level with the graph's centre, kLabelGap beyond it: a size of 400
// places it at (404, 200).
void MGraphRationalTRVGenerator::drawFunctionOnGraph(MGeometryGraph& graph, const MExpression& f,
                                                     int size) const
{
    if (m_options.graphFunction)
        graph.plotFunction(f, kCurveColour, kAsymptoteColour, 1, 1, 1, 1, 0.01, nullptr);
    if (answerWeight <= 0)
        return;
    MMathList properties = propertiesList(f);
    properties.setFontSize(kLabelFontSize);
    const int s = size / 2;
    auto* label = new MLabel(properties, MPoint(s + kLabelGap, s), MVector(0, 0), CString());
    label->setAnchor(0);
    graph.addElement(label);
}

// Builds one line for each property asked for, in a fixed order, stacked in a vertical list. Holes
// and asymptotes are found once, and only when an asked property needs them. Holes are sorted
// before the discontinuity union is made, asymptotes after it.
MMathList MGraphRationalTRVGenerator::propertiesList(const MExpression& f) const
{
    const MGraphRationalTRVOptionsRecord& o = m_options;
    const MExpression x("x");
    MVerticalList lines;
    MSolutionSet holes;
    MSolutionSet asymptotes;
    if (o.findDiscontinuities || o.findHoles || o.findDomain || o.describeVerticalAsymptotes ||
        o.findEndBehaviorAsymptote)
        f.findAsymptotesAndHoles(holes, asymptotes, nullptr);
    holes.sort();

    if (o.findDiscontinuities) {
        MSolutionSet all = asymptotes.unionWith(holes);
        // A union of two empty sets would read "No solution.".
        all.setEmptyText("None");
        all.sort();
        MMathList line = text("Discontinuities: ");
        line.append(MMathList::formatSolutionSet(all, 1));
        lines.addLine(line);
    }
    asymptotes.sort();

    if (o.findHoles) {
        MMathList line = text("Holes: ");
        if (holes.getCount() == 0)
            line.add(MMathObject("None"));
        for (int i = 0; i < holes.getCount(); ++i) {
            MExpression h;
            holes.getSolution(i, h);
            if (i > 0)
                line.add(MMathObject(", "));
            line.add(MMathObject(MEquation(x, h)));
        }
        lines.addLine(line);
    }

    if (o.findHorizontalAsymptote) {
        MExpression value;
        // A negative result means there is no horizontal asymptote; otherwise value holds the
        // line.
        const int found = f.horizontalAsymptote(value);
        MMathList line = text("Horz. Asym.: ");
        if (found < 0)
            line.add(MMathObject("None"));
        else
            line.add(MMathObject(MEquation(MExpression("y"), value)));
        lines.addLine(line);
    }

    if (o.findIntercepts) {
        MSolutionSet zeros;
        // The empty text is set both before and after solving, so an empty set of zeros reads
        // "None".
        zeros.setEmptyText("None");
        f.solveEqualsZero(zeros, nullptr);
        zeros.setEmptyText("None");
        MMathList line = text("x-intercepts: ");
        line.append(MMathList::formatSolutionSet(zeros, 1));
        line.add(MMathObject(", y-intercept: "));
        // The y-intercept is f at 0; when that is not well formed, as with a pole at 0, the line
        // reads "None".
        const MExpression atZero = simplified(f.substituted(MExpression(0)), 603);
        if (atZero.isWellFormed())
            line.add(MMathObject(atZero));
        else
            line.add(MMathObject("None"));
        lines.addLine(line);
    }

    if (o.findDomain) {
        MSolutionSet domain;
        domain.setKind(MSolutionSet::AllReals);
        // The domain is all reals minus the asymptotes and holes. When graphing, the set goes on
        // its own indented line below the heading.
        domain.subtract(asymptotes.unionWith(holes));
        domain.sort();
        const MMathList set = MMathList::formatSolutionSet(domain, 1);
        MMathList line = text("Domain: ");
        if (o.graphFunction) {
            lines.addLine(line);
            line = text("  ");
        }
        line.append(set);
        lines.addLine(line);
    }

    if (o.describeVerticalAsymptotes) {
        lines.addLine(text("Vert. Asym. behavior:"));
        if (asymptotes.getCount() == 0)
            lines.addLine(text("  None"));
        for (int i = 0; i < asymptotes.getCount(); ++i) {
            MExpression a;
            asymptotes.getSolution(i, a);
            // Each side limit is read from f at 0.01 beside the asymptote: a value above
            // kInfiniteSide reads ∞ and anything else reads -∞. For 1/(x - 2), -100 at 1.99 and
            // 100 at 2.01 give -∞ and ∞. A failed evaluation leaves 0, which reads -∞.
            double at = 0;
            a.evaluate(at);
            double left = 0;
            double right = 0;
            f.evaluateAt(at - 0.01, left, 'x');
            f.evaluateAt(at + 0.01, right, 'x');
            MMathList line = text("  ");
            line.add(MMathObject(MEquation(makeLimit(x, a, functionOfX(), -1),
                                           infinity(left > kInfiniteSide ? 1 : -1))));
            line.add(MMathObject(", "));
            line.add(MMathObject(MEquation(makeLimit(x, a, functionOfX(), 1),
                                           infinity(right > kInfiniteSide ? 1 : -1))));
            lines.addLine(line);
        }
    }

    if (o.findEndBehaviorAsymptote) {
        MMathList line = text("End behavior asym.: ");
        // The line's value comes from endBehaviorAsymptote above.
        line.add(MMathObject(MEquation(MExpression("y"), endBehaviorAsymptote(f))));
        lines.addLine(line);
    }
    return MMathList(MMathObject(lines));
}
