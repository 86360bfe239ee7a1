/*
 * Builds one parametric-equations question from a ParametricCurve drawn according to the active
 * options, and draws that curve on -8..8 graphs. buildQuestion runs once for the question, with
 * variant false, and again for each wrong choice, with variant true. The first run stores the
 * curve and its traceKey in m_questionCurve and m_questionTrace. Later runs pass the stored curve
 * to draw and compare their own key with the stored key. From the complexity option it picks what
 * is given (equations, a rectangular equation or a graph) and what the answer holds, including
 * graphs from drawCurve. updateDirections writes the matching instructions.
 */
#include "generators/polar/MParametricEquationsGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MVector.h"
#include "Common/containers/MMathList.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MParametricEquationsGenerator, CObject, 1)

namespace {

constexpr int kCurveColour = 0xaa0000;
constexpr int kAsymptoteColour = 0xff0000;
constexpr int kRed = 0x0000ff;
const char* const kSeparator = ",  ";

// Every graph spans -8 to 8 on both axes and is square, size by size. Axes and grid are added only
// when asked.
std::unique_ptr<MGeometryGraph> newGraph(const char* name, int size, bool axes)
{
    auto graph = std::make_unique<MGeometryGraph>(-8, 8, -8, 8, size, size, CString(name));
    if (axes)
        graph->buildAxesAndGrid(1, 1, 1, 1, 1, 1, 0);
    return graph;
}

// Zero stands for "absent" in the curve's parts: a zero asymptote or second half is not drawn, and
// a zero tOfFree is not shown.
bool isZero(const MExpression& e)
{
    return e.isEquivalent(MExpression(0));
}

// x and y at t, both with a value.
bool pointAt(const MExpression& x, const MExpression& y, double t, double& xv, double& yv)
{
    // The calls short-circuit, so on a false result xv and yv may be only partly written; every
    // caller skips such a value.
    return x.evaluateAt(t, xv, 't') && y.evaluateAt(t, yv, 't') && std::isfinite(xv) &&
           std::isfinite(yv);
}

// The bounds are strict, so a point exactly on the edge of the -8..8 window counts as outside and
// gets no mark or arrow.
bool strictlyInside(double xv, double yv)
{
    return xv > -8 && xv < 8 && yv > -8 && yv < 8;
}

} // namespace

MParametricEquationsGenerator::MParametricEquationsGenerator()
{
    kindCode = kKindCode;
    choiceMode = 1;
    setDefaultDirections("Write each pair of parametric equations in rectangular form.");
    setDescription("Parametric Equations");
}

MParametricEquationsGenerator::~MParametricEquationsGenerator() = default;

void MParametricEquationsGenerator::drawCurve(MGeometryGraph& graph) const
{
    // Passes the stored m_curve's parts to the full overload.
    const ParametricCurve& c = m_curve;
    drawCurve(graph, c.half1, c.half2, c.plotRange, c.x, c.y, c.tMin, c.tMax, c.labelsOutside,
              c.asymptote1, c.asymptote2);
}

void MParametricEquationsGenerator::drawCurve(MGeometryGraph& graph, const MExpression& half1,
                                              const MExpression& half2, const MRange& plotRange,
                                              const MExpression& x, const MExpression& y,
                                              double tMin, double tMax, int labelsOutside,
                                              const MExpression& asymptote1,
                                              const MExpression& asymptote2) const
{
    // If half1 uses x, it is plotted as a function of x. A trig component in x or y switches the
    // parameter marks to degree steps with π-valued labels.
    const MParametricEquationsOptionsRecord o = activeOptions();
    const int ofX = half1.containsVariable('x') ? 1 : 0;
    const bool trig = x.containsTrig() || y.containsTrig();

    // The first half is plotted, then each non-zero asymptote is plotted and restyled with line
    // style 1, and only then is the first half's shape moved. The second half is plotted only when
    // it is non-zero.
    MShape* first =
        graph.plotFunction(half1, kCurveColour, kCurveColour, ofX, 1, 1, 1, 0.01, &plotRange);
    for (const MExpression* asymptote : {&asymptote1, &asymptote2}) {
        if (isZero(*asymptote))
            continue;
        if (MShape* line = graph.plotFunction(*asymptote, kCurveColour, kAsymptoteColour, 1, 1, 1,
                                              1, 0.01, nullptr)) {
            line->movePolygonsTo(nullptr);
            line->style().setLineStyle(1);
            line->applyStyleToElements();
        }
    }
    if (first)
        first->movePolygonsTo(nullptr);
    if (!isZero(half2)) {
        if (MShape* second = graph.plotFunction(half2, kCurveColour, kCurveColour, ofX, 1, 1, 1,
                                                0.01, &plotRange))
            second->movePolygonsTo(nullptr);
    }

    // For trig curves, marks are 45 apart, or 90 when tMax passes 360, and the neighbours are ±1.
    // Otherwise marks are 1 apart with neighbours ±0.05. For example, tMin 0 and tMax 720 give
    // marks at 0, 90, …, 720.
    const double step = trig ? (tMax > 360 ? 90 : 45) : 1;
    const double delta = trig ? 1 : 0.05;

    if (o.showParameterValues) {
        // v starts at tMin truncated toward zero and runs up to and including tMax. For example,
        // tMin −2.5 and tMax 2 give v = −2, −1, 0, 1, 2, each skipped if its point falls outside
        // the window.
        for (double v = std::trunc(tMin); v <= tMax; v += step) {
            double xv = 0, yv = 0, xp = 0, yp = 0, xm = 0, ym = 0;
            // A value whose point or either neighbour has no value gets no
            // mark: its label would have no direction.
            if (!pointAt(x, y, v, xv, yv) || !strictlyInside(xv, yv) ||
                !pointAt(x, y, v + delta, xp, yp) || !pointAt(x, y, v - delta, xm, ym))
                continue;
            MPointElement* point = graph.addPoint(MPoint(xv, yv));
            if (!point)
                continue;
            point->style().setColor(kCurveColour, 255);
            MExpression value;
            if (trig) {
                // Degrees become radians as π·v/180, then the value is simplified. For example, v
                // = 90 gives π/2.
                value =
                    MExpression(MTerm(MSymbol::Pi, 1, 1)) * MExpression(int(v)) / MExpression(180);
                value.simplify(600);
            } else {
                value = MExpression(int(v));
            }
            MMathList text(MMathObject(MEquation(MExpression("t"), value)));
            text.setFontSize(140);
            text.setTextColor(kCurveColour);
            // (tx, ty) is the tangent by central difference. bend is the cross product of that
            // tangent with the step to the forward neighbour, so its sign shows which way the
            // curve turns. The tangent is turned a quarter turn to the side picked by that sign,
            // and turned half a turn more when labelsOutside is 0.
            const double tx = xp - xm;
            const double ty = yp - ym;
            MVector d(tx, ty);
            const double bend = tx * (yp - yv) - ty * (xp - xv);
            d = bend > 0 ? d.rotated(-90) : d.rotated(90);
            if (labelsOutside == 0)
                d = d.rotated(180);
            const MLabel prototype(text, MPoint(0, 0), 0x44, CString());
            graph.addLabel(prototype, point->center, d, 50, MShape::kPlaceOffDiagonal, CString());
        }
    }

    if (o.indicateDirection && o.complexity != 5) {
        // Arrows sit at the middle of each step and only for v below tMax. With tMin 0, tMax 360
        // and step 45, that gives 8 arrows at 22.5, 67.5, …, 337.5. The arrow points along the
        // central-difference tangent.
        for (double v = std::trunc(tMin); v < tMax; v += step) {
            const double tm = v + step / 2;
            double xv = 0, yv = 0, xp = 0, yp = 0, xm = 0, ym = 0;
            if (!pointAt(x, y, tm, xv, yv) || !strictlyInside(xv, yv) ||
                !pointAt(x, y, tm + delta, xp, yp) || !pointAt(x, y, tm - delta, xm, ym))
                continue;
            const MPoint tip = graph.graphToDevicePointCopy(MPoint(xv, yv));
            CString name;
            name.Format("Direction arrow %d", int(v));
            MSimplePolygon* head = graph.makeArrowhead(tip, MVector(xp - xm, yp - ym), 1.0, name);
            head->style().setColor(kCurveColour, 255);
        }
    }
}

std::vector<double> MParametricEquationsGenerator::traceKey() const
{
    const ParametricCurve& c = m_curve;
    // Circles and ellipses share one rectangular form.
    const int family = c.curveType <= 1 ? 0 : c.curveType;
    return {double(family),  double(c.p),      double(c.q),
            double(c.h),     double(c.k),      double(c.yOfX),
            c.plotRange.low, c.plotRange.high, double(c.tBound.has_value())};
}

void MParametricEquationsGenerator::buildQuestion(bool variant)
{
    const MParametricEquationsOptionsRecord o = activeOptions();
    // For shift and parameters, option 0 means never, 1 means always and 2 means a 50% draw. Both
    // draws happen on every build, so the random sequence stays the same whatever branch follows.
    bool shifted = false;
    if (o.shift == 1)
        shifted = true;
    else if (o.shift == 2)
        shifted = randomChance(50);
    bool harder = false;
    if (o.parameters == 1)
        harder = true;
    else if (o.parameters == 2)
        harder = randomChance(50);

    if (!variant) {
        m_curveType = randomEnabledIndex(o.typeCircles, o.typeSinCos, o.typeSecTan, o.typeNoTrig,
                                         o.typeParabolasIntervals, o.typeParabolasRestricted);
    } else if (o.typeCircles) {
        // Wrong choices stay in the answer's family: ellipses among the
        // wrong choices of a circle, or of any other curve, set the answer
        // apart by its form alone. The draw that once chose them stays, so
        // that the other questions of a seed keep their choices.
        randomChance(25);
    }
    // When the curve cannot be drawn, restart is set and the method returns before any question or
    // answer content is added.
    if (!m_curve.draw(m_curveType, shifted, harder, o.showParameterValues,
                      variant ? &m_questionCurve : nullptr)) {
        restart = true;
        return;
    }
    const ParametricCurve& c = m_curve;
    // The question run stores its key and curve. A wrong choice is rejected when its key equals
    // the question's, except in complexities 3 and 4, where no such comparison is made.
    if (!variant) {
        m_questionTrace = traceKey();
        m_questionCurve = m_curve;
    } else if (o.complexity != 3 && o.complexity != 4 && traceKey() == m_questionTrace) {
        // The same curve traced another way draws the same graph and has
        // the same rectangular equation: a correct answer, not a wrong one.
        restart = true;
        return;
    }

    const MExpression X("x");
    const MExpression Y("y");
    const MExpression T("t");
    auto addPair = [&](MMathList& list) {
        list.addToLine(0, MMathObject(MEquation(X, c.x)));
        list.addToLine(0, MMathObject(kSeparator));
        list.addToLine(0, MMathObject(MEquation(Y, c.y)));
    };

    // The question.
    if (o.complexity <= 2) {
        addPair(questionContent);
        if (c.tInterval) {
            questionContent.addToLine(0, MMathObject(kSeparator));
            questionContent.addToLine(0, MMathObject(*c.tInterval));
        }
    } else if (o.complexity <= 4) {
        // For complexities 3 and 4, the rectangular equation is followed by t in terms of the free
        // variable when that is non-zero, and by the domain interval when there is one.
        questionContent.addToLine(0, MMathObject(MEquation(c.lhs, c.rhs)));
        if (!isZero(c.tOfFree)) {
            questionContent.addToLine(0, MMathObject(kSeparator));
            questionContent.addToLine(0, MMathObject(MEquation(T, c.tOfFree)));
        }
        if (c.domainInterval) {
            questionContent.addToLine(0, MMathObject(kSeparator));
            questionContent.addToLine(0, MMathObject(*c.domainInterval));
        }
    } else {
        // Complexity 5 gives the curve as a graph with axes. drawCurve skips direction arrows at
        // this complexity.
        auto graph = newGraph("Parametric Graph", 2880, true);
        drawCurve(*graph);
        questionContent.addToLine(0, MMathObject(*graph));
    }

    // The written answer.
    MMathList written;
    // Complexities 1 and 2 answer with the rectangular equation and a domain interval, or failing
    // that a domain bound. Complexity 3 and above answer with the parametric pair and a t interval
    // or bound. For complexity 0, written stays empty.
    if (o.complexity == 1 || o.complexity == 2) {
        written.addToLine(0, MMathObject(MEquation(c.lhs, c.rhs)));
        if (c.domainInterval) {
            written.addToLine(0, MMathObject(kSeparator));
            written.addToLine(0, MMathObject(*c.domainInterval));
        } else if (c.domainBound) {
            written.addToLine(0, MMathObject(kSeparator));
            written.addToLine(0, MMathObject(*c.domainBound));
        }
    } else if (o.complexity >= 3) {
        addPair(written);
        if (c.tInterval) {
            written.addToLine(0, MMathObject(kSeparator));
            written.addToLine(0, MMathObject(*c.tInterval));
        } else if (c.tBound) {
            written.addToLine(0, MMathObject(kSeparator));
            written.addToLine(0, MMathObject(*c.tBound));
        }
    }

    // Sketch kinds are 0, 2 and 4. With provideGraph and a current question, a blank work graph
    // and a red overlay without axes become the question's work and answer shapes. Every sketch
    // kind also adds a smaller answer graph whose label has, as its second coordinate, half the
    // graph's size: 1440 of 2880 and 936 of 1872.
    const bool sketch = o.complexity == 0 || o.complexity == 2 || o.complexity == 4;
    if (sketch) {
        MExpQuestion* q = currentQuestion();
        if (o.provideGraph && q) {
            q->setWorkShape(newGraph("Parametric Graph", 2880, true).release());
            auto overlay = newGraph("Parametric Graph Answer", 2880, false);
            drawCurve(*overlay);
            MMathList text = written;
            text.setFontSize(240);
            auto* label = new MLabel(text, MPoint(1840, 1440), MVector(0, 0), CString());
            label->setAnchor(0);
            overlay->addElement(label);
            overlay->setColor(kRed, nullptr, true);
            q->setAnswerShape(overlay.release());
        }
        auto small = newGraph("Parametric Graph Small Answer", 1872, true);
        drawCurve(*small);
        MMathList text = written;
        text.setFontSize(140);
        auto* label = new MLabel(text, MPoint(1266, 936), MVector(0, 0), CString());
        label->setAnchor(0);
        small->addElement(label);
        small->alignToTextLine(240);
        answerContent.add(small.release());
    } else {
        answerContent.append(written);
    }

    // Trailing space is 500 for a sketch with a blank graph, 3000 for a sketch without one, and
    // 1000 when no sketch is asked.
    if (sketch)
        setSpaceTrailing(o.provideGraph ? 500 : 3000);
    else
        setSpaceTrailing(1000);

    // The first entry packs p, q, h and k with weights 1, 10, 100 and 1000. For example, p 2, q 1,
    // h −3, k 4 gives 2 + 10 − 300 + 4000 = 3712. The last entry counts secant and cosine in x,
    // from 0 to 2.
    signature[0] = c.p + 10 * c.q + 100 * c.h + 1000 * c.k;
    signature[1] = c.yOfX;
    signature[2] = m_curveType;
    signature[3] = int(c.m.hash());
    signature[4] = int(c.c.hash());
    signature[5] = (c.x.containsType(MExpression::Secant) ? 1 : 0) +
                   (c.x.containsType(MExpression::Cosine) ? 1 : 0);
}

// The restriction sentence is added whenever either restricted-parabola type is on. Kinds 2 and 4
// also get the sketch sentence, and complexity 5 falls to the default text.
void MParametricEquationsGenerator::updateDirections()
{
    const MParametricEquationsOptionsRecord o = activeOptions();
    const bool restricted = o.typeParabolasIntervals || o.typeParabolasRestricted;
    CString directions;
    switch (o.complexity) {
    case 0:
        directions = "Sketch the curve for each pair of parametric equations.";
        break;
    case 1:
    case 2:
        directions = "Write each pair of parametric equations in rectangular form.";
        if (restricted)
            directions += "  State any restrictions on the domain.";
        break;
    case 3:
    case 4:
        directions = "Use the parameter to write each rectangular equation as a pair of parametric "
                     "equations.";
        if (restricted)
            directions += "  State any restrictions on the parameter.";
        break;
    default:
        directions = "Write a pair of parametric equations for each conic section.";
        break;
    }
    if (o.complexity == 2 || o.complexity == 4)
        directions += "  Then sketch the curve.";
    setDefaultDirections(directions);
    setDescription("Parametric Equations");
}
